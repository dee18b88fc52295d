#pragma once
// Pausing the game screen: the pause button "Canvas/PauseButton", Escape,
// the phone's back key and a lost window focus stop the game world (the
// screen's pause, Scene::Pause) and put up the pause panel
// "PausePanelPref(Clone)" with resume, retry, sound on/off and back to the
// title. Pausing is offered while a level is being built or fought: from the
// moment the enemy boat stands until the battle is decided, never on the
// title or while a level is torn down.
//
// Lives on "GameController" beside the game controller and keeps running while the screen is paused,
// so Escape and the back key resume as well.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng
class GameControllerScript;

class PauseScript : public eng::Behaviour {
 public:
  PauseScript();

  // True while a pause may begin (see above).
  bool CanPause() const;
  // True from Pause until Resume, Retry or BackToTitle.
  bool IsPaused() const { return open_; }

  // Stops the world and shows the panel; nothing when pausing is not offered
  // or the panel is already up.
  void Pause();
  // Takes the panel away; play goes on from the next frame.
  void Resume();
  // Ends this attempt without a result and builds the same level again, with
  // the stored level and the coins as they are now.
  void Retry();
  // Switches the stored sound choice and shows it on the panel.
  void ToggleSound();
  // Leaves for the title; the stored progress stays.
  void BackToTitle();
  // The button that pauses (shown only while a pause is offered).
  void BindButton(eng::Object& button);

  // The pause panel's template.
  static constexpr const char* PANEL_TEMPLATE = "PausePanelPref";

 protected:
  // Takes the game controller.
  void OnFirstFrame() override;
  // Also while paused: Escape and the back key switch the pause, a lost
  // focus pauses, and the pause button shows only while a pause is offered.
  void OnFrame() override;

 private:
  // The sound button's picture and words for the stored choice.
  void ShowSoundChoice();

  GameControllerScript* Gcs = nullptr;
  eng::Ref<eng::Object> button_;
  eng::Ref<eng::Object> panel_;
  bool open_ = false;
};

// PauseScript on "GameController" (made if missing) and the pause button
// "Canvas/PauseButton" (hidden until a pause is offered), in the top-left
// corner clear of the construction buttons and the gauges.
void BuildPauseControls(eng::Scene& scene, eng::Object& canvas);
// The PauseScript of the screen, or nullptr.
PauseScript* FindPauseScript(eng::Scene& scene);
