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
  int impact = 0;  // hit points per particle hit, table units
};

// An egg: 2 s after its first touch of anything it hatches into a new
// single-block shape of its own side, with a birth effect, and goes.
class HatchingWeaponScript : public WeaponScript {
 protected:
  // The shape template it hatches into.
  explicit HatchingWeaponScript(const char* shapeTemplate) : shapeTemplate_(shapeTemplate) {}
  // Counts from the first touch and hatches once the time is out.
  void OnFrame() override;
  // Starts the count (until it has hatched); touches after the first change nothing.
  void OnCollisionBegin(const eng::Collision& collision) override;
  // Runs in the hatching frame between the birth effect (passed, or nullptr)
  // and the new shape; may create objects, must not destroy the egg.
  virtual void OnBirth(eng::Object* /*birthEffect*/) {}
  // The birth effect, the new shape, then the egg goes.
  void Hatch();

  bool onceCheck = true;  // false once hatched

 private:
  const char* shapeTemplate_;
  bool counterStart = false;
  float afterCollide = 0.0f;  // s
};

// Hatches into a new fire block of its own side, with a sound; until then
// every touch plays its bounce sound.
class EggWeaponScriptInhWeaponScript : public HatchingWeaponScript {
 public:
  EggWeaponScriptInhWeaponScript() : HatchingWeaponScript("ShapeS1Pref") {}
  void MakeFireBlock() { Hatch(); }

 protected:
  void OnFirstFrame() override;
  void OnCollisionBegin(const eng::Collision& collision) override;
  void OnBirth(eng::Object* birthEffect) override;
};

// Lobbed backwards over its own boat; hatches into a new crab block.
class CrabEggWeaponScriptInhWeaponScript : public HatchingWeaponScript {
 public:
  CrabEggWeaponScriptInhWeaponScript() : HatchingWeaponScript("ShapeS3Pref") {}
  void MakeCrabBlock() { Hatch(); }

 protected:
  void OnFirstFrame() override;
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
