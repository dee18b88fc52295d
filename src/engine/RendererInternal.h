#pragma once
// Inside the drawing layer (no SDL here): the frame's draw list and its
// order, object placement, and the pieces a picture is cut into for texture
// windows, 9-slice boards and fill amounts. Shared by Renderer.cpp, Ui.cpp
// and their tests.
#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace eng {

class Object;
class Scene;
class Emitter;
class Sprite;
struct Particle;

namespace render {

// Where a thing stands in the drawing order: world before UI; UI by canvas
// sort order; then the item's order; world things that go under the front
// layer (Sprite::frontLayer) just before it, among themselves by their own
// order; then creation order; then the part of the object (sprite and image
// before text).
struct DrawKey {
  int layer = 0;  // 0 world, 1 UI
  int canvasOrder = 0;
  int order = 0;
  int under = 0;  // -1 when moved under the front layer (order is then the front's)
  int ownOrder = 0;
  long creation = 0;
  int part = 0;
  auto Tie() const { return std::tie(layer, canvasOrder, order, under, ownOrder, creation, part); }
  bool operator<(const DrawKey& o) const { return Tie() < o.Tie(); }
};

// A world box, x from `lo.x` to `hi.x` and y from `lo.y` to `hi.y`.
struct Box {
  Vec2 lo, hi;
  bool Overlaps(const Box& o) const { return o.lo.x < hi.x && o.hi.x > lo.x && o.lo.y < hi.y && o.hi.y > lo.y; }
  bool Reaches(Vec2 centre, float halfSize) const {
    return Overlaps({{centre.x - halfSize, centre.y - halfSize}, {centre.x + halfSize, centre.y + halfSize}});
  }
  void Add(Vec2 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
};

// Which of an emitter's particles a draw item shows: all of them, or (when
// the emitter is split by the front layer) those that reach into the front's
// box (`inside`) or those that do not.
struct ParticleShare {
  bool split = false;
  bool inside = false;
  Box front;
  bool Takes(Vec2 world, float halfSize) const { return !split || front.Reaches(world, halfSize) == inside; }
};

// The canvas an object draws under (its own or an ancestor's), or nullptr.
const Canvas* CanvasOf(const Object& o);
DrawKey KeyOf(const Object& o, int order, int part);

struct DrawItem {
  enum class Kind { Sprite, Line, Particles, Image, Text } kind = Kind::Sprite;
  Object* object = nullptr;
  DrawKey key;
  ParticleShare share;  // Particles only
};
// Everything the scene shows this frame, in drawing order.
std::vector<DrawItem> BuildDrawList(const Scene& scene);

// Where an object is drawn: a place, a turn (degrees, counter-clockwise)
// and a scale whose x is negative when mirrored, so that local point p lands
// at origin + Rotate(p.Scaled(scale), angle). The mirror only flips the
// picture; the turn is the object's world rotation, as its body has it.
struct Placement {
  Vec2 origin;
  float angle = 0.0f;
  Vec2 scale{1.0f, 1.0f};
  Vec2 Apply(Vec2 local) const;
};
// An object with a rigid body (or without a parent) stands at its world
// position and rotation with its world scale, exactly as the physics holds
// it; any other object rides on its parent's placement by its local
// transform, so a block's face and marks turn with the block as drawn.
Placement PlacementOf(const Object& o);
// The world corners of a local rectangle placed by `pl`, in the order
// left-bottom, right-bottom, right-top, left-top of the local rectangle.
std::array<Vec2, 4> PlacedCorners(const Placement& pl, float left, float right, float bottom, float top);
// Where a particle of `em` is drawn and half its drawn height, in world
// units; `pl` is the emitter's placement (read only for local-space emitters).
Vec2 ParticleWorld(const Emitter& em, const Placement& pl, const Particle& p);
float ParticleHalfSize(const Emitter& em, const Placement& pl, const Particle& p);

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
// The world corners of the whole picture of a sprite as it is drawn this
// frame (its size about its picture's pivot, placed by PlacementOf).
std::array<Vec2, 4> SpriteCorners(const Sprite& s);

}  // namespace render
}  // namespace eng
