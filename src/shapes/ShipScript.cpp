/*
 * Places the two boats, rocks them and lets their anchors go. BuildBoatsAndEngines instantiates
 * the boats and engine shapes and calls the Make method for each side, which also sets the
 * direction of rocking. From then on the per-frame step counts active time, turns the boat in
 * small steps and releases the anchor after the wait. Boats and released anchors remove themselves
 * once outside the playing box.
 */
#include "shapes/ShipScript.h"

#include <vector>

#include "blocks/BlockTuning.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "flow/GameStatus.h"
#include "shapes/ShapeScript.h"

namespace {
constexpr const char* kAnchorPath = "AnchorPref/Anchor";
constexpr const char* kAnchorPart = "AnchorPref";
}  // namespace

void ShipScript::MakePlayerShip() {
  arrangeVector = arrangeAngle;
  object().SetPosition({-GameControllerScript::SHIP_X, GameControllerScript::SHIP_Y});
  object().SetLayer("PlayerBlock");
}

void ShipScript::MakeEnemyShip() {
  // The opposite sign makes the enemy's boat rock as the mirror image of the player's.
  arrangeVector = -arrangeAngle;
  object().SetPosition({GameControllerScript::SHIP_X, GameControllerScript::SHIP_Y});
  const eng::Vec2 s = object().localScale();
  object().SetLocalScale({-s.x, s.y});
  object().SetLayer("EnemyBlock");
}

void ShipScript::OnFirstFrame() {
  // 10 / 0.1 is exactly 100 in single precision, so the first swing starts at 50.
  const float half = maxAngle / arrangeAngle * 0.5f;
  // Starting at 50 puts the boat in the middle of a swing. The direction flips when the count
  // reaches 101, so the first swing has 51 steps (5.1 degrees) and later ones 101 (10.1 degrees),
  // which keeps the rocking about level: the player's boat goes to -5.1, then +5.0, then -5.1.
  angleCount = static_cast<int>(half);
  Gcs = FindGameController(scene());
}

void ShipScript::OnFrame() {
  const bool opening = Gcs && Gcs->GetGameStatus() == GameStatus::OPENING;
  const bool active = Gcs && (Gcs->IsAfterActionStart() || opening);
  if (active) {
    startSwayDeltaTime += scene().deltaTime();
    if (startSwayDeltaTime > START_SWAY_TIME) {
      startSway = true;
      // Called on every active frame after the wait; dropOnece makes the release happen once.
      DropAnchor();
    }
    // While the status is OPENING the boat rocks at once, without waiting for startSway.
    if (startSway || opening) {
      deltaTimeSum += scene().deltaTime();
      if (deltaTimeSum > intervalTime) {
        const float sign = addSubtract ? 1.0f : -1.0f;
        object().SetLocalRotation(object().localRotation() + arrangeVector * sign);
        angleCount += 1;
        if (maxAngle / arrangeAngle < static_cast<float>(angleCount)) {
          angleCount = 0;
          addSubtract = !addSubtract;
        }
        // The remainder is dropped, so there is at most one step per frame and the steps come
        // slightly more than 0.1 s apart.
        deltaTimeSum = 0.0f;
      }
    }
  }
  if (Gcs && Gcs->IsDestoryIndOn()) scene().Destroy(&object());
  HandleOutOfRange();
}

void ShipScript::DropAnchor() {
  if (!dropOnece) return;
  eng::Object* anchor = object().FindChild(kAnchorPath);
  // Returns with dropOnece still set, so a later call looks for the anchor again.
  if (anchor == nullptr) return;
  // Works on a copy of the list, because RemoveJoint changes the anchor's joints during the loop.
  const std::vector<eng::Joint*> joints = anchor->joints();
  for (eng::Joint* joint : joints)
    if (joint->kind() == eng::Joint::Kind::Hinge) anchor->RemoveJoint(joint);
  dropOnece = false;
}

void ShipScript::RemoveAnchor() {
  if (eng::Object* part = object().FindChild(kAnchorPart)) scene().Destroy(part);
}

void ShipScript::HandleOutOfRange() {
  if (!block_tuning::InPlayingBox(object().position())) scene().Destroy(&object());
}

void AnchorScript::OnFrame() {
  // Tests the anchor's own position, so a fallen anchor goes while its boat stays.
  if (!block_tuning::InPlayingBox(object().position())) scene().Destroy(&object());
}

BoatsAndEngines BuildBoatsAndEngines(eng::Scene& scene, bool withAnchors) {
  BoatsAndEngines made;
  for (const bool enemy : {false, true}) {
    eng::Object* ship = scene.Instantiate("ShipPref");
    // A failed boat leaves its slot null, and the other side is still made.
    if (!ship) continue;
    (enemy ? made.shipEnemy : made.shipPlayer) = ship;
    if (ShipScript* s = ship->Get<ShipScript>()) {
      // Without this call arrangeVector would stay 0 and the boat would not rock.
      enemy ? s->MakeEnemyShip() : s->MakePlayerShip();
      if (!withAnchors) s->RemoveAnchor();
    }
  }
  for (const bool enemy : {false, true}) {
    eng::Object* shape = scene.Instantiate("ShapeE1Pref");
    if (!shape) continue;
    (enemy ? made.engineEnemy : made.enginePlayer) = shape;
    if (ShapeScript* s = shape->Get<ShapeScript>()) enemy ? s->MakeEnemyShape() : s->MakePlayerShape();
  }
  return made;
}
