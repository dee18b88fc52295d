// The balance report and the soak: what they read from a trace, the rows
// they print and read back, the summary and replay lines, the level range,
// the soak's verdict; and the real program, for two levels of the report and
// two rebuilds of the soak.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>

#include "app/Balance.h"
#include "support/RunProgram.h"

namespace {

// Ends each line with a newline, the last one included, so a caller can append a further line
// built from numbers directly to the result.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\n";
  return s;
}

// One trace holds both the lines that count and decoys: a log line whose text mentions
// START_ACTION, which must not restart the battle clock at frame 700, and a line that is not JSON,
// which must be passed over without adding to the errors.
TEST(BalanceTrace, ARunsResultComesFromItsTrace) {
  std::istringstream won(Lines({
      R"J({"event":"status","frame":1,"value":"RE_START"})J",
      R"J({"event":"hp","frame":1,"max":100000,"side":"player","value":100000})J",
      R"J({"event":"status","frame":600,"value":"START_ACTION"})J",
      R"J({"blocks":20,"event":"autoplay","frame":900,"off":3,"value":"deck"})J",
      R"J({"event":"log","frame":700,"value":"status START_ACTION in a log line is not one"})J",
      R"J({"event":"hp","frame":900,"max":100000,"side":"player","value":75000})J",
      R"J({"event":"hp","frame":1000,"max":100000,"side":"enemy","value":0})J",
      R"J({"event":"status","frame":1200,"value":"DECIDED_LOSE"})J",
      R"J({"event":"error","frame":1201,"value":"something"})J",
      R"J(not json at all)J",
      R"J({"event":"status","frame":1400,"value":"DISPLAY_WIN"})J",
      R"J({"coins":200,"event":"end","frame":1400,"level":4,"screen":"GameScene","status":"DISPLAY_WIN","winSide":"PLAYER"})J",
  }));
  // The level comes from the argument, 3, and not from the end line, which says 4.
  const balance::LevelResult r = balance::ReadLevelTrace(won, 3);
  EXPECT_EQ(r.level, 3);
  // The winner is taken from winSide in the end line; the deciding status in this trace is
  // DECIDED_LOSE although the player won.
  EXPECT_EQ(r.winner, "PLAYER");
  EXPECT_TRUE(r.Won());
  EXPECT_EQ(r.Failure(), "");
  EXPECT_FALSE(r.Undecided());
  // The clock stops at the deciding status, not at the end of the run: (1200 - 600) / 60 = 10 s,
  // where counting to frame 1400 would give 13.3 s.
  EXPECT_DOUBLE_EQ(r.battleSeconds, 10.0);  // frames 600 to 1200
  EXPECT_EQ(r.frames, 1400);
  // The last hp line for a side counts, as a share of its max: 75000 of 100000 replaces the full
  // value from frame 1.
  EXPECT_DOUBLE_EQ(r.playerHpPercent, 75.0);
  EXPECT_DOUBLE_EQ(r.enemyHpPercent, 0.0);
  EXPECT_EQ(r.errors, 1);
  EXPECT_EQ(r.deckBlocks, 20);
  EXPECT_EQ(r.deckOff, 3);
  EXPECT_EQ(r.coins, 200);

  // Runs that were not decided: by the 10 minutes' cap (whatever the
  // controller's winner field said), or not played to it at all.
  const long cap = balance::BATTLE_FRAME_CAP;
  // Undecided and failed exclude each other here: a battle that passes the cap is undecided and
  // has no failure text, while a run that ends before the cap, or has no battle, gives a failure
  // text and is not undecided.
  const struct {
    std::string trace;
    bool undecided;
    const char* failure;
    double seconds;
  } cases[] = {
      {Lines({R"J({"event":"status","frame":60,"value":"START_ACTION"})J"}) + R"J({"event":"end","frame":)J" +
           std::to_string(60 + cap + 100) + R"J(,"status":"START_ACTION","winSide":"YET"})J",
       true, "", (cap + 100) / 60.0},
      // Decided, one frame too late.
      {Lines({R"J({"event":"status","frame":60,"value":"START_ACTION"})J"}) + R"J({"event":"status","frame":)J" +
           std::to_string(61 + cap) + R"J(,"value":"DECIDED_LOSE"})J" + "\n" + R"J({"event":"end","frame":)J" +
           std::to_string(200 + cap) + R"J(,"status":"DECIDED_LOSE","winSide":"PLAYER"})J",
       true, "", (cap + 1) / 60.0},
      {Lines({R"J({"event":"status","frame":60,"value":"START_ACTION"})J",
              R"J({"event":"end","frame":660,"status":"MADE_PLAYER_HELP","winSide":"YET"})J"}),
       false, "the run stopped 10.0 s into the battle", 10.0},
      {Lines({R"J({"event":"end","frame":9000,"status":"MAKING_PLAYER","winSide":"YET"})J"}), false,
       "no battle: still MAKING_PLAYER at frame 9000", 0.0},
      {"", false, "no battle: still without a game at frame 0", 0.0},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.trace);
    const balance::LevelResult u = balance::ReadLevelTrace(in, 2);
    // Picks out the late decision by address, which works because c is a reference into the array;
    // a copy would never match. That battle was decided cap + 1 frames after its start, so its
    // length prints as 600.0 s.
    if (&c == &cases[1]) {
      EXPECT_TRUE(u.decidedLate);
      EXPECT_NE(balance::ReplayLine("answer", u).find("decided only after 600.0 s of battle"), std::string::npos)
          << balance::ReplayLine("answer", u);
    }
    // Holds for the late decision too, although its end line names PLAYER: a result past the cap
    // does not count as a win.
    EXPECT_EQ(u.winner, "none") << c.trace;
    EXPECT_FALSE(u.Won()) << c.trace;
    EXPECT_EQ(u.Undecided(), c.undecided) << c.trace;
    EXPECT_EQ(u.Failure(), c.failure) << c.trace;
    // For the late decision the seconds run to the deciding frame, 61 + cap, and not to the end
    // line at 200 + cap. Without START_ACTION there is no battle to time and the result is 0.
    EXPECT_NEAR(u.battleSeconds, c.seconds, 1e-9) << c.trace;
  }
}

// A run of level `level` with the given outcome.
balance::LevelResult RunOf(int level, int delay, const char* outcome, double seconds) {
  balance::LevelResult r;
  r.level = level;
  r.delay = delay;
  // The seed follows from the start delay, so the replay line must print the pair that belongs
  // together: delay 7 gives 3 + 1 = 4.
  r.seed = 3 + delay / balance::START_DELAY_STEP;
  // The 1000 frames stand for the time before the battle; a "no battle" run has 0 seconds and so
  // stops at frame 1000, the number its failure text must show.
  r.frames = 1000 + static_cast<long>(seconds * 60.0);
  r.battleSeconds = seconds;
  const std::string o = outcome;
  // The four outcomes map onto two flags: "won" and "lost" are started and decided, "undecided" is
  // started only, and "no battle" is neither. An undecided run also needs seconds beyond the 600 s
  // cap, hence the 601 used below.
  r.started = o != "no battle";
  r.decided = o == "won" || o == "lost";
  r.winner = o == "won" ? "PLAYER" : o == "lost" ? "ENEMY" : "none";
  r.lastStatus = r.started ? "START_ACTION" : "MAKING_PLAYER";
  r.enemyHpPercent = r.decided ? 0.0 : 100.0;
  return r;
}

TEST(BalanceRows, ALevelsRunsMakeOneRowThatReadsBackAsPrinted) {
  // Each outcome appears at its own start delay, so the marks at the end of the row can be checked
  // by delay: 7 for the undecided run, 21 for the failed one.
  const std::vector<balance::LevelResult> runs{RunOf(11, 0, "won", 100.0), RunOf(11, 7, "undecided", 601.0),
                                               RunOf(11, 14, "won", 80.0), RunOf(11, 21, "no battle", 0.0),
                                               RunOf(11, 28, "lost", 120.0)};
  std::vector<balance::LevelResult> counted = runs;
  // The first number is an index into the runs. Runs 0, 2 and 4 get deck figures and coins of 0,
  // 200 and 400; the undecided run 1 keeps its defaults and so adds nothing to either.
  for (auto [run, blocks, off] : {std::tuple{0, 20, 1}, {2, 20, 4}, {4, 10, 0}}) {
    counted[run].deckBlocks = blocks;
    counted[run].deckOff = off;
    counted[run].coins = 100 * run;
  }
  // If this run were counted, 55 of 100 blocks would be off and the worst run would show 100 %.
  counted[3].deckBlocks = 50;  // the failed run counts for nothing
  counted[3].deckOff = 50;
  const balance::LevelRow row = balance::RowOf(11, counted);
  // The share is taken over the summed blocks, (1 + 4 + 0) of (20 + 20 + 10), not as the mean of
  // the runs' own percentages, which would be 8.3. The maximum is the worst single run, 4 of 20.
  EXPECT_DOUBLE_EQ(row.offPercent, 100.0 * 5 / 50);
  EXPECT_DOUBLE_EQ(row.maxOffPercent, 20.0);
  EXPECT_EQ(row.coins, 200);  // the middle of 0, 200 and 400 (the undecided run's unknown)
  EXPECT_EQ(row.battles, 5);
  EXPECT_EQ(row.won, 2);
  // The failed and the undecided run stay in the divisor: 2 wins of 5 battles, not 2 of the 3 that
  // were decided.
  EXPECT_DOUBLE_EQ(row.WinPercent(), 40.0);
  EXPECT_EQ(row.undecided, 1);
  EXPECT_EQ(row.failed, 1);
  // With four values the median is the mean of the middle two, (100 + 120) / 2.
  EXPECT_DOUBLE_EQ(row.medianSeconds, 110.0);  // of 80, 100, 120 and the undecided 601; not the failed run
  EXPECT_DOUBLE_EQ(row.longestSeconds, 601.0);
  const std::string text = balance::FormatRow(row);
  EXPECT_NE(text.find("<- undecided at start delays 7"), std::string::npos) << text;
  EXPECT_NE(text.find("<- failed at start delays 21"), std::string::npos) << text;

  // A row without undecided or failed runs carries no "<-" mark. Its runs also have no deck or
  // coin figures set, so the round trip below covers a row built from defaults.
  balance::LevelRow clean =
      balance::RowOf(0, {RunOf(0, 0, "won", 66.9), RunOf(0, 7, "won", 70.0), RunOf(0, 14, "won", 68.0)});
  EXPECT_EQ(balance::FormatRow(clean).find("<-"), std::string::npos);
  EXPECT_DOUBLE_EQ(clean.medianSeconds, 68.0);
  // Three undecided delays beside the failed one: both marks stand in one row, and the parser has
  // to read a list as well as a single delay. The count and the list are set together so that they
  // agree.
  balance::LevelRow manyMarks = row;
  manyMarks.undecided = 3;
  manyMarks.undecidedDelays = {0, 7, 28};
  // Whatever FormatRow prints, ParseRow must give back, marks included. Counts, delays and coins
  // return exactly; seconds and percentages are printed rounded, so they may differ by half of the
  // last printed digit, 0.05.
  for (const balance::LevelRow& r : {row, clean, manyMarks}) {
    const auto back = balance::ParseRow(balance::FormatRow(r));
    ASSERT_TRUE(back) << balance::FormatRow(r);
    EXPECT_EQ(back->level, r.level);
    EXPECT_EQ(back->won, r.won);
    EXPECT_EQ(back->battles, r.battles);
    EXPECT_EQ(back->undecided, r.undecided);
    EXPECT_EQ(back->failed, r.failed);
    EXPECT_EQ(back->undecidedDelays, r.undecidedDelays);
    EXPECT_EQ(back->failedDelays, r.failedDelays);
    EXPECT_NEAR(back->medianSeconds, r.medianSeconds, 0.05);
    EXPECT_NEAR(back->longestSeconds, r.longestSeconds, 0.05);
    EXPECT_NEAR(back->offPercent, r.offPercent, 0.05);
    EXPECT_NEAR(back->maxOffPercent, r.maxOffPercent, 0.05);
    EXPECT_EQ(back->coins, r.coins);
  }

  // The summary names the total of undecided battles and where they were;
  // the replay lines give the command that plays such a run again.
  std::vector<balance::LevelResult> all = counted;
  all.push_back(RunOf(0, 0, "won", 50.0));
  // The summary works on the runs themselves, not on the rows. The added win makes 3 of 6, and the
  // median of 50, 80, 100, 120 and 601 is 100. Five start delays are reported although level 0 was
  // played at just one, so the number is not runs divided by levels.
  const std::string summary = balance::SummaryLine("careless", all, 2.0, 2);
  EXPECT_NE(summary.find("summary: careless, 2 levels x 5 start delays: 6 battles, 3 won (50.0 %), 1 lost, "
                         "1 undecided (levels 11), 1 failed (levels 11); median battle 100.0 s; 5 of 50 blocks off "
                         "the deck at +5 s (10.0 %)"),
            std::string::npos)
      << summary;
  // A won run needs no second look and gives an empty line.
  EXPECT_EQ(balance::ReplayLine("careless", runs[0]), "");
  EXPECT_EQ(balance::ReplayLine("careless", runs[1]),
            "undecided: level 11, start delay 7: engines at 100.0 % (player) and 100.0 % (enemy) after 601.0 s of "
            "battle; again: blockboat --headless --play --autoplay --player careless --seed 4 --start-delay 7 "
            "--level 11 --until DISPLAY_WIN");
  // Player options that differ from the defaults must reach the replay command, or it would play a
  // different battle; the line for plain "careless" above shows neither --buy nor --aim.
  balance::PlayerOptions noBuy;
  noBuy.buy = "no";
  noBuy.aim = "yes";
  const std::string again = balance::ReplayLine(noBuy, runs[1]);
  EXPECT_NE(again.find("--until DISPLAY_WIN --buy no --aim yes"), std::string::npos) << again;
  // rfind with position 0 tests for a prefix, so the command after "again:" is left open here.
  EXPECT_EQ(balance::ReplayLine("careless", runs[3])
                .rfind("failed: level 11, start delay 21: no battle: still "
                       "MAKING_PLAYER at frame 1000; again:",
                       0),
            0u);

  // These lines stand in the same output as the rows, so a reader that tries ParseRow on each line
  // depends on their being refused.
  for (const std::string& other : {balance::HeaderLine(), summary, balance::ReplayLine("careless", runs[1]),
                                   std::string("   3  4/2  200.0  0  0  1.0  1.0")})
    EXPECT_FALSE(balance::ParseRow(other)) << other;
  EXPECT_FALSE(balance::ParseRow("   3  1/2  50.0  0  0  1.0  1.0")) << "a row without the deck and coins columns";
  // An empty list gives 0 instead of reading a middle element that is not there; the second list
  // is unsorted, so the order of the input must not matter.
  EXPECT_DOUBLE_EQ(balance::Median({}), 0.0);
  EXPECT_DOUBLE_EQ(balance::Median({3.0, 1.0, 2.0}), 2.0);
}

// Both ends are included, and a single number means a range of one level. The last level passed in
// is 25, so "25" is accepted as an end and "26" is not; reversed, open-ended and trailing text are
// refused.
TEST(BalanceRange, LevelsFromTheCommandLine) {
  const struct {
    const char* text;
    bool ok;
    int from, to;
  } cases[] = {
      {"0-25", true, 0, 25}, {"7", true, 7, 7},     {"3-3", true, 3, 3},   {"24-25", true, 24, 25},
      {"5-2", false, 0, 0},  {"0-26", false, 0, 0}, {"-1", false, 0, 0},   {"a-b", false, 0, 0},
      {"", false, 0, 0},     {"1-", false, 0, 0},   {"2-3x", false, 0, 0},
  };
  for (const auto& c : cases) {
    // No accepted case expects -1, so a parser that reports success without writing both ends is
    // caught.
    int from = -1, to = -1;
    std::string error;
    EXPECT_EQ(balance::ParseLevelRange(c.text, 25, from, to, error), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(from, c.from) << c.text;
      EXPECT_EQ(to, c.to) << c.text;
    } else {
      // A refusal must name the option, so that the user can tell which argument was wrong; from
      // and to are not checked then.
      EXPECT_NE(error.find("--levels"), std::string::npos) << c.text;
    }
  }
}

// The campaign's trace: a lost attempt, the win after it (the store's coins
// at each build), the next level to the ending; or a run cut short.
TEST(CampaignTrace, LossesAndCoinsPerLevel) {
  // A rebuild line closes an attempt: with won false the same level comes next, with won true the
  // following one. The coins stored last before the winning rebuild, 175, are both level 0's final
  // amount and level 1's starting amount.
  const std::string twoLevels = Lines({
      R"J({"event":"status","frame":100,"value":"MADE_ENEMY"})J",
      R"J({"event":"store","frame":500,"key":"COIN","value":150})J",
      R"J({"event":"autoplay","frame":6100,"played":0,"value":"rebuild","won":false,"next":0})J",
      R"J({"event":"status","frame":6200,"value":"MADE_ENEMY"})J",
      R"J({"event":"store","frame":9000,"key":"COIN","value":175})J",
      R"J({"event":"autoplay","frame":12200,"played":0,"value":"rebuild","won":true,"next":1})J",
      R"J({"event":"status","frame":12300,"value":"MADE_ENEMY"})J",
      R"J({"event":"store","frame":12400,"key":"COIN","value":75})J",
  });
  {
    // Level 1 has no rebuild line after it; the "ending" line closes it as the last level.
    std::istringstream in(twoLevels + Lines({R"J({"event":"autoplay","frame":18300,"value":"ending"})J",
                                             R"J({"event":"end","frame":18400,"screen":"EndingScene"})J"}));
    const balance::CampaignReport r = balance::ReadCampaignTrace(in);
    ASSERT_EQ(r.levels.size(), 2u);
    EXPECT_TRUE(r.reachedEnding);
    EXPECT_EQ(r.levels[0].losses, 1);
    EXPECT_TRUE(r.levels[0].won);
    EXPECT_EQ(r.levels[0].coinsAtStart, 200);  // the game's default: nothing stored yet
    EXPECT_EQ(r.levels[0].coinsAfter, 175);
    // Both attempts count, the lost one included: 6000 + 6000 frames at 60 a second. The 200
    // frames between the first rebuild and the next MADE_ENEMY are left out.
    EXPECT_DOUBLE_EQ(r.levels[0].playSeconds, 200.0);  // frames 100 to 6100 and 6200 to 12200
    EXPECT_EQ(r.levels[1].level, 1);
    EXPECT_EQ(r.levels[1].losses, 0);
    EXPECT_EQ(r.levels[1].coinsAtStart, 175);
    EXPECT_EQ(r.levels[1].coinsAfter, 75);
    EXPECT_EQ(r.HardestLevel(), 0);
    EXPECT_EQ(balance::FormatCampaignRow(r.levels[0]), "    0       1             200          175   200.0");
    balance::PlayerOptions p;
    p.ads = "none";
    // The play time here covers the run up to its end line, 18400 / 60 = 306.7, printed as 307; it
    // is not the sum of the levels' playSeconds, which is 200 + 100.
    EXPECT_EQ(balance::CampaignSummaryLine(p, r, 2.5),
              "campaign: answer --ads none: reached the ending after 2 levels, 1 lost (most at level 0: 1); coins 200 "
              "at "
              "the start, 75 at the end; 307 s of play in 2.5 s");
  }
  // The same two levels, but the trace ends without an "ending" line while level 1 is being
  // played: the level is still listed, marked as stopped, and is neither won nor lost.
  std::istringstream cut(twoLevels + Lines({R"J({"event":"end","frame":15000,"screen":"GameScene"})J"}));
  const balance::CampaignReport r = balance::ReadCampaignTrace(cut);
  ASSERT_EQ(r.levels.size(), 2u);
  EXPECT_FALSE(r.reachedEnding);
  EXPECT_TRUE(r.levels[1].stopped);
  EXPECT_FALSE(r.levels[1].won);
  EXPECT_EQ(r.levels[1].losses, 0);  // cut short is no loss
  EXPECT_NE(balance::FormatCampaignRow(r.levels[1]).find("<- the run stopped here"), std::string::npos);
}

// A soak trace of two levels; `secondStale` names what outlived the second.
std::string SoakTrace(const char* secondStale, int secondScreen, const char* end) {
  // The first level is the same in each soak trace: 49 live objects of which 10 are leftovers,
  // which leaves the 39 of the baseline. Faults are put into the second level or the end line.
  std::string s = Lines({
      R"J({"event":"autoplay","frame":0,"live":39,"rss":18000,"value":"baseline"})J",
      R"J({"event":"autoplay","frame":5000,"leftovers":{"SoundEffectObjectPref(Clone)":10},"live":49,"played":0,"rss":21000,"screen":39,"value":"rebuild","won":true})J",
      R"J({"event":"autoplay","frame":5090,"stale":[],"value":"settled"})J",
  });
  // live is the screen's objects plus the 3 leftovers, so the figures stay consistent when a
  // caller changes secondScreen.
  s += R"J({"event":"autoplay","frame":8000,"leftovers":{"SoundEffectObjectPref(Clone)":3},"live":)J" +
       std::to_string(secondScreen + 3) + R"J(,"played":1,"rss":21100,"screen":)J" + std::to_string(secondScreen) +
       R"J(,"value":"rebuild","won":true})J" + "\n";
  // secondStale goes between the brackets as raw JSON: it is either empty or a name with its own
  // quotes.
  s +=
      std::string(R"J({"event":"autoplay","frame":8090,"stale":[)J") + secondStale + R"J(],"value":"settled"})J" + "\n";
  s += std::string(end) + "\n";
  return s;
}

TEST(Soak, TheVerdictNamesEveryKindOfFault) {
  const char* ending = R"J({"event":"end","frame":9000,"screen":"EndingScene","status":"","winSide":""})J";
  const char* notEnding =
      R"J({"event":"end","frame":9000,"screen":"GameScene","status":"MAKING_PLAYER","winSide":"YET"})J";
  {
    std::istringstream in(SoakTrace("", 39, ending));
    const balance::SoakReport r = balance::ReadSoakTrace(in);
    ASSERT_EQ(r.levels.size(), 2u);
    EXPECT_EQ(r.baselineObjects, 39);
    EXPECT_EQ(r.levels[0].leftovers, 10);
    EXPECT_EQ(r.levels[0].Settled(), 39);
    // A level's frames run from the previous rebuild to its own, 8000 - 5000.
    EXPECT_EQ(r.levels[1].frames, 3000);
    EXPECT_TRUE(r.reachedEnding);
    // The unspoiled trace must give no problem at all, which shows that the messages below come
    // from the one thing each case changes.
    EXPECT_TRUE(balance::SoakProblems(r, "", 0, 2).empty());
  }
  // Each case spoils one input of the clean run: the stale list, the screen's object count, the
  // end line, the error output or the exit status.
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
      {"", 39, ending, "==1==ERROR: AddressSanitizer: heap-use-after-free\n", 0,
       "sanitizer: ==1==ERROR: AddressSanitizer"},
      {"", 39, ending, "x.cpp:3:5: runtime error: signed integer overflow\n", 0, "runtime error: signed"},
      {"", 39, ending, "", 134, "exit status 134"},
  };
  for (const auto& f : faults) {
    std::istringstream in(SoakTrace(f.stale, f.screen, f.end));
    const auto problems = balance::SoakProblems(balance::ReadSoakTrace(in), f.stderrText, f.status, 2);
    // The problems are joined before the search, so a fault may lead to further messages as long
    // as its own is among them.
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_NE(all.find(f.problem), std::string::npos) << "expected: " << f.problem << "\ngot:\n" << all;
  }
  // An error line in the log, and memory that keeps growing.
  std::string withError = SoakTrace("", 39, ending);
  // This line stands after the end line in the text, so the reader has to go on past the end event
  // to find it.
  withError += R"J({"event":"error","frame":8500,"value":"cannot find template X"})J"
               "\n";
  std::istringstream in(withError);
  balance::SoakReport r = balance::ReadSoakTrace(in);
  // Growth is measured from the first level to the last; this sets it 1024 KiB above the limit.
  // Both faults must then be reported, not just the first one found.
  r.levels.back().heapKiB = r.levels.front().heapKiB + balance::SOAK_HEAP_GROWTH_LIMIT_KIB + 1024;
  std::string all;
  for (const auto& p : balance::SoakProblems(r, "", 0, 2)) all += p + "\n";
  EXPECT_NE(all.find("\"cannot find template X\""), std::string::npos) << all;
  EXPECT_NE(all.find("the heap grew"), std::string::npos) << all;
}

// The real report for the first two levels, in two processes at once, and
// what it refuses.
TEST(BalanceProgram, PrintsATableOfTheLevelsItPlayed) {
  const ProgramResult r = RunBlockboat({"balance", "--levels", "0-1", "--jobs", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream out(r.out);
  std::string line;
  std::getline(out, line);
  EXPECT_EQ(line, balance::HeaderLine());
  // With two jobs either level may finish first, but the rows must come out in level order.
  for (int level = 0; level <= 1; ++level) {
    ASSERT_TRUE(std::getline(out, line));
    const auto row = balance::ParseRow(line);
    ASSERT_TRUE(row) << line;
    EXPECT_EQ(row->level, level);
    EXPECT_EQ(row->won, 1) << line;
    EXPECT_EQ(row->battles, 1) << line;
    EXPECT_GT(row->medianSeconds, 0.0);
  }
  ASSERT_TRUE(std::getline(out, line));
  // Compared as a prefix, since what follows, such as the median battle, is not fixed by this
  // test.
  EXPECT_EQ(line.rfind("summary: answer, 2 levels x 1 start delays: 2 battles, 2 won (100.0 %), 0 lost, 0 undecided, "
                       "0 failed",
                       0),
            0u)
      << line;
  EXPECT_FALSE(std::getline(out, line)) << line;  // nothing to look at again

  const struct {
    std::vector<std::string> args;
    const char* message;
  } refused[] = {
      {{"balance", "--levels", "3-1"}, "--levels: \"3-1\""},
      {{"balance", "--delays", "0"}, "--delays: \"0\" is not a whole number from 1"},
      {{"balance", "--player", "lazy"}, "--player: \"lazy\" is not one of answer, careless, random, edge, tapper"},
      {{"balance", "--start-delay", "7"}, "balance takes --delays N"},
      {{"balance", "--play", "--player", "careless"}, "--player, --delays, --buy, --aim, --ads and --campaign are for"},
      {{"balance", "--buy", "maybe"}, "--buy: \"maybe\" is not yes or no"},
      {{"--headless", "--aim", "no"}, "are for the built-in player: add --autoplay"},
      {{"--headless", "--autoplay", "--campaign"}, "--campaign is for balance"},
      {{"balance", "--campaign", "--levels", "0-3"}, "--levels, --delays and --jobs are for the report"},
      {{"balance", "--campaign", "--ads", "a"}, "--ads is none or ab, not \"a\""},
  };
  for (const auto& c : refused) {
    // A refused command line ends with status 2 and exactly one line on stderr, so the message
    // must not be followed by usage text.
    const ProgramResult bad = RunBlockboat(c.args);
    EXPECT_EQ(bad.status, 2) << c.message;
    EXPECT_NE(bad.err.find(c.message), std::string::npos) << bad.err;
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
  }
}

// Two levels in one process through the teardown and rebuild: the screen
// settles back to the objects it had when it was built, each time.
TEST(SoakProgram, LiveObjectsComeBackOverTwoRebuilds) {
  // A fresh data directory keeps stored coins and progress from another run out of this one.
  const std::string dir = MakeTempDir("soak");
  // The trace goes to standard output, which is why it is read from r.out below.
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
    // The stale check follows a rebuild by some frames, so the run can stop between the two; a
    // negative value means that no check was made.
    if (l.stale < 0) continue;  // the last one, looked at after the run stopped
    ++looked;
    EXPECT_EQ(l.stale, 0) << "level " << l.level << ": " << (l.staleNames.empty() ? "" : l.staleNames[0]);
    EXPECT_EQ(l.Settled(), rep.baselineObjects) << "level " << l.level;
  }
  // Without this, a trace in which no level had been checked would pass the loop through the skip
  // above.
  EXPECT_GE(looked, 2);
  EXPECT_EQ(rep.errors, 0) << (rep.errorLines.empty() ? "" : rep.errorLines[0]);
}

}  // namespace
