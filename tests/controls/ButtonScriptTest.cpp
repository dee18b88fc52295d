// The construction controls acting on the steered shape: moves and their
// bounds, turns, the fast fall, the start button, the keyboard.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "controls/ButtonScript.h"
#include "controls/ConstructionControls.h"
#include "engine/Audio.h"
#include "support/GameSceneFixture.h"

namespace {

class ButtonScriptTest : public GameSceneFixture {
 protected:
  // Scene 0 with its first shape served and steered.
  void SetUp() override {
    StartLevel(0);
    PressStart();
    ASSERT_NE(Moving(), nullptr);
    eng::Object* controller = scene().Find("ButtonController");
    ASSERT_NE(controller, nullptr);
    pad = controller->Get<ButtonScript>();
    ASSERT_NE(pad, nullptr);
  }
  eng::UiButton* Button(const char* name) {
    eng::Object* o = scene().Find(std::string("Canvas/") + name);
    return o ? o->button() : nullptr;
  }
  float X() { return Moving()->position().x; }
  // The steered shape's turn in [0, 360).
  float Angle() {
    float a = std::fmod(Moving()->rotation(), 360.0f);
    return a < 0 ? a + 360.0f : a;
  }
  void Key(eng::Key k, bool down) { down ? eng::E().input().KeyDown(k) : eng::E().input().KeyUp(k); }

  ButtonScript* pad = nullptr;
};

struct MoveCase {
  float startX;
  bool right, left;
  std::vector<float> afterEachStep;  // x after the press frame and after each 0.3 s repeat
};

TEST_F(ButtonScriptTest, MovesStopAtTheBounds) {
  const MoveCase cases[] = {
      {-1.0f, true, false, {-1.0f, -1.0f}},                                               // at the right bound already
      {-2.0f, true, false, {-1.5f, -1.0f, -1.0f}},                                        // half grid up to -1.0
      {-0.75f, false, true, {-1.25f, -1.75f}},     {-8.0f, false, true, {-8.0f, -8.0f}},  // at the left bound already
      {-7.75f, false, true, {-8.25f, -8.25f}},  // quarter grid: one step past -8
      {-5.0f, true, true, {-4.5f, -4.0f}},      // both held: right wins
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.startX);
    Moving()->SetPosition({c.startX, 3.5f});
    if (c.right) pad->OnRightButtonDown();
    if (c.left) pad->OnLeftButtonDown();
    RunFrames(1);  // the press moves on the next frame
    for (std::size_t i = 0; i < c.afterEachStep.size(); ++i) {
      if (i > 0) RunFrames(19);  // then each time more than 0.3 s has gathered
      EXPECT_FLOAT_EQ(X(), c.afterEachStep[i]) << "step " << i;
    }
    pad->OnRightButtonUp();
    pad->OnLeftButtonUp();
    RunFrames(20);
    EXPECT_FLOAT_EQ(X(), c.afterEachStep.back());
  }
}

TEST_F(ButtonScriptTest, MoveRepeatsOnlyAfterMoreThanTheInterval) {
  Moving()->SetPosition({-5.0f, 3.5f});
  pad->OnLeftButtonDown();
  RunFrames(1);
  EXPECT_FLOAT_EQ(X(), -5.5f);
  RunFrames(17);  // 0.283 s
  EXPECT_FLOAT_EQ(X(), -5.5f);
  RunFrames(2);
  EXPECT_FLOAT_EQ(X(), -6.0f);
}

TEST_F(ButtonScriptTest, ClickSoundsAlsoAtTheBound) {
  Moving()->SetPosition({-1.0f, 3.5f});
  eng::AudioPlayer* click = scene().Find("ButtonController")->audio();
  ASSERT_NE(click, nullptr);
  EXPECT_FALSE(click->isPlaying());
  pad->OnRightButtonDown();
  RunFrames(1);
  EXPECT_FLOAT_EQ(X(), -1.0f);
  EXPECT_TRUE(click->isPlaying());
}

TEST_F(ButtonScriptTest, TurnIsAQuarterInSixFramesAndRepeatsWhileHeld) {
  pad->OnRightRotateButtonDown();
  std::vector<float> angles;
  for (int i = 0; i < 8; ++i) {
    RunFrames(1);
    angles.push_back(Angle());
  }
  EXPECT_EQ(angles, (std::vector<float>{15, 30, 45, 60, 75, 90, 90, 90}));
  RunFrames(24);  // 32 frames after the start: more than 0.5 s, the next turn has begun
  EXPECT_GT(Angle(), 90.0f);
  RunFrames(6);
  EXPECT_FLOAT_EQ(Angle(), 180.0f);
  pad->OnRightRotateButtonUp();

  pad->OnLeftRotateButtonDown();  // the other way, clockwise
  RunFrames(1);
  EXPECT_FLOAT_EQ(Angle(), 165.0f);
  pad->OnLeftRotateButtonUp();
  RunFrames(5);
  EXPECT_FLOAT_EQ(Angle(), 90.0f);
  EXPECT_EQ(pad->GetRotationDirection(), ButtonScript::RotationDirection::STAY);
}

TEST_F(ButtonScriptTest, TurnInProgressCarriesOverToTheNextShape) {
  pad->OnRightRotateButtonDown();
  RunFrames(2);
  pad->OnRightRotateButtonUp();
  eng::Ref<eng::Object> first = Moving()->ref();
  EXPECT_FLOAT_EQ(Angle(), 30.0f);
  Land();  // lands two frames into the turn
  ASSERT_NE(Moving(), nullptr);
  ASSERT_NE(Moving(), first.get());
  std::vector<float> angles;
  for (int i = 0; i < 7; ++i) {
    RunFrames(1);
    angles.push_back(Angle());
  }
  EXPECT_EQ(angles, (std::vector<float>{15, 30, 45, 60, 75, 90, 90}));
}

TEST_F(ButtonScriptTest, OnScreenButtonsHoldTheirHandlers) {
  Moving()->SetPosition({-5.0f, 3.5f});
  // Two fingers: both move buttons held, right wins.
  Button("LeftButton")->Press();
  Button("RightButton")->Press();
  RunFrames(1);
  EXPECT_FLOAT_EQ(X(), -4.5f);
  Button("RightButton")->Release(true);
  RunFrames(19);
  EXPECT_FLOAT_EQ(X(), -5.0f);
  Button("LeftButton")->Release(true);

  Button("FastButton")->Press();
  EXPECT_TRUE(scs->IsMoveFast());
  Button("FastButton")->Release(true);
  EXPECT_FALSE(scs->IsMoveFast());

  Button("TurnLeftButton")->Press();
  RunFrames(6);
  Button("TurnLeftButton")->Release(true);
  EXPECT_FLOAT_EQ(Angle(), 270.0f);
  Button("TurnRightButton")->Press();
  RunFrames(6);
  Button("TurnRightButton")->Release(true);
  EXPECT_FLOAT_EQ(Angle(), 0.0f);
}

TEST_F(ButtonScriptTest, KeyboardPlaysTheButtons) {
  Moving()->SetPosition({-5.0f, 3.5f});
  Key(eng::Key::Left, true);
  RunFrames(1);
  Key(eng::Key::Left, false);
  RunFrames(30);
  EXPECT_FLOAT_EQ(X(), -5.5f);  // one tap, one step
  Key(eng::Key::Right, true);
  RunFrames(1);
  Key(eng::Key::Right, false);
  EXPECT_FLOAT_EQ(X(), -5.0f);

  // Up and X clockwise, Z counter-clockwise.
  Key(eng::Key::Up, true);
  RunFrames(1);
  Key(eng::Key::Up, false);
  RunFrames(6);
  EXPECT_FLOAT_EQ(Angle(), 270.0f);
  Key(eng::Key::X, true);
  RunFrames(1);
  Key(eng::Key::X, false);
  RunFrames(6);
  EXPECT_FLOAT_EQ(Angle(), 180.0f);
  Key(eng::Key::Z, true);
  RunFrames(1);
  Key(eng::Key::Z, false);
  RunFrames(6);
  EXPECT_FLOAT_EQ(Angle(), 270.0f);

  Key(eng::Key::Down, true);
  RunFrames(1);
  EXPECT_TRUE(scs->IsMoveFast());
  Key(eng::Key::Down, false);
  RunFrames(1);
  EXPECT_FALSE(scs->IsMoveFast());
}

// Before the start button, the keyboard's Enter presses it; the move and turn
// buttons appear while shapes are served.
class StartButtonTest : public GameSceneFixture {};

TEST_F(StartButtonTest, EnterPressesStartAndTheButtonsAppearWhileServing) {
  StartLevel(0);
  RunFrames(1);
  eng::Object* start = scene().Find("Canvas/StartingButton");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(scene().Find("Canvas/LeftButton"), nullptr);  // hidden before the start
  eng::E().input().KeyDown(eng::Key::Enter);
  RunFrames(1);
  eng::E().input().KeyUp(eng::Key::Enter);
  EXPECT_FALSE(start->activeSelf());
  RunFrames(2);
  EXPECT_EQ(Status(), GameStatus::MAKING_PLAYER);
  ASSERT_NE(scs->GetMovingBlock(), nullptr);
  for (const char* name : {"LeftButton", "RightButton", "TurnLeftButton", "TurnRightButton", "FastButton"})
    EXPECT_NE(scene().Find(std::string("Canvas/") + name), nullptr) << name;

  // Once the battle starts they go again.
  gcs->SetGameStatus(GameStatus::START_ACTION);
  RunFrames(1);
  EXPECT_EQ(scene().Find("Canvas/LeftButton"), nullptr);
}

TEST_F(StartButtonTest, WithoutASteeredShapeButtonsOnlySetFlags) {
  StartLevel(0);
  eng::Object* controller = scene().Find("ButtonController");
  ASSERT_NE(controller, nullptr);
  ButtonScript* pad = controller->Get<ButtonScript>();
  pad->OnRightButtonDown();
  pad->OnRightRotateButtonDown();
  pad->OnMoveFastButtonDown();
  RunFrames(3);
  EXPECT_TRUE(scs->IsMoveFast());
  EXPECT_EQ(pad->GetRotationDirection(), ButtonScript::RotationDirection::STAY);
  // The held buttons act on the first shape once it is served.
  PressStart();
  RunFrames(1);
  EXPECT_FLOAT_EQ(Moving()->position().x, -4.5f);  // one step from the start x -5
  EXPECT_GT(Moving()->rotation(), 0.0f);
}

}  // namespace
