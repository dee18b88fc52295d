// Weapons in flight. Shots are drawn facing +x, the way they fly from a
// player's block; the missile and the bolt stand upright.
#include <cmath>

#include "engine/assets/ArtDraw.h"

namespace eng::assets::art {

namespace {

constexpr Col kWhite = Rgb(0xFFFFFF);

// Outlined, shaded piece used by nearly all the weapons. Pieces are painted in call order, so a
// later Part hides the outline of an earlier one where they overlap; the painters below rely on
// this to hide joints.
void Part(Canvas& c, const Shape& s, Col fill, float outline = 2.0f, float gloss = 0.4f) {
  Look l = Soft(fill, outline);
  l.gloss = gloss;
  c.Body(s, l);
}

void Glint(Canvas& c, float x, float y, float rx, float ry, float a = 0.75f) {
  c.Fill(Ellipse(x, y, rx, ry), WithAlpha(kWhite, a));
}

// Twelve points 30 degrees apart, each pushed in or out by a hash of its index and the seed, so
// the same seed gives the same outline on each run. For a hash from 0 to 1 and r 15 the distance
// runs from 12.6 to 15.9. The 0.92 flattens the shape a little.
Shape Lumpy(float cx, float cy, float r, int seed) {
  std::vector<P> pts;
  for (int i = 0; i < 12; ++i) {
    const float a = 6.2831853f * i / 12;
    const float rr = r * (0.84f + 0.22f * Hash01(i, 1, seed));
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.92f});
  }
  return Inflate(Poly(std::move(pts)), 1.5f);
}

void Bullet(Canvas& c) {
  const Shape casing = RRect(3, 6, 17, 18, 2.5f);
  // The nose is the right half of an ellipse, cut at x 18 and reaching 30, joined to a short
  // straight piece. That piece begins at 14 so the casing, drawn afterwards and ending at 17,
  // covers the joint.
  const Shape head = Union(RRect(14, 6, 20, 18, 1), Inter(Ellipse(18, 12, 12, 6), RRect(18, 0, 32, 24, 0)));
  Part(c, head, Rgb(0xE07B39), 2.0f, 0.5f);
  Part(c, casing, Rgb(0xF2C14E), 2.0f, 0.5f);
  c.Fill(RRect(6, 7.5f, 8, 16.5f, 0.5f), WithAlpha(Shade(Rgb(0xF2C14E), -0.5f), 0.6f));
}

void Rock(Canvas& c) {
  const Col stone = Rgb(0x9A8774);
  const Shape rock = Lumpy(20, 21, 15, 7);
  Part(c, rock, stone, 2.5f, 0.35f);
  c.Fill(Stroke({{16, 14}, {20, 20}, {17, 26}}, 0.8f), WithAlpha(Shade(stone, -0.6f), 0.8f));
  c.Fill(Circle(27, 26, 2), WithAlpha(Shade(stone, -0.3f), 0.6f));
}

void Laser(Canvas& c) {
  const Col pink = Rgb(0xFF4F9A);
  // Three layers from wide to narrow: a soft glow, the coloured beam and a white core. The core
  // grows from 60% to full opacity towards the right, the leading end.
  c.Fill(RRect(2, 3, 94, 21, 9), WithAlpha(pink, 0.5f), 4.0f);
  c.Fill(RRect(6, 7, 90, 17, 5), Linear({0, 7}, Rgb(0xFF9CC6), {0, 17}, Rgb(0xFF3D86)));
  c.Fill(RRect(10, 10, 86, 14, 2), Linear({10, 0}, WithAlpha(kWhite, 0.6f), {86, 0}, kWhite));
}

void Ninja(Canvas& c) {
  const Shape star = Star(20, 20, 18, 6, 4, -90);
  Part(c, star, Rgb(0xC3CAD6), 2.0f, 0.0f);
  // Sharpened edges catch the light.
  for (int i = 0; i < 4; ++i) {
    // a is the direction of a point, starting straight up, and b is the notch 45 degrees further
    // on. Each line runs from the notch at radius 6 towards the point but stops at 15 of 18,
    // lighting the same edge of all four points.
    const float a = (i * 90.0f - 90.0f) * 3.14159265f / 180.0f, b = a + 0.7853982f;
    c.Fill(Segment({20 + std::cos(b) * 6.0f, 20 + std::sin(b) * 6.0f},
                   {20 + std::cos(a) * 15.0f, 20 + std::sin(a) * 15.0f}, 0.7f),
           WithAlpha(kWhite, 0.7f));
  }
  c.Fill(Circle(20, 20, 5), Rgb(0x5A6070));
  c.Fill(Circle(20, 20, 3), Rgb(0x2B2F3A));
}

void Missile(Canvas& c) {
  const Col red = Rgb(0xE8453C);
  // Flames, fins and nose go down before the body, whose outline then covers their inner ends.
  // Drawn later, they would look stuck on top.
  c.Fill(Turn(Drop(12, 58, 5, 12), 12, 58, 180), Rgb(0xFFB02E));
  c.Fill(Turn(Drop(12, 56, 2.5f, 7), 12, 56, 180), Rgb(0xFFF3A0));
  Part(c, Poly({{7, 36}, {1, 52}, {7, 50}}), red, 1.6f, 0.2f);
  Part(c, Poly({{17, 36}, {23, 52}, {17, 50}}), red, 1.6f, 0.2f);
  Part(c, Inflate(Poly({{7, 16}, {12, 3}, {17, 16}}), 1.0f), red, 1.6f, 0.4f);
  Part(c, RRect(6.5f, 13, 17.5f, 52, 4.5f), Rgb(0xF1F3F6), 1.8f, 0.45f);
  c.Fill(RRect(7, 42, 17, 45, 0), red);
  Part(c, Circle(12, 24, 3), Rgb(0x4FA6F0), 1.2f, 0.5f);
}

void Bomb(Canvas& c) {
  c.Fill(Stroke({{30, 15}, {34, 9}, {40, 8}}, 1.8f), Rgb(0xC9A26B));
  Part(c, Turn(RRect(25, 11, 35, 19, 1.5f), 30, 15, 40), Rgb(0x6C7488), 2.0f, 0.3f);
  // The ball is painted after the fuse and its cap, so the cap seems to come out from behind it.
  // Its gloss is off because the Glint below supplies the highlight.
  Part(c, Circle(21, 28, 15), Rgb(0x1E2230), 2.2f, 0.0f);
  Glint(c, 15, 21, 5, 3.2f, 0.5f);
  c.Fill(Star(41, 8, 7, 2.8f, 8), Rgb(0xFFB02E));
  c.Fill(Star(41, 8, 3.8f, 1.7f, 8), Rgb(0xFFF3A0));
}

void EggShape(Canvas& c, Col shell, Col spot) {
  const Shape egg = Ellipse(16, 21, 12.5f, 16.5f);
  Part(c, egg, shell, 2.2f, 0.5f);
  // The spots are clipped to the egg less 1.5 pixels, which keeps them off the outline even where
  // they lie near the edge.
  c.PushClip(Inflate(egg, -1.5f));
  c.Fill(Ellipse(11, 25, 3.5f, 2.8f), spot);
  c.Fill(Ellipse(21, 18, 2.8f, 2.2f), spot);
  c.Fill(Ellipse(18, 32, 3.5f, 2.2f), spot);
  c.Fill(Ellipse(13, 12, 2, 1.6f), spot);
  c.PopClip();
}

void Sleep(Canvas& c) {
  // A night-sky charm: a moon and a star on a round token.
  c.Fill(Circle(20, 20, 19), WithAlpha(Rgb(0xC9B8FF), 0.45f), 2.0f);
  Part(c, Circle(20, 20, 16), Rgb(0x6F63E0), 2.2f, 0.4f);
  // The crescent is a disc of radius 10 with a disc of 8.5 removed, shifted up and to the right,
  // so it is thickest at the lower left.
  Part(c, Minus(Circle(18, 21, 10), Circle(23.5f, 16.5f, 8.5f)), Rgb(0xFFE27A), 1.6f, 0.3f);
  c.Fill(Star(27, 25, 4.5f, 2.0f, 5), Rgb(0xFFF6C8));
  c.Fill(Circle(26, 12, 1.3f), WithAlpha(kWhite, 0.9f));
}

void Thunder(Canvas& c) {
  // A bolt filling the picture; the game stretches it tall.
  const std::vector<P> zig = {{40, 2}, {16, 58}, {31, 58}, {12, 126}, {50, 50}, {35, 50}, {54, 2}};
  const Shape bolt = Inflate(Poly(zig), 1.0f);
  c.Fill(Inflate(bolt, 3.0f), WithAlpha(Rgb(0xFFF2A0), 0.55f), 4.0f);
  Part(c, bolt, Rgb(0xFFE03D), 2.5f, 0.0f);
  // A slimmer bolt for the bright core, with its own points instead of ones derived from `zig`. If
  // the outer zigzag changes, these have to be changed to match.
  c.Fill(Inflate(Poly({{42, 8}, {24, 54}, {36, 54}, {20, 110}, {44, 54}, {31, 54}, {48, 8}}), -0.5f),
         WithAlpha(kWhite, 0.85f));
}

void EngineShell(Canvas& c) {
  const Shape ball = Circle(20, 20, 16.5f);
  Part(c, ball, Rgb(0x3B4255), 2.2f, 0.0f);
  c.PushClip(Inflate(ball, -2));
  // The stripe spans the full 40 pixels and relies on the clip to take the ball's curve; the 2
  // pixel inset leaves the outline whole.
  c.Fill(RRect(0, 16.5f, 40, 23.5f, 0), Rgb(0xFF5A5F));
  c.Fill(RRect(0, 16.5f, 40, 18, 0), WithAlpha(kWhite, 0.45f));
  c.PopClip();
  c.Fill(Heart(20, 20.5f, 8), kWhite);
  Glint(c, 13.5f, 11.5f, 5, 3, 0.55f);
}

void SmallShell(Canvas& c) {
  // The glow reaches zero opacity at 9.5, the circle's own radius, so no hard rim shows.
  c.Fill(Circle(10, 10, 9.5f), Radial({10, 10}, 9.5f, WithAlpha(Rgb(0xFFD25A), 0.9f), WithAlpha(Rgb(0xFF7A2E), 0.0f)));
  Part(c, Circle(10, 10, 5.5f), Rgb(0xFF8A3D), 1.4f, 0.0f);
  Glint(c, 8.5f, 8, 2, 1.4f, 0.9f);
}

void Arrow(Canvas& c) {
  // Points right from the pivot at its left end; dots lead to the head.
  const Col fill = Rgb(0xFFC93D);
  for (int i = 0; i < 4; ++i) {
    // Dots grow and turn more solid towards the head: x is 10, 27, 44, 61, the radius 4 to 7.6 and
    // the opacity 0.55 to 1.0. The fourth dot already reaches full opacity, so a longer trail
    // needs a smaller step.
    const float x = 10.0f + i * 17.0f, r = 4.0f + i * 1.2f;
    Part(c, Circle(x, 32, r), WithAlpha(fill, 0.55f + 0.15f * i), 2.0f, 0.3f);
  }
  Part(c, Inflate(Poly({{84, 10}, {122, 32}, {84, 54}, {90, 32}}), 2.0f), fill, 3.0f, 0.45f);
}

void BurstMarker(Canvas& c) {
  // A target ring round a flying shell that a touch will burst: a white ring
  // in a dark rim on a warm glow, with four gold pointers aimed at the shell,
  // so it shows on sky and sea alike. The middle stays clear for the shell.
  const Col gold = Rgb(0xFFC93D);
  c.Fill(Ring(32, 32, 24, 7), Radial({32, 32}, 31, WithAlpha(gold, 0.55f), WithAlpha(gold, 0.0f)), 3.0f);
  // The dark and white rings share radius 21, and the dark one is thicker, so it shows as a rim on
  // both sides of the white.
  c.Fill(Ring(32, 32, 21, 3.4f), WithAlpha(Rgb(0x3B2A12), 0.75f));
  c.Fill(Ring(32, 32, 21, 2.0f), Linear({0, 10}, kWhite, {0, 54}, Rgb(0xFFE9A8)));
  for (int i = 0; i < 4; ++i) {
    // The pointer is designed at the top with its tip at y 13.5, 18.5 pixels from the centre, then
    // turned about the centre to 45, 135, 225 and 315 degrees. The tips therefore aim inwards
    // along the diagonals.
    const Shape tip = Turn(Poly({{32, 13.5f}, {26.5f, 3.5f}, {37.5f, 3.5f}}), 32, 32, 45.0f + 90.0f * i);
    Part(c, Inflate(tip, 0.8f), gold, 1.6f, 0.3f);
  }
}

void CrabAura(Canvas& c) {
  // Stretched around its block while it swells: a shell-red bubble with spikes.
  const Col red = Rgb(0xFF5A3C);
  c.Fill(Star(32, 32, 31, 25, 14, 0), WithAlpha(red, 0.35f), 1.5f);
  // Fainter in the middle than at the rim, 0.25 against 0.55, so the block inside remains visible.
  c.Fill(Circle(32, 32, 26), Radial({32, 32}, 26, WithAlpha(Rgb(0xFFB59A), 0.25f), WithAlpha(red, 0.55f)));
  c.Fill(Ring(32, 32, 25, 1.6f), WithAlpha(Rgb(0xFFE0D2), 0.85f));
  c.Fill(Ellipse(24, 18, 8, 4), WithAlpha(kWhite, 0.5f));
}

void Gear(Canvas& c) {
  std::vector<P> pts;
  const int teeth = 10;
  for (int i = 0; i < teeth * 4; ++i) {
    // Forty points, 9 degrees apart, four to a tooth: two at radius 29 for its top and two at 23
    // for the valley. The half step back puts points 0 and 1 at -4.5 and 4.5 degrees, which
    // centres the first tooth on the x axis.
    const float a = 6.2831853f * (i - 0.5f) / (teeth * 4);
    const float r = (i % 4 < 2) ? 29.0f : 23.0f;
    pts.push_back({32 + std::cos(a) * r, 32 + std::sin(a) * r});
  }
  const Shape gear = Minus(Inflate(Poly(std::move(pts)), 1.0f), Circle(32, 32, 7));
  Part(c, gear, Rgb(0xC8CED8), 2.2f, 0.35f);
  c.Fill(Ring(32, 32, 15, 1.2f), WithAlpha(Shade(Rgb(0xC8CED8), -0.4f), 0.6f));
  for (int i = 0; i < 4; ++i) {
    const float a = i * 1.5707963f + 0.785f;
    c.Fill(Circle(32 + std::cos(a) * 15, 32 + std::sin(a) * 15, 2.2f), Rgb(0x7D8799));
  }
  c.Fill(Ring(32, 32, 8, 1.5f), Rgb(0x3B4255));
}

}  // namespace

// Chooses the painter for a weapon picture. These painters use fixed pixel positions and do not
// read the canvas size, so each canvas has to be made to fit its drawing. The two egg kinds share
// one painter and differ only in colour, and an unlisted kind draws nothing.
void PaintWeapon(Canvas& c, int kind) {
  switch (kind) {
    case ART_W_BULLET: return Bullet(c);
    case ART_W_ROCK: return Rock(c);
    case ART_W_LASER: return Laser(c);
    case ART_W_NINJA: return Ninja(c);
    case ART_W_MISSILE: return Missile(c);
    case ART_W_BOMB: return Bomb(c);
    case ART_W_EGG: return EggShape(c, Rgb(0xFFF4DC), Rgb(0xFF9B30));
    case ART_W_CRAB_EGG: return EggShape(c, Rgb(0xFFD7E0), Rgb(0xF0566E));
    case ART_W_SLEEP: return Sleep(c);
    case ART_W_THUNDER: return Thunder(c);
    case ART_W_ENGINE: return EngineShell(c);
    case ART_W_SMALL_ENGINE: return SmallShell(c);
    case ART_W_ARROW: return Arrow(c);
    case ART_W_CRAB: return CrabAura(c);
    case ART_W_ENGINE_PART: return Gear(c);
    case ART_W_BURST_MARKER: return BurstMarker(c);
    default: return;
  }
}

}  // namespace eng::assets::art
