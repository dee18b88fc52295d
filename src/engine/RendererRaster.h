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
  bool opaque = false;                   // every pixel fully opaque
  void Allocate(int width, int height);  // w x h zeros plus the spare
};

// Where drawing lands: `pitch` counts pixels per row. Only the clip
// rectangle [x0, x1) x [y0, y1) is written. `px` holds the rows from `top`
// on (a band of a taller frame; 0 for a whole one).
struct RasterTarget {
  uint32_t* px = nullptr;
  int w = 0, h = 0, pitch = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int top = 0;
  void ClipToAll() { x0 = 0, y0 = 0, x1 = w, y1 = h; }
  void Clip(int l, int t, int r, int b);
  uint32_t* Row(int y) const { return px + static_cast<ptrdiff_t>(y - top) * pitch; }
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

// A quad set up against a clip rectangle, ready to be drawn a few rows at a
// time: DrawQuad is PrepareQuad and then DrawQuadRows over the clip.
struct PreparedQuad {
  const RasterImage* img = nullptr;
  QuadSpec q;
  Tint tint;
  float c = 1, s = 0;  // the turn's cosine and sine
  float tu = 0, tv = 0, u0 = 0, v0 = 0;
  int rowStart = 0, rowEnd = 0, colStart = 0, colEnd = 0;
  int wx0 = 0, wx1 = 0, wy0 = 0, wy1 = 0;  // the source window, texels inclusive
  int32_t du = 0, dv = 0;                  // texel steps per pixel to the right
};
// False when nothing of the quad lands inside the clip.
bool PrepareQuad(const RasterTarget& clip, const RasterImage& img, const QuadSpec& q, Tint tint, PreparedQuad& out);
// The rows of a prepared quad within [y0, y1) (and its own clip), into `t`.
void DrawQuadRows(RasterTarget& t, const PreparedQuad& p, int y0, int y1);

// A frame's drawing kept as a list and then drawn band by band: every
// band of rows is composited from the whole list in a buffer small enough
// to stay in the cache, and streamed out to the target past the caches, so
// drawing a frame leaves the game's data in the caches where it was. The
// same pixels as drawing each item straight into the target in turn.
class BandedFrame {
 public:
  void Clear() { items_.clear(); }
  // Items in drawing order, each clipped to `clip`'s rectangle. Pictures
  // are referred to, not copied: they must live until Draw returns.
  void Fill(const RasterTarget& clip, int x, int y, int w, int h, uint32_t pixel);
  void Quad(const RasterTarget& clip, const RasterImage& img, const QuadSpec& q, Tint tint);
  // Draws the list into the whole of `t` (rows of `bandRows` at a time).
  // The items must cover every pixel: a band starts with whatever the
  // buffer held.
  void Draw(RasterTarget& t, int bandRows);
  size_t size() const { return items_.size(); }

 private:
  struct Item {
    bool fill = false;
    int l = 0, t = 0, r = 0, b = 0;  // fills: the rectangle, clipped
    uint32_t pixel = 0;
    PreparedQuad quad;
  };
  std::vector<Item> items_;
  std::vector<uint32_t> band_;
};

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
