// The desktop icon, put together from the game's own sprites: painted once
// at a large size and averaged down, so every size has the same picture.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/ArtRaster.h"

namespace eng::assets {

namespace {

using namespace art;

constexpr int kPaintSize = 512;  // pixels the icon is painted at before it is scaled
constexpr int kMinIconSize = 16;

// Premultiplied 0..1 channels of one pixel.
std::array<float, 4> Premultiplied(uint32_t rgba) {
  const float a = (rgba & 0xFF) / 255.0f;
  return {((rgba >> 24) & 0xFF) / 255.0f * a, ((rgba >> 16) & 0xFF) / 255.0f * a, ((rgba >> 8) & 0xFF) / 255.0f * a, a};
}

Col Straight(const std::array<float, 4>& p) {
  if (p[3] <= 0.0f) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// The image at a point in its pixel units, bilinear on premultiplied values.
std::array<float, 4> Sample(const Image& img, float x, float y) {
  const float fx = std::clamp(x - 0.5f, 0.0f, img.width - 1.0f), fy = std::clamp(y - 0.5f, 0.0f, img.height - 1.0f);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, img.width - 1), y1 = std::min(y0 + 1, img.height - 1);
  const float tx = fx - x0, ty = fy - y0;
  std::array<float, 4> out{};
  const auto a = Premultiplied(img.At(x0, y0)), b = Premultiplied(img.At(x1, y0));
  const auto c = Premultiplied(img.At(x0, y1)), d = Premultiplied(img.At(x1, y1));
  for (int k = 0; k < 4; ++k) out[k] = (a[k] * (1 - tx) + b[k] * tx) * (1 - ty) + (c[k] * (1 - tx) + d[k] * tx) * ty;
  return out;
}

// Paints a sprite stretched over the box x0, y0 to x1, y1.
void Stamp(Canvas& c, std::string_view sprite, float x0, float y0, float x1, float y1) {
  const std::optional<Image> img = DrawSprite(sprite);
  if (!img) return;
  const float sx = img->width / (x1 - x0), sy = img->height / (y1 - y0);
  c.Fill(RRect(x0, y0, x1, y1, 0), Func([&img, x0, y0, sx, sy](float x, float y) {
           return Straight(Sample(*img, (x - x0) * sx, (y - y0) * sy));
         }),
         0.5f);
}

Image PaintIcon() {
  Canvas c(kPaintSize, kPaintSize);
  const float n = kPaintSize, m = n * 0.03f;  // margin around the tile
  const Shape tile = RRect(m, m, n - m, n - m, n * 0.19f);
  const float sea = n * 0.69f;  // the water line
  c.Shadow(tile, 0, n * 0.012f, n * 0.02f, 0.35f);
  c.Fill(tile, VGrad({0, m, 0, sea}, Rgb(0x2E8FE8), Rgb(0xBFEAFF)));
  c.PushClip(tile);
  c.Fill(Circle(n * 0.8f, n * 0.2f, n * 0.09f), WithAlpha(Rgb(0xFFF6D0), 0.9f), n * 0.02f);
  c.Fill(RRect(0, sea, n, n, 0), VGrad({0, sea, 0, n}, Rgb(0x2FB0E8), Rgb(0x0B4A96)));
  // Blocks on deck (one cell is 0.17 of the icon), then the boat in front of their feet.
  const float cell = n * 0.17f, deck = sea - n * 0.02f, mid = n * 0.5f;
  Stamp(c, "EngineBlockPref", mid - cell, deck - 2 * cell, mid + cell, deck);
  Stamp(c, "WoodBlockPref", mid - 2 * cell, deck - cell, mid - cell, deck);
  Stamp(c, "MetalBlockPref", mid + cell, deck - cell, mid + 2 * cell, deck);
  Stamp(c, "FireBlockPref", mid - 2 * cell, deck - 2 * cell, mid - cell, deck - cell);
  const float shipW = n * 0.86f, shipH = shipW * 102.0f / 576.0f;
  Stamp(c, "ShipPref", mid - shipW / 2, deck - n * 0.012f, mid + shipW / 2, deck - n * 0.012f + shipH);
  c.Fill(RRect(0, sea + shipH * 0.55f, n, sea + shipH * 0.55f + n * 0.008f, 0), WithAlpha(Rgb(0xFFFFFF), 0.8f));
  c.PopClip();
  const Shape rim = Minus(tile, Inflate(tile, -n * 0.012f));
  c.Fill(rim, WithAlpha(Rgb(0x0B3A6E), 0.9f));
  return c.ToImage();
}

}  // namespace

std::optional<Image> DrawIcon(int size) {
  if (size < kMinIconSize || size > kPaintSize) return std::nullopt;
  static const Image big = PaintIcon();
  // Each pixel averages a grid of samples over the part of the big picture it covers.
  const float scale = static_cast<float>(kPaintSize) / size;
  const int grid = static_cast<int>(std::ceil(scale));
  Image out;
  out.width = out.height = size;
  out.rgba.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::array<float, 4> sum{};
      for (int j = 0; j < grid; ++j)
        for (int i = 0; i < grid; ++i) {
          const auto p = Sample(big, (x + (i + 0.5f) / grid) * scale, (y + (j + 0.5f) / grid) * scale);
          for (int k = 0; k < 4; ++k) sum[k] += p[k];
        }
      for (float& v : sum) v /= grid * grid;
      const Col col = Straight(sum);
      auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
      const uint32_t a = byte(col.a);
      out.rgba[static_cast<size_t>(y) * size + x] =
          a == 0 ? 0u : (byte(col.r) << 24) | (byte(col.g) << 16) | (byte(col.b) << 8) | a;
    }
  return out;
}

}  // namespace eng::assets
