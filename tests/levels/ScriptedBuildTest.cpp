// A level built by hand in the real program, headless, from the title's play
// to the start of the battle, read back from its trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunProgram.h"

namespace {

std::string ScriptPath(const char* name) { return std::string(BLOCKBOAT_SOURCE_DIR) + "/tests/levels/scripts/" + name; }

struct Trace {
  std::vector<nlohmann::json> lines;
  // Index of the first line at or after `from` with this event and value, or -1.
  int Find(const std::string& event, const std::string& value, int from = 0) const {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
      if (lines[i]["event"] == event && lines[i].contains("value") && lines[i]["value"] == value) return i;
    return -1;
  }
  std::vector<std::string> Values(const std::string& event, int from, int to) const {
    std::vector<std::string> out;
    for (int i = from; i < to && i < static_cast<int>(lines.size()); ++i)
      if (lines[i]["event"] == event && lines[i]["value"].is_string()) out.push_back(lines[i]["value"]);
    return out;
  }
  // The names of the shapes spawned between two lines.
  std::vector<std::string> Shapes(int from, int to) const {
    std::vector<std::string> out;
    for (const std::string& v : Values("spawn", from, to))
      if (v.rfind("Shape", 0) == 0 && v != "ShapeE1Pref(Clone)") out.push_back(v);
    return out;
  }
};

Trace Play(int level, int coins, const char* script) {
  const std::string dir = MakeTempDir("build");
  ProgramResult r = RunBlockboat({"--headless", "--play", "--level", std::to_string(level), "--coins",
                                  std::to_string(coins), "--frames", "4000", "--until", "START_ACTION", "--script",
                                  ScriptPath(script), "--trace", "-", "--data-dir", dir});
  EXPECT_EQ(r.status, 0) << r.err;
  return Trace{ParseTrace(r.out)};
}

TEST(ScriptedBuild, SceneZeroFromPlayToTheBattle) {
  const Trace run = Play(0, 200, "scene0_build.txt");
  ASSERT_FALSE(run.lines.empty());
  for (const auto& l : run.lines) EXPECT_NE(l["event"], "script-miss") << l.dump();

  // The enemy boat stands before the start button is pressed.
  const int madeEnemy = run.Find("status", "MADE_ENEMY");
  ASSERT_GE(madeEnemy, 0);
  EXPECT_EQ(run.Shapes(0, madeEnemy),
            (std::vector<std::string>{"ShapeJ1Pref(Clone)", "ShapeT2Pref(Clone)", "ShapeT1Pref(Clone)"}));

  // The start button serves the own shapes one by one, each with the
  // preview of the next, the last without.
  const int making = run.Find("status", "MAKING_PLAYER", madeEnemy);
  const int ownDone = run.Find("status", "MADE_PLAYER_ORIGINAL", making);
  ASSERT_GT(making, madeEnemy);
  ASSERT_GT(ownDone, making);
  EXPECT_EQ(run.Find("status", "REQUEST_PLAYER", madeEnemy), making - 2);
  EXPECT_EQ(run.Shapes(making, ownDone),
            (std::vector<std::string>{"ShapeT2Pref(Clone)", "ShapeT1Pref(Clone)",  // first, preview
                                      "ShapeT1Pref(Clone)", "ShapeT1Pref(Clone)",  // second, preview
                                      "ShapeT1Pref(Clone)", "ShapeT1Pref(Clone)",  // third, preview
                                      "ShapeT1Pref(Clone)"}));                     // last
  // Each shape comes when the one before has landed, seconds apart.
  std::vector<long> served;
  for (int i = making; i < ownDone; ++i)
    if (run.lines[i]["event"] == "spawn" && run.lines[i]["value"] == "ShapeT1Pref(Clone)")
      served.push_back(run.lines[i]["frame"]);
  ASSERT_EQ(served.size(), 6u);
  EXPECT_GT(served[1], served[0] + 60);
  EXPECT_GT(served[3], served[1] + 60);
  EXPECT_GT(served[5], served[3] + 60);

  // No add shapes in this level: the add phase ends at once and the battle starts.
  EXPECT_EQ(run.Values("status", ownDone, static_cast<int>(run.lines.size())),
            (std::vector<std::string>{"MADE_PLAYER_ORIGINAL", "MAKING_PLAYER_ADD", "MADE_PLAYER_ADD", "START_ACTION"}));
  EXPECT_EQ(run.Find("spawn", "AddBoardPref(Clone)"), -1);
  EXPECT_EQ(run.lines.back()["status"], "START_ACTION");
}

TEST(ScriptedBuild, SceneTwoBuysItsAddShape) {
  const Trace run = Play(2, 60, "scene2_buy.txt");
  ASSERT_FALSE(run.lines.empty());
  for (const auto& l : run.lines) EXPECT_NE(l["event"], "script-miss") << l.dump();

  const int addPhase = run.Find("status", "MAKING_PLAYER_ADD");
  ASSERT_GE(addPhase, 0);
  EXPECT_EQ(run.Shapes(run.Find("status", "MAKING_PLAYER"), addPhase).size(), 11u);  // 6 served + 5 previews
  const int board = run.Find("spawn", "AddBoardPref(Clone)", addPhase);
  ASSERT_GT(board, addPhase);
  EXPECT_GE(run.Find("text", "25", board), 0);            // the price
  EXPECT_GE(run.Find("text", " Add Block  ", board), 0);  // the title
  // Bought: 25 of the 60 coins, and the shape is served and lands.
  int paid = -1;
  for (int i = board; i < static_cast<int>(run.lines.size()); ++i)
    if (run.lines[i]["event"] == "store" && run.lines[i]["key"] == "COIN") paid = i;
  ASSERT_GT(paid, board);
  EXPECT_EQ(run.lines[paid]["value"], 35);
  EXPECT_EQ(run.Shapes(paid, static_cast<int>(run.lines.size())), (std::vector<std::string>{"ShapeT2Pref(Clone)"}));
  EXPECT_EQ(run.Values("status", paid, static_cast<int>(run.lines.size())),
            (std::vector<std::string>{"MADE_PLAYER_ADD", "START_ACTION"}));
  EXPECT_EQ(run.lines.back()["coins"], 35);
}

}  // namespace
