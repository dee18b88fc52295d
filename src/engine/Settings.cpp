#include "engine/Settings.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) {}

void SettingsStore::Load() {
  values_.clear();
  if (path_.empty()) return;
  FinishWrites();  // the file as last saved
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // no file yet: defaults
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  if (text.empty()) return;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) {
    LogError("settings file " + path_ + " is damaged; starting from defaults");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.value().is_number_integer()) {
      const auto v = it.value().get<long long>();
      if (v >= INT32_MIN && v <= INT32_MAX) values_[it.key()] = static_cast<int>(v);
    }
  }
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::SetInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  E().Trace("store", {{"key", std::string(key)}, {"value", value}});
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  E().Trace("store", {{"key", std::string(key)}, {"value", nullptr}});
}

void SettingsStore::DeleteAll() {
  values_.clear();
  E().Trace("store", {{"key", "*"}, {"value", nullptr}});
}

namespace {

// Writes `text` to a temporary file that is flushed and renamed over `path`;
// false (and why) when it cannot.
bool WriteReplacing(const std::string& path, const std::string& text, std::string& error) {
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    error = "cannot write settings file " + tmp;
    return false;
  }
  const bool wrote = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  const bool flushed = std::fflush(f) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!wrote || !flushed || !closed) {
    std::remove(tmp.c_str());
    error = "cannot write settings file " + tmp;
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    error = "cannot replace settings file " + path;
    return false;
  }
  return true;
}

// Writes settings files on a thread of its own, in the order they were
// handed over (a file waiting to be written takes the newer text instead).
// A write takes from a tenth of a millisecond to several when the disk is
// busy (the rename over the old file makes some file systems write the new
// one out), more than a frame can spare. The thread touches nothing but its
// own queue; the main thread logs the failures when it next hands a file
// over or waits.
class Writer {
 public:
  // One a process, never destroyed (the engine's teardown at exit still
  // saves); a forked child, which has no copy of the thread, makes its own.
  // Null when this process has handed nothing over yet and `make` is false.
  static Writer* Get(bool make) {
    static Writer* w = nullptr;
    static pid_t owner = 0;
    if (w && owner != ::getpid()) w = nullptr;  // the parent's, without its thread
    if (!w && make) {
      w = new Writer;
      owner = ::getpid();
    }
    return w;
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

  // The failures since the last call; with `wait`, once everything handed over is written.
  std::vector<std::string> Failures(bool wait) {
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
      const bool ok = WriteReplacing(job.path, job.text, error);
      lock.lock();
      busy_ = false;
      if (!ok) failures_.push_back(error);
      if (jobs_.empty()) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> jobs_;                // guarded by mutex_
  bool busy_ = false;                   // guarded by mutex_: a job is being written
  std::vector<std::string> failures_;  // guarded by mutex_
  std::thread thread_;                  // last: starts once the rest is set up
};

bool LogFailures(const std::vector<std::string>& failures) {
  for (const std::string& f : failures) LogError(f);
  return failures.empty();
}

}  // namespace

bool SettingsStore::Save() {
  if (path_.empty()) return false;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) j[k] = v;
  Writer& writer = *Writer::Get(true);
  LogFailures(writer.Failures(false));
  writer.Hand(path_, j.dump(2) + "\n");
  return true;
}

bool SettingsStore::FinishWrites() {
  Writer* writer = Writer::Get(false);
  return !writer || LogFailures(writer->Failures(true));
}

}  // namespace eng
