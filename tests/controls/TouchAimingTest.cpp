// Touch aiming in battle: the angle a touch gives, the strip at the bottom
// that touches never reach, touches before the battle, and what a touch does
// while a shell is loaded, in flight or between two shells.
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/TouchInputScript.h"
#include "support/WeaponWorld.h"
#include "weapons/EngineWeapons.h"
#include "weapons/WeaponTuning.h"

namespace {

class TouchAiming : public WeaponWorld {
 protected:
  void SetUp() override {
    WeaponWorld::SetUp();
    eng::Object& shape = scene().CreateObject("ShapeE1Pref(Clone)");
    shape.SetPosition({-6.0f, -1.5f});
    gcs->enginePlayer = shape.ref();
    engineShape = &shape;
    eng::Object& input = scene().CreateObject("TouchInput");
    touch = &input.Add<TouchInputScript>();
    scene().Awaken(input);
    Status(GameStatus::START_ACTION);
    RunFrames(1);
  }
  // The aim origin: the engine shape's place moved down and to the right.
  eng::Vec2 Origin() const { return engineShape->position() + eng::Vec2{0.35f, -0.35f}; }
  float Aim() const { return gcs->GetPlayerEngineWeaponAngle(); }
  void TouchAt(eng::Vec2 p) {
    touch->touchPosition = p;
    touch->HandleTouch();
  }

  eng::Object* engineShape = nullptr;
  TouchInputScript* touch = nullptr;
};

TEST_F(TouchAiming, TheAngleRunsFromTheEnginesRightToTheTouch) {
  const struct {
    const char* name;
    float engineTurn;
    eng::Vec2 offset;  // from the aim origin
    float angle;
  } cases[] = {
      {"above", 0.0f, {0.0f, 1.0f}, 90.0f},         {"right", 0.0f, {1.0f, 0.0f}, 0.0f},
      {"below right", 0.0f, {1.0f, -1.0f}, -45.0f}, {"above left", 0.0f, {-1.0f, 1.0f}, 135.0f},
      {"tilted boat", 30.0f, {0.0f, 1.0f}, 60.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engineShape->SetRotation(c.engineTurn);
    gcs->OnTouchScreen(Origin() + c.offset);
    EXPECT_NEAR(Aim(), c.angle, 1e-3f);
    eng::Object* arrow = scene().Find("WeaponArrowPref(Clone)");
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(eng::WrapAngle(arrow->rotation() - c.angle), 0.0f, 1e-3f);
  }
  EXPECT_EQ(CountLive("WeaponArrowPref(Clone)"), 1);  // made once
}

TEST_F(TouchAiming, TouchesOnTheBottomStripOrBeforeTheBattleAreIgnored) {
  const eng::Vec2 o = Origin();
  const struct {
    GameStatus status;
    float y;
    bool aims;
  } cases[] = {
      {GameStatus::START_ACTION, -2.5f, false},
      {GameStatus::START_ACTION, -2.49f, true},
      {GameStatus::MADE_PLAYER_ADD, 3.0f, false},
      {GameStatus::MADE_PLAYER_HELP, 3.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(GameStatusName(c.status)) + " " + std::to_string(c.y));
    gcs->OnTouchScreen(o + eng::Vec2{1.0f, 0.0f});  // aim at 0 first
    Status(c.status);
    TouchAt({o.x, c.y});  // straight above or below the origin
    EXPECT_EQ(Aim() != 0.0f, c.aims);
    Status(GameStatus::START_ACTION);
  }
}

TEST_F(TouchAiming, AClickOrAFirstTouchOfTheFrameIsTurnedIntoAWorldPoint) {
  const eng::Vec2 target = Origin() + eng::Vec2{0.0f, 2.0f};
  const eng::Vec2 px = scene().camera().WorldToScreen(target);
  eng::E().input().BeginFrame();
  eng::E().input().TouchDown(0, px);
  RunFrames(1);
  EXPECT_NEAR(touch->touchPosition.x, target.x, 0.02f);
  EXPECT_NEAR(touch->touchPosition.y, target.y, 0.02f);
  EXPECT_NEAR(Aim(), 90.0f, 0.5f);
  eng::E().input().BeginFrame();  // the touch stays down: no new aim
  gcs->OnTouchScreen(Origin() + eng::Vec2{1.0f, 0.0f});
  RunFrames(1);
  EXPECT_NEAR(Aim(), 0.0f, 1e-3f);
  eng::E().input().TouchUp(0, px);
  eng::E().input().BeginFrame();
}

TEST_F(TouchAiming, ALoadedShellTurnsWithTheAimAShellInFlightOnlyBursts) {
  WeaponLog log;
  BlockScript* engine = LoneBlock("EngineBlockPref", {-6.0f, 2.0f});
  engine->object().body()->SetGravityScale(0.0f);
  RunFrames(2);
  auto* shell = Loaded<EngineWeaponScriptInhWeaponScript>(engine);
  ASSERT_NE(shell, nullptr);
  TouchAt(Origin() + eng::Vec2{1.0f, 1.0f});
  EXPECT_NEAR(shell->object().rotation(), 45.0f, 1e-3f);
  EXPECT_EQ(log.Count("angle:45"), 1);

  Launch(engine);
  RunFrames(1);
  TouchAt(Origin() + eng::Vec2{0.0f, 1.0f});
  EXPECT_NEAR(Aim(), 45.0f, 1e-3f);
  EXPECT_EQ(log.Count("Burst"), 1);
  RunFrames(1);
  EXPECT_EQ(CountLive("SmallEngineWeaponPref(Clone)"), 5);

  // Between two shells a touch in the battle aims the arrow for the next one.
  TouchAt(Origin() + eng::Vec2{0.0f, 1.0f});
  EXPECT_NEAR(Aim(), 90.0f, 1e-3f);
  EXPECT_EQ(log.Count("Burst"), 1);
}

// What the next touch does is on screen: the arrow is full while a touch
// aims and faded while it bursts; the ring shows on the player's shell only
// while it flies.
TEST_F(TouchAiming, TheArrowAndTheRingShowWhatTheNextTouchDoes) {
  BlockScript* mine = LoneBlock("EngineBlockPref", {-6.0f, 2.0f});
  BlockScript* theirs = LoneBlock("EngineBlockPref", {6.0f, 2.0f}, Side::Enemy);
  for (BlockScript* b : {mine, theirs}) b->object().body()->SetGravityScale(0.0f);
  RunFrames(2);
  auto* shell = Loaded<EngineWeaponScriptInhWeaponScript>(mine);
  auto* enemyShell = Loaded<EngineWeaponScriptInhWeaponScript>(theirs);
  ASSERT_NE(shell, nullptr);
  ASSERT_NE(enemyShell, nullptr);
  const auto ring = [](EngineWeaponScriptInhWeaponScript* s) {
    eng::Object* m = s->object().FindChild("BurstMarker");
    return m && m->sprite() && m->sprite()->visible();
  };
  const auto arrowAlpha = [&] {
    eng::Object* arrow = scene().Find("WeaponArrowPref(Clone)");
    return arrow ? arrow->sprite()->color().a : -1.0f;
  };
  TouchAt(Origin() + eng::Vec2{1.0f, 1.0f});  // brings the arrow
  RunFrames(1);
  EXPECT_FALSE(ring(shell));
  EXPECT_FALSE(gcs->IsPlayerShellInFlight());
  EXPECT_FLOAT_EQ(arrowAlpha(), weapon_tuning::kArrowAlpha);

  Launch(mine);
  Launch(theirs);
  RunFrames(1);
  EXPECT_TRUE(gcs->IsPlayerShellInFlight());
  EXPECT_TRUE(ring(shell));
  EXPECT_FALSE(ring(enemyShell));
  EXPECT_FLOAT_EQ(arrowAlpha(), weapon_tuning::kArrowAlphaWhileBursting);
  // Upright and pulsing, whichever way the shell flies.
  eng::Object* marker = shell->object().FindChild("BurstMarker");
  EXPECT_NEAR(eng::WrapAngle(marker->rotation()), 0.0f, 1e-3f);
  std::vector<float> scales;
  for (int i = 0; i < 15; ++i) {
    RunFrames(1);
    scales.push_back(marker->lossyScale().x);
  }
  EXPECT_GT(*std::max_element(scales.begin(), scales.end()) - *std::min_element(scales.begin(), scales.end()), 0.05f);

  // The touch bursts it: the ring goes with the shell, the arrow aims again.
  const eng::Ref<eng::Object> ringObject = marker->ref();
  TouchAt(Origin() + eng::Vec2{0.0f, 1.0f});
  RunFrames(2);
  EXPECT_FALSE(gcs->IsPlayerShellInFlight());
  EXPECT_FALSE(ringObject);
  for (eng::Object* m : Live("BurstMarker")) EXPECT_FALSE(m->sprite()->visible()) << m->Path();
  EXPECT_FLOAT_EQ(arrowAlpha(), weapon_tuning::kArrowAlpha);
}

}  // namespace

namespace {

// A touch too far out to aim by (its distance overflows, or it is no number
// at all) leaves the aim as it was: no angle that is not a number is stored.
TEST_F(TouchAiming, ATouchTooFarOutLeavesTheAim) {
  const eng::Vec2 o = Origin();
  const eng::Vec2 cases[] = {
      {0.0f, INFINITY}, {-INFINITY, INFINITY}, {std::nanf(""), 0.0f}, {3e38f, -3e38f}, {0.0f, 1e37f},
  };
  for (const eng::Vec2 p : cases) {
    SCOPED_TRACE(std::to_string(p.x) + " " + std::to_string(p.y));
    gcs->OnTouchScreen(o + eng::Vec2{0.0f, 1.0f});  // aim straight up first
    gcs->OnTouchScreen(p);
    EXPECT_TRUE(std::isfinite(Aim()));
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      EXPECT_NEAR(Aim(), 90.0f, 1e-3f);
    }
    const eng::Object* arrow = scene().Find("WeaponArrowPref(Clone)");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(std::isfinite(arrow->rotation()));
  }
}

}  // namespace
