// The game controller's state machine: the build of a level, the teardown
// and rebuild, the battle's end and the winner's push, the gauges and joins.
#include <climits>

#include "balance/CompatibilityScript.h"
#include "blocks/BlockScript.h"
#include "engine/Ui.h"
#include "engine/assets/Sounds.h"
#include "levels/SceneControllerScript.h"
#include "support/FlowFixture.h"

namespace {

using GS = GameStatus;

const std::vector<std::string> kBuild = {"RE_START", "REQUEST_MAKE_SCENE", "MAKING_ENEMY", "MADE_ENEMY"};

eng::Object* StartButton(eng::Scene& s) { return s.FindByName("Canvas")->FindChild("StartingButton"); }

TEST_F(FlowTest, TitleModeKeepsTheControllerIdle) {
  GameControllerScript::sRestart = false;
  Load();
  RunFrames(3);
  EXPECT_EQ(Gcs().GetSceneController(), nullptr);
  for (const std::string& s : TakeStatuses()) EXPECT_EQ(s, "OPENING");  // only the title's own
  EXPECT_EQ(S().FindByName("Canvas")->FindChild("LevelText")->text()->text(), "");
  EXPECT_FALSE(StartButton(S())->activeSelf());
}

TEST_F(FlowTest, FirstFrameBuildsALevelEndingInMadeEnemy) {
  Load();
  RunFrames(1);
  EXPECT_EQ(TakeStatuses(), kBuild);
  EXPECT_EQ(Gcs().gameStatus, GS::MADE_ENEMY);
  EXPECT_TRUE(StartButton(S())->activeSelf());
  EXPECT_FALSE(S().FindByName("Canvas")->FindChild("Gauge")->activeSelf());
  EXPECT_EQ(S().Find("Canvas/LevelText")->text()->text(), "Level:1");
  EXPECT_EQ(S().Find("DiamondDisplay/CanvasPref/CoinCount")->text()->text(), "200");
}

TEST_F(FlowTest, TeardownWaitsTenFramesThenRebuildsOnTheEleventh) {
  Load();
  RunFrames(1);
  GameControllerScript& gcs = Gcs();
  StartButton(S())->SetActive(false);  // as pressing start does
  gcs.hitPointArray = {7};             // tables keep their values across the cycle
  TakeTrace();

  gcs.SetGameStatus(GS::REQUEST_NEXT);
  RunFrames(5);
  EXPECT_EQ(gcs.GetAllObjectDestoryCounter(), 5);
  gcs.SetGameStatus(GS::REQUEST_NEXT);  // entering again restarts the count
  EXPECT_EQ(gcs.GetAllObjectDestoryCounter(), 0);
  RunFrames(10);
  EXPECT_EQ(gcs.gameStatus, GS::REQUEST_NEXT);
  EXPECT_TRUE(gcs.IsDestoryIndOn());
  EXPECT_EQ(gcs.GetAllObjectDestoryCounter(), 10);
  TakeTrace();

  RunFrames(1);
  std::vector<std::string> expected = {"DESTROY_FINISH", "RE_START"};
  expected.insert(expected.end(), kBuild.begin(), kBuild.end());
  EXPECT_EQ(TakeStatuses(), expected);
  EXPECT_FALSE(gcs.IsDestoryIndOn());
  EXPECT_EQ(gcs.gameStatus, GS::MADE_ENEMY);
  EXPECT_TRUE(StartButton(S())->activeSelf());
  EXPECT_EQ(gcs.GetHitPoint(BlockId::ENGINE_BLOCK), 70);
}

TEST_F(FlowTest, ActionRangeIsFourteenToSeventeen) {
  Load();
  GameControllerScript& gcs = Gcs();
  for (int v = 0; v < GAME_STATUS_COUNT; ++v) {
    gcs.gameStatus = static_cast<GS>(v);
    EXPECT_EQ(gcs.IsActionStart(), v >= 14 && v <= 17) << v;
    EXPECT_EQ(gcs.IsAfterActionStart(), v > 13) << v;
  }
}

// A battle decided with stand-in boats: the winner at `winnerX`.
class BattleEndTest : public FlowTest {
 protected:
  void Decide(WinSide winner, float winnerX) {
    Load();
    RunFrames(1);
    GameControllerScript& gcs = Gcs();
    eng::Object& player = MakeBoat("BoatP", {winner == WinSide::PLAYER ? winnerX : -5.0f, -2.65f});
    eng::Object& enemy = MakeBoat("BoatE", {winner == WinSide::ENEMY ? winnerX : 5.0f, -2.65f});
    gcs.shipPlayer = player.ref();
    gcs.shipEnemy = enemy.ref();
    gcs.SetGameStatus(GS::START_ACTION);
    gcs.winSide = winner;
    gcs.SetGameStatus(GS::DECIDED_LOSE);
  }
};

TEST_F(BattleEndTest, DecisionFreesTheLoserAndHoldsTheWinnerUpright) {
  Decide(WinSide::PLAYER, -5.0f);
  GameControllerScript& gcs = Gcs();
  EXPECT_FALSE(gcs.IsActionStart());  // a second engine death decides nothing
  EXPECT_EQ(gcs.shipEnemy->body()->type(), eng::BodyType::Dynamic);
  EXPECT_EQ(gcs.shipPlayer->body()->constraints(), eng::kFreezePositionY | eng::kFreezeRotation);
  // The push accelerates: each frame's step is larger than the last (a move
  // takes effect in the physics step that follows).
  RunFrames(1);
  float lastX = gcs.shipPlayer->position().x, lastStep = 0.0f;
  for (int i = 0; i < 5; ++i) {
    RunFrames(1);
    const float x = gcs.shipPlayer->position().x;
    EXPECT_GT(x - lastX, lastStep);
    lastStep = x - lastX;
    lastX = x;
  }
  EXPECT_EQ(gcs.gameStatus, GS::DECIDED_LOSE);
}

TEST_F(BattleEndTest, PushEndsOnlyOncePastTheLimit) {
  // At exactly 5.05 the push goes on; the frame after, the boat is past it.
  Decide(WinSide::PLAYER, GameControllerScript::WIN_PUSH_LIMIT_X);
  RunFrames(1);
  EXPECT_EQ(Gcs().shipPlayer->position().x, GameControllerScript::WIN_PUSH_LIMIT_X);
  EXPECT_EQ(Gcs().gameStatus, GS::DECIDED_LOSE);
  RunFrames(1);
  EXPECT_EQ(Gcs().gameStatus, GS::DISPLAY_WIN);
}

TEST_F(BattleEndTest, AWinStoresTheNextLevelAndALossKeepsIt) {
  struct Case {
    WinSide winner;
    float x;
    int storedAfter;
    const char* label;
  } cases[] = {{WinSide::PLAYER, 5.2f, 5, "Level:6"}, {WinSide::ENEMY, -5.2f, 4, "Level:5"}};
  for (const Case& c : cases) {
    NewStore();
    eng::E().settings().SetInt("LEVEL", 4);
    Decide(c.winner, c.x);
    RunFrames(2);
    GameControllerScript& gcs = Gcs();
    EXPECT_EQ(gcs.gameStatus, GS::DISPLAY_WIN);
    EXPECT_EQ(eng::E().settings().GetInt("LEVEL", -1), c.storedAfter);
    EXPECT_EQ(S().Find("Canvas/LevelText")->text()->text(), c.label);
    // The rebuilt level is the stored one.
    gcs.SetGameStatus(GS::REQUEST_NEXT);
    RunFrames(11);
    EXPECT_EQ(gcs.gameStatus, GS::MADE_ENEMY);
    EXPECT_EQ(GameControllerScript::sLevel, c.storedAfter);
    EXPECT_EQ(S().Find("Canvas/LevelText")->text()->text(), c.label);
  }
}

TEST_F(BattleEndTest, WinnerBoatGoneShowsThePanelAtOnce) {
  Decide(WinSide::ENEMY, 3.0f);
  S().Destroy(Gcs().shipEnemy.get());
  RunFrames(1);  // still there in this frame's step
  EXPECT_EQ(Gcs().gameStatus, GS::DECIDED_LOSE);
  RunFrames(1);
  EXPECT_EQ(Gcs().gameStatus, GS::DISPLAY_WIN);
  EXPECT_EQ(eng::E().settings().GetInt("LEVEL", 0), 0);
}

// An engine shape stand-in: a shape object with its "EngineBlockPref(Clone)".
eng::Object& MakeEngine(eng::Scene& s, eng::Vec2 at, int hp, int max) {
  eng::Object& shape = s.CreateObject("Engine");
  shape.SetPosition(at);
  eng::Object& block = s.CreateObject("EngineBlockPref(Clone)", &shape);
  block.AddBody();
  BlockScript& bs = block.Add<BlockScript>();
  bs.SetEnabled(false);  // only its hit points are read
  bs.hitPoint = hp;
  bs.originalHitPoint = max;
  return shape;
}

TEST_F(FlowTest, GaugesShowEngineHitPointsInTheBattle) {
  Load();
  RunFrames(1);
  GameControllerScript& gcs = Gcs();
  gcs.enginePlayer = MakeEngine(S(), {-6.0f, -1.5f}, 75, 100).ref();
  gcs.engineEnemy = MakeEngine(S(), {6.0f, -1.5f}, 0, 0).ref();  // no starting value: left alone
  gcs.SetGameStatus(GS::START_ACTION);
  EXPECT_TRUE(S().Find("Canvas/Gauge"));
  RunFrames(1);
  EXPECT_FLOAT_EQ(gcs.gaugePlayer->fillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(gcs.gaugeEnemy->fillAmount(), 1.0f);
}

TEST_F(FlowTest, EndOfConstructionJoinsEachBoatToItsEngine) {
  Load();
  RunFrames(1);
  GameControllerScript& gcs = Gcs();
  eng::Object& boat = MakeBoat("BoatP", {-5.0f, -2.65f});
  eng::Object& engine = MakeEngine(S(), {-6.0f, -1.5f}, 100, 100);
  gcs.shipPlayer = boat.ref();
  gcs.enginePlayer = engine.ref();
  gcs.shipEnemy = nullptr;  // a side without its boat is skipped
  gcs.SetGameStatus(GS::MADE_PLAYER_ADD);
  ASSERT_EQ(boat.joints().size(), 1u);
  eng::Joint* joint = boat.joints()[0];
  EXPECT_EQ(joint->connectedBody().get(), engine.FindChild("EngineBlockPref(Clone)"));
  EXPECT_TRUE(joint->enableCollision());
  EXPECT_FALSE(joint->autoConfigureConnectedAnchor());
  EXPECT_NEAR(joint->connectedAnchor().x, 1.0f, 1e-5f);  // the boat's origin seen from the engine
  EXPECT_NEAR(joint->connectedAnchor().y, -1.15f, 1e-5f);
}

TEST_F(FlowTest, EnginePositionByFlag) {
  Load();
  RunFrames(1);
  GameControllerScript& gcs = Gcs();
  gcs.enginePlayer = nullptr;
  EXPECT_EQ(gcs.GetEnginePosition(true), eng::Vec2());
  gcs.enginePlayer = MakeEngine(S(), {-6.0f, -1.5f}, 1, 1).ref();
  gcs.engineEnemy = MakeEngine(S(), {6.0f, -1.5f}, 1, 1).ref();
  EXPECT_EQ(gcs.GetEnginePosition(true), eng::Vec2(-6.0f, -1.5f));
  EXPECT_EQ(gcs.GetEnginePosition(false), eng::Vec2(6.0f, -1.5f));
}

TEST_F(FlowTest, StatTablesThroughTheController) {
  Load();
  GameControllerScript& gcs = Gcs();
  struct {
    int got, want;
  } ints[] = {
      {gcs.GetHitPoint(BlockId::ENGINE_BLOCK), 100000},
      {gcs.GetHitPoint(BlockId::NONE_BLOCK), 0},
      {gcs.GetHitPoint(BlockId::STONE_BLOCK), 1000000},
      {gcs.GetImpact(WeaponId::HEAL_WEAPON), -200},
      {gcs.GetImpact(WeaponId::ENGINE_WEAPON), 500},
      {gcs.GetHitPoint(static_cast<BlockId>(BLOCK_ID_COUNT)), StatTables::HIT_POINT_FILL},
  };
  for (auto& c : ints) EXPECT_EQ(c.got, c.want);
  struct {
    float got, want;
  } floats[] = {
      {gcs.GetBlockMass(BlockId::ROCK_BLOCK), 20.0f},
      {gcs.GetWeaponMass(WeaponId::BULLET_WEAPON), 0.02f},
      {gcs.GetWeaponLaunchTime(WeaponId::THUNDER_WEAPON_PARTICLE), 11.0f},
      {gcs.GetWeaponSpeed(WeaponId::NINJA_WEAPON), 15.0f},
      {gcs.GetWeaponSpeed(static_cast<WeaponId>(-1)), StatTables::WEAPON_SPEED_FILL},
  };
  for (auto& c : floats) EXPECT_EQ(c.got, c.want);
}

TEST_F(FlowTest, CompatibilityMatrixIsBuiltOnTheScreen) {
  CompatibilityScript::sCompatibilityArray.clear();
  Load();
  RunFrames(1);
  ASSERT_EQ(CompatibilityScript::sCompatibilityArray.size(), static_cast<size_t>(BLOCK_ID_COUNT));
  EXPECT_EQ(CompatibilityScript::sCompatibilityArray[ToIndex(BlockId::STONE_BLOCK)][ToIndex(WeaponId::ROCK_WEAPON)],
            500);
}

TEST_F(FlowTest, AllLevelsWonLoadsTheEndingAndBuildsNothingMore) {
  Load();
  RunFrames(1);
  const int last = Gcs().GetSceneController()->GetLastSceneNumber();
  eng::E().settings().SetInt("LEVEL", last + 1);
  Load();
  TakeTrace();
  RunFrames(1);
  EXPECT_EQ(TakeStatuses(), std::vector<std::string>{"RE_START"});
  for (auto& spawn : TakeTrace("spawn")) {
    EXPECT_NE(spawn["value"], "ShipPref(Clone)");
    EXPECT_NE(spawn["value"], "ShapeE1Pref(Clone)");
  }
  EXPECT_EQ(S().screenName(), "EndingScene");

  // The ending's controller: a restart cycle does nothing more.
  auto* ending = S().FindByName("GameController")->Get<EndingGameControllerScriptInhGameControllerScript>();
  ASSERT_NE(ending, nullptr);
  RunFrames(1);
  TakeTrace();
  ending->SetGameStatus(GS::DESTROY_FINISH);
  EXPECT_EQ(TakeStatuses(), (std::vector<std::string>{"DESTROY_FINISH", "RE_START"}));
  EXPECT_EQ(ending->gameStatus, GS::RE_START);
}

class DebugTextTest : public FlowTest {
 protected:
  DebugTextTest() { debugText = true; }
};

TEST_F(DebugTextTest, StatusNamesArePrefixedNewestFirst) {
  GameControllerScript::sRestart = false;
  Load();
  RunFrames(1);
  const std::string title = S().Find("Canvas/DebugLog")->text()->text();
  EXPECT_EQ(title.substr(title.size() - 9), "--start--") << title;
  GameControllerScript::sRestart = true;
  Load();
  RunFrames(1);
  const std::string text = S().Find("Canvas/DebugLog")->text()->text();
  EXPECT_EQ(text.rfind("MADE_ENEMY\nMAKING_ENEMY\nREQUEST_MAKE_SCENE\nRE_START\n--start--", 0), 0u) << text;
}

}  // namespace

// Nothing of a level may outlive it: after each teardown and rebuild, and
// once the sound objects have followed their weapons (about a second), the
// screen holds the same objects as after the first build.
TEST_F(FlowTest, RebuildLeavesNothingOfTheOldLevelBehind) {
  eng::E().settings().SetInt("LEVEL", 3);  // no instruction overlay, which only the start button removes
  Load();
  RunFrames(90);
  const int afterFirstBuild = S().liveObjectCount();
  for (int round = 0; round < 2; ++round) {
    Gcs().SetGameStatus(GS::REQUEST_NEXT);
    RunFrames(12);
    EXPECT_EQ(Gcs().gameStatus, GS::MADE_ENEMY);
    RunFrames(78);
    EXPECT_EQ(S().liveObjectCount(), afterFirstBuild) << "round " << round;
  }
  int engineShapes = 0;
  for (eng::Object* o : S().AllObjects()) engineShapes += o->name() == "ShapeE1Pref(Clone)";
  EXPECT_EQ(engineShapes, 2);
}

namespace {

// A muted run makes no sound at all: the built-in player starts a battle
// (the battle music, shots, hits, the end's sting) and not one clip is synthesised.
TEST_F(FlowTest, AMutedBattleSynthesisesNoSound) {
  eng::E().mutableOptions().autoplay = true;
  const long before = eng::assets::SynthesizedClipCount();
  Load();
  bool battle = false;
  for (int frame = 0; frame < 3 * 60 * 60 && Gcs().GetGameStatus() != GS::DISPLAY_WIN; ++frame) {
    RunFrames(1);
    battle = battle || Gcs().GetGameStatus() == GS::START_ACTION;
  }
  eng::E().mutableOptions().autoplay = false;
  EXPECT_TRUE(battle);
  EXPECT_EQ(Gcs().GetGameStatus(), GS::DISPLAY_WIN);
  EXPECT_EQ(eng::assets::SynthesizedClipCount(), before);
}

}  // namespace
