#pragma once
// Headless screenshots for the drawing tests: the platform draws the scene
// in software into a PNG, which is read back with SDL_image.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace shot {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // 0xRRGGBBAA
  Rgb At(int x, int y) const {
    const uint32_t p = px[static_cast<size_t>(y) * w + x];
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
  }
};

inline bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

inline std::string OutDir() {
  const auto dir = std::filesystem::temp_directory_path() / "blockboat_render_test";
  std::filesystem::create_directories(dir);
  return dir.string();
}

// Opens the headless drawing target at w x h pixels.
inline void OpenHeadless(int w, int h) {
  eng::Options o;
  o.headless = true;
  o.width = w;
  o.height = h;
  eng::Platform::Get().Init(o);
}

// Screenshot of the scene as the player would see it, read back from PNG.
inline Picture Take(eng::Scene& scene, const std::string& name) {
  Picture p;
  const std::string path = OutDir() + "/" + name + ".png";
  std::filesystem::remove(path);
  if (!eng::Platform::Get().Screenshot(scene, path)) {
    ADD_FAILURE() << "no screenshot written to " << path;
    return p;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    ADD_FAILURE() << "cannot decode " << path << ": " << IMG_GetError();
    return p;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(loaded);
  p.w = s->w;
  p.h = s->h;
  p.px.resize(static_cast<size_t>(p.w) * p.h);
  for (int y = 0; y < p.h; ++y)
    std::memcpy(&p.px[static_cast<size_t>(y) * p.w], static_cast<const uint8_t*>(s->pixels) + y * s->pitch, p.w * 4);
  SDL_FreeSurface(s);
  return p;
}

}  // namespace shot
