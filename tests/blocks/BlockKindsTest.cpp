// The block kinds: each template's kind and values, the refill delays, the
// engine block's call for help and its deciding death.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "blocks/BlockTemplates.h"
#include "flow/EngineHpTrace.h"
#include "support/BlockWorld.h"
#include "weapons/WeaponScript.h"

namespace {

// Drives blocks in a simulated world: a test writes hit points, a launch or a game status straight
// into the block or the shared gcs, runs frames, then reads back what the block's own update made
// of it. The status has to be set before the frame that should react to it, because the engine
// block acts on whatever gcs holds at that moment. Loops reuse one world for all their cases, so
// each case removes its block or shape and resets the gcs fields it relies on.
class BlockKindsTest : public BlockWorld {
 protected:
  // The engine block of a new engine shape of that side.
  EngineBlockScriptInhBlockScript* Engine(Side side) {
    // Null comes back if the shape, its engine child or the child's script is missing, so tests
    // that use the result unchecked depend on all three.
    ShapeScript* shape = Shape("ShapeE1Pref", {}, side);
    eng::Object* block = shape ? shape->object().FindChild("EngineBlockPref(Clone)") : nullptr;
    return block ? block->Get<EngineBlockScriptInhBlockScript>() : nullptr;
  }
};

// Every block template carries its kind, which takes its values from the
// stat tables and its weapon and refill delay from the kinds' table.
TEST_F(BlockKindsTest, TemplatesCarryTheirKinds) {
  struct Row {
    const char* templateName;
    BlockId id;
    const char* weapon;
    float timeRefill;
  };
  // Five boss templates share BOSS_BLOCK, so a template leads to one kind but a kind does not lead
  // back to one template.
  const Row rows[] = {
      {"EngineBlockPref", BlockId::ENGINE_BLOCK, "EngineWeaponPref", 1},
      {"WoodBlockPref", BlockId::WOOD_BLOCK, "", 1},
      {"MetalBlockPref", BlockId::METAL_BLOCK, "", 1},
      {"BulletBlockPref", BlockId::BULLET_BLOCK, "BulletWeaponPref", 1},
      {"FireBlockPref", BlockId::FIRE_BLOCK, "FireWeaponParticlePref", 1},
      {"RockBlockPref", BlockId::ROCK_BLOCK, "RockWeaponPref", 1},
      {"LaserBlockPref", BlockId::LASER_BLOCK, "LaserWeaponPref", 1},
      {"MotherFireBlockPref", BlockId::MOTHER_BLOCK, "EggWeaponPref", 3},
      {"SleepBlockPref", BlockId::SLEEP_BLOCK, "SleepWeaponPref", 10},
      {"ThunderBlockPref", BlockId::THUNDER_BLOCK, "ThunderWeaponParticlePref", 5},
      {"StoneBlockPref", BlockId::STONE_BLOCK, "", 1},
      {"BombBlockPref", BlockId::BOMB_BLOCK, "BombWeaponPref", 1},
      {"NinjaBlockPref", BlockId::NINJA_BLOCK, "NinjaWeaponPref", 1},
      {"PoisonBlockPref", BlockId::POISON_BLOCK, "PoinsonParticleEffectPref", 1},
      {"OctopasBlockPref", BlockId::OCTOPAS_BLOCK, "OctopasParticleEffectPref", 1},
      {"MissileBlockPref", BlockId::MISSILE_BLOCK, "MissileWeaponPref", 1},
      {"MotherCrabBlockPref", BlockId::MOTHER_CRAB_BLOCK, "CrabEggWeaponPref", 3.5f},
      {"CrabBlockPref", BlockId::CRAB_BLOCK, "CrabWeaponPref", 6},
      {"HealBlockPref", BlockId::HEAL_BLOCK, "HealParticleEffectPref", 1},
      {"BlackBlockPref", BlockId::BLACK_BLOCK, "", 1},
      {"BubbleBlockPref", BlockId::BUBBLE_BLOCK, "", 1},
      {"BossHeadBlockPref", BlockId::BOSS_BLOCK, "", 1},
      {"BossFaceBlcokPref", BlockId::BOSS_BLOCK, "", 1},
      {"BossBodyLeftBlockPref", BlockId::BOSS_BLOCK, "", 1},
      {"BossBlockRightBlockPref", BlockId::BOSS_BLOCK, "", 1},
      {"BossLegsBlockPref", BlockId::BOSS_BLOCK, "", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.templateName);
    BlockScript* b = LoneBlock(r.templateName, {0, 0});
    // A null block ends the whole test here, not just this row, since the lines below dereference
    // it.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->blockId, r.id);
    EXPECT_EQ(b->weaponObjectPref, r.weapon);
    EXPECT_FLOAT_EQ(b->timeRefill, r.timeRefill);
    // Hit points and mass are compared with the gcs tables, so retuning those needs no change
    // here; the refill delays above are literals and do.
    EXPECT_EQ(b->originalHitPoint, gcs->GetHitPoint(r.id));
    EXPECT_FLOAT_EQ(b->mass, gcs->GetBlockMass(r.id));
    const BlockKindValues* kind = FindBlockKind(r.id);
    ASSERT_NE(kind, nullptr);
    // Ties two tables together: the class named by the template must be the class of the kind
    // found through the block's id.
    EXPECT_EQ(FindBlockTemplateInfo(r.templateName)->kindClass, kind->className);
    scene().Destroy(&b->object());
  }
  EXPECT_NE(Engine(Side::Player), nullptr);  // the controller looks it up by this class
}

// One cycle's reload comes the kind's refill delay after the launch.
TEST_F(BlockKindsTest, RefillDelayAfterLaunch) {
  struct Row {
    const char* templateName;
    float seconds;
  };
  const Row rows[] = {{"BulletBlockPref", 1},
                      {"ThunderBlockPref", 5},
                      {"MotherFireBlockPref", 3},
                      {"CrabBlockPref", 6},
                      {"MotherCrabBlockPref", 3.5f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.templateName);
    BlockScript* b = LoneBlock(r.templateName, {0, 0});
    RunFrames(30);
    EXPECT_EQ(b->deltaTimeSumRefill, 0.0f);  // nothing counts before a launch
    b->SetWeaponLaunched();
    int frames = 0;
    // The weaponLaunched flag drops at the reload, which ends the count. A 3.5 s delay expects 3.5
    // x 60 + 1 = 211 frames, give or take one for rounding in the summed time. The longest delay,
    // 6 s, needs about 361, so the cap of 2000 is reached only if no reload comes.
    while (b->weaponLaunched && frames < 2000) {
      RunFrames(1);
      ++frames;
    }
    // Reloaded on the first frame whose summed time is above the delay.
    EXPECT_NEAR(frames, r.seconds * 60.0f + 1.0f, 1.0f);
    // The sum is back at zero after the reload, so the next launch waits the full delay again.
    EXPECT_EQ(b->deltaTimeSumRefill, 0.0f);
    scene().Destroy(&b->object());
  }
}

TEST_F(BlockKindsTest, WeaponlessKindsNeverLoad) {
  for (const char* name : {"WoodBlockPref", "MetalBlockPref", "StoneBlockPref", "BlackBlockPref", "BubbleBlockPref",
                           "BossFaceBlcokPref"}) {
    SCOPED_TRACE(name);
    BlockScript* b = LoneBlock(name, {0, 0});
    // Marked as launched although there is no weapon, so that the refill could run. These kinds
    // have a 1 s delay, and 130 frames is just over two of them.
    b->SetWeaponLaunched();
    RunFrames(130);
    EXPECT_FALSE(b->weaponObject);
    // The children are searched too, as a weapon could hang on the block without weaponObject
    // pointing to it.
    for (eng::Object* child : b->object().children()) EXPECT_EQ(child->Get<WeaponScript>(), nullptr);
    scene().Destroy(&b->object());
  }
}

// No frame is run in this test, so the body type and full hit points must be in place once the
// shape has been made.
TEST_F(BlockKindsTest, EngineIsAPhysicsBodyFromCreation) {
  EngineBlockScriptInhBlockScript* engine = Engine(Side::Player);
  ASSERT_NE(engine, nullptr);
  EXPECT_FALSE(engine->IsEnemyBlock());
  EXPECT_EQ(engine->object().body()->type(), eng::BodyType::Dynamic);
  EXPECT_FLOAT_EQ(engine->GetHitPointRate(), 1.0f);
  // The rate follows the current hit points at once, with no frame between the write and the read.
  engine->hitPoint = engine->originalHitPoint / 4;
  EXPECT_FLOAT_EQ(engine->GetHitPointRate(), 0.25f);
}

// Help is asked once, strictly below three quarters, and only by the player's engine.
TEST_F(BlockKindsTest, EngineCallsForHelpBelowThreeQuarters) {
  struct Case {
    const char* what;
    Side side;
    int belowThreeQuarters;  // hit points under 3/4 of the start
    bool calls;
  };
  // The 50000 rows need an engine that starts with more than 66,666 hit points: three quarters of
  // less would leave nothing, and the death would decide the battle instead.
  const Case cases[] = {
      {"exactly three quarters", Side::Player, 0, false},
      {"one hit point less", Side::Player, 1, true},
      {"far below", Side::Player, 50000, true},
      {"the enemy's engine", Side::Enemy, 50000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineBlockScriptInhBlockScript* engine = Engine(c.side);
    // Set anew for each case, as a case that calls leaves NEED_HELP behind.
    gcs->gameStatus = GameStatus::START_ACTION;
    RunFrames(1);
    engine->hitPoint = engine->originalHitPoint * 3 / 4 - c.belowThreeQuarters;
    RunFrames(1);
    EXPECT_EQ(gcs->gameStatus, c.calls ? GameStatus::NEED_HELP : GameStatus::START_ACTION);
    EXPECT_EQ(engine->HasCalledForHelp(), c.calls);
    // The parent is destroyed so that the whole shape goes, not just its engine block; the frame
    // after it lets the removal finish before the next shape is made.
    scene().Destroy(engine->object().parent());
    RunFrames(1);
  }
}

TEST_F(BlockKindsTest, EngineAsksForHelpOnlyOnce) {
  EngineBlockScriptInhBlockScript* engine = Engine(Side::Player);
  gcs->gameStatus = GameStatus::START_ACTION;
  engine->hitPoint = engine->originalHitPoint / 2;
  RunFrames(1);
  ASSERT_EQ(gcs->gameStatus, GameStatus::NEED_HELP);
  // Moving the status on by hand makes a second call visible, since it would put NEED_HELP back.
  gcs->gameStatus = GameStatus::MAKING_PLAYER_HELP;
  engine->hitPoint = engine->originalHitPoint;  // healed back up
  RunFrames(1);
  engine->hitPoint = engine->originalHitPoint / 2;  // and down again
  RunFrames(1);
  EXPECT_EQ(gcs->gameStatus, GameStatus::MAKING_PLAYER_HELP);
}

// A dead engine decides the battle only while it runs (14 to 17).
TEST_F(BlockKindsTest, EngineDeathDecidesOnlyDuringTheBattle) {
  struct Case {
    GameStatus status;
    Side side;
    bool decides;
  };
  // The first four rows are the running statuses, the last four lie outside them; sides alternate
  // so that both winners occur in each group.
  const Case cases[] = {
      {GameStatus::START_ACTION, Side::Player, true},       {GameStatus::NEED_HELP, Side::Enemy, true},
      {GameStatus::MAKING_PLAYER_HELP, Side::Player, true}, {GameStatus::MADE_PLAYER_HELP, Side::Enemy, true},
      {GameStatus::MAKING_PLAYER, Side::Player, false},     {GameStatus::MADE_PLAYER_ADD, Side::Enemy, false},
      {GameStatus::DECIDED_LOSE, Side::Player, false},      {GameStatus::DISPLAY_WIN, Side::Enemy, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << GameStatusName(c.status) << (c.side == Side::Enemy ? " enemy" : " player"));
    EngineBlockScriptInhBlockScript* engine = Engine(c.side);
    gcs->gameStatus = GameStatus::START_ACTION;
    // Using up the call now keeps it out of the fatal frame, where NEED_HELP could hide the status
    // under test.
    engine->hitPoint = engine->originalHitPoint / 2;  // the player's engine has asked for help already
    RunFrames(1);
    // Both fields are written after that frame: the call for help may have changed the status, and
    // the previous case may have left a winner.
    gcs->winSide = WinSide::YET;
    gcs->gameStatus = c.status;
    engine->hitPoint = 0;
    RunFrames(1);
    const WinSide winner = c.side == Side::Enemy ? WinSide::PLAYER : WinSide::ENEMY;
    EXPECT_EQ(gcs->winSide, c.decides ? winner : WinSide::YET);
    // DECIDED_LOSE stands for a decision either way; only winSide tells who won.
    EXPECT_EQ(gcs->gameStatus, c.decides ? GameStatus::DECIDED_LOSE : c.status);
    EXPECT_EQ(engine->object().FindCollider(eng::ColliderShape::Box), nullptr);  // detached either way
    scene().Destroy(engine->object().parent());
    RunFrames(1);
  }
}

// Killed from full health in one hit: the call for help that the same frame
// would make must not undo the decision.
TEST_F(BlockKindsTest, EngineKilledOutrightStaysDecided) {
  EngineBlockScriptInhBlockScript* player = Engine(Side::Player);
  gcs->gameStatus = GameStatus::START_ACTION;
  player->DecreaseHP(player->originalHitPoint, WeaponId::BULLET_WEAPON);
  // The second frame gives a late call for help the chance to show itself.
  RunFrames(2);
  EXPECT_EQ(gcs->gameStatus, GameStatus::DECIDED_LOSE);
  EXPECT_EQ(gcs->winSide, WinSide::ENEMY);
  EXPECT_FALSE(player->HasCalledForHelp());
}

TEST_F(BlockKindsTest, OnlyTheFirstEngineToDieDecides) {
  EngineBlockScriptInhBlockScript* player = Engine(Side::Player);
  EngineBlockScriptInhBlockScript* enemy = Engine(Side::Enemy);
  gcs->gameStatus = GameStatus::START_ACTION;
  player->hitPoint = 0;
  RunFrames(1);
  ASSERT_EQ(gcs->winSide, WinSide::ENEMY);
  // By now the status is DECIDED_LOSE, outside the running range, so this death must leave the
  // winner alone.
  enemy->hitPoint = 0;
  RunFrames(1);
  EXPECT_EQ(gcs->winSide, WinSide::ENEMY);
  EXPECT_EQ(gcs->gameStatus, GameStatus::DECIDED_LOSE);
}

TEST_F(BlockKindsTest, EngineHitPointsGoToTheTrace) {
  const std::string path = MakeTempDir("hp") + "/trace.jsonl";
  eng::E().OpenTrace(path);
  // Opening and resetting come before the engine exists, because the first event expected is its
  // untouched starting value.
  ResetEngineHpTrace();
  EngineBlockScriptInhBlockScript* engine = Engine(Side::Enemy);
  engine->DecreaseHP(100, WeaponId::BULLET_WEAPON);
  engine->DecreaseHP(0, WeaponId::BULLET_WEAPON);  // no change, nothing new
  eng::E().OpenTrace("");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<nlohmann::json> hp;
  for (const nlohmann::json& line : ParseTrace(text.str()))
    if (line.value("event", "") == "hp") hp.push_back(line);
  // Two events: the starting value and the hit of 100; the hit of 0 adds none. The second is
  // compared with the engine's own hit points, not with the start less 100, so the test does not
  // depend on how damage is worked out.
  ASSERT_EQ(hp.size(), 2u);
  EXPECT_EQ(hp[0]["side"], "enemy");
  EXPECT_EQ(hp[0]["value"], engine->originalHitPoint);
  EXPECT_EQ(hp[1]["value"], engine->hitPoint);
  EXPECT_EQ(hp[1]["max"], engine->originalHitPoint);
}

}  // namespace
