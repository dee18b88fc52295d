#pragma once
// Test helpers for the screens and the ad broker: the engine set up headless
// with a fresh data folder and chosen video networks, frames as the game
// loop runs them, a small screen with just what the after-game sequence
// touches, clicks on buttons by path, and the debug log lines.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsHandleScript.h"
#include "app/Registry.h"
#include "engine/Ads.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Ui.h"
#include "flow/GameControllerScript.h"
#include "support/Frames.h"
#include "support/LogLines.h"
#include "support/RunProgram.h"

namespace screentest {

inline constexpr float DT = 1.0f / 60.0f;
inline constexpr int LOAD_FRAMES = 30;    // a simulated video load, 0.5 s
inline constexpr int VIDEO_FRAMES = 120;  // a headless video, 2 s

// A fresh program run: headless, the given networks and video result, an
// empty store, nothing set up by the broker yet, title mode.
inline void FreshRun(const char* ads = "ab", const char* result = "finish", const char* lang = "en") {
  eng::Options o = TestRunOptions("screens");
  o.ads = ads;
  o.adsResult = result;
  o.lang = lang;
  eng::E().Configure(o);
  eng::ResetAds();
  AdsHandleScript::ResetForNewRun();
  GameControllerScript::sRestart = false;
  GameControllerScript::sLevel = 0;
  RegisterGame();
}

// "GameController" (GameControllerScript and AdsHandleScript), the level
// text and the coin display: what the reward policy and the boards use.
inline void BuildPolicyScreen(eng::Scene& scene) {
  eng::Object& gc = scene.CreateObject("GameController");
  gc.Add<GameControllerScript>();
  AddAdsHandle(gc);
  eng::Object& canvas = scene.CreateObject("Canvas");
  canvas.AddCanvas();
  scene.CreateObject("LevelText", &canvas).AddText();
  eng::Object& display = scene.CreateObject("DiamondDisplay");
  eng::Object& inner = scene.CreateObject("CanvasPref", &display);
  inner.AddCanvas();
  scene.CreateObject("CoinCount", &inner).AddText();
}

inline eng::Scene& LoadPolicyScreen() {
  if (!eng::FindScreen("PolicyTestScreen")) eng::RegisterScreen("PolicyTestScreen", BuildPolicyScreen);
  return eng::E().LoadScreenNow("PolicyTestScreen");
}

inline GameControllerScript* Controller() {
  eng::Object* gc = eng::E().scene().Find("GameController");
  return gc ? gc->Get<GameControllerScript>() : nullptr;
}

inline AdsHandleScript* Broker() {
  eng::Object* gc = eng::E().scene().Find("GameController");
  return gc ? gc->Get<AdsHandleScript>() : nullptr;
}

inline int StoredCoins() {
  return eng::E().settings().GetInt(GameControllerScript::COIN, GameControllerScript::DEFAULT_COIN);
}

// A click on the shown button at `path`, as the headless script makes it;
// false when no such button is shown.
inline bool Click(std::string_view path) {
  eng::UiButton* b = eng::FindButton(eng::E().scene(), path);
  if (!b) return false;
  b->Press();
  b->Release(true);
  return true;
}

inline bool Shown(std::string_view path) { return eng::E().scene().Find(path) != nullptr; }

// Live copies named `name` (not on their way out).
inline int CountLive(std::string_view name) {
  int n = 0;
  for (eng::Object* o : eng::E().scene().AllObjects())
    if (o->name() == name && !o->destroyPending()) ++n;
  return n;
}

}  // namespace screentest
