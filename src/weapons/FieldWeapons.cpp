/*
 * Weapons that work over an area or by a lasting effect: particle clouds whose hits damage or heal
 * blocks, a charm that puts a block to sleep, and a cloud that strikes with a bolt. Particle
 * weapons choose their target layer on the first frame, then launch by starting their emitter, and
 * each particle hit is turned into a DecreaseHP call. The thunder cloud counts from its release
 * and makes the bolt as its own child; the bolt takes its set-up from the cloud, detaches,
 * flickers and removes itself by a named timer.
 */
#include "weapons/FieldWeapons.h"

#include <cmath>
#include <vector>

#include "blocks/BlockScript.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "flow/GameControllerScript.h"
#include "weapons/WeaponLooks.h"
#include "weapons/WeaponTuning.h"

namespace wt = weapon_tuning;

// --- particle weapons ---

eng::Emitter* ParticleWeaponScript::emitter() const { return object().emitter(); }

void ParticleWeaponScript::AimParticlesAt(bool ownSide) {
  eng::Emitter* e = emitter();
  if (!e) return;
  // The enemy layer is chosen exactly when ownSide equals enemyWeapon: a player's healing cloud
  // (true, false) hits "PlayerBlock", a player's flame (false, false) hits "EnemyBlock". The side
  // must be known before this runs, so callers do their base set-up first.
  const bool hitEnemyLayer = ownSide ? enemyWeapon : !enemyWeapon;
  e->collisionEnabled = true;
  e->collidesWith = eng::LayerMask({hitEnemyLayer ? "EnemyBlock" : "PlayerBlock"});
}

// One path serves harm and healing, because a negative impact passed to DecreaseHP heals. Objects
// without a BlockScript are ignored.
void ParticleWeaponScript::OnParticleHit(eng::Object& other) {
  if (!InAction()) return;
  if (BlockScript* block = other.Get<BlockScript>()) block->DecreaseHP(impact, weaponId);
}

void ParticleWeaponScript::ReleaseInPlace() {
  object().SetParent(nullptr, true);
  if (eng::Emitter* e = emitter()) e->Play();
}

// --- fire ---

void FireWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::FIRE_WEAPON);
  launchAudioClip = eng::LoadClip("FireLaunch");
  if (eng::Emitter* e = emitter()) e->startSize = wt::kFlamePilotSize;
  AimParticlesAt(false);
}

void FireWeaponScriptInhWeaponScript::LaunchWeapon() {
  BlockScript* block = ParentBlock();
  // The extra wear comes on top of the impact charged to the block further down, so a late launch
  // costs the block twice in one call.
  if (block && block->GetWeaponLaunchTime() > wt::kWornOutLaunches)
    block->DecreaseHP(wt::kWornOutDamage, WeaponId::FIRE_WEAPON);
  if (eng::Emitter* e = emitter()) {
    // The pilot flame turns into one blast that burns out and clears away.
    e->Stop();
    // The emitter is stopped before its look changes and started again afterwards, so the blast
    // begins afresh instead of continuing the pilot flame.
    eng::ApplyLook(*e, weapon_looks::kFlameBlast);
    e->startSize = wt::kFlameBlastSize;
    // Set only now, because the pilot flame must stay on the block while the weapon is loaded.
    e->destroyWhenFinished = true;
    e->Play();
  }
  if (block) block->DecreaseHP(impact, WeaponId::FIRE_WEAPON);
  PlayOnce(launchAudioClip);
}

// --- poison ---

void PoisonWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::POISON_WEAPON);
  gravitySet = wt::kDefaultGravity;
  launchAudioClip = eng::LoadClip("PoisonLaunchSounnd");
  // Poison has no collision sound, so any clip left from the set-up is dropped.
  collisionAudioClip = nullptr;
  AimParticlesAt(false);
}

void PoisonWeaponScriptInhWeaponScript::LaunchWeapon() {
  ReleaseInPlace();
  PlayOnce(launchAudioClip);
}

// Replaces the shared hit rule to add a visible effect, which appears at whatever was hit, block
// or not; only blocks take damage.
void PoisonWeaponScriptInhWeaponScript::OnParticleHit(eng::Object& other) {
  if (!InAction()) return;
  if (BlockScript* block = other.Get<BlockScript>()) block->DecreaseHP(impact, WeaponId::POISON_WEAPON);
  SpawnEffect("PoisonEffectPref", other.position());
  eng::Log("PoisonEffect");
}

// --- octopus ink ---

void OctopasWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::OCTOPAS_WEAPON);
  gravitySet = wt::kDefaultGravity;
  launchAudioClip = eng::LoadClip("OctopasLaunchSound");
  AimParticlesAt(false);
}

// Hits go through the inherited OnParticleHit, so ink damages blocks without spawning an effect of
// its own.
void OctopasWeaponScriptInhWeaponScript::LaunchWeapon() { ReleaseInPlace(); }

// --- heal ---

void HealWeaponScriptInhWepaonScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::HEAL_WEAPON);
  gravitySet = wt::kDefaultGravity;
  AimParticlesAt(true);
}

void HealWeaponScriptInhWepaonScript::LaunchWeapon() {
  // The rain falls towards the healer: its +x points down the healer. Turns
  // add up through the parents and a mirror flips +x, so a mirrored healer
  // takes the other quarter turn.
  object().SetLocalRotation(object().lossyScale().x < 0.0f ? 90.0f : -90.0f);
  // Released only after the turn, since both the mirror test and the local rotation depend on the
  // parent.
  ReleaseInPlace();
}

// --- sleep charm ---

void SleepWeaponScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::SLEEP_WEAPON);
  gravitySet = wt::kSleepGravity;
}

void SleepWeaponScriptInhWeaponScript::OnFrame() {
  WeaponScript::OnFrame();
  // Spins from the first frame, before the launch as well.
  object().Rotate(wt::kSleepSpinPerFrame);
}

void SleepWeaponScriptInhWeaponScript::LaunchWeapon() {
  // The spin leaves the charm at an arbitrary angle, which is cleared so that it does not carry
  // into the launch.
  object().SetRotation(0.0f);
  WeaponScript::LaunchWeapon();
}

void SleepWeaponScriptInhWeaponScript::OnCollisionBegin(const eng::Collision& collision) {
  // A loaded charm, or one outside the battle, ignores touches and is not used up.
  if (!InAction() || !launchedCheck) return;
  if (BlockScript* block = collision.other ? collision.other->Get<BlockScript>() : nullptr) {
    block->DecreaseHP(impact, WeaponId::SLEEP_WEAPON);
    block->MakeSleepBlock();
  }
  // Whatever it strikes uses up the charm, even if that is no block.
  scene().Destroy(&object());
}

// --- thunder cloud ---

void ThunderWeaponParticleScriptInhWeaponScript::OnFirstFrame() {
  WeaponScript::OnFirstFrame();
  TakeKindStats(WeaponId::THUNDER_WEAPON_PARTICLE);
  gravitySet = wt::kDefaultGravity;
  // An enemy cloud is mirrored and drifts by its own velocity, so that it too heads for the other
  // side.
  if (enemyWeapon) {
    if (eng::Emitter* e = object().emitter()) e->velocityOverLifetime.x = wt::kEnemyCloudDrift;
    object().SetLocalScale({-1.0f, 1.0f});
  }
}

void ThunderWeaponParticleScriptInhWeaponScript::LaunchWeapon() {
  object().SetParent(nullptr, true);
  // Set after detaching, so the block's own tilt does not affect the cloud.
  object().SetRotation(wt::kCloudRotation);
  if (eng::Emitter* e = object().emitter()) e->Play();
}

void ThunderWeaponParticleScriptInhWeaponScript::OnFrame() {
  WeaponScript::OnFrame();
  // Time runs only after the launch, and the burst flag limits the cloud to one strike.
  if (!launchedCheck || burst) return;
  afterLaunchTime += scene().deltaTime();
  if (afterLaunchTime > BURST_TIME) HandleBurst();
}

void ThunderWeaponParticleScriptInhWeaponScript::HandleBurst() {
  eng::Log("Thunder Lighting");
  burst = true;
  // Made as the cloud's child because StartCompulsory sets the bolt up from its parent weapon.
  eng::Object* bolt = scene().Instantiate("ThunderWeaponPref", &object());
  eng::Vec2 strike = object().position();
  if (const eng::Emitter* e = object().emitter()) {
    std::vector<eng::Particle> buffer;
    const int n = e->GetParticles(buffer);
    const eng::Particle& middle = buffer[static_cast<size_t>(n / 2)];
    // Particle positions may be relative to the cloud; those are converted so that the strike
    // point is a world position in both cases.
    strike = e->worldSpace ? middle.position : object().TransformPoint(middle.position);
    if (n == 0) strike = object().position();
  }
  if (!bolt) return;
  bolt->SetPosition(strike + wt::kBoltBelowCloud);
  if (auto* b = bolt->Get<ThunderWeaponScriptInhWeaponScript>()) b->StartCompulsory(0.0f);
}

// --- lightning bolt ---

ThunderWeaponScriptInhWeaponScript::ThunderWeaponScriptInhWeaponScript() {
  // Invoke in LaunchWeapon looks the call up by this name, so both strings must match or the bolt
  // would not be removed on time.
  RegisterCall("DestroyObject", [this] { DestroyObject(); });
}

bool ThunderWeaponScriptInhWeaponScript::FlickerShown(float t) {
  // Even slices of time show the bolt, odd ones hide it. With 0.1 s slices, 0.05 s falls in slice
  // 0 (shown), 0.15 s in slice 1 (hidden) and 0.25 s in slice 2 (shown).
  return static_cast<long>(std::floor(t / wt::kBoltFlicker)) % 2 != 1;
}

void ThunderWeaponScriptInhWeaponScript::StartCompulsory(float angle) {
  StartAsChildOfWeapon(WeaponId::THUNDER_WEAPON);
  gravitySet = wt::kDefaultGravity;
  angleInfo = angle;
  LaunchWeapon();
}

void ThunderWeaponScriptInhWeaponScript::LaunchWeapon() {
  object().SetParent(nullptr, true);
  object().SetRotation(0.0f);
  // Must be set before the first frame, when OnFirstFrame stores the width that the flicker
  // restores.
  object().SetLocalScale(wt::kBoltScale);
  launchedCheck = true;
  Invoke("DestroyObject", wt::kBoltLifeTime);
}

void ThunderWeaponScriptInhWeaponScript::DestroyObject() { scene().Destroy(&object()); }

void ThunderWeaponScriptInhWeaponScript::OnFirstFrame() { originalScaleX = object().localScale().x; }

void ThunderWeaponScriptInhWeaponScript::OnFrame() {
  WeaponScript::OnFrame();
  HandleOutOfRange();
  if (Gcs && Gcs->IsDestoryIndOn()) scene().Destroy(&object());
  if (!launchedCheck) return;
  afterLaunchedTime += scene().deltaTime();
  // Hiding sets the width to zero and leaves the height, so the stored width is enough to bring
  // the bolt back.
  object().SetLocalScale({FlickerShown(afterLaunchedTime) ? originalScaleX : 0.0f, object().localScale().y});
}

void ThunderWeaponScriptInhWeaponScript::EffectBlock(eng::Collider* collider) {
  SpawnEffect("ThunderEffectParticlePref", collider ? collider->object().position() : object().position());
}
