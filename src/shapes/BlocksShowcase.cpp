// The screen "BlocksShowcase": both boats with their engines and the shapes
// of one level on them, the player's stacked as the level's solution, the
// enemy's dropped as a level places them. For looking at blocks, faces,
// shapes and boats together without playing.
#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/LevelCatalogue.h"
#include "levels/SceneControllerScript.h"
#include "screens/GameSceneLayout.h"
#include "shapes/ShapeScript.h"
#include "shapes/ShipScript.h"

namespace {

// Enemy shapes are placed this much above their catalogue position, as in a
// level, and settle onto the boat.
constexpr float kEnemyLift = 0.5f;  // units

ShapeScript* MakeShapeAt(eng::Scene& scene, const std::string& name, eng::Vec2 at) {
  eng::Object* go = scene.Instantiate(name);
  if (go == nullptr) return nullptr;
  go->SetPosition(at);
  return go->Get<ShapeScript>();
}

void BuildShowcase(eng::Scene& scene) {
  BuildBackdrop(scene);

  // The controllers the blocks and boats look for; the game itself stays idle.
  eng::Object& controller = scene.CreateObject(GAME_CONTROLLER);
  controller.Add<GameControllerScript>().SetEnabled(false);
  controller.Add<SceneControllerScript>().SetEnabled(false);

  if (eng::Object* ship = scene.Instantiate("ShipPref")) ship->Get<ShipScript>()->MakePlayerShip();
  if (eng::Object* ship = scene.Instantiate("ShipPref")) ship->Get<ShipScript>()->MakeEnemyShip();
  if (ShapeScript* engine = MakeShapeAt(scene, "ShapeE1Pref", {})) engine->MakePlayerShape();
  if (ShapeScript* engine = MakeShapeAt(scene, "ShapeE1Pref", {})) engine->MakeEnemyShape();

  LevelCatalogue catalogue;
  catalogue.MakeAllScene();
  const int level = eng::E().options().scene.value_or(0);
  for (int i = 0; const ShapeInfoClass* sic = catalogue.GetShapeInfo(level, BlockType::ORIGINAL, i); ++i) {
    ShapeScript* shape = MakeShapeAt(scene, sic->shape, {sic->answerPosition.x, sic->answerPosition.y});
    if (shape == nullptr) continue;
    shape->MakePlayerShape();
    shape->object().SetRotation(sic->answerAngle);  // turned as a whole, like the player turns it
  }
  for (int i = 0; i < LevelCatalogue::MAX_ENEMY; ++i) {
    const ShapeInfoClass* sic = catalogue.GetShapeInfo(level, BlockType::ENEMY, i);
    if (sic == nullptr) continue;
    ShapeScript* shape = MakeShapeAt(scene, sic->shape, {sic->shapePosition.x, sic->shapePosition.y + kEnemyLift});
    if (shape) shape->MakeEnemyShape(sic->shapeAngle);
  }
}

}  // namespace

void RegisterBlocksShowcase() { eng::RegisterScreen("BlocksShowcase", BuildShowcase); }
