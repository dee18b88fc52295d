// The desktop icon: the sizes the install carries, a transparent border
// around an opaque tile, and the same picture at every size.
#include <gtest/gtest.h>

#include <array>

#include "engine/assets/Art.h"

namespace {

using eng::assets::DrawIcon;
using eng::assets::Image;

// Mean red, green, blue of the opaque pixels of each quarter of the picture.
std::array<double, 12> QuarterColours(const Image& img) {
  std::array<double, 12> sum{};
  std::array<int, 4> n{};
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const uint32_t px = img.At(x, y);
      if ((px & 0xFF) < 255) continue;
      const int q = (y * 2 / img.height) * 2 + x * 2 / img.width;
      for (int k = 0; k < 3; ++k) sum[q * 3 + k] += (px >> (24 - 8 * k)) & 0xFF;
      ++n[q];
    }
  for (int i = 0; i < 12; ++i) sum[i] /= n[i / 3] ? n[i / 3] : 1;
  return sum;
}

TEST(Icon, EachInstalledSizeIsAnOpaqueTileWithClearCornersAndTheSamePicture) {
  const auto big = DrawIcon(256);
  ASSERT_TRUE(big);
  const auto want = QuarterColours(*big);
  for (int size : {64, 128, 256}) {
    SCOPED_TRACE(size);
    const auto icon = DrawIcon(size);
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->width, size);
    ASSERT_EQ(icon->height, size);
    for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_EQ(icon->At(x, y) & 0xFF, 0u) << "corner " << x << "," << y;
    EXPECT_EQ(icon->At(size / 2, size / 2) & 0xFF, 255u);
    EXPECT_EQ(icon->At(size / 2, size / 8) & 0xFF, 255u) << "the sky fills the tile's top";
    const auto got = QuarterColours(*icon);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(got[i], want[i], 8.0) << "quarter " << i / 3 << " channel " << i % 3;
  }
}

TEST(Icon, SizesOutOfRangeDrawNothing) {
  for (int size : {0, 15, 513, -64}) EXPECT_FALSE(DrawIcon(size)) << size;
}

}  // namespace
