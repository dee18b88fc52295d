// The weapon base and the projectiles: the launch timer, sides, hits by
// contact and by trigger, the rock's drop, the star's spin, the missile's
// steering and sinking.
#include <cmath>

#include "support/PlayingBoxEdges.h"
#include "support/WeaponWorld.h"
#include "weapons/ProjectileWeapons.h"

namespace {

using Core = WeaponWorld;

// The timer must go strictly past launchTime. With 0.125 s frames the sum is 0.125, then 0.25,
// which equals the limit and keeps the weapon loaded; the third frame makes it 0.375 and launches.
TEST_F(Core, LaunchesOnTheFirstFramePastItsLaunchTimeNeverAtIt) {
  BlockScript* block = LoneBlock("BulletBlockPref", {-3.0f, 0.0f});
  RunFrames(1);
  WeaponScript* w = Loaded(block);
  ASSERT_NE(w, nullptr);
  // Exact binary steps: two frames sum to exactly the launch time.
  w->launchTime = 0.25f;
  Status(GameStatus::START_ACTION);
  RunFrames(2, 0.125f);
  EXPECT_FLOAT_EQ(w->deltaTimeSumLaunch, 0.25f);
  EXPECT_FALSE(w->launchedCheck);
  // A loaded weapon hangs under its block as a child; launching detaches it, so the parent is null
  // afterwards.
  EXPECT_EQ(w->object().parent(), &block->object());
  RunFrames(1, 0.125f);
  EXPECT_TRUE(w->launchedCheck);
  EXPECT_EQ(block->GetWeaponLaunchTime(), 1);
  EXPECT_EQ(w->object().parent(), nullptr);
  ASSERT_NE(w->object().body(), nullptr);
}

// The status is set before each block is created, so all 31 frames, about half a second, pass
// under the status being tried. That is too short for a launch in any case, so the timer alone
// tells the statuses apart.
TEST_F(Core, LaunchTimerCountsOnlyInTheActionStatuses) {
  const struct {
    GameStatus status;
    bool counts;
  } cases[] = {
      {GameStatus::MADE_SCENE, false},        {GameStatus::START_ACTION, true},     {GameStatus::NEED_HELP, true},
      {GameStatus::MAKING_PLAYER_HELP, true}, {GameStatus::MADE_PLAYER_HELP, true}, {GameStatus::DECIDED_LOSE, false},
      {GameStatus::MAKING_PLAYER, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(GameStatusName(c.status));
    Status(c.status);
    BlockScript* block = LoneBlock("BulletBlockPref", {-3.0f, 0.0f});
    RunFrames(31);
    WeaponScript* w = Loaded(block);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->deltaTimeSumLaunch > 0.0f, c.counts);
    EXPECT_FALSE(w->launchedCheck);
  }
}

TEST_F(Core, EachSideShootsAtTheOtherAndHitsItsBlocks) {
  const struct {
    Side shooter, target;
    float x, targetX, direction;
    const char* layer;
  } cases[] = {
      {Side::Player, Side::Enemy, -3.0f, 0.0f, 1.0f, "PlayerWeapon"},
      {Side::Enemy, Side::Player, 3.0f, 0.0f, -1.0f, "EnemyWeapon"},
  };
  // Each case has its own row, y = 5 for the player's shot and y = -5 for the enemy's, so blocks
  // left from the first case are out of the second one's line of fire.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    BlockScript* gun = LoneBlock("BulletBlockPref", {c.x, 5.0f * c.direction}, c.shooter);
    BlockScript* wood = LoneBlock("WoodBlockPref", {c.targetX, 5.0f * c.direction}, c.target);
    RunFrames(1);
    WeaponScript* w = Launch(gun);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->object().LayerName(), c.layer);
    // Multiplying by the direction makes forward speed positive for both sides: a leftward
    // velocity of -9.5 times -1 gives 9.5. At more than 9 units a second the 3 units to the target
    // take under 20 frames, well within the 30 run below.
    EXPECT_GT(w->object().body()->velocity().x * c.direction, 9.0f);
    RunFrames(30);
    EXPECT_EQ(Lost(wood), 1000);  // impact 100 at the normal rate 10
    EXPECT_EQ(Lost(gun), 0);
  }
}

TEST_F(Core, AContactWeaponDamagesOnlyTheFirstOfTwoBlocksItMeets) {
  // The blocks stand off the flight path: the contacts are delivered by hand.
  BlockScript* gun = LoneBlock("BulletBlockPref", {-3.0f, 0.0f});
  BlockScript* a = LoneBlock("WoodBlockPref", {0.0f, 3.0f}, Side::Enemy);
  BlockScript* b = LoneBlock("WoodBlockPref", {0.0f, 3.5f}, Side::Enemy);
  RunFrames(1);
  WeaponScript* w = Launch(gun);
  Touch(*w, a);
  Touch(*w, b);
  EXPECT_EQ(Lost(a), 1000);
  EXPECT_EQ(Lost(b), 0);
  EXPECT_EQ(CountLive("BulletSparkPref(Clone)"), 1);
  // The Ref turns false when the object is destroyed, so it can be tested after the bullet has
  // gone, when w may no longer be used.
  const eng::Ref<eng::Object> bullet = w->object().ref();
  // Five frames are about 0.083 s and seven about 0.117 s, so the two checks lie on either side of
  // the removal.
  RunFrames(5);
  EXPECT_TRUE(bullet);  // gone 0.1 s after the hit
  RunFrames(2);
  EXPECT_FALSE(bullet);
}

TEST_F(Core, ContactsBeforeLaunchOrOutsideTheBattleDoNothing) {
  BlockScript* gun = LoneBlock("BulletBlockPref", {-3.0f, 0.0f});
  BlockScript* wood = LoneBlock("WoodBlockPref", {0.0f, 3.0f}, Side::Enemy);
  RunFrames(1);
  WeaponScript* w = Loaded(gun);
  // The battle is already on here, so only the weapon's being loaded can stop this contact from
  // doing damage.
  Status(GameStatus::START_ACTION);
  Touch(*w, wood);  // still loaded
  EXPECT_EQ(Lost(wood), 0);
  Launch(gun);
  Status(GameStatus::DECIDED_LOSE);
  Touch(*w, wood);
  EXPECT_EQ(Lost(wood), 0);
  Status(GameStatus::START_ACTION);
  Touch(*w, wood);  // the guard was not used up by the ignored contacts
  EXPECT_EQ(Lost(wood), 1000);
}

// Unlike a bullet, the rock has no limit of one hit: both blocks lose 300, and no spark is made.
TEST_F(Core, ARockDamagesEveryBlockItStrikesThenFallsThroughEverything) {
  BlockScript* thrower = LoneBlock("RockBlockPref", {-3.0f, 0.0f});
  BlockScript* a = LoneBlock("WoodBlockPref", {0.0f, -3.0f}, Side::Enemy);
  BlockScript* b = LoneBlock("WoodBlockPref", {0.0f, -3.5f}, Side::Enemy);
  RunFrames(1);
  WeaponScript* rock = Launch(thrower);
  ASSERT_NE(rock, nullptr);
  EXPECT_NEAR(eng::AngleOf(rock->object().body()->velocity()), 20.0f, 0.5f);
  Touch(*rock, a);
  Touch(*rock, b);
  EXPECT_EQ(Lost(a), 300);
  EXPECT_EQ(Lost(b), 300);
  EXPECT_EQ(CountLive("BulletSparkPref(Clone)"), 0);
  RunFrames(61);  // the drop comes a second after the last hit
  // The drop takes away the rock's polygon collider, which is why it can no longer touch anything.
  EXPECT_EQ(rock->object().FindCollider(eng::ColliderShape::Polygon), nullptr);

  // Dropping onto a block, it passes through without a touch.
  Gravity();
  // Without sideways speed the rock falls straight at the block placed one unit beneath it,
  // instead of flying past.
  rock->object().body()->SetVelocity({0.0f, 0.0f});
  BlockScript* below = LoneBlock("MetalBlockPref", rock->object().position() - eng::Vec2{0.0f, 1.0f}, Side::Enemy);
  // The block has to hang still, since the check below compares the two heights: the rock must end
  // more than one unit under it.
  below->object().body()->SetGravityScale(0.0f);
  RunFrames(60);
  EXPECT_LT(rock->object().position().y, below->object().position().y - 1.0f);
  EXPECT_EQ(Lost(below), 0);
}

// The exact loss shows that each block is hit once: 50 x 10 x 5 = 2500, while a second hit would
// make it 5000.
TEST_F(Core, ALaserCrossesAThreeBlockWallDamagingEachBlockOnce) {
  BlockScript* gun = LoneBlock("LaserBlockPref", {-3.0f, 0.0f});
  std::vector<BlockScript*> wall;
  for (float x : {0.0f, 0.5f, 1.0f}) wall.push_back(LoneBlock("MetalBlockPref", {x, 0.0f}, Side::Enemy));
  RunFrames(1);
  WeaponScript* laser = Launch(gun);
  ASSERT_NE(laser, nullptr);
  RunFrames(60);
  for (BlockScript* b : wall) EXPECT_EQ(Lost(b), 2500);  // impact 50, metal takes it five-fold
  EXPECT_GT(laser->object().position().x, 2.0f);
  const eng::Ref<eng::Object> flying = laser->object().ref();
  RunFrames(120);
  EXPECT_FALSE(flying);  // left the playing box
}

TEST_F(Core, AWeaponLeavesOnlyPastTheEdgeOfThePlayingBox) {
  for (const PlayingBoxEdge& c : kPlayingBoxEdges) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    WeaponScript* w = Launch(LoneBlock("BulletBlockPref", {-3.0f, 0.0f}));
    ASSERT_NE(w, nullptr);
    // With the velocity at zero the single frame cannot carry the weapon over an edge, so the
    // position given by the case alone decides whether it stays.
    w->object().body()->SetVelocity({0.0f, 0.0f});
    w->object().SetPosition(c.at);
    const eng::Ref<eng::Object> ref = w->object().ref();
    RunFrames(1);
    EXPECT_EQ(static_cast<bool>(ref), c.stays);
    if (ref) scene().Destroy(ref.get());
  }
}

TEST_F(Core, ANinjaStarTurnsOnceEvery36Frames) {
  BlockScript* thrower = LoneBlock("NinjaBlockPref", {-3.0f, 0.0f});
  RunFrames(1);
  WeaponScript* star = Launch(thrower);
  ASSERT_NE(star, nullptr);
  const float start = star->object().rotation();
  RunFrames(18);
  // Half a turn may wrap to 180 or to -180, hence the absolute value. At 10 degrees a frame, 18
  // frames give 180 and 36 give 360, which wraps to 0.
  EXPECT_NEAR(std::fabs(eng::WrapAngle(star->object().rotation() - start)), 180.0f, 0.01f);
  RunFrames(18);
  EXPECT_NEAR(eng::WrapAngle(star->object().rotation() - start), 0.0f, 0.01f);
  EXPECT_NEAR(star->object().body()->velocity().x, 15.0f, 0.01f);  // spin leaves the flight alone
}

// The missile's target stands at `target` when it is loaded; the engine of
// the player side is put anywhere, since its absence makes every target the
// origin.
class Missile : public WeaponWorld {
 protected:
  // The engines are registered before the block is created because the missile takes its aim while
  // loading, in the frame run here before the launch.
  WeaponScript* Fire(eng::Vec2 target, eng::Vec2 from = {0.0f, 0.0f}) {
    eng::Object& ours = scene().CreateObject("PlayerEngine");
    ours.SetPosition({-6.0f, -1.5f});
    eng::Object& theirs = scene().CreateObject("EnemyEngine");
    theirs.SetPosition(target);
    gcs->enginePlayer = ours.ref();
    gcs->engineEnemy = theirs.ref();
    targetObject = &theirs;
    block = LoneBlock("MissileBlockPref", from);
    RunFrames(1);
    return Launch(block);
  }
  // Returns the signed turn, negative to the right. Wrapping keeps it right across the half
  // circle: from 175 to -175 is 10, not -350. It holds only for turns of less than 180 degrees.
  float Turned(WeaponScript* m, int frames) {
    const float before = m->object().rotation();
    RunFrames(frames);
    return eng::WrapAngle(m->object().rotation() - before);
  }
  BlockScript* block = nullptr;
  eng::Object* targetObject = nullptr;
};

TEST_F(Missile, SteersFastWhenFarOffSlowWhenCloseAndNotAtAllWhenAligned) {
  const struct {
    const char* name;
    eng::Vec2 target;
    float perTenFrames;
  } cases[] = {
      {"45 degrees right", {10.0f, 10.0f}, -10.0f},
      {"45 degrees left", {-10.0f, 10.0f}, 10.0f},
      {"3 degrees right", {0.5f, 10.0f}, -1.0f},
      {"straight up", {0.0f, 10.0f}, 0.0f},
  };
  // Far off, the missile turns 1 degree a frame, and close to its aim 0.1. The target 3 degrees
  // off needs about 2.9, so it is still turning when measured.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WeaponScript* m = Fire(c.target);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(Turned(m, 55), 0.0f, 1e-4f);  // no steering in the first second
    // These frames step over the one-second mark unmeasured, so the ten frames measured next are
    // all steered ones.
    RunFrames(10);
    EXPECT_NEAR(Turned(m, 10), c.perTenFrames, 0.05f);
    // The launched missile is no longer a child of the block, so it has to be destroyed
    // separately.
    scene().Destroy(&m->object());
    scene().Destroy(block->object().parent());
    RunFrames(1);
  }
}

TEST_F(Missile, RisesAlongItsUpAxisGainingOneUnitASecondUpToFour) {
  WeaponScript* m = Fire({0.0f, 30.0f});
  ASSERT_NE(m, nullptr);
  RunFrames(59);  // one second after launch
  EXPECT_NEAR(m->object().body()->velocity().y, 1.0f, 0.02f);
  EXPECT_NEAR(m->object().body()->velocity().x, 0.0f, 1e-4f);
  // Four more seconds of gaining would reach about 5, so a reading of 4 shows the cap.
  RunFrames(240);
  EXPECT_NEAR(m->object().body()->velocity().y, 4.0f, 1e-4f);
}

// The steps of Fire are written out here because the target must move between loading and launch.
// Following the moved target would turn the missile left, giving a positive angle.
TEST_F(Missile, AimsWhereTheTargetStoodWhenItWasLoaded) {
  eng::Object& ours = scene().CreateObject("PlayerEngine");
  eng::Object& theirs = scene().CreateObject("EnemyEngine");
  theirs.SetPosition({10.0f, 10.0f});
  gcs->enginePlayer = ours.ref();
  gcs->engineEnemy = theirs.ref();
  BlockScript* b = LoneBlock("MissileBlockPref", {0.0f, 0.0f});
  RunFrames(1);
  theirs.SetPosition({-10.0f, 10.0f});  // moves after the missile took its aim
  WeaponScript* m = Launch(b);
  RunFrames(70);
  EXPECT_LT(eng::WrapAngle(m->object().rotation()), -5.0f);  // still turning right
}

TEST_F(Missile, SinksTumblingAtOrBelowTheWaterLine) {
  Gravity();
  WeaponScript* m = Fire({10.0f, 10.0f}, {0.0f, -2.75f});
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->object().body()->gravityScale(), 0.5f);
  // Half a second is less than the delay before steering, so the fall and the spin do not come
  // from aiming.
  RunFrames(30);
  EXPECT_LT(m->object().body()->velocity().y, -1.0f);
  EXPECT_GT(std::fabs(m->object().body()->angularVelocity()), 1.0f);
}

}  // namespace
