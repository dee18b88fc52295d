/*
 * Stops and restarts the game screen and keeps the pause button and panel in step with that. Keys,
 * a lost focus and the button all lead to Pause, which asks CanPause, stops the scene and puts up
 * the panel; the panel's buttons come back through FindPauseScript. The flag open_ marks a pause
 * in progress, and Retry and BackToTitle go through Resume first, so the panel is taken down and
 * the scene running before they act.
 */
#include "screens/PauseScript.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "screens/UiKit.h"

namespace {

// Top-left corner, world units: left of the player's gauge and its engine
// icon (which end near x = -7.1), above every construction button.
constexpr eng::Vec2 PAUSE_BUTTON_POSITION{-8.15f, 4.5f};
constexpr eng::Vec2 PAUSE_BUTTON_SIZE{0.9f, 0.9f};

constexpr const char* SOUND_BUTTON = "Canvas/SoundButton";

}  // namespace

PauseScript::PauseScript() { SetRunsWhilePaused(true); }

void PauseScript::OnFirstFrame() { Gcs = FindGameController(scene()); }

void PauseScript::BindButton(eng::Object& button) {
  button_ = button.ref();
  // On the press, so the frame of the press is already paused and the
  // press moves nothing in the game.
  eng::Ref<PauseScript> self = object().RefTo(this);
  // The callback holds a Ref, so a press after the script has gone finds null and does nothing.
  if (eng::UiButton* b = button.button())
    b->onPress = [self] {
      if (PauseScript* p = self.get()) p->Pause();
    };
}

bool PauseScript::CanPause() const {
  // Gcs is null until the first frame, so no pause can begin before then.
  if (!GameControllerScript::sRestart || !Gcs || Gcs->IsDestoryIndOn()) return false;
  const GameStatus s = Gcs->GetGameStatus();
  // Depends on the declaration order of GameStatus: a status inserted between these two becomes
  // pausable as well.
  return s >= GameStatus::MADE_ENEMY && s <= GameStatus::MADE_PLAYER_HELP;
}

void PauseScript::OnFrame() {
  const eng::Input& input = eng::E().input();
  if (input.GetKeyDown(eng::Key::Escape) || input.GetKeyDown(eng::Key::Back)) {
    if (open_)
      Resume();
    else
      Pause();
  } else if (input.focusLost() && !open_) {
    // Losing the focus only opens a pause; its return does not end one, the player has to resume.
    Pause();
  }
  if (eng::Object* b = button_.get()) {
    const bool show = !open_ && CanPause();
    // This also brings the button back after a pause, since Resume does not show it.
    if (b->activeSelf() != show) b->SetActive(show);
  }
}

void PauseScript::Pause() {
  if (open_ || !CanPause()) return;
  open_ = true;
  scene().Pause();
  eng::Object* panel = scene().Instantiate(PANEL_TEMPLATE);
  // Without a panel the reference is empty and the pause still holds; Escape or the back key can
  // end it.
  panel_ = panel ? panel->ref() : eng::Ref<eng::Object>();
  if (eng::Object* b = button_.get()) b->SetActive(false);
  ShowSoundChoice();
  eng::Log("Game paused");
}

void PauseScript::Resume() {
  if (!open_) return;
  open_ = false;
  if (eng::Object* panel = panel_.get()) scene().Destroy(panel);
  panel_.reset();
  scene().Resume();
  eng::Log("Game resumed");
}

void PauseScript::Retry() {
  if (!open_) return;
  Resume();
  if (Gcs) Gcs->RetryLevel();
}

void PauseScript::ToggleSound() {
  eng::SetSoundOn(!eng::SoundOn());
  ShowSoundChoice();
}

void PauseScript::BackToTitle() {
  Resume();
  // With the flag clear, "GameScene" comes up as the title instead of a running game.
  GameControllerScript::sRestart = false;
  eng::E().LoadScreen("GameScene");
}

void PauseScript::ShowSoundChoice() {
  eng::Object* panel = panel_.get();
  eng::Object* sound = panel ? panel->FindChild(SOUND_BUTTON) : nullptr;
  if (!sound) return;
  const bool on = eng::SoundOn();
  if (eng::UiImage* image = sound->image()) image->SetSpriteName(on ? "ButtonSoundOn" : "ButtonSoundOff");
  if (eng::Object* label = sound->FindChild("Label"))
    if (eng::UiText* text = label->text())
      text->SetText(on ? ui::Pick("音あり", "SOUND ON") : ui::Pick("音なし", "SOUND OFF"));
}

PauseScript* FindPauseScript(eng::Scene& scene) {
  eng::Object* holder = FindGameControllerObject(scene, ControllerLookup::Any);
  return holder ? holder->Get<PauseScript>() : nullptr;
}

void BuildPauseControls(eng::Scene& scene, eng::Object& canvas) {
  eng::Object* gc = FindGameControllerObject(scene, ControllerLookup::Any);
  eng::Object& holder = gc ? *gc : scene.CreateObject(GAME_CONTROLLER);
  PauseScript& pause = holder.Add<PauseScript>();
  // No click action is passed, because BindButton hooks the press instead.
  eng::Object& button =
      ui::Button(canvas, "PauseButton", "ButtonPause", PAUSE_BUTTON_SIZE, PAUSE_BUTTON_POSITION, nullptr);
  pause.BindButton(button);
  button.SetActive(false);
}
