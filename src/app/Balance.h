#pragma once
// `blockboat balance`: the level designer's report. Every level is played
// headless by the built-in player in a process of its own (this same
// program, `--headless --play --autoplay --level N --until DISPLAY_WIN`) from
// a fresh settings store; the processes' traces give one row per level:
//
//   level  winner  battle_s  frames  player_hp%  enemy_hp%  wall_s  sim/wall
//
// and a summary line. A level the built-in player cannot win with the
// level's answer layout is marked with "<- not won": a finding about the
// level, not a failure of the report (the exit status is 0 whenever every
// level could be played).
//
// `blockboat balance --play` is the soak: the levels are played in a row in
// one process, as a player who pressed play does, through the teardown and
// rebuild between levels. It prints each level's result with the live
// objects and the resident memory of the process just before the next level
// is built (objects left from the level must all be gone 1.5 s later: a
// weapon's sound plays out for a second), and fails (exit status 1) on a
// sanitizer report, an error line in the log, a live-object count that does
// not settle back to the count of the freshly built screen, memory that grows
// from level to level, or a run that does not reach the ending.
#include <iosfwd>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct Options;
}

namespace balance {

// Frames one level may take before it counts as unfinished (10 minutes of play).
inline constexpr long LEVEL_FRAME_CAP = 60L * 60L * 10L;
// Frames per simulated second (headless frames are exactly 1/60 s).
inline constexpr double FRAMES_PER_SECOND = 60.0;
// The soak: frames the whole run may take, per level played.
inline constexpr long SOAK_FRAMES_PER_LEVEL = 60L * 60L * 6L;
// The soak: the heap in use may grow this much from the first rebuild to the
// last one before it counts as a leak, KiB. (The resident memory is printed
// too, but a sanitizer's allocator keeps what it has, so it is no measure.)
inline constexpr long SOAK_HEAP_GROWTH_LIMIT_KIB = 4L * 1024L;

// One played level, as read from its trace.
struct LevelResult {
  int level = 0;
  std::string winner = "none";  // PLAYER, ENEMY, or none when undecided
  bool finished = false;        // reached DISPLAY_WIN
  double battleSeconds = 0.0;   // START_ACTION to DECIDED_LOSE (or to the end)
  long frames = 0;
  double playerHpPercent = 100.0;  // engine hit points left
  double enemyHpPercent = 100.0;
  double wallSeconds = 0.0;
  int errors = 0;  // error lines in the log

  bool Won() const { return finished && winner == "PLAYER"; }
  double SimPerWall() const { return wallSeconds > 0.0 ? frames / FRAMES_PER_SECOND / wallSeconds : 0.0; }
};

// Reads a level's JSON-lines trace (of --headless --autoplay --until DISPLAY_WIN).
LevelResult ReadLevelTrace(std::istream& trace, int level);

// The table: header, one row a level, summary.
std::string HeaderLine();
std::string FormatRow(const LevelResult& r);
std::string SummaryLine(const std::vector<LevelResult>& results, double wallSeconds, int jobs);
// Reads a row back (tools that collect the table); nullopt for any other line.
std::optional<LevelResult> ParseRow(std::string_view line);

// "A-B" or "N" into a range within 0..last; an error message otherwise.
bool ParseLevelRange(std::string_view text, int last, int& from, int& to, std::string& error);

// One level of the soak: what the rebuild trace events said about it.
struct SoakLevel {
  int level = 0;      // the stored level that was played
  bool won = false;
  long frames = 0;    // frames from its build to its rebuild
  int liveObjects = 0;    // just before the next build
  int screenObjects = 0;  // of those, the screen's own
  int leftovers = 0;      // of those, left from the level (sounds playing out)
  int stale = -1;         // leftovers still alive 1.5 s later (-1: not looked at)
  std::vector<std::string> staleNames;
  long rssKiB = 0;
  long heapKiB = 0;
  // The count the screen settles back to: its own objects and what stays.
  int Settled() const { return screenObjects + std::max(stale, 0); }
};

struct SoakReport {
  int baselineObjects = -1;  // the freshly built screen
  long baselineRssKiB = 0;
  long baselineHeapKiB = 0;
  std::vector<SoakLevel> levels;
  bool reachedEnding = false;
  int errors = 0;
  std::vector<std::string> errorLines;  // the first few
  long frames = 0;
};

// Reads the soak's trace.
SoakReport ReadSoakTrace(std::istream& trace);
// The soak's problems (empty when it passed); `stderrText` is the process's
// standard error, searched for sanitizer reports.
std::vector<std::string> SoakProblems(const SoakReport& r, std::string_view stderrText, int exitStatus,
                                      int levelsExpected);

// The sub-command: `blockboat balance [--levels A-B] [--jobs N] [--play]`.
// The levels are played by this same program (`argv0` where /proc cannot tell).
int Run(const eng::Options& o, const std::string& argv0);

}  // namespace balance
