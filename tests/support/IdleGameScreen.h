#pragma once
// A screen whose "GameController" carries an idle game controller and scene
// controller (their hooks off, so no level is built; tests set the status and
// call the controllers themselves).
#include <string>
#include <string_view>
#include <vector>

#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"
#include "support/RunProgram.h"

// Configures a headless, muted, English run on a fresh data folder, registers
// the game and registers the idle screen `screenName`.
inline void SetUpIdleGameScreen(const std::string& screenName, const std::string& dataTag) {
  eng::E().Configure(TestRunOptions(dataTag));
  RegisterGame();
  GameControllerScript::sRestart = false;
  eng::RegisterScreen(screenName, [](eng::Scene& s) {
    eng::Object& gc = s.CreateObject("GameController");
    gc.Add<GameControllerScript>().SetEnabled(false);
    gc.Add<SceneControllerScript>().SetEnabled(false);
  });
}

// Loads the idle screen afresh and hands out its controllers, with the level
// catalogue built (the scene controller finds the game controller there).
inline bool LoadIdleGameScreen(const std::string& screenName, GameControllerScript*& gcs, SceneControllerScript*& scs) {
  eng::E().LoadScreenNow(screenName);
  eng::Object* gc = eng::E().scene().Find("GameController");
  if (!gc) return false;
  gcs = gc->Get<GameControllerScript>();
  scs = gc->Get<SceneControllerScript>();
  if (!gcs || !scs) return false;
  scs->MakeAllScene();
  return true;
}
