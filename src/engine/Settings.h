#pragma once
// The platform's settings store: integer values by key, kept in a JSON file
// in the data folder. Writes go to a temporary file that is flushed and
// renamed over the old one, so an interrupted write leaves the old file; they
// happen on a writer thread of their own, so a busy disk never holds up a
// frame. A missing, empty, truncated or garbled file reads as defaults; a
// folder that cannot be written is logged and the game plays on.
#include <map>
#include <string>
#include <string_view>

namespace eng {

class SettingsStore {
 public:
  SettingsStore() = default;
  explicit SettingsStore(std::string filePath);
  // Reads the file as last saved (anything unreadable gives an empty store).
  void Load();
  int GetInt(std::string_view key, int defaultValue = 0) const;
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Hands the file to the writer thread and returns at once (false with no
  // file path). A write that fails is logged by the next Save or FinishWrites.
  bool Save();
  // Waits until every file handed over (by any store) is written; false
  // (logged) when one could not be. The engine's Shutdown calls it.
  static bool FinishWrites();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace eng
