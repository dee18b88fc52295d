#include "engine/FramePass.h"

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

}  // namespace eng
