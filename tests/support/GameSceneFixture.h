#pragma once
// A game screen with a level built, as the player meets it after pressing
// play: the enemy boat of the stored level stands and the start button waits.
// Shared by the scene assembly, offer and construction control tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerScript.h"
#include "flow/GameStatus.h"
#include "levels/SceneControllerScript.h"
#include "shapes/ShapeScript.h"
#include "support/Frames.h"
#include "support/RunProgram.h"

class GameSceneFixture : public ::testing::Test {
 protected:
  static constexpr float DT = 1.0f / 60.0f;

  // A fresh store holding `level` and `coins`, then the game screen in play
  // mode, run until the enemy boat of the level stands.
  void StartLevel(int level, int coins = GameControllerScript::DEFAULT_COIN) {
    eng::E().Configure(TestRunOptions("assembly"));
    eng::E().settings().SetInt(GameControllerScript::LEVEL, level);
    eng::E().settings().SetInt(GameControllerScript::COIN, coins);
    RegisterGame();
    GameControllerScript::sRestart = true;
    eng::E().LoadScreenNow("GameScene");
    for (int i = 0; i < 5 && Status() != GameStatus::MADE_ENEMY; ++i) RunFrames(1);
    eng::Object* gc = scene().Find("GameController");
    ASSERT_NE(gc, nullptr);
    gcs = gc->Get<GameControllerScript>();
    scs = gc->Get<SceneControllerScript>();
    ASSERT_NE(gcs, nullptr);
    ASSERT_NE(scs, nullptr);
    ASSERT_EQ(Status(), GameStatus::MADE_ENEMY);
  }

  // Starts serving the player's own shapes, as the start button does.
  void PressStart() {
    gcs->SetGameStatus(GameStatus::REQUEST_PLAYER);
    for (int i = 0; i < 3 && Status() == GameStatus::REQUEST_PLAYER; ++i) RunFrames(1);
    ASSERT_EQ(Status(), GameStatus::MAKING_PLAYER);
  }

  eng::Scene& scene() { return eng::E().scene(); }
  GameStatus Status() {
    eng::Object* gc = eng::E().hasScene() ? scene().Find("GameController") : nullptr;
    GameControllerScript* g = gc ? gc->Get<GameControllerScript>() : nullptr;
    return g ? g->GetGameStatus() : GameStatus::ORIGINAL_START;
  }
  eng::Object* Moving() { return scs->GetMovingBlock(); }
  eng::Object* Board() { return scene().Find("AddBoardPref(Clone)"); }
  eng::Object* BoardPart(const char* path) {
    eng::Object* board = Board();
    return board ? board->FindChild(path) : nullptr;
  }
  bool Shown(eng::Object* o) { return o && o->activeInHierarchy(); }
  int Coins() { return eng::E().settings().GetInt(GameControllerScript::COIN, GameControllerScript::DEFAULT_COIN); }

  // Objects whose name is `name` that are not on their way out.
  int CountLive(const std::string& name) {
    int n = 0;
    for (eng::Object* o : scene().AllObjects())
      if (o->name() == name && !o->destroyPending()) ++n;
    return n;
  }
  // Live shapes of the enemy boat, its engine shape not counted.
  int CountEnemyShapes() {
    int n = 0;
    for (eng::Object* o : scene().AllObjects())
      if (ShapeScript* s = o->Get<ShapeScript>();
          s && s->IsEnemyShape() && !o->destroyPending() && o->name() != "ShapeE1Pref(Clone)")
        ++n;
    return n;
  }

  // The landing of the steered shape, as the shape reports it. The shape is
  // taken away, so that the next one, served at the same start, doesn't meet it.
  void Land(float height = 0.0f) {
    if (eng::Object* landed = scs->GetMovingBlock()) scene().Destroy(landed);
    scs->PutHeight(height);
    scs->CallbackForStopAndNext();
  }

  void TearDown() override { GameControllerScript::sRestart = false; }

  GameControllerScript* gcs = nullptr;
  SceneControllerScript* scs = nullptr;
};
