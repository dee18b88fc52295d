#include "screens/Screens.h"

#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Ui.h"

namespace {

// The sky, the sea and the camera every screen shares.
void BuildBackdrop(eng::Scene& scene) {
  scene.camera().SetHalfHeight(5.0f);
  scene.camera().SetBackground({0.55f, 0.8f, 0.95f, 1.0f});
  eng::Object& sky = scene.CreateObject("Sky");
  sky.AddSprite("Sky", {17.8f, 10.0f}).SetOrder(eng::kOrderBackground);
  eng::Object& sea = scene.CreateObject("Sea");
  sea.SetPosition({0.0f, -4.0f});
  sea.AddSprite("Sea", {17.8f, 2.0f}).SetOrder(eng::kOrderEffects - 1);
}

void BuildGameScene(eng::Scene& scene) {
  BuildBackdrop(scene);
  eng::Object& canvas = scene.CreateObject("Canvas");
  canvas.AddCanvas();
  eng::Object& title = scene.CreateObject("TitleText", &canvas);
  title.SetPosition({0.0f, 2.5f});
  auto& t = title.AddText();
  t.SetSize(1.0f);
  t.SetText("BLOCK BOAT");
}

}  // namespace

void RegisterScreens() {
  eng::RegisterScreen("GameScene", BuildGameScene);
}
