// The engine shell and its pellets: the fan of the burst, the enemy's timed
// burst, the player's burst by touch or after 10.7 s, and the spinning part.
#include <algorithm>
#include <cmath>

#include "support/WeaponWorld.h"
#include "weapons/EngineWeapons.h"

namespace {

// Shell starts the battle, puts the engine block on its side at x = 6 or -6, and launches the
// shell it loads. Launching takes one frame itself, which is why the flight times below are one
// frame longer than the frames the tests run.
class Engine : public WeaponWorld {
 protected:
  // An engine block of a side whose shell is launched and then held at
  // `velocity` (no gravity here), so its flight does not end by range.
  EngineWeaponScriptInhWeaponScript* Shell(Side side, eng::Vec2 velocity) {
    Status(GameStatus::START_ACTION);
    engine = LoneBlock("EngineBlockPref", {side == Side::Enemy ? 6.0f : -6.0f, 0.0f}, side);
    // Keeps the block at its place, so it does not fall during the long flights.
    engine->object().body()->SetGravityScale(0.0f);
    RunFrames(1);
    auto* shell = Launch<EngineWeaponScriptInhWeaponScript>(engine);
    // Set after the launch, which gives the shell a speed of its own. A failed launch is returned
    // as null for the test to report.
    if (shell) shell->object().body()->SetVelocity(velocity);
    return shell;
  }
  // The order is that of the scene search and says nothing about direction; a caller that compares
  // directions has to sort first.
  std::vector<eng::Vec2> PelletVelocities() {
    std::vector<eng::Vec2> out;
    for (eng::Object* p : Live("SmallEngineWeaponPref(Clone)")) out.push_back(p->body()->velocity());
    return out;
  }
  BlockScript* engine = nullptr;
};

// The shell flies at about 36.9 degrees, so the pellets lie between 26.9 and 46.9, all at the
// shell's speed of 5. Turned by 10 degrees, (4, 3) becomes about (3.42, 3.65).
TEST_F(Engine, ABurstFansFivePelletsAroundTheShellsFlight) {
  auto* shell = Shell(Side::Player, {4.0f, 3.0f});
  ASSERT_NE(shell, nullptr);
  const eng::Ref<eng::Object> alive = shell->object().ref();
  shell->BurstCompulsory();
  // The burst is carried out on the next frame, when the shell goes and the pellets appear.
  RunFrames(1);
  EXPECT_FALSE(alive);
  std::vector<eng::Vec2> v = PelletVelocities();
  ASSERT_EQ(v.size(), 5u);
  // Sorting by angle matches the pellets to the rising list of turns. None of these angles is near
  // the half turn, where the order would wrap round.
  std::sort(v.begin(), v.end(), [](eng::Vec2 a, eng::Vec2 b) { return eng::AngleOf(a) < eng::AngleOf(b); });
  const float turns[] = {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(turns[i]);
    const eng::Vec2 want = eng::Rotate({4.0f, 3.0f}, turns[i]);
    EXPECT_NEAR(v[i].x, want.x, 1e-3f);
    EXPECT_NEAR(v[i].y, want.y, 1e-3f);
  }
  for (eng::Object* p : Live("SmallEngineWeaponPref(Clone)")) {
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(p->LayerName(), "PlayerWeapon");
    EXPECT_FLOAT_EQ(p->body()->gravityScale(), 0.5f);
  }
}

TEST_F(Engine, PelletsHitLikeAnyWeaponAndTakeTheirSideFromTheShell) {
  auto* shell = Shell(Side::Enemy, {-4.0f, 0.0f});
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->object().LayerName(), "EnemyWeapon");
  // Out of the pellets' way, so that the two touches delivered below are its only hits.
  BlockScript* wood = LoneBlock("WoodBlockPref", {0.0f, 5.0f});
  shell->BurstCompulsory();
  RunFrames(1);
  std::vector<eng::Object*> pellets = Live("SmallEngineWeaponPref(Clone)");
  ASSERT_EQ(pellets.size(), 5u);
  for (eng::Object* p : pellets) EXPECT_EQ(p->LayerName(), "EnemyWeapon");
  Touch(*pellets[0]->Get<WeaponScript>(), wood);
  // A second pellet on the same block counts in full: 2 x 150 x 10 = 3000.
  Touch(*pellets[1]->Get<WeaponScript>(), wood);
  EXPECT_EQ(Lost(wood), 3000);  // impact 150 at the normal rate, once per pellet
}

// 0.7 s are 42 frames. The checks stand at 41 and 43, one on each side.
TEST_F(Engine, TheEnemyShellBurstsSevenTenthsOfASecondAfterLaunch) {
  auto* shell = Shell(Side::Enemy, {0.0f, 0.0f});
  ASSERT_NE(shell, nullptr);
  const eng::Ref<eng::Object> alive = shell->object().ref();
  RunFrames(40);  // 41 frames of flight: 0.683 s
  EXPECT_TRUE(alive);
  EXPECT_EQ(CountLive("SmallEngineWeaponPref(Clone)"), 0);
  RunFrames(2);  // 0.717 s
  EXPECT_FALSE(alive);
  EXPECT_EQ(CountLive("SmallEngineWeaponPref(Clone)"), 5);
}

TEST_F(Engine, ThePlayerShellBurstsOnTheFrameAfterATouchInFlight) {
  WeaponLog log;
  auto* shell = Shell(Side::Player, {0.0f, 0.0f});
  ASSERT_NE(shell, nullptr);
  // Past the enemy's burst time the player's shell waits; a touch bursts it
  // while it is the shell last reported, until the next one is loaded.
  RunFrames(50);
  // The controller has to hold this very shell and have it marked as in flight, or the touch would
  // be taken as aiming.
  ASSERT_EQ(gcs->playerEngineWeapon.get(), &shell->object());
  ASSERT_TRUE(gcs->playerEngineWeaponStatus);
  const float aim = gcs->GetPlayerEngineWeaponAngle();
  gcs->OnTouchScreen({0.0f, 4.0f});
  EXPECT_EQ(log.Count("Burst"), 1);
  EXPECT_FLOAT_EQ(gcs->GetPlayerEngineWeaponAngle(), aim);  // a touch in flight does not aim
  // The touch orders the burst and logs it at once, but the pellets wait for the next frame.
  EXPECT_EQ(CountLive("SmallEngineWeaponPref(Clone)"), 0);
  RunFrames(1);
  EXPECT_EQ(CountLive("SmallEngineWeaponPref(Clone)"), 5);
}

// 10.7 s are 642 frames. With the launch frame the checks stand at 637 and 643.
TEST_F(Engine, ThePlayerShellBurstsByItselfAfterTenPointSevenSeconds) {
  auto* shell = Shell(Side::Player, {0.0f, 0.0f});
  ASSERT_NE(shell, nullptr);
  const eng::Ref<eng::Object> alive = shell->object().ref();
  RunFrames(636);  // 10.617 s of flight
  EXPECT_TRUE(alive);
  RunFrames(6);  // 10.717 s
  EXPECT_FALSE(alive);
  EXPECT_EQ(CountLive("SmallEngineWeaponPref(Clone)"), 5);
}

// The order matters: the touch sets the aim while no shell is in flight, and the block is built
// afterwards, so its shell is loaded with that aim.
TEST_F(Engine, ANewPlayerShellTakesTheAimAndTheArrowShowsIt) {
  WeaponLog log;
  eng::Object& shape = scene().CreateObject("ShapeE1Pref(Clone)");
  shape.SetPosition({-6.0f, -1.5f});
  // The controller needs the engine's shape before the touch, because the aim is measured from a
  // point on it.
  gcs->enginePlayer = shape.ref();
  Status(GameStatus::START_ACTION);
  // The turning point is (-6 + 0.35, -1.5 - 0.35) = (-5.65, -1.85), and the arrow is expected
  // there too. A touch two units straight above it gives 90 degrees.
  gcs->OnTouchScreen(shape.position() + eng::Vec2{0.35f, -0.35f} + eng::Vec2{0.0f, 2.0f});  // straight up
  BlockScript* block = LoneBlock("EngineBlockPref", {-6.0f, 0.0f});
  RunFrames(1);
  auto* shell = Loaded<EngineWeaponScriptInhWeaponScript>(block);
  ASSERT_NE(shell, nullptr);
  EXPECT_NEAR(shell->object().rotation(), 90.0f, 1e-3f);
  EXPECT_EQ(log.Count("tt:90"), 1);
  eng::Object* arrow = scene().Find("WeaponArrowPref(Clone)");
  ASSERT_NE(arrow, nullptr);
  EXPECT_NEAR(arrow->rotation(), 90.0f, 1e-3f);
  EXPECT_NEAR(arrow->position().x, -5.65f, 1e-4f);
  EXPECT_NEAR(arrow->position().y, -1.85f, 1e-4f);
}

// The part turns 5 degrees a frame, so ten frames give 50. The states in which the player gets a
// helper block count as battle.
TEST_F(Engine, TheEnginePartSpinsOnlyInTheBattle) {
  const struct {
    GameStatus status;
    float turn;
  } cases[] = {
      {GameStatus::MADE_PLAYER_ADD, 0.0f},     {GameStatus::START_ACTION, 50.0f},     {GameStatus::NEED_HELP, 50.0f},
      {GameStatus::MAKING_PLAYER_HELP, 50.0f}, {GameStatus::MADE_PLAYER_HELP, 50.0f}, {GameStatus::DECIDED_LOSE, 0.0f},
  };
  eng::Object& block = scene().CreateObject("EngineBlock");
  // The parts are added before the object is awakened, so they start together with it.
  AddEngineParts(block);
  scene().Awaken(block);
  eng::Object* part = block.FindChild("EnginePart");
  ASSERT_NE(part, nullptr);
  RunFrames(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(GameStatusName(c.status));
    Status(c.status);
    // The part keeps its angle from one case to the next, so each case measures the change and not
    // the angle itself.
    const float before = part->localRotation();
    RunFrames(10);
    EXPECT_NEAR(part->localRotation() - before, c.turn, 1e-3f);
  }
}

}  // namespace
