// The accelerated path's atlas and quad batch: pictures packed on a page
// keep apart with their rims, the rim repeats the picture's edge, a batched
// quad lands where SDL's own turned and mirrored copy lands (also when it
// shows a window of an atlas page), and quads of different textures keep
// their drawing order while a run of one texture goes out in one call.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/RendererBatch.h"

using namespace eng::render;

namespace {

constexpr int kSide = 96;

// Centre of the red pixels of an RGBA32 surface.
bool RedCentre(const SDL_Surface* s, double& cx, double& cy) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      if (p[0] > 128 && p[2] < 100) sx += x, sy += y, ++n;
    }
  if (n == 0) return false;
  cx = sx / n;
  cy = sy / n;
  return true;
}

// A software renderer drawing into a kSide x kSide RGBA32 surface.
struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ~Target() {
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
  }
  SDL_Texture* Texture(int w, int h, const std::vector<uint32_t>& px) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures.push_back(t);
    return t;
  }
  void Clear() {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
  }
  uint32_t At(int x, int y) const {  // 0xRRGGBB
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return (p[0] << 16) | (p[1] << 8) | p[2];
  }
  std::vector<SDL_Texture*> textures;
};

QuadVerts Whole(float cx, float cy, float w, float h, int texW, int texH) {
  return {cx,
          cy,
          w,
          h,
          0.0f,
          0.0f,
          static_cast<float>(texW),
          0.0f,
          static_cast<float>(texH),
          texW,
          texH,
          {255, 255, 255, 255}};
}

TEST(Atlas, PlacesRimmedPicturesApartOnPagesAndRefusesLargeOnes) {
  AtlasPacker packer(256, 256, 2);
  struct Placed {
    AtlasSpot s;
    int w, h;
  };
  std::vector<Placed> placed;
  const int sizes[][2] = {{100, 20}, {60, 60}, {124, 124}, {1, 1}, {90, 30}, {33, 77}};
  for (int round = 0; round < 8; ++round)
    for (const auto& wh : sizes) placed.push_back({packer.Place(wh[0], wh[1]), wh[0], wh[1]});
  EXPECT_GT(packer.pages(), 1);
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& a = placed[i];
    ASSERT_GE(a.s.page, 0);
    EXPECT_GE(a.s.x, 2);
    EXPECT_GE(a.s.y, 2);
    EXPECT_LE(a.s.x + a.w + 2, 256);
    EXPECT_LE(a.s.y + a.h + 2, 256);
    for (size_t j = 0; j < i; ++j) {
      const Placed& b = placed[j];
      if (a.s.page != b.s.page) continue;
      const bool apart = a.s.x + a.w + 2 <= b.s.x - 2 || b.s.x + b.w + 2 <= a.s.x - 2 || a.s.y + a.h + 2 <= b.s.y - 2 ||
                         b.s.y + b.h + 2 <= a.s.y - 2;
      EXPECT_TRUE(apart) << "picture " << i << " meets picture " << j;
    }
  }
  EXPECT_EQ(packer.Place(125, 10).page, -1);  // with its rim over half a page
  EXPECT_EQ(packer.Place(0, 10).page, -1);
}

TEST(Atlas, RimRepeatsTheEdgePixels) {
  const std::vector<uint32_t> px{1, 2, 3, 4, 5, 6};  // 3 x 2
  const std::vector<uint32_t> framed = WithRim(px.data(), 3, 2, 1);
  const std::vector<uint32_t> expected{1, 1, 2, 3, 3,  //
                                       1, 1, 2, 3, 3,  //
                                       4, 4, 5, 6, 6,  //
                                       4, 4, 5, 6, 6};
  EXPECT_EQ(framed, expected);
}

TEST(Batch, QuadsLandWhereSdlsTurnedAndMirroredCopyLands) {
  // A 32 x 32 blue picture with a red 8 x 8 corner at its top left, alone
  // and at (40, 24) of a 128 x 64 page of green.
  std::vector<uint32_t> marked(32 * 32), page(128 * 64, 0x00FF00FFu);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      marked[y * 32 + x] = (x < 8 && y < 8) ? 0xFF0000FFu : 0x0000FFFFu;
      page[(24 + y) * 128 + 40 + x] = marked[y * 32 + x];
    }
  Target sdl, ours;
  SDL_Texture* alone = sdl.Texture(32, 32, marked);
  SDL_Texture* atlas = ours.Texture(128, 64, page);
  QuadBatch batch;
  for (float angle : {0.0f, 10.0f, -30.5f, 97.0f, 200.0f, 257.8f})
    for (int flip = 0; flip < 4; ++flip) {
      sdl.Clear();
      const SDL_FRect dst{30, 30, 36, 36};
      SDL_RenderCopyExF(sdl.r, alone, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
      SDL_RenderFlush(sdl.r);
      ours.Clear();
      const bool mx = flip & SDL_FLIP_HORIZONTAL, my = flip & SDL_FLIP_VERTICAL;
      QuadVerts q{48,
                  48,
                  36,
                  36,
                  angle,
                  mx ? 72.0f : 40.0f,
                  mx ? 40.0f : 72.0f,
                  my ? 56.0f : 24.0f,
                  my ? 24.0f : 56.0f,
                  128,
                  64,
                  {255, 255, 255, 255}};
      batch.Add(ours.r, atlas, q);
      batch.Flush(ours.r);
      SDL_RenderFlush(ours.r);
      double sx = 0, sy = 0, ox = 0, oy = 0;
      ASSERT_TRUE(RedCentre(sdl.surface, sx, sy));
      ASSERT_TRUE(RedCentre(ours.surface, ox, oy));
      // SDL's software turning of a mirrored copy rounds by up to a pixel
      // and a half; a wrong turn or mirror is off by tens.
      EXPECT_NEAR(ox, sx, 1.5) << "turn " << angle << " flip " << flip;
      EXPECT_NEAR(oy, sy, 1.5) << "turn " << angle << " flip " << flip;
      // No green of the page around the window shows.
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) ASSERT_NE(ours.At(x, y), 0x00FF00u) << x << "," << y;
    }
}

TEST(Batch, KeepsDrawingOrderAcrossTexturesAndSendsARunInOneCall) {
  Target t;
  SDL_Texture* red = t.Texture(4, 4, std::vector<uint32_t>(16, 0xFF0000FFu));
  SDL_Texture* blue = t.Texture(4, 4, std::vector<uint32_t>(16, 0x0000FFFFu));
  struct Case {
    std::vector<SDL_Texture*> order;  // each a quad over the same square
    uint32_t seen;
    long calls;
  };
  const Case cases[] = {
      {{red, blue, red}, 0xFF0000u, 3},
      {{blue, red, blue}, 0x0000FFu, 3},
      {{red, red, red, blue}, 0x0000FFu, 2},
  };
  for (const Case& c : cases) {
    t.Clear();
    QuadBatch batch;
    for (SDL_Texture* tex : c.order) batch.Add(t.r, tex, Whole(48, 48, 40, 40, 4, 4));
    batch.Flush(t.r);
    SDL_RenderFlush(t.r);
    EXPECT_EQ(t.At(48, 48), c.seen);
    EXPECT_EQ(batch.calls(), c.calls);
  }
  // A tint multiplies the picture, its alpha blends over what lies below.
  t.Clear();
  QuadBatch batch;
  QuadVerts q = Whole(48, 48, 40, 40, 4, 4);
  batch.Add(t.r, red, q);
  q.tint = {255, 255, 255, 128};
  batch.Add(t.r, blue, q);
  batch.Flush(t.r);
  SDL_RenderFlush(t.r);
  const uint32_t mixed = t.At(48, 48);
  EXPECT_NEAR(static_cast<int>(mixed >> 16), 127, 3);
  EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 128, 3);
}

}  // namespace
