// The painter's own rasteriser: quads land where SDL's renderer puts them
// (turn and mirror alike), neighbouring pieces meet without seam or
// overlap, blending is straight-alpha "over", sampling stays inside its
// window, scaled copies match direct drawing, a frame drawn band by band
// matches one drawn whole, and pictures asked for while the workers make
// them are the painted ones.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/RendererPictures.h"
#include "engine/RendererRaster.h"
#include "engine/assets/Art.h"

using namespace eng::render;

namespace {

// Side in pixels of the square targets. With 96 the middle is (48, 48), where several tests put
// their quads.
constexpr int kSide = 96;

// Starts out opaque black, so in the tests below a pixel that differs from 0xFF000000 has been
// drawn on. The target points into px, so the buffer has to outlive it.
struct Buffer {
  std::vector<uint32_t> px = std::vector<uint32_t>(kSide * kSide, 0xFF000000u);
  RasterTarget target() {
    RasterTarget t{px.data(), kSide, kSide, kSide};
    t.ClipToAll();
    return t;
  }
};

// A 32 x 32 blue picture (0xRRGGBBAA) with a red 8 x 8 corner at the top left.
std::vector<uint32_t> Marked() {
  std::vector<uint32_t> px(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) px[y * 32 + x] = (x < 8 && y < 8) ? 0xFF0000FFu : 0x0000FFFFu;
  return px;
}

// Centre of the red pixels of RGBA32 memory.
bool RedCentre(const uint8_t* bytes, int pitch, double& cx, double& cy) {
  // Averages the positions of the red pixels. With none it returns false and leaves cx and cy as
  // they were, and this also avoids a division by zero.
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // The pitch is in bytes here, not in pixels, because SDL may pad a surface's rows.
      const uint8_t* p = bytes + y * pitch + x * 4;
      if (p[0] > 128 && p[2] < 100) sx += x, sy += y, ++n;
    }
  if (n == 0) return false;
  cx = sx / n;
  cy = sy / n;
  return true;
}

// The source window ends at 32 on both axes, so it fits the 32 x 32 pictures used here. The place
// is given by the quad's centre, not by its corner.
QuadSpec Spec(float cx, float cy, float w, float h, float angle, bool mx = false, bool my = false) {
  QuadSpec q;
  q.sr = 32;
  q.sb = 32;
  q.cx = cx;
  q.cy = cy;
  q.w = w;
  q.h = h;
  q.angleDeg = angle;
  q.mirrorX = mx;
  q.mirrorY = my;
  return q;
}

// The red corner lies off the middle, so every turn and flip moves its centre somewhere else.
// Comparing that one point shows a wrong direction of turn or a wrong mirror axis.
TEST(Raster, TurnsAndMirrorsAsSdlsRendererDoes) {
  const std::vector<uint32_t> marked = Marked();
  const RasterImage img = Premultiply(marked.data(), 32, 32);
  // RGBA32 means the bytes R, G, B, A in memory, as RedCentre reads them. The texture below uses
  // RGBA8888 instead, a packed 0xRRGGBBAA number, which is how Marked writes its pixels.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(r);
  SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 32, 32);
  SDL_UpdateTexture(tex, nullptr, marked.data(), 32 * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  for (float angle : {0.0f, 10.0f, -30.5f, 97.0f, 200.0f, 257.8f})
    for (int flip = 0; flip < 4; ++flip) {
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
      // A corner at 30 and a side of 36 give the centre 30 + 18 = 48, the same quad as Spec(48,
      // 48, 36, 36) below.
      const SDL_FRect dst{30, 30, 36, 36};
      SDL_RenderCopyExF(r, tex, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
      // SDL queues its drawing commands, so the surface may lack the picture until they are
      // flushed.
      SDL_RenderFlush(r);
      double sx = 0, sy = 0, ox = 0, oy = 0;
      ASSERT_TRUE(RedCentre(static_cast<const uint8_t*>(surface->pixels), surface->pitch, sx, sy));
      Buffer ours;
      RasterTarget t = ours.target();
      // SDL's flip value has bit 1 for horizontal and bit 2 for vertical, so flip 3 mirrors both
      // ways.
      DrawQuad(t, img, Spec(48, 48, 36, 36, angle, flip & 1, flip & 2), Tint{});
      ASSERT_TRUE(RedCentre(reinterpret_cast<const uint8_t*>(ours.px.data()), kSide * 4, ox, oy));
      EXPECT_NEAR(ox, sx, 1.2) << "turn " << angle << " flip " << flip;
      EXPECT_NEAR(oy, sy, 1.2) << "turn " << angle << " flip " << flip;
    }
  // The texture goes first because destroying the renderer frees its textures too, and the surface
  // goes last because the renderer draws into it.
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

TEST(Raster, PiecesSharingAnEdgeNeitherOverlapNorLeaveASeam) {
  const std::vector<uint32_t> white(32 * 32, 0xFFFFFFFFu);
  const RasterImage img = Premultiply(white.data(), 32, 32);
  for (float angle : {0.0f, 37.0f, 90.0f, -123.4f}) {
    // One 40 x 24 rectangle, and its two 20 x 24 halves about the same centre.
    const float rad = angle * 3.14159265f / 180.0f, c = std::cos(rad), s = std::sin(rad);
    Buffer whole, left, right;
    RasterTarget tw = whole.target(), tl = left.target(), tr = right.target();
    DrawQuad(tw, img, Spec(48.3f, 47.6f, 40, 24, angle), Tint{});
    // Each half's centre lies 10 pixels, a quarter of the 40, from the middle along the turned x
    // axis. At 90 degrees c is 0 and s is 1, so the halves sit at y = 37.6 and y = 57.6 with x
    // unchanged.
    DrawQuad(tl, img, Spec(48.3f - 10 * c, 47.6f - 10 * s, 20, 24, angle), Tint{});
    DrawQuad(tr, img, Spec(48.3f + 10 * c, 47.6f + 10 * s, 20, 24, angle), Tint{});
    int both = 0, differ = 0, covered = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
      const bool l = left.px[i] != 0xFF000000u, r = right.px[i] != 0xFF000000u, w = whole.px[i] != 0xFF000000u;
      // Each half has its own buffer, since an overlap of white on white would not show in a
      // shared one.
      both += l && r;
      // Counts both gaps and spills: pixels only the whole has, and pixels only a half has.
      differ += (l || r) != w;
      covered += w;
    }
    EXPECT_EQ(both, 0) << "turn " << angle;
    EXPECT_LE(differ, 1) << "turn " << angle;
    EXPECT_NEAR(covered, 40 * 24, 24) << "turn " << angle;
  }
}

TEST(Raster, BlendsTintedPicturesOverTheTargetAsStraightAlpha) {
  struct Case {
    uint32_t texel;  // 0xRRGGBBAA
    float tr, tg, tb, ta;
  };
  const Case cases[] = {{0xFF8000FFu, 1, 1, 1, 1},    {0xFF800080u, 1, 1, 1, 1},
                        {0x20C0FF40u, 1, 1, 1, 1},    {0xFFFFFFFFu, 0.5f, 0.2f, 1, 1},
                        {0xFFFFFFFFu, 1, 1, 1, 0.3f}, {0x80FF40C0u, 0.6f, 0.6f, 0.6f, 0.8f}};
  const uint8_t under[3] = {30, 140, 220};
  for (const Case& k : cases) {
    // One colour throughout, so neither the turn nor the sampling position affects the result,
    // only the blending.
    const std::vector<uint32_t> px(32 * 32, k.texel);
    const RasterImage img = Premultiply(px.data(), 32, 32);
    Buffer b;
    for (uint32_t& p : b.px) p = OpaquePixel(under[0], under[1], under[2]);
    RasterTarget t = b.target();
    DrawQuad(t, img, Spec(48, 48, 50, 50, 12.0f), TintOf(k.tr, k.tg, k.tb, k.ta));
    const uint32_t got = b.px[48 * kSide + 48];
    // The two alphas multiply. Opaque white with a tint alpha of 0.3 over a red of 30 gives 255 *
    // 0.3 + 30 * 0.7 = 97.5.
    const float a = (k.texel & 0xFF) / 255.0f * k.ta;
    const float src[3] = {(k.texel >> 24) * k.tr, ((k.texel >> 16) & 0xFF) * k.tg, ((k.texel >> 8) & 0xFF) * k.tb};
    for (int ch = 0; ch < 3; ++ch)
      EXPECT_NEAR(static_cast<int>((got >> (8 * ch)) & 0xFF), src[ch] * a + under[ch] * (1 - a), 2.0)
          << std::hex << k.texel << " channel " << ch;
    EXPECT_EQ(got >> 24, 0xFFu);
  }
}

TEST(Raster, SamplesStayInsideTheirWindowAndCopiesMatchDirectDrawing) {
  // Left half red, right half green: the right half stretched six times
  // (upright, as the sea and the boards are drawn) shows no red.
  std::vector<uint32_t> px(32 * 32);
  for (int i = 0; i < 32 * 32; ++i) px[i] = (i % 32) < 16 ? 0xFF0000FFu : 0x00FF00FFu;
  const RasterImage img = Premultiply(px.data(), 32, 32);
  QuadSpec q = Spec(48, 48, 96, 96, 0.0f, true);
  // The window is now columns 16 to 32. Smoothing across its left edge would mix in the red of
  // column 15.
  q.sl = 16;
  Buffer direct;
  RasterTarget td = direct.target();
  DrawQuad(td, img, q, Tint{});
  for (uint32_t p : direct.px) EXPECT_LT(p & 0xFF, 8u) << std::hex << p;

  ScaledCopies copies;
  const RasterImage* copy = copies.Find(img, q, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copies.Find(img, q, 2), copy);  // found again, not made again
  Buffer viaCopy;
  RasterTarget tc = viaCopy.target();
  QuadSpec c = q;
  // The copy already holds the window scaled and mirrored, so it is drawn whole and unmirrored.
  // Leaving mirrorX on would turn it back.
  c.sl = c.st = 0;
  c.sr = static_cast<float>(copy->w);
  c.sb = static_cast<float>(copy->h);
  c.mirrorX = false;
  DrawQuad(tc, *copy, c, Tint{});
  EXPECT_EQ(viaCopy.px, direct.px);
  // This empties the store, so copy must not be used after it.
  copies.Sweep(200, 120);
  EXPECT_EQ(copies.size(), 0u);
}

TEST(Raster, AFrameDrawnInBandsIsTheFrameDrawnInOne) {
  // A picture of every alpha, turned, tinted and clipped pieces across
  // band edges, over a fill; the target's rows are wider than the frame
  // and what lies beyond the frame stays untouched.
  std::vector<uint32_t> px(32 * 32);
  // Alpha goes by row, from 7 at the top in steps of 8 to 255 at the bottom. Red steps by 7 modulo
  // 256 and so takes on every value.
  for (int i = 0; i < 32 * 32; ++i)
    px[i] = (static_cast<uint32_t>(i * 7 % 256) << 24) | (static_cast<uint32_t>(i % 32 * 8) << 16) | 0x4000u |
            static_cast<uint32_t>(i / 32 * 8 + 7);
  const RasterImage img = Premultiply(px.data(), 32, 32);
  struct Item {
    QuadSpec q;
    Tint tint;
    int clip[4];  // left, top, right, bottom
  };
  const Item items[] = {{Spec(48, 48, 90, 90, 0.0f), Tint{}, {0, 0, kSide, kSide}},
                        {Spec(30.4f, 41.7f, 37, 23, 33.0f), Tint{}, {0, 0, kSide, kSide}},
                        {Spec(60, 20, 50, 30, -71.5f, true), TintOf(1, 0.5f, 0.2f, 0.7f), {10, 5, 80, 90}},
                        {Spec(50, 70, 13, 41, 185.0f, false, true), TintOf(1, 1, 1, 0.4f), {0, 0, kSide, kSide}},
                        {Spec(80.5f, 80.5f, 3, 3, 12.0f), Tint{}, {0, 0, kSide, kSide}}};
  // Four spare pixels end each row. They hold the guard value, so a write past the frame's right
  // edge shows up.
  constexpr int kPitch = kSide + 4;
  constexpr uint32_t kGuard = 0x12345678u;
  std::vector<uint32_t> one(kSide * kSide), banded(kSide * kPitch, kGuard);
  RasterTarget direct{one.data(), kSide, kSide, kSide};
  RasterTarget target{banded.data(), kSide, kSide, kPitch};
  BandedFrame frame;
  direct.ClipToAll();
  target.ClipToAll();
  FillRect(direct, 0, 0, kSide, kSide, OpaquePixel(20, 90, 160));
  frame.Fill(target, 0, 0, kSide, kSide, OpaquePixel(20, 90, 160));
  FillRect(direct, 5, 60, 30, 30, OpaquePixel(200, 10, 10));
  frame.Fill(target, 5, 60, 30, 30, OpaquePixel(200, 10, 10));
  for (const Item& it : items) {
    direct.Clip(it.clip[0], it.clip[1], it.clip[2], it.clip[3]);
    // The clip changes between the recorded quads while Draw runs only after the last one, so each
    // quad has to keep the clip that was set when it was recorded.
    target.Clip(it.clip[0], it.clip[1], it.clip[2], it.clip[3]);
    DrawQuad(direct, img, it.q, it.tint);
    frame.Quad(target, img, it.q, it.tint);
  }
  ASSERT_EQ(frame.size(), 2 + std::size(items));
  // 7 does not divide 96, which leaves a last band of 5 rows after 13 full ones. 32 divides it
  // evenly, and 96 is a single band.
  for (int bandRows : {7, 32, kSide}) {
    // Wiped before each pass, so pixels left by the previous band size cannot pass for new ones.
    // The same recorded frame is drawn three times.
    std::fill(banded.begin(), banded.end(), kGuard);
    frame.Draw(target, bandRows);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x)
        ASSERT_EQ(banded[y * kPitch + x], one[y * kSide + x]) << "bands of " << bandRows << " at " << x << "," << y;
      for (int x = kSide; x < kPitch; ++x) ASSERT_EQ(banded[y * kPitch + x], kGuard);
    }
  }
}

TEST(Pictures, AskedForWhileWorkersMakeThemTheyAreThePaintedOnes) {
  StartMakingPictures();
  const auto& names = eng::assets::AllSpriteNames();
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    const PictureData& pic = PictureOf(*it);
    const auto painted = eng::assets::DrawSprite(*it);
    ASSERT_TRUE(pic.found && painted) << *it;
    ASSERT_EQ(pic.w, painted->width);
    ASSERT_EQ(pic.levels.front().straight.size(), painted->rgba.size());
    size_t wrong = 0;
    // Pixels with zero alpha are skipped, as their colour cannot be seen and may differ.
    for (size_t i = 0; i < painted->rgba.size(); ++i)
      if ((painted->rgba[i] & 0xFF) != 0) wrong += pic.levels.front().straight[i] != painted->rgba[i];
    EXPECT_EQ(wrong, 0u) << *it;
    // The address must stay the same too, so a reference from an earlier call still names the same
    // picture.
    EXPECT_EQ(&PictureOf(*it), &pic);  // made once
  }
  WaitForPictures();
  // An unknown name still yields a picture record, with found unset, so callers have to check that
  // flag.
  EXPECT_FALSE(PictureOf("NoSuchPicture").found);
}

}  // namespace
