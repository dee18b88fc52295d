#include "engine/FileGroup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <set>

namespace fs = std::filesystem;

namespace eng {

namespace {

constexpr int MAX_LINK_HOPS = 40;    // as the system's own limit on a path
constexpr int MAX_NAME_TRIES = 100;  // unique temporary names tried before giving up
constexpr mode_t WRITE_BITS = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t NEW_FILE_MODE = 0666;  // before the umask, as any new file

std::string Reason(int err) { return std::strerror(err); }

// Writable as the owner of the process meets it, and as anyone would by its
// permission bits.
bool Writable(const fs::path& p, const struct stat& st) {
  return ::access(p.c_str(), W_OK) == 0 && (st.st_mode & WRITE_BITS) != 0;
}

// One file of the group on its way.
struct Pending {
  fs::path named;   // as the caller named it
  fs::path target;  // the file replaced (links followed)
  bool existed = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  std::string oldText, newText;
  fs::path temporary;  // empty until written
};

// Checks the file and its folder and reads its old text.
bool Prepare(Pending& p, std::string& error) {
  const std::optional<fs::path> target = FollowLinks(p.named, error);
  if (!target) return false;
  p.target = *target;
  fs::path folder = p.target.parent_path();
  if (folder.empty()) folder = ".";
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = "the folder " + folder.string() + " is missing";
    return false;
  }
  if (!Writable(folder, st)) {
    error = "the folder " + folder.string() + " is read-only";
    return false;
  }
  if (::lstat(p.target.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;  // a new file
    error = "cannot read " + p.target.string() + ": " + Reason(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = p.target.string() + " is not a regular file";
    return false;
  }
  if (!Writable(p.target, st)) {
    error = p.target.string() + " is read-only";
    return false;
  }
  p.existed = true;
  p.mode = st.st_mode & 07777;
  p.owner = st.st_uid;
  p.group = st.st_gid;
  const int fd = ::open(p.target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    error = "cannot read " + p.target.string() + ": " + Reason(errno);
    return false;
  }
  char buffer[1 << 14];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot read " + p.target.string() + ": " + Reason(errno);
      ::close(fd);
      return false;
    }
    p.oldText.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

// A temporary beside `target` holding `text`, flushed to the disk, with the
// old file's permissions. Returns its path, or nullopt with `error` set and
// nothing left behind.
std::optional<fs::path> WriteTemporary(const Pending& p, const std::string& text, std::string& error) {
  static std::atomic<unsigned> counter{0};
  static const unsigned salt = std::random_device{}();
  int fd = -1;
  fs::path name;
  for (int attempt = 0; fd < 0 && attempt < MAX_NAME_TRIES; ++attempt) {
    name = p.target;
    name.replace_filename("." + p.target.filename().string() + "." + std::to_string(::getpid()) + "-" +
                          std::to_string(salt % 100000) + "-" + std::to_string(counter++) + ".tmp");
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = "cannot write beside " + p.target.string() + ": " + Reason(errno);
    return std::nullopt;
  }
  int err = 0;
  const auto step = [&err](bool done) {
    if (!done && err == 0) err = errno;
  };
  step(WriteAll(fd, text.data(), text.size()));
  if (err == 0 && p.existed) {
    // The superuser's copy keeps the old file's owner where it can; if not,
    // the text is still right and the file stays the superuser's.
    if (::geteuid() == 0) {
      [[maybe_unused]] const int kept = ::fchown(fd, p.owner, p.group);
    }
    step(::fchmod(fd, p.mode) == 0);
  }
  if (err == 0) step(::fsync(fd) == 0);
  step(::close(fd) == 0);
  if (err != 0) {
    error = "cannot write " + p.target.string() + ": " + Reason(err);
    ::unlink(name.c_str());
    return std::nullopt;
  }
  return name;
}

void FlushFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the texts are already in place; a failure here changes nothing for the caller
  ::close(fd);
}

// Gives an already replaced file its old text back, as well as may be.
void Restore(const Pending& p) {
  if (!p.existed) {
    ::unlink(p.target.c_str());
    return;
  }
  std::string ignored;
  if (const std::optional<fs::path> tmp = WriteTemporary(p, p.oldText, ignored))
    if (std::rename(tmp->c_str(), p.target.c_str()) != 0) ::unlink(tmp->c_str());
}

}  // namespace

// The file a path finally names, its links followed (relative ones from the
// link's own folder).
std::optional<fs::path> FollowLinks(fs::path p, std::string& error) {
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) {
      error = "cannot follow the link " + p.string() + ": " + ec.message();
      return std::nullopt;
    }
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  error = "too many links from " + p.string();
  return std::nullopt;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string AppendedOnNewLine(const std::string& old, const std::string& text) {
  if (old.empty() || old.back() == '\n') return old + text;
  return old + "\n" + text;
}

bool RewriteTogether(const std::vector<FileEdit>& edits, std::string& error) {
  std::vector<Pending> files(edits.size());
  for (std::size_t i = 0; i < edits.size(); ++i) {
    files[i].named = edits[i].path;
    if (!Prepare(files[i], error)) return false;
  }
  for (std::size_t i = 0; i < edits.size(); ++i) files[i].newText = edits[i].change(files[i].oldText);

  const auto removeTemporaries = [&files] {
    for (Pending& p : files)
      if (!p.temporary.empty()) ::unlink(p.temporary.c_str());
  };
  for (Pending& p : files) {
    const std::optional<fs::path> tmp = WriteTemporary(p, p.newText, error);
    if (!tmp) {
      removeTemporaries();
      return false;
    }
    p.temporary = *tmp;
  }

  std::set<fs::path> folders;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (std::rename(files[i].temporary.c_str(), files[i].target.c_str()) != 0) {
      error = "cannot replace " + files[i].target.string() + ": " + Reason(errno);
      for (std::size_t j = i; j < files.size(); ++j) ::unlink(files[j].temporary.c_str());
      for (std::size_t j = 0; j < i; ++j) Restore(files[j]);
      return false;
    }
    folders.insert(files[i].target.parent_path());
  }
  for (const fs::path& folder : folders) FlushFolder(folder);
  return true;
}

}  // namespace eng
