#pragma once
// Particle emitters: emission by rate and bursts, start size/speed/lifetime,
// emitter shape, gravity, velocity over lifetime, a maximum count, local or
// world simulation, and particle collision against a layer mask with a
// particle-hit call on the emitter object's behaviours. Collision uses the
// physics broad phase, so its cost grows with the particles, not with
// particles times bodies.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"

namespace eng {

class Object;

struct Particle {
  Vec2 position;  // local to the emitter object in local simulation, world otherwise
  Vec2 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float size = 0.1f;
  float rotation = 0.0f;
  float spin = 0.0f;  // degrees per second
  Color color;        // current colour (start colour faded over life)
  float startSize = 0.1f;
  Color startColor;
  long lastHitId = 0;  // object last hit, when particles live on after a hit
};

// Where particles start and which way they go (in the object's space; the
// whole object transform applies, so a mirrored emitter emits mirrored):
// Point at the origin in every direction, Circle inside shapeRadius outwards,
// Cone from the origin within shapeAngle of the object's +x, Box inside
// shapeBox along +x. The shape's origin sits at shapeOffset in the object's
// space, so particles can be born clear of what holds the emitter.
enum class EmitterShape { Point, Circle, Cone, Box };

struct Burst {
  float time = 0.0f;  // seconds after Play
  int count = 10;
};

class Emitter {
 public:
  explicit Emitter(Object& owner);
  Object& object() const { return *owner_; }

  // --- main ---
  bool playOnCreate = true;
  bool looping = true;
  float duration = 5.0f;          // s; emission window of one cycle
  float startLifetime = 1.0f;     // s
  float startLifetimeRandom = 0;  // s, +- spread
  float startSpeed = 1.0f;        // units/s
  float startSpeedRandom = 0;
  float startSize = 0.1f;  // units
  float startSizeRandom = 0;
  Color startColor{1, 1, 1, 1};
  float gravityModifier = 0.0f;  // x world gravity
  int maxParticles = 100;
  bool worldSpace = true;
  // Removes the emitter's object once it has stopped and no particle is left.
  bool destroyWhenFinished = false;
  // --- emission ---
  float rateOverTime = 10.0f;  // particles/s
  std::vector<Burst> bursts;   // put in time order by Play
  // --- shape ---
  EmitterShape shape = EmitterShape::Cone;
  float shapeAngle = 25.0f;  // cone half-angle, degrees, around the object's right()
  float shapeRadius = 0.1f;
  Vec2 shapeBox{0.5f, 0.5f};
  Vec2 shapeOffset;  // units, object space: where the shape's origin is
  // --- over lifetime ---
  bool velocityOverLifetimeEnabled = false;
  Vec2 velocityOverLifetime;     // units/s added, in world axes
  float birthSizeFactor = 1.0f;  // size at birth / start size (growing from there)
  float endSizeFactor = 1.0f;    // size at the end of life / start size
  float endAlpha = 0.0f;         // alpha at the end of life / start alpha
  Color endColor{1, 1, 1, 1};    // multiplied in over life
  float spinSpeed = 0.0f;        // degrees per second
  // --- collision ---
  bool collisionEnabled = false;
  unsigned collidesWith = 0;  // layer mask (Physics.h LayerMask)
  bool killOnCollision = true;
  // --- look ---
  std::string spriteName = "ParticleSoft";
  int order = kOrderEffects;

  void Play();
  void Stop(bool clear = false);
  void Clear();
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Copies the live particles into the front of `out`, which is resized to
  // maxParticles entries (at least one; default particles after the live
  // ones, so out[0] is always there); returns the number of live ones.
  int GetParticles(std::vector<Particle>& out) const;
  const std::vector<Particle>& particles() const { return particles_; }
  // Emits n particles at once.
  void Emit(int n);

  // Advances the particles; called by the engine once per frame. Particles
  // collide against the physics state of the last step.
  void Simulate(float dt);
  // Colliders the last collision pass was handed by the broad phase, over all
  // its particles: about the particles that touch something, never the
  // particles times the bodies.
  long lastCollisionCandidates() const { return collisionCandidates_; }

 private:
  struct Frame;
  void Spawn(const Frame& f);
  Frame MakeFrame() const;
  void Collide(const Frame& f);
  float Random01();
  float RandomSpread(float spread);
  bool autoPlayDone_ = false;  // playOnCreate has been looked at
  bool everPlayed_ = false;
  bool finishRequested_ = false;
  Object* owner_;
  bool playing_ = false;
  float time_ = 0.0f;       // since Play
  float emitCarry_ = 0.0f;  // fractional particles owed
  size_t nextBurst_ = 0;
  unsigned rng_;
  std::vector<Particle> particles_;
  long collisionCandidates_ = 0;
};

// How one effect's particles look and move, written as one row of named
// settings and applied to an emitter by ApplyLook. Sizes and distances are
// world units, times seconds, speeds units per second, gravity a factor of
// the world's gravity (negative rises), angles degrees. The defaults are those
// of a short one-off puff, not the emitter's own.
struct EmitterLook {
  std::string_view sprite;
  EmitterShape shape = EmitterShape::Point;
  float shapeAngle = 25.0f;   // cone half-angle about the object's +x
  float shapeRadius = 0.1f;   // circle
  Vec2 shapeBox{0.5f, 0.5f};  // box
  Vec2 shapeOffset{};         // where the shape's origin is, object space
  bool looping = false;
  float duration = 0.1f;  // emission window of one cycle
  float rate = 0.0f;      // particles per second
  int burst = 0;          // particles at once when played
  int maxParticles = 64;
  float lifetime = 0.5f, lifetimeRandom = 0.0f;
  float speed = 1.0f, speedRandom = 0.0f;
  float size = 0.2f, sizeRandom = 0.0f;
  float birthSize = 1.0f;  // factor at a particle's birth, going to endSize over its life
  float endSize = 1.0f;    // factor at the end of a particle's life
  float endAlpha = 0.0f;
  Color color{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  float gravity = 0.0f;
  float spin = 0.0f;  // degrees per second
  Vec2 drift{};       // velocity over lifetime, world axes; zero for none
  bool playOnCreate = true;
  bool removeWhenDone = true;  // the object goes once the emitter has finished
  int order = 0;               // added to the effects' drawing order
};

// Sets every emitter field the look names; the emitter simulates in world
// space.
void ApplyLook(Emitter& e, const EmitterLook& look);

}  // namespace eng
