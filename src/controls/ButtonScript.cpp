/*
 * Turns button presses into movement of the shape that the scene controller currently names. Move
 * and turn handlers leave flags and a primed timer behind, and OnFrame reads them to step the
 * shape sideways or start a turn. Fast fall and start skip that path and go straight to the scene
 * or game controller. A started turn runs on over later frames, even after its button is released.
 */
#include "controls/ButtonScript.h"

#include <cmath>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"

namespace {

// An angle in [0, 360), as a rotation's Euler angle reads.
float EulerZ(float deg) {
  float z = std::fmod(deg, 360.0f);
  // fmod keeps the sign of its input, so -15 becomes 345 here.
  if (z < 0.0f) z += 360.0f;
  return z;
}

}  // namespace

void ButtonScript::FindControllers() {
  Gcs = FindGameController(scene());
  Scs = FindSceneController(scene());
}

void ButtonScript::OnFirstFrame() {
  FindControllers();
  audioSource = object().audio();
}

void ButtonScript::Click() {
  if (audioSource) audioSource->Play();
}

void ButtonScript::OnRightButtonDown() {
  rightButtonDown = true;
  // Filling the timer makes the first move come on the next frame with a shape, since any positive
  // dt then exceeds the interval.
  deltaTimeSum = intervalTime;
}
void ButtonScript::OnRightButtonUp() { rightButtonDown = false; }
void ButtonScript::OnLeftButtonDown() {
  leftButtonDown = true;
  deltaTimeSum = intervalTime;
}
void ButtonScript::OnLeftButtonUp() { leftButtonDown = false; }
void ButtonScript::OnRightRotateButtonDown() {
  rightRotateButtonDown = true;
  deltaTimeSum2 = intervalTime2;
}
void ButtonScript::OnRightRotateButtonUp() { rightRotateButtonDown = false; }
void ButtonScript::OnLeftRotateButtonDown() {
  leftRotateButtonDown = true;
  deltaTimeSum2 = intervalTime2;
}
void ButtonScript::OnLeftRotateButtonUp() { leftRotateButtonDown = false; }

void ButtonScript::OnMoveFastButtonDown() {
  if (!Scs) FindControllers();
  if (Scs) Scs->SetMoveFast(true);
}
void ButtonScript::OnMoveFastButtonUp() {
  if (!Scs) FindControllers();
  if (Scs) Scs->SetMoveFast(false);
}

void ButtonScript::OnStartButton() {
  // The button may be pressed in the frame it appears, before its first frame.
  if (!Gcs) FindControllers();
  object().SetActive(false);
  if (Gcs) Gcs->SetGameStatus(GameStatus::REQUEST_PLAYER);
  GameControllerScript::RemoveInstructionOverlays(scene());
}

void ButtonScript::OnFrame() {
  eng::Object* shape = Scs ? Scs->GetMovingBlock() : nullptr;
  targetBlock = shape ? shape->ref() : eng::Ref<eng::Object>();
  // Without a shape both timers and an unfinished turn stand still.
  if (!shape) return;
  const float dt = scene().deltaTime();

  deltaTimeSum += dt;
  if ((rightButtonDown || leftButtonDown) && deltaTimeSum > intervalTime) {
    const float x = shape->position().x;
    float dx = 0.0f;
    // Right wins when both are held. The bound is tested before the step, so x = -1.2 still moves
    // to -0.7.
    if (rightButtonDown)
      dx = x < RIGHT_BOUND ? moveSize : 0.0f;
    else
      dx = x > LEFT_BOUND ? -moveSize : 0.0f;
    shape->SetPosition(shape->position() + eng::Vec2{dx, 0.0f});
    deltaTimeSum = 0.0f;
    Click();
  }

  deltaTimeSum2 += dt;
  if ((rightRotateButtonDown || leftRotateButtonDown) && deltaTimeSum2 > intervalTime2) {
    deltaTimeSum2 = 0.0f;
    rotationDirection = rightRotateButtonDown ? RotationDirection::RIGHT : RotationDirection::LEFT;
    Click();
  }

  if (rotationDirection != RotationDirection::STAY) {
    // 90 / 6 gives 15 degrees per frame, whatever the frame time.
    const float step = rotateAngle / TURN_FRAMES;
    const float e = EulerZ(shape->localRotation()) + (rotationDirection == RotationDirection::RIGHT ? step : -step);
    shape->SetLocalRotation(e);
    // From 0, a right turn reads 15, 30, up to 90, where the remainder 0 ends it. The upper limit
    // catches rounding, such as 89.99.
    const float off = std::fabs(std::fmod(e, rotateAngle));
    if (off < TURN_STOP_BELOW || off > TURN_STOP_ABOVE) rotationDirection = RotationDirection::STAY;
  }
}
