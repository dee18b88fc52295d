/*
 * Draws the rocking logo of the title and the ending and handles their buttons. StartLogo creates
 * the shapes and boats, after which Rock turns the shapes a little on each frame.
 * GameControllerScript::sRestart separates title from game on the same screen: when it is set, the
 * opening script hides the title's pieces and builds no logo.
 */
#include "screens/OpeningControllerScript.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "shapes/ShapeScript.h"
#include "shapes/ShipScript.h"

namespace {

void StartGame() {
  GameControllerScript::sRestart = true;
  eng::E().LoadScreen("GameScene");
}

// The coin counter shows the new count at once (the screen stays up).
void ResetStore(eng::Scene& scene, GameControllerScript*& gcs) {
  // gcs is the caller's own Gcs member, so a controller found here is kept for the next press.
  if (!gcs) gcs = FindGameController(scene);
  if (!gcs) return;
  gcs->ResetSettingsStore();
  gcs->GetCoin();
}

}  // namespace

// --- both ---

void LogoControllerScript::MakeOpeningLogo() {
  // The logo row, the two boats without anchors, and the two engine shapes.
  eng::Scene& s = scene();
  for (size_t i = 0; i < places_.size(); ++i) {
    // Emptied first, so a template that yields no object leaves a slot that Rock skips.
    go[i].reset();
    eng::Object* shape = s.Instantiate(places_[i].templateName);
    if (!shape) continue;
    shape->SetPosition({places_[i].x, LOGO_Y});
    if (auto* ss = shape->Get<ShapeScript>()) ss->MakePlayerShape();
    go[i] = shape->ref();
  }
  BuildBoatsAndEngines(s, false);
}

void LogoControllerScript::StartLogo() {
  // Half a swing first, so that the rocking stays centred on the starting angle: counts 150 to 300
  // turn the shapes by -15.1 degrees, and the next full swing brings them to +15.0.
  counter = MAX_COUNTER / 2;
  MakeOpeningLogo();
}

void LogoControllerScript::Rock() {
  // The limit itself still turns, so a full swing is 301 frames (0 to 300), or 30.1 degrees.
  if (counter > MAX_COUNTER) {
    counter = 0;
    direction = !direction;
  }
  const float turn = direction ? LOGO_TURN_PER_FRAME : -LOGO_TURN_PER_FRAME;
  for (auto& shape : go)
    if (eng::Object* o = shape.get()) o->Rotate(turn);
  counter += 1;
}

void LogoControllerScript::OnClickPlayButton() { StartGame(); }

void LogoControllerScript::OnClickeResetButton() { ResetStore(scene(), Gcs); }

void LogoControllerScript::OnClickResetButton() {
  GameControllerScript::sRestart = true;
  ResetStore(scene(), Gcs);
  eng::E().LoadScreen("GameScene");
}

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
  StartLogo();
}

void OpeningControllerScript::OnFrame() {
  // sRestart is tested again because a play button sets it while the title is still up; the
  // rocking stops from then on.
  if (!titleMode || GameControllerScript::sRestart) return;
  Rock();
}

// --- ending ---

void EndingControllerScript::OnFirstFrame() {
  Gcs = FindGameController(scene());
  StartLogo();
}

void EndingControllerScript::OnFrame() { Rock(); }
