#pragma once
// The pictures every painter draws from, made once a process: each sprite
// of the art table painted, edge-bled and halved down to a few pixels, kept
// both straight (for SDL textures) and premultiplied (for the software
// rasteriser). A worker thread can make them all ahead of time; a picture
// asked for before the worker reached it is waited for (or made on the spot
// when no worker runs), so the answer is the same either way. No SDL here.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/RendererRaster.h"

namespace eng::render {

struct PictureLevel {
  int w = 0, h = 0;
  std::vector<uint32_t> straight;  // 0xRRGGBBAA per pixel, straight alpha
  RasterImage premultiplied;
};

struct PictureData {
  bool found = false;  // the art table knows the name
  int w = 1, h = 1;    // full-size pixels
  Vec2 pivot{0.5f, 0.5f};
  int border = 0;
  float pixelsPerUnit = 128.0f;
  std::vector<PictureLevel> levels;  // full size first, then each half the last
};

// The picture of a sprite name; never changes once made. An unknown (or
// empty) name gives an entry with `found` false and a small white square.
const PictureData& PictureOf(const std::string& name);

// Starts workers that make every picture of the art table (once a
// process; later calls do nothing). They are joined when the process ends.
void StartMakingPictures();
// Returns once the workers are done (at once when none were started).
void WaitForPictures();

}  // namespace eng::render
