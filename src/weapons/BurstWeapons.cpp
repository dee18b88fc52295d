/*
 * These weapons act after a delay or over time instead of at the moment of contact. A touch starts
 * the timers of the bomb and the eggs, while the crab's starts with its launch; the per-frame
 * hooks then count the time. When a timer runs out, the object first creates what replaces it, if
 * anything, and then destroys itself. The burst cloud begins as a child of the bomb, copies side
 * and position from it, and detaches so that it outlives the bomb.
 */
#include "weapons/BurstWeapons.h"

#include "blocks/BlockScript.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "shapes/ShapeScript.h"
#include "weapons/WeaponTuning.h"

namespace wt = weapon_tuning;

namespace {

// A single-block shape of the weapon's side at a world position.
void HatchShape(eng::Scene& scene, const char* shapeTemplate, eng::Vec2 at, bool enemy) {
  eng::Object* shape = scene.Instantiate(shapeTemplate, at, 0.0f);
  ShapeScript* ss = shape ? shape->Get<ShapeScript>() : nullptr;
  if (!ss) return;
  if (enemy)
    ss->MakeEnemyShape();
  else
    ss->MakePlayerShape();
}

}  // namespace

// --- bomb ---

void BombWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::BOMB_WEAPON);
  gravitySet = wt::kDefaultGravity;
  // An enemy's bomb takes the same angle with the sign flipped, which mirrors its throw.
  launchAngle = ParentIsEnemyBlock() ? -wt::kBombAngle : wt::kBombAngle;
}

// The flag latches and the elapsed time is left alone, so later bounces do not restart the count.
void BombWeaponScriptInhWeaponScript::OnCollisionBegin(const eng::Collision&) {
  isCollide = true;
  PlayOnce(collisionAudioClip);
}

void BombWeaponScriptInhWeaponScript::OnFrame() {
  WeaponScript::OnFrame();
  if (!isCollide) return;
  afterCollideTime += scene().deltaTime();
  // The burst comes on the first frame past 1.5 s: with steps of 0.4 s the sum runs 0.4, 0.8, 1.2,
  // 1.6 and bursts on the fourth.
  if (afterCollideTime > BUST_TIME) {
    HandleBurst();
    afterCollideTime = 0.0f;
  }
}

// The cloud is made as the bomb's child because SetUp finds the bomb through parent(). SetUp must
// run before the bomb is destroyed; if no cloud can be made, the bomb still goes.
void BombWeaponScriptInhWeaponScript::HandleBurst() {
  if (eng::Object* cloud = scene().Instantiate("BombEffectParticlePref", &object())) {
    if (auto* effect = cloud->Get<BombEffectScript>()) effect->SetUp();
  }
  scene().Destroy(&object());
}

// --- burst cloud ---

void BombEffectScript::SetUp() {
  Gcs = FindGameController(scene());
  // The cloud neither launches nor moves: of its kind's values only the impact counts.
  if (Gcs) impact = Gcs->GetImpact(WeaponId::BOMB_EFFECT_WEAPON);
  // Side and position come from the parent, so they are read before SetParent clears the link.
  // Without a parent weapon the cloud counts as the player's.
  eng::Object* bomb = object().parent();
  const WeaponScript* bombWeapon = bomb ? bomb->Get<WeaponScript>() : nullptr;
  isEnemy = bombWeapon && bombWeapon->IsEnemyWeapon();
  if (bomb) object().SetPosition(bomb->position());
  object().SetParent(nullptr, true);
  // Set after detaching, so the scale is no longer relative to the bomb.
  object().SetLocalScale({1.0f, 1.0f});
  if (eng::Emitter* e = object().emitter()) {
    e->collisionEnabled = true;
    e->collidesWith = eng::LayerMask({isEnemy ? "PlayerBlock" : "EnemyBlock"});
  }
}

void BombEffectScript::OnFirstFrame() {
  eng::AudioPlayer& player = object().audio() ? *object().audio() : object().AddAudio();
  if (eng::AudioClip* clip = eng::LoadClip("BombBurst")) player.PlayOneShot(clip);
}

void BombEffectScript::OnParticleHit(eng::Object& other) {
  // Particles that hit outside the action phase, or without a controller, do no damage.
  if (!Gcs || !Gcs->IsActionStart()) return;
  if (BlockScript* block = other.Get<BlockScript>()) block->DecreaseHP(impact, WeaponId::BOMB_EFFECT_WEAPON);
}

// --- eggs ---

void HatchingWeaponScript::OnCollisionBegin(const eng::Collision&) {
  if (onceCheck) counterStart = true;
}

void HatchingWeaponScript::OnFrame() {
  WeaponScript::OnFrame();
  if (!counterStart) return;
  afterCollide += scene().deltaTime();
  if (afterCollide > wt::kHatchTime) {
    // Cleared before hatching so that a further frame cannot hatch the egg again.
    counterStart = false;
    Hatch();
  }
}

void HatchingWeaponScript::Hatch() {
  const eng::Vec2 at = object().position();
  OnBirth(scene().Instantiate("BirthEffectParticlePref", at, 0.0f));
  HatchShape(scene(), shapeTemplate_, at, enemyWeapon);
  scene().Destroy(&object());
  // Still written after Destroy, so the egg must outlive that call; from here on touches no longer
  // start a count.
  onceCheck = false;
}

void EggWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::EGG_WEAPON);
  gravitySet = wt::kDefaultGravity;
  launchAngle = ParentIsEnemyBlock() ? -wt::kEggAngle : wt::kEggAngle;
  collisionAudioClip = eng::LoadClip("EggCollide");
}

// The base check alone would not silence a hatched egg, so the flag is tested here too, before the
// sound.
void EggWeaponScriptInhWeaponScript::OnCollisionBegin(const eng::Collision& collision) {
  if (!onceCheck) return;
  HatchingWeaponScript::OnCollisionBegin(collision);
  PlayOnce(collisionAudioClip);
}

void EggWeaponScriptInhWeaponScript::OnBirth(eng::Object* birthEffect) {
  // The sound plays on an object of its own, since Hatch destroys the egg in the same call.
  if (eng::Object* so = scene().Instantiate("SoundEffectObjectPref")) {
    if (auto* sec = so->Get<SoundEffectControllerScript>()) sec->PutWeapon(birthEffect);
    if (so->audio()) {
      if (eng::AudioClip* clip = eng::LoadClip("EggBirth")) so->audio()->PlayOneShot(clip);
    }
  }
}

// --- crab egg ---

void CrabEggWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::CRAB_EGG_WEAPON);
  gravitySet = wt::kDefaultGravity;
  launchAngle = ParentIsEnemyBlock() ? -wt::kCrabEggAngle : wt::kCrabEggAngle;
}

// --- crab ---

eng::Vec2 CrabWeaponScriptInhWeaponScript::InflateScale(float inflateTime) {
  // Time counts up to the peak and back down after it; the two halves join without a jump only if
  // the peak is half the life. One second into the rise gives a scale of (2, 1.5), and at the end
  // of the life t is 0 and the scale is back to (1, 1).
  const float t = inflateTime > wt::kCrabPeakTime ? wt::kCrabLifeTime - inflateTime : inflateTime;
  return {t + 1.0f, 0.5f * t + 1.0f};
}

void CrabWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::CRAB_WEAPON);
}

void CrabWeaponScriptInhWeaponScript::LaunchWeapon() {
  // The wear is charged to the crab's own block before the swelling starts. The crab stays a child
  // of that block, which OnFrame relies on to reach the block's body.
  if (BlockScript* block = ParentBlock(); block && block->GetWeaponLaunchTime() > wt::kWornOutLaunches)
    block->DecreaseHP(wt::kWornOutDamage, WeaponId::CRAB_WEAPON);
  InflateWeapon();
}

void CrabWeaponScriptInhWeaponScript::InflateWeapon() {
  inflateTime = 0.0f;
  inflateStart = true;
}

void CrabWeaponScriptInhWeaponScript::OnFrame() {
  WeaponScript::OnFrame();
  if (!inflateStart) return;
  inflateTime += scene().deltaTime();
  object().SetLocalScale(InflateScale(inflateTime));
  // A resting block sleeps; keep the crab's block awake while it swells so
  // that it meets the blocks resting beside it.
  if (eng::Object* block = object().parent(); block && block->body()) block->body()->AddForce({0.0f, 0.0f});
  if (inflateTime > wt::kCrabLifeTime) scene().Destroy(&object());
}

void CrabWeaponScriptInhWeaponScript::OnTriggerEnter(eng::Collider& other) {
  eng::Log("Crab Trigger0");
  // Touches count only during the battle and after the launch, so a loaded crab harms nothing.
  if (!InAction() || !launchedCheck) return;
  eng::Log("Crab Trigger1");
  if (BlockScript* block = other.object().Get<BlockScript>()) {
    eng::Log("Crab Trigger 2");
    block->DecreaseHP(impact, weaponId);
    EffectBlock(&other);
  } else {
    eng::Log("Crab Trigger -1");
    EffectNone(&other);
  }
}

// This override only logs; the crab deals its damage in OnTriggerEnter.
void CrabWeaponScriptInhWeaponScript::OnCollisionBegin(const eng::Collision&) { eng::Log("Crab collision"); }

void CrabWeaponScriptInhWeaponScript::EffectBlock(eng::Collider* collider) {
  SpawnEffect("CrabEffectParticlePref", collider ? collider->object().position() : object().position());
}
