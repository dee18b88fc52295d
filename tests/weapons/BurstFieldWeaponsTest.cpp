// The bomb and its cloud, the eggs and what hatches from them, the crab, the
// flame, healing, the sleep charm and the thunder cloud with its bolt.
#include <cmath>

#include "support/WeaponWorld.h"
#include "weapons/BurstWeapons.h"
#include "weapons/FieldWeapons.h"

namespace {

using Burst = WeaponWorld;

// Holds a launched weapon where it is (no gravity here), so only the
// contacts the test delivers count.
WeaponScript* Hold(WeaponScript* w) {
  // Crab weapons have no body, so the body is checked before its speed is cleared. A null weapon
  // passes straight through, which lets a test wrap Launch in Hold and still assert on the result
  // afterwards.
  if (w && w->object().body()) w->object().body()->SetVelocity({0.0f, 0.0f});
  return w;
}

// At 60 frames a second the fuse is 90 frames. The checks stand at 88 and 91 frames after the
// first touch. The second touch comes 30 frames in, so a fuse restarted by it would still have 29
// frames to run at the last check, and the bomb would be found alive.
TEST_F(Burst, ABombBurstsOneAndAHalfSecondsAfterItsFirstTouchAndNeverUntouched) {
  BlockScript* thrower = LoneBlock("BombBlockPref", {-3.0f, 0.0f});
  RunFrames(1);
  WeaponScript* bomb = Hold(Launch(thrower));
  ASSERT_NE(bomb, nullptr);
  // The reference turns false once the object is destroyed, so the test can ask about the bomb
  // without touching a pointer that may be gone.
  const eng::Ref<eng::Object> alive = bomb->object().ref();
  RunFrames(300);  // flying free for five seconds
  EXPECT_TRUE(alive);
  EXPECT_EQ(CountLive("BombEffectParticlePref(Clone)"), 0);

  eng::Object& ship = scene().CreateObject("Ship");
  Touch(*bomb, ship);  // anything will do
  RunFrames(30);
  Touch(*bomb, ship);  // a second touch does not restart the fuse
  RunFrames(58);       // 88 frames after the first touch
  EXPECT_TRUE(alive);
  RunFrames(3);
  EXPECT_FALSE(alive);
  std::vector<eng::Object*> clouds = Live("BombEffectParticlePref(Clone)");
  ASSERT_EQ(clouds.size(), 1u);
  // The cloud stands at the scene root with unit scale, independent of the bomb, which is already
  // destroyed at this point.
  EXPECT_EQ(clouds[0]->parent(), nullptr);
  EXPECT_EQ(clouds[0]->localScale(), eng::Vec2(1.0f, 1.0f));
}

// The two blocks stand half a unit above and half a unit below the burst. Distance is therefore
// the same for both, and a difference in damage can come only from their sides.
TEST_F(Burst, TheCloudHurtsOnlyTheOtherSidesBlocksAndOnlyInTheBattle) {
  BlockScript* thrower = LoneBlock("BombBlockPref", {-3.0f, 0.0f});
  BlockScript* ours = LoneBlock("MetalBlockPref", {0.0f, 3.5f});
  BlockScript* theirs = LoneBlock("MetalBlockPref", {0.0f, 2.5f}, Side::Enemy);
  RunFrames(1);
  WeaponScript* bomb = Hold(Launch(thrower));
  bomb->object().SetPosition({0.0f, 3.0f});  // between the two blocks
  eng::Object& ship = scene().CreateObject("Ship");
  Touch(*bomb, ship);
  // 90 frames of fuse and a few more, so the cloud is already out when its collision mask is read.
  RunFrames(95);
  std::vector<eng::Object*> clouds = Live("BombEffectParticlePref(Clone)");
  ASSERT_EQ(clouds.size(), 1u);
  EXPECT_EQ(clouds[0]->emitter()->collidesWith, eng::LayerMask({"EnemyBlock"}));
  RunFrames(60);
  EXPECT_GT(Lost(theirs), 0);
  // How many particles land is left open. Each takes 300 x 10 = 3000, so the loss has to be a
  // whole multiple of that, and the check above rules out zero.
  EXPECT_EQ(Lost(theirs) % 3000, 0) << Lost(theirs);  // impact 300 a particle at the normal rate
  EXPECT_EQ(Lost(ours), 0);

  // A cloud's hits count only while the battle runs.
  BlockScript* target = LoneBlock("MetalBlockPref", {5.0f, 5.0f}, Side::Enemy);
  BlockScript* second = LoneBlock("BombBlockPref", {-3.0f, -3.0f});
  RunFrames(1);
  // This cloud is made by hand from the second block's loaded weapon and set up directly, so
  // single particle hits can be delivered under a chosen game status without waiting for a fuse.
  eng::Object* cloud = scene().Instantiate("BombEffectParticlePref", second->weaponObject.get());
  ASSERT_NE(cloud, nullptr);
  cloud->Get<BombEffectScript>()->SetUp();
  Status(GameStatus::DECIDED_LOSE);
  cloud->Get<BombEffectScript>()->RunParticleHit(target->object());
  EXPECT_EQ(Lost(target), 0);
  // Making a helper block still counts as battle time, so the same call that did nothing after the
  // defeat now takes one particle's 3000.
  Status(GameStatus::MAKING_PLAYER_HELP);
  cloud->Get<BombEffectScript>()->RunParticleHit(target->object());
  EXPECT_EQ(Lost(target), 3000);
}

TEST_F(Burst, AnEnemyBombsCloudLooksForThePlayersBlocks) {
  BlockScript* thrower = LoneBlock("BombBlockPref", {3.0f, 0.0f}, Side::Enemy);
  RunFrames(1);
  WeaponScript* bomb = Hold(Launch(thrower));
  eng::Object& ship = scene().CreateObject("Ship");
  Touch(*bomb, ship);
  // Two frames past the 90-frame fuse: the cloud exists, and its settings can be read while it is
  // young.
  RunFrames(92);
  std::vector<eng::Object*> clouds = Live("BombEffectParticlePref(Clone)");
  ASSERT_EQ(clouds.size(), 1u);
  // The side has to travel from block to bomb to cloud, because the cloud picks the layer it
  // collides with by it.
  EXPECT_TRUE(clouds[0]->Get<BombEffectScript>()->isEnemy);
  EXPECT_EQ(clouds[0]->emitter()->collidesWith, eng::LayerMask({"PlayerBlock"}));
}

// Two seconds are 120 frames. The later bounces come at 30 and 60 frames, and the checks stand at
// 117 and 121. Had a bounce restarted the wait, hatching would slip to 150 or 180 frames and the
// second check would fail.
TEST_F(Burst, AnEggHatchesOnceTwoSecondsAfterItsFirstBounce) {
  BlockScript* mother = LoneBlock("MotherFireBlockPref", {-3.0f, 0.0f});
  RunFrames(1);
  WeaponScript* egg = Hold(Launch(mother));
  ASSERT_NE(egg, nullptr);
  const eng::Ref<eng::Object> alive = egg->object().ref();
  eng::Object& ship = scene().CreateObject("Ship");
  Touch(*egg, ship);
  RunFrames(30);
  Touch(*egg, ship);
  RunFrames(30);
  Touch(*egg, ship);
  RunFrames(57);  // 117 frames after the first bounce
  EXPECT_TRUE(alive);
  EXPECT_EQ(CountLive("ShapeS1Pref(Clone)"), 0);
  RunFrames(4);
  EXPECT_FALSE(alive);
  EXPECT_EQ(CountLive("ShapeS1Pref(Clone)"), 1);
  EXPECT_EQ(CountLive("BirthEffectParticlePref(Clone)"), 1);
  // Four more seconds go well past the time at which the second or third bounce could have hatched
  // a block of its own, so the count of one shows that each egg hatches once.
  RunFrames(240);
  EXPECT_EQ(CountLive("ShapeS1Pref(Clone)"), 1);
}

// Each case follows the side along the whole chain, from mother to egg to shape to block to loaded
// weapon. An error at one link would put a block on the wrong layer or leave it without its
// weapon.
TEST_F(Burst, WhatHatchesIsAFullBlockOfTheEggsSide) {
  const struct {
    const char* mother;
    Side side;
    const char* shape;
    BlockId kind;
    const char* weapon;
  } cases[] = {
      {"MotherFireBlockPref", Side::Player, "ShapeS1Pref(Clone)", BlockId::FIRE_BLOCK, "FireWeaponParticlePref(Clone)"},
      {"MotherFireBlockPref", Side::Enemy, "ShapeS1Pref(Clone)", BlockId::FIRE_BLOCK, "FireWeaponParticlePref(Clone)"},
      {"MotherCrabBlockPref", Side::Player, "ShapeS3Pref(Clone)", BlockId::CRAB_BLOCK, "CrabWeaponPref(Clone)"},
      {"MotherCrabBlockPref", Side::Enemy, "ShapeS3Pref(Clone)", BlockId::CRAB_BLOCK, "CrabWeaponPref(Clone)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mother) + (c.side == Side::Enemy ? " enemy" : " player"));
    BlockScript* mother = LoneBlock(c.mother, {c.side == Side::Enemy ? 3.0f : -3.0f, 0.0f}, c.side);
    RunFrames(1);
    WeaponScript* egg = Hold(Launch(mother));
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->IsEnemyWeapon(), c.side == Side::Enemy);
    // Taken while the egg still exists. Only x is compared later, since the hatched block starts
    // to fall at once and its height changes.
    const eng::Vec2 at = egg->object().position();
    eng::Object& ship = scene().CreateObject("Ship");
    Touch(*egg, ship);
    // 120 frames until hatching, then five for the new block to set itself up and load its weapon.
    RunFrames(125);
    std::vector<eng::Object*> shapes = Live(c.shape);
    ASSERT_EQ(shapes.size(), 1u);
    eng::Object* shape = shapes[0];
    EXPECT_EQ(shape->Get<ShapeScript>()->IsEnemyShape(), c.side == Side::Enemy);
    ASSERT_EQ(shape->children().size(), 1u);
    BlockScript* block = shape->children()[0]->Get<BlockScript>();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->blockId, c.kind);
    EXPECT_EQ(block->IsEnemyBlock(), c.side == Side::Enemy);
    EXPECT_EQ(block->object().LayerName(), c.side == Side::Enemy ? "EnemyBlock" : "PlayerBlock");
    EXPECT_EQ(block->object().body()->type(), eng::BodyType::Dynamic);  // drops at once
    ASSERT_NE(block->weaponObject.get(), nullptr);
    EXPECT_EQ(block->weaponObject->name(), c.weapon);
    EXPECT_NEAR(shape->position().x, at.x, 1e-3f);
    // The shape and the mother go before the next case, because the search by name covers the
    // whole scene and two cases share each shape name. The frame that follows lets the removal
    // take effect.
    scene().Destroy(shape);
    scene().Destroy(mother->object().parent());
    RunFrames(1);
  }
}

// Width grows by 1 a second and height by 0.5, then both run back. At 1.5 s that gives 1 + 1.5 =
// 2.5 by 1 + 0.75 = 1.75, and at 4.5 s the width is 4 - 1.5 = 2.5 again.
TEST_F(Burst, TheCrabSwellsForThreeSecondsAndShrinksForThree) {
  const struct {
    float t;
    eng::Vec2 scale;
  } curve[] = {
      {0.0f, {1.0f, 1.0f}}, {1.5f, {2.5f, 1.75f}}, {3.0f, {4.0f, 2.5f}}, {4.5f, {2.5f, 1.75f}}, {6.0f, {1.0f, 1.0f}}};
  for (const auto& p : curve) {
    SCOPED_TRACE(p.t);
    const eng::Vec2 s = CrabWeaponScriptInhWeaponScript::InflateScale(p.t);
    EXPECT_FLOAT_EQ(s.x, p.scale.x);
    EXPECT_FLOAT_EQ(s.y, p.scale.y);
  }

  BlockScript* crab = LoneBlock("CrabBlockPref", {-3.0f, 0.0f});
  RunFrames(1);
  WeaponScript* w = Launch(crab);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->object().parent(), &crab->object());  // it never leaves its block
  // Without a body the crab is not moved by the physics. It stays with its block and reaches
  // others by its growing scale.
  EXPECT_EQ(w->object().body(), nullptr);
  const eng::Ref<eng::Object> alive = w->object().ref();
  RunFrames(89);  // 1.5 s
  // One frame changes the width by about 0.017 and the height by about 0.008, so these tolerances
  // allow the clock to be one frame off but not two.
  EXPECT_NEAR(w->object().localScale().x, 2.5f, 0.02f);
  EXPECT_NEAR(w->object().localScale().y, 1.75f, 0.01f);
  RunFrames(268);  // 5.95 s
  EXPECT_TRUE(alive);
  // This passes 360 frames, the end of the six-second curve, where the crab is removed.
  RunFrames(4);
  EXPECT_FALSE(alive);
}

TEST_F(Burst, ACrabSwellingIntoAnEnemyBlockHurtsIt) {
  WeaponLog log;
  BlockScript* crab = LoneBlock("CrabBlockPref", {-3.0f, 0.0f});
  BlockScript* wood = LoneBlock("WoodBlockPref", {-2.0f, 0.0f}, Side::Enemy);
  // Both blocks have to be at rest before the launch. If either were still moving, the gap would
  // change and the time of contact could not be predicted.
  crab->MakeBlockCompulsory();  // a landed block, resting like its neighbour
  RunFrames(60);                // both at rest
  Launch(crab);
  int frames = 0;
  while (Lost(wood) == 0 && frames < 180) RunFrames(1), ++frames;
  // The lower bound of two seconds shows that the hit comes from the swelling and not from an
  // overlap at launch. The loop gives up after 180 frames, when the crab is at its widest and can
  // reach no further.
  EXPECT_GT(frames, 120);  // it reaches the block after about 2.1 s
  EXPECT_EQ(CountLive("CrabEffectParticlePref(Clone)"), 1);
  RunFrames(60);
  // The crab goes on overlapping the block during the extra second, yet the loss stays at 150 x 10
  // = 1500, because the damage is tied to entering and not to staying.
  EXPECT_EQ(Lost(wood), 1500);  // once for its one entry; impact 150
  EXPECT_EQ(log.Count("Crab Trigger0"), 1);
  EXPECT_EQ(log.Count("Crab Trigger1"), 1);
  EXPECT_EQ(log.Count("Crab Trigger 2"), 1);
  EXPECT_EQ(Lost(crab), 0);
}

// The burn-out depends on how many launches the block has made. With three earlier launches this
// one is the fourth and costs all 10000 points; with two it is the third and the block is spared.
// A fire block also pays 20 x 10 = 200 for each launch before that.
TEST_F(Burst, CrabAndFireBurnOutTheirOwnBlockFromTheFourthLaunch) {
  const struct {
    const char* block;
    int earlier;
    int lost;
  } cases[] = {
      {"CrabBlockPref", 0, 0},     {"CrabBlockPref", 2, 0},
      {"CrabBlockPref", 3, 10000},                               // all of a crab block's hit points
      {"FireBlockPref", 0, 200},                                 // impact 20 at the normal rate, every launch
      {"FireBlockPref", 2, 200},   {"FireBlockPref", 3, 10000},  // the burn-out leaves nothing for the flame
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.block) + " after " + std::to_string(c.earlier));
    BlockScript* b = LoneBlock(c.block, {-3.0f, 0.0f});
    RunFrames(1);
    // Counts a launch without firing a weapon, so no damage from earlier launches gets into the
    // loss measured below.
    for (int i = 0; i < c.earlier; ++i) b->SetWeaponLaunched();  // the earlier launches
    ASSERT_NE(Launch(b), nullptr);
    // Despite its name this is a number of launches, not a time.
    EXPECT_EQ(b->GetWeaponLaunchTime(), c.earlier + 1);
    EXPECT_EQ(Lost(b), c.lost);
    scene().Destroy(b->object().parent());
    RunFrames(1);
  }
}

// The loaded flame is a small pilot light of size 0.2 that the launch enlarges to 1.5. Unlike the
// poison, octopus and healing particles it keeps its block as parent.
TEST_F(Burst, AFlameGrowsAtLaunchAndClearsAwayAfterItsBlast) {
  BlockScript* fire = LoneBlock("FireBlockPref", {-3.0f, 0.0f});
  RunFrames(1);
  WeaponScript* flame = Loaded(fire);
  ASSERT_NE(flame, nullptr);
  EXPECT_FLOAT_EQ(flame->object().emitter()->startSize, 0.2f);
  EXPECT_EQ(flame->object().emitter()->collidesWith, eng::LayerMask({"EnemyBlock"}));
  Launch(fire);
  EXPECT_FLOAT_EQ(flame->object().emitter()->startSize, 1.5f);
  EXPECT_EQ(flame->object().parent(), &fire->object());  // stays on its block
  // Taken before the long run, because the flame removes itself within these five seconds.
  const eng::Ref<eng::Object> alive = flame->object().ref();
  RunFrames(300);
  EXPECT_FALSE(alive);
}

// A fire block hatched inside the other boat: the other side's blocks stand
// above, below and behind it and diagonally ahead. Its flames fly clear of
// them as a jet; a block straight ahead takes them.
TEST_F(Burst, TheFlameFliesClearOfItsNeighboursAndBurnsWhatStandsAhead) {
  const eng::Vec2 at{-3.0f, 0.0f};
  // Offsets of the seven neighbouring cells on a half-unit grid. The eighth, straight ahead at
  // (0.5, 0), is left out and filled only in the blocked case.
  const eng::Vec2 around[] = {{0.0f, 0.5f},   {0.0f, -0.5f}, {-0.5f, 0.0f}, {-0.5f, 0.5f},
                              {-0.5f, -0.5f}, {0.5f, 0.5f},  {0.5f, -0.5f}};
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "a block ahead" : "nothing ahead");
    BlockScript* fire = LoneBlock("FireBlockPref", at);
    std::vector<BlockScript*> neighbours;
    for (const eng::Vec2 d : around) neighbours.push_back(LoneBlock("WoodBlockPref", at + d, Side::Enemy));
    BlockScript* ahead = blocked ? LoneBlock("MetalBlockPref", at + eng::Vec2{0.5f, 0.0f}, Side::Enemy) : nullptr;
    RunFrames(1);
    WeaponScript* flame = Launch(fire);
    ASSERT_NE(flame, nullptr);
    const eng::Emitter& e = *flame->object().emitter();
    // Few enough frames that flames released early are still in flight when nothing stops them, so
    // the particle count tells a free jet from a blocked one.
    RunFrames(29);  // half a second of the blast: eight flames
    for (const BlockScript* n : neighbours) EXPECT_EQ(Lost(n), 0);
    if (blocked) {
      // A flame ends on the block it hits, so at most the newest one is still on its way.
      EXPECT_LE(e.particleCount(), 1);
      // Each flame costs 20 x 2 = 40. Seven hits, 280 in all, are asked for instead of eight,
      // since the last flame may not have landed yet.
      EXPECT_GE(Lost(ahead), 7 * 40);  // impact 20 at metal's rate of 2 tenths, a flame
    } else {
      // With nothing ahead the flames live on, so nearly all of the eight are still counted.
      EXPECT_GE(e.particleCount(), 7);
    }
    for (BlockScript* b : neighbours) scene().Destroy(b->object().parent());
    if (ahead) scene().Destroy(ahead->object().parent());
    scene().Destroy(fire->object().parent());
    RunFrames(1);
  }
}

// The hits are delivered by hand to a loaded, unlaunched weapon, so the amounts do not depend on
// where particles fall. The side is checked through the collision mask, since a direct call goes
// round it.
TEST_F(Burst, HealingNeverGoesPastFullAndReachesOnlyItsOwnSide) {
  WeaponLog log;
  BlockScript* healer = LoneBlock("HealBlockPref", {-3.0f, 0.0f});
  BlockScript* full = LoneBlock("WoodBlockPref", {-3.0f, 3.0f});
  BlockScript* hurt = LoneBlock("WoodBlockPref", {-3.0f, 4.0f});
  RunFrames(1);
  hurt->DecreaseHP(500, WeaponId::BULLET_WEAPON);  // 5000 down
  auto* heal = Loaded<HealWeaponScriptInhWepaonScript>(healer);
  ASSERT_NE(heal, nullptr);
  EXPECT_EQ(heal->object().emitter()->collidesWith, eng::LayerMask({"PlayerBlock"}));
  Status(GameStatus::START_ACTION);
  heal->RunParticleHit(full->object());
  heal->RunParticleHit(hurt->object());
  // The full block gets the same 2000 points as the hurt one, but its hit points stop at the
  // original value.
  EXPECT_EQ(full->hitPoint, full->originalHitPoint);
  // 500 x 10 = 5000 lost, less 200 x 10 = 2000 healed, leaves 3000.
  EXPECT_EQ(Lost(hurt), 3000);  // impact -200 at the normal rate
  EXPECT_GE(log.Count("Heal"), 2);
  Status(GameStatus::DECIDED_LOSE);
  // Once the battle is decided a hit heals nothing, so the loss stays where it was.
  heal->RunParticleHit(hurt->object());
  EXPECT_EQ(Lost(hurt), 3000);
}

// The ten crosses rain on the block standing on the healer and on that
// block's neighbours, or on the healer and its neighbours when nothing stands
// on it, on either boat (the other side's healer is mirrored): they fall for a
// while before the first lands, several blocks share them, each of the ten
// lands, and a healer with a block on it gets none.
TEST_F(Burst, HealingRainsOnTheBlocksAroundItsTargetAndEveryCrossLands) {
  const eng::Vec2 at{-3.0f, 0.0f};
  const struct {
    const char* name;
    std::vector<eng::Vec2> around;
    // True when a block stands on the healer and catches the crosses meant for that spot.
    bool healerShielded;
  } cases[] = {
      {"a row on the healer", {{-0.5f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}}, true},
      {"nothing on the healer", {{-0.5f, 0.0f}, {0.5f, 0.0f}}, false},
  };
  for (const Side side : {Side::Player, Side::Enemy}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (side == Side::Enemy ? ", enemy" : ", player"));
      BlockScript* healer = LoneBlock("HealBlockPref", at, side);
      // The healer comes first in the list, so it is weakened, counted and cleared away together
      // with its neighbours.
      std::vector<BlockScript*> hurt{healer};
      for (const eng::Vec2 d : c.around) hurt.push_back(LoneBlock("WoodBlockPref", at + d, side));
      RunFrames(1);
      // One hit point leaves room for every cross. A block near full health could hide a hit
      // behind the upper limit.
      for (BlockScript* b : hurt) b->hitPoint = 1;
      // A new log for each case, so the crosses of the previous case are not counted again.
      WeaponLog log;
      ASSERT_NE(Launch(healer), nullptr);
      RunFrames(5);  // a tenth of a second: all still falling
      EXPECT_EQ(log.Count("Heal"), 0);
      RunFrames(115);
      // Two seconds after launch all ten have landed. A cross that missed every block would leave
      // the count short.
      EXPECT_EQ(log.Count("Heal"), 10);
      int healed = 0;
      for (const BlockScript* b : hurt) healed += b->hitPoint > 1 ? 1 : 0;
      // Which block gets which cross is left open; the test asks only that they do not all fall on
      // one.
      EXPECT_GE(healed, 2);
      // Tested in this case only. Without a block on top the healer is a possible target itself.
      if (c.healerShielded) {
        EXPECT_EQ(healer->hitPoint, 1);
      }
      for (BlockScript* b : hurt) scene().Destroy(b->object().parent());
      RunFrames(1);
    }
  }
}

// These weapons leave their block at launch but must not jump: the parent goes and the world
// position stays. Otherwise the particles would start from the wrong place.
TEST_F(Burst, ParticleWeaponsAreReleasedWhereTheyStandAndClearAwayWhenDone) {
  const struct {
    const char* block;
    const char* weapon;
  } cases[] = {{"PoisonBlockPref", "PoinsonParticleEffectPref(Clone)"},
               {"OctopasBlockPref", "OctopasParticleEffectPref(Clone)"},
               {"HealBlockPref", "HealParticleEffectPref(Clone)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    BlockScript* b = LoneBlock(c.block, {-3.0f, 0.0f});
    RunFrames(1);
    WeaponScript* w = Loaded(b);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->object().emitter()->isPlaying());
    // World position, not local, because the local one changes its meaning when the parent is
    // dropped.
    const eng::Vec2 at = w->object().position();
    Launch(b);
    EXPECT_EQ(w->object().parent(), nullptr);
    EXPECT_NEAR(w->object().position().x, at.x, 1e-4f);
    EXPECT_NEAR(w->object().position().y, at.y, 1e-4f);
    EXPECT_TRUE(w->object().emitter()->isPlaying());
    const eng::Ref<eng::Object> alive = w->object().ref();
    RunFrames(300);
    EXPECT_FALSE(alive);
    scene().Destroy(b->object().parent());
    RunFrames(1);
  }
}

TEST_F(Burst, PoisonMarksTheBlocksItHits) {
  WeaponLog log;
  BlockScript* b = LoneBlock("PoisonBlockPref", {-3.0f, 0.0f});
  BlockScript* heal = LoneBlock("HealBlockPref", {3.0f, 0.0f}, Side::Enemy);
  RunFrames(1);
  auto* poison = Loaded<PoisonWeaponScriptInhWeaponScript>(b);
  ASSERT_NE(poison, nullptr);
  EXPECT_EQ(poison->object().emitter()->collidesWith, eng::LayerMask({"EnemyBlock"}));
  Status(GameStatus::START_ACTION);
  // Delivered directly, so exactly one particle hits and the loss and the number of marks are
  // exact: 100 x 10 x 5 = 5000 and one effect.
  poison->RunParticleHit(heal->object());
  EXPECT_EQ(Lost(heal), 5000);  // impact 100, living blocks take it five-fold
  EXPECT_EQ(log.Count("PoisonEffect"), 1);
  EXPECT_EQ(CountLive("PoisonEffectPref(Clone)"), 1);
}

// The charm does almost no damage. Its real effect is on two timers, the block's refill and the
// loaded weapon's launch, which are both put back to -10.
TEST_F(Burst, TheSleepCharmSetsBackTheBlockItStrikesAndItsLoadedWeapon) {
  BlockScript* caster = LoneBlock("SleepBlockPref", {-3.0f, 0.0f});
  BlockScript* gun = LoneBlock("BulletBlockPref", {3.0f, 3.0f}, Side::Enemy);
  RunFrames(1);
  // The launch turns the charm to zero, and one frame of its spin accounts for the 2 degrees
  // expected below.
  WeaponScript* charm = Launch(caster);
  ASSERT_NE(charm, nullptr);
  // Straightened for the throw (then spinning on): straight at the other side.
  EXPECT_NEAR(charm->object().rotation(), 2.0f, 1e-4f);
  EXPECT_NEAR(charm->object().body()->velocity().x, 2.0f, 1e-4f);
  EXPECT_NEAR(charm->object().body()->velocity().y, 0.0f, 1e-4f);
  // Stopped only after the launch speed has been read, since holding it sets that speed to zero.
  Hold(charm);
  WeaponScript* loaded = Loaded(gun);
  ASSERT_NE(loaded, nullptr);
  // A start value other than zero tells setting from subtracting: taking ten off would leave -9.5,
  // while the test expects exactly -10.
  loaded->deltaTimeSumLaunch = 0.5f;
  const eng::Ref<eng::Object> alive = charm->object().ref();
  Touch(*charm, gun);
  EXPECT_FLOAT_EQ(gun->deltaTimeSumRefill, -10.0f);
  EXPECT_TRUE(gun->IsBlockSleep());
  EXPECT_FLOAT_EQ(loaded->deltaTimeSumLaunch, -10.0f);
  EXPECT_EQ(Lost(gun), 10);  // impact 1 at the normal rate
  RunFrames(1);
  EXPECT_FALSE(alive);
  // The ordinary hit spark is not wanted for a charm, even though it struck a block and did
  // damage.
  EXPECT_EQ(CountLive("BulletSparkPref(Clone)"), 0);

  // A charm that strikes anything else is gone without effect.
  BlockScript* second = LoneBlock("SleepBlockPref", {-3.0f, -3.0f});
  RunFrames(1);
  WeaponScript* other = Hold(Launch(second));
  const eng::Ref<eng::Object> otherAlive = other->object().ref();
  eng::Object& ship = scene().CreateObject("ShipPref(Clone)");
  Touch(*other, ship);
  RunFrames(1);
  EXPECT_FALSE(otherAlive);
}

TEST_F(Burst, TheCharmSpinsTwoDegreesAFrameEvenWhileLoaded) {
  BlockScript* caster = LoneBlock("SleepBlockPref", {-3.0f, 0.0f});
  RunFrames(1);
  WeaponScript* charm = Loaded(caster);
  const float before = charm->object().localRotation();
  RunFrames(10);
  // Local rotation leaves out any turning of the block itself, so ten frames give 10 x 2 = 20
  // degrees from the charm alone.
  EXPECT_NEAR(charm->object().localRotation() - before, 20.0f, 1e-3f);
}

class Thunder : public WeaponWorld {
 protected:
  // Runs one frame between building the block and launching, so that its weapon is loaded. The
  // launched cloud is returned, and the block is kept in the fixture.
  ThunderWeaponParticleScriptInhWeaponScript* Cloud(Side side = Side::Player) {
    block = LoneBlock("ThunderBlockPref", {side == Side::Enemy ? 3.0f : -3.0f, -2.0f}, side);
    RunFrames(1);
    return Launch<ThunderWeaponParticleScriptInhWeaponScript>(block);
  }
  BlockScript* block = nullptr;
};

TEST_F(Thunder, TheBoltStrikesThreeUnitsBelowTheMiddleLiveParticle) {
  WeaponLog log;
  auto* cloud = Cloud();
  ASSERT_NE(cloud, nullptr);
  // Four seconds let the cloud fill with enough particles for a middle one to mean something.
  RunFrames(240);
  const std::vector<eng::Particle>& live = cloud->object().emitter()->particles();
  ASSERT_GE(live.size(), 3u);
  // Copied before the next frame, which may move the particles or change the list. With three live
  // particles, 3 / 2 gives index 1, the one in the middle.
  const eng::Vec2 middle = live[live.size() / 2].position;
  cloud->afterLaunchTime = 10.0f;  // strikes on the next frame
  RunFrames(1);
  EXPECT_EQ(log.Count("Thunder Lighting"), 1);
  std::vector<eng::Object*> bolts = Live("ThunderWeaponPref(Clone)");
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_NEAR(bolts[0]->position().x, middle.x, 1e-4f);
  EXPECT_NEAR(bolts[0]->position().y, middle.y - 3.0f, 1e-4f);
  EXPECT_EQ(bolts[0]->parent(), nullptr);
  EXPECT_EQ(bolts[0]->localScale(), eng::Vec2(2.0f, 3.5f));
  EXPECT_EQ(bolts[0]->LayerName(), "PlayerWeapon");
  // Two more seconds with the launch time already past the strike: a cloud that did not remember
  // its bolt would strike again.
  RunFrames(120);
  EXPECT_EQ(log.Count("Thunder Lighting"), 1);  // one bolt a cloud
}

// Clearing the particles also makes the cloud due for removal, so the strike time has to be set
// before the same frame runs. The bolt must come out of that frame before the cloud is gone.
TEST_F(Thunder, ACloudWithoutParticlesStrikesBelowItsOwnPlace) {
  auto* cloud = Cloud(Side::Enemy);
  ASSERT_NE(cloud, nullptr);
  EXPECT_FLOAT_EQ(cloud->object().emitter()->velocityOverLifetime.x, -2.5f);
  cloud->object().emitter()->Stop(true);  // the cloud clears away at the end of this frame
  // Read now, because the cloud does not outlive the frame.
  const eng::Vec2 at = cloud->object().position();
  cloud->afterLaunchTime = 10.0f;
  RunFrames(1);
  std::vector<eng::Object*> bolts = Live("ThunderWeaponPref(Clone)");
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_NEAR(bolts[0]->position().x, at.x, 1e-4f);
  EXPECT_NEAR(bolts[0]->position().y, at.y - 3.0f, 1e-4f);
  EXPECT_EQ(bolts[0]->LayerName(), "EnemyWeapon");
}

// The bolt is visible in even tenths and hidden in odd ones: 0.29 s lies in tenth 2 and is shown,
// 0.3 s starts tenth 3 and is hidden.
TEST_F(Thunder, TheBoltFlickersInTenthsOfASecondAndIsGoneAtHalfASecond) {
  const struct {
    float t;
    bool shown;
  } flicker[] = {{0.0f, true}, {0.05f, true}, {0.1f, false}, {0.15f, false},
                 {0.2f, true}, {0.29f, true}, {0.3f, false}, {0.45f, true}};
  for (const auto& f : flicker) EXPECT_EQ(ThunderWeaponScriptInhWeaponScript::FlickerShown(f.t), f.shown) << f.t;

  auto* cloud = Cloud();
  cloud->object().emitter()->Stop(true);
  cloud->afterLaunchTime = 10.0f;
  RunFrames(1);
  // at() throws when there is no bolt, so the test fails here instead of going on with a bad
  // pointer.
  eng::Object* bolt = Live("ThunderWeaponPref(Clone)").at(0);
  const eng::Ref<eng::Object> alive = bolt->ref();
  RunFrames(3);  // 3 frames: shown
  EXPECT_FLOAT_EQ(bolt->localScale().x, 2.0f);
  RunFrames(5);  // 8 frames, 0.133 s: hidden
  // Hiding sets the width to zero and keeps the height. The bolt object stays alive and can be
  // shown again.
  EXPECT_FLOAT_EQ(bolt->localScale().x, 0.0f);
  EXPECT_FLOAT_EQ(bolt->localScale().y, 3.5f);
  RunFrames(6);  // 14 frames, 0.233 s: shown
  EXPECT_FLOAT_EQ(bolt->localScale().x, 2.0f);
  // 28 frames are 0.467 s, still inside the bolt's life; three more make 0.517 s.
  RunFrames(14);  // 28 frames
  EXPECT_TRUE(alive);
  RunFrames(3);  // 31 frames, past 0.5 s
  EXPECT_FALSE(alive);
}

TEST_F(Thunder, EveryBlockInTheBoltIsStruckOnce) {
  WeaponLog log;
  std::vector<BlockScript*> hit;
  for (float y : {0.0f, 1.0f, 2.0f}) hit.push_back(LoneBlock("MetalBlockPref", {0.0f, y}, Side::Enemy));
  // This block stands within the bolt's reach as well, so it is spared for its side and not for
  // its place.
  BlockScript* ours = LoneBlock("WoodBlockPref", {0.0f, -0.6f});
  RunFrames(60);  // the blocks come to rest
  auto* cloud = Cloud();
  // With no particles left the cloud strikes below its own position, which the next line sets
  // exactly.
  cloud->object().emitter()->Stop(true);
  // The bolt's centre is at 4 - 3 = 1, and half of its height of 3.5 reaches 1.75 each way.
  cloud->object().SetPosition({0.0f, 4.0f});  // the bolt comes down on x = 0, y -0.75 to 2.75
  cloud->afterLaunchTime = 10.0f;
  // Covers the bolt's half second and leaves about ten frames for the sparks to end.
  RunFrames(40);
  // 100 x 10 x 5 = 5000 is a single strike. The bolt stands in the blocks for many frames without
  // hurting them again.
  for (BlockScript* b : hit) EXPECT_EQ(Lost(b), 5000);  // impact 100, metal takes it five-fold
  EXPECT_EQ(Lost(ours), 0);
  EXPECT_EQ(CountLive("ThunderEffectParticlePref(Clone)"), 0);  // their sparks are over
}

}  // namespace
