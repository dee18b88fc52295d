#pragma once
// Fits the main camera to the screen's shape so the game keeps its 16:9
// design width on any phone: a screen wider than 16:9 gets empty bands left
// and right, a narrower one sees more above and below. Runs when its object
// is created, and again whenever the window changes size.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {
class Camera;
}

class DisplaySetting : public eng::Behaviour {
 public:
  // The design aspect, 16 / 9 in single precision.
  static constexpr float DESIGN_ASPECT = 1.7777778f;

  // What the fitting does to a camera for a screen of w x h pixels.
  struct Fit {
    float rectR;         // design aspect / screen aspect
    eng::Rect viewport;  // normalised, origin bottom-left
    float halfHeight;    // camera half-height of view
  };
  // designHalfHeight: the camera's half-height of view as the screen
  // layout set it for 16:9, world units.
  static Fit FitFor(float w, float h, float designHalfHeight);
  // Applies FitFor to the camera at its current screen size.
  void Apply(eng::Camera& camera);

  float sh = 0.0f;  // screen height in pixels
  float sw = 0.0f;  // screen width in pixels
  float th = 16.0f;
  float tw = 9.0f;
  float rectR = 1.0f;  // design aspect / screen aspect

 private:
  float designHalfHeight = 0.0f;  // taken from the camera when created

 protected:
  void OnCreate() override;
  // Refits when the window size has changed since the last fitting.
  void OnFrame() override;
};
