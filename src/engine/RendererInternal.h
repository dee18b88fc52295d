#pragma once
// Inside the drawing layer (no SDL here): the frame's draw list and its
// order, object placement, and the pieces a picture is cut into for texture
// windows, 9-slice boards and fill amounts. Shared by Renderer.cpp, Ui.cpp
// and their tests.
#include <tuple>
#include <vector>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace eng {

class Object;
class Scene;

namespace render {

// Where a thing stands in the drawing order: world before UI; UI by canvas
// sort order; then the item's order; then creation order; then the part of
// the object (sprite and image before text).
struct DrawKey {
  int layer = 0;  // 0 world, 1 UI
  int canvasOrder = 0;
  int order = 0;
  long creation = 0;
  int part = 0;
  auto Tie() const { return std::tie(layer, canvasOrder, order, creation, part); }
  bool operator<(const DrawKey& o) const { return Tie() < o.Tie(); }
};

// The canvas an object draws under (its own or an ancestor's), or nullptr.
const Canvas* CanvasOf(const Object& o);
DrawKey KeyOf(const Object& o, int order, int part);

struct DrawItem {
  enum class Kind { Sprite, Line, Particles, Image, Text } kind = Kind::Sprite;
  Object* object = nullptr;
  DrawKey key;
};
// Everything the scene shows this frame, in drawing order.
std::vector<DrawItem> BuildDrawList(const Scene& scene);

// An object's full transform split into a place, a turn (degrees,
// counter-clockwise) and a scale whose x is negative when mirrored, so that
// local point p lands at origin + Rotate(p.Scaled(scale), angle).
struct Placement {
  Vec2 origin;
  float angle = 0.0f;
  Vec2 scale{1.0f, 1.0f};
};
Placement PlacementOf(const Object& o);

// A part of a picture: the texture pixels (x right, y down) that land on
// the left, right, top and bottom edges of a rectangle in the object's local
// units (y up). A source edge pair given in reverse order mirrors the piece.
struct Piece {
  float sl, sr, st, sb;  // source at the destination's left, right, top, bottom
  float dl, dr, db, dt;  // destination left, right, bottom, top
};

// The picture of `size` local units centred on `pivot` (0..1 from the left
// and bottom), showing the texture window of offset and scale (texture
// coordinates, v up, repeating beyond 0..1).
std::vector<Piece> WindowPieces(Vec2 size, Vec2 pivot, Vec2 texOffset, Vec2 texScale, int texW, int texH);
// A 9-slice board: corners keep their size (`border` pixels at
// `pixelsPerUnit`), edges and middle stretch.
std::vector<Piece> SlicedPieces(Vec2 size, Vec2 pivot, int texW, int texH, int border, float pixelsPerUnit);
// Keeps the part from the left (or the bottom) up to `fill` of the picture.
void ClipPieces(std::vector<Piece>& pieces, FillMethod method, float fill, Vec2 size, Vec2 pivot);

}  // namespace render
}  // namespace eng
