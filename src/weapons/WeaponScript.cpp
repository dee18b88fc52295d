/*
 * Carries a weapon from loaded child of a block to free body and removal. Side and layer are taken
 * from the carrying block, and the first frame finds the game controller, on which the stats, the
 * launch timer and the hit checks all depend. Once the timer passes launchTime the weapon detaches
 * and flies, and a solid hit or a trigger hit then goes to the block's DecreaseHP. Sounds play
 * through a separate object that watches the weapon and removes itself afterwards.
 */
#include "weapons/WeaponScript.h"

#include <cmath>

#include "blocks/BlockScript.h"
#include "blocks/BlockTuning.h"
#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "weapons/WeaponTuning.h"

namespace wt = weapon_tuning;

WeaponScript::WeaponScript() {
  // The name must match the string in InvokeWeaponDestroy exactly, since the delayed call is
  // looked up by it.
  RegisterCall("WeaponDestory", [this] { WeaponDestory(); });
}

BlockScript* WeaponScript::ParentBlock() const {
  eng::Object* p = object().parent();
  return p ? p->Get<BlockScript>() : nullptr;
}

bool WeaponScript::ParentIsEnemyBlock() const {
  const BlockScript* block = ParentBlock();
  return block && block->IsEnemyBlock();
}

// False while Gcs is null, so before set-up the timer stands still and hits do nothing.
bool WeaponScript::InAction() const { return Gcs && Gcs->IsActionStart(); }

void WeaponScript::PlayOnce(eng::AudioClip* clip) {
  if (clip && weaponAudioSource) weaponAudioSource->PlayOneShot(clip);
}

eng::Object* WeaponScript::SpawnEffect(const char* templateName, eng::Vec2 worldPos) {
  return scene().Instantiate(templateName, worldPos, 0.0f);
}

void WeaponScript::MakeSoundObject() {
  eng::Object* so = scene().Instantiate("SoundEffectObjectPref");
  if (!so) return;
  soundObject = so->ref();
  // Without this link the sound object would find no weapon on its next frame and schedule its own
  // removal.
  if (auto* sec = so->Get<SoundEffectControllerScript>()) sec->PutWeapon(&object());
  weaponAudioSource = so->audio();
}

void WeaponScript::TakeKindStats(WeaponId kind) {
  weaponId = kind;
  // Without a controller the weapon keeps its default stats, so Gcs has to be set before this
  // call.
  if (!Gcs) return;
  launchTime = Gcs->GetWeaponLaunchTime(kind);
  speed = Gcs->GetWeaponSpeed(kind);
  impact = Gcs->GetImpact(kind);
  massSet = Gcs->GetWeaponMass(kind);
  velocityArrange = speed * (ParentIsEnemyBlock() ? -1.0f : 1.0f);
}

void WeaponScript::StartAsChildOfWeapon(WeaponId kind) {
  Gcs = FindGameController(scene());
  eng::Object* parent = object().parent();
  const WeaponScript* parentWeapon = parent ? parent->Get<WeaponScript>() : nullptr;
  if (parentWeapon && parentWeapon->IsEnemyWeapon())
    MakeEnemyWeapon();
  else
    MakePlayerWeapon();
  TakeKindStats(kind);
}

void WeaponScript::OnCreate() {
  if (const BlockScript* block = ParentBlock()) {
    if (block->IsEnemyBlock())
      MakeEnemyWeapon();
    else
      MakePlayerWeapon();
    // The block's own picture shows what it carries; the weapon itself
    // appears when it leaves.
    if (eng::Sprite* s = object().sprite()) s->SetVisible(false);
  }
}

void WeaponScript::OnFirstFrame() {
  Gcs = FindGameController(scene());
  if (ParentIsEnemyBlock())
    MakeEnemyWeapon();
  else
    MakePlayerWeapon();
  MakeSoundObject();
  launchAudioClip = eng::LoadClip("ThrowSound");
  collisionAudioClip = eng::LoadClip("BulletCollide");
  if (const BlockScript* block = ParentBlock(); block && block->IsDummyBlock()) MakeDummyWeapon();
}

void WeaponScript::OnFrame() {
  // A dummy stops here: no timer, no launch, no range check and no clearing.
  if (dummyWeapon) return;
  if (InAction()) deltaTimeSumLaunch += scene().deltaTime();
  // The comparison is strict: with launchTime 3 and steps of 0.5 s, a sum of 3.0 still waits and
  // 3.5 launches. launchedCheck limits this to one launch.
  if (deltaTimeSumLaunch > launchTime && !launchedCheck) {
    launchedCheck = true;
    // Must come before LaunchWeapon, which clears the parent and so makes ParentBlock() return
    // null.
    if (BlockScript* block = ParentBlock()) block->SetWeaponLaunched();
    LaunchWeapon();
    if (eng::Sprite* s = object().sprite()) s->SetVisible(true);
  }
  HandleOutOfRange();
  if (Gcs && Gcs->IsDestoryIndOn()) scene().Destroy(&object());
}

void WeaponScript::LaunchWeapon() {
  eng::Body& body = object().body() ? *object().body() : object().AddBody();
  body.SetType(eng::BodyType::Dynamic);
  const eng::Vec2 d = eng::Rotate(object().right(), launchAngle);
  // The sign of velocityArrange picks the side: with speed 5, angle 0 and a right axis of (1, 0),
  // the player's weapon gets (5, 0) and the enemy's (-5, 0).
  body.SetVelocity(d * velocityArrange);
  body.SetGravityScale(gravitySet);
  body.SetMass(massSet);
  body.SetBullet(true);
  object().SetParent(nullptr, true);
  PlayOnce(launchAudioClip);
}

void WeaponScript::OnCollisionBegin(const eng::Collision& collision) {
  BlockScript* block = collision.other ? collision.other->Get<BlockScript>() : nullptr;
  // Contacts before the launch or outside the action leave firstCollide set, so they don't use up
  // the weapon's one hit. After that hit the body lives on until the delayed removal, and further
  // contacts do no damage.
  if (!InAction() || !launchedCheck || !firstCollide) return;
  firstCollide = false;
  if (block) {
    block->DecreaseHP(impact, weaponId);
    EffectBlock(collision);
  } else {
    EffectNone(collision);
  }
  InvokeWeaponDestroy(wt::kHitDestroyDelay);
}

void WeaponScript::OnTriggerEnter(eng::Collider& other) {
  const auto own = object().colliders();
  // Only a weapon whose first collider is a trigger strikes here; a solid one entering another
  // object's trigger is ignored.
  if (own.empty() || !own.front()->isTrigger()) return;
  BlockScript* block = other.object().Get<BlockScript>();
  if (!InAction() || !launchedCheck) return;
  if (block) {
    // No firstCollide check and no removal here, so a weapon with impact 10 that enters three
    // blocks deals 10 to each.
    block->DecreaseHP(impact, weaponId);
    EffectBlock(&other);
  } else {
    EffectNone(&other);
  }
}

// The collision forms both show the block-hit effect.
void WeaponScript::EffectBlock(const eng::Collision&) { EffectBlock(static_cast<eng::Collider*>(nullptr)); }
void WeaponScript::EffectNone(const eng::Collision&) { EffectBlock(static_cast<eng::Collider*>(nullptr)); }

void WeaponScript::EffectBlock(eng::Collider*) {
  SpawnEffect("BulletSparkPref", object().position());
  PlayOnce(collisionAudioClip);
}

void WeaponScript::EffectNone(eng::Collider*) { SpawnEffect("NoneSparkPref", object().position()); }

void WeaponScript::MakeEnemyWeapon() {
  enemyWeapon = true;
  object().SetLayer("EnemyWeapon");
}

void WeaponScript::MakePlayerWeapon() { object().SetLayer("PlayerWeapon"); }

void WeaponScript::MakeDummyWeapon() {
  dummyWeapon = true;
  object().RemoveAllColliders();
  object().RemoveAllJoints();
  if (object().body()) object().RemoveBody();
}

void WeaponScript::MakeSleepWeapon() {
  // Moves the timer to a fixed value whatever it had reached, so repeated calls don't add up. A
  // launched weapon is left alone.
  if (!launchedCheck) deltaTimeSumLaunch = wt::kSleepSetBack;
}

void WeaponScript::HandleOutOfRange() {
  if (!block_tuning::InPlayingBox(object().position())) scene().Destroy(&object());
}

void WeaponScript::InvokeWeaponDestroy(float destroyTime) { Invoke("WeaponDestory", destroyTime); }

void WeaponScript::WeaponDestory() { scene().Destroy(&object()); }

// --- sound-effect object ---

SoundEffectControllerScript::SoundEffectControllerScript() {
  RegisterCall("HandleDestory", [this] { HandleDestory(); });
}

// Holds a reference rather than a raw pointer, so OnFrame can test whether the weapon still
// exists.
void SoundEffectControllerScript::PutWeapon(eng::Object* go) { parentWeapon = go ? go->ref() : nullptr; }

void SoundEffectControllerScript::OnFrame() {
  // Scheduling once is the same as asking again every frame: the first call
  // removes the object.
  if (!parentWeapon && !IsInvoking("HandleDestory")) Invoke("HandleDestory", wt::kSoundObjectLinger);
}

void SoundEffectControllerScript::HandleDestory() { scene().Destroy(&object()); }
