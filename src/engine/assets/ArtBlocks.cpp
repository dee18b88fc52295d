// Block bodies: a rounded, shaded tile in the kind's colour with a small
// emblem of what the block does. The upper middle of every tile is left calm
// for the eyes, which the game draws on top as separate sprites.
#include <cmath>
#include <iterator>

#include "engine/assets/ArtDraw.h"

namespace eng::assets::art {

namespace {

constexpr float kInset = 1.5f;    // transparent margin around a tile, pixels
constexpr float kOutline = 3.0f;  // tile outline width, pixels

// Tile colours by kind, in BlockArt order.
constexpr Col kFill[] = {
    Rgb(0xFFB731),  // engine: gold
    Rgb(0xFFB731),  // engine dummy
    Rgb(0xD39B5A),  // wood
    Rgb(0xA8B4C2),  // metal
    Rgb(0x3E9BE6),  // bullet: blue
    Rgb(0xF4512C),  // fire: red orange
    Rgb(0xA3927E),  // rock: taupe
    Rgb(0x2FCDBE),  // laser: teal
    Rgb(0xFF9B30),  // mother fire: amber
    Rgb(0x8E9CF2),  // sleep: periwinkle
    Rgb(0xFFD43B),  // thunder: yellow
    Rgb(0x8C8F97),  // stone: grey
    Rgb(0x3A4C80),  // bomb: navy
    Rgb(0x4A3B5C),  // ninja: plum
    Rgb(0x92CF3A),  // poison: lime
    Rgb(0xE46CC4),  // octopus: magenta
    Rgb(0x6E8B3D),  // missile: olive
    Rgb(0xD9423F),  // mother crab: crimson
    Rgb(0xF2674A),  // crab: coral
    Rgb(0x6FE0A8),  // heal: mint
    Rgb(0x2B2B36),  // black
    Rgb(0x8FE0FF),  // bubble: aqua
    Rgb(0x7B4CC2),  // boss head: purple
    Rgb(0x9466D6),  // boss face
    Rgb(0x7B4CC2),  // boss body left
    Rgb(0x7B4CC2),  // boss body right
    Rgb(0x6A40AA),  // boss legs
};
// The array takes its length from the initialisers, so this stops the build when a kind is added
// without a colour. It checks the count alone: two colours in swapped places still compile, so the
// order has to be kept by hand.
static_assert(std::size(kFill) == ART_BLOCK_COUNT, "a tile colour for every block kind, in BlockArt order");

constexpr Col kWhite = Rgb(0xFFFFFF);
constexpr Col kGold = Rgb(0xFFC83D);

float W(const Canvas& c) { return static_cast<float>(c.width()); }
float H(const Canvas& c) { return static_cast<float>(c.height()); }

// The default radius matches that of TileWith, so Rock and Stone can fill Tile(c) with a texture
// and hit the same outline as the body beneath it.
Shape Tile(const Canvas& c, float radius = 11.0f) {
  return RRect(kInset, kInset, W(c) - kInset, H(c) - kInset, radius);
}

// With the gloss at zero here, whoever paints a body with this look has to call Gloss once the
// details are done. TileWith does so for the ordinary blocks; BossHead, BossFace and BossBody do
// it themselves.
Look TileLook(Col fill) {
  Look l;
  l.fill = fill;
  l.outline = kOutline;
  l.bevel = 7.0f;
  l.bevelLight = 0.42f;
  l.gloss = 0.0f;  // added after the details
  return l;
}

// Paints the tile, lets `detail` add texture and emblem inside the outline,
// then puts the gloss on top.
template <class F>
void TileWith(Canvas& c, Col fill, F&& detail, float gloss = 0.3f, float radius = 11.0f) {
  // The clip edge lies 2.5 pixels inside the tile, half a pixel less than the outline width, so
  // details run slightly under the outline's inner edge and leave no gap there. A detail that
  // pushes its own clip, as Egg and Missile do, must pop it again, or the PopClip here would
  // remove the wrong one. The gloss comes after the pop so that it lies over the emblem as well.
  const Shape tile = Tile(c, radius);
  c.Body(tile, TileLook(fill));
  c.PushClip(Inflate(tile, -kOutline + 0.5f));
  detail();
  c.PopClip();
  c.Gloss(tile, kOutline, gloss);
}

// The gloss passed in replaces the one from Soft. Pass 0 when more will be painted on the shape,
// since a gloss put on now would end up beneath those later layers.
void Emblem(Canvas& c, const Shape& s, Col fill, float outline = 2.5f, float gloss = 0.35f) {
  Look l = Soft(fill, outline);
  l.gloss = gloss;
  c.Body(s, l);
}

// A small rivet with a lit top.
void Rivet(Canvas& c, float x, float y, float r, Col base) {
  // The highlight is placed up and to the left in proportion to r, so rivets of different sizes
  // look lit from the same side. With r = 4.2 it sits 1.26 pixels off centre on both axes and has
  // a radius of 1.47.
  Emblem(c, Circle(x, y, r), Shade(base, 0.1f), 1.2f, 0.0f);
  c.Fill(Circle(x - r * 0.3f, y - r * 0.3f, r * 0.35f), WithAlpha(kWhite, 0.8f));
}

// A pincer: a rounded claw with a V cut from the top, tipped outwards
// (side -1 left, +1 right).
Shape Claw(float cx, float cy, float r, float side) {
  // A round claw split by a narrow V from the top into two thick fingers.
  const Shape ball = Ellipse(cx, cy, r * 0.85f, r);
  // The wedge has to reach past the top of the ball to cut it open. With r = 18 its tip is 0.9
  // pixels below the centre and its wide end 21.6 above, while the ball ends at 18. Putting the
  // tip near the centre leaves the lower half whole, which holds the two fingers together.
  const Shape notch =
      Poly({{cx + r * 0.08f, cy + r * 0.05f}, {cx - r * 0.3f, cy - r * 1.2f}, {cx + r * 0.38f, cy - r * 1.2f}});
  // The notch is cut first and the result turned about the ball's centre, so both move together.
  // The two sides differ in the angle alone, 35 degrees one way or the other; the shape itself is
  // not mirrored.
  return Turn(Minus(ball, notch), cx, cy, side * 35.0f);
}

void Flame(Canvas& c, float cx, float cy, float w, float h, float lean, Col outer, Col inner) {
  Emblem(c, Drop(cx, cy, w, h, lean), outer, 2.2f, 0.2f);
  c.Fill(Drop(cx - lean * 0.1f, cy + h * 0.16f, w * 0.5f, h * 0.6f, -lean * 0.5f), inner);
}

void Sparkle(Canvas& c, float x, float y, float r, Col col) { c.Fill(Star(x, y, r, r * 0.28f, 4, -90.0f), col); }

// ---- the kinds ----

void Heartcore(Canvas& c, float cx, float cy, float r) {
  // The main sizes follow r, so Engine and EngineDummy share this drawing at radii 27 and 13. The
  // layers go from back to front: rim, bolts, dark well, glow, heart, highlight.
  Emblem(c, Circle(cx, cy, r), Rgb(0x7D8799), 2.5f, 0.0f);
  // Eight bolt heads stand 45 degrees apart (0.7853982 radians) at 0.84 r, between the well and
  // the rim.
  for (int i = 0; i < 8; ++i) {
    const float a = i * 0.7853982f;
    c.Fill(Circle(cx + std::cos(a) * r * 0.84f, cy + std::sin(a) * r * 0.84f, r * 0.07f), Rgb(0xD6DCE6));
  }
  const float rw = r * 0.7f;
  // This disc is 1.5 pixels wider than the glow painted over it, which leaves a dark ring of fixed
  // width at whatever r. At r = 13 it reaches out to 10.6 and laps slightly over the bolt heads,
  // so it has to follow them.
  c.Fill(Circle(cx, cy, rw + 1.5f), Rgb(0x3A2430));
  c.Fill(Circle(cx, cy, rw), Radial({cx, cy}, rw, Rgb(0xFF8A7A), Rgb(0x8E1B3A)));
  Emblem(c, Heart(cx, cy + r * 0.04f, rw * 1.15f), Rgb(0xFF3B5C), 1.8f, 0.5f);
  c.Fill(Ellipse(cx - rw * 0.35f, cy - rw * 0.45f, rw * 0.3f, rw * 0.15f), WithAlpha(kWhite, 0.55f));
}

void Engine(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    const float w = W(c), h = H(c);
    // The measures below are written for a tile 128 pixels wide and multiplied by s; at a width of
    // 64 they halve. The tile's corner radius and outline are not scaled.
    const float s = w / 128.0f;
    // Riveted frame and a brass band across the bottom.
    c.Fill(RRect(0, h - 30 * s, w, h - 26 * s, 2), WithAlpha(Shade(f, -0.45f), 0.6f));
    const float m = 11 * s;
    for (float x : {m, w - m})
      for (float y : {m, h - m}) Rivet(c, x, y, 4.2f * s, Shade(f, -0.15f));
    // The centre sits at 0.66 of the height to keep the upper middle free for the eyes: on a 128
    // pixel tile the core spans about 57 to 111. It covers the middle of the band painted before
    // it.
    Heartcore(c, w * 0.5f, h * 0.66f, 27 * s);
  });
}

void EngineDummy(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    for (float x : {9.0f, 55.0f})
      for (float y : {9.0f, 55.0f}) Rivet(c, x, y, 2.8f, Shade(f, -0.15f));
    Heartcore(c, 32, 44, 13);
  });
}

void Wood(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    const Col dark = WithAlpha(Shade(f, -0.5f), 0.55f);
    const Col lite = WithAlpha(Shade(f, 0.35f), 0.45f);
    // Grain: broken wavy lines.
    for (int k = 0; k < 7; ++k) {
      const float y0 = 6.0f + k * 8.6f;
      // Start and length come from a hash of the line number with a fixed seed, so the grain is
      // the same on each run. A hash of 0 gives a start of 3 and a length of 24; larger values
      // move and stretch the line.
      const float xs = 3.0f + Hash01(k, 1, 7) * 18.0f, len = 24.0f + Hash01(k, 2, 7) * 30.0f;
      std::vector<P> pts;
      for (float x = xs; x <= xs + len && x < 62; x += 3.0f)
        pts.push_back({x, y0 + 1.4f * std::sin(x * 0.12f + k * 1.9f)});
      // A line needs two points. With steps of 3 and the stop at 62, a start left of 59 yields
      // them, so check this when changing the start range.
      if (pts.size() > 1) c.Fill(Stroke(pts, 0.65f), dark);
    }
    // Plank seams with a lit lower lip, and nail heads.
    for (float y : {21.5f, 42.5f}) {
      // The dark seam and the light strip meet without overlap: for y = 21.5 the seam covers 20.4
      // to 22.6 and the strip 22.6 to 23.8. Light under dark makes the seam read as a groove.
      c.Fill(RRect(0, y - 1.1f, 64, y + 1.1f, 1), WithAlpha(Shade(f, -0.55f), 0.85f));
      c.Fill(RRect(0, y + 1.1f, 64, y + 2.3f, 1), lite);
      for (float x : {8.0f, 56.0f}) {
        c.Fill(Circle(x, y + 6.0f, 1.9f), Shade(f, -0.55f));
        c.Fill(Circle(x - 0.5f, y + 5.5f, 0.7f), WithAlpha(kWhite, 0.6f));
      }
    }
    // A knot.
    c.Fill(Ellipse(44, 53, 5.0f, 3.2f), WithAlpha(Shade(f, -0.45f), 0.7f));
    c.Fill(Ellipse(44, 53, 2.2f, 1.3f), WithAlpha(Shade(f, -0.7f), 0.8f));
  });
}

void Metal(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    // Brushed sheen bands.
    c.Fill(Poly({{18, 0}, {34, 0}, {4, 64}, {-12, 64}}), WithAlpha(kWhite, 0.16f));
    // Both bands shift 30 pixels left over the 64 pixel height, so they stay parallel. Their ends
    // may run past the tile because the clip set by TileWith trims them.
    c.Fill(Poly({{40, 0}, {45, 0}, {15, 64}, {10, 64}}), WithAlpha(kWhite, 0.12f));
    // A plate seam low down and four rivets.
    c.Fill(RRect(0, 44.0f, 64, 45.6f, 0.5f), WithAlpha(Shade(f, -0.5f), 0.7f));
    c.Fill(RRect(0, 45.6f, 64, 46.8f, 0.5f), WithAlpha(kWhite, 0.35f));
    for (float x : {9.5f, 54.5f})
      for (float y : {9.5f, 54.5f}) Rivet(c, x, y, 3.3f, f);
    Rivet(c, 32, 54.5f, 3.0f, f);
  });
}

void Bullet(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    Emblem(c, RRect(22, 39, 55, 51, 4), Rgb(0x454C5C));
    Emblem(c, RRect(50, 36.5f, 59, 53.5f, 3), Rgb(0x363C4A));
    c.Fill(RRect(56.5f, 41, 58.5f, 49, 1), Rgb(0x15181F));
    // The hub comes after the barrel to hide its left end: the barrel starts at x = 22 and the hub
    // reaches to 31.5.
    Emblem(c, Circle(21, 46, 10.5f), Rgb(0x5E6678));
    Rivet(c, 21, 46, 3.4f, Rgb(0xAEB6C4));
  });
}

void Fire(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    const Col outer = Rgb(0xFFA51F), inner = Rgb(0xFFF07A);
    Flame(c, 19, 50, 6, 14, -3, outer, inner);
    Flame(c, 45, 50, 6, 14, 3, outer, inner);
    Flame(c, 32, 46, 11, 26, 2, outer, inner);
    for (int i = 0; i < 4; ++i)
      c.Fill(Circle(12.0f + i * 13.0f, 58.0f - (i % 2) * 2.0f, 1.3f), WithAlpha(Rgb(0xFFE27A), 0.9f));
  });
}

// Cobblestone pattern: cells of a jittered grid, with mortar where two cells meet.
Paint Cobbles(Col f, float cell, int seed) {
  // The paint is evaluated after this function has returned, so the colour, cell size and seed are
  // captured by value.
  return Func([=](float x, float y) {
    const int cx = static_cast<int>(std::floor(x / cell)), cy = static_cast<int>(std::floor(y / cell));
    float d1 = 1e9f, d2 = 1e9f;
    int best = 0;
    // The stone nearest to a pixel may belong to a neighbouring cell, so the surrounding cells are
    // searched too. Looking at the pixel's own cell alone would give straight breaks along the
    // grid lines.
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) {
        const int gx = cx + i, gy = cy + j;
        // The jitter keeps a stone's centre between 0.2 and 0.8 of its cell, or 6 to 24 pixels for
        // a cell of 30, so centres in adjacent cells cannot fall together.
        const float px = (gx + 0.2f + 0.6f * Hash01(gx, gy, seed)) * cell;
        const float py = (gy + 0.2f + 0.6f * Hash01(gx, gy, seed + 1)) * cell;
        const float d = std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
        if (d < d1) {
          // The old nearest distance becomes the second nearest before it is overwritten; both are
          // needed for the mortar test below.
          d2 = d1;
          d1 = d;
          best = gx * 31 + gy;
        } else if (d < d2) {
          d2 = d;
        }
      }
    // The difference is 0 where two stones are equally near and grows towards a stone's middle.
    // Below 2.2 the pixel is mortar, with opacity falling from 0.65 at the joint through 0.375 at
    // 1.1 to 0.1 at the edge of the band.
    const float edge = d2 - d1;
    if (edge < 2.2f) return WithAlpha(Shade(f, -0.55f), 0.55f * (1.0f - edge / 2.2f) + 0.1f);
    // The tone is hashed from the stone's own number, so a whole stone shares one shade; the d1
    // term then darkens it away from its centre.
    const float tone = (Hash01(best, 3, seed) - 0.5f) * 0.25f;
    return WithAlpha(Shade(f, tone - d1 / cell * 0.15f), 0.55f);
  });
}

void Crack(Canvas& c, std::vector<P> pts, Col f) {
  c.Fill(Stroke(std::move(pts), 0.9f), WithAlpha(Shade(f, -0.65f), 0.8f));
}

Shape Lump(float cx, float cy, float r, int seed) {
  std::vector<P> pts;
  for (int i = 0; i < 14; ++i) {
    const float a = 6.2831853f * i / 14;
    // The radius varies from 0.86 to 1.06 of r, so r is a rough size and not a limit. With r = 21
    // the points lie 18.1 to 22.3 out before the outline is widened, flattened and grown by 1.5.
    const float rr = r * (0.86f + 0.2f * Hash01(i, 0, seed));
    pts.push_back({cx + std::cos(a) * rr * 1.08f, cy + std::sin(a) * rr * 0.9f});
  }
  return Inflate(Poly(std::move(pts)), 1.5f);
}

void Rock(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    // The cobbles are translucent, so the shading of the tile body still shows through. The two
    // rear boulders follow, then the larger front one over them, and the cracks last.
    c.Fill(Tile(c), Cobbles(f, 30.0f, 11));
    const Col boulder = Rgb(0x8A7866);
    Emblem(c, Lump(40, 100, 15, 3), Shade(boulder, 0.1f), 2.5f, 0.3f);
    Emblem(c, Lump(88, 101, 14, 5), Shade(boulder, 0.05f), 2.5f, 0.3f);
    Emblem(c, Lump(64, 88, 21, 9), boulder, 3.0f, 0.35f);
    Crack(c, {{58, 78}, {63, 86}, {60, 93}, {66, 99}}, boulder);
    Crack(c, {{36, 96}, {41, 102}}, boulder);
  });
}

void Laser(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    // Charge bars on the left, a glowing lens on the right.
    const Col bars[] = {Rgb(0xFF6FA8), Rgb(0xFF9BC5), Rgb(0xFFD0E2)};
    for (int i = 0; i < 3; ++i) {
      const float x = 12.0f + i * 9.0f;
      c.Fill(RRect(x - 1, 35, x + 7, 55, 3), Shade(f, -0.6f));
      // The bars share a foot at 53.5 and rise by 5 pixels each, with tops at 51, 46 and 41, like
      // a charge building up inside slots of equal height.
      c.Fill(RRect(x + 0.5f, 55 - 4 - i * 5.0f, x + 5.5f, 53.5f, 2), bars[i]);
    }
    // The beam fades in from nothing at x = 44 to full colour at 88. The lens, painted next,
    // starts at x = 85 and hides the beam's blunt end.
    c.Fill(RRect(44, 40.5f, 88, 46.5f, 3), Linear({44, 0}, WithAlpha(Rgb(0xFF6FA8), 0.0f), {88, 0}, Rgb(0xFFB3D1)));
    Emblem(c, Circle(101, 40, 16), Rgb(0x2B3A4A), 2.5f, 0.0f);
    c.Fill(Circle(101, 40, 11), Radial({98, 37}, 12, Rgb(0xFFE6F0), Rgb(0xE0145A)));
    c.Fill(Circle(97, 36, 3.0f), WithAlpha(kWhite, 0.9f));
    c.Fill(Ring(101, 40, 13.5f, 1.0f), WithAlpha(Rgb(0x8FF5EA), 0.8f));
  });
}

void Egg(Canvas& c, float cx, float cy, float rx, float ry, Col shell, Col spot) {
  const Shape egg = Ellipse(cx, cy, rx, ry);
  Emblem(c, egg, shell, 2.5f, 0.45f);
  // The clip lies 2 pixels inside the shell to keep the spots off its outline. It nests within the
  // tile's clip and must be popped before returning.
  c.PushClip(Inflate(egg, -2.0f));
  c.Fill(Ellipse(cx - rx * 0.35f, cy + ry * 0.2f, rx * 0.22f, ry * 0.16f), spot);
  c.Fill(Ellipse(cx + rx * 0.4f, cy - ry * 0.15f, rx * 0.18f, ry * 0.13f), spot);
  c.Fill(Ellipse(cx + rx * 0.1f, cy + ry * 0.62f, rx * 0.24f, ry * 0.14f), spot);
  c.Fill(Ellipse(cx - rx * 0.2f, cy - ry * 0.55f, rx * 0.13f, ry * 0.1f), spot);
  c.PopClip();
}

void MotherFire(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    const Col outer = Rgb(0xF4512C), inner = Rgb(0xFFE25C);
    Flame(c, 20, 104, 10, 26, -4, outer, inner);
    Flame(c, 108, 104, 10, 26, 4, outer, inner);
    Flame(c, 40, 98, 12, 36, -3, outer, inner);
    Flame(c, 88, 98, 12, 36, 3, outer, inner);
    Egg(c, 64, 88, 20, 26, Rgb(0xFFF4DC), Rgb(0xFFB040));
    // A little comb on top, the mother's crown.
    Emblem(
        c,
        Union(Union(Circle(54, 13, 6.5f), Circle(64, 10, 7.5f)), Union(Circle(74, 13, 6.5f), RRect(50, 13, 78, 20, 3))),
        Rgb(0xE8333A), 2.2f, 0.4f);
  });
}

void Sleep(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    // The crescent is a disc with a slightly smaller one taken out, shifted 7 right and 6 up, so
    // the opening faces the upper right.
    Emblem(c, Minus(Circle(24, 39, 14), Circle(31, 33, 12.5f)), Rgb(0xFFE27A), 2.2f, 0.4f);
    Sparkle(c, 102, 22, 6.5f, Rgb(0xFFF6C8));
    Sparkle(c, 113, 44, 5.0f, Rgb(0xFFF6C8));
    Sparkle(c, 90, 50, 3.5f, WithAlpha(kWhite, 0.85f));
    Sparkle(c, 44, 52, 3.0f, WithAlpha(kWhite, 0.7f));
    c.Fill(Circle(82, 33, 1.5f), WithAlpha(kWhite, 0.8f));
    c.Fill(Circle(12, 16, 1.3f), WithAlpha(kWhite, 0.7f));
  });
}

Shape Bolt(float x, float y, float s) {
  // The given point is at the top of the bolt, not its centre. The bolt reaches 25 s down, 5 s
  // left and 8 s right: Bolt(22, 32, 1) spans x 17 to 30 and y 32 to 57, before the fixed rounding
  // of 0.6.
  return Inflate(Poly({{x + 4 * s, y},
                       {x - 5 * s, y + 13 * s},
                       {x + 0.5f * s, y + 13 * s},
                       {x - 4 * s, y + 25 * s},
                       {x + 8 * s, y + 9 * s},
                       {x + 2 * s, y + 9 * s},
                       {x + 8 * s, y}}),
                 0.6f);
}

Shape CloudShape(float cx, float cy, float s) {
  // The two side puffs and the bar all end at cy + 10 s, which gives the cloud a flat base.
  return Union(Union(Circle(cx - 11 * s, cy + 2 * s, 8 * s), Circle(cx, cy - 3 * s, 11 * s)),
               Union(Circle(cx + 12 * s, cy + 2 * s, 8 * s), RRect(cx - 18 * s, cy, cx + 19 * s, cy + 10 * s, 5 * s)));
}

void Thunder(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    // The bolt goes first so that the cloud covers its top: it starts at y = 38, while the cloud
    // reaches down to 44.
    Emblem(c, Bolt(97, 38, 1.05f), Rgb(0xFF9E2C), 2.2f, 0.3f);
    Emblem(c, CloudShape(100, 32, 1.2f), Rgb(0x5C6A85), 2.5f, 0.3f);
    Emblem(c, Bolt(22, 32, 1.0f), Rgb(0xFF9E2C), 2.0f, 0.3f);
    Sparkle(c, 42, 50, 3.5f, WithAlpha(kWhite, 0.85f));
  });
}

Paint Speckle(Col f, int seed) {
  return Func([=](float x, float y) {
    const float n = Noise(x * 0.35f, y * 0.35f, seed);
    // Cutting the position to whole pixels gives samples within one pixel the same value, so a
    // dark speck fills a pixel instead of turning into finer noise.
    const float fine = Hash01(static_cast<int>(x), static_cast<int>(y), seed);
    const float k = (n - 0.5f) * 0.35f + (fine > 0.93f ? -0.3f : 0.0f);
    return WithAlpha(Shade(f, k), 0.6f);
  });
}

void Stone(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    c.Fill(Tile(c), Speckle(f, 21));
    Crack(c, {{44, 36}, {48, 42}, {45, 48}, {51, 56}}, f);
    Crack(c, {{48, 42}, {55, 44}}, f);
    Crack(c, {{10, 44}, {15, 49}, {13, 55}}, f);
  });
}

void Bomb(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    // The order hides the joints: the fuse starts beneath the cap, the ball covers the cap's foot,
    // and the spark sits over the fuse's free end.
    c.Fill(Stroke({{38, 36}, {43, 30}, {49, 30}}, 1.7f), Rgb(0xC9A26B));
    Emblem(c, Turn(RRect(33, 31, 42, 38, 1.5f), 37.5f, 34.5f, -40), Rgb(0x6C7488), 2.0f, 0.3f);
    Emblem(c, Circle(28, 46, 12.5f), Rgb(0x1E2230), 2.2f, 0.0f);
    c.Fill(Ellipse(23, 40, 4.5f, 3.0f), WithAlpha(kWhite, 0.5f));
    c.Fill(Star(51, 29, 7.5f, 3.0f, 8), Rgb(0xFFB02E));
    c.Fill(Star(51, 29, 4.0f, 1.8f, 8), Rgb(0xFFF3A0));
  });
}

void Ninja(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    // The eye slit of the mask is where the face goes.
    Emblem(c, RRect(6, 13, 58, 33, 8), Rgb(0xF7D4AE), 2.0f, 0.25f);
    // The two loose ends start at x = 54, inside the headband painted after them, so their roots
    // are hidden.
    c.Fill(Taper({{54, 39}, {60, 44}, {62, 52}}, 2.6f, 1.0f), Rgb(0xE2333F));
    c.Fill(Taper({{54, 39}, {61, 40}}, 2.4f, 1.0f), Rgb(0xE2333F));
    c.Fill(RRect(0, 36, 58, 41, 2), Rgb(0xE2333F));
    Emblem(c, Star(30, 50, 9.5f, 3.2f, 4, -45.0f), Rgb(0xC9CED8), 2.0f, 0.35f);
    c.Fill(Circle(30, 50, 2.0f), Shade(f, -0.5f));
  });
}

void Poison(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    for (int i = 0; i < 5; ++i)
      c.Fill(Circle(8.0f + Hash01(i, 4, 3) * 48, 10.0f + Hash01(i, 5, 3) * 110, 1.5f + Hash01(i, 6, 3) * 2.5f),
             WithAlpha(Shade(f, 0.45f), 0.55f));
    const Shape flask = Union(Union(Circle(32, 92, 19), RRect(25, 58, 39, 80, 3)), RRect(22, 54, 42, 61, 3));
    Emblem(c, flask, Rgb(0xE8F6F0), 2.5f, 0.0f);
    // Shrinking the bulb by 3 leaves a rim of glass, and the box cuts it at y = 84 to give the
    // liquid a level surface.
    const Shape liquid = Inter(Inflate(Circle(32, 92, 19), -3), RRect(0, 84, 64, 128, 0));
    c.Fill(liquid, VGrad({0, 84, 0, 111}, Rgb(0xB86BEA), Rgb(0x7A2FB4)));
    c.Fill(Circle(25, 92, 2.0f), WithAlpha(Rgb(0xE6C7FF), 0.9f));
    c.Fill(Circle(40, 100, 1.6f), WithAlpha(Rgb(0xE6C7FF), 0.9f));
    // Skull on the bottle.
    c.Fill(Union(Circle(32, 96, 6.5f), RRect(28.5f, 99, 35.5f, 105, 1.5f)), kWhite);
    c.Fill(Circle(29.5f, 96, 1.7f), Rgb(0x3A1F4F));
    c.Fill(Circle(34.5f, 96, 1.7f), Rgb(0x3A1F4F));
    c.Fill(RRect(31.3f, 102, 32.7f, 105, 0.5f), Rgb(0x3A1F4F));
    Emblem(c, RRect(26, 46, 38, 55, 2), Rgb(0xB07A48), 2.0f, 0.3f);
    // The flask was painted without gloss so that the shine can go here, over the liquid and
    // skull, as if they were behind glass.
    c.Gloss(flask, 2.5f, 0.5f);
  });
}

void Octopus(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    const Col arm = Rgb(0xF7A2DC);
    for (int i = 0; i < 4; ++i) {
      const float x0 = 22.0f + i * 28.0f;
      const float dir = (i < 2) ? -1.0f : 1.0f;
      std::vector<P> pts;
      for (int k = 0; k <= 10; ++k) {
        const float t = k / 10.0f;
        // The sine sways the arm and the squared term pushes it outwards towards the tip, by 8
        // pixels at the end. Adding i to the phase gives the four arms different bends.
        pts.push_back({x0 + dir * (std::sin(t * 3.3f + i) * 5.0f + t * t * 8.0f), 70.0f + t * 44.0f});
      }
      // This extra point, number 11, hooks the tip outwards and up. The suckers below stop at
      // point 9, so they stay off the hook; they shrink from 1.84 to 1.12 along the arm.
      pts.push_back({pts.back().x + dir * 6.0f, pts.back().y - 3.0f});
      const Shape tentacle = Taper(pts, 9.0f, 3.2f);
      Emblem(c, tentacle, arm, 2.2f, 0.25f);
      for (int k = 3; k <= 9; k += 2) {
        const P& p = pts[k];
        c.Fill(Circle(p.x - dir * 2.5f, p.y, 2.2f - k * 0.12f), Rgb(0xFFE1F3));
      }
    }
    c.Fill(Circle(20, 22, 5), WithAlpha(Shade(f, -0.3f), 0.35f));
    c.Fill(Circle(108, 26, 6), WithAlpha(Shade(f, -0.3f), 0.35f));
    c.Fill(Circle(100, 14, 3), WithAlpha(Shade(f, -0.3f), 0.35f));
  });
}

void Missile(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    // Hazard stripes at the foot.
    c.PushClip(RRect(0, 112, 64, 128, 0));
    // A stripe leans 16 pixels to the right over its height, so the row must begin left of the
    // tile. The one for i = -1 starts at x = -12 at the bottom and fills 4 to 10 at the top, where
    // a gap would otherwise show.
    for (int i = -2; i < 8; ++i)
      c.Fill(Poly({{i * 12.0f, 128}, {i * 12.0f + 6, 128}, {i * 12.0f + 22, 112}, {i * 12.0f + 16, 112}}),
             Rgb(0xFFD23F));
    c.PopClip();
    c.Fill(Turn(Drop(32, 114, 5, 12), 32, 114, 180), Rgb(0xFFB02E));
    const Col red = Rgb(0xE8453C);
    // Fins and nose come before the hull, which then covers their inner edges.
    Emblem(c, Poly({{24, 91}, {13, 108}, {24, 104}}), red, 2.0f, 0.2f);
    Emblem(c, Poly({{40, 91}, {51, 108}, {40, 104}}), red, 2.0f, 0.2f);
    Emblem(c, Inflate(Poly({{25, 64}, {32, 47}, {39, 64}}), 1.0f), red, 2.0f, 0.4f);
    Emblem(c, RRect(24, 60, 40, 108, 6), Rgb(0xF1F3F6), 2.2f, 0.45f);
    c.Fill(RRect(24.5f, 96, 39.5f, 100, 0), red);
    Emblem(c, Circle(32, 74, 4.2f), Rgb(0x4FA6F0), 1.6f, 0.5f);
  });
}

void MotherCrab(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    const Col shell = Rgb(0xFF8A70);
    // The factor s mirrors the positions about the middle at x = 64, placing the claws at 22 and
    // 106. Legs come before the claws, and the egg after the loop, in front of both.
    for (float s : {-1.0f, 1.0f}) {
      const float x = 64 + s * 42;
      for (int k = 0; k < 3; ++k)
        c.Fill(
            Stroke({{64 + s * 22, 104.0f + k * 6}, {64 + s * 36, 108.0f + k * 6}, {64 + s * 40, 118.0f + k * 3}}, 2.2f),
            Shade(f, -0.35f));
      Emblem(c, Claw(x, 92, 18, s), shell, 2.5f, 0.35f);
    }
    Egg(c, 64, 90, 17, 22, Rgb(0xFFD7E0), Rgb(0xF06A86));
    c.Fill(Circle(22, 26, 3), WithAlpha(kWhite, 0.35f));
    c.Fill(Circle(30, 16, 2), WithAlpha(kWhite, 0.35f));
  });
}

void Crab(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    for (float s : {-1.0f, 1.0f}) {
      c.Fill(Stroke({{32 + s * 10, 54}, {32 + s * 16, 57}, {32 + s * 18, 62}}, 1.5f), Shade(f, -0.4f));
      Emblem(c, Claw(32 + s * 18, 46, 10.5f, s), Rgb(0xFFC7A0), 2.2f, 0.35f);
    }
    c.Fill(Ellipse(32, 50, 7, 4), WithAlpha(Shade(f, 0.3f), 0.6f));
  });
}

void Heal(Canvas& c, Col f) {
  TileWith(c, f, [&] {
    Emblem(c, Circle(32, 45, 12.5f), kWhite, 2.2f, 0.0f);
    const Shape cross = Union(RRect(28.3f, 36.5f, 35.7f, 53.5f, 2), RRect(23.5f, 41.3f, 40.5f, 48.7f, 2));
    Emblem(c, cross, Rgb(0xFF4D6D), 1.5f, 0.4f);
    c.Fill(Union(RRect(9, 40, 12, 48, 1), RRect(6.5f, 42.5f, 14.5f, 45.5f, 1)), WithAlpha(kWhite, 0.8f));
    c.Fill(Union(RRect(52.5f, 48, 54.5f, 54, 1), RRect(50.5f, 50, 56.5f, 52, 1)), WithAlpha(kWhite, 0.7f));
  });
}

void Black(Canvas& c, Col f) {
  TileWith(
      c, f,
      [&] {
        // The glow's outer colour is the same violet at zero opacity and the gradient ends at the
        // circle's edge, so no rim shows.
        c.Fill(Circle(20, 44, 18),
               Radial({20, 44}, 18, WithAlpha(Rgb(0x6A4FB0), 0.5f), WithAlpha(Rgb(0x6A4FB0), 0.0f)));
        Sparkle(c, 46, 46, 5.0f, WithAlpha(kWhite, 0.9f));
        Sparkle(c, 16, 52, 3.2f, WithAlpha(kWhite, 0.7f));
        Sparkle(c, 54, 12, 2.5f, WithAlpha(kWhite, 0.6f));
      },
      0.22f);
}

void Bubble(Canvas& c, Col f) {
  TileWith(
      c, f,
      [&] {
        const float bubbles[][3] = {{20, 45, 8}, {41, 50, 5.5f}, {46, 37, 3.5f}, {11, 26, 3}, {54, 20, 2.5f}};
        for (const auto& b : bubbles) {
          c.Fill(Circle(b[0], b[1], b[2]), WithAlpha(kWhite, 0.25f));
          c.Fill(Ring(b[0], b[1], b[2], 0.9f), WithAlpha(kWhite, 0.9f));
          c.Fill(Circle(b[0] - b[2] * 0.4f, b[1] - b[2] * 0.4f, b[2] * 0.25f), kWhite);
        }
      },
      0.55f);
}

// ---- the boss ----

void BossHead(Canvas& c, Col f) {
  const Shape head = RRect(6, 34, 186, 124, 30);
  for (float s : {-1.0f, 1.0f}) {
    const float x = 96 + s * 56;
    Emblem(c, Taper({{x, 50}, {x + s * 10, 28}, {x + s * 24, 12}, {x + s * 34, 8}}, 11, 2.5f), Rgb(0xFFF1D0), 2.5f,
           0.3f);
  }
  // TileWith is not used here because horns and crown stand outside the head's outline, where its
  // clip would cut them. The horns are painted before this body to put their roots behind it; the
  // crown follows after the clip is popped.
  c.Body(head, TileLook(f));
  c.PushClip(Inflate(head, -2.5f));
  for (int i = 0; i < 5; ++i) c.Fill(Circle(30.0f + i * 33, 110, 6), WithAlpha(Shade(f, -0.3f), 0.4f));
  c.PopClip();
  const Shape crown =
      Inflate(Poly({{62, 44}, {58, 12}, {74, 28}, {86, 4}, {96, 24}, {106, 4}, {118, 28}, {134, 12}, {130, 44}}), 1.0f);
  Emblem(c, crown, kGold, 2.5f, 0.4f);
  Emblem(c, Turn(RRect(90, 28, 102, 40, 2), 96, 34, 45), Rgb(0xFF3B5C), 2.0f, 0.6f);
  for (float x : {66.0f, 126.0f}) Emblem(c, Circle(x, 40, 3.5f), Rgb(0x4FC3F7), 1.5f, 0.6f);
  c.Gloss(head, kOutline, 0.3f);
}

void BossFace(Canvas& c, Col f) {
  const Shape face = RRect(kInset, kInset, W(c) - kInset, H(c) - kInset, 22);
  c.Body(face, TileLook(f));
  // Cutting an ellipse at y = 56 gives a grin with a flat upper edge and its lowest point at 84.
  // The teeth hang from that edge, and a tighter clip keeps them and the tongue off the mouth's
  // outline.
  const Shape mouth = Inter(Ellipse(96, 50, 62, 34), RRect(0, 56, 192, 96, 0));
  const Shape mouthBox = Inflate(mouth, -0.5f);
  Emblem(c, mouthBox, Rgb(0x3A1F4F), 2.5f, 0.0f);
  c.PushClip(Inflate(mouth, -2.0f));
  c.Fill(Ellipse(96, 88, 30, 10), Rgb(0xE8577A));
  for (int i = 0; i < 7; ++i) {
    const float x = 48.0f + i * 16;
    c.Fill(Inflate(Poly({{x - 6.5f, 56}, {x + 6.5f, 56}, {x, 68}}), 0.8f), kWhite);
  }
  c.PopClip();
  for (float x : {28.0f, 164.0f}) c.Fill(Ellipse(x, 58, 10, 6), WithAlpha(Rgb(0xFF8AB5), 0.55f));
  c.Gloss(face, kOutline, 0.3f);
}

void BossBody(Canvas& c, Col f, bool mirrored) {
  const Shape body = RRect(kInset, kInset, W(c) - kInset, H(c) - kInset, 30);
  c.Body(body, TileLook(f));
  c.PushClip(Inflate(body, -kOutline + 0.5f));
  // Armour bands and a gold belt.
  for (float y : {70.0f, 100.0f}) {
    c.Fill(Stroke(ArcPoints(80, y - 120, 140, 60, 120), 2.0f), WithAlpha(Shade(f, -0.45f), 0.6f));
  }
  c.Fill(RRect(0, 124, 160, 140, 0), kGold);
  c.Fill(RRect(0, 124, 160, 127, 0), WithAlpha(kWhite, 0.45f));
  c.Fill(RRect(0, 138, 160, 140, 0), WithAlpha(Shade(kGold, -0.5f), 0.8f));
  for (float x : {24.0f, 56.0f, 104.0f, 136.0f}) Rivet(c, x, 132, 3.2f, kGold);
  c.PopClip();
  // A gold shoulder boss with a ruby, and spikes on the outer side.
  for (int i = 0; i < 3; ++i) {
    const float y = 40.0f + i * 30;
    Emblem(c, Inflate(Poly({{124, y - 9}, {124, y + 9}, {150, y}}), 1.0f), Rgb(0xFFF1D0), 2.2f, 0.2f);
  }
  Emblem(c, Circle(80, 168, 17), kGold, 2.5f, 0.4f);
  Emblem(c, Circle(80, 168, 8), Rgb(0xFF3B5C), 2.0f, 0.6f);
  c.Gloss(body, kOutline, 0.28f);
  // The second body is the same drawing flipped, so this has to stay the last step: anything
  // painted after it would not be mirrored.
  if (mirrored) c.MirrorX();
}

void BossLegs(Canvas& c, Col f) {
  const Col leg = Shade(f, 0.05f);
  for (int i = 0; i < 4; ++i) {
    const float x = 30.0f + i * 44;
    // The feet shift 4 pixels away from the middle, the first two to the left and the others to
    // the right.
    Emblem(c, Union(RRect(x - 16, 2, x + 16, 44, 10), Ellipse(x + (i < 2 ? -4.0f : 4.0f), 48, 21, 13)), leg, 3.0f,
           0.3f);
    c.Fill(RRect(x - 15, 20, x + 15, 26, 2), kGold);
    c.Fill(RRect(x - 15, 20, x + 15, 21.5f, 1), WithAlpha(kWhite, 0.5f));
  }
  // The hip bar comes last and covers the tops of the legs, which begin at y = 2, down to y = 16.
  Emblem(c, RRect(kInset, kInset, W(c) - kInset, 16, 7), f, 3.0f, 0.3f);
}

}  // namespace

Look Soft(Col fill, float outline) {
  Look l;
  l.fill = fill;
  l.outline = outline;
  l.top = 0.25f;
  l.bottom = -0.2f;
  l.bevel = 3.5f;
  l.bevelLight = 0.4f;
  l.gloss = 0.35f;
  return l;
}

void PaintBlock(Canvas& c, int kind) {
  // The kind indexes the colour table before the switch sees it, so it must be a real BlockArt
  // value below ART_BLOCK_COUNT; the default case does not cover this read. Apart from Engine, the
  // painters place their details at fixed pixel positions, so a new size in the sprite table means
  // reworking the painter too.
  const Col f = kFill[kind];
  switch (kind) {
    case ART_ENGINE: return Engine(c, f);
    case ART_ENGINE_DUMMY: return EngineDummy(c, f);
    case ART_WOOD: return Wood(c, f);
    case ART_METAL: return Metal(c, f);
    case ART_BULLET: return Bullet(c, f);
    case ART_FIRE: return Fire(c, f);
    case ART_ROCK: return Rock(c, f);
    case ART_LASER: return Laser(c, f);
    case ART_MOTHER_FIRE: return MotherFire(c, f);
    case ART_SLEEP: return Sleep(c, f);
    case ART_THUNDER: return Thunder(c, f);
    case ART_STONE: return Stone(c, f);
    case ART_BOMB: return Bomb(c, f);
    case ART_NINJA: return Ninja(c, f);
    case ART_POISON: return Poison(c, f);
    case ART_OCTOPAS: return Octopus(c, f);
    case ART_MISSILE: return Missile(c, f);
    case ART_MOTHER_CRAB: return MotherCrab(c, f);
    case ART_CRAB: return Crab(c, f);
    case ART_HEAL: return Heal(c, f);
    case ART_BLACK: return Black(c, f);
    case ART_BUBBLE: return Bubble(c, f);
    case ART_BOSS_HEAD: return BossHead(c, f);
    case ART_BOSS_FACE: return BossFace(c, f);
    case ART_BOSS_BODY_LEFT: return BossBody(c, f, false);
    case ART_BOSS_BODY_RIGHT: return BossBody(c, f, true);
    case ART_BOSS_LEGS: return BossLegs(c, f);
    default: return;
  }
}

}  // namespace eng::assets::art
