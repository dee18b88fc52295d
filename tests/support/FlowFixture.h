#pragma once
// A game screen run frame by frame inside the test, with a fresh settings
// store and the trace captured.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerScript.h"
#include "support/Frames.h"
#include "support/RunProgram.h"

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGame();
    NewStore();
    oldCout_ = std::cout.rdbuf(trace_.rdbuf());
    eng::E().OpenTrace("-");
    GameControllerScript::sRestart = true;
  }

  // An empty settings store in a new data folder, as on a fresh install.
  void NewStore() {
    eng::Options o = TestRunOptions("flow");
    o.debugText = debugText;
    o.autoplay = autoplay;
    eng::E().Configure(o);
    GameControllerScript::sLevel = 0;
  }

  void TearDown() override {
    GameControllerScript::sRestart = false;
    std::cout.rdbuf(oldCout_);
  }

  eng::Scene& Load(const char* screen = "GameScene") { return eng::E().LoadScreenNow(screen); }

  eng::Scene& S() { return eng::E().scene(); }
  GameControllerScript& Gcs() {
    eng::Object* gc = S().FindByName("GameController");
    EXPECT_NE(gc, nullptr);
    return *gc->Get<GameControllerScript>();
  }

  // Trace lines written since the last call, by event name ("" for all).
  std::vector<nlohmann::json> TakeTrace(const std::string& event = "") {
    std::vector<nlohmann::json> out;
    for (auto& line : ParseTrace(trace_.str()))
      if (event.empty() || line["event"] == event) out.push_back(line);
    trace_.str("");
    return out;
  }
  std::vector<std::string> TakeStatuses() {
    std::vector<std::string> out;
    for (auto& line : TakeTrace("status")) out.push_back(line["value"]);
    return out;
  }

  // A stand-in boat: a kinematic body with a hull.
  eng::Object& MakeBoat(const char* name, eng::Vec2 at) {
    eng::Object& boat = S().CreateObject(name);
    boat.SetPosition(at);
    boat.AddBody().SetType(eng::BodyType::Kinematic);
    boat.AddBoxCollider({4.5f, 0.6f});
    return boat;
  }

  bool debugText = false;
  bool autoplay = false;  // the built-in player plays (it is made with the game screen)

 private:
  std::stringstream trace_;
  std::streambuf* oldCout_ = nullptr;
};
