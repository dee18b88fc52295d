#pragma once
// Process-wide engine services: the command-line options, the current
// screen and screen loading, the settings store, input, the trace, device
// language, process-time delayed calls. Everything here outlives a screen
// load.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/Settings.h"

namespace eng {

class Scene;

struct Options {
  bool design = false;   // `blockboat design`
  bool balance = false;  // `blockboat balance`
  bool headless = false;
  std::string dataDir;               // empty: the platform's preference folder
  std::string lang;                  // "ja", "en" or empty (system)
  std::string ads = "ab";            // none | a | b | ab
  std::string adsResult = "finish";  // finish | skip | fail
  bool play = false;
  std::optional<int> level;
  std::optional<int> coins;
  std::optional<int> scene;  // design screen: scene to read
  long frames = -1;          // stop after this many frames (-1: never)
  std::string until;         // stop at the end of the frame reaching this status
  std::string script;
  std::string trace;
  std::vector<std::pair<long, std::string>> screenshots;
  bool mute = false;
  bool debugText = false;
  bool autoplay = false;
  std::string player;     // built-in player's model (--player; empty: the default one)
  long seed = 0;          // built-in player's random choices (--seed)
  int startDelay = 0;     // frames the built-in player waits longer before the start button
  std::string buy;        // built-in player buys offered shapes: "yes", "no" or empty (as its model does)
  std::string aim;        // built-in player aims in the battle: "yes", "no" or empty (as its model does)
  std::string levels;     // balance: "A-B"
  int jobs = 0;           // balance: parallel processes
  int delays = 1;         // balance: runs a level, each with its own start delay
  bool campaign = false;  // balance: levels 0 to the last in order in one store, as a player plays them
  int width = 1280, height = 720;
};

class Engine {
 public:
  static Engine& Get();

  const Options& options() const { return options_; }
  Options& mutableOptions() { return options_; }
  bool headless() const { return options_.headless; }

  // --- screens ---
  Scene& scene() { return *scene_; }
  bool hasScene() const { return scene_ != nullptr; }
  // Loads the named screen at the end of the current frame (at once when no
  // frame is running). An unknown name is logged and ignored.
  void LoadScreen(std::string_view name);
  const std::string& pendingScreen() const { return pendingScreen_; }
  // Called by the frame loop at the end of each frame.
  void ApplyPendingScreen();
  // Replaces the current screen at once (tests and start-up).
  Scene& LoadScreenNow(std::string_view name);

  // --- services ---
  SettingsStore& settings() { return settings_; }
  Input& input() { return input_; }
  // Data folder (ends with a separator); created if possible.
  const std::string& dataDir() const { return dataDir_; }
  // Japanese device language (from --lang, else the system's locales).
  bool japanese() const { return japanese_; }

  // --- time ---
  long frameCount() const { return frame_; }
  double realTime() const { return realTime_; }  // seconds of frames since start
  // Process-wide delayed call (survives screen loads).
  void InvokeLater(float seconds, std::function<void()> fn);

  // --- trace (JSON lines) ---
  // "-" for standard output; "" only closes the trace open before. A trace
  // file gets its name when it is closed, complete (CloseTrace; opening
  // another closes it too); false with `error` when it cannot be made.
  bool OpenTrace(const std::string& path, std::string* error = nullptr);
  // True while a trace is open and every line so far went out.
  bool tracing() const;
  // Flushes and closes the trace and gives it its name (Shutdown does).
  void CloseTrace();
  // Writes {"frame": N, "event": event, ...fields}.
  void Trace(std::string_view event, nlohmann::json fields = nlohmann::json::object());
  // The game's summary for the closing "end" event.
  std::function<nlohmann::json()> endInfo;
  // Status change from the game: traced, and checked against --until; in a
  // browser also handed to the page's Module.onGameStatus(name) when it has one.
  void ReportStatus(std::string_view statusName);
  bool stopRequested() const { return stop_; }

  // --- output that did not get out ---
  // A trace, screenshot or other output of the run could not be completely
  // written: one "blockboat: WHAT" line on standard error; the run goes on
  // and ends with exit status 1.
  void ReportOutputFailure(std::string_view what);
  bool outputFailed() const { return outputFailed_; }
  // Makes the data folder if missing; false with a one-line `error` when it
  // is no folder, cannot be made, or cannot be written into.
  static bool PrepareDataDir(const std::string& dir, std::string& error);
  void RequestStop() { stop_ = true; }

  // Set up from options: data folder, settings store, language, log files.
  void Configure(const Options& o);
  // Starts a frame (frame counter, process time, process delayed calls).
  void BeginFrame(float dt);
  // Ends the run: the current screen goes first, while every service it may
  // still use (input, settings, the trace, the log) is there; then the
  // settings files are written out and the log and the trace flushed. Safe to call more than once; the engine's own
  // destructor calls it, so a program that ends without it (returning from
  // main, exit()) tears down in the same order.
  void Shutdown();
  ~Engine();

 private:
  Engine() = default;
  Options options_;
  std::string pendingScreen_;
  bool loadPending_ = false;
  SettingsStore settings_;
  Input input_;
  std::string dataDir_;
  bool japanese_ = false;
  long frame_ = 0;
  double realTime_ = 0.0;
  bool stop_ = false;
  bool outputFailed_ = false;
  struct Later {
    double due;
    long seq;
    std::function<void()> fn;
  };
  std::vector<Later> later_;
  long laterSeq_ = 0;
  struct TraceOut;
  std::shared_ptr<TraceOut> trace_;
  // Last, so that even without Shutdown it would go before everything above.
  std::unique_ptr<Scene> scene_;
};

// Shorthand for Engine::Get().
inline Engine& E() { return Engine::Get(); }

}  // namespace eng
