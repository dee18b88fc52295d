// Particle emitters: emission over a cycle, motion over life, removal when
// finished, and particle hits against a layer mask through the physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

namespace {

using eng::Object;
using eng::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

class HitCounter : public eng::Behaviour {
 public:
  void OnParticleHit(Object& other) override { ++hits[other.name()]; }
  std::map<std::string, int> hits;
};

Object& Target(eng::Scene& s, const std::string& name, const char* layer, Vec2 pos, bool trigger = false) {
  Object& o = s.CreateObject(name);
  o.SetPosition(pos);
  o.SetLayer(layer);
  o.AddBoxCollider({1.0f, 1.0f}, {}, trigger);
  return o;
}

TEST(ParticlesTest, ParticlesHitOnlySolidCollidersOnTheirMask) {
  eng::Scene scene("Particles");
  Target(scene, "Enemy", "EnemyBlock", {2.0f, 0.0f});
  Target(scene, "Player", "PlayerBlock", {-2.0f, 0.0f});
  Target(scene, "Ghost", "EnemyBlock", {0.0f, 2.0f}, true);
  Object& cloud = scene.CreateObject("Cloud");
  auto& counter = cloud.Add<HitCounter>();
  eng::Emitter& em = cloud.AddEmitter();
  em.shape = eng::EmitterShape::Point;
  em.startSpeed = 5.0f;
  em.startLifetime = 2.0f;
  em.rateOverTime = 300.0f;
  em.maxParticles = 1000;
  em.collisionEnabled = true;
  em.collidesWith = eng::LayerMask({"EnemyBlock"});
  for (int i = 0; i < 60; ++i) scene.RunFrame(kFrame);

  EXPECT_GT(counter.hits["Enemy"], 5);
  EXPECT_EQ(counter.hits.count("Player"), 0u);
  EXPECT_EQ(counter.hits.count("Ghost"), 0u) << "triggers are not hit";
  // Hitting particles die: none is left inside the target.
  for (const eng::Particle& p : em.particles())
    EXPECT_FALSE(p.position.x > 1.6f && p.position.x < 2.4f && std::abs(p.position.y) < 0.4f);

  // Particles that live on after a hit report each object once on the way.
  counter.hits.clear();
  em.killOnCollision = false;
  em.Stop(true);
  em.rateOverTime = 0.0f;
  em.shape = eng::EmitterShape::Cone;
  em.shapeAngle = 0.0f;
  em.Play();
  em.Emit(1);
  for (int i = 0; i < 60; ++i) scene.RunFrame(kFrame);
  EXPECT_EQ(counter.hits["Enemy"], 1);
}

TEST(ParticlesTest, EmissionBurstsLifetimeAndRemovalWhenFinished) {
  eng::Scene scene("Particles");
  Object& fx = scene.CreateObject("Spark");
  eng::Emitter& em = fx.AddEmitter();
  em.looping = false;
  em.duration = 0.5f;
  em.rateOverTime = 0.0f;
  em.bursts = {{0.25f, 3}, {0.0f, 5}};
  em.startLifetime = 1.0f;
  em.startSpeed = 0.0f;
  em.startSize = 0.3f;
  em.endSizeFactor = 0.5f;
  em.velocityOverLifetimeEnabled = true;
  em.velocityOverLifetime = {1.0f, 0.0f};
  em.destroyWhenFinished = true;

  std::vector<eng::Particle> buf;
  EXPECT_EQ(em.GetParticles(buf), 0);
  EXPECT_FALSE(buf.empty()) << "out[0] is readable with no live particle";

  scene.RunFrame(kFrame);
  EXPECT_TRUE(em.isPlaying()) << "plays on create";
  ASSERT_EQ(em.particleCount(), 5);
  EXPECT_FLOAT_EQ(em.particles()[0].size, 0.3f);
  for (int i = 0; i < 15; ++i) scene.RunFrame(kFrame);  // past 0.25 s
  EXPECT_EQ(em.particleCount(), 8);
  EXPECT_EQ(em.GetParticles(buf), 8);
  EXPECT_EQ(buf.size(), static_cast<size_t>(em.maxParticles));
  EXPECT_NEAR(buf[0].position.x, 15.0f * kFrame, 1e-3f) << "moved by the velocity over lifetime";
  EXPECT_LT(buf[0].size, 0.3f);
  for (int i = 0; i < 30; ++i) scene.RunFrame(kFrame);
  EXPECT_FALSE(em.isPlaying()) << "one cycle of 0.5 s";
  EXPECT_EQ(scene.FindByName("Spark"), &fx) << "still has live particles";
  for (int i = 0; i < 60; ++i) scene.RunFrame(kFrame);
  EXPECT_EQ(scene.FindByName("Spark"), nullptr);
}

// Particles are born at the shape's offset, turned with the object, at their
// birth size, and grow from there.
TEST(ParticlesTest, ParticlesAreBornAtTheTurnedOffsetAndGrowFromTheirBirthSize) {
  eng::Scene scene("Particles");
  Object& fx = scene.CreateObject("Jet");
  fx.SetPosition({1.0f, 2.0f});
  fx.SetRotation(90.0f);
  eng::Emitter& em = fx.AddEmitter();
  em.shape = eng::EmitterShape::Cone;
  em.shapeAngle = 0.0f;
  em.shapeOffset = {0.5f, 0.0f};
  em.startSpeed = 0.0f;
  em.startSize = 1.0f;
  em.birthSizeFactor = 0.2f;
  em.endSizeFactor = 1.0f;
  em.rateOverTime = 0.0f;
  em.bursts = {{0.0f, 1}};
  scene.RunFrame(kFrame);
  ASSERT_EQ(em.particleCount(), 1);
  const eng::Particle& p = em.particles()[0];
  EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
  EXPECT_NEAR(p.position.y, 2.5f, 1e-4f);
  EXPECT_NEAR(p.size, 0.2f, 0.02f);
  for (int i = 0; i < 30; ++i) scene.RunFrame(kFrame);  // half its life of 1 s
  EXPECT_NEAR(em.particles()[0].size, 0.6f, 0.02f);
}

TEST(ParticlesTest, RateIsCappedByTheMaximumAndLoopsKeepEmitting) {
  eng::Scene scene("Particles");
  Object& fx = scene.CreateObject("Flame");
  eng::Emitter& em = fx.AddEmitter();
  em.duration = 0.2f;
  em.rateOverTime = 1000.0f;
  em.maxParticles = 10;
  em.startLifetime = 5.0f;
  for (int i = 0; i < 30; ++i) scene.RunFrame(kFrame);
  EXPECT_EQ(em.particleCount(), 10);
  EXPECT_TRUE(em.isPlaying());

  Object& quiet = scene.CreateObject("Quiet");
  eng::Emitter& q = quiet.AddEmitter();
  q.playOnCreate = false;
  q.destroyWhenFinished = true;
  for (int i = 0; i < 10; ++i) scene.RunFrame(kFrame);
  EXPECT_EQ(q.particleCount(), 0);
  EXPECT_EQ(scene.FindByName("Quiet"), &quiet) << "never played, never finished";
}

// Colliders the broad phase hands one collision pass, per particle, for a
// box of particles spread over a grid of small rocks. (How long the pass takes
// is measured by the benchmarks.)
double CandidatesPerParticle(int particles, int gridSide) {
  eng::Scene scene("Cost");
  const float cell = 20.0f / static_cast<float>(gridSide);
  for (int i = 0; i < gridSide; ++i)
    for (int k = 0; k < gridSide; ++k) {
      Object& o = scene.CreateObject("Rock");
      o.SetPosition({-10.0f + cell * (static_cast<float>(i) + 0.5f), -10.0f + cell * (static_cast<float>(k) + 0.5f)});
      o.AddBoxCollider({0.3f, 0.3f});
    }
  Object& cloud = scene.CreateObject("Cloud");
  eng::Emitter& em = cloud.AddEmitter();
  em.playOnCreate = false;
  em.shape = eng::EmitterShape::Box;
  em.shapeBox = {20.0f, 20.0f};
  em.startSpeed = 0.0f;
  em.startLifetime = 1e6f;
  em.startSize = 0.02f;
  em.maxParticles = particles;
  em.collisionEnabled = true;
  em.collidesWith = eng::LayerMask({"EnemyBlock"});  // the rocks are on Default: nothing dies
  scene.RunFrame(kFrame);
  em.Emit(particles);
  em.Simulate(0.0f);
  EXPECT_EQ(em.particleCount(), particles);
  return static_cast<double>(em.lastCollisionCandidates()) / particles;
}

TEST(ParticlesTest, CollisionAsksOnlyForWhatEachParticleTouches) {
  // A pass looks at the colliders near each particle: never every body for
  // every particle (100 and 1600 rocks here), nor particles against each other.
  struct Case {
    int particles, gridSide;
  };
  for (const Case c : {Case{2000, 10}, Case{8000, 10}, Case{2000, 40}}) {
    SCOPED_TRACE(std::to_string(c.particles) + " particles, " + std::to_string(c.gridSide * c.gridSide) + " rocks");
    const double perParticle = CandidatesPerParticle(c.particles, c.gridSide);
    EXPECT_GT(perParticle, 0.0);  // the rocks are met at all
    EXPECT_LT(perParticle, 2.0);
  }
}

}  // namespace
