#pragma once
// A small world for block, shape and boat tests: a screen with the object
// "GameController" carrying an idle game controller and scene controller
// (their hooks are off, so nothing builds a level; tests set the status and
// call the controllers themselves), plus helpers to make shapes, blocks and
// boats and to run frames. Shared by tests/blocks and tests/shapes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/Registry.h"
#include "blocks/BlockKinds.h"
#include "blocks/BlockScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "flow/GameControllerScript.h"
#include "flow/GameStatus.h"
#include "levels/SceneControllerScript.h"
#include "shapes/ShapeScript.h"
#include "shapes/ShipScript.h"
#include "support/Frames.h"
#include "support/IdleGameScreen.h"
#include "support/LogLines.h"
#include "support/RunProgram.h"

enum class Side { Player, Enemy, Dummy };

class BlockWorld : public ::testing::Test {
 protected:
  static constexpr float DT = 1.0f / 60.0f;

  void SetUp() override {
    SetUpIdleGameScreen("BlockWorld", "blocks");
    Reload();
  }

  // A fresh screen with idle controllers.
  void Reload() { ASSERT_TRUE(LoadIdleGameScreen("BlockWorld", gcs, scs)); }

  // Serves the first own shape of level 1 as the steered shape, as the start
  // button does; returns it.
  ShapeScript* Serve() {
    scs->PutPlayerBlockOriginal(0);
    eng::Object* moving = scs->GetMovingBlock();
    return moving ? moving->Get<ShapeScript>() : nullptr;
  }

  // Player shapes that are not display-only: those served so far and any the test made.
  int PlayerShapes() {
    int n = 0;
    for (eng::Object* o : scene().AllObjects())
      if (ShapeScript* s = o->Get<ShapeScript>(); s && !s->IsEnemyShape() && !s->IsDummyShape() && !o->destroyPending())
        ++n;
    return n;
  }

  eng::Scene& scene() { return eng::E().scene(); }

  // A shape made from `templateName` at `at` for a side (enemy shapes turned by
  // `angle` after mirroring).
  ShapeScript* Shape(std::string_view templateName, eng::Vec2 at, Side side = Side::Player, float angle = 0.0f) {
    eng::Object* go = scene().Instantiate(templateName);
    if (go == nullptr) return nullptr;
    go->SetPosition(at);
    ShapeScript* shape = go->Get<ShapeScript>();
    if (shape == nullptr) return nullptr;
    switch (side) {
      case Side::Player: shape->MakePlayerShape(); break;
      case Side::Enemy: shape->MakeEnemyShape(angle); break;
      case Side::Dummy:
        shape->MakeDummyShape();
        shape->MakePlayerShape();
        break;
    }
    return shape;
  }

  // The block behaviours of a shape, in building order.
  static std::vector<BlockScript*> Blocks(const ShapeScript* shape) {
    std::vector<BlockScript*> out;
    for (eng::Object* child : shape->object().children())
      if (BlockScript* b = child->Get<BlockScript>()) out.push_back(b);
    return out;
  }

  // One block of a single-block shape made from the template of that kind
  // ("ShapeO2Pref" for a rock ...) or, for any block template, a one-block
  // shape built by hand: the template instantiated inside an empty shape.
  BlockScript* LoneBlock(std::string_view blockTemplate, eng::Vec2 at, Side side = Side::Player) {
    eng::Object& holder = scene().CreateObject("ShapeH1Pref(Clone)");
    holder.SetPosition(at);
    ShapeScript& shape = holder.Add<ShapeScript>();
    scene().Awaken(holder);
    if (side == Side::Enemy) shape.enemyShape = true;
    if (side == Side::Dummy) shape.MakeDummyShape();
    eng::Object* block = scene().Instantiate(blockTemplate, &holder);
    shape.shapeDone = true;
    return block ? block->Get<BlockScript>() : nullptr;
  }

  eng::Object* Ship(Side side) {
    eng::Object* ship = scene().Instantiate("ShipPref");
    if (ship == nullptr) return nullptr;
    ShipScript* s = ship->Get<ShipScript>();
    if (side == Side::Enemy)
      s->MakeEnemyShip();
    else
      s->MakePlayerShip();
    return ship;
  }

  static int FixedJoints(const eng::Object& o) {
    int n = 0;
    for (eng::Joint* j : o.joints()) n += j->kind() == eng::Joint::Kind::Fixed && !j->removePending() ? 1 : 0;
    return n;
  }

  static bool Joined(const eng::Object& a, const eng::Object& b) {
    for (eng::Joint* j : a.joints())
      if (j->kind() == eng::Joint::Kind::Fixed && !j->removePending() && j->connectedBody().get() == &b) return true;
    return false;
  }

  GameControllerScript* gcs = nullptr;
  SceneControllerScript* scs = nullptr;
};
