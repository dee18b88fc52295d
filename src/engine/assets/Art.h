#pragma once
// The game's pictures. Every sprite is painted in code at start-up; nothing
// is loaded from files. The renderer asks for a sprite by name, uploads the
// image as a texture and sizes it with SpriteWorldSize.
//
// Scale: a block cell is 0.5 world units and is painted at 64 x 64 pixels
// (128 pixels per unit); most game sprites keep that density.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng::assets {

struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> rgba;  // 0xRRGGBBAA per pixel, row 0 at the top, straight alpha
  uint32_t At(int x, int y) const { return rgba[static_cast<size_t>(y) * width + x]; }
};

// One row of the sprite table: pixel size, intended size in world units,
// the pivot (0..1 from the left and from the bottom; 0.5, 0.5 is the centre)
// and, for 9-slice boards, the border width in pixels (0 when not sliced).
struct SpriteInfo {
  std::string_view name;
  int width, height;
  float worldWidth, worldHeight;
  float pivotX = 0.5f, pivotY = 0.5f;
  int sliceBorder = 0;
};

const std::vector<std::string>& AllSpriteNames();
// The whole size table, in the order of AllSpriteNames.
const std::vector<SpriteInfo>& SpriteTable();
std::optional<SpriteInfo> FindSprite(std::string_view name);
// Intended size in world units; empty for an unknown name.
std::optional<Vec2> SpriteWorldSize(std::string_view name);

// Paints one sprite; empty for an unknown name. Same name, same pixels.
std::optional<Image> DrawSprite(std::string_view name);

// The program's icon (for the desktop), `size` pixels square, 16 to 512: the
// player's boat with an engine between two blocks, on a rounded tile of sky
// and sea, transparent around the tile. Empty for a size out of range.
std::optional<Image> DrawIcon(int size);

bool SavePng(const Image& image, const std::string& path);

}  // namespace eng::assets
