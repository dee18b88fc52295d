#pragma once
// How the weapons' particles look and move: one row of emitter settings per
// effect, applied to an emitter by ApplyLook. Sizes and distances are world
// units, times seconds, speeds units per second, gravity a factor of the
// world's gravity (negative rises), angles degrees.
#include <string_view>

#include "engine/Math.h"
#include "engine/Particles.h"

namespace weapon_looks {

struct EmitterLook {
  std::string_view sprite;
  eng::EmitterShape shape = eng::EmitterShape::Point;
  float shapeAngle = 25.0f;     // cone half-angle about the object's +x
  float shapeRadius = 0.1f;     // circle
  eng::Vec2 shapeBox{0.5f, 0.5f};  // box: width along the object's +x, height
  eng::Vec2 offset{};           // where the shape sits, in the object's space
  bool looping = false;
  float duration = 0.1f;        // emission window of one cycle
  float rate = 0.0f;            // particles per second
  int burst = 0;                // particles at once when played
  int maxParticles = 64;
  float lifetime = 0.5f, lifetimeRandom = 0.0f;
  float speed = 1.0f, speedRandom = 0.0f;
  float size = 0.2f, sizeRandom = 0.0f;
  float birthSize = 1.0f;       // factor at a particle's birth
  float endSize = 1.0f;         // factor at the end of a particle's life
  float endAlpha = 0.0f;
  eng::Color color{1, 1, 1, 1};
  eng::Color endColor{1, 1, 1, 1};
  float gravity = 0.0f;
  float spin = 0.0f;            // degrees per second
  eng::Vec2 drift{};            // velocity over lifetime, world axes; zero for none
  bool playOnCreate = true;
  bool removeWhenDone = true;   // the object goes once the emitter has finished
  int order = 0;                // added to the effects' drawing order
};

// Sets every emitter field the look names.
void ApplyLook(eng::Emitter& e, const EmitterLook& look);

// The fire flame once launched: one blast towards the other side.
extern const EmitterLook kFlameBlast;

}  // namespace weapon_looks
