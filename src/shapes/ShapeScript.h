#pragma once
// The shape base: making a shape for the player, for the enemy (mirrored and
// turned) or as a dummy, the steered fall with its one-second wait and fast
// mode, the landing report, joins made on the first physics step, the
// design-test mode and clearing. The kinds build their blocks in MakeShape.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {
class Object;
}
class GameControllerScript;
class SceneControllerScript;

class ShapeScript : public eng::Behaviour {
 public:
  void MakePlayerShape();
  void MakeEnemyShape();
  void MakeEnemyShape(float angle);
  void MakeDummyShape() { dummyShape = true; }
  bool IsDummyShape() const { return dummyShape; }
  bool IsEnemyShape() const { return enemyShape; }
  void SetShapeDone() { shapeDone = true; }
  void SetChildCollide();
  void ConnectBody(eng::Object* go1, eng::Object* go2);

  bool DESIGN_TEST = false;
  bool childCollide = false;
  float deltaTimeSumMoving = 0.0f;
  GameControllerScript* Gcs = nullptr;
  SceneControllerScript* Scs = nullptr;
  bool enemyShape = false;
  bool shapeDone = false;
  bool dummyShape = false;

 protected:
  // Creation: finds the controllers and applies the scale rule.
  void OnCreate() override;
  // First frame: remembers the scale.
  void OnFirstFrame() override;
  // Per-frame step: design test, the steered fall, clearing.
  void OnFrame() override;
  // Physics step: runs the waiting joins once.
  void OnPhysicsStep() override;
  // Builds the kind's blocks as children.
  virtual void MakeShape() {}
  // The building every kind shares: the layout of this shape's kind and
  // variant (read from the object's name) from the shape catalogue, with the
  // kind's extras (the engine shape moves to its side's place first, the
  // single-block shape drops its block at once).
  void MakeLayoutShape();
  // A fixed joint on go1 whose connected body is go2's; nothing when either
  // is gone or has no rigid body (the blocks of a dummy shape).
  static void JoinBlocks(eng::Object* go1, eng::Object* go2);

  bool DESIGN_TEST2 = false;
  eng::Vec2 originalScale;
  std::vector<std::function<void()>> afterFixedUpdate;
  bool fixUpdateOnce = true;
};
