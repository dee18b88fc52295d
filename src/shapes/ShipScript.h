#pragma once
// A boat: placed and mirrored by side, layered by side, rocking once the
// battle has gone on 30 s (and on the title), anchor release, clearing.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng
class GameControllerScript;

class ShipScript : public eng::Behaviour {
 public:
  void MakePlayerShip();
  void MakeEnemyShip();
  void DropAnchor();
  void RemoveAnchor();
  void HandleOutOfRange();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  GameControllerScript* Gcs = nullptr;
  float deltaTimeSum = 0.0f;
  float intervalTime = 0.1f;
  int angleCount = 0;
  bool addSubtract = false;
  float arrangeAngle = 0.1f;
  float maxAngle = 10.0f;
  float arrangeVector = 0.0f;  // degrees about z
  bool startSway = false;
  float startSwayDeltaTime = 0.0f;
  float START_SWAY_TIME = 30.0f;
  bool dropOnece = true;
};

// The two boats ("ShipPref") and the two engine shapes ("ShapeE1Pref") of a
// battle or a logo screen, made in this order: the player's boat, the
// enemy's, the player's engine shape, the enemy's. Without anchors, each boat
// loses its anchor as soon as it is made. A missing template is logged by the
// engine and leaves its slot empty.
struct BoatsAndEngines {
  eng::Object* shipPlayer = nullptr;
  eng::Object* shipEnemy = nullptr;
  eng::Object* enginePlayer = nullptr;
  eng::Object* engineEnemy = nullptr;
};
BoatsAndEngines BuildBoatsAndEngines(eng::Scene& scene, bool withAnchors);

// Removes a released anchor once it has left the playing box.
class AnchorScript : public eng::Behaviour {
 protected:
  void OnFrame() override;
};
