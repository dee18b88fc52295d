#include "engine/assets/ArtRaster.h"

#include <algorithm>
#include <utility>

namespace eng::assets::art {

namespace {

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
float Len(float x, float y) { return std::sqrt(x * x + y * y); }

// Distance from p to the segment ab.
float SegDist(float px, float py, P a, P b) {
  const float ex = b.x - a.x, ey = b.y - a.y;
  const float wx = px - a.x, wy = py - a.y;
  const float ee = ex * ex + ey * ey;
  const float t = ee > 0.0f ? Clamp01((wx * ex + wy * ey) / ee) : 0.0f;
  return Len(wx - ex * t, wy - ey * t);
}

Box BoxOf(const std::vector<P>& pts) {
  Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (const P& p : pts) b = b.Join({p.x, p.y, p.x, p.y});
  return b;
}

}  // namespace

Col Mix(Col a, Col b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Col Shade(Col c, float k) {
  if (k >= 0.0f) return Mix(c, Col{1, 1, 1, c.a}, Mn(k, 1.0f));
  // Darken towards a deeper, slightly more saturated version of the colour.
  const Col deep{c.r * c.r * 0.35f, c.g * c.g * 0.35f, c.b * c.b * 0.45f + 0.04f, c.a};
  return Mix(c, deep, Mn(-k, 1.0f));
}

Col WithAlpha(Col c, float a) { return {c.r, c.g, c.b, a}; }

Shape Nothing() {
  return {[](float, float) { return 1e30f; }, {1e30f, 1e30f, -1e30f, -1e30f}};
}

Shape Circle(float cx, float cy, float r) {
  return {[=](float x, float y) { return Len(x - cx, y - cy) - r; }, {cx - r, cy - r, cx + r, cy + r}};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
  return {[=](float x, float y) {
            const float px = (x - cx), py = (y - cy);
            const float k0 = Len(px / rx, py / ry);
            const float k1 = Len(px / (rx * rx), py / (ry * ry));
            if (k1 < 1e-6f) return -Mn(rx, ry);
            return k0 * (k0 - 1.0f) / k1;
          },
          {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape RRect(float x0, float y0, float x1, float y1, float r) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  const float hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
  r = Mn(r, Mn(hx, hy));
  return {[=](float x, float y) {
            const float qx = std::fabs(x - cx) - (hx - r), qy = std::fabs(y - cy) - (hy - r);
            return Len(Mx(qx, 0.0f), Mx(qy, 0.0f)) + Mn(Mx(qx, qy), 0.0f) - r;
          },
          {x0, y0, x1, y1}};
}

Shape Poly(std::vector<P> pts) {
  const Box b = BoxOf(pts);
  return {[pts = std::move(pts)](float x, float y) {
            float d = 1e30f;
            bool inside = false;
            const size_t n = pts.size();
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
              const P& a = pts[i];
              const P& c = pts[j];
              d = Mn(d, SegDist(x, y, a, c));
              if ((a.y > y) != (c.y > y) && x < (c.x - a.x) * (y - a.y) / (c.y - a.y) + a.x) inside = !inside;
            }
            return inside ? -d : d;
          },
          b};
}

Shape Stroke(std::vector<P> pts, float halfWidth, bool closed) {
  const Box b = BoxOf(pts).Grow(halfWidth);
  return {[pts = std::move(pts), halfWidth, closed](float x, float y) {
            float d = 1e30f;
            for (size_t i = 1; i < pts.size(); ++i) d = Mn(d, SegDist(x, y, pts[i - 1], pts[i]));
            if (closed && pts.size() > 2) d = Mn(d, SegDist(x, y, pts.back(), pts.front()));
            if (pts.size() == 1) d = Len(x - pts[0].x, y - pts[0].y);
            return d - halfWidth;
          },
          b};
}

Shape Segment(P a, P b, float halfWidth) { return Stroke({a, b}, halfWidth); }

Shape Taper(std::vector<P> pts, float r0, float r1) {
  const Box b = BoxOf(pts).Grow(Mx(r0, r1));
  // Cumulative length along the line, for the radius at each point.
  std::vector<float> len(pts.size(), 0.0f);
  for (size_t i = 1; i < pts.size(); ++i) len[i] = len[i - 1] + Len(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
  const float total = Mx(len.back(), 1e-5f);
  return {[pts = std::move(pts), len = std::move(len), r0, r1, total](float x, float y) {
            float d = 1e30f;
            for (size_t i = 1; i < pts.size(); ++i) {
              const P a = pts[i - 1], c = pts[i];
              const float ex = c.x - a.x, ey = c.y - a.y, ee = ex * ex + ey * ey;
              const float t = ee > 0.0f ? Clamp01(((x - a.x) * ex + (y - a.y) * ey) / ee) : 0.0f;
              const float u = (len[i - 1] + (len[i] - len[i - 1]) * t) / total;
              d = Mn(d, Len(x - a.x - ex * t, y - a.y - ey * t) - (r0 + (r1 - r0) * u));
            }
            return d;
          },
          b};
}

Shape Drop(float cx, float cy, float w, float h, float lean) {
  std::vector<P> pts;
  const int n = 40;
  for (int i = 0; i < n; ++i) {
    const float t = 6.2831853f * i / n;
    const float up = 0.5f * (1.0f + std::cos(t));  // 1 at the tip, 0 at the bottom
    const float x = std::sin(t) * std::pow(std::fabs(std::sin(t * 0.5f)), 1.3f);
    pts.push_back({cx + x * w + lean * up * up, cy - std::cos(t) * h * 0.5f});
  }
  return Poly(std::move(pts));
}

std::vector<P> ArcPoints(float cx, float cy, float r, float a0, float a1, int n) {
  std::vector<P> pts;
  pts.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    const float a = (a0 + (a1 - a0) * i / n) * 3.14159265f / 180.0f;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

Shape Star(float cx, float cy, float rOut, float rIn, int points, float rotDeg) {
  std::vector<P> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float a = (rotDeg + 180.0f * i / points) * 3.14159265f / 180.0f;
    const float r = (i % 2 == 0) ? rOut : rIn;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Poly(std::move(pts));
}

Shape Heart(float cx, float cy, float s) {
  const float r = s * 0.27f;
  const Shape lobes = Union(Circle(cx - r * 0.92f, cy - s * 0.12f, r), Circle(cx + r * 0.92f, cy - s * 0.12f, r));
  const Shape tip = Poly({{cx - r * 1.83f, cy - s * 0.04f}, {cx + r * 1.83f, cy - s * 0.04f}, {cx, cy + s * 0.44f}});
  return Inflate(Union(lobes, Inflate(tip, -s * 0.02f)), s * 0.02f);
}

Shape Ring(float cx, float cy, float r, float t) {
  return {[=](float x, float y) { return std::fabs(Len(x - cx, y - cy) - r) - t; },
          {cx - r - t, cy - r - t, cx + r + t, cy + r + t}};
}

// How far a point lies outside a box (0 inside): never more than the
// distance to anything the box holds, so it lets far parts be skipped.
float BoxGap(const Box& b, float x, float y) {
  const float dx = Mx(Mx(b.x0 - x, x - b.x1), 0.0f), dy = Mx(Mx(b.y0 - y, y - b.y1), 0.0f);
  return Len(dx, dy);
}

Shape Union(Shape a, Shape b) {
  const Box box = a.box.Join(b.box);
  return {[a = std::move(a), b = std::move(b)](float x, float y) {
            const float ga = BoxGap(a.box, x, y), gb = BoxGap(b.box, x, y);
            const Shape& n = ga <= gb ? a : b;
            const Shape& f = ga <= gb ? b : a;
            const float dn = n(x, y);
            // The far part lies at least its box gap away, but only outside its box.
            const float gf = Mx(ga, gb);
            return (gf > 0.0f && gf >= dn) ? dn : Mn(dn, f(x, y));
          },
          box};
}

Shape UnionAll(std::vector<Shape> parts) {
  Box box{1e30f, 1e30f, -1e30f, -1e30f};
  for (const Shape& s : parts) box = box.Join(s.box);
  return {[parts = std::move(parts)](float x, float y) {
            float d = 1e30f;
            for (const Shape& s : parts)
              if (const float g = BoxGap(s.box, x, y); g <= 0.0f || g < d) d = Mn(d, s(x, y));
            return d;
          },
          box};
}

Shape Inter(Shape a, Shape b) {
  const Box box = a.box.Meet(b.box);
  return {[a = std::move(a), b = std::move(b)](float x, float y) {
            // Well outside either box the point is outside; the gap is a safe lower bound.
            const float g = Mx(BoxGap(a.box, x, y), BoxGap(b.box, x, y));
            if (g > 4.0f) return g;
            return Mx(a(x, y), b(x, y));
          },
          box};
}

Shape Minus(Shape a, Shape b) {
  const Box box = a.box;
  return {[a = std::move(a), b = std::move(b)](float x, float y) {
            const float g = BoxGap(a.box, x, y);
            if (g > 4.0f) return g;
            return Mx(a(x, y), -b(x, y));
          },
          box};
}

Shape Inflate(Shape a, float w) {
  const Box box = a.box.Grow(Mx(w, 0.0f));
  return {[a = std::move(a.d), w](float x, float y) { return a(x, y) - w; }, box};
}

Shape Move(Shape a, float dx, float dy) {
  const Box box{a.box.x0 + dx, a.box.y0 + dy, a.box.x1 + dx, a.box.y1 + dy};
  return {[a = std::move(a.d), dx, dy](float x, float y) { return a(x - dx, y - dy); }, box};
}

Shape Turn(Shape a, float cx, float cy, float deg) {
  const float r = deg * 3.14159265f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  Box box{1e30f, 1e30f, -1e30f, -1e30f};
  const float xs[2] = {a.box.x0, a.box.x1}, ys[2] = {a.box.y0, a.box.y1};
  for (float bx : xs)
    for (float by : ys) {
      const float x = cx + (bx - cx) * c - (by - cy) * s, y = cy + (bx - cx) * s + (by - cy) * c;
      box = box.Join({x, y, x, y});
    }
  return {[a = std::move(a.d), cx, cy, c, s](float x, float y) {
            const float dx = x - cx, dy = y - cy;
            return a(cx + dx * c + dy * s, cy - dx * s + dy * c);
          },
          box};
}

Shape FlipX(Shape a, float cx) {
  const Box box{2 * cx - a.box.x1, a.box.y0, 2 * cx - a.box.x0, a.box.y1};
  return {[a = std::move(a.d), cx](float x, float y) { return a(2 * cx - x, y); }, box};
}

Col Paint::At(float x, float y) const {
  switch (kind) {
    case SOLID: return c0;
    case LINEAR: {
      const float ex = p1.x - p0.x, ey = p1.y - p0.y;
      const float ee = ex * ex + ey * ey;
      const float t = ee > 0.0f ? Clamp01(((x - p0.x) * ex + (y - p0.y) * ey) / ee) : 0.0f;
      return Mix(c0, c1, t);
    }
    case RADIAL: return Mix(c0, c1, Clamp01(Len(x - p0.x, y - p0.y) / p1.x));
    case FUNC: return fn(x, y);
  }
  return c0;
}

Paint Solid(Col c) {
  Paint p;
  p.c0 = c;
  return p;
}

Paint Linear(P a, Col ca, P b, Col cb) {
  Paint p;
  p.kind = Paint::LINEAR;
  p.p0 = a;
  p.p1 = b;
  p.c0 = ca;
  p.c1 = cb;
  return p;
}

Paint Radial(P c, float r, Col inner, Col outer) {
  Paint p;
  p.kind = Paint::RADIAL;
  p.p0 = c;
  p.p1 = {r, 0};
  p.c0 = inner;
  p.c1 = outer;
  return p;
}

Paint Func(std::function<Col(float, float)> fn) {
  Paint p;
  p.kind = Paint::FUNC;
  p.fn = std::move(fn);
  return p;
}

Paint VGrad(const Box& b, Col top, Col bottom) { return Linear({0, b.y0}, top, {0, b.y1}, bottom); }

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.0f) {}

namespace {

constexpr int kTile = 8;
// Half diagonal of a tile with some slack for distance estimates that are
// not exact: a tile whose centre lies further than this from an edge is
// wholly inside or wholly outside.
constexpr float kTileReach = kTile * 0.7072f * 1.25f;

}  // namespace

// Rasterises a shape tile by tile. Tiles clear of the shape (or of a clip)
// are skipped; tiles deeper than `band` inside it get d = -1e6 without
// evaluating the shape per pixel. `pixel(x, y, fx, fy, d, clip)` paints.
template <class F>
void Canvas::Raster(const Shape& s, float reachOut, float band, F&& pixel) {
  const Box b = s.box.Grow(reachOut);
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x0 - 1))), x1 = std::min(w_ - 1, static_cast<int>(b.x1 + 1));
  const int y0 = std::max(0, static_cast<int>(std::floor(b.y0 - 1))), y1 = std::min(h_ - 1, static_cast<int>(b.y1 + 1));
  const size_t nc = clips_.size();
  std::vector<char> clipFull(nc);
  for (int ty = y0; ty <= y1; ty += kTile)
    for (int tx = x0; tx <= x1; tx += kTile) {
      const int ex = std::min(tx + kTile, x1 + 1), ey = std::min(ty + kTile, y1 + 1);
      const float cx = (tx + ex) * 0.5f, cy = (ty + ey) * 0.5f;
      const float dc = s(cx, cy);
      if (dc - kTileReach > reachOut) continue;
      const bool deep = dc + kTileReach < -band;
      bool skip = false, anyPartial = false;
      for (size_t i = 0; i < nc && !skip; ++i) {
        const float dk = clips_[i](cx, cy);
        skip = dk - kTileReach > 0.5f;
        clipFull[i] = dk + kTileReach < -0.5f;
        anyPartial |= !clipFull[i];
      }
      if (skip) continue;
      for (int y = ty; y < ey; ++y)
        for (int x = tx; x < ex; ++x) {
          const float fx = x + 0.5f, fy = y + 0.5f;
          float clip = 1.0f;
          if (anyPartial)
            for (size_t i = 0; i < nc && clip > 0.0f; ++i)
              if (!clipFull[i]) clip *= Clamp01(0.5f - clips_[i](fx, fy));
          if (clip <= 0.0f) continue;
          pixel(x, y, fx, fy, deep ? -1e6f : s(fx, fy), clip);
        }
    }
}

void Canvas::Blend(int x, int y, Col c, float cov) {
  const float a = Clamp01(c.a * cov);
  if (a <= 0.0f) return;
  float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  const float k = 1.0f - a;
  p[0] = c.r * a + p[0] * k;
  p[1] = c.g * a + p[1] * k;
  p[2] = c.b * a + p[2] * k;
  p[3] = a + p[3] * k;
}

void Canvas::Fill(const Shape& s, const Paint& p, float feather, float opacity) {
  const float f = Mx(feather, 1.0f);
  Raster(s, f, f, [&](int x, int y, float fx, float fy, float d, float clip) {
    const float cov = Clamp01(0.5f - d / f) * opacity * clip;
    if (cov > 0.0f) Blend(x, y, p.At(fx, fy), cov);
  });
}

void Canvas::Body(const Shape& s, const Look& look) {
  const Box& b = s.box;
  const float hgt = Mx(b.y1 - b.y0, 1.0f);
  const Col line = look.line.a > 0.0f ? look.line : Shade(look.fill, -0.62f);
  // Light comes from the upper left.
  const float lx = -0.45f, ly = -0.89f;
  // The body's colour before lighting depends on the row only.
  std::vector<Col> rows(h_);
  for (int y = 0; y < h_; ++y) {
    const float t = Clamp01((y + 0.5f - b.y0) / hgt);
    rows[y] = Shade(look.fill, look.top + (look.bottom - look.top) * t);
  }
  Raster(s, 1.0f, look.outline + look.bevel + 1.0f, [&](int x, int y, float fx, float fy, float d, float clip) {
    const float cov = Clamp01(0.5f - d) * clip;
    if (cov <= 0.0f) return;
    Col c = rows[y];
    const float depth = -d - look.outline;
    if (look.bevel > 0.0f && depth < look.bevel) {
      const float e = 0.7f;
      float nx = s(fx + e, fy) - s(fx - e, fy), ny = s(fx, fy + e) - s(fx, fy - e);
      const float nl = Len(nx, ny);
      if (nl > 1e-5f) {
        nx /= nl;
        ny /= nl;
        const float rim = 1.0f - Clamp01(depth / look.bevel);
        const float lit = nx * lx + ny * ly;
        c = Shade(c, lit * look.bevelLight * rim * rim);
      }
    }
    if (look.outline > 0.0f) c = Mix(line, c, Clamp01(0.5f - (d + look.outline)));
    Blend(x, y, c, cov);
  });
  if (look.gloss > 0.0f) Gloss(s, look.outline, look.gloss);
}

void Canvas::Gloss(const Shape& s, float outline, float amount) {
  const Box& b = s.box;
  const float w = b.x1 - b.x0, hgt = b.y1 - b.y0;
  const Shape inner = Inflate(s, -(outline + 1.5f));
  const Shape spot = Ellipse(b.x0 + w * 0.42f, b.y0 + hgt * 0.1f, w * 0.52f, hgt * 0.34f);
  Fill(Inter(inner, spot), Linear({0, b.y0}, Col{1, 1, 1, amount}, {0, b.y0 + hgt * 0.42f}, Col{1, 1, 1, 0.0f}), 1.5f);
}

void Canvas::Shadow(const Shape& s, float dx, float dy, float blur, float alpha) {
  Fill(Move(s, dx, dy), Solid(Col{0.05f, 0.08f, 0.2f, alpha}), blur);
}

void Canvas::PushClip(const Shape& s) { clips_.push_back(s); }
void Canvas::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Canvas::MirrorX() {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_ / 2; ++x)
      for (int k = 0; k < 4; ++k)
        std::swap(px_[(static_cast<size_t>(y) * w_ + x) * 4 + k],
                  px_[(static_cast<size_t>(y) * w_ + (w_ - 1 - x)) * 4 + k]);
}

Image Canvas::ToImage() const {
  Image img;
  img.width = w_;
  img.height = h_;
  img.rgba.resize(static_cast<size_t>(w_) * h_);
  for (size_t i = 0; i < img.rgba.size(); ++i) {
    const float* p = &px_[i * 4];
    const float a = Clamp01(p[3]);
    auto chan = [&](float v) {
      const float s = a > 0.0f ? Clamp01(v / a) : 0.0f;
      return static_cast<uint32_t>(s * 255.0f + 0.5f);
    };
    const uint32_t ai = static_cast<uint32_t>(a * 255.0f + 0.5f);
    img.rgba[i] = ai == 0 ? 0u : (chan(p[0]) << 24) | (chan(p[1]) << 16) | (chan(p[2]) << 8) | ai;
  }
  return img;
}

float Hash01(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777215.0f;
}

float Noise(float x, float y, int seed, int periodX) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - ix, fy = y - iy;
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  auto wrap = [&](int v) { return periodX > 0 ? ((v % periodX) + periodX) % periodX : v; };
  const float a = Hash01(wrap(ix), iy, seed), b = Hash01(wrap(ix + 1), iy, seed);
  const float c = Hash01(wrap(ix), iy + 1, seed), d = Hash01(wrap(ix + 1), iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

}  // namespace eng::assets::art
