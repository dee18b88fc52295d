#pragma once
// A small world for weapon tests: a screen with the object "GameController"
// carrying an idle game controller and scene controller (their hooks off, so
// no level is built; tests set the status themselves), lone blocks of either
// side that load their weapons as in a battle, and helpers to launch a
// loaded weapon, deliver contacts and run frames.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/Registry.h"
#include "blocks/BlockScript.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "flow/GameControllerScript.h"
#include "flow/GameStatus.h"
#include "levels/SceneControllerScript.h"
#include "shapes/ShapeScript.h"
#include "support/Frames.h"
#include "support/IdleGameScreen.h"
#include "support/LogLines.h"
#include "support/RunProgram.h"
#include "weapons/WeaponScript.h"

enum class Side { Player, Enemy };

using WeaponLog = LogLines;

class WeaponWorld : public ::testing::Test {
 protected:
  static constexpr float DT = 1.0f / 60.0f;

  void SetUp() override {
    SetUpIdleGameScreen("WeaponWorld", "weapons");
    ASSERT_TRUE(LoadIdleGameScreen("WeaponWorld", gcs, scs));
    scene().physics().SetGravity({0.0f, 0.0f});
  }

  eng::Scene& scene() { return eng::E().scene(); }
  void Status(GameStatus s) { gcs->gameStatus = s; }
  void Gravity() { scene().physics().SetGravity({0.0f, -9.81f}); }

  // One block of a kind in a shape of its own, as a boat carries it: an
  // enemy shape is mirrored like every enemy shape. The block loads its
  // first weapon at once; one frame later the weapon has set itself up.
  BlockScript* LoneBlock(std::string_view blockTemplate, eng::Vec2 at, Side side = Side::Player) {
    eng::Object& holder = scene().CreateObject("ShapeH1Pref(Clone)");
    holder.SetPosition(at);
    ShapeScript& shape = holder.Add<ShapeScript>();
    scene().Awaken(holder);
    if (side == Side::Enemy) shape.enemyShape = true;
    eng::Object* block = scene().Instantiate(blockTemplate, &holder);
    shape.shapeDone = true;
    if (side == Side::Enemy) holder.SetLocalScale({-1.0f, 1.0f});
    return block ? block->Get<BlockScript>() : nullptr;
  }

  template <class W = WeaponScript>
  static W* Loaded(const BlockScript* block) {
    eng::Object* w = block ? block->weaponObject.get() : nullptr;
    return w ? w->Get<W>() : nullptr;
  }

  // Launches the block's loaded weapon on the next frame of the battle.
  template <class W = WeaponScript>
  W* Launch(BlockScript* block) {
    W* w = Loaded<W>(block);
    if (!w) return nullptr;
    Status(GameStatus::START_ACTION);
    w->deltaTimeSumLaunch = w->launchTime;
    RunFrames(1);
    return w;
  }

  // A contact between a weapon and a block, as the physics reports it.
  static void Touch(eng::Behaviour& weapon, BlockScript* block) {
    eng::Collision c;
    c.other = block ? &block->object() : nullptr;
    c.otherCollider = c.other ? c.other->FindCollider(eng::ColliderShape::Box) : nullptr;
    weapon.RunCollisionBegin(c);
  }
  static void Touch(eng::Behaviour& weapon, eng::Object& other) {
    eng::Collision c;
    c.other = &other;
    weapon.RunCollisionBegin(c);
  }

  // Live objects of that name (instantiated copies are "<template>(Clone)").
  int CountLive(const std::string& name) {
    int n = 0;
    for (eng::Object* o : scene().AllObjects())
      if (o->name() == name && !o->destroyPending()) ++n;
    return n;
  }
  std::vector<eng::Object*> Live(const std::string& name) {
    std::vector<eng::Object*> out;
    for (eng::Object* o : scene().AllObjects())
      if (o->name() == name && !o->destroyPending()) out.push_back(o);
    return out;
  }
  // The block's hit points lost so far.
  static int Lost(const BlockScript* b) { return b->originalHitPoint - b->hitPoint; }

  GameControllerScript* gcs = nullptr;
  SceneControllerScript* scs = nullptr;
};
