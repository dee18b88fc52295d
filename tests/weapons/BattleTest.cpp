// A whole battle on the game screen: the first level's enemy boat as the game
// builds it, both boats then armed with every kind of weapon block, the
// battle started, and run until an engine dies. And the reach of the enemy's
// engine shell across the gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Registry.h"
#include "blocks/BlockScript.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "flow/GameControllerScript.h"
#include "flow/GameStatus.h"
#include "shapes/ShapeScript.h"
#include "shapes/ShapeTemplates.h"
#include "support/Frames.h"
#include "support/LogLines.h"
#include "support/RunProgram.h"

namespace {

// Shapes that between them carry every weapon block kind, dropped in rows
// onto the player's boat (the enemy's get the same, mirrored).
struct Drop {
  const char* shape;
  eng::Vec2 at;
};
const Drop kArmoury[] = {
    // On the deck: fire behind the engine; rock, octopus and a bomb before it.
    {"ShapeS1Pref", {-6.95f, -1.9f}},
    {"ShapeO2Pref", {-4.9f, -1.6f}},
    {"ShapeO4Pref", {-3.9f, -1.6f}},
    {"ShapeT3Pref", {-3.05f, -1.9f}},
    // The two mothers, a crab on the bomb, poison on the engine.
    {"ShapeO5Pref", {-4.9f, -0.5f}},
    {"ShapeO1Pref", {-3.9f, -0.5f}},
    {"ShapeS3Pref", {-3.05f, -1.3f}},
    {"ShapeJ2Pref", {-6.0f, -0.9f}},
    // Lasers, thunder and healers; then missile, bullet with ninja, sleep.
    {"ShapeX1Pref", {-4.9f, 0.4f}},
    {"ShapeX5Pref", {-3.9f, 0.4f}},
    {"ShapeL5Pref", {-6.0f, 0.3f}},
    {"ShapeJ5Pref", {-4.4f, 1.6f}},
    {"ShapeL2Pref", {-4.4f, 2.7f}},
    {"ShapeT4Pref", {-4.4f, 3.8f}},
    // A crab dropped on the front of the other boat's stack: it swells into
    // the blocks beside it.
    {"ShapeS3Pref", {3.05f, 0.5f}},
};

class Battle : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::E().Configure(TestRunOptions("battle"));
    RegisterGame();
    oldCout_ = std::cout.rdbuf(trace_.rdbuf());
    eng::E().OpenTrace("-");
    GameControllerScript::sRestart = true;
  }
  void TearDown() override {
    GameControllerScript::sRestart = false;
    eng::E().OpenTrace("/dev/null");  // later tests print nothing
    std::cout.rdbuf(oldCout_);
  }
  void Arm(eng::Scene& scene, bool enemy) {
    for (const Drop& d : kArmoury) {
      eng::Object* go = scene.Instantiate(d.shape);
      ASSERT_NE(go, nullptr) << d.shape;
      go->SetPosition({enemy ? -d.at.x : d.at.x, d.at.y});
      ShapeScript* shape = go->Get<ShapeScript>();
      ASSERT_NE(shape, nullptr);
      if (enemy) {
        shape->MakeEnemyShape(0.0f);
      } else {
        // Not steered: each block drops by itself, as a forced drop does.
        shape->MakePlayerShape();
        for (eng::Object* c : go->children())
          if (BlockScript* b = c->Get<BlockScript>()) b->MakeBlockCompulsory();
      }
    }
  }

  std::stringstream trace_;
  std::streambuf* oldCout_ = nullptr;
};

TEST_F(Battle, EveryWeaponOnBothBoatsFightsUntilAnEngineDies) {
  LogLines log;
  eng::E().settings().SetInt(GameControllerScript::LEVEL, 0);
  eng::Scene& scene = eng::E().LoadScreenNow("GameScene");
  eng::Object* gc = scene.Find("GameController");
  ASSERT_NE(gc, nullptr);
  GameControllerScript* gcs = gc->Get<GameControllerScript>();
  for (int i = 0; i < 10 && gcs->GetGameStatus() != GameStatus::MADE_ENEMY; ++i) RunFrames(1);
  ASSERT_EQ(gcs->GetGameStatus(), GameStatus::MADE_ENEMY);
  Arm(scene, false);
  Arm(scene, true);
  RunFrames(240);  // everything settles
  gcs->TestStartActionTrue();

  int frames = 0;
  for (; frames < 150 * 60 && gcs->GetGameStatus() != GameStatus::DECIDED_LOSE; ++frames) RunFrames(1);
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::DECIDED_LOSE) << "undecided after " << frames << " frames";
  EXPECT_NE(gcs->winSide, WinSide::YET);

  // Both engines were hit (healing may bring one back), and the loser's
  // went down to nothing.
  std::map<std::string, std::vector<int>> hp;
  for (const nlohmann::json& line : ParseTrace(trace_.str()))
    if (line["event"] == "hp") hp[line["side"].get<std::string>()].push_back(line["value"].get<int>());
  for (const char* side : {"player", "enemy"}) {
    SCOPED_TRACE(side);
    ASSERT_FALSE(hp[side].empty());
    EXPECT_LT(*std::min_element(hp[side].begin(), hp[side].end()), 100000);
  }
  EXPECT_EQ(hp[gcs->winSide == WinSide::PLAYER ? "enemy" : "player"].back(), 0);

  for (const char* line :
       {"PoisonEffect", "Thunder Lighting", "Crab Trigger0", "Crab Trigger1", "Crab Trigger 2", "Heal"})
    EXPECT_GT(log.Count(line), 0) << line;
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();

  // Spent effects and released clouds clear themselves away: what is left
  // is about the loaded weapons, their sound objects and what is in flight.
  int effects = 0;
  for (eng::Object* o : scene.AllObjects())
    if (!o->parent() && o->emitter()) ++effects;
  EXPECT_LT(effects, 60);
}

// The first level's boats with nothing on them but the engines (the
// player's shell asleep), the battle started, and the enemy's first shell
// followed to the end of its pellets: where each pellet's flight ended, and
// the player's engine hit points after them.
class EnemyShellReach : public Battle {
 protected:
  struct Result {
    std::vector<eng::Vec2> ends;
    int playerEngineHp = 0;
  };
  // `enemyTilt`: the enemy's boat and engine turned up by this many degrees,
  // as the rocking of the boats turns them.
  Result Fire(float enemyTilt) {
    Result r;
    eng::E().settings().SetInt(GameControllerScript::LEVEL, 0);
    eng::Scene& scene = eng::E().LoadScreenNow("GameScene");
    GameControllerScript* gcs = scene.Find("GameController")->Get<GameControllerScript>();
    for (int i = 0; i < 10 && gcs->GetGameStatus() != GameStatus::MADE_ENEMY; ++i) RunFrames(1);
    for (eng::Object* o : scene.AllObjects())
      if (BlockScript* b = o->Get<BlockScript>(); b && b->IsEnemyBlock() && b->blockId != BlockId::ENGINE_BLOCK)
        scene.Destroy(o);
    eng::Object* enemyEngine = gcs->engineEnemy->FindChild("EngineBlockPref(Clone)");
    eng::Object* playerEngine = gcs->enginePlayer->FindChild("EngineBlockPref(Clone)");
    RunFrames(120);  // the engines settle on their decks
    // The rocking turns the enemy's boat clockwise when it lifts its bow.
    gcs->shipEnemy->SetRotation(-enemyTilt);
    enemyEngine->body()->SetType(eng::BodyType::Kinematic);
    enemyEngine->SetRotation(-enemyTilt);
    playerEngine->Get<BlockScript>()->MakeSleepBlock();
    gcs->TestStartActionTrue();
    std::vector<eng::Ref<eng::Object>> pellets;
    std::vector<eng::Vec2> last;
    for (int frame = 0; frame < 6 * 60; ++frame) {
      RunFrames(1);
      if (pellets.empty())
        for (eng::Object* o : scene.AllObjects())
          if (o->name() == "SmallEngineWeaponPref(Clone)") pellets.push_back(o->ref());
      last.resize(pellets.size());
      for (size_t i = 0; i < pellets.size(); ++i)
        if (pellets[i]) last[i] = pellets[i]->position();
    }
    r.ends = last;
    r.playerEngineHp = playerEngine->Get<BlockScript>()->hitPoint;
    return r;
  }
};

TEST_F(EnemyShellReach, WithTheBoatsLevelThePelletsComeDownOnThePlayersBoat) {
  const Result r = Fire(0.0f);
  ASSERT_EQ(r.ends.size(), 5u);
  const float bow = -GameControllerScript::SHIP_X + ship_tuning::kDeckHalfWidth;
  for (eng::Vec2 p : r.ends) {
    EXPECT_LT(p.x, bow + 0.3f) << p.x << ", " << p.y;  // across the gap
    EXPECT_GT(p.y, -3.3f) << p.x << ", " << p.y;       // on the boat, not in the sea
  }
}

TEST_F(EnemyShellReach, WithTheEnemysBowLiftedTheyHitThePlayersEngine) {
  const Result r = Fire(5.0f);
  EXPECT_LT(r.playerEngineHp, 100000);
  EXPECT_EQ(r.playerEngineHp % 1500, 100000 % 1500);  // pellets' hits only
}

}  // namespace
