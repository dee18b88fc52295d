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
#include "engine/assets/Art.h"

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
  k.ownOrder = order;
  k.creation = o.id();
  k.part = part;
  return k;
}

namespace {

Box BoxOf(const std::array<Vec2, 4>& corners) {
  Box b{corners[0], corners[0]};
  for (const Vec2& c : corners) b.Add(c);
  return b;
}

// Sends the world things of a higher order than the front layers that reach
// into them under the front layers; an emitter with particles on both sides
// becomes two items.
void PutUnderFront(std::vector<DrawItem>& items) {
  using K = DrawItem::Kind;
  bool any = false;
  int frontOrder = 0;
  Box front;
  for (const DrawItem& it : items) {
    if (it.kind != K::Sprite || it.key.layer != 0 || !it.object->sprite()->frontLayer()) continue;
    const Box b = BoxOf(SpriteCorners(*it.object->sprite()));
    if (!any) front = b;
    front.Add(b.lo);
    front.Add(b.hi);
    frontOrder = any ? std::min(frontOrder, it.key.order) : it.key.order;
    any = true;
  }
  if (!any) return;
  const auto moveUnder = [frontOrder](DrawItem& it) {
    it.key.order = frontOrder;
    it.key.under = -1;
  };
  const size_t n = items.size();
  for (size_t i = 0; i < n; ++i) {
    DrawItem& it = items[i];
    if (it.key.layer != 0 || it.key.order <= frontOrder) continue;
    const Object& o = *it.object;
    switch (it.kind) {
      case K::Sprite:
        if (!o.sprite()->frontLayer() && front.Overlaps(BoxOf(SpriteCorners(*o.sprite())))) moveUnder(it);
        break;
      case K::Line: {
        const LineRenderer& l = *o.line();
        Box b{l.point(0), l.point(0)};
        b.Add(l.point(1));
        const float h = l.width() * 0.5f;
        if (front.Overlaps({{b.lo.x - h, b.lo.y - h}, {b.hi.x + h, b.hi.y + h}})) moveUnder(it);
        break;
      }
      case K::Particles: {
        const Emitter& em = *o.emitter();
        const Placement pl = em.worldSpace ? Placement{} : PlacementOf(o);
        size_t inside = 0;
        for (const Particle& p : em.particles())
          inside += front.Reaches(ParticleWorld(em, pl, p), ParticleHalfSize(em, pl, p));
        if (inside == 0) break;
        if (inside == em.particles().size()) {
          moveUnder(it);
          break;
        }
        it.share = {true, false, front};
        DrawItem under = it;
        under.share.inside = true;
        moveUnder(under);
        items.push_back(under);  // `it` is not used after this
        break;
      }
      case K::Image:
      case K::Text: break;  // pictures of the interface, never in the water
    }
  }
}

}  // namespace

std::vector<DrawItem> BuildDrawList(const Scene& scene) {
  std::vector<DrawItem> items;
  using K = DrawItem::Kind;
  for (const auto& holder : scene.objects()) {
    Object* o = holder.get();
    if (!o->activeInHierarchy()) continue;
    if (const Sprite* s = o->sprite(); s && s->visible()) items.push_back({K::Sprite, o, KeyOf(*o, s->order(), 0), {}});
    if (const LineRenderer* l = o->line()) items.push_back({K::Line, o, KeyOf(*o, l->order(), 1), {}});
    if (const Emitter* e = o->emitter(); e && e->particleCount() > 0)
      items.push_back({K::Particles, o, KeyOf(*o, e->order, 2), {}});
    if (const UiImage* i = o->image()) items.push_back({K::Image, o, KeyOf(*o, i->order(), 3), {}});
    if (const UiText* t = o->text(); t && !t->text().empty())
      items.push_back({K::Text, o, KeyOf(*o, t->order(), 4), {}});
  }
  PutUnderFront(items);
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
  return items;
}

Vec2 ParticleWorld(const Emitter& em, const Placement& pl, const Particle& p) {
  return em.worldSpace ? p.position : pl.Apply(p.position);
}

float ParticleHalfSize(const Emitter& em, const Placement& pl, const Particle& p) {
  const float localSize = em.worldSpace ? 1.0f : std::sqrt(std::fabs(pl.scale.x * pl.scale.y));
  return p.size * localSize * 0.5f;
}

Vec2 Placement::Apply(Vec2 local) const { return origin + Rotate(local.Scaled(scale), angle); }

Placement PlacementOf(const Object& o) {
  // The physics turns a body by its world rotation and scales its shapes by
  // the world scale; a mirror above it flips the shapes but never reverses
  // the turn. Drawing follows the same rule all the way down.
  const Object* parent = o.parent();
  if (!parent || o.body()) return {o.position(), o.rotation(), o.lossyScale()};
  const Placement up = PlacementOf(*parent);
  return {up.Apply(o.localPosition()), up.angle + o.localRotation(), up.scale.Scaled(o.localScale())};
}

std::array<Vec2, 4> PlacedCorners(const Placement& pl, float left, float right, float bottom, float top) {
  return {pl.Apply({left, bottom}), pl.Apply({right, bottom}), pl.Apply({right, top}), pl.Apply({left, top})};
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
  // A horizontal fill keeps what lies left of its limit, a vertical one what
  // lies below it; a piece across the limit is cut there, its source with it.
  const bool across = method == FillMethod::Horizontal;
  float Piece::*low = across ? &Piece::dl : &Piece::db;
  float Piece::*high = across ? &Piece::dr : &Piece::dt;
  float Piece::*sourceLow = across ? &Piece::sl : &Piece::sb;
  float Piece::*sourceHigh = across ? &Piece::sr : &Piece::st;
  const float limit = across ? -pivot.x * size.x + fill * size.x : -pivot.y * size.y + fill * size.y;
  std::vector<Piece> kept;
  for (Piece p : pieces) {
    if (p.*low >= limit) continue;
    if (p.*high > limit) {
      const float t = (limit - p.*low) / (p.*high - p.*low);
      p.*sourceHigh = p.*sourceLow + t * (p.*sourceHigh - p.*sourceLow);
      p.*high = limit;
    }
    kept.push_back(p);
  }
  pieces = std::move(kept);
}

std::array<Vec2, 4> SpriteCorners(const Sprite& s) {
  Vec2 pivot{0.5f, 0.5f};
  if (auto info = assets::FindSprite(s.spriteName())) pivot = {info->pivotX, info->pivotY};
  const Vec2 size = s.size();
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  return PlacedCorners(PlacementOf(s.object()), left, left + size.x, bottom, bottom + size.y);
}

}  // namespace render
}  // namespace eng
