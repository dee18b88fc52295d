// blockboat-monkey: plays many headless games with random input and counts
// the crashes. Each run is a process of its own (forked, so a crash ends only
// that run) playing one level from a fresh data folder, the levels taken in
// turn. A third of the runs are played by the random input alone, a third
// with the built-in player at the controls as well, and a third with the
// built-in player and random taps and keys but no button clicks (so that
// most of those reach the battle, where a tap aims). The input is a random
// timeline of
//   - clicks, presses and releases of the buttons the README lists by path,
//   - taps anywhere: mostly on the playing field, some within the range a
//     script may tap, and some at any finite coordinate at all (up to the
//     largest float), which no script may give: the timeline is handed to the
//     game loop directly, so these reach the touch routing, the aiming and
//     the physics boundary as they are,
//   - presses of every key the game knows.
// A run that ends by a signal or with a status other than 0, or that prints
// a sanitizer report, is a crash; its seed replays it (--seed S --runs 1).
//
// usage: blockboat-monkey [--runs N] [--seed S] [--frames F] [--jobs J] [--readme FILE] [--keep DIR]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHooks.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "levels/LevelCatalogue.h"

namespace {

namespace fs = std::filesystem;

struct Settings {
  int runs = 50;
  long seed = 1;
  long frames = 4800;  // 80 s of play a run
  int jobs = 6;
  std::string readme = BLOCKBOAT_SOURCE_DIR "/README.md";
  std::string keep;  // folder for the runs' logs (default: a temporary one, removed)
};

// Every `Path/To/SomethingButton` named in the README's tables.
std::vector<std::string> ButtonPaths(const std::string& readme) {
  std::ifstream in(readme);
  std::vector<std::string> paths;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("| `", 0) != 0) continue;
    for (size_t a = line.find('`'); a != std::string::npos; a = line.find('`', a + 1)) {
      const size_t b = line.find('`', a + 1);
      if (b == std::string::npos) break;
      const std::string name = line.substr(a + 1, b - a - 1);
      if (name.size() > 6 && name.ends_with("Button") && name.find("...") == std::string::npos &&
          std::find(paths.begin(), paths.end(), name) == paths.end())
        paths.push_back(name);
      a = b;
    }
  }
  return paths;
}

std::vector<std::string> KeyNames() {
  std::vector<std::string> names;
  for (int k = 1; k < 256; ++k) {
    const std::string name = eng::KeyName(static_cast<eng::Key>(k));
    if (name.empty() || eng::KeyFromName(name) != static_cast<eng::Key>(k)) break;
    names.push_back(name);
  }
  return names;
}

struct Run {
  int index = 0;
  long seed = 0;
  int level = 0;
  bool autoplay = false;
  bool clicks = true;
  std::vector<eng::ScriptAction> actions;
  int hugeTaps = 0;  // beyond what a script may tap
};

// A coordinate: the field, a script's range, or any finite float.
float Coordinate(std::mt19937_64& rng, float field, bool& huge) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
  huge = false;
  if (kind < 70) return unit(rng) * field;
  if (kind < 85) return unit(rng) * eng::kMaxScriptCoordinate;
  huge = true;
  // Spread over the exponents, up to the largest float either way.
  const float exponent = std::uniform_real_distribution<float>(3.0f, 38.53f)(rng);
  const float v = std::min(std::pow(10.0f, exponent), FLT_MAX);
  return unit(rng) < 0.0f ? -v : v;
}

Run MakeRun(int index, long seed, long frames, const std::vector<std::string>& buttons,
            const std::vector<std::string>& keys) {
  Run r;
  r.index = index;
  r.seed = seed;
  r.level = index % (LevelCatalogue::LAST_SCENE_NUMBER + 1);
  r.autoplay = index % 3 != 0;
  r.clicks = index % 3 != 2;
  std::mt19937_64 rng(static_cast<uint64_t>(seed));
  const long count = frames / 8;
  std::uniform_int_distribution<long> frame(1, frames);
  for (long i = 0; i < count; ++i) {
    eng::ScriptAction a;
    a.frame = frame(rng);
    const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
    if (kind < 40 && r.clicks && !buttons.empty()) {
      const int press = std::uniform_int_distribution<int>(0, 9)(rng);
      a.verb = press < 7   ? eng::ScriptAction::Verb::Click
               : press < 9 ? eng::ScriptAction::Verb::Down
                           : eng::ScriptAction::Verb::Up;
      a.name = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng)];
      a.text = a.name;
    } else if (kind < 75 || (!r.clicks && kind < 85)) {
      bool hx = false, hy = false;
      a.verb = eng::ScriptAction::Verb::Tap;
      a.point = {Coordinate(rng, 12.0f, hx), Coordinate(rng, 7.0f, hy)};
      r.hugeTaps += hx || hy;
      a.text = "tap";
    } else {
      a.verb = eng::ScriptAction::Verb::Key;
      a.name = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(rng)];
      a.text = a.name;
    }
    a.line = static_cast<int>(i + 1);
    r.actions.push_back(std::move(a));
  }
  std::stable_sort(r.actions.begin(), r.actions.end(),
                   [](const eng::ScriptAction& x, const eng::ScriptAction& y) { return x.frame < y.frame; });
  return r;
}

// The child: one game, its output in the run's log (and its trace beside it
// when the runs are kept).
[[noreturn]] void Play(const Run& r, long frames, const std::string& dir, bool keepTrace) {
  const std::string log = dir + "/run-" + std::to_string(r.index) + ".log";
  if (!std::freopen(log.c_str(), "w", stdout) || !std::freopen(log.c_str(), "a", stderr)) _exit(120);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::Options o;
  o.headless = true;
  o.mute = true;
  o.lang = "en";
  o.play = true;
  o.level = r.level;
  o.frames = frames;
  o.autoplay = r.autoplay;
  o.seed = r.seed;
  o.dataDir = dir + "/data-" + std::to_string(r.index);
  if (keepTrace) o.trace = dir + "/run-" + std::to_string(r.index) + ".jsonl";
  const int status = eng::RunGame(o, r.actions, MakeGameHooks());
  std::fflush(nullptr);
  _exit(status);
}

bool ParseArgs(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--runs" && hasValue)
      s.runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--seed" && hasValue)
      s.seed = std::atol(argv[++i]);
    else if (a == "--frames" && hasValue)
      s.frames = std::max(1L, std::atol(argv[++i]));
    else if (a == "--jobs" && hasValue)
      s.jobs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--readme" && hasValue)
      s.readme = argv[++i];
    else if (a == "--keep" && hasValue)
      s.keep = argv[++i];
    else {
      std::cerr << "usage: blockboat-monkey [--runs N] [--seed S] [--frames F] [--jobs J] [--readme FILE] [--keep "
                   "DIR]\n";
      return false;
    }
  }
  return true;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!ParseArgs(argc, argv, s)) return 2;
  const std::vector<std::string> buttons = ButtonPaths(s.readme);
  const std::vector<std::string> keys = KeyNames();
  if (buttons.empty()) {
    std::cerr << "blockboat-monkey: no button paths in " << s.readme << '\n';
    return 2;
  }
  const std::string dir =
      s.keep.empty() ? (fs::temp_directory_path() / ("blockboat-monkey-" + std::to_string(getpid()))).string() : s.keep;
  fs::create_directories(dir);
  std::cout << "monkey: " << s.runs << " runs of " << s.frames << " frames, seeds from " << s.seed << ", "
            << buttons.size() << " buttons, " << keys.size() << " keys, " << s.jobs << " at a time\n"
            << std::flush;

  std::vector<Run> runs;
  runs.reserve(static_cast<size_t>(std::max(s.runs, 0)));
  for (int i = 0; i < s.runs; ++i) runs.push_back(MakeRun(i, s.seed + i, s.frames, buttons, keys));
  std::map<pid_t, int> running;
  int next = 0, crashes = 0, refusals = 0;
  while (next < s.runs || !running.empty()) {
    while (next < s.runs && static_cast<int>(running.size()) < s.jobs) {
      const pid_t pid = fork();
      if (pid == 0) Play(runs[next], s.frames, dir, !s.keep.empty());
      if (pid < 0) {
        std::cerr << "blockboat-monkey: cannot fork\n";
        return 2;
      }
      running[pid] = next++;
    }
    int status = 0;
    const pid_t pid = wait(&status);
    if (pid < 0) break;
    const Run& r = runs[running[pid]];
    running.erase(pid);
    const std::string log = ReadText(dir + "/run-" + std::to_string(r.index) + ".log");
    const bool sanitizer =
        log.find("ERROR: AddressSanitizer") != std::string::npos || log.find("runtime error:") != std::string::npos;
    const bool crashed = !WIFEXITED(status) || WEXITSTATUS(status) != 0 || sanitizer;
    int refused = 0;
    for (size_t p = log.find("physics: refused"); p != std::string::npos; p = log.find("physics: refused", p + 1))
      ++refused;
    refusals += refused;
    crashes += crashed;
    std::cout << "run " << r.index << ": level " << r.level << (r.autoplay ? " with the built-in player" : "")
              << (r.clicks ? "" : ", no clicks") << ", " << r.actions.size() << " actions (" << r.hugeTaps
              << " taps beyond a script's range): " << (crashed ? "CRASH " : "ok ")
              << (WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                                    : "signal " + std::to_string(WTERMSIG(status)))
              << (sanitizer ? ", sanitizer report" : "") << ", " << refused << " physics refusals\n";
    if (crashed)
      std::cout << "  replay: blockboat-monkey --seed " << r.seed << " --runs 1 --frames " << s.frames
                << "  (run index 0 plays level 0; log " << dir << "/run-" << r.index << ".log)\n";
    std::cout << std::flush;
  }
  std::cout << "monkey: " << s.runs << " runs, " << crashes << " crashes, " << refusals << " physics refusals\n";
  if (s.keep.empty()) fs::remove_all(dir);
  return crashes == 0 ? 0 : 1;
}
