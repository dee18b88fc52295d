// Splitting of an outline into the convex pieces Box2D takes, for the
// polygon colliders of the world (PhysicsImplWorld.cpp).
#include <algorithm>
#include <cmath>

#include "engine/PhysicsImpl.h"

namespace eng {

using namespace physics_tuning;

namespace {

float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

float SignedArea(const std::vector<b2Vec2>& p) {
  float a = 0.0f;
  for (size_t i = 0, n = p.size(); i < n; ++i) a += b2Cross(p[i], p[(i + 1) % n]);
  return 0.5f * a;
}

// Drops points that sit on their neighbours or on the line through them.
void CleanOutline(std::vector<b2Vec2>& p) {
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const size_t n = p.size();
      const b2Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
      const bool close = b2Distance(prev, cur) < kMinShapeExtent;
      const float len = b2Distance(prev, next);
      const bool straight = len > 0.0f && std::fabs(Cross(prev, cur, next)) / len < 0.25f * kMinShapeExtent;
      if (close || straight) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
        break;
      }
    }
  }
}

bool StrictlyConvex(const std::vector<b2Vec2>& p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0.0f) return false;
  return true;
}

bool PointInTriangle(b2Vec2 q, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  return Cross(a, b, q) >= 0.0f && Cross(b, c, q) >= 0.0f && Cross(c, a, q) >= 0.0f;
}

bool UsablePiece(const std::vector<b2Vec2>& p) {
  if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
  if (SignedArea(p) < kMinShapeExtent * kMinShapeExtent) return false;
  for (size_t i = 0; i < p.size(); ++i)
    if (b2Distance(p[i], p[(i + 1) % p.size()]) < kMinShapeExtent) return false;
  return StrictlyConvex(p);
}

}  // namespace

// Splits a simple counter-clockwise outline into convex pieces Box2D takes
// (at most 8 corners each): itself when it is convex, else ear triangles.
void ConvexPieces(std::vector<b2Vec2> p, std::vector<std::vector<b2Vec2>>& out) {
  CleanOutline(p);
  if (p.size() < 3) return;
  if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
  if (StrictlyConvex(p)) {
    if (p.size() <= b2_maxPolygonVertices) {
      if (UsablePiece(p)) out.push_back(p);
      return;
    }
    // A fan of convex slices sharing the first corner.
    for (size_t i = 1; i + 1 < p.size(); i += b2_maxPolygonVertices - 2) {
      std::vector<b2Vec2> piece{p[0]};
      for (size_t k = i; k < p.size() && piece.size() < b2_maxPolygonVertices; ++k) piece.push_back(p[k]);
      if (UsablePiece(piece)) out.push_back(piece);
    }
    return;
  }
  std::vector<b2Vec2> ring = p;
  size_t guard = ring.size() * ring.size();
  while (ring.size() > 3 && guard-- > 0) {
    const size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      const b2Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      if (Cross(a, b, c) <= 0.0f) continue;
      bool inside = false;
      for (size_t k = 0; k < n && !inside; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        inside = PointInTriangle(ring[k], a, b, c);
      }
      if (inside) continue;
      std::vector<b2Vec2> tri{a, b, c};
      if (UsablePiece(tri)) out.push_back(tri);
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;
  }
  if (ring.size() == 3 && UsablePiece(ring)) out.push_back(ring);
}

}  // namespace eng
