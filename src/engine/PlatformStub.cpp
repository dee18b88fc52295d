// Placeholder until the SDL window and renderer land.
#include <SDL.h>

#include "engine/Engine.h"
#include "engine/Platform.h"

namespace eng {
// Keeps the requested size and full-screen flag in one shared Platform, built on the first Get
// call, without opening a window.
Platform& Platform::Get() {
  static Platform p;
  return p;
}
bool Platform::Init(const Options& o) {
  width_ = o.width;
  height_ = o.height;
  return true;
}
void Platform::Shutdown() {}
bool Platform::PollEvents(Input&) { return true; }
void Platform::Render(Scene&) {}
bool Platform::Screenshot(Scene&, const std::string&) { return false; }
// Dividing by a double keeps the fraction: 1500 ms gives 1.5.
double Platform::Now() const { return SDL_GetTicks64() / 1000.0; }
void Platform::SetFullscreen(bool on) { fullscreen_ = on; }
}  // namespace eng
