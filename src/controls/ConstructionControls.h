#pragma once
// The construction controls of the game screen: the move, turn and fast
// buttons under "Canvas" ("LeftButton", "RightButton", "TurnLeftButton",
// "TurnRightButton", "FastButton"), the "NEXT" label of the preview
// ("Canvas/NextText"), the start button's binding, and the keyboard.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "flow/GameStatus.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng
class ButtonScript;
class GameControllerScript;

// Adds the construction controls to the game screen; `canvas` is the screen's
// "Canvas". Binds the click of "Canvas/StartingButton" when the screen has one
// (call this after the start button is made). The object "ButtonController"
// (always shown) carries the ButtonScript of the move, turn and fast buttons.
void BuildConstructionControls(eng::Scene& scene, eng::Object& canvas);

// Beside the buttons' ButtonScript on "ButtonController": shows the buttons
// only while shapes are served, and plays the keyboard on them (arrow keys
// left and right move, up and X turn clockwise, Z counter-clockwise, down
// falls fast, Enter presses the start button while it is shown).
class ConstructionPadScript : public eng::Behaviour {
 public:
  // True while the game serves shapes that the player steers.
  static bool IsServing(GameStatus gs);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ShowButtons(bool shown);

  GameControllerScript* Gcs = nullptr;
  ButtonScript* buttons = nullptr;
  bool shown = true;
  // The keys held in the previous frame, by KEYS index.
  std::array<bool, 6> held{};
};
