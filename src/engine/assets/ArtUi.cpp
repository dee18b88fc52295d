// Buttons, boards, the hit-point gauge, the title logo and the tutorial hand.
// Buttons are chunky with a darker lip under the face, so they read as
// pressable; icons are white with a soft shadow.
#include <cmath>

#include "engine/assets/ArtDraw.h"

namespace eng::assets::art {

namespace {

constexpr Col kWhite = Rgb(0xFFFFFF);
constexpr Col kInk = Rgb(0x2A2A3A);
constexpr Col kBlue = Rgb(0x3E9BE6), kOrange = Rgb(0xFF9B30), kPink = Rgb(0xFF5C8A), kGreen = Rgb(0x5CCB4A),
              kGold = Rgb(0xFFB731), kRed = Rgb(0xF2554A), kPurple = Rgb(0x9B6BE8), kTeal = Rgb(0x22B8A8),
              kSlate = Rgb(0x5B6B8C), kGrey = Rgb(0x8A8FA0);

float W(const Canvas& c) { return static_cast<float>(c.width()); }
float H(const Canvas& c) { return static_cast<float>(c.height()); }

// Common starting point for solid shapes in this file. Callers change the returned copy when they
// need less: ButtonBody drops the bevel for the lip, GaugeFrame thins the outline and bevel. An
// edit here therefore shifts buttons, panel, gauge frame and ribbon together.
Look FaceLook(Col face, float gloss) {
  Look l;
  l.fill = face;
  l.outline = 3.5f;
  l.bevel = 8.0f;
  l.bevelLight = 0.45f;
  l.gloss = gloss;
  return l;
}

// A button: the lip, then the face; `face` is the shape of the face.
void ButtonBody(Canvas& c, const Shape& face, Col col, float lip) {
  // The lip is the face's own shape moved down by `lip` and drawn first, so the face covers all
  // but a strip along the bottom. Swapping the two Body calls would bury the face's lower edge.
  Look lipLook = FaceLook(Shade(col, -0.4f), 0.0f);
  lipLook.bevel = 0.0f;
  c.Body(Move(face, 0, lip), lipLook);
  c.Body(face, FaceLook(col, 0.42f));
}

// The centre sits 0.035 of the width above the middle to make room for the lip. On a 128 canvas
// the centre is y 59.5 and the radius 56.3, so the face ends near 115.8 and the lip, 5.8 lower,
// near 121.6. Height is not read, so the canvas must be at least about as tall as it is wide.
Shape RoundFace(const Canvas& c) {
  const float w = W(c);
  return Circle(w * 0.5f, w * 0.5f - w * 0.035f, w * 0.44f);
}

// The shadow is a dark tint of the button colour, not black, so it suits each face. Its 3.5 offset
// is in pixels and does not grow with the canvas. The gradient runs over the icon's own box, so a
// small icon gets the full white-to-pale range too.
void Icon(Canvas& c, const Shape& s, Col face) {
  c.Fill(Move(s, 0, 3.5f), WithAlpha(Shade(face, -0.6f), 0.55f), 1.5f);
  c.Fill(s, VGrad(s.box, kWhite, Rgb(0xDDE8F5)));
}

// The icon must already be in canvas pixels. The designs below are mostly centred near (64, 60) on
// the grid, which is where RoundFace puts the middle of the face.
void RoundButton(Canvas& c, Col col, const Shape& icon) {
  ButtonBody(c, RoundFace(c), col, W(c) * 0.045f);
  Icon(c, icon, col);
}

// Designs below are on a 128 grid and scaled to the canvas.
struct Grid {
  // Pixels per grid unit. The call operator scales points only; radii, stroke sizes and bare
  // coordinates have to be multiplied by it by hand. With a 256 wide canvas it is 2, so g(64, 60)
  // gives (128, 120).
  float s;
  P operator()(float x, float y) const { return {x * s, y * s}; }
};

Shape RightArrow(Grid g) {
  return Inflate(Poly({g(36, 50), g(62, 50), g(62, 32), g(94, 59), g(62, 86), g(62, 68), g(36, 68)}), 4.0f * g.s);
}

// Draws the clockwise arrow and mirrors it about the middle for the other direction, so both
// buttons stay exact twins.
Shape TurnArrow(Grid g, bool clockwise) {
  const float cx = 64, cy = 62, r = 25;
  // Degrees, with y growing downwards, so rising angles run clockwise on screen. The sweep of 235
  // degrees ends at 375, which is 15 degrees past a full turn, and keeping it above 360 lets the
  // arc run through the top instead of back the short way.
  const float a0 = 140, a1 = 375;
  std::vector<P> arc = ArcPoints(cx * g.s, cy * g.s, r * g.s, a0, a1, 28);
  const float a = a1 * 3.14159265f / 180.0f;
  const P p{(cx + std::cos(a) * r) * g.s, (cy + std::sin(a) * r) * g.s};
  // n points outwards from the arc's centre and t along the direction of travel. The head's base
  // lies across the stroke along n, and its tip is 16 units ahead along t. At 375 degrees t is
  // about (-0.26, 0.97), so the head points mostly down.
  const P n{std::cos(a), std::sin(a)}, t{-std::sin(a), std::cos(a)};
  const float hw = 15 * g.s, hl = 16 * g.s;
  const Shape head = Inflate(
      Poly({{p.x + n.x * hw, p.y + n.y * hw}, {p.x + t.x * hl, p.y + t.y * hl}, {p.x - n.x * hw, p.y - n.y * hw}}),
      2.0f * g.s);
  const Shape arrow = Union(Stroke(arc, 7.0f * g.s), head);
  return clockwise ? arrow : FlipX(arrow, 64 * g.s);
}

// Two V shapes pointing down, the second 22 units below the first.
Shape Chevrons(Grid g) {
  return Union(Stroke({g(42, 40), g(64, 60), g(86, 40)}, 7.5f * g.s),
               Stroke({g(42, 62), g(64, 82), g(86, 62)}, 7.5f * g.s));
}

// Two triangles and a bar: on to the next one (not a move).
Shape SkipForward(Grid g) {
  // The second triangle's base stands at x 58, the tip of the first, and inflating by 4 carries
  // its own tip from 86 over the bar's left edge at 88. The union turns the three into one
  // silhouette, so Icon casts a single shadow.
  return UnionAll({Inflate(Poly({g(30, 40), g(58, 60), g(30, 80)}), 4.0f * g.s),
                   Inflate(Poly({g(58, 40), g(86, 60), g(58, 80)}), 4.0f * g.s),
                   RRect(88 * g.s, 38 * g.s, 98 * g.s, 82 * g.s, 3 * g.s)});
}

// The corners average to (64, 60), so the triangle looks centred although its box, from 50 to 92,
// leans to the right.
Shape PlayTriangle(Grid g) { return Inflate(Poly({g(50, 36), g(92, 60), g(50, 84)}), 5.0f * g.s); }

Shape ResetArrow(Grid g) {
  const float cx = 64, cy = 60, r = 25;
  // A sweep of 290 degrees, leaving a gap of 70 at the upper right. Unlike TurnArrow, the head
  // goes on the start of the arc, so the arrow reads anticlockwise.
  const float a0 = -60, a1 = 230;
  const Shape arc = Stroke(ArcPoints(cx * g.s, cy * g.s, r * g.s, a0, a1, 30), 7.0f * g.s);
  const float a = a0 * 3.14159265f / 180.0f;
  const P p{(cx + std::cos(a) * r) * g.s, (cy + std::sin(a) * r) * g.s};
  // t has the opposite sign to the one in TurnArrow because the head must point away from the arc
  // it begins. At -60 degrees it is about (-0.87, -0.5), up and to the left.
  const P n{std::cos(a), std::sin(a)}, t{std::sin(a), -std::cos(a)};  // pointing backwards along the arc
  const float hw = 15 * g.s, hl = 16 * g.s;
  return Union(
      arc,
      Inflate(
          Poly({{p.x + n.x * hw, p.y + n.y * hw}, {p.x + t.x * hl, p.y + t.y * hl}, {p.x - n.x * hw, p.y - n.y * hw}}),
          2.0f * g.s));
}

Shape Check(Grid g) { return Stroke({g(38, 60), g(56, 78), g(90, 42)}, 9.0f * g.s); }
Shape Cross(Grid g) {
  return Union(Stroke({g(42, 38), g(86, 82)}, 9.0f * g.s), Stroke({g(86, 38), g(42, 82)}, 9.0f * g.s));
}

// The play mark is cut out of the screen, not painted on it, so the button's colour and a little
// of the icon's shadow show through the hole.
Shape Screen(Grid g) {
  const Shape tv = RRect(32 * g.s, 36 * g.s, 96 * g.s, 84 * g.s, 10 * g.s);
  return Minus(tv, Inflate(Poly({g(56, 48), g(76, 60), g(56, 72)}), 2.0f * g.s));
}

Shape PauseBars(Grid g) {
  return Union(RRect(44 * g.s, 38 * g.s, 58 * g.s, 82 * g.s, 4 * g.s),
               RRect(70 * g.s, 38 * g.s, 84 * g.s, 82 * g.s, 4 * g.s));
}

// A loudspeaker: the box and the cone, on the left half.
Shape Speaker(Grid g) {
  return Inflate(Poly({g(34, 50), g(48, 50), g(66, 34), g(66, 86), g(48, 70), g(34, 70)}), 3.0f * g.s);
}

Shape SoundOn(Grid g) {
  // Both arcs share a centre at x 64, just inside the cone's mouth at 66, and span 45 degrees
  // either side of straight right, so they seem to spread from the speaker.
  const Shape waves = Union(Stroke(ArcPoints(64 * g.s, 60 * g.s, 14 * g.s, -45, 45, 10), 4.5f * g.s),
                            Stroke(ArcPoints(64 * g.s, 60 * g.s, 28 * g.s, -45, 45, 14), 4.5f * g.s));
  return Union(Speaker(g), waves);
}

// The cross takes the place of the waves beside the same speaker, so the picture does not jump
// when the two buttons are swapped.
Shape SoundOff(Grid g) {
  return Union(Speaker(g),
               Union(Stroke({g(74, 48), g(96, 72)}, 5.0f * g.s), Stroke({g(96, 48), g(74, 72)}, 5.0f * g.s)));
}

// A house: the roof over a body with a door cut out.
Shape Home(Grid g) {
  const Shape roof = Inflate(Poly({g(30, 60), g(64, 32), g(98, 60)}), 3.0f * g.s);
  // The door cut runs to y 90, past the body's bottom at 88, so the doorway is open below with no
  // thin sill left. The body starts at 56, above the roof's base at 60, so the two parts join
  // without a seam.
  const Shape body = Minus(RRect(40 * g.s, 56 * g.s, 88 * g.s, 88 * g.s, 4 * g.s),
                           RRect(57 * g.s, 68 * g.s, 71 * g.s, 90 * g.s, 3 * g.s));
  return Union(roof, body);
}

// Stroked capital letters for button words, in a box 1 wide and 1 tall.
const std::vector<std::vector<P>>& Strokes(char ch) {
  // Each letter is a list of pen lines, built once and returned by reference, so callers must not
  // expect a private copy. S is one line, while T, A and R need two. A new letter takes a table
  // here and a case below.
  static const std::vector<std::vector<P>> s = {{{0.92f, 0.16f},
                                                 {0.72f, 0.0f},
                                                 {0.3f, 0.0f},
                                                 {0.08f, 0.18f},
                                                 {0.12f, 0.4f},
                                                 {0.5f, 0.5f},
                                                 {0.88f, 0.6f},
                                                 {0.92f, 0.82f},
                                                 {0.7f, 1.0f},
                                                 {0.28f, 1.0f},
                                                 {0.06f, 0.84f}}};
  static const std::vector<std::vector<P>> t = {{{0.0f, 0.0f}, {1.0f, 0.0f}}, {{0.5f, 0.0f}, {0.5f, 1.0f}}};
  static const std::vector<std::vector<P>> a = {{{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}},
                                                {{0.22f, 0.64f}, {0.78f, 0.64f}}};
  static const std::vector<std::vector<P>> r = {
      {{0.05f, 1.0f}, {0.05f, 0.0f}, {0.62f, 0.0f}, {0.9f, 0.14f}, {0.9f, 0.36f}, {0.62f, 0.5f}, {0.05f, 0.5f}},
      {{0.5f, 0.5f}, {0.95f, 1.0f}}};
  static const std::vector<std::vector<P>> none;
  switch (ch) {
    case 'S': return s;
    case 'T': return t;
    case 'A': return a;
    case 'R': return r;
    default: return none;
  }
}

// x and y are the top left corner of the first letter's box, and w and h scale the unit letters.
// Each character moves on by w + gap, so one without strokes simply leaves a blank. The stroke's
// thickness spills over the box, so allow for it when placing text.
Shape Word(const char* text, float x, float y, float w, float h, float gap, float stroke) {
  std::vector<Shape> lines;
  for (const char* p = text; *p; ++p) {
    for (const auto& line : Strokes(*p)) {
      std::vector<P> pts;
      pts.reserve(line.size());
      for (const P& q : line) pts.push_back({x + q.x * w, y + q.y * h});
      lines.push_back(Stroke(pts, stroke));
    }
    x += w + gap;
  }
  return UnionAll(std::move(lines));
}

void StartButton(Canvas& c) {
  const float w = W(c);
  // Sizes here are pixels, not grid units: the face ends at y 82 and its lip at 90, so the canvas
  // must be taller than that. Only the width follows the canvas.
  const Shape face = RRect(4, 4, w - 4, 82, 36);
  ButtonBody(c, face, kGreen, 8);
  const float lw = 26, lh = 38, gap = 14;
  // Five letters and four gaps: 130 + 56 = 186 pixels. On a 256 wide canvas the word starts at x
  // 35. Its height, 24 to 62, is centred on 43, the same as the face. Another word needs its own
  // count here.
  const float total = 5 * lw + 4 * gap;
  const Shape word = Word("START", (w - total) * 0.5f, 24, lw, lh, gap, 5.5f);
  Icon(c, word, kGreen);
}

// A sunken well: filled, with a soft shadow cast from its top edge `drop`
// pixels down inside it.
void Well(Canvas& c, const Shape& well, Col fill, Col shadow, float drop) {
  c.Fill(well, fill);
  c.PushClip(well);
  // Taking the well, moved down by `drop`, out of a larger copy leaves a band along the top plus a
  // ring outside. The clip removes the ring, and the 6 pixels of growth keep the band's soft outer
  // edge out of view. Each PushClip needs its PopClip, or later drawing would stay cut to this
  // shape.
  c.Fill(Minus(Inflate(well, 6), Move(well, 0, drop)), shadow, 2.0f);
  c.PopClip();
}

void Panel(Canvas& c) {
  // 9-slice friendly: the frame is even along each side and the middle is plain.
  const float w = W(c), h = H(c);
  Look frame = FaceLook(Rgb(0xF59E3A), 0.0f);
  frame.top = 0.12f;
  frame.bottom = -0.12f;
  c.Body(RRect(2, 2, w - 2, h - 2, 30), frame);
  c.Fill(RRect(20, 5, w - 20, 8.5f, 1.7f), WithAlpha(kWhite, 0.5f));
  // The inner corners end 34 pixels from each edge, an inset of 14 plus a radius of 20. Slices cut
  // closer in than that would stretch the curves.
  const Shape inner = RRect(14, 14, w - 14, h - 14, 20);
  // Drawn 2 pixels larger and before the well, so only a thin dark rim of it remains visible.
  c.Fill(Inflate(inner, 2.0f), Shade(Rgb(0xF59E3A), -0.55f));
  Well(c, inner, Rgb(0xFFF5DD), WithAlpha(Rgb(0xC98A4A), 0.35f), 4);
}

void GaugeFrame(Canvas& c) {
  const float w = W(c), h = H(c);
  Look l = FaceLook(Rgb(0x34415E), 0.0f);
  l.outline = 2.5f;
  l.bevel = 4.0f;
  c.Body(RRect(1, 1, w - 1, h - 1, 16), l);
  Well(c, RRect(5, 5, w - 5, h - 5, 12), Rgb(0x131A2A), WithAlpha(Rgb(0x000000), 0.45f), 3);
}

void GaugeFill(Canvas& c) {
  const float w = W(c), h = H(c);
  // Colour depends on y alone, so the middle can be stretched sideways without a visible change.
  // Each half maps its own part of t to 0..1 and both meet at the same green. With h 40, y 10
  // gives t 0.25: halfway from the light to the middle green, then 35% towards white for the shine
  // band.
  c.Fill(RRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, 13), Func([h](float, float y) {
           const float t = y / h;
           Col col =
               t < 0.5f ? Mix(Rgb(0xA6F57A), Rgb(0x4CCB3A), t * 2) : Mix(Rgb(0x4CCB3A), Rgb(0x2A9228), (t - 0.5f) * 2);
           if (t > 0.12f && t < 0.32f) col = Mix(col, kWhite, 0.35f);
           return col;
         }));
}

// Letter pictures for the logo, five rows of three cells with # for a block. Logo reads them by
// fixed indexes, so each table must keep exactly that size.
const char* const kB[] = {"##.", "#.#", "##.", "#.#", "##."};
const char* const kL[] = {"#..", "#..", "#..", "#..", "###"};
const char* const kO[] = {"###", "#.#", "#.#", "#.#", "###"};
const char* const kC[] = {"###", "#..", "#..", "#..", "###"};
const char* const kK[] = {"#.#", "#.#", "##.", "#.#", "#.#"};
const char* const kA[] = {".#.", "#.#", "###", "#.#", "#.#"};
const char* const kT[] = {"###", ".#.", ".#.", ".#.", ".#."};

void Logo(Canvas& c) {
  const char* text = "BLOCK BOAT";
  const Col colours[] = {Rgb(0x3E9BE6), Rgb(0xFF9B30), Rgb(0x6FE0A8), Rgb(0xF4512C), Rgb(0x9B6BE8),
                         Rgb(0xFFD43B), Rgb(0x2FCDBE), Rgb(0xE46CC4), Rgb(0xFF7A45)};
  const float cell = 32, gap = 12, space = 44;
  float width = 0;
  for (const char* p = text; *p; ++p) width += (*p == ' ') ? space : 3 * cell + gap;
  width -= gap;
  float x = (W(c) - width) * 0.5f;
  int n = 0;
  for (const char* p = text; *p; ++p) {
    if (*p == ' ') {
      x += space - gap;
      continue;
    }
    // LetterGrid gives null for a letter without a table, and the loops below index the result
    // directly. Any new wording must use covered letters only.
    const char* const* grid = LetterGrid(*p);
    // n counts letters, not spaces, so even ones sit 8 pixels up and odd ones 8 down, straight
    // across the word break. It also picks the colour: nine letters, nine colours, no repeat.
    const float y = (H(c) - 5 * cell) * 0.5f + ((n % 2) ? 8.0f : -8.0f);
    std::vector<Shape> cells;
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 3; ++k)
        if (grid[r][k] == '#')
          cells.push_back(RRect(x + k * cell, y + r * cell, x + (k + 1) * cell, y + (r + 1) * cell, 6));
    // Joining the cells first lets the border follow the whole letter instead of ringing each
    // block.
    const Shape letter = UnionAll(std::move(cells));
    // Largest first: shadow, white grown by 7, navy grown by 4, which leaves a white edge 3 wide.
    // Letters are 12 apart, so the white edges of neighbours overlap by 2 where they meet side by
    // side.
    c.Fill(Move(Inflate(letter, 7), 0, 7), WithAlpha(Rgb(0x0E1830), 0.35f), 3.0f);
    c.Fill(Inflate(letter, 7), kWhite);
    c.Fill(Inflate(letter, 4), Rgb(0x1E2A4A));
    const Col col = colours[n % 9];
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 3; ++k) {
        if (grid[r][k] != '#') continue;
        Look l = Soft(col, 2.0f);
        l.bevel = 5.0f;
        l.gloss = 0.4f;
        // Pulled in by 1 on each side, which leaves 2 pixels between neighbouring blocks before
        // their outlines.
        c.Body(RRect(x + k * cell + 1, y + r * cell + 1, x + (k + 1) * cell - 1, y + (r + 1) * cell - 1, 7), l);
      }
    x += 3 * cell + gap;
    ++n;
  }
}

void Hand(Canvas& c) {
  // A gloved hand pointing up; the fingertip is the sprite's pivot.
  const Shape finger = RRect(37, 6, 58, 66, 10.5f);
  const Shape palm = RRect(24, 44, 80, 98, 20);
  const Shape knuckles = UnionAll({Circle(63, 51, 10), Circle(73, 60, 9), Circle(77, 72, 8)});
  const Shape thumb = Turn(Ellipse(25, 68, 15, 9), 25, 68, -35);
  // The parts are merged before drawing so that one outline runs round the whole glove, with no
  // lines where they overlap. The short ink strokes that follow put back just the creases between
  // the folded fingers.
  const Shape hand = UnionAll({finger, palm, knuckles, thumb});
  Look l = Soft(kWhite, 3.0f);
  l.line = kInk;
  l.bottom = -0.14f;
  l.gloss = 0.0f;
  c.Body(hand, l);
  c.Fill(Stroke({{54, 57}, {60, 61}}, 1.3f), WithAlpha(kInk, 0.55f));
  c.Fill(Stroke({{63, 65}, {70, 68}}, 1.3f), WithAlpha(kInk, 0.55f));
  c.Fill(Stroke({{34, 72}, {40, 64}}, 1.3f), WithAlpha(kInk, 0.45f));
  c.Fill(RRect(41, 16, 45, 34, 2), WithAlpha(kWhite, 0.9f));
  Look cuff = Soft(kBlue, 3.0f);
  cuff.line = kInk;
  // The cuff comes last and starts at y 92, over the palm that ends at 98, so it hides the palm's
  // lower edge.
  c.Body(RRect(26, 92, 78, 110, 6), cuff);
}

// A banner for the win and lose titles; the words are set on it in the UI font.
void Ribbon(Canvas& c) {
  const float w = W(c);
  const Col red = Rgb(0xF2554A);
  // s is the side, and x - s * d lies d pixels in from that edge: for d 58 that is 58 on the left
  // and w - 58 on the right. The point at 22 makes the notch in the tail.
  for (float s : {-1.0f, 1.0f}) {
    const float x = s < 0 ? 0.0f : w;
    const Shape tail = Poly({{x - s * 4, 30}, {x - s * 58, 30}, {x - s * 58, 86}, {x - s * 4, 86}, {x - s * 22, 58}});
    c.Body(tail, FaceLook(Shade(red, -0.2f), 0.0f));
    // The dark triangle hangs from the band's bottom edge at y 76 down to the tail's at 86, and
    // reads as the fold where the ribbon turns behind. Tails and folds must be drawn before the
    // band, which covers their inner ends from x 40.
    c.Fill(Poly({{x - s * 44, 76}, {x - s * 58, 86}, {x - s * 58, 76}}), Shade(red, -0.6f));
  }
  const Shape band = RRect(40, 8, w - 40, 76, 10);
  c.Body(band, FaceLook(red, 0.35f));
  c.Fill(RRect(50, 16, w - 50, 19, 1.5f), WithAlpha(kWhite, 0.35f));
  c.Fill(RRect(50, 66, w - 50, 68, 1), WithAlpha(Shade(red, -0.5f), 0.6f));
}

// Plain white, for shades and fades that the game tints.
void White(Canvas& c) { c.Fill(RRect(-1, -1, W(c) + 1, H(c) + 1, 0), kWhite); }

}  // namespace

// Returns five row strings with static lifetime, which the caller must not free, or null for a
// letter that has no picture.
const char* const* LetterGrid(char letter) {
  switch (letter) {
    case 'B': return kB;
    case 'L': return kL;
    case 'O': return kO;
    case 'C': return kC;
    case 'K': return kK;
    case 'A': return kA;
    case 'T': return kT;
    default: return nullptr;
  }
}

// Picks the painter for one picture and draws it on the given canvas. The grid scale comes from
// the width alone and serves the round buttons; the other painters work in pixels from the canvas
// size or at fixed places. A kind not listed leaves the canvas as it was.
void PaintUi(Canvas& c, int kind) {
  const Grid g{W(c) / 128.0f};
  switch (kind) {
    // Mirrored about x 64 on the grid, the middle of the canvas, so left and right match.
    case ART_B_LEFT: return RoundButton(c, kBlue, FlipX(RightArrow(g), 64 * g.s));
    case ART_B_RIGHT: return RoundButton(c, kBlue, RightArrow(g));
    case ART_B_TURN_LEFT: return RoundButton(c, kOrange, TurnArrow(g, false));
    case ART_B_TURN_RIGHT: return RoundButton(c, kOrange, TurnArrow(g, true));
    case ART_B_FAST: return RoundButton(c, kPink, Chevrons(g));
    case ART_B_START: return StartButton(c);
    case ART_B_PLAY: return RoundButton(c, kGreen, PlayTriangle(g));
    case ART_B_RESET: return RoundButton(c, kGold, ResetArrow(g));
    case ART_B_OK: return RoundButton(c, kGreen, Check(g));
    case ART_B_CLOSE: return RoundButton(c, kRed, Cross(g));
    case ART_B_VIDEO: return RoundButton(c, kPurple, Screen(g));
    case ART_B_NEXT: return RoundButton(c, kTeal, SkipForward(g));
    case ART_B_PAUSE: return RoundButton(c, kSlate, PauseBars(g));
    case ART_B_SOUND_ON: return RoundButton(c, kPurple, SoundOn(g));
    case ART_B_SOUND_OFF: return RoundButton(c, kGrey, SoundOff(g));
    case ART_B_HOME: return RoundButton(c, kOrange, Home(g));
    case ART_PANEL: return Panel(c);
    case ART_GAUGE_FRAME: return GaugeFrame(c);
    case ART_GAUGE_FILL: return GaugeFill(c);
    case ART_LOGO: return Logo(c);
    case ART_HAND: return Hand(c);
    case ART_RIBBON: return Ribbon(c);
    case ART_WHITE: return White(c);
    default: return;
  }
}

}  // namespace eng::assets::art
