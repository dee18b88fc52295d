// The title on the game screen and the ending screen: the rocking logo, the
// play and reset buttons, and the hand-over to the game.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerScript.h"
#include "screens/OpeningControllerScript.h"
#include "support/ScreenTestKit.h"

namespace {

using namespace screentest;

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshRun("none", "finish"); }
  void TearDown() override {
    // sRestart is static and outlives the screen. Left true, it would make the next test's
    // GameScene start a game where the title is expected.
    GameControllerScript::sRestart = false;
    AdsHandleScript::ResetForNewRun();
  }

  // Gives null both when the holder is absent and when it lacks the component. Inside this
  // template the parameter name Controller hides the function Controller() that Status calls.
  template <class Controller>
  Controller* Find(const char* holder) {
    eng::Object* o = eng::E().scene().Find(holder);
    return o ? o->Get<Controller>() : nullptr;
  }
  // Without a controller this reads ORIGINAL_START, the same value an idle controller gives.
  GameStatus Status() { return Controller() ? Controller()->GetGameStatus() : GameStatus::ORIGINAL_START; }
  // A missing object and an object without text both read as an empty string, so a comparison with
  // real words fails instead of crashing.
  std::string Text(const char* path) {
    eng::Object* o = eng::E().scene().Find(path);
    return o && o->text() ? o->text()->text() : std::string();
  }
};

TEST_F(TitleTest, TitleShowsTheLogoBoatsAndButtons) {
  eng::E().LoadScreenNow("GameScene");
  RunFrames(1);
  EXPECT_EQ(Status(), GameStatus::OPENING);
  auto* title = Find<OpeningControllerScript>("OpeningController");
  ASSERT_NE(title, nullptr);
  for (int i = 0; i < LOGO_SHAPES; ++i) {
    eng::Object* shape = title->LogoShape(i);
    ASSERT_NE(shape, nullptr) << i;
    EXPECT_EQ(shape->name(), std::string(kOpeningLogo[static_cast<size_t>(i)].templateName) + "(Clone)");
    EXPECT_NEAR(shape->position().x, kOpeningLogo[static_cast<size_t>(i)].x, 1e-4);
    EXPECT_NEAR(shape->position().y, LOGO_Y, 1e-4);
  }
  EXPECT_EQ(CountLive("ShipPref(Clone)"), 2);
  EXPECT_EQ(CountLive("ShapeE1Pref(Clone)"), 2);
  for (const char* b : {"Canvas/PlayButton", "Canvas/ResetButton", "Canvas/ResetPlayButton"})
    EXPECT_NE(eng::FindButton(eng::E().scene(), b), nullptr) << b;
}

// The logo turns 0.1 degrees a frame. It starts in the middle, so the first swing is a short one:
// 151 steps to -15.1. The full swings take 301 steps, from -15.1 to 15.0 and back to -15.1.
TEST_F(TitleTest, LogoSwingsFirst151ThenEvery301Frames) {
  eng::E().LoadScreenNow("GameScene");
  RunFrames(1);  // builds the logo and rocks it once
  auto* title = Find<OpeningControllerScript>("OpeningController");
  ASSERT_NE(title, nullptr);
  eng::Object* shape = title->LogoShape(0);
  ASSERT_NE(shape, nullptr);
  auto angle = [&] { return shape->localRotation(); };
  // With the frame already run this makes 151 steps: 151 * -0.1 = -15.1.
  RunFrames(150);
  EXPECT_NEAR(angle(), -15.1f, 1e-3) << "first swing: 151 frames from the middle";
  RunFrames(1);
  EXPECT_NEAR(angle(), -15.0f, 1e-3) << "the swing turned";
  // The turning frame above was the first step of this swing, so 300 more complete its 301: -15.1
  // + 30.1 = 15.0.
  RunFrames(300);
  EXPECT_NEAR(angle(), 15.0f, 1e-3) << "second swing: 301 frames";
  RunFrames(150);
  EXPECT_NEAR(angle(), 0.0f, 2e-3) << "back through the starting angle";
  // Together with the 150 frames before, this is 301 again: 15.0 - 30.1 = -15.1. The tolerance is
  // wider here because the rounding of many small steps adds up.
  RunFrames(151);
  EXPECT_NEAR(angle(), -15.1f, 2e-3) << "and every swing after lasts 301 frames";
  // Every logo shape rocks alike.
  for (int i = 1; i < LOGO_SHAPES; ++i) EXPECT_NEAR(title->LogoShape(i)->localRotation(), angle(), 1e-4);
}

TEST_F(TitleTest, ResetOnlyKeepsTheTitleAndPlayThenStartsAtLevelOne) {
  // Progress is stored before the screen loads, so the title comes up with something to wipe.
  eng::E().settings().SetInt(GameControllerScript::LEVEL, 7);
  eng::E().settings().SetInt(GameControllerScript::COIN, 40);
  eng::E().LoadScreenNow("GameScene");
  RunFrames(2);
  ASSERT_TRUE(Click("Canvas/ResetButton"));
  ASSERT_TRUE(Click("ResetConfirmPref(Clone)/Canvas/YesButton"));
  // The reset removes the keys rather than writing starting values, so the level 1 and 200 coins
  // seen after play are what the game falls back on when nothing is stored.
  EXPECT_FALSE(eng::E().settings().HasKey(GameControllerScript::LEVEL));
  EXPECT_FALSE(eng::E().settings().HasKey(GameControllerScript::COIN));
  // This button must neither ask for a game nor queue a screen load; that is what sets it apart
  // from the reset that also plays.
  EXPECT_FALSE(GameControllerScript::sRestart);
  EXPECT_TRUE(eng::E().pendingScreen().empty());
  RunFrames(1);
  EXPECT_EQ(Status(), GameStatus::OPENING);
  EXPECT_TRUE(Shown("Canvas/PlayButton"));
  EXPECT_TRUE(Shown("Canvas/ResetNotice"));

  ASSERT_TRUE(Click("Canvas/PlayButton"));
  // Play only raises the flag and requests the screen; the frames below carry out the load, and
  // the flag makes the same GameScene open as a game instead of the title.
  EXPECT_TRUE(GameControllerScript::sRestart);
  RunFrames(2);  // the screen loads, then its first frame builds level index 0
  EXPECT_EQ(Status(), GameStatus::MADE_ENEMY);
  EXPECT_EQ(Text("Canvas/LevelText"), "Level:1");
  EXPECT_EQ(Text("DiamondDisplay/CanvasPref/CoinCount"), "200");
}

// Both resets ask first: "no" leaves everything as it was, "yes" wipes the
// progress and the coin counter shows the new count at once.
TEST_F(TitleTest, ResetsAskBeforeTheyWipeAndTheCounterFollowsAtOnce) {
  eng::E().settings().SetInt(GameControllerScript::LEVEL, 7);
  eng::E().settings().SetInt(GameControllerScript::COIN, 500);
  eng::E().LoadScreenNow("GameScene");
  RunFrames(2);
  const char* coinCount = "DiamondDisplay/CanvasPref/CoinCount";
  ASSERT_EQ(Text(coinCount), "500");
  const char* yes = "ResetConfirmPref(Clone)/Canvas/YesButton";
  const char* no = "ResetConfirmPref(Clone)/Canvas/NoButton";
  // Both buttons are tried on the same screen, so "no" has to leave level, coins and flag
  // untouched for the second round to start from the same state.
  for (const char* reset : {"Canvas/ResetButton", "Canvas/ResetPlayButton"}) {
    SCOPED_TRACE(reset);
    ASSERT_TRUE(Click(reset));
    // The second click still lands on the button, but the count below must stay at one question.
    ASSERT_TRUE(Click(reset)) << "asked twice, one question";
    RunFrames(1);
    EXPECT_EQ(CountLive("ResetConfirmPref(Clone)"), 1);
    EXPECT_TRUE(Shown(yes));
    EXPECT_EQ(eng::E().settings().GetInt(GameControllerScript::LEVEL), 7);
    EXPECT_FALSE(Shown("Canvas/ResetNotice"));
    ASSERT_TRUE(Click(no));
    RunFrames(1);
    EXPECT_FALSE(Shown(no));
    EXPECT_EQ(eng::E().settings().GetInt(GameControllerScript::LEVEL), 7);
    EXPECT_EQ(eng::E().settings().GetInt(GameControllerScript::COIN), 500);
    EXPECT_FALSE(GameControllerScript::sRestart);
  }

  ASSERT_TRUE(Click("Canvas/ResetButton"));
  RunFrames(1);
  ASSERT_TRUE(Click(yes));
  EXPECT_FALSE(eng::E().settings().HasKey(GameControllerScript::LEVEL));
  // Read before another frame runs: the counter has to change with the click itself, not at the
  // next update.
  EXPECT_EQ(Text(coinCount), "200");
  RunFrames(1);
  EXPECT_FALSE(Shown(yes));
  EXPECT_TRUE(Shown("Canvas/ResetNotice"));
  EXPECT_EQ(Status(), GameStatus::OPENING);
}

TEST_F(TitleTest, InAGameTheTitleStaysOutOfSight) {
  // Set before loading, because the flag decides whether the screen opens as title or game.
  GameControllerScript::sRestart = true;
  eng::E().LoadScreenNow("GameScene");
  RunFrames(3);
  auto* title = Find<OpeningControllerScript>("OpeningController");
  ASSERT_NE(title, nullptr);
  // In a game the logo is not built at all, so the slot is null rather than holding a hidden
  // shape.
  EXPECT_EQ(title->LogoShape(0), nullptr);
  EXPECT_NE(Status(), GameStatus::OPENING);
  for (const char* b : {"Canvas/PlayButton", "Canvas/ResetButton", "Canvas/ResetPlayButton", "Canvas/TitleWords"})
    EXPECT_FALSE(Shown(b)) << b;
  EXPECT_EQ(CountLive("ShapeQ5Pref(Clone)"), 0);
}

TEST_F(TitleTest, EndingRocksItsLogoAndResetAndPlayStartsOver) {
  // Level indexes run from 0 to 25, so 26 stands for a player who has won the last level.
  eng::E().settings().SetInt(GameControllerScript::LEVEL, 26);
  eng::E().settings().SetInt(GameControllerScript::COIN, 500);
  GameControllerScript::sRestart = true;
  eng::E().LoadScreenNow("EndingScene");
  RunFrames(2);
  auto* ending = Find<EndingControllerScript>("EndingController");
  ASSERT_NE(ending, nullptr);
  for (int i = 0; i < LOGO_SHAPES; ++i)
    EXPECT_EQ(ending->LogoShape(i)->name(), std::string(kEndingLogo[static_cast<size_t>(i)].templateName) + "(Clone)");
  // Two frames at 0.1 degrees each, the same rocking as on the title.
  EXPECT_NEAR(ending->LogoShape(0)->localRotation(), -0.2f, 1e-4);
  EXPECT_EQ(Status(), GameStatus::ORIGINAL_START) << "the ending's controller stays idle";

  ASSERT_TRUE(Click("Canvas/ResetPlayButton"));
  ASSERT_TRUE(Click("ResetConfirmPref(Clone)/Canvas/YesButton"));
  // As after play on the title, one frame loads the screen and the next builds level index 0,
  // which the text shows as "Level:1".
  RunFrames(2);
  EXPECT_EQ(eng::E().scene().screenName(), "GameScene");
  EXPECT_EQ(Status(), GameStatus::MADE_ENEMY);
  EXPECT_EQ(Text("Canvas/LevelText"), "Level:1");
  EXPECT_EQ(StoredCoins(), 200);
}

// The program as a player runs it: every level won, the title's play leads
// to the ending, and its reset-and-play starts over at level 1 with 200 coins.
TEST(EndingProgramTest, LastLevelWonShowsTheEndingAndResetAndPlayStartsOver) {
  const std::string dir = MakeTempDir("ending");
  const std::string script = dir + "/script.txt";
  {
    std::ofstream out(script);
    // Each script line is a frame number, an action and its target. The yes click comes one frame
    // after the reset click, which first has to bring up the question.
    out << "5 click Canvas/PlayButton\n30 click Canvas/ResetPlayButton\n31 click YesButton\n";
  }
  // No --play is given, so the run opens on the title and the script has to press play itself.
  // Level 26 is one past the last index.
  const ProgramResult r = RunBlockboat(
      {"--headless", "--level", "26", "--frames", "40", "--data-dir", dir, "--script", script, "--trace", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> screens;
  nlohmann::json end;
  for (const nlohmann::json& j : ParseTrace(r.out)) {
    // The event is checked before value is read as a string: other events, such as the storing of
    // coins, carry numbers there, and reading those as a string would throw.
    if (j.value("event", "") == "screen") screens.push_back(j.value("value", ""));
    // A missed click is reported without stopping the loop, so the screens and the end line are
    // still gathered for the checks below.
    if (j.value("event", "") == "script-miss") ADD_FAILURE() << j.dump();
    if (j.value("event", "") == "end") end = j;
  }
  // The first GameScene is the title and the second comes from play; with no level 26 to build,
  // that one hands over to the ending, and reset-and-play loads GameScene once more.
  EXPECT_EQ(screens, (std::vector<std::string>{"GameScene", "GameScene", "EndingScene", "GameScene"}));
  EXPECT_EQ(end.value("status", ""), "MADE_ENEMY");
  // The defaults "" and -1 match none of the expected values, so a field absent from the end line
  // fails its check.
  EXPECT_EQ(end.value("level", -1), 0);
  EXPECT_EQ(end.value("coins", -1), 200);
}

}  // namespace
