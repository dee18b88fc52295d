#pragma once
// Weapons that fly as single bodies from their block towards the other
// side: the bullet, the rock, the laser, the ninja star and the homing
// missile.
#include "engine/Math.h"
#include "weapons/WeaponScript.h"

// Flies with gravity 0.5 along its block's facing; strikes the first thing it meets.
class BulletWeaponScriptInhWeaponScript : public WeaponScript {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override { WeaponScript::OnFrame(); }
};

// Thrown 20 degrees upwards; bounces, damaging every block it strikes, until
// a second after a hit it loses its solid body and sinks away.
class RockWeaponScriptInhWeaponScript : public WeaponScript {
 public:
  RockWeaponScriptInhWeaponScript();
  void DropRock();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override { WeaponScript::OnFrame(); }
  void OnCollisionBegin(const eng::Collision& collision) override;
};

// Flies straight through everything, damaging every block whose collider it
// enters (its own collider is a trigger).
class LaserWeaponScriptInhWeaponScript : public WeaponScript {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override { WeaponScript::OnFrame(); }
  void OnCollisionBegin(const eng::Collision&) override {}
};

// A spinning star with little gravity.
class NinjaWeaponScriptInhWeaponScript : public WeaponScript {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

// Rises from its block along its up axis and steers for the other side's
// engine as it stood when the missile was loaded; sinks once it reaches the
// water line.
class MissileWeaponScriptInhWeaponScript : public WeaponScript {
 protected:
  using WeaponScript::EffectBlock;
  using WeaponScript::EffectNone;
  void OnFirstFrame() override;
  void OnFrame() override;
  void EffectBlock(eng::Collider* collider) override;
  void EffectNone(eng::Collider* collider) override;

 private:
  eng::Vec2 enginePosition;
  float afterLaunchTime = 0.0f;  // s
  float moveTime = 1.0f;         // s
  bool drawn = false;
};
