// The block base: set-up by side, damage and healing through the
// compatibility rate, the eye, death, sleep, dummy blocks and the playing box.
#include <gtest/gtest.h>

#include <cmath>

#include "balance/CompatibilityScript.h"
#include "blocks/BlockFaces.h"
#include "blocks/BlockTemplates.h"
#include "blocks/BlockTuning.h"
#include "engine/Render.h"
#include "support/BlockWorld.h"
#include "support/PlayingBoxEdges.h"
#include "weapons/WeaponScript.h"

namespace {

class BlockCoreTest : public BlockWorld {
 protected:
  void TearDown() override { CompatibilityScript::BuildCompatibilityArray(); }

  // Makes `weapon` hit wood at `rate` tenths.
  static void SetRate(WeaponId weapon, int rate) {
    CompatibilityScript::GetCompatibilityRate(BlockId::WOOD_BLOCK, weapon);  // builds the matrix
    CompatibilityScript::sCompatibilityArray[ToIndex(BlockId::WOOD_BLOCK)][ToIndex(weapon)] = rate;
  }

  static eng::Object* Eye(BlockScript* b) { return b->object().FindChild("EyePref/EyeWhite"); }
  static std::vector<eng::Object*> EyeEffects(BlockScript* b, std::string_view name) {
    std::vector<eng::Object*> out;
    for (eng::Object* c : b->object().FindChild("EyePref")->children())
      if (c->name() == name && !c->destroyPending()) out.push_back(c);
    return out;
  }
};

TEST_F(BlockCoreTest, SidesSetLayerBodyAndEye) {
  struct Case {
    Side side;
    const char* layer;
    eng::BodyType body;
    eng::Color eye;
  };
  const Case cases[] = {
      {Side::Player, "PlayerBlock", eng::BodyType::Kinematic, eng::Color{}},
      {Side::Enemy, "EnemyBlock", eng::BodyType::Dynamic, block_tuning::kEnemyEyeColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    BlockScript* b = LoneBlock("MetalBlockPref", {0, 0}, c.side);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->IsEnemyBlock(), c.side == Side::Enemy);
    EXPECT_EQ(b->object().LayerName(), c.layer);
    ASSERT_NE(b->object().body(), nullptr);
    EXPECT_EQ(b->object().body()->type(), c.body);
    EXPECT_EQ(b->object().body()->constraints(), eng::kFreezePositionX);
    EXPECT_EQ(b->object().body()->gravityScale(), 1.0f);
    EXPECT_EQ(b->object().body()->mass(), gcs->GetBlockMass(BlockId::METAL_BLOCK));
    EXPECT_EQ(Eye(b)->sprite()->color(), c.eye);
    EXPECT_EQ(b->hitPoint, gcs->GetHitPoint(BlockId::METAL_BLOCK));
    EXPECT_EQ(b->originalHitPoint, b->hitPoint);
    EXPECT_TRUE(b->isBlockRead);
    EXPECT_EQ(b->originalEyeLocalScaleX, Eye(b)->localScale().x);
  }
}

// Hit points go down by rate x impact, never below 0 nor above the start;
// the eye narrows with them; the mark shows how strong the hit was.
TEST_F(BlockCoreTest, DamageAndHealingByRate) {
  struct Case {
    const char* what;
    int rate;
    int damageBefore;  // hit points already lost
    int impact;
    int expectedLoss;  // hit points lost afterwards
    bool healEffect;
    float markScale;  // 0: no mark
  };
  const Case cases[] = {
      {"neutral", 10, 0, 30, 300, false, 1.0f},
      {"strong", 11, 0, 30, 330, false, 2.0f},
      {"weak", 9, 0, 30, 270, false, 0.5f},
      {"rate 0 changes nothing but shows the heal", 0, 0, 30, 0, true, 0.0f},
      {"healing at full stays full", -10, 0, 30, 0, true, 0.0f},
      {"healing clamps at the start value", -10, 200, 30, 0, true, 0.0f},
      {"partial heal", -10, 500, 30, 200, true, 0.0f},
      {"exactly the rest leaves 0", 10, 0, 1000, 10000, false, 1.0f},
      {"more than the rest leaves 0", 10, 0, 5000, 10000, false, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetRate(WeaponId::BULLET_WEAPON, c.rate);
    BlockScript* b = LoneBlock("WoodBlockPref", {0, 0});
    ASSERT_EQ(b->originalHitPoint, 10000);
    b->hitPoint -= c.damageBefore;
    LogLines log;
    b->DecreaseHP(c.impact, WeaponId::BULLET_WEAPON);
    EXPECT_EQ(b->hitPoint, b->originalHitPoint - c.expectedLoss);
    EXPECT_FLOAT_EQ(Eye(b)->localScale().x, b->originalEyeLocalScaleX * b->hitPoint / 10000.0f);
    EXPECT_EQ(EyeEffects(b, "DamageHealParticleEffectPref(Clone)").size(), c.healEffect ? 1u : 0u);
    EXPECT_EQ(log.Count("Heal"), c.healEffect ? 1 : 0);
    const std::vector<eng::Object*> marks = EyeEffects(b, "EyeDamagePref(Clone)");
    ASSERT_EQ(marks.size(), c.markScale > 0 ? 1u : 0u);
    if (!marks.empty()) {
      EXPECT_FLOAT_EQ(marks[0]->localScale().x, c.markScale);
    }
  }
}

TEST_F(BlockCoreTest, NegativeRateHalvesTheMarkOfAHitThatStillHurts) {
  SetRate(WeaponId::BULLET_WEAPON, -5);
  BlockScript* b = LoneBlock("WoodBlockPref", {0, 0});
  b->DecreaseHP(-20, WeaponId::BULLET_WEAPON);  // a weapon that heals, against a rate that turns it
  EXPECT_EQ(b->hitPoint, b->originalHitPoint - 100);
  const auto marks = EyeEffects(b, "EyeDamagePref(Clone)");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_FLOAT_EQ(marks[0]->localScale().x, 0.5f);
}

// At 0 hit points the next frame breaks the block out of its shape: every
// joint on it or to it goes, and its solid box; the other joints stay.
TEST_F(BlockCoreTest, DeathDetachesJointsAndTheBox) {
  ShapeScript* shape = Shape("ShapeH1Pref", {-5, 0});  // joins 1-2, 1-3, 3-4
  RunFrames(1);                                        // the joins are made on the first physics step
  std::vector<BlockScript*> b = Blocks(shape);
  ASSERT_EQ(b.size(), 4u);
  ASSERT_TRUE(Joined(b[0]->object(), b[1]->object()));
  ASSERT_TRUE(Joined(b[0]->object(), b[2]->object()));
  ASSERT_TRUE(Joined(b[2]->object(), b[3]->object()));

  b[2]->DecreaseHP(100000, WeaponId::BULLET_WEAPON);
  EXPECT_EQ(b[2]->hitPoint, 0);
  EXPECT_NE(b[2]->object().FindCollider(eng::ColliderShape::Box), nullptr);  // nothing before its frame
  RunFrames(1);
  EXPECT_TRUE(Joined(b[0]->object(), b[1]->object()));
  EXPECT_FALSE(Joined(b[0]->object(), b[2]->object()));
  EXPECT_EQ(FixedJoints(b[2]->object()), 0);
  EXPECT_EQ(b[2]->object().FindCollider(eng::ColliderShape::Box), nullptr);
  ASSERT_NE(b[2]->object().body(), nullptr);  // keeps its body and falls
  RunFrames(2);
  EXPECT_TRUE(Joined(b[0]->object(), b[1]->object()));
}

TEST_F(BlockCoreTest, SleepLastsUntilTheReloadAfterTheNextLaunch) {
  BlockScript* armed = LoneBlock("BulletBlockPref", {-3, 0});
  BlockScript* unarmed = LoneBlock("WoodBlockPref", {-2, 0});
  armed->MakeSleepBlock();
  unarmed->MakeSleepBlock();
  EXPECT_TRUE(armed->IsBlockSleep());
  EXPECT_FLOAT_EQ(armed->deltaTimeSumRefill, -10.0f);
  if (armed->weaponObject) {
    if (WeaponScript* w = armed->weaponObject->Get<WeaponScript>()) {
      EXPECT_FLOAT_EQ(w->deltaTimeSumLaunch, -10.0f);
    }
  }

  RunFrames(120);  // the refill timer waits for a launch, whatever the state
  EXPECT_FLOAT_EQ(armed->deltaTimeSumRefill, -10.0f);
  armed->SetWeaponLaunched();
  EXPECT_EQ(armed->GetWeaponLaunchTime(), 1);
  RunFrames(590);  // -10 s climbs towards 0
  EXPECT_TRUE(armed->IsBlockSleep());
  RunFrames(75);  // past 0 and past timeRefill (1 s): the reload wakes it
  EXPECT_FALSE(armed->IsBlockSleep());
  EXPECT_FALSE(armed->weaponLaunched);
  EXPECT_TRUE(unarmed->IsBlockSleep());  // no weapon, no launch, no waking
}

TEST_F(BlockCoreTest, PlayingBoxIsInclusive) {
  for (const PlayingBoxEdge& c : kPlayingBoxEdges) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    BlockScript* b = LoneBlock("WoodBlockPref", c.at);
    eng::Ref<eng::Object> ref = b->object().ref();
    RunFrames(1);
    EXPECT_EQ(static_cast<bool>(ref), c.stays);
  }
}

TEST_F(BlockCoreTest, DummyBlockHasNoPhysicsAndDoesNothing) {
  BlockScript* b = LoneBlock("BulletBlockPref", {25.0f, 0}, Side::Dummy);  // outside the box
  eng::Ref<eng::Object> ref = b->object().ref();
  EXPECT_TRUE(b->IsDummyBlock());
  RunFrames(2);
  ASSERT_TRUE(ref);
  EXPECT_EQ(b->object().body(), nullptr);
  EXPECT_TRUE(b->object().colliders().empty());
  EXPECT_TRUE(b->object().FindChild(block_tuning::kLandingTriggerChild)->colliders().empty());
  b->hitPoint = 0;
  b->SetWeaponLaunched();
  RunFrames(90);
  EXPECT_TRUE(ref);
  EXPECT_EQ(b->deltaTimeSumRefill, 0.0f);  // its frame step does nothing at all
}

TEST_F(BlockCoreTest, ClearingAndBattleStart) {
  BlockScript* b = LoneBlock("WoodBlockPref", {0, 0}, Side::Enemy);
  RunFrames(1);
  EXPECT_EQ(b->object().body()->constraints(), eng::kFreezePositionX);
  gcs->gameStatus = GameStatus::START_ACTION;
  RunFrames(1);
  EXPECT_EQ(b->object().body()->constraints(), eng::kFreezeNone);
  EXPECT_FALSE(b->stableOnce);
  eng::Ref<eng::Object> ref = b->object().ref();
  gcs->allObjectDestroyInd = true;
  RunFrames(1);
  EXPECT_FALSE(ref);
  gcs->allObjectDestroyInd = false;
}

TEST_F(BlockCoreTest, ForcedDropIsRetriedUntilTheBodyExists) {
  eng::Object& holder = scene().CreateObject("Loose");
  BlockScript& b = holder.Add<WoodBlockScriptInhBlockScript>();
  scene().Awaken(holder);  // no body, no parent
  b.MakeBlockCompulsory();
  EXPECT_TRUE(b.makeBlockCompulsoryInd);
  EXPECT_FALSE(b.makeBlockCompulsoryRigidInd);
  holder.AddBody().SetType(eng::BodyType::Kinematic);
  RunFrames(1);
  EXPECT_TRUE(b.makeBlockCompulsoryRigidInd);
  EXPECT_EQ(holder.body()->type(), eng::BodyType::Dynamic);
}

// The landing trigger is larger than the solid box and lives on a layer that
// weapons never meet, so it can neither take nor deal a hit.
TEST_F(BlockCoreTest, LandingTriggerKeepsOffWeapons) {
  for (const BlockTemplateInfo& info : AllBlockTemplateInfos()) {
    SCOPED_TRACE(std::string(info.name));
    BlockScript* b = LoneBlock(info.name, {0, 0});
    ASSERT_NE(b, nullptr);
    eng::Collider* solid = b->object().FindCollider(eng::ColliderShape::Box);
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(solid->isTrigger());
    EXPECT_EQ(solid->size(), info.size);
    eng::Object* trigger = b->object().FindChild(block_tuning::kLandingTriggerChild);
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->colliders().size(), 1u);
    EXPECT_TRUE(trigger->colliders()[0]->isTrigger());
    EXPECT_GT(trigger->colliders()[0]->size().x, info.size.x);
    EXPECT_GT(trigger->colliders()[0]->size().y, info.size.y);
    for (const char* weapons : {"PlayerWeapon", "EnemyWeapon"})
      EXPECT_FALSE(eng::LayersCollide(trigger->layer(), eng::LayerFromName(weapons)));
    for (const char* solids : {"PlayerBlock", "EnemyBlock", "Default"})
      EXPECT_TRUE(eng::LayersCollide(trigger->layer(), eng::LayerFromName(solids)));
    scene().Destroy(&b->object());
  }
}

}  // namespace
