// The software rasteriser: every quad is walked row by row over the pixels
// whose centres it covers; each pixel maps back into the picture by one
// affine step (fixed point, 16 fraction bits) and is blended with
// premultiplied alpha. Channels are worked two at a time in the halves of a
// 32-bit word (red with blue, green with alpha).
#include "engine/RendererRaster.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace eng::render {

static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

namespace {

constexpr uint32_t kRB = 0x00FF00FFu;
constexpr int kFrac = 16;
constexpr float kOne = 65536.0f;
// Bits of the weights between neighbouring texels.
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits, kWeightMask = kWeightOne - 1;
// Turns closer to upright than this (degrees) are drawn upright.
constexpr float kUprightSlack = 1e-4f;
// Upright quads of at least this many pixels are drawn from scaled copies.
constexpr float kMinCopyArea = 8192.0f;

bool Upright(float angleDeg) {
  float turn = std::fmod(angleDeg, 360.0f);
  if (turn < 0.0f) turn += 360.0f;
  return turn <= kUprightSlack || turn >= 360.0f - kUprightSlack;
}

inline uint32_t Apply(uint32_t p, const Tint& t) {
  if (t.r == t.a && t.g == t.a && t.b == t.a)
    return ((((p & kRB) * t.a) >> 8) & kRB) | ((((p >> 8) & kRB) * t.a) & ~kRB);
  const uint32_t r = ((p & 0xFF) * t.r) >> 8, g = (((p >> 8) & 0xFF) * t.g) >> 8;
  const uint32_t b = (((p >> 16) & 0xFF) * t.b) >> 8, a = ((p >> 24) * t.a) >> 8;
  return r | (g << 8) | (b << 16) | (a << 24);
}

// A weight in every 16-bit lane, from a table.
struct WeightTable {
  alignas(16) int16_t lanes[kWeightOne][8];
  WeightTable() {
    for (int f = 0; f < kWeightOne; ++f)
      for (int l = 0; l < 8; ++l) lanes[f][l] = static_cast<int16_t>(f);
  }
};
const WeightTable kWeights;
inline __m128i Weight(int f) { return _mm_load_si128(reinterpret_cast<const __m128i*>(kWeights.lanes[f])); }

// Premultiplied source over destination. Colour never exceeds alpha in a
// premultiplied pixel, so no channel can carry into its neighbour, and an
// opaque destination stays opaque.
inline uint32_t Over(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 255) return s;
  if (a == 0) return d;
  // d * (255 - a) / 255, rounded, two channels at a time.
  const uint32_t k = 255 - a;
  uint32_t rb = (d & kRB) * k + 0x00800080u, ag = ((d >> 8) & kRB) * k + 0x00800080u;
  rb = ((rb + ((rb >> 8) & kRB)) >> 8) & kRB;
  ag = (ag + ((ag >> 8) & kRB)) & ~kRB;
  return s + (rb | ag);
}

// std::lround's answer (halves away from zero) without the library call:
// a float is exact in a double, and so is it plus a half.
inline int32_t RoundToInt(float x) {
  const double d = x;
  return d < 0.0 ? -static_cast<int32_t>(0.5 - d) : static_cast<int32_t>(d + 0.5);
}

// Premultiplied source pixels (16-bit lanes, one or two pixels) over the
// destination pixels (8-bit, in the low bytes): src + under * (255 - a) / 255,
// rounded; 16-bit lanes out.
inline __m128i Blend(__m128i src, __m128i under8) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  const __m128i under = _mm_unpacklo_epi8(under8, _mm_setzero_si128());
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(under, keep), _mm_set1_epi16(128));
  return _mm_add_epi16(src, _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8));
}

// The integer pixels x with lo <= a0 + slope * x < limit, narrowed into
// [xs, xe).
void Narrow(float a0, float slope, float limit, int& xs, int& xe) {
  if (std::fabs(slope) < 1e-7f) {
    if (!(a0 >= 0.0f && a0 < limit)) xe = xs;
    return;
  }
  const float p = -a0 / slope, q = (limit - a0) / slope;
  if (slope > 0.0f) {  // [p, q)
    xs = std::max(xs, static_cast<int>(std::ceil(p)));
    xe = std::min(xe, static_cast<int>(std::ceil(q)));
  } else {  // (q, p]
    xs = std::max(xs, static_cast<int>(std::floor(q)) + 1);
    xe = std::min(xe, static_cast<int>(std::floor(p)) + 1);
  }
}

struct Window {
  int x0, x1, y0, y1;  // texel indices, inclusive
};

Window WindowOf(const RasterImage& img, const QuadSpec& q) {
  const float l = std::min(q.sl, q.sr), r = std::max(q.sl, q.sr);
  const float t = std::min(q.st, q.sb), b = std::max(q.st, q.sb);
  Window w;
  w.x0 = std::clamp(static_cast<int>(std::floor(l + 1e-3f)), 0, img.w - 1);
  w.x1 = std::clamp(static_cast<int>(std::ceil(r - 1e-3f)) - 1, w.x0, img.w - 1);
  w.y0 = std::clamp(static_cast<int>(std::floor(t + 1e-3f)), 0, img.h - 1);
  w.y1 = std::clamp(static_cast<int>(std::ceil(b - 1e-3f)) - 1, w.y0, img.h - 1);
  return w;
}

// Rows copied from a picture at least this long (pixels) are fetched with
// the hint that they will not be needed again soon (the sky and the sea,
// read once a frame), so they push less of the game's data out of the
// caches. (The browser has no such hint.)
#ifndef __EMSCRIPTEN__
constexpr int kLongRow = 256;
#endif

// One row where every pixel lands on a texel centre, a texel a pixel.
void CopyRow(uint32_t* dst, const uint32_t* src, int n, int step, const Tint& tint, bool opaque) {
#ifndef __EMSCRIPTEN__
  if (n >= kLongRow && step == 1)
    for (int i = 0; i < n; i += 16) _mm_prefetch(reinterpret_cast<const char*>(src + i), _MM_HINT_NTA);
#endif
  if (tint.Plain()) {
    if (opaque && step == 1) {
      std::copy_n(src, n, dst);
      return;
    }
    for (int i = 0; i < n; ++i, src += step) dst[i] = Over(*src, dst[i]);
    return;
  }
  for (int i = 0; i < n; ++i, src += step) dst[i] = Over(Apply(*src, tint), dst[i]);
}

}  // namespace

void RasterImage::Allocate(int width, int height) {
  w = width;
  h = height;
  px.assign(static_cast<size_t>(w) * (h + 1) + 1, 0);
}

void RasterTarget::Clip(int l, int t, int r, int b) {
  x0 = std::clamp(l, 0, w);
  y0 = std::clamp(t, 0, h);
  x1 = std::clamp(r, x0, w);
  y1 = std::clamp(b, y0, h);
}

Tint TintOf(float r, float g, float b, float a) {
  auto q = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); };
  const uint32_t A = q(a);
  return {(q(r) * A + 128) >> 8, (q(g) * A + 128) >> 8, (q(b) * A + 128) >> 8, A};
}

uint32_t PremultiplyPixel(uint32_t p) {
  const uint32_t a = p & 0xFF;
  auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
  return m(p >> 24) | (m((p >> 16) & 0xFF) << 8) | (m((p >> 8) & 0xFF) << 16) | (a << 24);
}

RasterImage Premultiply(const uint32_t* rgba, int w, int h) {
  RasterImage img;
  img.Allocate(w, h);
  img.opaque = true;
  for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
    img.px[i] = PremultiplyPixel(rgba[i]);
    img.opaque = img.opaque && (rgba[i] & 0xFF) == 0xFF;
  }
  return img;
}

RasterImage PremultiplyBytes(const uint8_t* bytes, int w, int h, int pitch) {
  RasterImage img;
  img.Allocate(w, h);
  img.opaque = true;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* s = bytes + static_cast<size_t>(y) * pitch + x * 4;
      const uint32_t p = (uint32_t{s[0]} << 24) | (uint32_t{s[1]} << 16) | (uint32_t{s[2]} << 8) | s[3];
      img.px[static_cast<size_t>(y) * w + x] = PremultiplyPixel(p);
      img.opaque = img.opaque && s[3] == 0xFF;
    }
  return img;
}

uint32_t OpaquePixel(uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t{r} | (uint32_t{g} << 8) | (uint32_t{b} << 16) | 0xFF000000u;
}

void FillRect(RasterTarget& t, int x, int y, int w, int h, uint32_t pixel) {
  const int l = std::max(x, t.x0), r = std::min(x + w, t.x1);
  const int top = std::max(y, t.y0), bottom = std::min(y + h, t.y1);
  if (r <= l) return;
  for (int row = top; row < bottom; ++row) std::fill_n(t.Row(row) + l, r - l, pixel);
}

bool PrepareQuad(const RasterTarget& t, const RasterImage& img, const QuadSpec& q, Tint tint, PreparedQuad& p) {
  if (!(q.w > 0.0f) || !(q.h > 0.0f) || img.w <= 0 || img.h <= 0 || tint.a == 0) return false;
  float c = 1.0f, s = 0.0f;
  if (!Upright(q.angleDeg)) {
    const float rad = q.angleDeg * 3.14159265358979f / 180.0f;
    c = std::cos(rad);
    s = std::sin(rad);
  }
  // Local position of a pixel centre (px, py): lx = c dx + s dy + w/2,
  // ly = -s dx + c dy + h/2 with d = p - centre; texels follow linearly.
  const float hw = q.w * 0.5f, hh = q.h * 0.5f;
  const float ex = std::fabs(c) * hw + std::fabs(s) * hh, ey = std::fabs(s) * hw + std::fabs(c) * hh;
  p.rowStart = std::max(t.y0, static_cast<int>(std::floor(q.cy - ey)));
  p.rowEnd = std::min(t.y1, static_cast<int>(std::ceil(q.cy + ey)) + 1);
  p.colStart = std::max(t.x0, static_cast<int>(std::floor(q.cx - ex)));
  p.colEnd = std::min(t.x1, static_cast<int>(std::ceil(q.cx + ex)) + 1);
  if (p.rowStart >= p.rowEnd || p.colStart >= p.colEnd) return false;
  p.img = &img;
  p.q = q;
  p.tint = tint;
  p.c = c;
  p.s = s;
  p.tu = (q.sr - q.sl) / q.w * (q.mirrorX ? -1.0f : 1.0f);
  p.tv = (q.sb - q.st) / q.h * (q.mirrorY ? -1.0f : 1.0f);
  p.u0 = q.mirrorX ? q.sr : q.sl;
  p.v0 = q.mirrorY ? q.sb : q.st;
  const Window win = WindowOf(img, q);
  p.wx0 = win.x0;
  p.wx1 = win.x1;
  p.wy0 = win.y0;
  p.wy1 = win.y1;
  p.du = static_cast<int32_t>(std::lround(c * p.tu * kOne));
  p.dv = static_cast<int32_t>(std::lround(-s * p.tv * kOne));
  return true;
}

void DrawQuad(RasterTarget& t, const RasterImage& img, const QuadSpec& q, Tint tint) {
  PreparedQuad p;
  if (PrepareQuad(t, img, q, tint, p)) DrawQuadRows(t, p, p.rowStart, p.rowEnd);
}

void DrawQuadRows(RasterTarget& t, const PreparedQuad& p, int fromRow, int toRow) {
  const QuadSpec& q = p.q;
  const float c = p.c, s = p.s, hw = q.w * 0.5f, hh = q.h * 0.5f;
  const float tu = p.tu, tv = p.tv, u0 = p.u0, v0 = p.v0;
  const int colStart = p.colStart, colEnd = p.colEnd;
  const int32_t uMin = p.wx0 << kFrac, uMax = p.wx1 << kFrac, vMin = p.wy0 << kFrac, vMax = p.wy1 << kFrac;
  const int32_t du = p.du, dv = p.dv;
  const RasterImage& img = *p.img;
  const Tint tint = p.tint;
  const uint32_t* tex = img.px.data();
  const int tw = img.w;
  const bool plain = tint.Plain();
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint2 = _mm_setr_epi16(
      static_cast<short>(tint.r), static_cast<short>(tint.g), static_cast<short>(tint.b), static_cast<short>(tint.a),
      static_cast<short>(tint.r), static_cast<short>(tint.g), static_cast<short>(tint.b), static_cast<short>(tint.a));
  // A pixel's two texel columns (left, right), each blended between its
  // two rows; 16-bit lanes. Weights of 7 bits keep every product within
  // 16 bits; a step from one texel toward the next never lets colour
  // exceed alpha.
  auto column = [&](int32_t u, int32_t v) {
    const int32_t cu = std::clamp(u, uMin, uMax), cv = std::clamp(v, vMin, vMax);
    const uint32_t* r0 = tex + static_cast<size_t>(cv >> kFrac) * tw + (cu >> kFrac);
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + tw)), zero);
    const __m128i wy = Weight((cv >> (kFrac - kWeightBits)) & kWeightMask);
    return _mm_add_epi16(top, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(bottom, top), wy), kWeightBits));
  };
  // The weight across, from the left column to the right.
  auto across = [&](int32_t u) { return (std::clamp(u, uMin, uMax) >> (kFrac - kWeightBits)) & kWeightMask; };
  const int rowEnd = std::min(p.rowEnd, toRow);
  for (int y = std::max(p.rowStart, fromRow); y < rowEnd; ++y) {
    const float dy = y + 0.5f - q.cy;
    const float dx0 = colStart + 0.5f - q.cx;  // at the first column of the box
    const float lx0 = c * dx0 + s * dy + hw, ly0 = -s * dx0 + c * dy + hh;
    int xs = 0, xe = colEnd - colStart;
    Narrow(lx0, c, q.w, xs, xe);
    Narrow(ly0, -s, q.h, xs, xe);
    if (xs >= xe) continue;
    // Texel position (minus half a texel: sample centres) at the span's start.
    const float lx = lx0 + c * xs, ly = ly0 - s * xs;
    int32_t u = RoundToInt((u0 + tu * lx - 0.5f) * kOne);
    int32_t v = RoundToInt((v0 + tv * ly - 0.5f) * kOne);
    uint32_t* dst = t.Row(y) + colStart + xs;
    const int n = xe - xs;
    // Texel for pixel: the row is a straight copy.
    if (dv == 0 && (du == (1 << kFrac) || du == -(1 << kFrac)) && (u & 0xFFFF) == 0 && (v & 0xFFFF) == 0 && v >= vMin &&
        v <= vMax) {
      const int step = du > 0 ? 1 : -1;
      const int first = u >> kFrac, last = first + step * (n - 1);
      if (first >= p.wx0 && first <= p.wx1 && last >= p.wx0 && last <= p.wx1) {
        CopyRow(dst, tex + static_cast<size_t>(v >> kFrac) * tw + first, n, step, tint, img.opaque);
        continue;
      }
    }
    // Two pixels at a time: each pixel's column between its rows on its
    // own, then both pixels' step across, tint and blend side by side (the
    // same arithmetic, lane for lane, as one pixel alone).
    int i = 0;
    for (; i + 2 <= n; i += 2, u += 2 * du, v += 2 * dv) {
      const __m128i a0 = column(u, v), a1 = column(u + du, v + dv);
      const __m128i left = _mm_unpacklo_epi64(a0, a1), right = _mm_unpackhi_epi64(a0, a1);
      const __m128i wx = _mm_unpacklo_epi64(Weight(across(u)), Weight(across(u + du)));
      __m128i src = _mm_add_epi16(left, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, left), wx), kWeightBits));
      if (!plain) src = _mm_srli_epi16(_mm_mullo_epi16(src, tint2), 8);
      const int alphas = _mm_extract_epi16(src, 3) | (_mm_extract_epi16(src, 7) << 8);
      if (alphas == 0) continue;
      uint32_t* d = dst + i;
      if (alphas == 0xFFFF) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(src, src));
        continue;
      }
      const __m128i under = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(Blend(src, under), zero));
    }
    if (i < n) {
      const __m128i a0 = column(u, v);
      __m128i src = _mm_add_epi16(
          a0,
          _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_srli_si128(a0, 8), a0), Weight(across(u))), kWeightBits));
      if (!plain) src = _mm_srli_epi16(_mm_mullo_epi16(src, tint2), 8);
      const int a = _mm_extract_epi16(src, 3);
      if (a == 255) {
        dst[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(src, src)));
      } else if (a != 0) {
        const __m128i under = _mm_cvtsi32_si128(static_cast<int>(dst[i]));
        dst[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(Blend(src, under), zero)));
      }
    }
  }
}

void BandedFrame::Fill(const RasterTarget& clip, int x, int y, int w, int h, uint32_t pixel) {
  Item it;
  it.fill = true;
  it.l = std::max(x, clip.x0);
  it.r = std::min(x + w, clip.x1);
  it.t = std::max(y, clip.y0);
  it.b = std::min(y + h, clip.y1);
  it.pixel = pixel;
  if (it.l < it.r && it.t < it.b) items_.push_back(it);
}

void BandedFrame::Quad(const RasterTarget& clip, const RasterImage& img, const QuadSpec& q, Tint tint) {
  Item& it = items_.emplace_back();
  if (!PrepareQuad(clip, img, q, tint, it.quad)) items_.pop_back();
}

namespace {

// A finished row out to memory without bringing the target into the cache.
void StreamRow(uint32_t* dst, const uint32_t* src, int n) {
#ifdef __EMSCRIPTEN__
  std::copy_n(src, n, dst);
#else
  int i = 0;
  for (; i < n && (reinterpret_cast<uintptr_t>(dst + i) & 15) != 0; ++i)
    _mm_stream_si32(reinterpret_cast<int*>(dst + i), static_cast<int>(src[i]));
  for (; i + 4 <= n; i += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
  for (; i < n; ++i) _mm_stream_si32(reinterpret_cast<int*>(dst + i), static_cast<int>(src[i]));
#endif
}

}  // namespace

void BandedFrame::Draw(RasterTarget& t, int bandRows) {
  if (t.w <= 0 || t.h <= 0 || bandRows <= 0) return;
  const size_t bandPixels = static_cast<size_t>(t.w) * bandRows;
  if (band_.size() < bandPixels) band_.assign(bandPixels, 0);
  for (int top = 0; top < t.h; top += bandRows) {
    const int bottom = std::min(t.h, top + bandRows);
    RasterTarget band{band_.data(), t.w, t.h, t.w};
    band.Clip(0, top, t.w, bottom);
    band.top = top;
    for (const Item& it : items_) {
      if (it.fill) {
        const int from = std::max(it.t, top), to = std::min(it.b, bottom);
        for (int row = from; row < to; ++row) std::fill_n(band.Row(row) + it.l, it.r - it.l, it.pixel);
      } else if (it.quad.rowStart < bottom && it.quad.rowEnd > top) {
        DrawQuadRows(band, it.quad, top, bottom);
      }
    }
    for (int row = top; row < bottom; ++row) StreamRow(t.Row(row), band.Row(row), t.w);
  }
#ifndef __EMSCRIPTEN__
  _mm_sfence();
#endif
}

const RasterImage* ScaledCopies::Find(const RasterImage& img, const QuadSpec& q, long frame) {
  if (!Upright(q.angleDeg) || q.w * q.h < kMinCopyArea || q.w != std::round(q.w) || q.h != std::round(q.h))
    return nullptr;
  const int w = static_cast<int>(q.w), h = static_cast<int>(q.h);
  if (std::fabs(q.sr - q.sl) == q.w && std::fabs(q.sb - q.st) == q.h) return nullptr;
  for (auto& c : copies_)
    if (c->from == &img && c->sl == q.sl && c->st == q.st && c->sr == q.sr && c->sb == q.sb && c->w == w && c->h == h &&
        c->mirrorX == q.mirrorX && c->mirrorY == q.mirrorY) {
      c->lastUsed = frame;
      return &c->image;
    }
  auto made = std::make_unique<Copy>(Copy{&img, q.sl, q.st, q.sr, q.sb, w, h, q.mirrorX, q.mirrorY, frame, {}});
  Copy& c = *made;
  c.image.Allocate(w, h);
  RasterTarget t{c.image.px.data(), w, h, w};
  t.ClipToAll();
  QuadSpec at = q;
  at.cx = w * 0.5f;
  at.cy = h * 0.5f;
  DrawQuad(t, img, at, Tint{});
  c.image.opaque = std::all_of(c.image.px.begin(), c.image.px.begin() + static_cast<ptrdiff_t>(w) * h,
                               [](uint32_t p) { return (p >> 24) == 0xFF; });
  copies_.push_back(std::move(made));
  return &c.image;
}

void ScaledCopies::Sweep(long frame, long keepFrames) {
  std::erase_if(copies_, [&](const std::unique_ptr<Copy>& c) { return c->lastUsed < frame - keepFrames; });
}

}  // namespace eng::render
