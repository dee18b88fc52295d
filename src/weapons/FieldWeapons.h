#pragma once
// Weapons that are not simple projectiles: the flame that stays on its
// block, the poison, ink and healing clouds released in place, the spinning
// sleep charm, and the thunder cloud that strikes with a short-lived bolt.
#include "weapons/WeaponScript.h"

namespace eng {
class Emitter;
}

// Particle weapons hurt (or heal) the blocks their particles hit; this base
// holds what the four of them share: the emitter, its target layer and the
// hit rule.
class ParticleWeaponScript : public WeaponScript {
 protected:
  // Points the emitter's particle collisions at the other side's block
  // layer, or at the weapon's own side's for `ownSide`.
  void AimParticlesAt(bool ownSide);
  // During the battle, a hit block takes `impact` of this weapon's kind.
  void OnParticleHit(eng::Object& other) override;
  // Leaves the block where it was loaded and starts the emitter.
  void ReleaseInPlace();
  eng::Emitter* emitter() const;
};

// Burns on its block: a small pilot flame while loaded, a blast towards the
// other side at each launch, which also burns the block itself.
class FireWeaponScriptInhWeaponScript : public ParticleWeaponScript {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override { WeaponScript::OnFrame(); }
  void LaunchWeapon() override;
};

class PoisonWeaponScriptInhWeaponScript : public ParticleWeaponScript {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override { WeaponScript::OnFrame(); }
  void LaunchWeapon() override;
  void OnParticleHit(eng::Object& other) override;
};

class OctopasWeaponScriptInhWeaponScript : public ParticleWeaponScript {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override { WeaponScript::OnFrame(); }
  void LaunchWeapon() override;
};

// Heals its own side's blocks (its impact is negative).
class HealWeaponScriptInhWepaonScript : public ParticleWeaponScript {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override { WeaponScript::OnFrame(); }
  void LaunchWeapon() override;
};

// A spinning charm flying straight at the other side; the block it strikes
// falls asleep (it and its loaded weapon lose 10 s).
class SleepWeaponScriptInhWeaponScript : public WeaponScript {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void LaunchWeapon() override;
  void OnCollisionBegin(const eng::Collision& collision) override;
};

// The thunder cloud: released over its block, it drifts towards the other
// side and 10 s later strikes once with a bolt.
class ThunderWeaponParticleScriptInhWeaponScript : public WeaponScript {
 public:
  static constexpr float BURST_TIME = 10.0f;  // s after the release
  float afterLaunchTime = 0.0f;
  bool burst = false;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void LaunchWeapon() override;

 private:
  void HandleBurst();
};

// The lightning bolt: a trigger that lives 0.5 s, shown and hidden in turns
// of 0.1 s, damaging every block that enters it.
class ThunderWeaponScriptInhWeaponScript : public WeaponScript {
 public:
  ThunderWeaponScriptInhWeaponScript();
  // Prepares the bolt and launches it at once; called by its cloud right
  // after making it, before its first frame.
  void StartCompulsory(float angle);
  void DestroyObject();
  // Whether the bolt shows `afterLaunchedTime` seconds after its launch.
  static bool FlickerShown(float afterLaunchedTime);

  float afterLaunchedTime = 0.0f;
  float originalScaleX = 0.0f;
  float angleInfo = 0.0f;

 protected:
  using WeaponScript::EffectBlock;
  void OnFirstFrame() override;
  void OnFrame() override;
  void LaunchWeapon() override;
  void EffectBlock(eng::Collider* collider) override;
};
