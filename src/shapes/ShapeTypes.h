#pragma once
// Plain value types of the shape catalogue, free of any engine type.
//
// Units and axes: world units, x to the right, y up; one block cell is
// kCellSize (0.5) units square. Turns are degrees counter-clockwise about z.
#include <string_view>

namespace shapes {

// Side of one block cell, in world units. Shapes put their blocks on a grid of
// this pitch; the player moves a falling shape by one cell at a time.
inline constexpr float kCellSize = 0.5f;

// A position or offset in world units (x right, y up).
struct Offset {
  float x = 0.0f;
  float y = 0.0f;
  constexpr bool operator==(const Offset&) const = default;
};

// Width and height of a block in world units, as the block template stands
// before any turn. {0, 0} means the size is left to the template (the boss
// parts, which do not sit on the cell grid).
struct Footprint {
  float width = 0.0f;
  float height = 0.0f;
  constexpr bool operator==(const Footprint&) const = default;
  constexpr bool IsKnown() const { return width > 0.0f && height > 0.0f; }
};

// One block of a layout.
//
// The block template is instantiated as a child of the shape and (x, y) is
// then added to the new block's WORLD position: the offset is in world units
// along the world axes, from the shape's position, and is not scaled by the
// shape's own scale. The enemy mirror and turn of the shape come afterwards
// and act on the finished layout. `turn` is applied after placing, as a
// rotation of the block about z in its own frame; it does not move the block.
struct BlockEntry {
  std::string_view blockTemplate;  // e.g. "WoodBlockPref"
  float x = 0.0f;                  // world units, to the right of the shape position
  float y = 0.0f;                  // world units, above the shape position
  float turn = 0.0f;               // degrees counter-clockwise about z
};

// When a join comes into being.
enum class JoinTiming : unsigned char {
  Deferred,  // queued with ShapeScript::ConnectBody, made on the shape's first physics step
  AtOnce,    // made during MakeShape, right after all blocks are placed and turned
};

// A fixed joint between two blocks of the same layout. Indexes count from 0
// in the layout's block list. The joint is added to block `a`, and block `b`
// is its connected body. Joins are made in list order.
struct JoinEntry {
  int a = 0;
  int b = 0;
  JoinTiming timing = JoinTiming::Deferred;
  constexpr bool operator==(const JoinEntry&) const = default;
};

}  // namespace shapes
