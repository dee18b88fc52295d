#pragma once
// The construction buttons: move the steered shape right and left (while
// held, repeating), turn it by a quarter (an animation of six frames,
// repeating while held), let it fall fast (while held), and the start button
// that begins the serving of the player's shapes.
//
// The press and release handlers only set flags; the per-frame step applies
// them to whatever shape the scene controller names as steered, so a button
// held while one shape lands acts on the next. One instance serves the move,
// turn and fast buttons and sits on an object that stays shown; the start
// button carries its own instance, since pressing start hides the object
// that carries it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace eng {
class Object;
class AudioPlayer;
}  // namespace eng
class GameControllerScript;
class SceneControllerScript;

class ButtonScript : public eng::Behaviour {
 public:
  enum class RotationDirection : int { STAY = 0, RIGHT = 1, LEFT = 2 };

  void OnRightButtonDown();
  void OnRightButtonUp();
  void OnLeftButtonDown();
  void OnLeftButtonUp();
  void OnRightRotateButtonDown();
  void OnRightRotateButtonUp();
  void OnLeftRotateButtonDown();
  void OnLeftRotateButtonUp();
  void OnMoveFastButtonDown();
  void OnMoveFastButtonUp();
  void OnStartButton();

  RotationDirection GetRotationDirection() const { return rotationDirection; }

  SceneControllerScript* Scs = nullptr;
  eng::AudioPlayer* audioSource = nullptr;  // the click of moves and turns

  // Sideways moves stop once the shape's x reaches these, world units.
  static constexpr float RIGHT_BOUND = -1.0f;
  static constexpr float LEFT_BOUND = -8.0f;
  // A turn stops when its angle is this close to a whole turn, degrees
  // (below the first, or above the second, off a multiple of rotateAngle).
  static constexpr float TURN_STOP_BELOW = 3.0f;
  static constexpr float TURN_STOP_ABOVE = 88.0f;
  // A turn is spread over this many frames.
  static constexpr int TURN_FRAMES = 6;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void FindControllers();
  void Click();

  GameControllerScript* Gcs = nullptr;
  eng::Ref<eng::Object> targetBlock;
  bool rightButtonDown = false;
  bool leftButtonDown = false;
  bool rightRotateButtonDown = false;
  bool leftRotateButtonDown = false;
  float moveSize = 0.5f;       // world units
  float intervalTime = 0.3f;   // seconds between sideways moves
  float intervalTime2 = 0.5f;  // seconds between turns
  float deltaTimeSum = 0.0f;
  float deltaTimeSum2 = 0.0f;
  float rotateAngle = 90.0f;  // degrees of one whole turn
  RotationDirection rotationDirection = RotationDirection::STAY;
};
