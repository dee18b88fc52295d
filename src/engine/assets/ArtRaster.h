#pragma once
// The little 2D rasteriser the game's pictures are painted with. Shapes are
// signed distance functions in pixel units (negative inside, y down, pixel
// centres at +0.5); coverage comes from the distance, which gives smooth
// anti-aliased edges for every shape and makes outlines, insets, unions and
// soft edges one-liners. Colours are straight-alpha floats; the canvas keeps
// premultiplied pixels and composites source-over.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/Art.h"

namespace eng::assets::art {

// Plain min and max; std::fmin/fmax are library calls that honour NaN.
inline float Mn(float a, float b) { return a < b ? a : b; }
inline float Mx(float a, float b) { return a > b ? a : b; }

struct Col {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB to a colour.
constexpr Col Rgb(uint32_t hex, float a = 1.0f) {
  return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, a};
}
Col Mix(Col a, Col b, float t);
// k > 0 lightens towards white, k < 0 darkens towards a deep shade of itself.
Col Shade(Col c, float k);
Col WithAlpha(Col c, float a);

struct P {
  float x = 0, y = 0;
};

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Box Grow(float g) const { return {x0 - g, y0 - g, x1 + g, y1 + g}; }
  Box Join(const Box& o) const { return {Mn(x0, o.x0), Mn(y0, o.y0), Mx(x1, o.x1), Mx(y1, o.y1)}; }
  Box Meet(const Box& o) const { return {Mx(x0, o.x0), Mx(y0, o.y0), Mn(x1, o.x1), Mn(y1, o.y1)}; }
};

// A shape: its signed distance and a box that holds every pixel it covers.
struct Shape {
  std::function<float(float, float)> d;
  Box box;
  float operator()(float x, float y) const { return d(x, y); }
};

// The empty shape, a start for unions built in a loop.
Shape Nothing();
Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape RRect(float x0, float y0, float x1, float y1, float r);
Shape Poly(std::vector<P> pts);
// A round-capped stroke along a polyline (closed joins the ends).
Shape Stroke(std::vector<P> pts, float halfWidth, bool closed = false);
Shape Segment(P a, P b, float halfWidth);
// A stroke whose half width runs from r0 at the first point to r1 at the last.
Shape Taper(std::vector<P> pts, float r0, float r1);
// A drop centred on (cx, cy), h tall with its tip at the top, at most w
// from the middle to each side; the tip leans sideways by lean pixels.
Shape Drop(float cx, float cy, float w, float h, float lean = 0.0f);
// Points of a circular arc, angles in degrees (0 along +x, y down so 90 is down).
std::vector<P> ArcPoints(float cx, float cy, float r, float a0, float a1, int n = 24);
Shape Star(float cx, float cy, float rOut, float rIn, int points, float rotDeg = -90.0f);
// A heart centred on (cx, cy), s wide.
Shape Heart(float cx, float cy, float s);
// A ring (annulus) of radius r and half thickness t.
Shape Ring(float cx, float cy, float r, float t);

Shape Union(Shape a, Shape b);
// Union of many parts at once; parts far from a point are not evaluated.
Shape UnionAll(std::vector<Shape> parts);
Shape Inter(Shape a, Shape b);
Shape Minus(Shape a, Shape b);
Shape Inflate(Shape a, float w);  // w < 0 insets
Shape Move(Shape a, float dx, float dy);
Shape Turn(Shape a, float cx, float cy, float deg);
// Mirror about the vertical line x = cx.
Shape FlipX(Shape a, float cx);

// How a filled pixel gets its colour.
struct Paint {
  enum Kind { SOLID, LINEAR, RADIAL, FUNC } kind = SOLID;
  Col c0, c1;
  P p0, p1;  // linear: from p0 (c0) to p1 (c1); radial: centre p0, radius p1.x
  std::function<Col(float, float)> fn;
  Col At(float x, float y) const;
};
Paint Solid(Col c);
Paint Linear(P a, Col ca, P b, Col cb);
Paint Radial(P c, float r, Col inner, Col outer);
Paint Func(std::function<Col(float, float)> fn);
// Vertical gradient over a box, top colour to bottom colour.
Paint VGrad(const Box& b, Col top, Col bottom);

// The look of a cartoon body: outline, vertical gradient, bevelled rim lit
// from the upper left, and a glossy highlight on the upper part.
struct Look {
  Col fill;
  float outline = 3.0f;   // outline width in pixels (0 for none)
  Col line{0, 0, 0, 0};   // outline colour; alpha 0 means a deep shade of fill
  float top = 0.22f;      // lightening at the top of the body
  float bottom = -0.18f;  // darkening at the bottom
  float bevel = 5.0f;     // width of the lit/shaded rim
  float bevelLight = 0.35f;
  float gloss = 0.32f;  // opacity of the highlight (0 for none)
};

class Canvas {
 public:
  Canvas(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }

  // Fills a shape; feather widens the edge for soft shapes, opacity scales alpha.
  void Fill(const Shape& s, const Paint& p, float feather = 1.0f, float opacity = 1.0f);
  void Fill(const Shape& s, Col c, float feather = 1.0f) { Fill(s, Solid(c), feather); }
  // Outlined, shaded, glossy body.
  void Body(const Shape& s, const Look& look);
  // The glossy highlight alone, inside the outline of a body.
  void Gloss(const Shape& s, float outline, float amount);
  // A soft dark shadow under a shape.
  void Shadow(const Shape& s, float dx, float dy, float blur, float alpha);
  // While a clip is set, painting only lands inside it (clips nest by intersection).
  void PushClip(const Shape& s);
  void PopClip();

  // Mirrors everything painted so far left to right.
  void MirrorX();

  Image ToImage() const;

 private:
  template <class F>
  void Raster(const Shape& s, float reachOut, float band, F&& pixel);
  void Blend(int x, int y, Col c, float cov);
  int w_, h_;
  std::vector<float> px_;  // premultiplied r, g, b, a
  std::vector<Shape> clips_;
};

// Small deterministic value noise in 0..1 (period in cells wraps x when > 0).
float Noise(float x, float y, int seed, int periodX = 0);
float Hash01(int x, int y, int seed);

}  // namespace eng::assets::art
