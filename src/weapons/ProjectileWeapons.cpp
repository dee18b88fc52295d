/*
 * Weapons that are shot at the other side: most only differ in stats, gravity, launch angle and
 * sounds set on the first frame, and leave the flight to the base class. The rock deals its damage
 * on collision and loses its polygon collider a little later. The missile steers itself each frame
 * towards a point fetched once, until it reaches the water, where it sinks for good.
 */
#include "weapons/ProjectileWeapons.h"

#include <algorithm>
#include <cmath>

#include "blocks/BlockScript.h"
#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "flow/GameControllerScript.h"
#include "weapons/WeaponTuning.h"

namespace wt = weapon_tuning;

namespace {

// Unsigned angle between two directions in degrees (0 to 180); 0 when either is zero.
float AngleBetween(eng::Vec2 a, eng::Vec2 b) {
  const float la = a.Length(), lb = b.Length();
  // Guards the division below against vectors of no length.
  if (la <= 1e-6f || lb <= 1e-6f) return 0.0f;
  // Rounding can push the cosine just past 1, for which acos returns NaN, so it is clamped.
  const float c = std::clamp(a.Dot(b) / (la * lb), -1.0f, 1.0f);
  return std::acos(c) * eng::kRadToDeg;
}

}  // namespace

// --- bullet ---

void BulletWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::BULLET_WEAPON);
  gravitySet = wt::kDefaultGravity;
  launchAngle = 0.0f;
}

// --- rock ---

RockWeaponScriptInhWeaponScript::RockWeaponScriptInhWeaponScript() {
  RegisterCall("DropRock", [this] { DropRock(); });
}

void RockWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::ROCK_WEAPON);
  gravitySet = wt::kDefaultGravity;
  launchAngle = ParentIsEnemyBlock() ? -wt::kRockAngle : wt::kRockAngle;
  collisionAudioClip = eng::LoadClip("RockCollide");
}

void RockWeaponScriptInhWeaponScript::OnCollisionBegin(const eng::Collision& collision) {
  // A rock still loaded on its block may touch things without harm, sound or timer.
  if (!launchedCheck) return;
  PlayOnce(collisionAudioClip);
  if (collision.other) {
    if (BlockScript* block = collision.other->Get<BlockScript>()) block->DecreaseHP(impact, weaponId);
  }
  // Every collision schedules a drop, so DropRock has to cope with being called again.
  Invoke("DropRock", wt::kDropRockDelay);
}

void RockWeaponScriptInhWeaponScript::DropRock() {
  eng::Collider* c = object().FindCollider(eng::ColliderShape::Polygon);
  // A repeated call finds no polygon collider, or one already on its way out, and does nothing.
  if (c && !c->removePending()) object().RemoveCollider(c);
}

// --- laser ---

void LaserWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::LASER_WEAPON);
  gravitySet = wt::kLaserGravity;
  launchAngle = 0.0f;
  launchAudioClip = eng::LoadClip("LaserLaunchSound");
  collisionAudioClip = eng::LoadClip("LaserCollide");
}

// --- ninja star ---

void NinjaWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::NINJA_WEAPON);
  gravitySet = wt::kNinjaGravity;
  launchAngle = 0.0f;
  launchAudioClip = eng::LoadClip("NinjaLaunchSound");
}

void NinjaWeaponScriptInhWeaponScript::OnFrame() {
  WeaponScript::OnFrame();
  // Unlike the sleep charm, the star keeps still until it is launched.
  if (launchedCheck) object().Rotate(wt::kNinjaSpinPerFrame);
}

// --- missile ---

void MissileWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::MISSILE_WEAPON);
  gravitySet = wt::kMissileGravity;
  launchAngle = 0.0f;
  launchAudioClip = eng::LoadClip("MissileLaunchSound");
  collisionAudioClip = eng::LoadClip("BombBurst");
  moveTime = wt::kMissileMoveTime;
  // Fetched once, so the missile flies to where the engine was at this moment and does not follow
  // it.
  if (Gcs) enginePosition = Gcs->GetEnginePosition(ParentIsEnemyBlock());
}

void MissileWeaponScriptInhWeaponScript::OnFrame() {
  WeaponScript::OnFrame();
  if (!launchedCheck) return;
  const float dt = scene().deltaTime();
  afterLaunchTime += dt;
  const eng::Vec2 toTarget = enginePosition - object().position();
  const eng::Vec2 up = object().up();
  const float a = AngleBetween(toTarget, up);
  // Within the dead angle the missile flies on without correction, which avoids swinging to and
  // fro around the target; once it has sunk it no longer steers.
  if (a > wt::kMissileDeadAngle && !drawn) {
    const float step = a > wt::kMissileFarAngle ? wt::kMissileFastTurn : wt::kMissileSlowTurn;
    // The plain angle has no sign, so a trial turn finds the side. With the target 30 degrees to
    // the negative side and a probe of 5, a is 30 and a2 is 35, so the missile turns by -step.
    const float a2 = AngleBetween(toTarget, eng::Rotate(up, wt::kMissileProbeAngle));
    // Steering waits until moveTime has passed. The factor 60 makes step a turn per sixtieth of a
    // second, so a frame of 1/30 s turns by two steps.
    if (afterLaunchTime > moveTime) object().Rotate(dt * 60.0f * (a < a2 ? -step : step));
  }
  eng::Body* body = object().body();
  if (!body) return;
  if (object().position().y > wt::kWaterLine) {
    // Speed equals the seconds since launch up to the top speed, and always points along the nose,
    // so turning the missile bends its path.
    body->SetVelocity(object().up() * std::min(afterLaunchTime, wt::kMissileTopSpeed));
  } else if (!drawn) {
    // Runs once, on the first frame at or below the water line; the flag keeps the torque from
    // being added again each frame.
    body->SetGravityScale(wt::kMissileSinkGravity);
    body->AddTorque(wt::kMissileSinkTorque);
    drawn = true;
  }
}

// The explosion appears at the missile, not at the block's centre, and only a block hit plays the
// sound.
void MissileWeaponScriptInhWeaponScript::EffectBlock(eng::Collider*) {
  SpawnEffect("MissilEffectParticlePref", object().position());
  PlayOnce(collisionAudioClip);
}

void MissileWeaponScriptInhWeaponScript::EffectNone(eng::Collider*) {
  SpawnEffect("MissilEffectParticlePref", object().position());
}
