// A touch does one thing: in the battle, presses on the help offer's buttons
// and card (mouse clicks and touches alike, through the frame's pointer
// routing) act on the board only and never aim; a press beside the board aims.
#include <gtest/gtest.h>

#include <string>

#include "engine/Input.h"
#include "support/GameSceneFixture.h"
#include "support/IdleGameScreen.h"
#include "support/LogLines.h"

namespace {

class BoardPressTest : public GameSceneFixture {
 protected:
  // Scene 6 with its own shapes landed and the add offer closed: the battle
  // is on and the help offer is up.
  void SetUp() override {
    StartLevel(6, 2000);
    PressStart();
    for (int i = 0; i <= SceneControllerScript::MAX_BLOCK && Status() == GameStatus::MAKING_PLAYER; ++i) Land();
    Board()->FindChild("Canvas/CloseButton")->button()->onClick();
    RunFrames(1);
    ASSERT_EQ(Status(), GameStatus::START_ACTION);
    scs->HandleHelpBlock();
    RunFrames(1);
    ASSERT_EQ(Status(), GameStatus::MAKING_PLAYER_HELP);
    ASSERT_TRUE(Shown(Board()));
  }
  eng::Vec2 Px(eng::Vec2 world) { return scene().camera().WorldToScreen(world); }
  // A click (mouse) or a tap (touch) at a world point, down and up in one frame.
  void Press(eng::Vec2 at, bool touch) {
    eng::Input& in = eng::E().input();
    if (touch) {
      in.TouchDown(0, Px(at));
      in.TouchUp(0, Px(at));
    } else {
      in.MouseMove(Px(at));
      in.MouseDown(Px(at));
      in.MouseUp(Px(at));
    }
    RunFrames(2);
  }
  eng::Vec2 PartAt(const char* path) { return BoardPart(path)->position(); }
  float Aim() const { return gcs->GetPlayerEngineWeaponAngle(); }
};

TEST_F(BoardPressTest, PressesOnTheHelpBoardNeverAim) {
  LogLines log;
  const float aim = Aim();
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    // The card away from its buttons: nothing at all.
    Press(Board()->position() + eng::Vec2{-3.3f, 1.3f}, touch);
    EXPECT_TRUE(Shown(Board()));
    // The next button (once): the next offer.
    if (!touch) Press(PartAt("Canvas/NextButton"), touch);
    // The buy button: the shape is bought and served, then the next offer.
    const int coins = Coins();
    Press(PartAt("Canvas/AddOkButton"), touch);
    EXPECT_LT(Coins(), coins);
    ASSERT_NE(Moving(), nullptr);
    Land();
    RunFrames(1);
    ASSERT_TRUE(Shown(Board()));
    EXPECT_EQ(Aim(), aim);
  }
  // Closing ends the help phase, and still doesn't aim.
  Press(PartAt("Canvas/CloseButton"), true);
  EXPECT_EQ(Status(), GameStatus::MADE_PLAYER_HELP);
  EXPECT_EQ(Aim(), aim);
  for (const std::string& line : log.lines) EXPECT_NE(line.rfind("angle:", 0), 0u) << line;

  // A press the board doesn't take aims: straight above the aim origin.
  const eng::Vec2 origin = gcs->enginePlayer->position() + eng::Vec2{0.35f, -0.35f};
  Press(origin + eng::Vec2{0.0f, 2.0f}, true);
  EXPECT_NEAR(Aim(), 90.0f, 1.0f);
}

}  // namespace
