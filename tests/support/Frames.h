#pragma once
// Frames in tests, run by the game loop's own pass (engine/FramePass.h):
// input fed before a call is that frame's input, as the window's events are.
#include "engine/FramePass.h"
#include "engine/Scene.h"

inline void RunFrames(int n, float dt = eng::kFixedStep) {
  for (int i = 0; i < n; ++i) eng::RunFramePass(dt);
}
