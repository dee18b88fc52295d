#include "engine/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/Log.h"
#include "engine/LogSink.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace eng {

struct Engine::TraceOut {
  std::ofstream file;
  std::ostream* out = nullptr;
};

namespace {

// Log lines go to the trace and to the two log files of the data folder.
class EngineLogSink : public LogSink {
 public:
  void Open(const std::string& dir) {
    if (dir.empty()) return;
    debug_.open(dir + "log.txt", std::ios::app);
    error_.open(dir + "error.txt", std::ios::app);
  }
  void OnLog(std::string_view line, bool error) override {
    Engine& e = Engine::Get();
    e.Trace(error ? "error" : "log", {{"value", std::string(line)}});
    if (debug_) debug_ << (error ? "error: " : "") << line << '\n';
    if (error && error_) error_ << line << '\n';
    if (!e.tracing() && error) std::cerr << "error: " << line << '\n';
  }
  void Flush() {
    if (debug_) debug_.flush();
    if (error_) error_.flush();
  }

 private:
  std::ofstream debug_;
  std::ofstream error_;
};

// Never destroyed: a screen torn down while the process ends may still log
// (Shutdown flushes it).
EngineLogSink& Sink() {
  static EngineLogSink* s = new EngineLogSink;
  return *s;
}

bool SystemPrefersJapanese() {
#if SDL_VERSION_ATLEAST(2, 0, 14)
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return false;
  bool ja = false;
  // The first preferred language decides.
  if (locales[0].language) ja = std::string_view(locales[0].language) == "ja";
  SDL_free(locales);
  return ja;
#else
  return false;
#endif
}

}  // namespace

Engine& Engine::Get() {
  static Engine e;
  return e;
}

void Engine::Configure(const Options& o) {
  options_ = o;
  namespace fs = std::filesystem;
  std::string dir = o.dataDir;
  if (dir.empty()) {
    if (char* p = SDL_GetPrefPath("blockboat", "blockboat")) {
      dir = p;
      SDL_free(p);
    }
  }
  if (!dir.empty()) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) std::cerr << "cannot create data folder " << dir << ": " << ec.message() << '\n';
    if (dir.back() != '/' && dir.back() != fs::path::preferred_separator) dir += '/';
  }
  dataDir_ = dir;
  Sink().Open(dataDir_);
  SetLogSink(&Sink());
  settings_ = SettingsStore(dataDir_.empty() ? std::string() : dataDir_ + "settings.json");
  settings_.Load();
  if (o.lang == "ja")
    japanese_ = true;
  else if (o.lang == "en")
    japanese_ = false;
  else
    japanese_ = SystemPrefersJapanese();
}

void Engine::OpenTrace(const std::string& path) {
  trace_ = std::make_shared<TraceOut>();
  if (path == "-") {
    trace_->out = &std::cout;
  } else {
    trace_->file.open(path, std::ios::trunc);
    trace_->out = &trace_->file;
  }
}

bool Engine::tracing() const { return trace_ && trace_->out; }

void Engine::Trace(std::string_view event, nlohmann::json fields) {
  if (!tracing()) return;
  nlohmann::json line = nlohmann::json::object();
  line["frame"] = frame_;
  line["event"] = std::string(event);
  for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  (*trace_->out) << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void Engine::ReportStatus(std::string_view statusName) {
  Trace("status", {{"value", std::string(statusName)}});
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
  std::stable_sort(due.begin(), due.end(), [](const Later& a, const Later& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& l : due) l.fn();
}

Engine::~Engine() { Shutdown(); }

void Engine::Shutdown() {
  scene_.reset();
  SettingsStore::FinishWrites();
  Sink().Flush();
  SetLogSink(nullptr);
  if (trace_ && trace_->out) trace_->out->flush();
  trace_.reset();
}

}  // namespace eng
