#include "screens/OpeningControllerScript.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "shapes/ShapeScript.h"
#include "shapes/ShipScript.h"

namespace {

// The logo row, the two boats without anchors, and the two engine shapes.
void BuildLogo(eng::Scene& scene, const std::array<LogoPlace, LOGO_SHAPES>& places,
               std::array<eng::Ref<eng::Object>, LOGO_SHAPES>& go) {
  for (size_t i = 0; i < places.size(); ++i) {
    go[i].reset();
    eng::Object* shape = scene.Instantiate(places[i].templateName);
    if (!shape) continue;
    shape->SetPosition({places[i].x, LOGO_Y});
    if (auto* ss = shape->Get<ShapeScript>()) ss->MakePlayerShape();
    go[i] = shape->ref();
  }
  if (eng::Object* ship = scene.Instantiate("ShipPref")) {
    if (auto* s = ship->Get<ShipScript>()) {
      s->MakePlayerShip();
      s->RemoveAnchor();
    }
  }
  if (eng::Object* ship = scene.Instantiate("ShipPref")) {
    if (auto* s = ship->Get<ShipScript>()) {
      s->MakeEnemyShip();
      s->RemoveAnchor();
    }
  }
  if (eng::Object* engine = scene.Instantiate("ShapeE1Pref"))
    if (auto* ss = engine->Get<ShapeScript>()) ss->MakePlayerShape();
  if (eng::Object* engine = scene.Instantiate("ShapeE1Pref"))
    if (auto* ss = engine->Get<ShapeScript>()) ss->MakeEnemyShape();
}

// One frame of rocking: a swing ends when the counter has passed the limit.
void Rock(std::array<eng::Ref<eng::Object>, LOGO_SHAPES>& go, bool& direction, int& counter, int maxCounter) {
  if (counter > maxCounter) {
    counter = 0;
    direction = !direction;
  }
  const float turn = direction ? LOGO_TURN_PER_FRAME : -LOGO_TURN_PER_FRAME;
  for (auto& shape : go)
    if (eng::Object* o = shape.get()) o->Rotate(turn);
  counter += 1;
}

void StartGame() {
  GameControllerScript::sRestart = true;
  eng::E().LoadScreen("GameScene");
}

// The coin counter shows the new count at once (the title stays up).
void ResetStore(eng::Scene& scene, GameControllerScript*& gcs) {
  if (!gcs) gcs = FindGameController(scene);
  if (!gcs) return;
  gcs->ResetSettingsStore();
  gcs->GetCoin();
}

}  // namespace

// --- title ---

void OpeningControllerScript::OnCreate() {
  eng::Object* canvas = scene().Find("Canvas");
  if (!canvas) return;
  auto hide = [canvas](std::string_view name) {
    if (eng::Object* piece = canvas->FindChild(name)) piece->SetActive(false);
  };
  if (GameControllerScript::sRestart) {
    for (std::string_view name : kTitlePieces) hide(name);
  } else {
    for (std::string_view name : kGameOnlyPieces) hide(name);
  }
}

void OpeningControllerScript::OnFirstFrame() {
  if (GameControllerScript::sRestart) return;
  titleMode = true;
  Gcs = FindGameController(scene());
  if (Gcs) Gcs->SetGameStatus(GameStatus::OPENING);
  counter = MAX_COUNTER / 2;
  MakeOpeningLogo();
}

void OpeningControllerScript::OnFrame() {
  if (!titleMode || GameControllerScript::sRestart) return;
  Rock(go, direction, counter, MAX_COUNTER);
}

void OpeningControllerScript::MakeOpeningLogo() { BuildLogo(scene(), kOpeningLogo, go); }

void OpeningControllerScript::OnClickPlayButton() { StartGame(); }

void OpeningControllerScript::OnClickeResetButton() { ResetStore(scene(), Gcs); }

void OpeningControllerScript::OnClickResetButton() {
  GameControllerScript::sRestart = true;
  ResetStore(scene(), Gcs);
  eng::E().LoadScreen("GameScene");
}

// --- ending ---

void EndingControllerScript::OnFirstFrame() {
  Gcs = FindGameController(scene());
  counter = MAX_COUNTER / 2;
  MakeOpeningLogo();
}

void EndingControllerScript::OnFrame() { Rock(go, direction, counter, MAX_COUNTER); }

void EndingControllerScript::MakeOpeningLogo() { BuildLogo(scene(), kEndingLogo, go); }

void EndingControllerScript::OnClickPlayButton() { StartGame(); }

void EndingControllerScript::OnClickeResetButton() { ResetStore(scene(), Gcs); }

void EndingControllerScript::OnClickResetButton() {
  GameControllerScript::sRestart = true;
  ResetStore(scene(), Gcs);
  eng::E().LoadScreen("GameScene");
}
