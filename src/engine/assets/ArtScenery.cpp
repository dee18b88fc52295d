// Backdrop, water, boat and anchor, the faces' parts and the particles.
// Particles that emitters tint are painted white or near it.
#include <cmath>

#include "engine/assets/ArtDraw.h"

namespace eng::assets::art {

namespace {

constexpr Col kWhite = Rgb(0xFFFFFF);
constexpr Col kInk = Rgb(0x2A2A3A);  // dark lines of faces
constexpr float kTau = 6.2831853f;

float W(const Canvas& c) { return static_cast<float>(c.width()); }
float H(const Canvas& c) { return static_cast<float>(c.height()); }

void Part(Canvas& c, const Shape& s, Col fill, float outline = 2.0f, float gloss = 0.4f) {
  Look l = Soft(fill, outline);
  l.gloss = gloss;
  c.Body(s, l);
}

// A paint whose alpha falls smoothly from the centre to radius r.
Paint Glow(P centre, float r, Col col) {
  return Func([=](float x, float y) {
    const float t = Mn(1.0f, std::sqrt((x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y)) / r);
    const float k = (1.0f - t * t);
    return WithAlpha(col, col.a * k * k);
  });
}

Shape Puff(float cx, float cy, float s) {
  std::vector<Shape> parts = {RRect(cx - 80 * s, cy + 2 * s, cx + 80 * s, cy + 34 * s, 16 * s)};
  const float circles[][3] = {{-52, 10, 26}, {-18, -8, 36}, {24, -14, 40}, {58, 8, 26}};
  for (const auto& k : circles) parts.push_back(Circle(cx + k[0] * s, cy + k[1] * s, k[2] * s));
  return UnionAll(std::move(parts));
}

void Sky(Canvas& c) {
  const float w = W(c), h = H(c);
  c.Fill(RRect(-2, -2, w + 2, h + 2, 0), Func([=](float, float y) {
           const float t = y / h;
           const Col top = Rgb(0x2E8FE8), mid = Rgb(0x6CC4F5), low = Rgb(0xD4F1FF);
           return t < 0.6f ? Mix(top, mid, t / 0.6f) : Mix(mid, low, (t - 0.6f) / 0.4f);
         }));
  // Sun glow in the upper right and a hazy band of far clouds at the horizon.
  c.Fill(Circle(w * 0.82f, h * 0.16f, h * 0.5f),
         Glow({w * 0.82f, h * 0.16f}, h * 0.5f, WithAlpha(Rgb(0xFFF6D0), 0.55f)));
  c.Fill(Circle(w * 0.82f, h * 0.16f, h * 0.07f),
         Glow({w * 0.82f, h * 0.16f}, h * 0.075f, WithAlpha(Rgb(0xFFFFF0), 1.0f)), 2.0f);
  for (int i = 0; i < 9; ++i) {
    const float x = w * (i / 8.0f), y = h * (0.8f + 0.04f * Hash01(i, 2, 5));
    const float r = h * (0.08f + 0.06f * Hash01(i, 3, 5));
    c.Fill(Circle(x, y, r), WithAlpha(kWhite, 0.35f), r * 0.6f);
  }
  c.Fill(RRect(-2, h * 0.86f, w + 2, h + 2, 0),
         VGrad({0, h * 0.86f, 0, h}, WithAlpha(kWhite, 0.0f), WithAlpha(kWhite, 0.5f)));
}

// Height of the water surface at x; periodic over the picture's width.
float Surface(float x, float w) {
  return 14.0f + 3.0f * std::sin(kTau * 2 * x / w) + 1.5f * std::sin(kTau * 5 * x / w + 1.3f);
}

void Sea(Canvas& c) {
  const float w = W(c), h = H(c);
  Shape water{[=](float x, float y) { return (Surface(x, w) - y) * 0.95f; }, {-2, 0, w + 2, h + 2}};
  const int period = 8;  // noise cells across the width, so the texture wraps
  const float cell = w / period;
  const Paint body = Func([=](float x, float y) {
    const float t = y / h;
    Col col = Mix(Rgb(0x2FB0E8), Rgb(0x0B4A96), std::pow(t, 0.8f));
    // Caustic ripples: bright where noise folds.
    const float n = Noise(x / cell, y / (cell * 0.45f), 41, period);
    const float band = 1.0f - std::fabs(n - 0.5f) * 6.0f;
    if (band > 0.0f) col = Mix(col, Rgb(0x9BE4FF), band * 0.35f * (1.0f - t));
    return col;
  });
  c.Fill(water, body);
  // Lit band under the surface and the bright water line itself.
  Shape under{[=](float x, float y) { return std::fabs(y - Surface(x, w) - 6.0f) - 4.0f; }, {-2, 0, w + 2, 32}};
  c.Fill(under, WithAlpha(Rgb(0x8FE3FF), 0.45f), 3.0f);
  Shape line{[=](float x, float y) { return std::fabs(y - Surface(x, w) - 1.2f) - 1.8f; }, {-2, 0, w + 2, 32}};
  c.Fill(line, WithAlpha(kWhite, 0.95f));
  // Foam glints, placed on the wrap grid.
  for (int i = 0; i < 10; ++i) {
    const float x = (i + Hash01(i, 0, 3)) * w / 10, y = 40 + Hash01(i, 1, 3) * (h - 70);
    const float len = 8 + 10 * Hash01(i, 2, 3);
    for (float off : {-w, 0.0f, w})
      c.Fill(Segment({x + off - len, y}, {x + off + len, y}, 1.2f), WithAlpha(kWhite, 0.45f * (1.0f - y / h)));
  }
}

void Cloud(Canvas& c) {
  const Shape puff = Puff(96, 62, 1.0f);
  c.Fill(Move(puff, 0, 6), WithAlpha(Rgb(0x7FA8D8), 0.25f), 4.0f);
  Look l;
  l.fill = kWhite;
  l.outline = 0.0f;
  l.top = 0.0f;
  l.bottom = -0.16f;
  l.bevel = 10.0f;
  l.bevelLight = 0.18f;
  l.gloss = 0.0f;
  c.Body(puff, l);
}

// The hull's outline: flat deck on top, a raised bow on the right, a round stern.
Shape Hull(float w, float h) {
  std::vector<P> pts = {{10, 8}, {w - 6, 8}};
  for (int i = 1; i <= 10; ++i) {  // bow sweeps down and back
    const float t = i / 10.0f;
    pts.push_back({w - 6 - 70 * t * t, 8 + (h - 14) * std::sin(t * 1.5707963f)});
  }
  pts.push_back({60, h - 6});
  for (int i = 1; i <= 8; ++i) {  // stern curves up
    const float t = i / 8.0f;
    pts.push_back({60 - 50 * std::sin(t * 1.5707963f), h - 6 - (h - 14) * (1 - std::cos(t * 1.5707963f))});
  }
  return Inflate(Poly(std::move(pts)), 2.0f);
}

void Ship(Canvas& c) {
  const float w = W(c), h = H(c);
  const Shape hull = Hull(w, h);
  const Col wood = Rgb(0xB5703A), red = Rgb(0xE0473C);
  Look l = Soft(wood, 3.5f);
  l.bevel = 6.0f;
  l.gloss = 0.0f;
  c.Body(hull, l);
  c.PushClip(Inflate(hull, -3.0f));
  // Red bottom below a white stripe, planks above.
  c.Fill(RRect(-4, 64, w + 4, h + 4, 0), VGrad({0, 64, 0, h}, red, Shade(red, -0.35f)));
  c.Fill(RRect(-4, 58, w + 4, 66, 0), Rgb(0xF5F0E6));
  c.Fill(RRect(-4, 58, w + 4, 59.5f, 0), WithAlpha(Shade(wood, -0.5f), 0.5f));
  for (float y : {26.0f, 42.0f}) {
    c.Fill(RRect(-4, y - 1, w + 4, y + 1, 0), WithAlpha(Shade(wood, -0.5f), 0.7f));
    c.Fill(RRect(-4, y + 1, w + 4, y + 2.2f, 0), WithAlpha(Shade(wood, 0.3f), 0.5f));
  }
  for (int i = 0; i < 9; ++i) {  // plank butt joints
    const float x = 40 + i * 60 + (i % 2) * 24;
    c.Fill(RRect(x, 27, x + 1.5f, 41, 0), WithAlpha(Shade(wood, -0.5f), 0.5f));
  }
  c.PopClip();
  // Portholes.
  for (int i = 0; i < 4; ++i) {
    const float x = 150 + i * 90.0f;
    Part(c, Circle(x, 42, 9), Rgb(0xE8C26A), 2.0f, 0.0f);
    c.Fill(Circle(x, 42, 5.5f), Linear({x - 5, 36}, Rgb(0xBFEBFF), {x + 5, 48}, Rgb(0x3A8FD0)));
    c.Fill(Circle(x - 2, 40, 1.8f), WithAlpha(kWhite, 0.9f));
  }
  // The deck rail: flat along the top, with a lit edge.
  Part(c, RRect(2, 2, w - 2, 16, 6), Rgb(0xD08A4A), 2.5f, 0.0f);
  c.Fill(RRect(8, 5, w - 8, 7.5f, 1.2f), WithAlpha(kWhite, 0.45f));
}

void Anchor(Canvas& c) {
  const Col steel = Rgb(0x5E7088);
  const Shape ring = Ring(32, 10, 6.5f, 2.8f);
  const Shape shank = RRect(28.5f, 14, 35.5f, 68, 3);
  const Shape stock = RRect(14, 21, 50, 28, 3.5f);
  const Shape arms = Stroke(ArcPoints(32, 44, 24, 20, 160, 20), 3.6f);
  const Shape flukes =
      Union(Inflate(Poly({{50, 48}, {60, 46}, {57, 60}}), 1.2f), Inflate(Poly({{14, 48}, {4, 46}, {7, 60}}), 1.2f));
  const Shape anchor = Union(Union(Union(ring, shank), Union(stock, arms)), Union(flukes, Circle(32, 68, 5)));
  Part(c, anchor, steel, 2.5f, 0.35f);
}

void Chain(Canvas& c) {
  // One upright link whole, the crossing links edge-on at the top and bottom; tiles vertically.
  const Col steel = Rgb(0x7D8CA0);
  Part(c, RRect(6, -8, 10, 8, 2), Shade(steel, -0.1f), 1.4f, 0.0f);
  Part(c, RRect(6, 24, 10, 40, 2), Shade(steel, -0.1f), 1.4f, 0.0f);
  const Shape link = Minus(RRect(2.5f, 5, 13.5f, 27, 5.5f), RRect(5.8f, 9, 10.2f, 23, 2.2f));
  Part(c, link, steel, 1.4f, 0.3f);
}

void EyeWhite(Canvas& c) {
  const Shape eye = Ellipse(20, 16, 18, 14.5f);
  c.Fill(eye, kInk);
  const Shape inner = Inflate(eye, -1.8f);
  c.Fill(inner, Radial({19, 13}, 17, kWhite, Rgb(0xDCE3EE)));
}

void EyePupil(Canvas& c) {
  c.Fill(Circle(8, 8, 7), Radial({7, 7}, 7, Rgb(0x3A3A50), Rgb(0x16161F)));
  c.Fill(Circle(5.8f, 5.6f, 2.2f), kWhite);
  c.Fill(Circle(10.4f, 10.6f, 1.0f), WithAlpha(kWhite, 0.7f));
}

void EyeDamage(Canvas& c) {
  c.Fill(Star(16, 16, 15.5f, 8.5f, 8, -90), WithAlpha(Rgb(0xFFE04D), 0.95f));
  const Shape cross = Union(Segment({9, 9}, {23, 23}, 3.6f), Segment({23, 9}, {9, 23}, 3.6f));
  c.Fill(Inflate(cross, 1.8f), kWhite);
  Part(c, cross, Rgb(0xFF2F3F), 1.6f, 0.35f);
}

void SleepEye(Canvas& c) {
  const Shape lid = Stroke(ArcPoints(20, 2, 15, 35, 145, 18), 2.4f);
  c.Fill(Inflate(lid, 1.2f), WithAlpha(kWhite, 0.6f));
  c.Fill(lid, kInk);
  for (float a : {60.0f, 90.0f, 120.0f}) {
    const float r = a * kTau / 360.0f;
    c.Fill(Segment({20 + std::cos(r) * 16.5f, 2 + std::sin(r) * 16.5f},
                   {20 + std::cos(r) * 20.5f, 2 + std::sin(r) * 20.5f}, 1.2f),
           kInk);
  }
}

// A rounded "Z" in a box of size s with its top-left corner at (x, y).
Shape ZGlyph(float x, float y, float s, float t) { return Stroke({{x, y}, {x + s, y}, {x, y + s}, {x + s, y + s}}, t); }

void Zzz(Canvas& c) {
  const Col blue = Rgb(0x6F7FEA);
  const float zs[][4] = {{4, 28, 13, 2.6f}, {20, 16, 11, 2.3f}, {34, 5, 9, 2.0f}};
  for (const auto& z : zs) {
    const Shape g = ZGlyph(z[0], z[1], z[2], z[3]);
    c.Fill(Inflate(g, 2.2f), Shade(blue, -0.45f));
    c.Fill(g, kWhite);
  }
}

void Soft(Canvas& c) { c.Fill(Circle(16, 16, 15.5f), Glow({16, 16}, 15.5f, kWhite)); }

void Spark(Canvas& c) {
  c.Fill(Circle(16, 16, 15), Glow({16, 16}, 15, WithAlpha(Rgb(0xFFF2B0), 0.7f)));
  c.Fill(Star(16, 16, 15, 2.6f, 4, -90), kWhite, 1.2f);
  c.Fill(Circle(16, 16, 3.5f), kWhite);
}

void FlameDot(Canvas& c) {
  c.Fill(Drop(16, 17, 10, 28), Rgb(0xFF8A1F), 2.0f);
  c.Fill(Drop(16, 20, 6, 18), Rgb(0xFFD23F), 2.0f);
  c.Fill(Drop(16, 22, 3, 10), Rgb(0xFFF8D0), 1.5f);
}

void Smoke(Canvas& c) {
  const Shape puff = Union(Union(Circle(12, 18, 8), Circle(20, 17, 9)), Circle(16, 11, 8));
  c.Fill(puff, Radial({13, 11}, 18, Rgb(0xF2F4F8), Rgb(0xAEB4C0)), 2.5f);
}

void BubbleDot(Canvas& c) {
  c.Fill(Circle(16, 16, 14), Radial({16, 16}, 14, WithAlpha(kWhite, 0.1f), WithAlpha(Rgb(0xCFF3FF), 0.45f)));
  c.Fill(Ring(16, 16, 13.5f, 1.3f), WithAlpha(kWhite, 0.95f));
  c.Fill(Ellipse(11, 10, 4, 2.6f), WithAlpha(kWhite, 0.95f));
  c.Fill(Circle(21, 22, 1.5f), WithAlpha(kWhite, 0.7f));
}

void StarDot(Canvas& c) {
  const Shape s = Inflate(Star(16, 17, 14, 6.2f, 5), 0.8f);
  Part(c, s, Rgb(0xFFD83D), 2.0f, 0.45f);
}

void Plus(Canvas& c) {
  const Shape plus = Union(RRect(12, 4, 20, 28, 3), RRect(4, 12, 28, 20, 3));
  Part(c, plus, Rgb(0x5BE08C), 2.2f, 0.45f);
}

void Skull(Canvas& c) {
  const Col bone = Rgb(0xF4F0FF), purple = Rgb(0x5A2A82);
  const Shape skull = Union(Circle(16, 14, 11), RRect(10, 18, 22, 28, 3));
  Part(c, skull, bone, 2.0f, 0.0f);
  c.Fill(Ellipse(12, 14, 3.2f, 3.6f), purple);
  c.Fill(Ellipse(20, 14, 3.2f, 3.6f), purple);
  c.Fill(Poly({{16, 18}, {14.5f, 21}, {17.5f, 21}}), purple);
  for (float x : {13.0f, 16.0f, 19.0f}) c.Fill(RRect(x - 0.6f, 23, x + 0.6f, 27.5f, 0.3f), purple);
}

void Ink(Canvas& c) {
  const Shape blob = Union(Union(Circle(15, 17, 11), Circle(23, 10, 4)), Union(Circle(7, 26, 3), Circle(25, 24, 3.5f)));
  c.Fill(blob, Radial({12, 12}, 16, Rgb(0x4A4270), Rgb(0x1C1830)));
  c.Fill(Ellipse(12, 12, 3.5f, 2.2f), WithAlpha(Rgb(0xA89CE0), 0.8f));
}

void Coin(Canvas& c) {
  const Col gold = Rgb(0xFFC83D);
  Part(c, Circle(16, 16, 14.5f), gold, 2.0f, 0.0f);
  c.Fill(Ring(16, 16, 10.5f, 1.0f), WithAlpha(Shade(gold, -0.45f), 0.7f));
  c.Fill(Star(16, 16.5f, 6.5f, 3, 5), Shade(gold, 0.45f));
  c.Fill(Ellipse(10, 9, 4, 2.2f), WithAlpha(kWhite, 0.7f));
}

void Diamond(Canvas& c) {
  const Col cyan = Rgb(0x3FD7F5);
  const P tl{9, 17}, tr{39, 17}, top0{16, 7}, top1{32, 7}, bottom{24, 44};
  const Shape gem = Inflate(Poly({top0, top1, tr, bottom, tl}), 1.0f);
  Part(c, gem, cyan, 2.2f, 0.0f);
  c.PushClip(Inflate(gem, -2.0f));
  c.Fill(Poly({top0, top1, {28, 17}, {20, 17}}), WithAlpha(kWhite, 0.6f));
  c.Fill(Poly({tl, {20, 17}, bottom}), WithAlpha(Shade(cyan, 0.45f), 0.8f));
  c.Fill(Poly({tr, {28, 17}, bottom}), WithAlpha(Shade(cyan, -0.35f), 0.8f));
  c.Fill(Poly({top0, {20, 17}, tl}), WithAlpha(Shade(cyan, 0.25f), 0.8f));
  c.PopClip();
  c.Fill(Star(36, 8, 6, 1.5f, 4), kWhite);
}

void HeartDot(Canvas& c) { Part(c, Heart(16, 17, 27), Rgb(0xFF5C8A), 2.0f, 0.5f); }

void RingDot(Canvas& c) {
  c.Fill(Ring(16, 16, 11.5f, 3.0f), Func([](float x, float y) {
           const float r = std::sqrt((x - 16) * (x - 16) + (y - 16) * (y - 16));
           return WithAlpha(kWhite, Mx(0.0f, 1.0f - std::fabs(r - 11.5f) / 3.5f));
         }),
         1.5f);
}

}  // namespace

void PaintScenery(Canvas& c, int kind) {
  switch (kind) {
    case ART_SKY: return Sky(c);
    case ART_SEA: return Sea(c);
    case ART_CLOUD: return Cloud(c);
    case ART_SHIP: return Ship(c);
    case ART_ANCHOR: return Anchor(c);
    case ART_CHAIN: return Chain(c);
    case ART_EYE_WHITE: return EyeWhite(c);
    case ART_EYE_PUPIL: return EyePupil(c);
    case ART_EYE_DAMAGE: return EyeDamage(c);
    case ART_SLEEP_EYE: return SleepEye(c);
    case ART_ZZZ: return Zzz(c);
    case ART_P_SOFT: return Soft(c);
    case ART_P_SPARK: return Spark(c);
    case ART_P_FLAME: return FlameDot(c);
    case ART_P_SMOKE: return Smoke(c);
    case ART_P_BUBBLE: return BubbleDot(c);
    case ART_P_STAR: return StarDot(c);
    case ART_P_PLUS: return Plus(c);
    case ART_P_SKULL: return Skull(c);
    case ART_P_INK: return Ink(c);
    case ART_P_COIN: return Coin(c);
    case ART_DIAMOND: return Diamond(c);
    case ART_P_HEART: return HeartDot(c);
    case ART_P_RING: return RingDot(c);
    default: return;
  }
}

}  // namespace eng::assets::art
