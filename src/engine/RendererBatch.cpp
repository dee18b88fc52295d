/*
 * Packs pictures into atlas pages, pads their edges and turns textured quads into triangles. The
 * packer only hands out positions, while WithRim builds the padded pixels that fill the spot it
 * reserved, so both must use the same rim. On the drawing side, each quad's corners are appended
 * to one growing vertex list, which is sent when the texture changes or on an explicit flush.
 */
#include "engine/RendererBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace eng::render {

// The space reserved includes the rim on both sides, but the spot returned is the picture's own
// corner: with a rim of 2, a first 10 x 6 picture takes 14 x 10 and lands at (2, 2).
AtlasSpot AtlasPacker::Place(int w, int h) {
  const int fw = w + 2 * rim_, fh = h + 2 * rim_;
  if (w <= 0 || h <= 0 || fw > pageW_ / 2 || fh > pageH_ / 2) return {};
  if (pages_ == 0) pages_ = 1;
  if (shelfX_ + fw > pageW_) {  // the next shelf
    shelfY_ += shelfH_;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  if (shelfY_ + fh > pageH_) {  // the next page
    ++pages_;
    shelfX_ = shelfY_ = shelfH_ = 0;
  }
  AtlasSpot s{pages_ - 1, shelfX_ + rim_, shelfY_ + rim_};
  shelfX_ += fw;
  shelfH_ = std::max(shelfH_, fh);
  return s;
}

std::vector<uint32_t> WithRim(const uint32_t* rgba, int w, int h, int rim) {
  const int fw = w + 2 * rim, fh = h + 2 * rim;
  std::vector<uint32_t> out(static_cast<size_t>(fw) * fh);
  for (int y = 0; y < fh; ++y) {
    const int sy = std::clamp(y - rim, 0, h - 1);
    // Clamping repeats the edge: with w = 3 and rim = 2 the columns read are 0 0 0 1 2 2 2. Both w
    // and h must be at least 1.
    for (int x = 0; x < fw; ++x) out[static_cast<size_t>(y) * fw + x] = rgba[sy * w + std::clamp(x - rim, 0, w - 1)];
  }
  return out;
}

void QuadCorners(const QuadVerts& q, SDL_Vertex out[4]) {
  // Turning clockwise on a screen whose y grows downwards.
  const float rad = q.angleDeg * kDegToRad;
  const float c = std::cos(rad), s = std::sin(rad);
  const float hw = q.w * 0.5f, hh = q.h * 0.5f;
  const float dx[4] = {-hw, hw, hw, -hw}, dy[4] = {-hh, -hh, hh, hh};
  const float iw = 1.0f / static_cast<float>(q.texW), ih = 1.0f / static_cast<float>(q.texH);
  const float u[4] = {q.u0, q.u1, q.u1, q.u0}, v[4] = {q.v0, q.v0, q.v1, q.v1};
  for (int i = 0; i < 4; ++i) {
    // At 90 degrees the corner (-hw, -hh) moves to (hh, -hw), from top left to top right.
    out[i].position = {q.cx + dx[i] * c - dy[i] * s, q.cy + dx[i] * s + dy[i] * c};
    out[i].color = q.tint;
    out[i].tex_coord = {u[i] * iw, v[i] * ih};
  }
}

void QuadBatch::Add(SDL_Renderer* r, SDL_Texture* t, const QuadVerts& q) {
  if (t != texture_) {
    // Flush clears texture_, so the new texture must be set after it.
    Flush(r);
    texture_ = t;
  }
  const int base = static_cast<int>(verts_.size());
  verts_.resize(verts_.size() + 4);
  QuadCorners(q, &verts_[base]);
  // Indices count from the quad's first vertex: the second quad of a run adds 4 5 6 4 6 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void QuadBatch::Flush(SDL_Renderer* r) {
  if (!verts_.empty()) {
    SDL_RenderGeometry(r, texture_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++calls_;
  }
  verts_.clear();
  indices_.clear();
  texture_ = nullptr;
}

}  // namespace eng::render
