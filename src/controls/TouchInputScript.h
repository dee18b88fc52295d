#pragma once
// Touch aiming in battle: the first touch of a finger (or a press of the
// primary mouse button) is turned into a world position and handed to the
// game controller, which aims the engine shell or bursts the one in flight.
// It sees only presses that no button or board took (the input leaves those
// out), so a press on the UI never also aims or bursts.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {
class Scene;
}
class GameControllerScript;
class SceneControllerScript;

class TouchInputScript : public eng::Behaviour {
 public:
  // Passes touchPosition on while the battle is on (or later) and the touch
  // lies above the bottom strip of buttons (y > -2.5).
  void HandleTouch();

  GameControllerScript* Gcs = nullptr;
  SceneControllerScript* Scs = nullptr;
  eng::Vec2 touchPosition;  // the last touch, world units

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

// Adds the object "TouchInput" carrying TouchInputScript to the game screen.
void BuildTouchInput(eng::Scene& scene);
