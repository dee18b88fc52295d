#pragma once
// Weapons that do not simply strike what they meet: the bomb with its burst
// cloud, the egg and the crab egg that hatch into new blocks, and the crab
// that swells around its block.
#include "engine/Behaviour.h"
#include "weapons/WeaponScript.h"

// Bursts 1.5 s after its first touch of anything into a damaging cloud.
class BombWeaponScriptInhWeaponScript : public WeaponScript {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCollisionBegin(const eng::Collision& collision) override;

 private:
  void HandleBurst();

  float afterCollideTime = 0.0f;  // s since the first collision
  static constexpr float BUST_TIME = 1.5f;
  bool isCollide = false;
};

// The bomb's burst cloud: its particles hit only the other side's blocks.
class BombEffectScript : public eng::Behaviour {
 public:
  // Called by the bomb right after it makes the cloud as its child.
  void SetUp();

  bool isEnemy = false;

 protected:
  void OnFirstFrame() override;
  void OnParticleHit(eng::Object& other) override;

 private:
  GameControllerScript* Gcs = nullptr;
  WeaponId weaponId = WeaponId::BOMB_EFFECT_WEAPON;
  float launchTime = 0.0f;
  float speed = 0.0f;
  float massSet = 0.0f;
  int impact = 0;
};

// Hatches into a new fire block of its own side 2 s after its first bounce.
class EggWeaponScriptInhWeaponScript : public WeaponScript {
 public:
  void MakeFireBlock();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCollisionBegin(const eng::Collision& collision) override;

 private:
  bool onceCheck = true;
  bool counterStart = false;
  float afterCollide = 0.0f;  // s
};

// Lobbed backwards over its own boat; hatches into a new crab block.
class CrabEggWeaponScriptInhWeaponScript : public WeaponScript {
 public:
  void MakeCrabBlock();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCollisionBegin(const eng::Collision& collision) override;

 private:
  bool onceCheck = true;
  bool counterStart = false;
  float afterCollide = 0.0f;  // s
};

// Swells around its block for 6 s and damages the enemy blocks it touches;
// from the fourth launch on it wears its own block out.
class CrabWeaponScriptInhWeaponScript : public WeaponScript {
 public:
  // Local scale of a crab `inflateTime` seconds into its swelling.
  static eng::Vec2 InflateScale(float inflateTime);

 protected:
  using WeaponScript::EffectBlock;
  void OnFirstFrame() override;
  void OnFrame() override;
  void LaunchWeapon() override;
  void OnCollisionBegin(const eng::Collision& collision) override;
  void OnTriggerEnter(eng::Collider& other) override;
  void EffectBlock(eng::Collider* collider) override;

 private:
  void InflateWeapon();

  float inflateTime = 0.0f;  // s
  bool inflateStart = false;
};
