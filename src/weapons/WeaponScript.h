#pragma once
// The weapon base: side and layer from the carrying block, the launch timer
// that runs only in the action statuses, the default launch, hits through
// DecreaseHP, the hit effects and sounds, delayed self-destruction, the
// playing box, dummy and sleeping weapons.
#include "balance/Kinds.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {
class Object;
class Collider;
class AudioPlayer;
class AudioClip;
struct Collision;
}  // namespace eng
class GameControllerScript;
class BlockScript;

class WeaponScript : public eng::Behaviour {
 public:
  WeaponScript();

  void HandleOutOfRange();
  void MakeEnemyWeapon();
  void MakePlayerWeapon();
  bool IsEnemyWeapon() const { return enemyWeapon; }
  void MakeDummyWeapon();
  void MakeSleepWeapon();
  void InvokeWeaponDestroy(float destroyTime);
  void WeaponDestory();

  GameControllerScript* Gcs = nullptr;
  float launchTime = 3.0f;  // s of action time
  bool launchedCheck = false;
  float deltaTimeSumLaunch = 0.0f;  // s
  bool launchWeapon = false;
  float velocityArrange = 0.0f;  // signed speed, units/s
  float speed = 5.0f;            // units/s
  float gravitySet = 0.5f;
  float massSet = 0.1f;  // kg
  int impact = 10;
  bool enemyWeapon = false;
  float launchAngle = 0.0f;  // degrees about z
  WeaponId weaponId = WeaponId::BULLET_WEAPON;
  bool dummyWeapon = false;
  eng::AudioClip* launchAudioClip = nullptr;
  eng::AudioClip* collisionAudioClip = nullptr;
  eng::AudioPlayer* weaponAudioSource = nullptr;  // on the weapon's sound object

  // The block that carries this weapon while it is loaded, or none.
  BlockScript* ParentBlock() const;
  // The sound-effect object made on the first frame (none before).
  eng::Object* SoundObject() const { return soundObject.get(); }

 protected:
  // The loaded weapon takes its block's side at once, so that it never
  // touches its own boat even before its first frame.
  void OnCreate() override;
  // Set-up (kinds run it first, then set their values).
  void OnFirstFrame() override;
  // Launch timer, launch, playing box, clearing (kinds run it first).
  void OnFrame() override;
  virtual void LaunchWeapon();
  void OnCollisionBegin(const eng::Collision& collision) override;
  void OnTriggerEnter(eng::Collider& other) override;
  virtual void EffectBlock(const eng::Collision& collision);
  virtual void EffectNone(const eng::Collision& collision);
  virtual void EffectBlock(eng::Collider* collider);
  virtual void EffectNone(eng::Collider* collider);

  // The kind's values from the stat tables: weaponId, launchTime, speed,
  // impact and massSet, and velocityArrange signed by the side of the
  // carrying block (speed for the player, -speed for the enemy).
  void TakeKindStats(WeaponId kind);
  // For a weapon that its parent weapon makes and launches at once (the
  // engine shell's pellets, the cloud's bolt), before its first frame: takes
  // the game controller, the parent weapon's side (the player's when the
  // parent is no weapon) and the kind's values.
  void StartAsChildOfWeapon(WeaponId kind);
  // True when the carrying block belongs to the enemy boat.
  bool ParentIsEnemyBlock() const;
  // Plays a clip once on the weapon's sound player, when both exist.
  void PlayOnce(eng::AudioClip* clip);
  // True while the battle runs (the four action statuses).
  bool InAction() const;
  // Makes a free effect object from a template at a world position.
  eng::Object* SpawnEffect(const char* templateName, eng::Vec2 worldPos);
  // Makes the sound-effect object that follows this weapon and takes its
  // sound player as the weapon's own.
  void MakeSoundObject();

  bool firstCollide = true;
  eng::Ref<eng::Object> soundObject;
};

// The object through which a weapon plays its sounds, so that a sound goes
// on after the weapon is gone; it follows its weapon about a second later.
class SoundEffectControllerScript : public eng::Behaviour {
 public:
  SoundEffectControllerScript();
  void PutWeapon(eng::Object* go);
  void HandleDestory();

 protected:
  void OnFrame() override;

 private:
  eng::Ref<eng::Object> parentWeapon;
};
