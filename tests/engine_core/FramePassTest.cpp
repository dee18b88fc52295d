// How much game time a displayed frame counts.
#include <gtest/gtest.h>

#include "engine/FramePass.h"
#include "engine/Scene.h"

namespace {

using eng::DisplayFrameTime;
using eng::kFixedStep;
using eng::kMaxFrameTime;

struct FrameCase {
  const char* what;
  double elapsed;  // seconds since the frame before
  float longest;
  float counts;  // seconds
};

TEST(DisplayFrameTime, CountsWholeStepsForADisplaysWaveringFrames) {
  const float step = kFixedStep;
  const FrameCase cases[] = {
      {"a 60 Hz frame a little short", step * 0.97, kMaxFrameTime, step},
      {"a 60 Hz frame a little long", step * 1.03, kMaxFrameTime, step},
      {"a frame that missed one refresh", step * 2.02, kMaxFrameTime, 2 * step},
      {"a 120 Hz frame stays half a step", step * 0.5, kMaxFrameTime, step * 0.5f},
      {"a 75 Hz frame is not stretched", 1.0 / 75.0, kMaxFrameTime, 1.0f / 75.0f},
      {"a 50 Hz frame is not shrunk", 1.0 / 50.0, kMaxFrameTime, 1.0f / 50.0f},
      {"a stall counts at most the longest", 3.0, kMaxFrameTime, kMaxFrameTime},
      {"a snapped frame still within the longest", step * 2.98, 2 * step, 2 * step},
      {"a clock that did not move", 0.0, kMaxFrameTime, step * 0.5f},
      {"a clock that went back", -0.01, kMaxFrameTime, step * 0.5f},
  };
  for (const FrameCase& c : cases) EXPECT_FLOAT_EQ(DisplayFrameTime(c.elapsed, c.longest), c.counts) << c.what;
}

// At 60 Hz with wavering frame times every frame runs exactly one physics
// step: the carry never reaches a second step nor drops below the first.
TEST(DisplayFrameTime, AWaveringSixtyHertzDisplayRunsOneStepAFrame) {
  double carry = 0.0;
  for (int frame = 0; frame < 600; ++frame) {
    const double wobble = (frame % 3 - 1) * 0.6e-3;  // -0.6, 0, +0.6 ms
    carry += DisplayFrameTime(kFixedStep + wobble, kMaxFrameTime);
    int steps = 0;
    while (carry >= kFixedStep - 1e-6) {
      carry -= kFixedStep;
      ++steps;
    }
    ASSERT_EQ(steps, 1) << "frame " << frame;
  }
}

}  // namespace
