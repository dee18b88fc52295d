#pragma once
// `blockboat balance`: the level designer's report. Every level is played
// headless by the built-in player, `--delays N` times with start delays of
// 0, 7, 14, ... frames, each run in a process of its own (this same program,
// `--headless --play --autoplay --player M --seed S+i --start-delay 7i
// --level L --until DISPLAY_WIN`) from a fresh settings store. The
// processes' traces give one row per level:
//
//   level  won/battles   win%  undecided  failed  median_s  longest_s  off_5s%  max_off%  coins
//
// (battles: the runs of the level; undecided: no DECIDED_LOSE within 10
// minutes of play from START_ACTION; failed: no battle at all, a battle cut
// short, or a run that did not exit cleanly; median and longest: battle
// seconds from START_ACTION to DECIDED_LOSE, an undecided battle counted
// with its length; off_5s%: of the player's blocks of all the runs together
// (the engine's not counted), those off the deck 5 s into the battle, and
// max_off% the same for the worst run; coins: the median of the stored coins
// the runs ended with) and a summary line with the total of undecided battles.
// `--buy yes|no` and `--aim yes|no` go to every run's built-in player.
// After it, one line for each undecided or failed run with the command that
// plays it again. Undecided battles and lost ones are findings about the
// levels; failed runs are failures (exit status 1).
//
// `blockboat balance --campaign` plays the levels 0 to the last in order in
// one process and one settings store, as a player does from a fresh install
// (`--play --autoplay --level 0`, with `--ads none|ab`): a lost level is
// played again. It prints a row a level (the losses before the win, the
// coins at the level's first start and after its win) and a summary; a run
// that does not exit cleanly, or logs an error line, fails (exit status 1).
// The run stops at a level lost CAMPAIGN_LOSS_LIMIT times, and after
// CAMPAIGN_FRAMES_PER_LEVEL frames a level.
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
#include <algorithm>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct Options;
}

namespace balance {

// Frames per simulated second (headless frames are exactly 1/60 s).
inline constexpr double FRAMES_PER_SECOND = 60.0;
// Frames from START_ACTION a battle may take before it counts as undecided (10 minutes of play).
inline constexpr long BATTLE_FRAME_CAP = 60L * 60L * 10L;
// Frames a run may take to build its boat (with its start delay) before the
// battle, and to show its result after it; together with the battle's cap,
// the frames a run of a level is stopped at.
inline constexpr long BUILD_FRAME_ALLOWANCE = 60L * 60L * 2L;
inline constexpr long RESULT_FRAME_ALLOWANCE = 60L * 10L;
inline constexpr long LEVEL_FRAME_CAP = BUILD_FRAME_ALLOWANCE + BATTLE_FRAME_CAP + RESULT_FRAME_ALLOWANCE;
// The start delay of the i-th run of a level is i times this, frames (an odd
// step, so that the runs meet the game's timers at different phases).
inline constexpr int START_DELAY_STEP = 7;
// The campaign: frames the whole run may take, per level (20 minutes of play).
inline constexpr long CAMPAIGN_FRAMES_PER_LEVEL = 60L * 60L * 20L;
inline constexpr int CAMPAIGN_LOSS_LIMIT = 10;
// The soak: frames the whole run may take, per level played.
inline constexpr long SOAK_FRAMES_PER_LEVEL = 60L * 60L * 6L;
// The soak: the heap in use may grow this much from the first rebuild to the
// last one before it counts as a leak, KiB. (The resident memory is printed
// too, but a sanitizer's allocator keeps what it has, so it is no measure.)
inline constexpr long SOAK_HEAP_GROWTH_LIMIT_KIB = 4L * 1024L;

// One run of a level, as read from its trace.
struct LevelResult {
  int level = 0;
  int delay = 0;  // start delay, frames
  long seed = 0;
  std::string winner = "none";  // PLAYER, ENEMY, or none when undecided
  bool started = false;         // reached START_ACTION
  bool decided = false;         // DECIDED_LOSE within BATTLE_FRAME_CAP of START_ACTION
  bool decidedLate = false;     // DECIDED_LOSE, but past BATTLE_FRAME_CAP (undecided all the same)
  double battleSeconds = 0.0;   // START_ACTION to DECIDED_LOSE (or to the end)
  long frames = 0;
  std::string lastStatus;          // the game status at the end
  double playerHpPercent = 100.0;  // engine hit points left
  double enemyHpPercent = 100.0;
  int errors = 0;  // error lines in the log
  int exitStatus = 0;
  int deckBlocks = -1;  // the player's blocks at the start of the battle (-1: not counted)
  int deckOff = 0;      // of those, off the deck 5 s later
  long coins = -1;      // stored coins at the end (-1: unknown)

  bool Won() const { return decided && winner == "PLAYER"; }
  // Why the run tells nothing about the level ("" when it does): no battle,
  // a battle stopped before its 10 minutes, a run that did not exit cleanly.
  std::string Failure() const;
  bool Undecided() const { return Failure().empty() && !decided; }
};

// Reads a run's JSON-lines trace (of --headless --autoplay --until DISPLAY_WIN).
LevelResult ReadLevelTrace(std::istream& trace, int level);

// A level's row: its runs taken together.
struct LevelRow {
  int level = 0;
  int battles = 0;  // runs
  int won = 0;
  int undecided = 0;
  int failed = 0;
  double medianSeconds = 0.0;  // over the runs that had a battle (0 when none had)
  double longestSeconds = 0.0;
  std::vector<int> undecidedDelays;  // start delays of the undecided runs
  std::vector<int> failedDelays;
  double offPercent = 0.0;     // of the blocks of all runs counted, off the deck 5 s into the battle
  double maxOffPercent = 0.0;  // of the worst run
  long coins = 0;              // median of the coins the runs ended with

  double WinPercent() const { return battles > 0 ? 100.0 * won / battles : 0.0; }
};
LevelRow RowOf(int level, const std::vector<LevelResult>& runs);
// The middle of the values (the mean of the two middle ones for an even count; 0 for none).
double Median(std::vector<double> values);

// The table: header, one row a level, summary, and a line for each run to look at.
std::string HeaderLine();
std::string FormatRow(const LevelRow& r);
// Reads a row back (tools that collect the table); nullopt for any other line.
std::optional<LevelRow> ParseRow(std::string_view line);
std::string SummaryLine(const std::string& player, const std::vector<LevelResult>& runs, double wallSeconds, int jobs);
// "undecided: level 11, start delay 7 (...): blockboat ..." for a run that was
// undecided or failed; "" for one that was decided.
std::string ReplayLine(const std::string& player, const LevelResult& r);
// How the built-in player of every run plays, past its model: `--buy`,
// `--aim` and `--ads` as given to balance ("" for the model's own way and
// the default networks).
struct PlayerOptions {
  std::string player = "answer";
  std::string buy, aim, ads;
  // The options that pass these on to a run (none for those not given).
  std::vector<std::string> Arguments() const;
};
std::string ReplayLine(const PlayerOptions& p, const LevelResult& r);
// The arguments of a run's process (after the program's name).
std::vector<std::string> RunArguments(const PlayerOptions& p, const LevelResult& r, const std::string& dataDir,
                                      const std::string& tracePath);

// The campaign: one level's attempts, as read from the trace.
struct CampaignLevel {
  int level = 0;
  int losses = 0;  // attempts lost before the win (or all of them)
  bool won = false;
  bool stopped = false;      // the run ended during an attempt of it
  long coinsAtStart = 0;     // stored coins when its first attempt was built
  long coinsAfter = 0;       // stored coins when the next level is built (or at the end)
  double playSeconds = 0.0;  // from its first build to the next level's
};
struct CampaignReport {
  std::vector<CampaignLevel> levels;
  bool reachedEnding = false;
  bool gaveUp = false;  // stopped at a level lost CAMPAIGN_LOSS_LIMIT times
  int errors = 0;
  std::vector<std::string> errorLines;  // the first few
  long frames = 0;
  // The level with the most losses (-1 when none was lost).
  int HardestLevel() const;
};
// Reads the campaign's trace a line at a time (as it is written, too).
class CampaignReader {
 public:
  CampaignReader();
  void Feed(const std::string& line);
  CampaignReport report;

 private:
  void Record(int level, bool won, bool stopped, long frame);
  long coins;              // as the store has them (the game's default to begin with)
  int nextLevel = 0;       // the level the next build plays
  long attemptFrame = -1;  // the build of the attempt under way (-1: none)
  long attemptCoins = 0;
};
CampaignReport ReadCampaignTrace(std::istream& trace);
std::string CampaignHeaderLine();
std::string FormatCampaignRow(const CampaignLevel& l);
std::string CampaignSummaryLine(const PlayerOptions& p, const CampaignReport& r, double wallSeconds);

// "A-B" or "N" into a range within 0..last; an error message otherwise.
bool ParseLevelRange(std::string_view text, int last, int& from, int& to, std::string& error);

// One level of the soak: what the rebuild trace events said about it.
struct SoakLevel {
  int level = 0;  // the stored level that was played
  bool won = false;
  long frames = 0;        // frames from its build to its rebuild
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

// The sub-command: `blockboat balance [--levels A-B] [--jobs N] [--player M]
// [--delays N] [--seed S] [--buy yes|no] [--aim yes|no]`, `blockboat balance
// --campaign [--ads none|ab] [--player M] [--seed S] [--buy ..] [--aim ..]`,
// or `blockboat balance --play [--levels A-B]`.
// The levels are played by this same program (`argv0` where /proc cannot tell).
int Run(const eng::Options& o, const std::string& argv0);

}  // namespace balance
