#pragma once
// The platform's settings store: integer values by key, kept in a JSON file
// in the data folder. The store never loses what the player has earned:
//  - no file yet: defaults;
//  - a file that cannot be read (no permission, a folder, a device): the
//    error is reported, the game plays with defaults and this run never
//    writes the file;
//  - a damaged file (not JSON, not an object, over kMaxFileBytes): a copy is
//    kept as "<file>.damaged" before anything is written, then defaults (when
//    the copy cannot be made, nothing is saved this run);
//  - a value that is not a whole number is reported by key and reads as
//    absent; a whole number outside its key's bounds (SetRange, or the int
//    range) is reported and clamped. Either way the file keeps it as it was
//    until the game sets or deletes that key, as it keeps keys it does not
//    know.
// Writes go to a temporary file of a unique name, created exclusively beside
// the file, flushed to disk and renamed over it; a settings file that is a
// symbolic link has the file it points to replaced. An interrupted write
// leaves the old file. They happen on a writer thread of their own, started
// by the process's first save, so a busy disk never holds up a frame; the
// store itself is used from the main thread only.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace eng {

class SettingsStore {
 public:
  // A larger store is damaged: no settings file of this game comes near it.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

  SettingsStore() = default;
  explicit SettingsStore(std::string filePath);
  // Points the store at another file and reads it; the bounds stay.
  void Open(std::string filePath);
  // Reads the file as last saved, once every write handed over is done (see
  // the top of this header for what a bad file gives).
  void Load();
  // Reads the bytes as the file's content: the reader on its own, also for
  // tests and fuzzing. Returns why the bytes are damaged (nullptr when they
  // are not); it neither keeps a copy nor refuses saves, as Load does.
  const char* LoadText(std::string_view text);

  // Bounds for the values of a key read from the file (lo <= hi). Called by
  // game code at start-up, before the store is opened (Open keeps them); a
  // number already read is brought into them at once. Values the game sets
  // are its own business and are not clamped.
  void SetRange(std::string_view key, int lo, int hi);

  int GetInt(std::string_view key, int defaultValue = 0) const;
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Hands the text to the writer thread and returns at once; a file still
  // waiting to be written takes the newer text. False with no file path, and
  // false without a further message in a run whose file could not be read.
  // A write that fails is told the player (error log and standard error) by
  // the next Save, ReportFailedWrites or FinishWrites, whichever comes first.
  bool Save();
  // Waits until every file handed over (by any store) is written; false
  // (reported) when one could not be since the last report. Load, the
  // engine's Shutdown and the process's exit call it.
  static bool FinishWrites();
  // Reports the failed writes recorded so far, without waiting; the engine
  // calls it every frame.
  static void ReportFailedWrites();
  // The text Save writes: every entry of the file as read, with the game's
  // own changes.
  std::string Text() const;
  // True when this run never writes the file (it could not be read, or its
  // damaged content could not be kept).
  bool savesRefused() const { return savesRefused_; }
  const std::string& path() const { return path_; }

 private:
  void ReadEntry(const std::string& key);
  void KeepDamaged(int fd, const std::string& why);
  void Refuse(const std::string& why);

  std::string path_;
  // Every entry of the file as read, with the game's changes: what Save writes.
  nlohmann::json entries_ = nlohmann::json::object();
  // The entries usable as integers.
  std::map<std::string, int, std::less<>> values_;
  // Keys whose entry still is the file's (not set or deleted by the game).
  std::set<std::string, std::less<>> fromFile_;
  std::map<std::string, std::pair<int, int>, std::less<>> ranges_;
  bool savesRefused_ = false;
};

}  // namespace eng
