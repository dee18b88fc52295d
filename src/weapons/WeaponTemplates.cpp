#include "weapons/WeaponTemplates.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "weapons/BurstWeapons.h"
#include "weapons/EngineWeapons.h"
#include "weapons/FieldWeapons.h"
#include "weapons/ProjectileWeapons.h"
#include "weapons/WeaponLooks.h"
#include "weapons/WeaponScript.h"
#include "weapons/WeaponTuning.h"

// Template data, a look or a template a row: laid out by hand.
// clang-format off

namespace weapon_looks {

using eng::EmitterLook;
using eng::EmitterShape;

// The launched flame: a jet reaching the other boat for 1.2 s. Each flame is
// born just ahead of its block's front face and small (a hit radius of at
// most 0.14 at the blast's start size of 1.5, clear of the blocks above, below
// and behind its own, which stand a cell of 0.5 away), then widens along the
// cone as it flies, so it burns what the jet reaches, not its neighbours.
const EmitterLook kFlameBlast{.sprite = "ParticleFlame", .shape = EmitterShape::Cone, .shapeAngle = 9.0f,
                              .shapeOffset = {0.2f, 0.0f}, .duration = 1.2f, .rate = 16.0f, .maxParticles = 80,
                              .lifetime = 1.25f, .lifetimeRandom = 0.15f, .speed = 7.5f, .speedRandom = 1.0f,
                              .size = 1.5f, .sizeRandom = 0.3f, .birthSize = 0.15f, .endSize = 0.9f,
                              .endAlpha = 0.5f, .color = {1.0f, 0.92f, 0.55f, 1.0f},
                              .endColor = {1.0f, 0.55f, 0.25f, 1.0f}, .gravity = -0.12f};

}  // namespace weapon_looks

namespace {

using eng::EmitterShape;
using eng::EmitterLook;

// Drawing orders of the weapons' own pictures: in front of the blocks,
// behind the sea, so a sinking weapon goes under the water.
constexpr int kWeaponOrder = 20;
constexpr int kCrabOrder = 25;
constexpr int kArrowOrder = 40;

// --- decorations ---

// Plays its emitter once the weapon it belongs to (its parent) has been
// launched: trails and release glows that should not show while loaded.
class LaunchPlayScript : public eng::Behaviour {
 protected:
  void OnFrame() override {
    if (played_) return;
    eng::Object* p = object().parent();
    const WeaponScript* w = weaponOf_.On(p);
    if (w && w->launchedCheck && object().emitter()) {
      object().emitter()->Play();
      played_ = true;
    }
  }

 private:
  bool played_ = false;
  eng::PartOf<WeaponScript> weaponOf_;
};

eng::Object& AddLayer(eng::Object& parent, const char* name, const EmitterLook& look, eng::Vec2 localPos = {},
                      float localRot = 0.0f) {
  eng::Object& o = parent.scene().CreateObject(name, &parent);
  o.SetLocalPosition(localPos);
  o.SetLocalRotation(localRot);
  eng::ApplyLook(o.AddEmitter(), look);
  return o;
}

// --- looks (engine/Particles.h gives the units) ---

const EmitterLook kSpark{.sprite = "ParticleSpark", .burst = 8, .lifetime = 0.28f, .lifetimeRandom = 0.08f,
                         .speed = 2.6f, .speedRandom = 1.0f, .size = 0.2f, .sizeRandom = 0.06f, .endSize = 0.3f,
                         .color = {1.0f, 0.93f, 0.6f, 1.0f}, .endColor = {1.0f, 0.6f, 0.3f, 1.0f}, .gravity = 0.4f};
const EmitterLook kSmallFlash{.sprite = "ParticleSoft", .burst = 1, .lifetime = 0.15f, .speed = 0.0f, .size = 0.6f,
                              .endSize = 1.6f, .color = {1.0f, 0.95f, 0.7f, 0.9f}};
const EmitterLook kPuff{.sprite = "ParticleSmoke", .burst = 5, .lifetime = 0.45f, .lifetimeRandom = 0.1f,
                        .speed = 0.7f, .speedRandom = 0.3f, .size = 0.18f, .endSize = 2.2f,
                        .color = {0.92f, 0.92f, 0.95f, 0.75f}, .gravity = -0.1f};

const EmitterLook kBoomSmoke{.sprite = "ParticleSmoke", .burst = 10, .lifetime = 0.9f, .lifetimeRandom = 0.15f,
                             .speed = 1.2f, .speedRandom = 0.5f, .size = 0.35f, .sizeRandom = 0.1f, .endSize = 2.2f,
                             .color = {0.45f, 0.42f, 0.4f, 0.85f}, .gravity = -0.15f};
const EmitterLook kBoomFlame{.sprite = "ParticleFlame", .burst = 14, .lifetime = 0.45f, .lifetimeRandom = 0.1f,
                             .speed = 2.8f, .speedRandom = 1.0f, .size = 0.45f, .sizeRandom = 0.15f, .endSize = 0.3f,
                             .color = {1.0f, 0.78f, 0.32f, 1.0f}, .endColor = {1.0f, 0.4f, 0.2f, 1.0f},
                             .gravity = -0.2f, .spin = 90.0f, .order = 1};
const EmitterLook kBoomSparks{.sprite = "ParticleSpark", .burst = 10, .lifetime = 0.4f, .lifetimeRandom = 0.1f,
                              .speed = 4.0f, .speedRandom = 1.5f, .size = 0.15f, .color = {1.0f, 0.95f, 0.7f, 1.0f},
                              .gravity = 0.5f, .order = 2};
const EmitterLook kBigFlash{.sprite = "ParticleSoft", .burst = 1, .lifetime = 0.2f, .speed = 0.0f, .size = 1.4f,
                            .endSize = 2.0f, .color = {1.0f, 0.9f, 0.6f, 0.9f}, .order = 3};

// The bomb's cloud: the particles that do the damage (3000 hit points each
// at the normal rate, so a cloud pressed against a boat takes a block or two).
const EmitterLook kBombCloud{.sprite = "ParticleSoft", .shape = EmitterShape::Circle, .shapeRadius = 0.25f,
                             .burst = 10, .lifetime = 0.75f, .lifetimeRandom = 0.15f, .speed = 2.4f,
                             .speedRandom = 0.6f, .size = 0.45f, .sizeRandom = 0.1f, .endSize = 1.8f,
                             .color = {1.0f, 0.6f, 0.25f, 0.95f}, .endColor = {0.5f, 0.45f, 0.45f, 1.0f},
                             .gravity = -0.1f, .removeWhenDone = false, .order = 1};
const EmitterLook kBombSmoke{.sprite = "ParticleSmoke", .shape = EmitterShape::Circle, .shapeRadius = 0.3f,
                             .burst = 12, .lifetime = 1.1f, .lifetimeRandom = 0.2f, .speed = 1.4f,
                             .speedRandom = 0.4f, .size = 0.5f, .endSize = 2.5f, .color = {0.4f, 0.38f, 0.38f, 0.8f},
                             .gravity = -0.12f, .removeWhenDone = false};

const EmitterLook kBirthStars{.sprite = "ParticleStar", .burst = 12, .lifetime = 0.8f, .lifetimeRandom = 0.2f,
                              .speed = 1.8f, .speedRandom = 0.6f, .size = 0.22f, .sizeRandom = 0.06f,
                              .endSize = 0.4f, .color = {1.0f, 0.9f, 0.4f, 1.0f}, .gravity = 0.2f, .spin = 180.0f,
                              .order = 1};
const EmitterLook kBirthHearts{.sprite = "ParticleHeart", .burst = 4, .lifetime = 0.8f, .speed = 0.8f,
                               .speedRandom = 0.3f, .size = 0.2f, .endSize = 1.3f, .color = {1.0f, 0.55f, 0.65f, 1.0f},
                               .gravity = -0.2f, .removeWhenDone = false, .order = 2};
const EmitterLook kBirthGlow{.sprite = "ParticleSoft", .burst = 1, .lifetime = 0.35f, .speed = 0.0f, .size = 1.0f,
                             .endSize = 1.8f, .color = {1.0f, 1.0f, 0.8f, 0.8f}, .removeWhenDone = false};

const EmitterLook kCrabBubbles{.sprite = "ParticleBubble", .burst = 8, .lifetime = 0.6f, .lifetimeRandom = 0.15f,
                               .speed = 1.4f, .speedRandom = 0.5f, .size = 0.16f, .sizeRandom = 0.05f,
                               .endSize = 1.5f, .color = {0.85f, 0.95f, 1.0f, 0.9f}, .gravity = -0.2f};

const EmitterLook kThunderSparks{.sprite = "ParticleSpark", .burst = 12, .lifetime = 0.3f, .lifetimeRandom = 0.1f,
                                 .speed = 3.5f, .speedRandom = 1.5f, .size = 0.22f, .color = {1.0f, 1.0f, 0.6f, 1.0f},
                                 .endColor = {0.6f, 0.8f, 1.0f, 1.0f}, .order = 1};
const EmitterLook kThunderFlash{.sprite = "ParticleSoft", .burst = 1, .lifetime = 0.2f, .speed = 0.0f, .size = 1.0f,
                                .endSize = 1.6f, .color = {1.0f, 1.0f, 0.75f, 0.9f}, .removeWhenDone = false};

const EmitterLook kPoisonSkulls{.sprite = "ParticleSkull", .burst = 2, .lifetime = 0.9f, .speed = 0.3f,
                                .size = 0.28f, .endSize = 1.2f, .color = {0.75f, 1.0f, 0.6f, 1.0f},
                                .gravity = -0.15f, .order = 1};
const EmitterLook kPoisonBubbles{.sprite = "ParticleBubble", .burst = 6, .lifetime = 0.7f, .speed = 0.9f,
                                 .speedRandom = 0.3f, .size = 0.12f, .endSize = 1.4f,
                                 .color = {0.5f, 1.0f, 0.4f, 0.9f}, .gravity = -0.1f, .removeWhenDone = false};

// --- the weapons' own emitters ---

// Loaded flame: a small flicker at the front of its block (the blast is kFlameBlast).
const EmitterLook kFlamePilot{.sprite = "ParticleFlame", .shape = EmitterShape::Cone, .shapeAngle = 20.0f,
                              .looping = true, .duration = 1.0f, .rate = 10.0f, .maxParticles = 80,
                              .lifetime = 0.45f, .lifetimeRandom = 0.1f, .speed = 0.5f, .speedRandom = 0.2f,
                              .size = 0.2f, .endSize = 0.4f, .color = {1.0f, 0.8f, 0.35f, 0.95f},
                              .endColor = {1.0f, 0.35f, 0.2f, 1.0f}, .gravity = -0.25f, .removeWhenDone = false};
// Poison: about nine green globs lobbed over to the other boat (1000 hit points
// each at the normal rate, five times that on living blocks).
const EmitterLook kPoisonSpray{.sprite = "ParticleSoft", .shape = EmitterShape::Cone, .shapeAngle = 10.0f,
                               .duration = 0.8f, .rate = 11.0f, .lifetime = 3.0f, .speed = 5.4f, .speedRandom = 1.0f,
                               .size = 0.42f, .sizeRandom = 0.08f, .endSize = 0.8f, .endAlpha = 0.7f,
                               .color = {0.55f, 1.0f, 0.25f, 1.0f}, .endColor = {0.4f, 0.75f, 0.2f, 1.0f},
                               .gravity = 0.3f, .spin = 60.0f, .playOnCreate = false};
// Ink: a spray of about twenty-four blots (200 hit points each at the normal rate).
const EmitterLook kInkSpray{.sprite = "ParticleInk", .shape = EmitterShape::Cone, .shapeAngle = 14.0f,
                            .duration = 0.6f, .rate = 40.0f, .lifetime = 2.4f, .lifetimeRandom = 0.3f,
                            .speed = 7.6f, .speedRandom = 1.4f, .size = 0.34f, .sizeRandom = 0.1f,
                            .endSize = 1.5f, .endAlpha = 0.3f, .color = {0.25f, 0.18f, 0.35f, 0.95f},
                            .endColor = {0.6f, 0.55f, 0.7f, 1.0f}, .gravity = 0.5f, .spin = 90.0f,
                            .playOnCreate = false};
// Heal: ten crosses (2000 hit points back each at the normal rate) that rain
// on the block standing on the healer and the near halves of that block's
// neighbours, or on the healer and its neighbours when nothing stands on it.
// At the launch the rain's object is turned so that its +x points from the
// block on the healer down to the healer: however the healer lies, the
// crosses come from the side that block stands on. They appear in a band two
// and a half cells wide, from half a cell to a cell over that block's top, and
// take a quarter to half a second to land on whatever block of their side is
// in their way.
const EmitterLook kHealRain{.sprite = "ParticlePlus", .shape = EmitterShape::Box, .shapeBox = {0.5f, 1.25f},
                            .shapeOffset = {-1.0f, 0.0f}, .burst = 10, .lifetime = 1.6f, .lifetimeRandom = 0.2f,
                            .speed = 1.2f, .speedRandom = 0.3f, .size = 0.24f, .sizeRandom = 0.05f,
                            .endSize = 0.8f, .endAlpha = 0.2f, .color = {0.5f, 1.0f, 0.55f, 1.0f},
                            .gravity = 0.22f, .playOnCreate = false};
const EmitterLook kHealGlow{.sprite = "ParticleRing", .burst = 1, .lifetime = 0.6f, .speed = 0.0f, .size = 0.5f,
                            .endSize = 5.0f, .color = {0.6f, 1.0f, 0.6f, 0.85f}, .playOnCreate = false,
                            .removeWhenDone = false};
// Thunder cloud: dark puffs drifting 2.5 units a second towards the other
// side; the middle one after 10 s is about 9 units on, over the other boat.
const EmitterLook kThunderCloud{.sprite = "ParticleSmoke", .shape = EmitterShape::Circle, .shapeRadius = 0.25f,
                                .duration = 10.5f, .rate = 1.6f, .maxParticles = 40, .lifetime = 7.5f,
                                .lifetimeRandom = 0.5f, .speed = 0.15f, .speedRandom = 0.1f, .size = 0.6f,
                                .sizeRandom = 0.12f, .endSize = 1.25f, .endAlpha = 0.25f,
                                .color = {0.5f, 0.52f, 0.64f, 0.85f}, .endColor = {0.85f, 0.85f, 0.92f, 1.0f},
                                .drift = {2.5f, 0.0f}, .playOnCreate = false};

// Trails and glows of flying weapons.
const EmitterLook kMissileSmoke{.sprite = "ParticleSmoke", .shape = EmitterShape::Cone, .shapeAngle = 12.0f,
                                .looping = true, .duration = 1.0f, .rate = 28.0f, .lifetime = 0.55f,
                                .lifetimeRandom = 0.1f, .speed = 1.0f, .size = 0.14f, .endSize = 2.4f,
                                .color = {0.92f, 0.92f, 0.95f, 0.8f}, .playOnCreate = false, .removeWhenDone = false};
const EmitterLook kMissileFlame{.sprite = "ParticleFlame", .shape = EmitterShape::Cone, .shapeAngle = 8.0f,
                                .looping = true, .duration = 1.0f, .rate = 25.0f, .lifetime = 0.12f, .speed = 1.5f,
                                .size = 0.16f, .endSize = 0.5f, .color = {1.0f, 0.7f, 0.3f, 1.0f},
                                .playOnCreate = false, .removeWhenDone = false, .order = 1};
const EmitterLook kShellGlow{.sprite = "ParticleSoft", .looping = true, .duration = 1.0f, .rate = 40.0f,
                             .lifetime = 0.3f, .speed = 0.1f, .size = 0.32f, .endSize = 0.3f,
                             .color = {1.0f, 0.6f, 0.3f, 0.85f}, .playOnCreate = false, .removeWhenDone = false};
const EmitterLook kPelletGlow{.sprite = "ParticleSoft", .looping = true, .duration = 1.0f, .rate = 40.0f,
                              .lifetime = 0.22f, .speed = 0.0f, .size = 0.22f, .endSize = 0.3f,
                              .color = {1.0f, 0.75f, 0.35f, 0.9f}, .removeWhenDone = false};
const EmitterLook kFuse{.sprite = "ParticleSpark", .looping = true, .duration = 1.0f, .rate = 14.0f,
                        .lifetime = 0.25f, .speed = 0.6f, .size = 0.1f, .color = {1.0f, 0.85f, 0.4f, 1.0f},
                        .gravity = 0.2f, .removeWhenDone = false};
const EmitterLook kCharmTwinkle{.sprite = "ParticleStar", .looping = true, .duration = 1.0f, .rate = 10.0f,
                                .lifetime = 0.6f, .speed = 0.25f, .size = 0.12f, .endSize = 0.3f,
                                .color = {0.8f, 0.75f, 1.0f, 0.9f}, .removeWhenDone = false};

// --- effect templates: a root emitter and up to three layers under it ---

struct EffectRow {
  const char* name;
  const EmitterLook* root;
  std::array<const EmitterLook*, 3> layers;
  float removeAfter;  // s; 0: the root goes when its emitter has finished
};

const std::array<EffectRow, 7> kEffects = {{
    {"BulletSparkPref", &kSpark, {&kSmallFlash, nullptr, nullptr}, 0.0f},
    {"NoneSparkPref", &kPuff, {nullptr, nullptr, nullptr}, 0.0f},
    {"MissilEffectParticlePref", &kBoomSmoke, {&kBoomFlame, &kBoomSparks, &kBigFlash}, 0.0f},
    {"BirthEffectParticlePref", &kBirthStars, {&kBirthHearts, &kBirthGlow, nullptr}, 0.0f},
    {"CrabEffectParticlePref", &kCrabBubbles, {nullptr, nullptr, nullptr}, 0.0f},
    {"ThunderEffectParticlePref", &kThunderSparks, {&kThunderFlash, nullptr, nullptr}, 0.0f},
    {"PoisonEffectPref", &kPoisonSkulls, {&kPoisonBubbles, nullptr, nullptr}, 0.0f},
}};

void BuildEffect(eng::Object& o, const EffectRow& row) {
  eng::ApplyLook(o.AddEmitter(), *row.root);
  for (const EmitterLook* layer : row.layers)
    if (layer) AddLayer(o, "Layer", *layer);
  if (row.removeAfter > 0.0f) o.scene().Destroy(&o, row.removeAfter);
}

// --- weapon bodies ---

enum class Shape { None, Box, Circle, Polygon };

struct WeaponBody {
  const char* sprite;  // nullptr: no picture
  eng::Vec2 spriteSize;
  Shape collider = Shape::None;
  eng::Vec2 extent{};  // box size, or circle radius in x, or polygon radii
  int sides = 0;       // polygon corners
  bool trigger = false;
  float bounciness = 0.0f;
  int order = kWeaponOrder;
};

// A regular polygon (an ellipse when the radii differ), counter-clockwise.
std::vector<eng::Vec2> Ring(eng::Vec2 radii, int sides, float turnDeg) {
  std::vector<eng::Vec2> pts;
  for (int i = 0; i < sides; ++i) {
    const float a = (turnDeg + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * eng::kDegToRad;
    pts.push_back({radii.x * std::cos(a), radii.y * std::sin(a)});
  }
  return pts;
}

void BuildBody(eng::Object& o, const WeaponBody& b) {
  if (b.sprite) o.AddSprite(b.sprite, b.spriteSize).SetOrder(b.order);
  eng::Collider* c = nullptr;
  switch (b.collider) {
    case Shape::None:
      break;
    case Shape::Box:
      c = &o.AddBoxCollider(b.extent, {}, b.trigger);
      break;
    case Shape::Circle:
      c = &o.AddCircleCollider(b.extent.x, {}, b.trigger);
      break;
    case Shape::Polygon:
      c = &o.AddPolygonCollider(Ring(b.extent, b.sides, 90.0f), b.trigger);
      break;
  }
  if (c) c->SetBounciness(b.bounciness);
}

template <class Kind>
void Weapon(const char* name, const WeaponBody& body, eng::Vec2 localPos = {}, float localRot = 0.0f,
            const EmitterLook* ownEmitter = nullptr) {
  eng::RegisterTemplate(name, [body, localPos, localRot, ownEmitter](eng::Object& o) {
    o.SetLocalPosition(localPos);
    o.SetLocalRotation(localRot);
    BuildBody(o, body);
    if (ownEmitter) eng::ApplyLook(o.AddEmitter(), *ownEmitter);
    o.Add<Kind>();
  });
}

// A trail under a weapon, started at its launch.
void AddTrail(eng::Object& weapon, const EmitterLook& look, eng::Vec2 localPos, float localRot) {
  eng::Object& t = AddLayer(weapon, "Trail", look, localPos, localRot);
  t.Add<LaunchPlayScript>();
}

void RegisterWeapons() {
  // Projectiles.
  Weapon<BulletWeaponScriptInhWeaponScript>(
      "BulletWeaponPref", {"BulletWeaponPref", {0.25f, 0.1875f}, Shape::Box, {0.22f, 0.12f}});
  Weapon<RockWeaponScriptInhWeaponScript>(
      "RockWeaponPref", {"RockWeaponPref", {0.3125f, 0.3125f}, Shape::Polygon, {0.15f, 0.15f}, 5, false, 0.2f});
  Weapon<LaserWeaponScriptInhWeaponScript>(
      "LaserWeaponPref", {"LaserWeaponPref", {0.75f, 0.1875f}, Shape::Box, {0.7f, 0.1f}, 0, true});
  Weapon<NinjaWeaponScriptInhWeaponScript>(
      "NinjaWeaponPref", {"NinjaWeaponPref", {0.3125f, 0.3125f}, Shape::Circle, {0.12f, 0.0f}});
  eng::RegisterTemplate("MissileWeaponPref", [](eng::Object& o) {
    BuildBody(o, {"MissileWeaponPref", {0.1875f, 0.5f}, Shape::Box, {0.13f, 0.44f}});
    AddTrail(o, kMissileSmoke, {0.0f, -0.26f}, -90.0f);
    AddTrail(o, kMissileFlame, {0.0f, -0.24f}, -90.0f);
    o.Add<MissileWeaponScriptInhWeaponScript>();
  });

  // Engine shell and pellets.
  eng::RegisterTemplate("EngineWeaponPref", [](eng::Object& o) {
    o.SetLocalPosition(weapon_tuning::kShellPlaceOnEngine);
    o.SetLocalRotation(weapon_tuning::kShellTurnOnEngine);
    BuildBody(o, {"EngineWeaponPref", {0.3125f, 0.3125f}, Shape::Circle, {0.15f, 0.0f}});
    AddTrail(o, kShellGlow, {}, 0.0f);
    AddBurstMarker(o);
    o.Add<EngineWeaponScriptInhWeaponScript>();
  });
  eng::RegisterTemplate("SmallEngineWeaponPref", [](eng::Object& o) {
    BuildBody(o, {"SmallEngineWeaponPref", {0.15625f, 0.15625f}, Shape::Circle, {0.075f, 0.0f}});
    AddLayer(o, "Trail", kPelletGlow);
    o.Add<SmallEngineWeaponScriptInhWeaponScript>();
  });

  // Burst and spawning weapons.
  eng::RegisterTemplate("BombWeaponPref", [](eng::Object& o) {
    BuildBody(o, {"BombWeaponPref", {0.375f, 0.375f}, Shape::Circle, {0.16f, 0.0f}, 0, false, 0.25f});
    AddLayer(o, "Fuse", kFuse, {0.13f, 0.15f});
    o.Add<BombWeaponScriptInhWeaponScript>();
  });
  Weapon<EggWeaponScriptInhWeaponScript>(
      "EggWeaponPref", {"EggWeaponPref", {0.25f, 0.3125f}, Shape::Polygon, {0.11f, 0.145f}, 8, false, 0.35f});
  Weapon<CrabEggWeaponScriptInhWeaponScript>(
      "CrabEggWeaponPref", {"CrabEggWeaponPref", {0.25f, 0.3125f}, Shape::Polygon, {0.11f, 0.145f}, 8, false, 0.35f});
  eng::RegisterTemplate("CrabWeaponPref", [](eng::Object& o) {
    BuildBody(o, {"CrabWeaponPref", {0.5f, 0.5f}, Shape::Polygon, {0.24f, 0.24f}, 8, true, 0.0f, kCrabOrder});
    o.sprite()->SetColor({1.0f, 1.0f, 1.0f, 0.8f});
    o.Add<CrabWeaponScriptInhWeaponScript>();
  });

  // Particle and field weapons.
  Weapon<FireWeaponScriptInhWeaponScript>("FireWeaponParticlePref", {}, {0.18f, 0.0f}, 0.0f, &kFlamePilot);
  Weapon<PoisonWeaponScriptInhWeaponScript>("PoinsonParticleEffectPref", {}, {0.15f, 0.25f}, 35.0f, &kPoisonSpray);
  Weapon<OctopasWeaponScriptInhWeaponScript>("OctopasParticleEffectPref", {}, {0.3f, 0.1f}, 25.0f, &kInkSpray);
  eng::RegisterTemplate("HealParticleEffectPref", [](eng::Object& o) {
    o.SetLocalPosition({0.0f, 0.5f});
    eng::ApplyLook(o.AddEmitter(), kHealRain);
    AddTrail(o, kHealGlow, {}, 0.0f);
    o.Add<HealWeaponScriptInhWepaonScript>();
  });
  eng::RegisterTemplate("SleepWeaponPref", [](eng::Object& o) {
    BuildBody(o, {"SleepWeaponPref", {0.3125f, 0.3125f}, Shape::Circle, {0.13f, 0.0f}});
    AddLayer(o, "Twinkle", kCharmTwinkle);
    o.Add<SleepWeaponScriptInhWeaponScript>();
  });
  Weapon<ThunderWeaponParticleScriptInhWeaponScript>("ThunderWeaponParticlePref", {}, {0.0f, 3.0f}, 0.0f,
                                                     &kThunderCloud);
  Weapon<ThunderWeaponScriptInhWeaponScript>(
      "ThunderWeaponPref", {"ThunderWeaponPref", {0.5f, 1.0f}, Shape::Box, {0.3f, 0.95f}, 0, true});
}

void RegisterEffects() {
  for (const EffectRow& row : kEffects) eng::RegisterTemplate(row.name, [&row](eng::Object& o) { BuildEffect(o, row); });

  // The bomb's burst: the damaging cloud on the root (it carries the hit
  // handler), smoke, sparks and a flash around it; gone after 1.3 s.
  eng::RegisterTemplate("BombEffectParticlePref", [](eng::Object& o) {
    eng::ApplyLook(o.AddEmitter(), kBombCloud);
    AddLayer(o, "Smoke", kBombSmoke);
    AddLayer(o, "Flame", kBoomFlame);
    AddLayer(o, "Flash", kBigFlash);
    o.scene().Destroy(&o, 1.3f);
    o.Add<BombEffectScript>();
  });

  eng::RegisterTemplate("SoundEffectObjectPref", [](eng::Object& o) {
    o.AddAudio();
    o.Add<SoundEffectControllerScript>();
  });

  eng::RegisterTemplate("WeaponArrowPref", [](eng::Object& o) {
    o.AddSprite("WeaponArrowPref", {1.0f, 0.5f}).SetOrder(kArrowOrder);
    o.sprite()->SetColor({1.0f, 1.0f, 1.0f, weapon_tuning::kArrowAlpha});
    o.Add<WeaponArrowScript>();
  });
}

// Weapons of one side never meet each other: a burst's pellets start in one
// place, and a loaded weapon sits inside its block among its neighbours.
void KeepSidesWeaponsApart() {
  for (const char* side : {"PlayerWeapon", "EnemyWeapon"}) {
    const int layer = eng::LayerFromName(side);
    if (layer >= 0) eng::SetLayersCollide(layer, layer, false);
  }
}

}  // namespace

void RegisterWeaponTemplates() {
  KeepSidesWeaponsApart();
  RegisterWeapons();
  RegisterEffects();
}
// clang-format on
