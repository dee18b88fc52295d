// The balance report and the soak: what they read from a trace, the rows
// they print and read back, the level range, the soak's verdict; and the
// real program, for two levels of the report and two rebuilds of the soak.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Balance.h"
#include "support/RunProgram.h"

namespace {

std::string Lines(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\n";
  return s;
}

TEST(BalanceTrace, ALevelsRowComesFromItsTrace) {
  std::istringstream won(Lines({
      R"J({"event":"status","frame":1,"value":"RE_START"})J",
      R"J({"event":"hp","frame":1,"max":100000,"side":"player","value":100000})J",
      R"J({"event":"status","frame":600,"value":"START_ACTION"})J",
      R"J({"event":"log","frame":700,"value":"status START_ACTION in a log line is not one"})J",
      R"J({"event":"hp","frame":900,"max":100000,"side":"player","value":75000})J",
      R"J({"event":"hp","frame":1000,"max":100000,"side":"enemy","value":0})J",
      R"J({"event":"status","frame":1200,"value":"DECIDED_LOSE"})J",
      R"J({"event":"error","frame":1201,"value":"something"})J",
      R"J(not json at all)J",
      R"J({"event":"status","frame":1400,"value":"DISPLAY_WIN"})J",
      R"J({"coins":200,"event":"end","frame":1400,"level":4,"screen":"GameScene","status":"DISPLAY_WIN","winSide":"PLAYER"})J",
  }));
  const balance::LevelResult r = balance::ReadLevelTrace(won, 3);
  EXPECT_EQ(r.level, 3);
  EXPECT_EQ(r.winner, "PLAYER");
  EXPECT_TRUE(r.Won());
  EXPECT_DOUBLE_EQ(r.battleSeconds, 10.0);  // frames 600 to 1200
  EXPECT_EQ(r.frames, 1400);
  EXPECT_DOUBLE_EQ(r.playerHpPercent, 75.0);
  EXPECT_DOUBLE_EQ(r.enemyHpPercent, 0.0);
  EXPECT_EQ(r.errors, 1);

  // Stopped by the frame cap in the middle of the battle: undecided, whatever
  // the controller's winner field said.
  std::istringstream capped(Lines({
      R"J({"event":"status","frame":60,"value":"START_ACTION"})J",
      R"J({"event":"end","frame":660,"level":2,"screen":"GameScene","status":"START_ACTION","winSide":"YET"})J",
  }));
  const balance::LevelResult u = balance::ReadLevelTrace(capped, 2);
  EXPECT_EQ(u.winner, "none");
  EXPECT_FALSE(u.Won());
  EXPECT_DOUBLE_EQ(u.battleSeconds, 10.0);  // to the end
  EXPECT_DOUBLE_EQ(u.enemyHpPercent, 100.0);
}

TEST(BalanceRows, ReadBackAsPrintedAndMarkWhatWasNotWon) {
  balance::LevelResult won;
  won.level = 12;
  won.winner = "PLAYER";
  won.finished = true;
  won.battleSeconds = 123.45;
  won.frames = 9876;
  won.playerHpPercent = 91.25;
  won.enemyHpPercent = 0.0;
  won.wallSeconds = 1.5;
  balance::LevelResult lost = won;
  lost.level = 13;
  lost.winner = "ENEMY";
  lost.playerHpPercent = 0.0;
  lost.enemyHpPercent = 40.0;
  balance::LevelResult undecided = won;
  undecided.level = 14;
  undecided.winner = "none";
  undecided.finished = false;

  for (const balance::LevelResult& r : {won, lost, undecided}) {
    const std::string row = balance::FormatRow(r);
    EXPECT_EQ(row.find("<- not won") != std::string::npos, !r.Won()) << row;
    const auto back = balance::ParseRow(row);
    ASSERT_TRUE(back) << row;
    EXPECT_EQ(back->level, r.level);
    EXPECT_EQ(back->winner, r.winner);
    EXPECT_NEAR(back->battleSeconds, r.battleSeconds, 0.05);
    EXPECT_EQ(back->frames, r.frames);
    EXPECT_NEAR(back->playerHpPercent, r.playerHpPercent, 0.05);
    EXPECT_NEAR(back->enemyHpPercent, r.enemyHpPercent, 0.05);
    EXPECT_NEAR(back->wallSeconds, r.wallSeconds, 0.005);
  }
  EXPECT_FALSE(balance::ParseRow(balance::HeaderLine()));
  EXPECT_FALSE(balance::ParseRow(balance::SummaryLine({won, lost}, 2.0, 2)));
  EXPECT_NE(balance::SummaryLine({won, lost, undecided}, 2.0, 2).find("1 of 3 levels won (not won: 13,14)"),
            std::string::npos);
}

TEST(BalanceRange, LevelsFromTheCommandLine) {
  const struct {
    const char* text;
    bool ok;
    int from, to;
  } cases[] = {
      {"0-25", true, 0, 25}, {"7", true, 7, 7}, {"3-3", true, 3, 3}, {"24-25", true, 24, 25},
      {"5-2", false, 0, 0},  {"0-26", false, 0, 0}, {"-1", false, 0, 0}, {"a-b", false, 0, 0},
      {"", false, 0, 0},     {"1-", false, 0, 0},   {"2-3x", false, 0, 0},
  };
  for (const auto& c : cases) {
    int from = -1, to = -1;
    std::string error;
    EXPECT_EQ(balance::ParseLevelRange(c.text, 25, from, to, error), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(from, c.from) << c.text;
      EXPECT_EQ(to, c.to) << c.text;
    } else {
      EXPECT_NE(error.find("--levels"), std::string::npos) << c.text;
    }
  }
}

// A soak trace of two levels; `secondStale` names what outlived the second.
std::string SoakTrace(const char* secondStale, int secondScreen, const char* end) {
  std::string s = Lines({
      R"J({"event":"autoplay","frame":0,"live":39,"rss":18000,"value":"baseline"})J",
      R"J({"event":"autoplay","frame":5000,"leftovers":{"SoundEffectObjectPref(Clone)":10},"live":49,"played":0,"rss":21000,"screen":39,"value":"rebuild","won":true})J",
      R"J({"event":"autoplay","frame":5090,"stale":[],"value":"settled"})J",
  });
  s += R"J({"event":"autoplay","frame":8000,"leftovers":{"SoundEffectObjectPref(Clone)":3},"live":)J" +
       std::to_string(secondScreen + 3) + R"J(,"played":1,"rss":21100,"screen":)J" + std::to_string(secondScreen) +
       R"J(,"value":"rebuild","won":true})J" + "\n";
  s += std::string(R"J({"event":"autoplay","frame":8090,"stale":[)J") + secondStale + R"J(],"value":"settled"})J" + "\n";
  s += std::string(end) + "\n";
  return s;
}

TEST(Soak, TheVerdictNamesEveryKindOfFault) {
  const char* ending = R"J({"event":"end","frame":9000,"screen":"EndingScene","status":"","winSide":""})J";
  const char* notEnding = R"J({"event":"end","frame":9000,"screen":"GameScene","status":"MAKING_PLAYER","winSide":"YET"})J";
  {
    std::istringstream in(SoakTrace("", 39, ending));
    const balance::SoakReport r = balance::ReadSoakTrace(in);
    ASSERT_EQ(r.levels.size(), 2u);
    EXPECT_EQ(r.baselineObjects, 39);
    EXPECT_EQ(r.levels[0].leftovers, 10);
    EXPECT_EQ(r.levels[0].Settled(), 39);
    EXPECT_EQ(r.levels[1].frames, 3000);
    EXPECT_TRUE(r.reachedEnding);
    EXPECT_TRUE(balance::SoakProblems(r, "", 0, 2).empty());
  }
  const struct {
    const char* stale;
    int screen;
    const char* end;
    const char* stderrText;
    int status;
    const char* problem;
  } faults[] = {
      {R"J("ShapeT1Pref(Clone)")J", 39, ending, "", 0, "outlive the next build; ShapeT1Pref(Clone)"},
      {"", 38, ending, "", 0, "38 of the screen's own 39"},
      {"", 39, notEnding, "", 0, "did not reach the ending"},
      {"", 39, ending, "==1==ERROR: AddressSanitizer: heap-use-after-free\n", 0, "sanitizer: ==1==ERROR: AddressSanitizer"},
      {"", 39, ending, "x.cpp:3:5: runtime error: signed integer overflow\n", 0, "runtime error: signed"},
      {"", 39, ending, "", 134, "exit status 134"},
  };
  for (const auto& f : faults) {
    std::istringstream in(SoakTrace(f.stale, f.screen, f.end));
    const auto problems = balance::SoakProblems(balance::ReadSoakTrace(in), f.stderrText, f.status, 2);
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_NE(all.find(f.problem), std::string::npos) << "expected: " << f.problem << "\ngot:\n" << all;
  }
  // An error line in the log, and memory that keeps growing.
  std::string withError = SoakTrace("", 39, ending);
  withError += R"J({"event":"error","frame":8500,"value":"cannot find template X"})J" "\n";
  std::istringstream in(withError);
  balance::SoakReport r = balance::ReadSoakTrace(in);
  r.levels.back().heapKiB = r.levels.front().heapKiB + balance::SOAK_HEAP_GROWTH_LIMIT_KIB + 1024;
  std::string all;
  for (const auto& p : balance::SoakProblems(r, "", 0, 2)) all += p + "\n";
  EXPECT_NE(all.find("\"cannot find template X\""), std::string::npos) << all;
  EXPECT_NE(all.find("the heap grew"), std::string::npos) << all;
}

// The real report for the first two levels, in two processes at once.
TEST(BalanceProgram, PrintsATableOfTheLevelsItPlayed) {
  const ProgramResult r = RunBlockboat({"balance", "--levels", "0-1", "--jobs", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream out(r.out);
  std::string line;
  std::getline(out, line);
  EXPECT_EQ(line, balance::HeaderLine());
  for (int level = 0; level <= 1; ++level) {
    ASSERT_TRUE(std::getline(out, line));
    const auto row = balance::ParseRow(line);
    ASSERT_TRUE(row) << line;
    EXPECT_EQ(row->level, level);
    EXPECT_EQ(row->winner, "PLAYER") << line;
    EXPECT_GT(row->battleSeconds, 0.0);
    EXPECT_DOUBLE_EQ(row->enemyHpPercent, 0.0);
  }
  ASSERT_TRUE(std::getline(out, line));
  EXPECT_EQ(line.rfind("summary: 2 of 2 levels won", 0), 0u) << line;
  EXPECT_EQ(RunBlockboat({"balance", "--levels", "3-1"}).status, 2);
}

// Two levels in one process through the teardown and rebuild: the screen
// settles back to the objects it had when it was built, each time.
TEST(SoakProgram, LiveObjectsComeBackOverTwoRebuilds) {
  const std::string dir = MakeTempDir("soak");
  const ProgramResult r = RunBlockboat(
      {"--headless", "--play", "--autoplay", "--mute", "--frames", "20000", "--trace", "-", "--data-dir", dir});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream trace(r.out);
  const balance::SoakReport rep = balance::ReadSoakTrace(trace);
  ASSERT_GT(rep.baselineObjects, 0);
  ASSERT_GE(rep.levels.size(), 2u);
  int looked = 0;
  for (const balance::SoakLevel& l : rep.levels) {
    EXPECT_EQ(l.screenObjects, rep.baselineObjects) << "level " << l.level;
    if (l.stale < 0) continue;  // the last one, looked at after the run stopped
    ++looked;
    EXPECT_EQ(l.stale, 0) << "level " << l.level << ": " << (l.staleNames.empty() ? "" : l.staleNames[0]);
    EXPECT_EQ(l.Settled(), rep.baselineObjects) << "level " << l.level;
  }
  EXPECT_GE(looked, 2);
  EXPECT_EQ(rep.errors, 0) << (rep.errorLines.empty() ? "" : rep.errorLines[0]);
}

}  // namespace
