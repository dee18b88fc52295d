/*
 * Takes the engine, the caller's hooks and the scene through one frame in a fixed order, and turns
 * measured display time into the time that frame counts.
 */
#include "engine/FramePass.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace eng {

void RunFramePass(float dt, const FrameIo& io) {
  Engine& e = E();
  Input& input = e.input();
  e.BeginFrame(dt);
  if (io.feed) io.feed(input);
  Scene& scene = e.scene();
  RoutePointerEvents(scene, input);
  scene.RunFrame(dt);
  if (io.show) io.show(scene);
  e.ApplyPendingScreen();
  input.BeginFrame();
}

float DisplayFrameTime(double elapsed, float longest) {
  if (elapsed <= 0.0) return kFixedStep * 0.5f;
  const double steps = std::round(elapsed / kFixedStep);
  // Under half a step rounds to 0 steps, so so short a frame keeps its measured time.
  if (steps >= 1.0 && std::abs(elapsed - steps * kFixedStep) <= kDisplayStepSnap) elapsed = steps * kFixedStep;
  return static_cast<float>(std::min<double>(elapsed, longest));
}

}  // namespace eng
