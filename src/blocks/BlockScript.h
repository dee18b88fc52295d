#pragma once
// The block base: side and layer, physical set-up, landing of the steered
// shape, the weapon cycle, damage and healing by the compatibility rate, the
// face, detachment at zero hit points, sleep, dummy blocks and the playing
// box. Each of the block kinds derives from it and sets its values in
// SetIndividualSetting.
#include <string>

#include "balance/Kinds.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace eng {
class Object;
class Collider;
class AudioPlayer;
class AudioClip;
}  // namespace eng
class GameControllerScript;
class SceneControllerScript;
class ShapeScript;

class BlockScript : public eng::Behaviour {
 public:
  void SetWeapon();
  void MakeDummyBlock();
  void MakeBlockDynamic(eng::Collider& collision);
  void MakeBlockCompulsory();
  void MakeEnemyBlock();
  void MakePlayerBlock();
  bool IsEnemyBlock() const { return enemyBlock; }
  void HandleOutOfRange();
  void DecreaseHP(int minusHp, WeaponId weaponId);
  void ChangeEyeShape(int minusHp, int compatibilityRate);
  static int GetCompatibilityRate(BlockId block, WeaponId weapon);
  void SetWeaponLaunched();
  int GetWeaponLaunchTime() const { return weaponLacunchedTime; }
  bool IsDummyBlock() const { return dummyBlock; }
  void MakeSleepBlock();
  bool IsBlockSleep() const { return deltaTimeSumRefill < 0.0f; }

  // The block's landing trigger lives on its child "LandingTrigger" (on a
  // layer that weapons never meet); that child hands its trigger contacts to
  // the block's trigger-enter hook through here.
  void TriggerFromSensor(eng::Collider& other) { OnTriggerEnter(other); }

  // --- fields, in the order the game describes them ---
  GameControllerScript* Gcs = nullptr;  // on "GameController", which outlives every block
  SceneControllerScript* Scs = nullptr;
  bool enemyBlock = false;
  float deltaTimeSumRefill = 0.0f;  // s; negative while asleep
  float timeRefill = 1.0f;          // s
  int hitPoint = 1000;
  int originalHitPoint = 0;
  float mass = 1.0f;
  std::string weaponObjectPref;  // weapon template name; empty for none
  eng::Ref<eng::Object> weaponObject;
  bool weaponLaunched = false;
  ShapeScript* shapeScript = nullptr;  // the parent shape (blocks never outlive it)
  bool isBlockRead = false;
  BlockId blockId = BlockId::ENGINE_BLOCK;
  float originalEyeLocalScaleX = 0.0f;
  bool makeBlockCompulsoryInd = false;
  bool makeBlockCompulsoryRigidInd = false;
  eng::AudioPlayer* blockAudioSource = nullptr;
  bool stableOnce = true;

 protected:
  // Creation: the set-up (kinds run the base first).
  void OnCreate() override;
  // The kind's values: blockId, weaponObjectPref, hitPoint, mass, timeRefill.
  virtual void SetIndividualSetting() {}
  // Per-frame step (kinds run the base first).
  void OnFrame() override;
  // Landing detection of the steered shape's blocks.
  void OnTriggerEnter(eng::Collider& other) override;
  // Detachment at zero hit points (the engine block adds the decision).
  virtual void HandleDeath();
  // Called by DecreaseHP each time it has set hitPoint (the engine block
  // reports its hit points to the trace).
  virtual void OnHitPointSet() {}

  eng::Ref<eng::Object> eyeObject;
  bool dummyBlock = false;
  eng::AudioClip* damageAudioClip = nullptr;
  eng::AudioClip* powerUpAudioClip = nullptr;
  int weaponLacunchedTime = 0;
};

// On a block's child "LandingTrigger": hands the trigger contacts of the
// block's landing trigger to the block.
class BlockLandingTrigger : public eng::Behaviour {
 protected:
  void OnTriggerEnter(eng::Collider& other) override;
};
