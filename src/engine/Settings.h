#pragma once
// The platform's settings store: integer values by key, kept in a JSON file
// in the data folder. Writes go to a temporary file that is flushed and
// renamed over the old one, so an interrupted write leaves the old file. A
// missing, empty, truncated or garbled file reads as defaults; a folder that
// cannot be written is logged and the game plays on.
#include <map>
#include <string>
#include <string_view>

namespace eng {

class SettingsStore {
 public:
  SettingsStore() = default;
  explicit SettingsStore(std::string filePath);
  // Reads the file (anything unreadable gives an empty store).
  void Load();
  int GetInt(std::string_view key, int defaultValue = 0) const;
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the file atomically; false (logged) when it cannot.
  bool Save();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace eng
