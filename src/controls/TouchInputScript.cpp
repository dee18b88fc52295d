/*
 * Each frame turns a press of the primary mouse button or the beginning of a first touch into a
 * world position, and passes it to the game controller once the battle has started.
 */
#include "controls/TouchInputScript.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"
#include "weapons/WeaponTuning.h"

void TouchInputScript::OnFirstFrame() {
  Gcs = FindGameController(scene());
  Scs = FindSceneController(scene());
}

void TouchInputScript::OnFrame() {
  const eng::Input& input = eng::E().input();
  if (input.GetMouseButtonDown(0)) {
    touchPosition = scene().camera().ScreenToWorld(input.mousePosition());
    HandleTouch();
  }
  if (input.touchCount() > 0 && input.GetTouch(0).phase == eng::TouchPhase::Began) {
    touchPosition = scene().camera().ScreenToWorld(input.GetTouch(0).position);
    HandleTouch();
  }
}

void TouchInputScript::HandleTouch() {
  // The comparison is strict, so a touch exactly on the floor is dropped; without a game
  // controller nothing happens.
  if (Gcs && Gcs->IsAfterActionStart() && touchPosition.y > weapon_tuning::kTouchFloor)
    Gcs->OnTouchScreen(touchPosition);
}

void BuildTouchInput(eng::Scene& scene) { scene.CreateObject("TouchInput").Add<TouchInputScript>(); }
