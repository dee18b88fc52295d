/*
 * Finds the controller object by name, then takes the requested behaviour off it. Nothing is
 * cached, so each call searches the scene again and follows a controller that was hidden, shown or
 * replaced.
 */
#include "flow/GameControllerLookup.h"

#include "ads/AdsHandleScript.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"

namespace {

template <typename T>
T* BehaviourOf(const eng::Scene& scene, ControllerLookup how) {
  eng::Object* gc = FindGameControllerObject(scene, how);
  return gc ? gc->Get<T>() : nullptr;
}

}  // namespace

eng::Object* FindGameControllerObject(const eng::Scene& scene, ControllerLookup how) {
  // Find sees shown objects only, FindByName hidden ones too: a hidden controller gives nullptr
  // under Shown but is returned under Any.
  return how == ControllerLookup::Shown ? scene.Find(GAME_CONTROLLER) : scene.FindByName(GAME_CONTROLLER);
}

GameControllerScript* FindGameController(const eng::Scene& scene, ControllerLookup how) {
  return BehaviourOf<GameControllerScript>(scene, how);
}

SceneControllerScript* FindSceneController(const eng::Scene& scene, ControllerLookup how) {
  return BehaviourOf<SceneControllerScript>(scene, how);
}

AdsHandleScript* FindAdsHandle(const eng::Scene& scene, ControllerLookup how) {
  return BehaviourOf<AdsHandleScript>(scene, how);
}
