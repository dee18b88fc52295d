/*
 * Plays the game in child processes of the same executable and judges it from the JSON trace lines
 * they write. Run checks the options and picks a mode: RunReport plays one battle per process with
 * several at a time, RunCampaign follows one long run while it is still writing, and RunSoak reads
 * one long run after it has ended. Each mode makes a temporary folder, spawns, waits, and turns
 * the trace into plain structs for the formatting functions. Those readers and formatters touch
 * streams and structs alone, so they work without any process. The result is 0 for success, 1 for
 * a failed run and 2 for options that do not fit together.
 */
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

#include "controls/AutoPlayScript.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "flow/GameControllerScript.h"
#include "levels/LevelCatalogue.h"

// POSIX leaves the declaration of this to the program. Spawn passes it on so that the children
// inherit the environment.
extern char** environ;

namespace balance {

namespace fs = std::filesystem;

namespace {

// The screen name in a trace's end event that counts as having finished the game.
constexpr const char* ENDING_SCREEN = "EndingScene";
// Error lines of the soak's log quoted in its report.
constexpr std::size_t QUOTED_ERRORS = 5;
// What a sanitizer writes on standard error when it finds something.
constexpr const char* SANITIZER_MARKS[] = {"AddressSanitizer", "LeakSanitizer",
                                           "runtime error:", "UndefinedBehaviorSanitizer"};

using Clock = std::chrono::steady_clock;

// The whole of `s` read as a whole number.
bool WholeNumber(std::string_view s, int& out) {
  // from_chars takes no leading space or plus sign and stops at the first character that does not
  // fit, so the end pointer is compared as well: "12x" fails although out has by then become 12. A
  // number too large for int fails through res.ec. Callers must not use out after false.
  const auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && res.ec == std::errc() && res.ptr == s.data() + s.size();
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The JSON object of a trace line when it is one of the events asked for.
std::optional<nlohmann::json> Event(const std::string& line, std::initializer_list<const char*> events) {
  // A plain text search comes first, so the many lines of other events are never parsed. It relies
  // on the writer putting no space after the colon, and it can match anywhere in the line, which
  // is why callers read the event field again from the parsed object.
  bool wanted = false;
  for (const char* e : events)
    if (line.find(std::string("\"event\":\"") + e + "\"") != std::string::npos) wanted = true;
  if (!wanted) return std::nullopt;
  // With exceptions turned off, a line cut short by a killed child comes back as discarded and is
  // skipped instead of ending the whole report.
  nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

std::string Fixed(double v, int width, int decimals) {
  // The width is a minimum and pads on the left: 3.14159 with width 6 and one decimal gives "
  // 3.1". Width 0 gives the bare number for use in sentences.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, v);
  return buf;
}

std::string Padded(const std::string& s, int width, bool left = false) {
  // Text wider than the column is kept whole: a row may lose its alignment but never a digit.
  if (static_cast<int>(s.size()) >= width) return s;
  const std::string pad(static_cast<std::size_t>(width) - s.size(), ' ');
  return left ? s + pad : pad + s;
}

std::string ReadAll(const fs::path& p) {
  // A file that cannot be opened reads as an empty string, which callers treat as no output.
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
  // Standard input is empty so that a child can't wait on the terminal, and each output has its
  // own file so that children running side by side do not mix their lines.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all{exe};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of all, so all must be complete before this loop and must live
  // until the spawn returns. The closing nullptr marks the end of the list for the new process.
  argv.reserve(all.size() + 1);
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  Child c;
  c.started = Clock::now();
  const int rc = posix_spawn(&c.pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Non-zero is an error number from the spawn itself, in which case there is no child to wait
  // for.
  if (rc != 0) return std::nullopt;
  return c;
}

// Exit status of a reaped child: its code, or 128 + the signal that ended it.
int ExitCode(int status) {
  // The convention of the shell: a child ended by signal 11 gives 139, which can't be mistaken for
  // success.
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 255;
}

fs::path MakeTempDir(const char* what) {
  // mkdtemp replaces the six X in place, so it needs a writable string, and that same string then
  // holds the folder's real name. An empty path tells the caller it failed.
  std::string pattern = (fs::temp_directory_path() / (std::string("blockboat-") + what + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// --- the report -------------------------------------------------------------

int RunReport(const std::string& exe, int from, int to, int jobs, const PlayerOptions& player, int delays, long seed) {
  const fs::path root = MakeTempDir("balance");
  if (root.empty()) {
    std::cerr << "blockboat: balance: cannot make a temporary folder\n";
    return 1;
  }
  std::cout << HeaderLine() << '\n' << std::flush;

  // The runs, level by level; each knows its start delay and seed before it is played.
  std::vector<LevelResult> runs;
  // Every level meets the same pairs of delay and seed, which makes levels comparable. With seed 5
  // and three delays the runs of a level get delays 0, 1 and 2 times START_DELAY_STEP and seeds 5,
  // 6 and 7. The index in this list identifies a run from here on.
  for (int level = from; level <= to; ++level)
    for (int i = 0; i < delays; ++i) {
      LevelResult r;
      r.level = level;
      r.delay = i * START_DELAY_STEP;
      r.seed = seed + i;
      runs.push_back(r);
    }
  struct Running {
    std::size_t run;
    Child child;
  };
  // Keyed by process id, because waitpid hands back whichever child ends first and the run behind
  // it has to be found from that alone.
  std::map<pid_t, Running> running;
  std::vector<bool> done(runs.size(), false);
  std::vector<std::string> failures;
  std::size_t next = 0;
  // The lowest level whose row has not been printed yet.
  int printed = from;
  const Clock::time_point start = Clock::now();

  // Each run has a folder of its own, so traces, saved data and output of parallel runs do not
  // overwrite each other.
  auto dirOf = [&](std::size_t i) {
    return root / ("level-" + std::to_string(runs[i].level) + "-delay-" + std::to_string(runs[i].delay));
  };
  // Runs not started yet also count as not done. If level 4 ends before level 3, its row waits
  // until level 3 is complete.
  auto levelDone = [&](int level) {
    for (std::size_t i = 0; i < runs.size(); ++i)
      if (runs[i].level == level && !done[i]) return false;
    return true;
  };
  while (next < runs.size() || !running.empty()) {
    // Fill every free slot first, then block below until one child ends and frees a slot. At most
    // jobs children exist at a time.
    while (next < runs.size() && static_cast<int>(running.size()) < jobs) {
      const fs::path dir = dirOf(next);
      fs::create_directories(dir);
      auto child = Spawn(exe, RunArguments(player, runs[next], dir.string(), (dir / "trace.jsonl").string()),
                         dir / "stdout.txt", dir / "stderr.txt");
      if (!child) {
        failures.push_back("level " + std::to_string(runs[next].level) + ": cannot start " + exe);
        // The shell's status for a command that could not be started. Being non-zero it makes
        // Failure() report the run, and marking the run done keeps its level's row from being held
        // back.
        runs[next].exitStatus = 127;
        done[next] = true;
      } else {
        running[child->pid] = {next, *child};
      }
      ++next;
    }
    if (!running.empty()) {
      int status = 0;
      const pid_t pid = waitpid(-1, &status, 0);
      if (pid < 0) break;
      auto it = running.find(pid);
      // An ended child that this map does not know is no run of the report.
      if (it == running.end()) continue;
      const Running r = it->second;
      running.erase(it);
      const fs::path dir = dirOf(r.run);
      std::ifstream trace(dir / "trace.jsonl");
      // The reader starts from a fresh result, and delay, seed and exit status are not taken from
      // the trace. They have to be put back before the result replaces its slot, since the rows
      // and replay lines are built from them.
      LevelResult res = ReadLevelTrace(trace, runs[r.run].level);
      res.delay = runs[r.run].delay;
      res.seed = runs[r.run].seed;
      res.exitStatus = ExitCode(status);
      if (res.exitStatus != 0) {
        std::string err = ReadAll(dir / "stderr.txt");
        if (err.size() > 400) err.resize(400);
        failures.push_back("level " + std::to_string(res.level) + ", start delay " + std::to_string(res.delay) +
                           ": exit status " + std::to_string(res.exitStatus) + (err.empty() ? "" : ": " + err));
      }
      runs[r.run] = res;
      done[r.run] = true;
    }
    // Rows in level order, each as soon as it and all before it are in.
    while (printed <= to && levelDone(printed)) {
      // The runs are in level order but the level's share is picked by number, so the row does not
      // depend on how many delays were asked for.
      std::vector<LevelResult> mine;
      for (const LevelResult& r : runs)
        if (r.level == printed) mine.push_back(r);
      std::cout << FormatRow(RowOf(printed, mine)) << '\n' << std::flush;
      ++printed;
    }
  }
  std::string label = player.player;
  for (const std::string& a : player.Arguments()) label += " " + a;
  std::cout << SummaryLine(label, runs, Seconds(Clock::now() - start), jobs) << '\n';
  bool anyFailed = !failures.empty();
  for (const LevelResult& r : runs) {
    // An undecided battle gets a replay line too, but does not make the report fail; a run with a
    // Failure() text does, even when its process exited with 0.
    if (const std::string line = ReplayLine(player, r); !line.empty()) std::cout << line << '\n';
    anyFailed = anyFailed || !r.Failure().empty();
  }
  for (const std::string& f : failures) std::cerr << "blockboat: balance: " << f << '\n';
  // The error code form does not throw, so trouble while deleting can't change the result.
  std::error_code ec;
  fs::remove_all(root, ec);
  return anyFailed ? 1 : 0;
}

// --- the campaign -----------------------------------------------------------

int RunCampaign(const std::string& exe, const PlayerOptions& player, long seed, int levels) {
  const fs::path dir = MakeTempDir("campaign");
  if (dir.empty()) {
    std::cerr << "blockboat: campaign: cannot make a temporary folder\n";
    return 1;
  }
  // One process plays the whole campaign, so its frame budget is the allowance per level times the
  // number of levels: with 26 levels, 26 times CAMPAIGN_FRAMES_PER_LEVEL.
  std::vector<std::string> args{"--headless", "--play",
                                "--autoplay", "--mute",
                                "--player",   player.player,
                                "--seed",     std::to_string(seed),
                                "--data-dir", dir.string(),
                                "--frames",   std::to_string(CAMPAIGN_FRAMES_PER_LEVEL * levels),
                                "--trace",    (dir / "trace.jsonl").string()};
  const std::vector<std::string> more = player.Arguments();
  args.insert(args.end(), more.begin(), more.end());
  auto child = Spawn(exe, args, dir / "stdout.txt", dir / "stderr.txt");
  if (!child) {
    std::cerr << "blockboat: campaign: cannot start " << exe << '\n';
    return 1;
  }
  // The trace is read as it grows: a level lost CAMPAIGN_LOSS_LIMIT times
  // ends the run there.
  CampaignReader reader;
  std::ifstream trace;
  std::string partial;
  // Reads whatever the child has added since the last call. The file is opened here and not before
  // the loop, because the child may not have created it yet; until then a call does nothing.
  auto readOn = [&] {
    if (!trace.is_open()) trace.open(dir / "trace.jsonl", std::ios::binary);
    if (!trace.is_open()) return;
    char buf[1 << 16];
    while (true) {
      trace.read(buf, sizeof buf);
      const std::streamsize n = trace.gcount();
      if (n <= 0) break;
      // A read can end in the middle of a line. Complete lines are fed to the reader and the rest
      // stays in partial: after {"event":"sta the next call appends the remainder, and only then
      // is the line parsed.
      partial.append(buf, static_cast<std::size_t>(n));
      std::size_t start = 0, nl;
      while ((nl = partial.find('\n', start)) != std::string::npos) {
        reader.Feed(partial.substr(start, nl - start));
        start = nl + 1;
      }
      partial.erase(0, start);
    }
    // Reaching the end sets the stream's end and fail flags, and with them set each later read
    // would return nothing. Clearing them lets the next call go on from the same position.
    trace.clear();
  };
  int status = 0;
  bool gaveUp = false;
  // With WNOHANG the call returns 0 while the child still runs. The loop ends when the child has
  // been reaped, also after the SIGTERM below, so no ended child is left behind.
  while (waitpid(child->pid, &status, WNOHANG) == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    readOn();
    const auto& played = reader.report.levels;
    // The last entry is the level being attempted. gaveUp makes sure the signal is sent once,
    // since the loop keeps turning until the child is gone.
    if (!gaveUp && !played.empty() && played.back().losses >= CAMPAIGN_LOSS_LIMIT && !played.back().won) {
      gaveUp = true;
      kill(child->pid, SIGTERM);
    }
  }
  const double wall = Seconds(Clock::now() - child->started);
  // The child may have written more between the last poll and its end. The read comes after the
  // wait so that nothing can be added behind it.
  readOn();
  // A last line without its newline is still tried; if it was cut off, Event drops it.
  if (!partial.empty()) reader.Feed(partial);
  CampaignReport rep = reader.report;
  if (gaveUp) {
    rep.gaveUp = true;
    if (!rep.levels.empty()) rep.levels.back().stopped = true;
  }
  std::cout << CampaignHeaderLine() << '\n';
  for (const CampaignLevel& l : rep.levels) std::cout << FormatCampaignRow(l) << '\n';
  std::cout << CampaignSummaryLine(player, rep, wall) << '\n';
  // After giving up, the child died from the signal sent above, so its status says nothing about
  // the game and is taken as 0.
  const int exitStatus = gaveUp ? 0 : ExitCode(status);
  // Giving up or missing the ending is a finding about the player, not a failure. A bad exit
  // status or error lines in the log are, and then the folder is kept.
  bool failed = exitStatus != 0 || rep.errors > 0;
  if (exitStatus != 0) {
    std::string err = ReadAll(dir / "stderr.txt");
    if (err.size() > 400) err.resize(400);
    std::cout << "campaign: FAIL: exit status " << exitStatus << (err.empty() ? "" : ": " + err) << '\n';
  }
  for (const std::string& e : rep.errorLines) std::cout << "campaign: FAIL: error line in the log: \"" << e << "\"\n";
  std::error_code ec;
  if (!failed)
    fs::remove_all(dir, ec);
  else
    std::cout << "campaign: the run's trace and output are in " << dir.string() << '\n';
  return failed ? 1 : 0;
}

// --- the soak ---------------------------------------------------------------

int RunSoak(const std::string& exe, int from, int last) {
  const fs::path dir = MakeTempDir("soak");
  if (dir.empty()) {
    std::cerr << "blockboat: soak: cannot make a temporary folder\n";
    return 1;
  }
  // Both ends are included: levels 20 to 25 are 6.
  const int levels = last - from + 1;
  const std::vector<std::string> args{"--headless", "--play",
                                      "--autoplay", "--mute",
                                      "--level",    std::to_string(from),
                                      "--data-dir", dir.string(),
                                      "--frames",   std::to_string(SOAK_FRAMES_PER_LEVEL * levels),
                                      "--trace",    (dir / "trace.jsonl").string()};
  std::cout << "soak: levels " << from << " to " << last << " in one process\n" << std::flush;
  auto child = Spawn(exe, args, dir / "stdout.txt", dir / "stderr.txt");
  if (!child) {
    std::cerr << "blockboat: soak: cannot start " << exe << '\n';
    return 1;
  }
  int status = 0;
  // Waits for the whole run, so unlike the campaign's reader this one sees a finished trace.
  waitpid(child->pid, &status, 0);
  const double wall = Seconds(Clock::now() - child->started);
  std::ifstream trace(dir / "trace.jsonl");
  const SoakReport rep = ReadSoakTrace(trace);
  const std::string err = ReadAll(dir / "stderr.txt");

  // live: objects alive just before the next build; fading: of those, left
  // from the level and gone 1.5 s later; settled: what the screen comes back to.
  std::cout << "level  result  frames   live  fading  settled  heap_MiB  rss_MiB\n";
  // The freshly built screen is the row the others are compared with. Sizes come in KiB and are
  // printed in MiB: 2048 becomes 2.00.
  std::cout << Padded("fresh", 5) << "  " << Padded("-", 6) << "  " << Padded("-", 6) << "  "
            << Padded(std::to_string(rep.baselineObjects), 5) << "  " << Padded("-", 6) << "  "
            << Padded(std::to_string(rep.baselineObjects), 7) << "  " << Fixed(rep.baselineHeapKiB / 1024.0, 8, 2)
            << "  " << Fixed(rep.baselineRssKiB / 1024.0, 7, 1) << '\n';
  // A negative stale means that no settled count followed this level's rebuild, so the two columns
  // that depend on it show a dash. With 12 leftovers of which 2 are stale, fading shows 10.
  for (const SoakLevel& l : rep.levels)
    std::cout << Padded(std::to_string(l.level), 5) << "  " << Padded(l.won ? "won" : "lost", 6) << "  "
              << Padded(std::to_string(l.frames), 6) << "  " << Padded(std::to_string(l.liveObjects), 5) << "  "
              << Padded(l.stale < 0 ? "-" : std::to_string(l.leftovers - l.stale), 6) << "  "
              << Padded(l.stale < 0 ? "-" : std::to_string(l.Settled()), 7) << "  " << Fixed(l.heapKiB / 1024.0, 8, 2)
              << "  " << Fixed(l.rssKiB / 1024.0, 7, 1) << '\n';
  std::cout << "soak: " << rep.levels.size() << " levels played, " << rep.frames << " frames ("
            << Fixed(rep.frames / FRAMES_PER_SECOND, 0, 0) << " s of play) in " << Fixed(wall, 0, 1) << " s, "
            << (rep.reachedEnding ? "reached the ending" : "did not reach the ending") << '\n';
  // The captured standard error goes in too, because a sanitizer writes there and not into the
  // trace.
  const std::vector<std::string> problems = SoakProblems(rep, err, ExitCode(status), levels);
  for (const std::string& p : problems) std::cout << "soak: FAIL: " << p << '\n';
  if (problems.empty()) std::cout << "soak: passed\n";
  std::error_code ec;
  if (problems.empty())
    fs::remove_all(dir, ec);
  else
    std::cout << "soak: the run's trace and output are in " << dir.string() << '\n';
  return problems.empty() ? 0 : 1;
}

}  // namespace

// ---------------------------------------------------------------------------

LevelResult ReadLevelTrace(std::istream& trace, int level) {
  LevelResult r;
  r.level = level;
  // Frame -1 stands for not seen. Later events of the same kind do not move either frame, so the
  // battle is measured from its first start to its first decision.
  long startFrame = -1, decidedFrame = -1;
  std::string winSide;
  std::string line;
  while (std::getline(trace, line)) {
    auto j = Event(line, {"status", "hp", "end", "error", "autoplay"});
    if (!j) continue;
    const std::string ev = j->value("event", "");
    const long frame = j->value("frame", 0L);
    if (ev == "autoplay") {
      // The first deck count is kept; later ones are ignored because deckBlocks is then no longer
      // negative.
      if (j->value("value", "") == "deck" && r.deckBlocks < 0) {
        r.deckBlocks = j->value("blocks", 0);
        r.deckOff = j->value("off", 0);
      }
    } else if (ev == "status") {
      const std::string v = j->value("value", "");
      if (v == "START_ACTION" && startFrame < 0) startFrame = frame;
      if (v == "DECIDED_LOSE" && decidedFrame < 0) decidedFrame = frame;
    } else if (ev == "hp") {
      // Each event overwrites the last, so the values at the end of the run remain: 30 of 120 is
      // stored as 25. A maximum of 0 gives 0 instead of a division by zero. Any side other than
      // "player" is stored as the enemy's.
      const double max = j->value("max", 0.0);
      const double pct = max > 0.0 ? 100.0 * j->value("value", 0.0) / max : 0.0;
      (j->value("side", "") == "player" ? r.playerHpPercent : r.enemyHpPercent) = pct;
    } else if (ev == "error") {
      ++r.errors;
    } else if (ev == "end") {
      // The winner and the coins come from the end event alone. A run that was killed has none, so
      // it keeps the starting values.
      r.frames = frame;
      r.lastStatus = j->value("status", "");
      winSide = j->value("winSide", "");
      r.coins = j->value("coins", -1L);
    }
  }
  r.started = startFrame >= 0;
  // A missing decision is -1 and so lies before any start frame: with a start at 300, -1 >= 300 is
  // false. A decision logged before the battle began is refused the same way.
  const bool decision = r.started && decidedFrame >= startFrame;
  // A decision exactly at the cap still counts. One frame more makes the run decidedLate, and its
  // winner is then "none".
  r.decided = decision && decidedFrame - startFrame <= BATTLE_FRAME_CAP;
  r.decidedLate = decision && !r.decided;
  r.winner = r.decided && (winSide == "PLAYER" || winSide == "ENEMY") ? winSide : "none";
  // Without a decision the battle is taken to last until the run's final frame. A start at 120 and
  // a decision at 1920 make 1800 frames, divided by FRAMES_PER_SECOND.
  if (r.started) r.battleSeconds = ((decision ? decidedFrame : r.frames) - startFrame) / FRAMES_PER_SECOND;
  return r;
}

std::string LevelResult::Failure() const {
  // The exit status is asked first, because a crash also explains a battle that is missing or cut
  // short. An empty text means the run can be counted.
  if (exitStatus != 0) return "exit status " + std::to_string(exitStatus);
  if (!started)
    return "no battle: still " + (lastStatus.empty() ? std::string("without a game") : lastStatus) + " at frame " +
           std::to_string(frames);
  // No decision after the full cap is a valid, undecided battle. No decision with fewer frames
  // played means that the run ended early, which is a failure.
  if (!decided && battleSeconds * FRAMES_PER_SECOND < BATTLE_FRAME_CAP)
    return "the run stopped " + Fixed(battleSeconds, 0, 1) + " s into the battle";
  return "";
}

// Taken by value because it is sorted here. Five, one and three give 3; for an even count the
// middle two are averaged, so 1, 2, 3, 4 give 2.5. An empty list gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

LevelRow RowOf(int level, const std::vector<LevelResult>& runs) {
  LevelRow row;
  row.level = level;
  std::vector<double> seconds, coins;
  long blocks = 0, off = 0;
  for (const LevelResult& r : runs) {
    ++row.battles;
    // A failed run counts in battles and failed and adds its delay to the list, but stays out of
    // the times, coins and deck figures, which its cut-short values would distort.
    if (!r.Failure().empty()) {
      ++row.failed;
      row.failedDelays.push_back(r.delay);
      continue;
    }
    seconds.push_back(r.battleSeconds);
    // Negative coins mean the trace gave no amount; counting them would pull the median down.
    if (r.coins >= 0) coins.push_back(static_cast<double>(r.coins));
    if (r.deckBlocks > 0) {
      blocks += r.deckBlocks;
      off += r.deckOff;
      // The worst single run, while offPercent below weighs all blocks together: 10 of 100 and 30
      // of 50 give a maximum of 60 but an overall 40 of 150, or 26.7.
      row.maxOffPercent = std::max(row.maxOffPercent, 100.0 * r.deckOff / r.deckBlocks);
    }
    row.longestSeconds = std::max(row.longestSeconds, r.battleSeconds);
    if (r.Won()) ++row.won;
    if (r.Undecided()) {
      ++row.undecided;
      row.undecidedDelays.push_back(r.delay);
    }
  }
  row.medianSeconds = Median(seconds);
  row.offPercent = blocks > 0 ? 100.0 * off / blocks : 0.0;
  // An even number of runs can have a median between two whole amounts: 100 and 101 give 100.5,
  // rounded to 101.
  row.coins = std::lround(Median(coins));
  return row;
}

namespace {

std::string JoinNumbers(const std::vector<int>& v) {
  std::string s;
  for (int n : v) s += (s.empty() ? "" : ",") + std::to_string(n);
  return s;
}

// FormatRow writes these marks and ParseRow searches for the same text, so rows saved with other
// wording would no longer give back their delays.
constexpr const char* UNDECIDED_MARK = "<- undecided at start delays ";
constexpr const char* FAILED_MARK = "<- failed at start delays ";

// The options that play a run again.
std::vector<std::string> PlayArguments(const PlayerOptions& player, const LevelResult& r) {
  // Used both for starting a run and for the command printed in ReplayLine, so the printed command
  // plays the same level with the same seed, delay and player.
  std::vector<std::string> args{"--headless",
                                "--play",
                                "--autoplay",
                                "--player",
                                player.player,
                                "--seed",
                                std::to_string(r.seed),
                                "--start-delay",
                                std::to_string(r.delay),
                                "--level",
                                std::to_string(r.level),
                                "--until",
                                "DISPLAY_WIN"};
  const std::vector<std::string> more = player.Arguments();
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

}  // namespace

// Each title is as wide as its column in FormatRow, with two spaces between columns; change the
// two together.
std::string HeaderLine() {
  return "level  won/battles   win%  undecided  failed  median_s  longest_s  off_5s%  max_off%  coins";
}

std::string FormatRow(const LevelRow& r) {
  std::string row = Padded(std::to_string(r.level), 5) + "  " +
                    Padded(std::to_string(r.won) + "/" + std::to_string(r.battles), 11) + "  " +
                    Fixed(r.WinPercent(), 5, 1) + "  " + Padded(std::to_string(r.undecided), 9) + "  " +
                    Padded(std::to_string(r.failed), 6) + "  " + Fixed(r.medianSeconds, 8, 1) + "  " +
                    Fixed(r.longestSeconds, 9, 1) + "  " + Fixed(r.offPercent, 7, 1) + "  " +
                    Fixed(r.maxOffPercent, 8, 1) + "  " + Padded(std::to_string(r.coins), 5);
  // The lists follow the fixed columns and appear when they have entries, so an ordinary row ends
  // with the coins.
  if (!r.undecidedDelays.empty()) row += std::string("  ") + UNDECIDED_MARK + JoinNumbers(r.undecidedDelays);
  if (!r.failedDelays.empty()) row += std::string("  ") + FAILED_MARK + JoinNumbers(r.failedDelays);
  return row;
}

std::optional<LevelRow> ParseRow(std::string_view line) {
  std::istringstream in{std::string(line)};
  LevelRow r;
  std::string wonOfBattles;
  double percent = 0.0;
  // The win percentage is read to get past it and then dropped, since it follows from won and
  // battles. A header line fails at once, because "level" is not a number.
  if (!(in >> r.level >> wonOfBattles >> percent >> r.undecided >> r.failed >> r.medianSeconds >> r.longestSeconds >>
        r.offPercent >> r.maxOffPercent >> r.coins))
    return std::nullopt;
  const std::size_t slash = wonOfBattles.find('/');
  if (slash == std::string::npos) return std::nullopt;
  // Both halves must be whole numbers and won may not exceed battles: "7/12" passes, "12/7" and
  // "7/" do not.
  if (!WholeNumber(std::string_view(wonOfBattles).substr(0, slash), r.won) ||
      !WholeNumber(std::string_view(wonOfBattles).substr(slash + 1), r.battles) || r.won > r.battles)
    return std::nullopt;
  // The delays behind the marks.
  std::string rest;
  std::getline(in, rest);
  // Reads numbers as long as a comma follows each. From "3,7  <- failed..." it takes 3 and 7 and
  // stops at the space, so the first list does not run into the second mark.
  auto delaysAfter = [&](const char* mark, std::vector<int>& out) {
    const std::size_t at = rest.find(mark);
    if (at == std::string::npos) return;
    std::istringstream list(rest.substr(at + std::string_view(mark).size()));
    int d = 0;
    char comma = ',';
    while (comma == ',' && list >> d) {
      out.push_back(d);
      if (!(list.get(comma))) break;
    }
  };
  delaysAfter(UNDECIDED_MARK, r.undecidedDelays);
  delaysAfter(FAILED_MARK, r.failedDelays);
  // RowOf lists one delay for each undecided and each failed run, so the lists must be as long as
  // the counts. A row saying 2 undecided with one delay behind the mark is refused.
  if (static_cast<int>(r.undecidedDelays.size()) != r.undecided || static_cast<int>(r.failedDelays.size()) != r.failed)
    return std::nullopt;
  return r;
}

std::string SummaryLine(const std::string& player, const std::vector<LevelResult>& runs, double wallSeconds, int jobs) {
  int won = 0, lost = 0, undecided = 0, failed = 0;
  long frames = 0;
  std::vector<int> levels, delays, undecidedLevels, failedLevels;
  std::vector<double> seconds;
  long blocks = 0, off = 0;
  // Keeps the order of first appearance, so levels are listed in the order they were played,
  // however many delays repeat them.
  auto addOnce = [](std::vector<int>& v, int n) {
    if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
  };
  for (const LevelResult& r : runs) {
    frames += r.frames;
    addOnce(levels, r.level);
    addOnce(delays, r.delay);
    // Frames, levels and delays of a failed run are already counted, since its play took time too;
    // its battle length and deck are left out.
    if (!r.Failure().empty()) {
      ++failed;
      addOnce(failedLevels, r.level);
      continue;
    }
    seconds.push_back(r.battleSeconds);
    if (r.deckBlocks > 0) {
      blocks += r.deckBlocks;
      off += r.deckOff;
    }
    // A run that did not fail lands in exactly one of these three, so won, lost, undecided and
    // failed add up to the number of battles.
    if (r.Won())
      ++won;
    else if (r.decided)
      ++lost;
    else {
      ++undecided;
      addOnce(undecidedLevels, r.level);
    }
  }
  // The count is also the divisor for the win percentage, so failed and undecided battles lower
  // it: 3 won of 4 gives 75.0. With no runs it is 0.0.
  const std::size_t n = runs.size();
  std::string s = "summary: " + player + ", " + std::to_string(levels.size()) + " levels x " +
                  std::to_string(delays.size()) + " start delays: " + std::to_string(n) + " battles, " +
                  std::to_string(won) + " won (" + Fixed(n ? 100.0 * won / n : 0.0, 0, 1) + " %), " +
                  std::to_string(lost) + " lost, " + std::to_string(undecided) + " undecided";
  if (!undecidedLevels.empty()) s += " (levels " + JoinNumbers(undecidedLevels) + ")";
  s += ", " + std::to_string(failed) + " failed";
  if (!failedLevels.empty()) s += " (levels " + JoinNumbers(failedLevels) + ")";
  s += "; median battle " + Fixed(Median(seconds), 0, 1) + " s; " + std::to_string(off) + " of " +
       std::to_string(blocks) + " blocks off the deck at +5 s (" + Fixed(blocks ? 100.0 * off / blocks : 0.0, 0, 1) +
       " %); " + Fixed(frames / FRAMES_PER_SECOND, 0, 0) + " s of play in " + Fixed(wallSeconds, 0, 1) + " s with " +
       std::to_string(jobs) + (jobs == 1 ? " job" : " jobs");
  return s;
}

// Options left empty are not passed on, so the child uses its own default. Run also takes an empty
// list to mean that nothing special was asked for.
std::vector<std::string> PlayerOptions::Arguments() const {
  std::vector<std::string> args;
  if (!buy.empty()) args.insert(args.end(), {"--buy", buy});
  if (!aim.empty()) args.insert(args.end(), {"--aim", aim});
  if (!ads.empty()) args.insert(args.end(), {"--ads", ads});
  return args;
}

// For a player known by name alone, with the other options left at their defaults.
std::string ReplayLine(const std::string& player, const LevelResult& r) {
  PlayerOptions p;
  p.player = player;
  return ReplayLine(p, r);
}

std::string ReplayLine(const PlayerOptions& player, const LevelResult& r) {
  const std::string failure = r.Failure();
  // Empty for a battle that was won or lost in time, so callers print the line just when it has
  // text.
  if (failure.empty() && !r.Undecided()) return "";
  std::string s = (failure.empty() ? "undecided" : "failed") + std::string(": level ") + std::to_string(r.level) +
                  ", start delay " + std::to_string(r.delay) + ": ";
  // The most telling reason wins: a failure first, then a decision past the cap, and else how much
  // each engine had left when time ran out.
  s += !failure.empty() ? failure
       : r.decidedLate
           ? "decided only after " + Fixed(r.battleSeconds, 0, 1) + " s of battle"
           : "engines at " + Fixed(r.playerHpPercent, 0, 1) + " % (player) and " + Fixed(r.enemyHpPercent, 0, 1) +
                 " % (enemy) after " + Fixed(r.battleSeconds, 0, 1) + " s of battle";
  s += "; again: blockboat";
  for (const std::string& a : PlayArguments(player, r)) s += " " + a;
  return s;
}

std::vector<std::string> RunArguments(const PlayerOptions& player, const LevelResult& r, const std::string& dataDir,
                                      const std::string& tracePath) {
  std::vector<std::string> args = PlayArguments(player, r);
  // These extras belong to running under the report and are left out of the printed replay
  // command.
  args.insert(args.end(),
              {"--mute", "--frames", std::to_string(LEVEL_FRAME_CAP), "--data-dir", dataDir, "--trace", tracePath});
  return args;
}

bool ParseLevelRange(std::string_view text, int last, int& from, int& to, std::string& error) {
  const std::size_t dash = text.find('-');
  // Without a dash the text is one level and fills both ends: "7" gives 7 and 7. "-3" has its dash
  // at the front, so the first half is empty and is refused. Note that from and to may have been
  // changed even when the answer is false.
  bool ok = dash == std::string_view::npos
                ? WholeNumber(text, from) && WholeNumber(text, to)
                : WholeNumber(text.substr(0, dash), from) && WholeNumber(text.substr(dash + 1), to);
  if (!ok || from < 0 || to > last || from > to) {
    error = "--levels: " + eng::Quoted(text) + " is not A-B with 0 <= A <= B <= " + std::to_string(last);
    return false;
  }
  return true;
}

// Until the trace reports a stored amount, the run is taken to have the game's starting coins.
CampaignReader::CampaignReader() : coins(GameControllerScript::DEFAULT_COIN) {}

void CampaignReader::Record(int level, bool won, bool stopped, long frame) {
  // Attempts at the same level in a row share one entry: two losses and then a win make one level
  // with losses 2 and won true. The coins at the start are those of its first attempt, while play
  // time adds up over all of them.
  if (report.levels.empty() || report.levels.back().level != level) {
    CampaignLevel l;
    l.level = level;
    l.coinsAtStart = attemptCoins;
    report.levels.push_back(l);
  }
  CampaignLevel& l = report.levels.back();
  l.won = won;
  l.stopped = stopped;
  // An attempt cut off by the end of the run is neither a win nor a loss.
  if (!won && !stopped) ++l.losses;
  l.coinsAfter = coins;
  l.playSeconds += (frame - attemptFrame) / FRAMES_PER_SECOND;
  // Closes the attempt. Without this, an end event right after a rebuild would record the same
  // attempt twice.
  attemptFrame = -1;
}

void CampaignReader::Feed(const std::string& line) {
  auto j = Event(line, {"store", "status", "autoplay", "error", "end"});
  if (!j) return;
  const std::string ev = j->value("event", "");
  const long frame = j->value("frame", 0L);
  CampaignReport& r = report;
  r.frames = std::max(r.frames, frame);  // the end's frame, or the last one written
  if (ev == "store") {
    const std::string key = j->value("key", "");
    // A "*" event is taken to touch the coins as well. When an event carries no whole number, the
    // amount goes back to DEFAULT_COIN.
    if (key == GameControllerScript::COIN || key == "*") {
      const auto v = j->find("value");
      coins = v != j->end() && v->is_number_integer() ? v->get<long>() : GameControllerScript::DEFAULT_COIN;
    }
  } else if (ev == "status") {
    // Opens an attempt unless one is open. The coins are noted now, because they can change before
    // Record is called and the row shows them as they were at the start.
    if (j->value("value", "") == "MADE_ENEMY" && attemptFrame < 0) {
      attemptFrame = frame;
      attemptCoins = coins;
    }
  } else if (ev == "error") {
    if (r.errorLines.size() < QUOTED_ERRORS) r.errorLines.push_back(j->value("value", ""));
    ++r.errors;
  } else if (ev == "autoplay") {
    const std::string v = j->value("value", "");
    if (v == "rebuild" && attemptFrame >= 0) {
      const int played = j->value("played", -1);
      // A rebuild without a played level is credited to the one announced by the rebuild before
      // it. nextLevel therefore has to be updated after Record and not before.
      Record(played >= 0 ? played : nextLevel, j->value("won", false), false, frame);
      nextLevel = j->value("next", nextLevel);
    } else if (v == "ending") {
      r.reachedEnding = true;
      // The ending is taken as proof that the open attempt was won.
      if (attemptFrame >= 0) Record(nextLevel, true, false, frame);
    }
  } else if (ev == "end") {
    if (j->value("screen", "") == ENDING_SCREEN) r.reachedEnding = true;
    // An attempt still open here is won if the ending was reached and stopped if not. The screen
    // check above has to come first, because both flags depend on it.
    if (attemptFrame >= 0) Record(nextLevel, r.reachedEnding, !r.reachedEnding, frame);
  }
}

CampaignReport ReadCampaignTrace(std::istream& trace) {
  // The same reader that follows a live campaign, so a saved trace gives the same figures.
  CampaignReader reader;
  std::string line;
  while (std::getline(trace, line)) reader.Feed(line);
  return reader.report;
}

// The comparison is strict, so the earliest of equals is kept: losses of 2, 5 and 5 at levels 3, 8
// and 9 give 8. Without any loss the answer is -1.
int CampaignReport::HardestLevel() const {
  int level = -1, most = 0;
  for (const CampaignLevel& l : levels)
    if (l.losses > most) {
      most = l.losses;
      level = l.level;
    }
  return level;
}

std::string CampaignHeaderLine() { return "level  losses  coins_at_start  coins_after  play_s"; }

std::string FormatCampaignRow(const CampaignLevel& l) {
  // The widths are those of the titles in CampaignHeaderLine.
  return Padded(std::to_string(l.level), 5) + "  " + Padded(std::to_string(l.losses), 6) + "  " +
         Padded(std::to_string(l.coinsAtStart), 14) + "  " + Padded(std::to_string(l.coinsAfter), 11) + "  " +
         Fixed(l.playSeconds, 6, 1) +
         (l.stopped ? "  <- the run stopped here"
          : l.won   ? ""
                    : "  <- not won");
}

std::string CampaignSummaryLine(const PlayerOptions& p, const CampaignReport& r, double wallSeconds) {
  int losses = 0, most = 0;
  for (const CampaignLevel& l : r.levels) {
    losses += l.losses;
    most = std::max(most, l.losses);
  }
  std::string s = "campaign: " + p.player;
  for (const std::string& a : p.Arguments()) s += " " + a;
  s += ": " +
       std::string(r.reachedEnding ? "reached the ending"
                   : r.gaveUp      ? "gave up (" + std::to_string(CAMPAIGN_LOSS_LIMIT) + " losses at one level)"
                                   : "did not reach the ending") +
       " after " + std::to_string(r.levels.size()) + " levels, " + std::to_string(losses) + " lost";
  // The level is named when at least one battle was lost; -1 leaves the remark out.
  if (const int hardest = r.HardestLevel(); hardest >= 0)
    s += " (most at level " + std::to_string(hardest) + ": " + std::to_string(most) + ")";
  if (!r.levels.empty())
    s += "; coins " + std::to_string(r.levels.front().coinsAtStart) + " at the start, " +
         std::to_string(r.levels.back().coinsAfter) + " at the end";
  s += "; " + Fixed(r.frames / FRAMES_PER_SECOND, 0, 0) + " s of play in " + Fixed(wallSeconds, 0, 1) + " s";
  return s;
}

SoakReport ReadSoakTrace(std::istream& trace) {
  SoakReport r;
  // A rebuild marks the end of a level, and its length is the distance from the rebuild before.
  // Rebuilds at frames 5000 and 9200 give 5000 and 4200, the first counted from frame 0.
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
      // The first baseline is kept, as every level is compared with the screen as it was first
      // built.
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
        // Leftovers come as an object of names with counts and are summed: 2 of one name and 3 of
        // another make 5.
        if (auto it = j->find("leftovers"); it != j->end() && it->is_object())
          for (auto& [name, count] : it->items()) l.leftovers += count.get<int>();
        l.rssKiB = j->value("rss", 0L);
        l.heapKiB = j->value("heap", 0L);
        lastRebuild = frame;
        r.levels.push_back(l);
      } else if (v == "settled" && !r.levels.empty()) {
        // The settled event follows the rebuild it belongs to, so it completes the entry added
        // last. Before any rebuild there is none to complete, and the event is skipped.
        SoakLevel& l = r.levels.back();
        // Zero says that the count was made, which the report tells apart from the negative value
        // for no count.
        l.stale = 0;
        if (auto it = j->find("stale"); it != j->end() && it->is_array())
          for (auto& name : *it) {
            // Every stale object is counted, but names are kept up to the quoting limit, so the
            // message stays short.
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
  // Problems are collected and not stopped at the first, so one soak shows all that went wrong. An
  // empty list means it passed.
  std::vector<std::string> p;
  if (exitStatus != 0) p.push_back("the run ended with exit status " + std::to_string(exitStatus));
  // Ends at the first mark found, in the order of the table and not of the text, since one
  // sanitizer report usually holds several of the marks.
  for (const char* mark : SANITIZER_MARKS) {
    const std::size_t at = stderrText.find(mark);
    if (at == std::string_view::npos) continue;
    const std::size_t lineStart = stderrText.rfind('\n', at);
    // Widens the hit to its whole line: from behind the newline before it, or the start of the
    // text, up to the next newline or the end.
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
    // The screen's own objects should still be there when it is rebuilt, as many as on the fresh
    // screen. Any other count, lower or higher, is reported.
    if (l.screenObjects != r.baselineObjects)
      p.push_back(at + std::to_string(l.screenObjects) + " of the screen's own " + std::to_string(r.baselineObjects) +
                  " objects are left at its rebuild");
    if (l.stale > 0) {
      std::string s = at + std::to_string(l.stale) + " object(s) left from it outlive the next build";
      for (const std::string& n : l.staleNames) s += "; " + n;
      p.push_back(s);
    }
  }
  // Growth is measured between two rebuilds and not from the baseline, so what the first level
  // loads once is not taken for a leak. That needs at least two levels.
  if (r.levels.size() >= 2) {
    const long growth = r.levels.back().heapKiB - r.levels.front().heapKiB;
    if (growth > SOAK_HEAP_GROWTH_LIMIT_KIB)
      p.push_back("the heap grew by " + std::to_string(growth) + " KiB from the first rebuild to the last");
  }
  // Used in the message alone; a run that reached the ending passes here whatever this count is.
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
  // Gives the full path of the running program. posix_spawn does not search PATH, so a bare argv0
  // might not be found; it is used when the link can't be read.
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
  PlayerOptions player;
  // The name comes from the player table and not from the option, so the comparison with the first
  // model below works on the table's own spelling.
  player.player = AutoPlayScript::ModelNamed(o.player).name;
  player.buy = o.buy;
  player.aim = o.aim;
  // "ab" is treated as the default and left empty, so it neither reaches the children nor counts
  // as a chosen option in the check below.
  if (o.ads != "ab") player.ads = o.ads;
  if (o.play) {
    // RunSoak passes none of these options to its child, so they are refused instead of being
    // silently ignored.
    if (player.player != AutoPlayScript::PLAYER_MODELS[0].name || o.delays != 1 || !player.Arguments().empty() ||
        o.campaign) {
      std::cerr << "blockboat: balance --play is played by the answer player once; --player, --delays, --buy, --aim, "
                   "--ads and --campaign are for the report\n";
      return 2;
    }
    return RunSoak(exe, from, last);
  }
  if (o.campaign) {
    if (!o.levels.empty() || o.delays != 1 || o.jobs > 0) {
      std::cerr << "blockboat: balance --campaign plays every level once in order in one process; --levels, --delays "
                   "and --jobs are for the report\n";
      return 2;
    }
    if (o.ads != "none" && o.ads != "ab") {
      std::cerr << "blockboat: balance --campaign: --ads is none or ab, not \"" << o.ads << "\"\n";
      return 2;
    }
    // Levels are numbered from 0, so their count is one more than the last number.
    return RunCampaign(exe, player, o.seed, last + 1);
  }
  const int delays = std::max(1, o.delays);
  int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when it can't tell, and the lower bound turns that into one
  // job. More jobs than runs would stand idle: levels 3-4 with 2 delays are 4 runs, so 16 cores
  // give 4 jobs.
  jobs = std::max(1, std::min(jobs, (to - from + 1) * delays));
  return RunReport(exe, from, to, jobs, player, delays, o.seed);
}

}  // namespace balance
