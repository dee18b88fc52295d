#include "engine/Engine.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/LogSink.h"
#include "engine/OutFile.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

// The trace: a file, or standard output through std::cout (where tests and
// tools may catch it).
struct Engine::TraceOut {
  std::string path;
  bool toStdout = false;
  OutFile file;
  std::string error;  // standard output's
  bool Open(const std::string& p) {
    path = p;
    toStdout = p == "-";
    return toStdout || file.Open(p);
  }
  bool open() const { return toStdout || file.open(); }
  bool failed() const { return toStdout ? !error.empty() : file.failed(); }
  const std::string& why() const { return toStdout ? error : file.error(); }
  bool Write(const std::string& text) {
    if (!toStdout) return file.Write(text);
    if (!error.empty()) return false;
    if (!(std::cout << text)) error = "cannot write to standard output";
    return error.empty();
  }
  bool Commit() {
    if (!toStdout) return file.Commit();
    if (error.empty() && !std::cout.flush()) error = "cannot write to standard output";
    return error.empty();
  }
};

namespace {

// Log lines go to the trace and to the two log files of the data folder.
class EngineLogSink : public LogSink {
 public:
  void Open(const std::string& dir) {
    if (dir.empty()) return;
#ifdef __EMSCRIPTEN__
    // A page's store is small and kept for good: each visit starts both logs anew.
    constexpr std::ios::openmode kMode = std::ios::trunc;
#else
    constexpr std::ios::openmode kMode = std::ios::app;
#endif
    debug_.open(dir + "log.txt", std::ios::out | kMode);
    error_.open(dir + "error.txt", std::ios::out | kMode);
  }
  void OnLog(std::string_view line, bool error) override {
    Write(line, error);
    if (!Engine::Get().tracing() && error) std::cerr << "error: " << line << '\n';
  }
  void OnReport(std::string_view line) override {
    Write(line, true);
    std::cerr << "blockboat: " << line << '\n';
  }
  void Flush() {
    if (debug_) debug_.flush();
    if (error_) error_.flush();
  }

 private:
  void Write(std::string_view line, bool error) {
    Engine::Get().Trace(error ? "error" : "log", {{"value", std::string(line)}});
    if (debug_) debug_ << (error ? "error: " : "") << line << '\n';
    if (error && error_) error_ << line << '\n';
  }

  std::ofstream debug_;
  std::ofstream error_;
};

// Never destroyed: a screen torn down while the process ends may still log
// (Shutdown flushes it).
EngineLogSink& Sink() {
  static EngineLogSink* s = new EngineLogSink;
  return *s;
}

// The first preferred language decides.
bool SystemPrefersJapanese() { return PreferredLanguage() == "ja"; }

}  // namespace

bool Engine::PrepareDataDir(const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(dir, ec);
  if (fs::exists(st) && !fs::is_directory(st)) {
    error = "data folder " + Quoted(dir) + " is not a folder";
    return false;
  }
  if (!fs::exists(st) && !fs::create_directories(dir, ec) && ec) {
    error = "cannot create data folder " + Quoted(dir) + ": " + ec.message();
    return false;
  }
  if (access(dir.c_str(), W_OK | X_OK) != 0) {
    error = "cannot write into data folder " + Quoted(dir) + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

Engine& Engine::Get() {
  static Engine e;
  return e;
}

void Engine::Configure(const Options& o) {
  options_ = o;
  namespace fs = std::filesystem;
  std::string dir = o.dataDir;
  if (dir.empty()) dir = PreferenceFolder();
  if (!dir.empty()) {
    std::string why;
    if (!PrepareDataDir(dir, why)) std::cerr << "blockboat: " << why << '\n';
    if (dir.back() != '/' && dir.back() != fs::path::preferred_separator) dir += '/';
  }
  dataDir_ = dir;
  Sink().Open(dataDir_);
  SetLogSink(&Sink());
  settings_.Open(dataDir_.empty() ? std::string() : dataDir_ + "settings.json");
  if (o.lang == "ja")
    japanese_ = true;
  else if (o.lang == "en")
    japanese_ = false;
  else
    japanese_ = SystemPrefersJapanese();
}

bool Engine::OpenTrace(const std::string& path, std::string* error) {
  CloseTrace();
  if (path.empty()) return true;
  trace_ = std::make_shared<TraceOut>();
  if (!trace_->Open(path)) {
    if (error) *error = trace_->why();
    trace_.reset();
    return false;
  }
  return true;
}

bool Engine::tracing() const { return trace_ && trace_->open() && !trace_->failed(); }

void Engine::ReportOutputFailure(std::string_view what) {
  outputFailed_ = true;
  std::cerr << "blockboat: " << what << '\n';
}

void Engine::Trace(std::string_view event, nlohmann::json fields) {
  if (!tracing()) return;
  nlohmann::json line = nlohmann::json::object();
  line["frame"] = frame_;
  line["event"] = std::string(event);
  for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  if (!trace_->Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n'))
    ReportOutputFailure("cannot write trace " + Quoted(trace_->path) + ": " + trace_->why());
}

void Engine::ReportStatus(std::string_view statusName) {
  Trace("status", {{"value", std::string(statusName)}});
#ifdef __EMSCRIPTEN__
  // The page hears of every status without the cost of the whole trace (a
  // console line for each event), so tools can time a battle as it is played.
  const std::string name(statusName);
  // clang-format off
  EM_ASM({
    if (typeof Module.onGameStatus === 'function') Module.onGameStatus(UTF8ToString($0));
  }, name.c_str());
  // clang-format on
#endif
  if (!options_.until.empty() && options_.until == statusName) stop_ = true;
}

void Engine::LoadScreen(std::string_view name) {
  if (!FindScreen(name)) {
    LogError("no screen \"" + std::string(name) + "\"");
    return;
  }
  pendingScreen_ = std::string(name);
  loadPending_ = true;
}

void Engine::ApplyPendingScreen() {
  if (!loadPending_) return;
  loadPending_ = false;
  const std::string name = pendingScreen_;
  pendingScreen_.clear();
  LoadScreenNow(name);
}

Scene& Engine::LoadScreenNow(std::string_view name) {
  const ScreenBuilder* builder = FindScreen(name);
  // The old screen goes first, so its sounds stop and its objects are gone.
  scene_.reset();
  scene_ = std::make_unique<Scene>(std::string(name));
  // The screen's own display fitting reads the window size while it builds.
  scene_->camera().SetScreenSize(Platform::Get().windowWidth(), Platform::Get().windowHeight());
  Trace("screen", {{"value", std::string(name)}});
  if (builder) {
    (*builder)(*scene_);
  } else {
    LogError("no screen \"" + std::string(name) + "\"");
  }
  // Creation hooks of every screen object, in creation order of the roots.
  for (Object* o : scene_->AllObjects())
    if (!o->parent()) scene_->Awaken(*o);
  return *scene_;
}

void Engine::InvokeLater(float seconds, std::function<void()> fn) {
  later_.push_back({realTime_ + std::max(0.0f, seconds), ++laterSeq_, std::move(fn)});
}

void Engine::BeginFrame(float dt) {
  ++frame_;
  realTime_ += dt;
  SettingsStore::ReportFailedWrites();
  if (later_.empty()) return;
  std::vector<Later> due;
  for (auto it = later_.begin(); it != later_.end();) {
    if (it->due <= realTime_ + 1e-6) {
      due.push_back(std::move(*it));
      it = later_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Later& a, const Later& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& l : due) l.fn();
}

Engine::~Engine() { Shutdown(); }

void Engine::Shutdown() {
  scene_.reset();
  // Saves the screen's teardown made are on disk, and their failures told,
  // while the log and the trace are still there.
  SettingsStore::FinishWrites();
  Sink().Flush();
  SetLogSink(nullptr);
  CloseTrace();
}

void Engine::CloseTrace() {
  if (!trace_) return;
  // A write that failed was reported when it failed.
  const bool failedBefore = trace_->failed();
  if (!trace_->Commit() && !failedBefore)
    ReportOutputFailure("cannot write trace " + Quoted(trace_->path) + ": " + trace_->why());
  trace_.reset();
}

}  // namespace eng
