#include "app/Balance.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "levels/LevelCatalogue.h"

extern char** environ;

namespace balance {

namespace fs = std::filesystem;

namespace {

constexpr const char* NOT_WON_MARK = "<- not won";
constexpr const char* ENDING_SCREEN = "EndingScene";
// Error lines of the soak's log quoted in its report.
constexpr std::size_t QUOTED_ERRORS = 5;
// What a sanitizer writes on standard error when it finds something.
constexpr const char* SANITIZER_MARKS[] = {"AddressSanitizer", "LeakSanitizer", "runtime error:",
                                           "UndefinedBehaviorSanitizer"};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The JSON object of a trace line when it is one of the events asked for.
std::optional<nlohmann::json> Event(const std::string& line, std::initializer_list<const char*> events) {
  bool wanted = false;
  for (const char* e : events)
    if (line.find(std::string("\"event\":\"") + e + "\"") != std::string::npos) wanted = true;
  if (!wanted) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

std::string Fixed(double v, int width, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, v);
  return buf;
}

std::string Padded(const std::string& s, int width, bool left = false) {
  if (static_cast<int>(s.size()) >= width) return s;
  const std::string pad(static_cast<std::size_t>(width) - s.size(), ' ');
  return left ? s + pad : pad + s;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A child process of this program, its output going to files.
struct Child {
  pid_t pid = -1;
  Clock::time_point started;
};

std::optional<Child> Spawn(const std::string& exe, const std::vector<std::string>& args, const fs::path& out,
                           const fs::path& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all{exe};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  Child c;
  c.started = Clock::now();
  const int rc = posix_spawn(&c.pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return std::nullopt;
  return c;
}

// Exit status of a reaped child: its code, or 128 + the signal that ended it.
int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 255;
}

fs::path MakeTempDir(const char* what) {
  std::string pattern = (fs::temp_directory_path() / (std::string("blockboat-") + what + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// --- the report -------------------------------------------------------------

int RunReport(const std::string& exe, int from, int to, int jobs) {
  const fs::path root = MakeTempDir("balance");
  if (root.empty()) {
    std::cerr << "blockboat: balance: cannot make a temporary folder\n";
    return 1;
  }
  std::cout << HeaderLine() << '\n' << std::flush;

  struct Running {
    int level;
    Child child;
  };
  std::map<pid_t, Running> running;
  std::map<int, LevelResult> done;
  std::vector<std::string> failures;
  int next = from;
  int printed = from;
  const Clock::time_point start = Clock::now();

  auto dirOf = [&](int level) { return root / ("level-" + std::to_string(level)); };
  while (next <= to || !running.empty()) {
    while (next <= to && static_cast<int>(running.size()) < jobs) {
      const fs::path dir = dirOf(next);
      fs::create_directories(dir);
      const std::vector<std::string> args{"--headless", "--play", "--autoplay", "--mute",
                                          "--level", std::to_string(next), "--data-dir", dir.string(),
                                          "--until", "DISPLAY_WIN", "--frames", std::to_string(LEVEL_FRAME_CAP),
                                          "--trace", (dir / "trace.jsonl").string()};
      auto child = Spawn(exe, args, dir / "stdout.txt", dir / "stderr.txt");
      if (!child) {
        failures.push_back("level " + std::to_string(next) + ": cannot start " + exe);
        ++next;
        continue;
      }
      running[child->pid] = {next, *child};
      ++next;
    }
    if (running.empty()) break;
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0) break;
    auto it = running.find(pid);
    if (it == running.end()) continue;
    const Running r = it->second;
    running.erase(it);
    const fs::path dir = dirOf(r.level);
    std::ifstream trace(dir / "trace.jsonl");
    LevelResult res = ReadLevelTrace(trace, r.level);
    res.wallSeconds = Seconds(Clock::now() - r.child.started);
    const int code = ExitCode(status);
    if (code != 0 || res.frames == 0) {
      std::string err = ReadAll(dir / "stderr.txt");
      if (err.size() > 400) err.resize(400);
      failures.push_back("level " + std::to_string(r.level) + ": exit status " + std::to_string(code) +
                         (err.empty() ? "" : ": " + err));
    }
    done[r.level] = res;
    // Rows in level order, each as soon as it and all before it are in.
    while (printed <= to && done.count(printed)) {
      std::cout << FormatRow(done[printed]) << '\n' << std::flush;
      ++printed;
    }
  }
  std::vector<LevelResult> results;
  for (auto& [level, r] : done) results.push_back(r);
  std::cout << SummaryLine(results, Seconds(Clock::now() - start), jobs) << '\n';
  for (const std::string& f : failures) std::cerr << "blockboat: balance: " << f << '\n';
  std::error_code ec;
  fs::remove_all(root, ec);
  return failures.empty() ? 0 : 1;
}

// --- the soak ---------------------------------------------------------------

int RunSoak(const std::string& exe, int from, int last) {
  const fs::path dir = MakeTempDir("soak");
  if (dir.empty()) {
    std::cerr << "blockboat: soak: cannot make a temporary folder\n";
    return 1;
  }
  const int levels = last - from + 1;
  const std::vector<std::string> args{"--headless", "--play", "--autoplay", "--mute",
                                      "--level", std::to_string(from), "--data-dir", dir.string(),
                                      "--frames", std::to_string(SOAK_FRAMES_PER_LEVEL * levels),
                                      "--trace", (dir / "trace.jsonl").string()};
  std::cout << "soak: levels " << from << " to " << last << " in one process\n" << std::flush;
  auto child = Spawn(exe, args, dir / "stdout.txt", dir / "stderr.txt");
  if (!child) {
    std::cerr << "blockboat: soak: cannot start " << exe << '\n';
    return 1;
  }
  int status = 0;
  waitpid(child->pid, &status, 0);
  const double wall = Seconds(Clock::now() - child->started);
  std::ifstream trace(dir / "trace.jsonl");
  const SoakReport rep = ReadSoakTrace(trace);
  const std::string err = ReadAll(dir / "stderr.txt");

  // live: objects alive just before the next build; fading: of those, left
  // from the level and gone 1.5 s later; settled: what the screen comes back to.
  std::cout << "level  result  frames   live  fading  settled  heap_MiB  rss_MiB\n";
  std::cout << Padded("fresh", 5) << "  " << Padded("-", 6) << "  " << Padded("-", 6) << "  "
            << Padded(std::to_string(rep.baselineObjects), 5) << "  " << Padded("-", 6) << "  "
            << Padded(std::to_string(rep.baselineObjects), 7) << "  " << Fixed(rep.baselineHeapKiB / 1024.0, 8, 2)
            << "  " << Fixed(rep.baselineRssKiB / 1024.0, 7, 1) << '\n';
  for (const SoakLevel& l : rep.levels)
    std::cout << Padded(std::to_string(l.level), 5) << "  " << Padded(l.won ? "won" : "lost", 6) << "  "
              << Padded(std::to_string(l.frames), 6) << "  " << Padded(std::to_string(l.liveObjects), 5) << "  "
              << Padded(l.stale < 0 ? "-" : std::to_string(l.leftovers - l.stale), 6) << "  "
              << Padded(l.stale < 0 ? "-" : std::to_string(l.Settled()), 7) << "  " << Fixed(l.heapKiB / 1024.0, 8, 2)
              << "  " << Fixed(l.rssKiB / 1024.0, 7, 1) << '\n';
  std::cout << "soak: " << rep.levels.size() << " levels played, " << rep.frames << " frames ("
            << Fixed(rep.frames / FRAMES_PER_SECOND, 0, 0) << " s of play) in " << Fixed(wall, 0, 1) << " s, "
            << (rep.reachedEnding ? "reached the ending" : "did not reach the ending") << '\n';
  const std::vector<std::string> problems = SoakProblems(rep, err, ExitCode(status), levels);
  for (const std::string& p : problems) std::cout << "soak: FAIL: " << p << '\n';
  if (problems.empty()) std::cout << "soak: passed\n";
  std::error_code ec;
  if (problems.empty()) fs::remove_all(dir, ec);
  else std::cout << "soak: the run's trace and output are in " << dir.string() << '\n';
  return problems.empty() ? 0 : 1;
}

}  // namespace

// ---------------------------------------------------------------------------

LevelResult ReadLevelTrace(std::istream& trace, int level) {
  LevelResult r;
  r.level = level;
  long startFrame = -1, decidedFrame = -1;
  std::string line;
  while (std::getline(trace, line)) {
    auto j = Event(line, {"status", "hp", "end", "error"});
    if (!j) continue;
    const std::string ev = j->value("event", "");
    const long frame = j->value("frame", 0L);
    if (ev == "status") {
      const std::string v = j->value("value", "");
      if (v == "START_ACTION" && startFrame < 0) startFrame = frame;
      if (v == "DECIDED_LOSE" && decidedFrame < 0) decidedFrame = frame;
      if (v == "DISPLAY_WIN") r.finished = true;
    } else if (ev == "hp") {
      const double max = j->value("max", 0.0);
      const double pct = max > 0.0 ? 100.0 * j->value("value", 0.0) / max : 0.0;
      (j->value("side", "") == "player" ? r.playerHpPercent : r.enemyHpPercent) = pct;
    } else if (ev == "error") {
      ++r.errors;
    } else if (ev == "end") {
      r.frames = frame;
      const std::string w = j->value("winSide", "");
      r.winner = w == "PLAYER" || w == "ENEMY" ? w : "none";
    }
  }
  if (!r.finished) r.winner = "none";
  if (startFrame >= 0) r.battleSeconds = ((decidedFrame >= 0 ? decidedFrame : r.frames) - startFrame) / FRAMES_PER_SECOND;
  return r;
}

std::string HeaderLine() { return "level  winner  battle_s  frames  player_hp%  enemy_hp%  wall_s  sim/wall"; }

std::string FormatRow(const LevelResult& r) {
  std::string row = Padded(std::to_string(r.level), 5) + "  " + Padded(r.winner, 6, true) + "  " +
                    Fixed(r.battleSeconds, 8, 1) + "  " + Padded(std::to_string(r.frames), 6) + "  " +
                    Fixed(r.playerHpPercent, 10, 1) + "  " + Fixed(r.enemyHpPercent, 9, 1) + "  " +
                    Fixed(r.wallSeconds, 6, 2) + "  " + Fixed(r.SimPerWall(), 8, 1);
  if (!r.Won()) row += std::string("  ") + NOT_WON_MARK + (r.finished ? " (lost)" : " (undecided)");
  return row;
}

std::string SummaryLine(const std::vector<LevelResult>& results, double wallSeconds, int jobs) {
  int won = 0;
  long frames = 0;
  double cpu = 0.0;
  std::string notWon;
  for (const LevelResult& r : results) {
    frames += r.frames;
    cpu += r.wallSeconds;
    if (r.Won()) ++won;
    else notWon += (notWon.empty() ? "" : ",") + std::to_string(r.level);
  }
  const double sim = frames / FRAMES_PER_SECOND;
  std::string s = "summary: " + std::to_string(won) + " of " + std::to_string(results.size()) + " levels won";
  if (!notWon.empty()) s += " (not won: " + notWon + ")";
  s += "; " + Fixed(sim, 0, 0) + " s of play in " + Fixed(wallSeconds, 0, 1) + " s with " + std::to_string(jobs) +
       (jobs == 1 ? " job" : " jobs") + "; " + Fixed(cpu > 0.0 ? sim / cpu : 0.0, 0, 1) +
       " simulated s per wall s of one process";
  return s;
}

std::optional<LevelResult> ParseRow(std::string_view line) {
  std::istringstream in{std::string(line)};
  LevelResult r;
  double simPerWall = 0.0;
  if (!(in >> r.level >> r.winner >> r.battleSeconds >> r.frames >> r.playerHpPercent >> r.enemyHpPercent >>
        r.wallSeconds >> simPerWall))
    return std::nullopt;
  if (r.winner != "PLAYER" && r.winner != "ENEMY" && r.winner != "none") return std::nullopt;
  std::string rest;
  std::getline(in, rest);
  const bool marked = rest.find(NOT_WON_MARK) != std::string::npos;
  r.finished = r.winner != "none";
  if (r.winner == "PLAYER" && marked) return std::nullopt;  // a won level is never marked
  return r;
}

bool ParseLevelRange(std::string_view text, int last, int& from, int& to, std::string& error) {
  auto number = [](std::string_view s, int& out) {
    const auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && res.ec == std::errc() && res.ptr == s.data() + s.size();
  };
  const std::size_t dash = text.find('-');
  bool ok = dash == std::string_view::npos ? number(text, from) && number(text, to)
                                           : number(text.substr(0, dash), from) && number(text.substr(dash + 1), to);
  if (!ok || from < 0 || to > last || from > to) {
    error = "--levels: \"" + std::string(text) + "\" is not A-B with 0 <= A <= B <= " + std::to_string(last);
    return false;
  }
  return true;
}

SoakReport ReadSoakTrace(std::istream& trace) {
  SoakReport r;
  long lastRebuild = 0;
  std::string line;
  while (std::getline(trace, line)) {
    auto j = Event(line, {"autoplay", "error", "end"});
    if (!j) continue;
    const std::string ev = j->value("event", "");
    const long frame = j->value("frame", 0L);
    if (ev == "error") {
      if (r.errorLines.size() < QUOTED_ERRORS) r.errorLines.push_back(j->value("value", ""));
      ++r.errors;
    } else if (ev == "end") {
      r.frames = frame;
      if (j->value("screen", "") == ENDING_SCREEN) r.reachedEnding = true;
    } else {
      const std::string v = j->value("value", "");
      if (v == "baseline" && r.baselineObjects < 0) {
        r.baselineObjects = j->value("live", -1);
        r.baselineRssKiB = j->value("rss", 0L);
        r.baselineHeapKiB = j->value("heap", 0L);
      } else if (v == "rebuild") {
        SoakLevel l;
        l.level = j->value("played", -1);
        l.won = j->value("won", false);
        l.frames = frame - lastRebuild;
        l.liveObjects = j->value("live", -1);
        l.screenObjects = j->value("screen", -1);
        if (auto it = j->find("leftovers"); it != j->end() && it->is_object())
          for (auto& [name, count] : it->items()) l.leftovers += count.get<int>();
        l.rssKiB = j->value("rss", 0L);
        l.heapKiB = j->value("heap", 0L);
        lastRebuild = frame;
        r.levels.push_back(l);
      } else if (v == "settled" && !r.levels.empty()) {
        SoakLevel& l = r.levels.back();
        l.stale = 0;
        if (auto it = j->find("stale"); it != j->end() && it->is_array())
          for (auto& name : *it) {
            ++l.stale;
            if (l.staleNames.size() < QUOTED_ERRORS) l.staleNames.push_back(name.get<std::string>());
          }
      } else if (v == "ending") {
        r.reachedEnding = true;
      }
    }
  }
  return r;
}

std::vector<std::string> SoakProblems(const SoakReport& r, std::string_view stderrText, int exitStatus,
                                      int levelsExpected) {
  std::vector<std::string> p;
  if (exitStatus != 0) p.push_back("the run ended with exit status " + std::to_string(exitStatus));
  for (const char* mark : SANITIZER_MARKS) {
    const std::size_t at = stderrText.find(mark);
    if (at == std::string_view::npos) continue;
    const std::size_t lineStart = stderrText.rfind('\n', at);
    const std::size_t b = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    const std::size_t e = stderrText.find('\n', at);
    p.push_back("sanitizer: " + std::string(stderrText.substr(b, e == std::string_view::npos ? e : e - b)));
    break;
  }
  if (r.errors > 0) {
    std::string s = std::to_string(r.errors) + " error line(s) in the log";
    for (const std::string& e : r.errorLines) s += "; \"" + e + "\"";
    p.push_back(s);
  }
  if (r.baselineObjects < 0) p.push_back("no count of the freshly built screen in the trace (was --autoplay on?)");
  for (const SoakLevel& l : r.levels) {
    const std::string at = "level " + std::to_string(l.level) + ": ";
    if (l.screenObjects != r.baselineObjects)
      p.push_back(at + std::to_string(l.screenObjects) + " of the screen's own " + std::to_string(r.baselineObjects) +
                  " objects are left at its rebuild");
    if (l.stale > 0) {
      std::string s = at + std::to_string(l.stale) + " object(s) left from it outlive the next build";
      for (const std::string& n : l.staleNames) s += "; " + n;
      p.push_back(s);
    }
  }
  if (r.levels.size() >= 2) {
    const long growth = r.levels.back().heapKiB - r.levels.front().heapKiB;
    if (growth > SOAK_HEAP_GROWTH_LIMIT_KIB)
      p.push_back("the heap grew by " + std::to_string(growth) + " KiB from the first rebuild to the last");
  }
  int won = 0;
  for (const SoakLevel& l : r.levels) won += l.won ? 1 : 0;
  if (!r.reachedEnding)
    p.push_back("the run did not reach the ending (" + std::to_string(won) + " of " + std::to_string(levelsExpected) +
                " levels won)");
  return p;
}

int Run(const eng::Options& o, const std::string& argv0) {
  // The children are this very program.
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  const std::string exe = ec ? argv0 : self.string();
  const int last = LevelCatalogue::LAST_SCENE_NUMBER;
  int from = 0, to = last;
  if (!o.levels.empty()) {
    std::string error;
    if (!ParseLevelRange(o.levels, last, from, to, error)) {
      std::cerr << "blockboat: " << error << '\n';
      return 2;
    }
  }
  if (o.play) return RunSoak(exe, from, last);
  int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::thread::hardware_concurrency());
  jobs = std::max(1, std::min(jobs, to - from + 1));
  return RunReport(exe, from, to, jobs);
}

}  // namespace balance
