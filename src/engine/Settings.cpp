#include "engine/Settings.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/FileGroup.h"
#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kQuoteChars = 60;  // longest value quoted in a message

std::string Quote(const nlohmann::json& v) {
  std::string s = v.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  if (s.size() > kQuoteChars) s = s.substr(0, kQuoteChars) + "...";
  return s;
}

// The text of errno as it stands; call it before building the message.
std::string ErrnoText() { return std::strerror(errno); }

// Reads up to limit bytes; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& out) {
  char buf[65536];
  while (out.size() < limit) {
    const ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

// Replaces finalPath with what fill writes into a new file: a temporary of a
// unique name created exclusively in the same folder (never through a link
// planted there), flushed to disk, renamed over finalPath, and the folder
// flushed after. A link at finalPath itself is replaced, not followed. On
// failure the temporary is removed, finalPath is as it was, and error says why.
bool ReplaceFile(const std::string& finalPath, const std::function<bool(int)>& fill, std::string& error) {
  const fs::path target(finalPath);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string dirName = dir.string();
  std::string tmp = (dir / (target.filename().string() + ".tmp-XXXXXX")).string();
  // Says what failed; errno is read before anything else can change it.
  auto fail = [&error](const char* what, const std::string& name) {
    const std::string why = ErrnoText();
    error = what + name + ": " + why;
    return false;
  };
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);  // O_CREAT | O_EXCL: a link there is never followed
  if (fd < 0) return fail("cannot create a temporary file in ", dirName);
  // The mode of the file replaced (0644 for a new one); mkostemp gives 0600.
  struct stat old {};
  ::fchmod(fd, ::stat(finalPath.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  bool ok = fill(fd) || fail("cannot write ", tmp);
  ok = ok && (::fsync(fd) == 0 || fail("cannot flush to disk ", tmp));
  if (::close(fd) != 0 && ok) ok = fail("cannot write ", tmp);
  ok = ok && (std::rename(tmp.c_str(), finalPath.c_str()) == 0 || fail("cannot replace ", finalPath));
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder. Some file systems
  // cannot flush a folder; the file is in place either way.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

// Writes the store's text to its file: through the link a settings file may
// be (the player's own choice of where it lives), the file it points to is
// replaced. False, and the whole message in error, when it cannot.
bool WriteStore(const std::string& path, const std::string& text, std::string& error) {
  std::string why;
  const std::optional<fs::path> target = FollowLinks(path, why);
  if (!target) {
    error = "cannot save settings file " + path + ": " + why;
    return false;
  }
  const auto writeText = [&text](int fd) { return WriteAll(fd, text.data(), text.size()); };
  if (!ReplaceFile(target->string(), writeText, why)) {
    error = "cannot save settings file " + path + ": " + why;
    return false;
  }
  return true;
}

// Writes settings files on a thread of its own, in the order they were
// handed over. A careful write (two flushes to disk and a rename) takes from
// a millisecond to several on a busy disk, more than a frame can spare. A
// file still waiting when a newer text for it comes takes the newer text:
// only the newest content is written. The thread touches nothing but its own
// queue and the files; it never logs: the main thread reports the failures
// it recorded (at the next save, frame or wait).
class Writer {
 public:
  // The process's writer; null when this process has handed nothing over
  // yet and make is false. Never destroyed (the engine's teardown at exit
  // still saves); the process waits for it at exit. A forked child, which has
  // no copy of the thread, makes its own.
  static Writer* Get(bool make) {
    if (!current_ && make) {
      static const bool hooked = [] {
        ::pthread_atfork(nullptr, nullptr, [] { current_ = nullptr; });
        std::atexit([] { SettingsStore::FinishWrites(); });
        return true;
      }();
      (void)hooked;
      current_ = new Writer;
    }
    return current_;
  }

  void Hand(const std::string& path, std::string text) {
    {
      std::lock_guard lock(mutex_);
      auto waiting = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.path == path; });
      if (waiting != jobs_.end())
        waiting->text = std::move(text);
      else
        jobs_.push_back({path, std::move(text)});
    }
    wake_.notify_one();
  }

  // The failures recorded since the last call; with wait, once every file
  // handed over is written.
  std::vector<std::string> TakeFailures(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    std::vector<std::string> out;
    out.swap(failures_);
    return out;
  }

 private:
  struct Job {
    std::string path;
    std::string text;
  };

  Writer() : thread_([this] { Run(); }) {}

  [[noreturn]] void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !jobs_.empty(); });
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
      lock.unlock();
      std::string error;
      const bool ok = WriteStore(job.path, job.text, error);
      lock.lock();
      busy_ = false;
      if (!ok) failures_.push_back(std::move(error));
      if (jobs_.empty()) idle_.notify_all();
    }
  }

  static inline Writer* current_ = nullptr;  // main thread only
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;               // guarded by mutex_
  bool busy_ = false;                  // guarded by mutex_: a job is being written
  std::vector<std::string> failures_;  // guarded by mutex_
  std::thread thread_;                 // last: starts once the rest is set up
};

// Tells the player each failed write; true when there was none.
bool ReportFailures(const std::vector<std::string>& failures) {
  for (const std::string& f : failures) ReportError(f);
  return failures.empty();
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) {}

void SettingsStore::Open(std::string filePath) {
  path_ = std::move(filePath);
  Load();
}

void SettingsStore::Refuse(const std::string& why) {
  savesRefused_ = true;
  ReportError(why + "; playing with defaults, and nothing is saved this run");
}

void SettingsStore::Load() {
  entries_ = nlohmann::json::object();
  values_.clear();
  fromFile_.clear();
  savesRefused_ = false;
  if (path_.empty()) return;
  FinishWrites();  // the file as last saved
  // Non-blocking, so that a pipe in the file's place does not hang the start.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const std::string cannotRead = "cannot read settings file " + path_ + ": ";
  if (fd < 0) {
    const int err = errno;
    if (err != ENOENT) Refuse(cannotRead + std::strerror(err));
    return;  // no file yet: defaults
  }
  struct stat st {};
  std::string text;
  // Two failures read alike (fstat and read) but are different steps of the chain.
  // NOLINTBEGIN(bugprone-branch-clone)
  if (::fstat(fd, &st) != 0) {
    Refuse(cannotRead + ErrnoText());
  } else if (!S_ISREG(st.st_mode)) {
    Refuse(cannotRead + "not a regular file");
  } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
    KeepDamaged(fd, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
  } else if (!ReadUpTo(fd, kMaxFileBytes + 1, text)) {
    Refuse(cannotRead + ErrnoText());
  } else if (text.size() > kMaxFileBytes) {  // grew while read
    KeepDamaged(fd, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
  } else if (const char* damage = LoadText(text)) {
    KeepDamaged(fd, damage);
  }
  // NOLINTEND(bugprone-branch-clone)
  ::close(fd);
}

const char* SettingsStore::LoadText(std::string_view text) {
  entries_ = nlohmann::json::object();
  values_.clear();
  fromFile_.clear();
  if (text.empty()) return nullptr;  // an empty file holds nothing to keep
  nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return "not JSON";
  if (!j.is_object()) return "not a JSON object";
  entries_ = std::move(j);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) fromFile_.insert(it.key());
  for (const std::string& key : fromFile_) ReadEntry(key);
  return nullptr;
}

// Makes values_[key] from the file's entry, within the key's bounds.
void SettingsStore::ReadEntry(const std::string& key) {
  values_.erase(key);
  const nlohmann::json& v = entries_.at(key);
  const auto range = ranges_.find(key);
  const double lo = range == ranges_.end() ? INT_MIN : range->second.first;
  const double hi = range == ranges_.end() ? INT_MAX : range->second.second;
  // Every whole number, also one written as 4.0, and however large; the
  // integers beyond a double's exact range only need to compare right.
  double d = 0;
  if (v.is_number_unsigned())
    d = static_cast<double>(v.get<std::uint64_t>());
  else if (v.is_number_integer())
    d = static_cast<double>(v.get<std::int64_t>());
  else if (v.is_number_float() && std::isfinite(v.get<double>()) && std::trunc(v.get<double>()) == v.get<double>())
    d = v.get<double>();
  else {
    ReportError("settings file " + path_ + ": \"" + key + "\" holds " + Quote(v) +
                ", not a whole number; read as absent, and kept in the file");
    return;
  }
  int value = 0;
  if (d < lo || d > hi) {
    value = static_cast<int>(d < lo ? lo : hi);
    ReportError("settings file " + path_ + ": \"" + key + "\" holds " + Quote(v) + ", outside " +
                std::to_string(static_cast<int>(lo)) + " to " + std::to_string(static_cast<int>(hi)) + "; read as " +
                std::to_string(value));
  } else {
    value = static_cast<int>(d);
  }
  values_[key] = value;
}

// Keeps the damaged file's bytes as "<file>.damaged" (the newest damaged
// one) before anything can replace them; refuses saving when it cannot.
void SettingsStore::KeepDamaged(int fd, const std::string& why) {
  entries_ = nlohmann::json::object();
  values_.clear();
  fromFile_.clear();
  const std::string kept = path_ + ".damaged";
  std::string error;
  const auto copyAll = [fd](int out) {
    std::string chunk;
    for (;;) {
      chunk.clear();
      if (!ReadUpTo(fd, 1 << 16, chunk)) return false;
      if (chunk.empty()) return true;
      if (!WriteAll(out, chunk.data(), chunk.size())) return false;
    }
  };
  const bool copied = ::lseek(fd, 0, SEEK_SET) == 0 && ReplaceFile(kept, copyAll, error);
  if (!copied) {
    Refuse("settings file " + path_ + " is damaged (" + why + ") and cannot be kept: " + error);
    return;
  }
  ReportError("settings file " + path_ + " is damaged (" + why + "); kept as " + kept + ", starting from defaults");
}

void SettingsStore::SetRange(std::string_view key, int lo, int hi) {
  ranges_[std::string(key)] = {lo, hi};
  // A number read from the file is judged again; a value that is no number
  // has been reported already.
  if (fromFile_.count(key) && HasKey(key)) ReadEntry(std::string(key));
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::SetInt(std::string_view key, int value) {
  const std::string k(key);
  values_[k] = value;
  entries_[k] = value;
  fromFile_.erase(k);
  E().Trace("store", {{"key", k}, {"value", value}});
}

void SettingsStore::DeleteKey(std::string_view key) {
  const std::string k(key);
  values_.erase(k);
  entries_.erase(k);
  fromFile_.erase(k);
  E().Trace("store", {{"key", k}, {"value", nullptr}});
}

void SettingsStore::DeleteAll() {
  values_.clear();
  entries_ = nlohmann::json::object();
  fromFile_.clear();
  E().Trace("store", {{"key", "*"}, {"value", nullptr}});
}

std::string SettingsStore::Text() const {
  return entries_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool SettingsStore::Save() {
  if (path_.empty() || savesRefused_) return false;
#ifdef __EMSCRIPTEN__
  // A page has no threads: the file is written at once, and the page, which
  // keeps the data folder in the browser's own store, is told it changed.
  std::string error;
  const bool ok = WriteStore(path_, Text(), error);
  if (!ok) ReportFailures({error});
  // clang-format off
  EM_ASM({
    if (typeof Module.onSettingsSaved === 'function') Module.onSettingsSaved();
  });
  // clang-format on
  if (!ok) return false;
#else
  Writer& writer = *Writer::Get(true);
  ReportFailures(writer.TakeFailures(false));
  writer.Hand(path_, Text());
#endif
  return true;
}

bool SettingsStore::FinishWrites() {
  Writer* writer = Writer::Get(false);
  return !writer || ReportFailures(writer->TakeFailures(true));
}

void SettingsStore::ReportFailedWrites() {
  if (Writer* writer = Writer::Get(false)) ReportFailures(writer->TakeFailures(false));
}

}  // namespace eng
