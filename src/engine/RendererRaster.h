#pragma once
// The painter's own software rasteriser (no SDL here): textured quads,
// upright or turned, sampled bilinearly from premultiplied pictures and
// blended over a 32-bit target, plus opaque rectangle fills. Used instead
// of SDL's software blitter, which turns every rotated sprite through a
// freshly allocated surface.
//
// Pixels are 32 bits with the bytes R, G, B, A in memory (SDL's RGBA32);
// picture pixels carry premultiplied colour.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng::render {

// A premultiplied picture (or one of its smaller copies). `px` holds the
// w x h pixels and then a spare row and pixel of zeros: sampling reads the
// next texel and row at a window's edge, weighted zero.
struct RasterImage {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  bool opaque = false;  // every pixel fully opaque
  void Allocate(int width, int height);  // w x h zeros plus the spare
};

// Where drawing lands: `pitch` counts pixels per row. Only the clip
// rectangle [x0, x1) x [y0, y1) is written.
struct RasterTarget {
  uint32_t* px = nullptr;
  int w = 0, h = 0, pitch = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  void ClipToAll() { x0 = 0, y0 = 0, x1 = w, y1 = h; }
  void Clip(int l, int t, int r, int b);
};

// A tint in 0..256 per channel (256 leaves the picture as it is).
struct Tint {
  uint32_t r = 256, g = 256, b = 256, a = 256;
  bool Plain() const { return r == 256 && g == 256 && b == 256 && a == 256; }
};
Tint TintOf(float r, float g, float b, float a);

// One pixel from straight 0xRRGGBBAA (the pictures' own layout) to
// premultiplied target layout, and a whole picture so.
uint32_t PremultiplyPixel(uint32_t rrggbbaa);
RasterImage Premultiply(const uint32_t* rrggbbaa, int w, int h);
// The same from bytes R, G, B, A with straight alpha (text surfaces).
RasterImage PremultiplyBytes(const uint8_t* rgba, int w, int h, int pitchBytes);

// The texels [sl, sr) x [st, sb) of `img` drawn onto the rectangle of
// w x h pixels centred at (cx, cy), turned clockwise on screen by
// `angleDeg`, mirrored on request. A pixel is drawn when its centre lies
// inside the rectangle, so pieces sharing an edge neither overlap nor
// leave a seam. Samples between texels are blended from the four nearest,
// never reaching outside the source window.
struct QuadSpec {
  float sl = 0, st = 0, sr = 0, sb = 0;
  float cx = 0, cy = 0, w = 0, h = 0;
  float angleDeg = 0;
  bool mirrorX = false, mirrorY = false;
};
void DrawQuad(RasterTarget& t, const RasterImage& img, const QuadSpec& q, Tint tint);

// Upright pictures drawn large at another size (the sky, the sea, boards)
// are scaled once into a copy of the size they are shown at, then copied
// texel for pixel each frame; the copy is the same pixels the quad would
// have been sampled to. Copies not drawn for a while are let go.
class ScaledCopies {
 public:
  // The copy for an upright quad of whole-pixel size, or null when such a
  // quad is drawn directly (small, turned, or already texel for pixel).
  const RasterImage* Find(const RasterImage& img, const QuadSpec& q, long frame);
  // Drops the copies not used since `frame` - `keepFrames`.
  void Sweep(long frame, long keepFrames);
  size_t size() const { return copies_.size(); }

 private:
  struct Copy {
    const RasterImage* from;
    float sl, st, sr, sb;
    int w, h;
    bool mirrorX, mirrorY;
    long lastUsed;
    RasterImage image;
  };
  std::vector<std::unique_ptr<Copy>> copies_;
};

// Fills [x, x + w) x [y, y + h) (inside the clip) with an opaque pixel.
void FillRect(RasterTarget& t, int x, int y, int w, int h, uint32_t pixel);
uint32_t OpaquePixel(uint8_t r, uint8_t g, uint8_t b);

}  // namespace eng::render
