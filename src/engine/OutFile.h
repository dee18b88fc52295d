#pragma once
// An output file that is either complete or absent. A regular file (or a
// name not yet taken) is written under a temporary name of its own in the
// same folder, made exclusively (never through a link), and renamed over the
// final name only once every byte is out; a failed or abandoned one leaves
// nothing behind. A target that is no regular file (a device such as
// /dev/full, a FIFO) is written in place; there too every write, the flush
// and the close are checked.
#include <cstdio>
#include <string>
#include <string_view>

namespace eng {

class OutFile {
 public:
  OutFile() = default;
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
  ~OutFile();  // abandons what is not committed

  // False (with error()) when the file cannot be made.
  bool Open(const std::string& path);
  // False once any write has failed; later writes are dropped.
  bool Write(std::string_view bytes);
  // Flushes and closes, then gives the file its final name. False (with
  // error()) when anything failed; the temporary file is then removed.
  bool Commit();
  // Closes and removes the temporary file.
  void Abandon();

  bool open() const { return file_ != nullptr; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  void Fail(const std::string& what);
  bool Close();
  std::string path_;
  std::string temp_;  // empty when written in place
  std::FILE* file_ = nullptr;
  std::string error_;
};

// Writes `bytes` to `path` through an OutFile; false with `error` set.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace eng
