// The parts of drawing that need no SDL: what is drawn in which order, where
// an object stands, how pictures are cut into pieces, and letterboxing.
#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/RendererInternal.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace eng {

namespace {
// Windows narrower or wider than the picture by less than this keep the
// whole window (1366 x 768 is 16:9 for the eye).
constexpr float kAspectSlack = 1e-3f;
// Most repeats of a texture window drawn along one axis.
constexpr int kMaxTiles = 64;
}  // namespace

Rect FitCameraToScreen(Camera& camera, int screenWidth, int screenHeight) {
  const int w = std::max(1, screenWidth), h = std::max(1, screenHeight);
  camera.SetScreenSize(w, h);
  float aspect = camera.pictureAspect();
  if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 16.0f / 9.0f;
  const float screen = static_cast<float>(w) / static_cast<float>(h);
  Rect r{0.0f, 0.0f, 1.0f, 1.0f};
  if (screen > aspect * (1.0f + kAspectSlack)) {
    const float vw = aspect / screen;  // bands left and right
    r = {(1.0f - vw) * 0.5f, 0.0f, vw, 1.0f};
  } else if (screen < aspect * (1.0f - kAspectSlack)) {
    const float vh = screen / aspect;  // bands above and below
    r = {0.0f, (1.0f - vh) * 0.5f, 1.0f, vh};
  }
  camera.SetFittedViewport(r);
  return r;
}

namespace render {

const Canvas* CanvasOf(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->canvas()) return p->canvas();
  return nullptr;
}

DrawKey KeyOf(const Object& o, int order, int part) {
  DrawKey k;
  if (const Canvas* c = CanvasOf(o)) {
    k.layer = 1;
    k.canvasOrder = c->sortOrder();
  }
  k.order = order;
  k.creation = o.id();
  k.part = part;
  return k;
}

std::vector<DrawItem> BuildDrawList(const Scene& scene) {
  std::vector<DrawItem> items;
  using K = DrawItem::Kind;
  for (const auto& holder : scene.objects()) {
    Object* o = holder.get();
    if (!o->activeInHierarchy()) continue;
    if (const Sprite* s = o->sprite(); s && s->visible()) items.push_back({K::Sprite, o, KeyOf(*o, s->order(), 0)});
    if (const LineRenderer* l = o->line()) items.push_back({K::Line, o, KeyOf(*o, l->order(), 1)});
    if (const Emitter* e = o->emitter(); e && e->particleCount() > 0)
      items.push_back({K::Particles, o, KeyOf(*o, e->order, 2)});
    if (const UiImage* i = o->image()) items.push_back({K::Image, o, KeyOf(*o, i->order(), 3)});
    if (const UiText* t = o->text(); t && !t->text().empty()) items.push_back({K::Text, o, KeyOf(*o, t->order(), 4)});
  }
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
  return items;
}

Placement PlacementOf(const Object& o) {
  Placement p;
  p.origin = o.TransformPoint({0.0f, 0.0f});
  const Vec2 ax = o.TransformPoint({1.0f, 0.0f}) - p.origin;
  const Vec2 ay = o.TransformPoint({0.0f, 1.0f}) - p.origin;
  const float ly = ay.Length();
  if (ly < 1e-9f) {
    p.angle = ax.Length() > 1e-9f ? AngleOf(ax) : 0.0f;
    p.scale = {ax.Length(), 0.0f};
    return p;
  }
  // The turn follows the local up axis; a mirror shows as a negative x.
  p.angle = AngleOf(ay) - 90.0f;
  const Vec2 xdir = Rotate({1.0f, 0.0f}, p.angle);
  p.scale = {ax.Dot(xdir), ly};
  return p;
}

namespace {

// One stretch of a texture window along an axis: texture coordinate t0 at
// the fraction f0 of the destination, t1 at f1 (f0 < f1; t0 > t1 mirrors).
struct Segment {
  float t0, t1, f0, f1;
};

std::vector<Segment> Segments(float a, float b) {
  std::vector<Segment> out;
  if (!(std::fabs(b - a) > 1e-6f) || !std::isfinite(b - a)) return out;
  const float lo = std::min(a, b), hi = std::min(std::max(a, b), lo + static_cast<float>(kMaxTiles));
  const float span = hi - lo;
  for (float k = std::floor(lo); k < hi; k += 1.0f) {
    const float s = std::max(lo, k), e = std::min(hi, k + 1.0f);
    if (e - s < 1e-6f) continue;
    Segment g{s - k, e - k, (s - lo) / span, (e - lo) / span};
    if (b < a) g = {e - k, s - k, 1.0f - (e - lo) / span, 1.0f - (s - lo) / span};
    out.push_back(g);
  }
  if (b < a) std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

std::vector<Piece> WindowPieces(Vec2 size, Vec2 pivot, Vec2 texOffset, Vec2 texScale, int texW, int texH) {
  std::vector<Piece> out;
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  const float W = static_cast<float>(texW), H = static_cast<float>(texH);
  const auto us = Segments(texOffset.x, texOffset.x + texScale.x);
  const auto vs = Segments(texOffset.y, texOffset.y + texScale.y);
  out.reserve(us.size() * vs.size());
  for (const Segment& v : vs)
    for (const Segment& u : us)
      out.push_back({u.t0 * W, u.t1 * W, (1.0f - v.t1) * H, (1.0f - v.t0) * H, left + u.f0 * size.x,
                     left + u.f1 * size.x, bottom + v.f0 * size.y, bottom + v.f1 * size.y});
  return out;
}

std::vector<Piece> SlicedPieces(Vec2 size, Vec2 pivot, int texW, int texH, int border, float pixelsPerUnit) {
  const float W = static_cast<float>(texW), H = static_cast<float>(texH);
  const float b = static_cast<float>(std::min({border, texW / 2, texH / 2}));
  const float bw = pixelsPerUnit > 0 ? b / pixelsPerUnit : 0.0f;
  const float bx = std::min(bw, std::fabs(size.x) * 0.5f), by = std::min(bw, std::fabs(size.y) * 0.5f);
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  const float right = left + size.x, top = bottom + size.y;
  const float dx[4] = {left, left + bx, right - bx, right};
  const float sx[4] = {0.0f, b, W - b, W};
  const float dy[4] = {bottom, bottom + by, top - by, top};
  const float sy[4] = {H, H - b, b, 0.0f};  // texture rows at those heights
  std::vector<Piece> out;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (dx[i + 1] - dx[i] < 1e-6f || dy[j + 1] - dy[j] < 1e-6f) continue;
      out.push_back({sx[i], sx[i + 1], sy[j + 1], sy[j], dx[i], dx[i + 1], dy[j], dy[j + 1]});
    }
  return out;
}

void ClipPieces(std::vector<Piece>& pieces, FillMethod method, float fill, Vec2 size, Vec2 pivot) {
  if (fill >= 1.0f) return;
  if (fill <= 0.0f) {
    pieces.clear();
    return;
  }
  std::vector<Piece> kept;
  if (method == FillMethod::Horizontal) {
    const float limit = -pivot.x * size.x + fill * size.x;
    for (Piece p : pieces) {
      if (p.dl >= limit) continue;
      if (p.dr > limit) {
        const float t = (limit - p.dl) / (p.dr - p.dl);
        p.sr = p.sl + t * (p.sr - p.sl);
        p.dr = limit;
      }
      kept.push_back(p);
    }
  } else {
    const float limit = -pivot.y * size.y + fill * size.y;
    for (Piece p : pieces) {
      if (p.db >= limit) continue;
      if (p.dt > limit) {
        const float t = (limit - p.db) / (p.dt - p.db);
        p.st = p.sb + t * (p.st - p.sb);
        p.dt = limit;
      }
      kept.push_back(p);
    }
  }
  pieces = std::move(kept);
}

}  // namespace render
}  // namespace eng
