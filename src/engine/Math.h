#pragma once
// Small vector maths for the game world: x to the right, y up, angles in
// degrees counter-clockwise about z.
#include <cmath>

namespace eng {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
  // Component-wise product (scales).
  constexpr Vec2 Scaled(Vec2 s) const { return {x * s.x, y * s.y}; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// v turned counter-clockwise by the angle whose cosine and sine are cs.x and cs.y.
inline Vec2 Turned(Vec2 v, Vec2 cs) { return {v.x * cs.x - v.y * cs.y, v.x * cs.y + v.y * cs.x}; }

// v turned counter-clockwise by deg degrees.
inline Vec2 Rotate(Vec2 v, float deg) {
  const float r = deg * kDegToRad;
  return Turned(v, {std::cos(r), std::sin(r)});
}

// Angle of v in degrees (atan2), 0 along +x.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

// Wraps an angle into (-180, 180].
inline float WrapAngle(float deg) {
  float a = std::fmod(deg, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
