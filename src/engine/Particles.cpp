// Particle emitters: emission, motion over life, and particle hits found
// through the physics broad phase (one small box query per particle).
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/PhysicsImpl.h"
#include "engine/Scene.h"

namespace eng {

namespace {
// Shortest emission cycle, seconds, so a zero duration cannot spin.
constexpr float kMinCycle = 1e-3f;
// Most cycles one frame may run through.
constexpr int kMaxCyclesPerFrame = 1000;
// Shortest particle life, seconds.
constexpr float kMinLifetime = 1e-3f;
// Smallest collision radius of a particle, units.
constexpr float kMinHitRadius = 0.01f;

// Scrambles the id so that emitters created one after another get unrelated random sequences. Zero
// is replaced because the xorshift in Random01 would stay at zero for good.
unsigned SeedFrom(long id) {
  uint64_t z = static_cast<uint64_t>(id) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  const unsigned s = static_cast<unsigned>(z ^ (z >> 32));
  return s ? s : 0x6D2B79F5u;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
}  // namespace

// The owner's transform, worked out once per Emit or Simulate call and shared by the particles
// handled in it.
struct Emitter::Frame {
  Affine toWorld;
  Affine toLocal;
  float sizeScale = 1.0f;  // world size of a unit particle (local simulation is scaled)
};

Emitter::Emitter(Object& owner) : owner_(&owner), rng_(SeedFrom(owner.id())) {}

// Xorshift step. The top 24 bits fit a float exactly, so the result runs from 0 up to
// 16777215/16777216 and never reaches 1.
float Emitter::Random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

float Emitter::RandomSpread(float spread) { return (Random01() * 2.0f - 1.0f) * spread; }

Emitter::Frame Emitter::MakeFrame() const {
  Frame f;
  f.toWorld = WorldAffine(*owner_);
  f.toLocal = f.toWorld.Inverse();
  // The root of the determinant is the mean length scale: an object scaled 2 by 8 gives 16, hence
  // 4. fabs covers mirrored objects, whose determinant is negative.
  if (!worldSpace) f.sizeScale = std::sqrt(std::fabs(f.toWorld.a * f.toWorld.d - f.toWorld.b * f.toWorld.c));
  return f;
}

// Does nothing while already playing; otherwise restarts the cycle and leaves living particles
// alone. Simulate walks the bursts with a single index, so they must be in time order, and bursts
// added during play are not sorted in until the next start.
void Emitter::Play() {
  autoPlayDone_ = true;
  if (playing_) return;
  playing_ = true;
  everPlayed_ = true;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  nextBurst_ = 0;
  std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
  particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

void Emitter::Stop(bool clear) {
  // An explicit Stop before the first Simulate also cancels playOnCreate.
  autoPlayDone_ = true;
  playing_ = false;
  if (clear) Clear();
}

void Emitter::Clear() { particles_.clear(); }

int Emitter::GetParticles(std::vector<Particle>& out) const {
  const size_t n = particles_.size();
  const size_t size = std::max({n, static_cast<size_t>(std::max(maxParticles, 0)), size_t{1}});
  out.assign(size, Particle{});
  std::copy(particles_.begin(), particles_.end(), out.begin());
  return static_cast<int>(n);
}

// Works whether or not the emitter is playing. What exceeds maxParticles is dropped, not owed:
// with 95 alive of 100, Emit(10) makes 5.
void Emitter::Emit(int n) {
  if (n <= 0) return;
  const Frame f = MakeFrame();
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn(f);
}

void Emitter::Spawn(const Frame& f) {
  Vec2 q;
  Vec2 dir{1.0f, 0.0f};
  switch (shape) {
    case EmitterShape::Point: dir = Rotate({1.0f, 0.0f}, Random01() * 360.0f); break;
    case EmitterShape::Circle: {
      dir = Rotate({1.0f, 0.0f}, Random01() * 360.0f);
      // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
      // radius, which encloses a quarter of the area.
      q = dir * (shapeRadius * std::sqrt(Random01()));
      break;
    }
    case EmitterShape::Cone: dir = Rotate({1.0f, 0.0f}, RandomSpread(shapeAngle)); break;
    case EmitterShape::Box: q = {(Random01() - 0.5f) * shapeBox.x, (Random01() - 0.5f) * shapeBox.y}; break;
  }
  q += shapeOffset;
  Particle p;
  const float speed = startSpeed + RandomSpread(startSpeedRandom);
  p.lifetime = std::max(kMinLifetime, startLifetime + RandomSpread(startLifetimeRandom));
  p.startSize = std::max(0.0f, startSize + RandomSpread(startSizeRandom));
  p.size = p.startSize * birthSizeFactor;
  p.startColor = p.color = startColor;
  p.spin = spinSpeed;
  if (worldSpace) {
    p.position = f.toWorld.Apply(q);
    Vec2 d = f.toWorld.ApplyLinear(dir);
    const float len = d.Length();
    // Normalising keeps the object's scale out of the speed. If the scale flattens the direction
    // to nothing, the rotation alone supplies it.
    d = len > 1e-6f ? d / len : Rotate(dir, owner_->rotation());
    p.velocity = d * speed;
  } else {
    p.position = q;
    p.velocity = dir * speed;
  }
  particles_.push_back(p);
}

void Emitter::Simulate(float dt) {
  // playOnCreate is read at the first Simulate rather than in the constructor, so settings made
  // after construction still count.
  if (!autoPlayDone_) {
    autoPlayDone_ = true;
    if (playOnCreate) Play();
  }
  const auto finishIfDone = [this] {
    // An emitter that has never played is not finished, and finishRequested_ keeps Destroy from
    // being asked for twice.
    if (destroyWhenFinished && everPlayed_ && !isAlive() && !finishRequested_) {
      finishRequested_ = true;
      owner_->scene().Destroy(owner_);
    }
  };
  if (!isAlive()) {  // idle: nothing to age, emit or collide
    finishIfDone();
    return;
  }
  const Frame f = MakeFrame();

  // Age and move the live ones, keeping their order.
  Vec2 g = owner_->scene().physics().gravity() * gravityModifier;
  Vec2 drift = velocityOverLifetimeEnabled ? velocityOverLifetime : Vec2{};
  // Gravity and drift are given in world axes, but local particles move in the object's space.
  if (!worldSpace) {
    g = f.toLocal.ApplyLinear(g);
    drift = f.toLocal.ApplyLinear(drift);
  }
  // Survivors are packed towards the front in place; kept never passes i, so no unread particle is
  // overwritten.
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity += g * dt;
    // Drift is added to the movement and not to the velocity, otherwise it would build up like an
    // acceleration.
    p.position += (p.velocity + drift) * dt;
    p.rotation += p.spin * dt;
    const float t = p.age / p.lifetime;
    // Size and colour are derived from the start values each frame, so the fade does not compound.
    // With startSize 0.2 and factors 0.5 to 1.5, the size at half life is 0.2.
    p.size = p.startSize * Lerp(birthSizeFactor, endSizeFactor, t);
    p.color = {p.startColor.r * Lerp(1.0f, endColor.r, t), p.startColor.g * Lerp(1.0f, endColor.g, t),
               p.startColor.b * Lerp(1.0f, endColor.b, t),
               p.startColor.a * Lerp(1.0f, endAlpha, t) * Lerp(1.0f, endColor.a, t)};
    particles_[kept++] = p;
  }
  particles_.resize(kept);

  // Emission: bursts and rate over each cycle of `duration`.
  const float cycle = std::max(duration, kMinCycle);
  // A long frame is split at cycle ends: 0.25 s with a looping duration of 0.1 runs spans of 0.1,
  // 0.1 and 0.05. Time left when the guard runs out is discarded. Newborns are not aged until the
  // next frame.
  float left = dt;
  for (int guard = 0; playing_ && left > 0.0f && guard < kMaxCyclesPerFrame; ++guard) {
    const float span = std::min(left, cycle - time_);
    time_ += span;
    left -= span;
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_ + 1e-6f) Emit(bursts[nextBurst_++].count);
    // The fraction carries over between frames: at 10 per second and 0.016 s frames, 0.16 is owed
    // each time, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += std::max(rateOverTime, 0.0f) * span;
    if (emitCarry_ >= 1.0f) {
      const int n = static_cast<int>(emitCarry_);
      emitCarry_ -= static_cast<float>(n);
      Emit(n);
    }
    if (time_ >= cycle - 1e-6f) {
      if (looping) {
        time_ = 0.0f;
        // Rewinding the index lets the bursts fire again in the next cycle.
        nextBurst_ = 0;
      } else {
        playing_ = false;
      }
    }
  }

  // Runs after emission, so particles born this frame are tested too.
  if (collisionEnabled && collidesWith != 0 && !particles_.empty()) Collide(f);

  finishIfDone();
}

namespace {

// First solid collider on the mask that a particle (a small circle) touches.
class ParticleProbe : public b2QueryCallback {
 public:
  ParticleProbe(unsigned mask, long skipId) : mask_(mask), skipId_(skipId) { identity_.SetIdentity(); }
  void Aim(b2Vec2 p, float r) {
    circle_.m_p = p;
    circle_.m_radius = r;
  }
  // Returning true continues the query and false ends it. Candidates are counted before any
  // filtering.
  bool ReportFixture(b2Fixture* f) override {
    ++candidates;
    if (f->IsSensor()) return true;
    Collider* c = PhysicsWorld::Impl::ColliderOf(f);
    // The layer is a bit position: layer 3 passes a mask containing 8.
    if (!c || !((mask_ >> c->impl()->layer) & 1u)) return true;
    Object* o = &c->object();
    // A surviving particle does not report the object it last hit again until it has hit another
    // one; a skip id of 0 skips nothing.
    if (skipId_ && o->id() == skipId_) return true;
    // The query only compares bounding boxes, so the real shapes are tested here. The circle
    // already holds world coordinates, hence the identity transform.
    if (!b2TestOverlap(&circle_, 0, f->GetShape(), 0, identity_, f->GetBody()->GetTransform())) return true;
    hit = o;
    return false;
  }
  Object* hit = nullptr;
  long candidates = 0;

 private:
  unsigned mask_;
  long skipId_;
  b2CircleShape circle_;
  b2Transform identity_;
};

}  // namespace

void Emitter::Collide(const Frame& f) {
  b2World& world = owner_->scene().physics().impl()->world;
  struct Hit {
    Object* other;
  };
  std::vector<Hit> hits;
  bool anyDead = false;
  collisionCandidates_ = 0;
  for (Particle& p : particles_) {
    const Vec2 wp = worldSpace ? p.position : f.toWorld.Apply(p.position);
    const float r = std::max(0.5f * p.size * f.sizeScale, kMinHitRadius);
    ParticleProbe probe(collidesWith, killOnCollision ? 0 : p.lastHitId);
    probe.Aim(ToB2(wp), r);
    b2AABB box;
    box.lowerBound = ToB2(wp - Vec2{r, r});
    box.upperBound = ToB2(wp + Vec2{r, r});
    world.QueryAABB(&probe, box);
    collisionCandidates_ += probe.candidates;
    if (!probe.hit) continue;
    hits.push_back({probe.hit});
    if (killOnCollision) {
      // Marks the particle dead by age; erasing it here would invalidate the loop over particles_.
      p.age = p.lifetime;
      anyDead = true;
    } else {
      p.lastHitId = probe.hit->id();
    }
  }
  if (anyDead)
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
  // Hooks last: they may change this emitter or make and destroy objects.
  Object& self = *owner_;
  for (const Hit& h : hits) {
    // Indexing and rereading the size survive a hook that adds behaviours and reallocates the
    // vector. Behaviours added meanwhile are not called for this hit.
    const size_t n = self.behaviours().size();
    for (size_t i = 0; i < n && i < self.behaviours().size(); ++i) self.behaviours()[i]->RunParticleHit(*h.other);
  }
}

// Leaves the collision settings, the living particles and the playing state as they were.
void ApplyLook(Emitter& e, const EmitterLook& look) {
  e.spriteName = std::string(look.sprite);
  e.shape = look.shape;
  e.shapeAngle = look.shapeAngle;
  e.shapeRadius = look.shapeRadius;
  e.shapeBox = look.shapeBox;
  e.shapeOffset = look.shapeOffset;
  e.looping = look.looping;
  e.duration = look.duration;
  e.rateOverTime = look.rate;
  e.bursts.clear();
  if (look.burst > 0) e.bursts.push_back({0.0f, look.burst});
  e.maxParticles = look.maxParticles;
  e.startLifetime = look.lifetime;
  e.startLifetimeRandom = look.lifetimeRandom;
  e.startSpeed = look.speed;
  e.startSpeedRandom = look.speedRandom;
  e.startSize = look.size;
  e.startSizeRandom = look.sizeRandom;
  e.birthSizeFactor = look.birthSize;
  e.endSizeFactor = look.endSize;
  e.endAlpha = look.endAlpha;
  e.startColor = look.color;
  e.endColor = look.endColor;
  e.gravityModifier = look.gravity;
  e.spinSpeed = look.spin;
  // A zero drift switches the feature off, so a look applied over an earlier one leaves no old
  // drift behind.
  e.velocityOverLifetimeEnabled = look.drift.x != 0.0f || look.drift.y != 0.0f;
  e.velocityOverLifetime = look.drift;
  e.playOnCreate = look.playOnCreate;
  e.destroyWhenFinished = look.removeWhenDone;
  e.worldSpace = true;
  e.order = kOrderEffects + look.order;
}

}  // namespace eng
