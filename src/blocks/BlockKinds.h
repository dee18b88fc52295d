#pragma once
// The 22 block kinds. Twenty-one differ only in the values they give
// themselves while being created (kind, weapon template, hit points and mass
// from the stat tables, refill delay); those values are one table
// (AllBlockKinds) read by KindBlockScript. The engine block adds the call for
// help at three quarters of its hit points and the deciding death.
#include <span>
#include <string_view>

#include "balance/Kinds.h"
#include "blocks/BlockScript.h"

// What one block kind is: its class, the weapon it loads and its refill delay.
struct BlockKindValues {
  BlockId blockId;
  std::string_view className;       // e.g. "FireBlockScriptInhBlockScript"
  std::string_view weaponTemplate;  // empty: the kind never loads a weapon
  float timeRefill;                 // s after each launch, set with the kind's values
  float timeRefillAfterCreate;      // s, set once the whole creation is done (thunder); 0: none
};

// Every kind with a class, in BlockId order (NONE_BLOCK has none).
std::span<const BlockKindValues> AllBlockKinds();
// The kind's row; nullptr for NONE_BLOCK or a value outside the enumeration.
const BlockKindValues* FindBlockKind(BlockId blockId);

// The behaviour of a table-driven kind: runs the base steps and takes its
// values from its row.
class KindBlockScript : public BlockScript {
 public:
  explicit KindBlockScript(BlockId kind) : kind_(kind) {}
  BlockId kind() const { return kind_; }

 protected:
  void OnCreate() override;
  void OnFrame() override { BlockScript::OnFrame(); }
  void SetIndividualSetting() override;

 private:
  BlockId kind_;
};

// ClassName names a class, where parentheses cannot go.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define BLOCKBOAT_BLOCK_KIND(ClassName, Id)       \
  class ClassName : public KindBlockScript {      \
   public:                                        \
    ClassName() : KindBlockScript(BlockId::Id) {} \
  };
// NOLINTEND(bugprone-macro-parentheses)

BLOCKBOAT_BLOCK_KIND(WoodBlockScriptInhBlockScript, WOOD_BLOCK)
BLOCKBOAT_BLOCK_KIND(MetalBlockScriptInhBlockScript, METAL_BLOCK)
BLOCKBOAT_BLOCK_KIND(BulletBlockScriptInhBlockScript, BULLET_BLOCK)
BLOCKBOAT_BLOCK_KIND(FireBlockScriptInhBlockScript, FIRE_BLOCK)
BLOCKBOAT_BLOCK_KIND(RockBlockScriptInhBlockScript, ROCK_BLOCK)
BLOCKBOAT_BLOCK_KIND(LaserBlockScriptInhBlockScript, LASER_BLOCK)
BLOCKBOAT_BLOCK_KIND(MotherFireBlockScriptInhBlockScript, MOTHER_BLOCK)
BLOCKBOAT_BLOCK_KIND(SleepBlockScriptInhBlockScript, SLEEP_BLOCK)
BLOCKBOAT_BLOCK_KIND(ThunderBlockScriptInhBlockScript, THUNDER_BLOCK)
BLOCKBOAT_BLOCK_KIND(StoneBlockScriptInhBlockScript, STONE_BLOCK)
BLOCKBOAT_BLOCK_KIND(BombBlockScriptInhBlockScript, BOMB_BLOCK)
BLOCKBOAT_BLOCK_KIND(NinjaBlockScriptInhBlockScript, NINJA_BLOCK)
BLOCKBOAT_BLOCK_KIND(PoisonBlockScriptInhBlockScript, POISON_BLOCK)
BLOCKBOAT_BLOCK_KIND(OctopasBlockScriptInhBlockScript, OCTOPAS_BLOCK)
BLOCKBOAT_BLOCK_KIND(MissileBlockScriptInhBlockScript, MISSILE_BLOCK)
BLOCKBOAT_BLOCK_KIND(MotherCrabBlockScriptInhBLockScript, MOTHER_CRAB_BLOCK)
BLOCKBOAT_BLOCK_KIND(CrabBlockScriptInhBlockScript, CRAB_BLOCK)
BLOCKBOAT_BLOCK_KIND(HealBlockScriptInhBlockScript, HEAL_BLOCK)
BLOCKBOAT_BLOCK_KIND(BlackBlockScriptInhBlockScript, BLACK_BLOCK)
BLOCKBOAT_BLOCK_KIND(BubbleBlockScriptInhBlockScript, BUBBLE_BLOCK)
BLOCKBOAT_BLOCK_KIND(BossBlockScriptInhBlockScript, BOSS_BLOCK)

#undef BLOCKBOAT_BLOCK_KIND

// The core of each boat: a physics body from its creation, it calls for help
// once when it falls below three quarters of its hit points (player only),
// and the first engine to die during the battle decides it.
class EngineBlockScriptInhBlockScript : public KindBlockScript {
 public:
  EngineBlockScriptInhBlockScript() : KindBlockScript(BlockId::ENGINE_BLOCK) {}
  // hitPoint / originalHitPoint, 0 to 1.
  float GetHitPointRate() const;
  bool HasCalledForHelp() const { return needHelp; }

 protected:
  void OnCreate() override;
  void SetIndividualSetting() override;
  void OnFrame() override;
  void OnTriggerEnter(eng::Collider&) override {}
  void HandleDeath() override;
  void OnHitPointSet() override;

 private:
  bool needHelp = false;
};
