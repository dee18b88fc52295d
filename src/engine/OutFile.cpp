/*
 * Bytes go through a stdio stream, and error_ doubles as the failure flag that Write, Close and
 * Commit test before going on. Open chooses the route: temp_ is set when a sibling file is being
 * filled and stays empty when the target is written in place. Commit closes the stream and only
 * then renames, while Abandon, which the destructor and a new Open also run, closes it and deletes
 * the sibling.
 */
#include "engine/OutFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

std::string Reason() { return std::strerror(errno); }

// Opens a new file beside `path` under a name no one else uses.
std::FILE* OpenTemporary(const std::string& path, std::string& temp, std::string& error) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    // With O_EXCL a name already taken, even by a dangling link, fails with EEXIST, and the loop
    // tries the next counter value.
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = Reason();
      temp.clear();
      return nullptr;
    }
    if (std::FILE* f = fdopen(fd, "wb")) return f;
    // On failure fdopen leaves the descriptor with the caller. The reason is read first because
    // close and unlink may overwrite errno.
    error = Reason();
    close(fd);
    unlink(temp.c_str());
    temp.clear();
    return nullptr;
  }
  error = "no free temporary name";
  temp.clear();
  return nullptr;
}

}  // namespace

OutFile::~OutFile() { Abandon(); }

bool OutFile::Open(const std::string& path) {
  Abandon();
  path_ = path;
  error_.clear();
  // The error_code overload keeps status from throwing; a path that does not exist falls through
  // to the temporary route.
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
    if (std::filesystem::is_directory(st)) {
      error_ = "is a folder";
      return false;
    }
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) error_ = Reason();
    return file_ != nullptr;
  }
  file_ = OpenTemporary(path, temp_, error_);
  return file_ != nullptr;
}

void OutFile::Fail(const std::string& what) {
  // The first error is kept, since later ones are often its consequences.
  if (error_.empty()) error_ = what;
}

bool OutFile::Write(std::string_view bytes) {
  if (!file_ || failed()) return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail(Reason());
  return !failed();
}

bool OutFile::Close() {
  if (!file_) return !failed();
  if (std::fflush(file_) != 0 || std::ferror(file_)) Fail(Reason());
  if (std::fclose(file_) != 0) Fail(Reason());
  // fclose ends the stream even when it reports failure, so the pointer must not be used again.
  file_ = nullptr;
  return !failed();
}

bool OutFile::Commit() {
  if (!file_) {
    if (!failed()) Fail("not open");
    return false;
  }
  Close();
  if (temp_.empty()) return !failed();
  if (!failed() && std::rename(temp_.c_str(), path_.c_str()) != 0) Fail(Reason());
  if (failed()) unlink(temp_.c_str());
  // Once cleared, the destructor's Abandon has no name left to unlink.
  temp_.clear();
  return !failed();
}

void OutFile::Abandon() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
  OutFile f;
  if (!f.Open(path) || !f.Write(bytes) || !f.Commit()) {
    error = f.error();
    return false;
  }
  return true;
}

}  // namespace eng
