#pragma once
// The accelerated drawing path's two savings: pictures share a few large
// atlas textures (each with a rim that repeats its edge pixels, so linear
// filtering at its sides samples as it would from a texture of its own),
// and a frame's textured quads go to the renderer as triangle lists, one
// call per run of quads from the same texture, in the order they were
// drawn. Engine-internal.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng::render {

// Where a rectangle landed on an atlas page (page -1: it did not fit).
struct AtlasSpot {
  int page = -1;
  int x = 0, y = 0;  // top-left of the picture itself, inside its rim
};

// Shelf packing of rectangles (each with a rim of `rim` pixels) onto pages
// of `pageW` x `pageH` pixels; a new page opens when the current one is
// full. Rectangles wider or taller than half a page are not taken, so a
// page always holds a fair number. Pure arithmetic, no SDL.
class AtlasPacker {
 public:
  AtlasPacker(int pageW, int pageH, int rim) : pageW_(pageW), pageH_(pageH), rim_(rim) {}
  AtlasSpot Place(int w, int h);
  int pages() const { return pages_; }
  int rim() const { return rim_; }

 private:
  int pageW_, pageH_, rim_;
  int pages_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

// The pixels of a w x h picture (0xRRGGBBAA each) inside a rim of `rim`
// pixels that repeats its outermost rows and columns.
std::vector<uint32_t> WithRim(const uint32_t* rgba, int w, int h, int rim);

// One textured quad on screen: its centre and size in pixels, turned
// clockwise by `angleDeg` about its centre, showing the texels
// [u0, u1) x [v0, v1) of a texW x texH texture (u0 > u1 mirrors), tinted.
struct QuadVerts {
  float cx, cy, w, h, angleDeg;
  float u0, u1, v0, v1;
  int texW, texH;
  SDL_Color tint;
};
// Its corners: top-left, top-right, bottom-right, bottom-left before turning.
void QuadCorners(const QuadVerts& q, SDL_Vertex out[4]);

// Collects quads and hands them to the renderer as geometry. A quad of
// another texture first sends what was collected, so draw order holds
// across textures; Flush() sends the rest and must come before anything
// else is drawn into the renderer or its clip changes.
class QuadBatch {
 public:
  void Add(SDL_Renderer* r, SDL_Texture* t, const QuadVerts& q);
  void Flush(SDL_Renderer* r);
  // Geometry calls made so far (one per run of the same texture).
  long calls() const { return calls_; }

 private:
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  long calls_ = 0;
};

}  // namespace eng::render
