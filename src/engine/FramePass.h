#pragma once
// One pass of the game loop: everything a frame does, in order. The
// program's loop (in a window, headless, and once a displayed frame in a
// browser) and every test that runs frames go through it, so a frame in a
// test is the frame a player gets.
#include <functional>

namespace eng {

class Input;
class Scene;

// What the program around the game adds to a pass; either may be empty.
struct FrameIo {
  // After the frame has begun, before the pointer events are routed: the
  // window's events, the clips the sound worker has made, the script's
  // input, the camera fitted to the window's size. Input fed between two
  // passes (as tests feed it) counts the same.
  std::function<void(Input&)> feed;
  // After the screen's frame, before a screen load asked for in it:
  // screenshots and drawing.
  std::function<void(Scene&)> show;
};

// Runs one frame of `dt` seconds on the current screen:
//   1. Engine::BeginFrame: the frame counter, process time, delayed calls;
//   2. io.feed;
//   3. the frame's pointer events go to the UI (RoutePointerEvents);
//   4. Scene::RunFrame;
//   5. io.show;
//   6. Engine::ApplyPendingScreen: a screen asked for in the frame loads;
//   7. Input::BeginFrame: the input of this frame ages, so that what is fed
//      before or in the next pass is that frame's.
void RunFramePass(float dt, const FrameIo& io = {});

// The frame time a displayed frame counts, seconds, from the time since the
// one before: at most `longest`; within kDisplayStepSnap of a whole number of
// physics steps, exactly that many; half a step when the clock did not move.
float DisplayFrameTime(double elapsed, float longest);

}  // namespace eng
