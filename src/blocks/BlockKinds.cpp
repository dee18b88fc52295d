/*
 * Gives blocks their per-kind values from one constant table and the stat tables, and adds the
 * engine block's own rules. BlockScript::OnCreate calls SetIndividualSetting partway through
 * creation, then uses the hit points, mass and weapon template it left behind. KindBlockScript
 * looks up its row by kind for this. The engine block extends the same hooks: it checks its hit
 * points after the base frame step, and its death sets the winner on the game controller.
 */
#include "blocks/BlockKinds.h"

#include "balance/StatTables.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "flow/EngineHpTrace.h"
#include "flow/GameControllerScript.h"
#include "flow/GameStatus.h"

namespace {

// The kinds, in BlockId order. Refill delays in seconds after each launch.
constexpr BlockKindValues kKinds[] = {
    // id, class, weapon template, timeRefill, timeRefill after creation
    {BlockId::ENGINE_BLOCK, "EngineBlockScriptInhBlockScript", "EngineWeaponPref", 1.0f, 0.0f},
    {BlockId::WOOD_BLOCK, "WoodBlockScriptInhBlockScript", "", 1.0f, 0.0f},
    {BlockId::METAL_BLOCK, "MetalBlockScriptInhBlockScript", "", 1.0f, 0.0f},
    {BlockId::BULLET_BLOCK, "BulletBlockScriptInhBlockScript", "BulletWeaponPref", 1.0f, 0.0f},
    {BlockId::FIRE_BLOCK, "FireBlockScriptInhBlockScript", "FireWeaponParticlePref", 1.0f, 0.0f},
    {BlockId::ROCK_BLOCK, "RockBlockScriptInhBlockScript", "RockWeaponPref", 1.0f, 0.0f},
    {BlockId::LASER_BLOCK, "LaserBlockScriptInhBlockScript", "LaserWeaponPref", 1.0f, 0.0f},
    {BlockId::MOTHER_BLOCK, "MotherFireBlockScriptInhBlockScript", "EggWeaponPref", 3.0f, 0.0f},
    {BlockId::SLEEP_BLOCK, "SleepBlockScriptInhBlockScript", "SleepWeaponPref", 10.0f, 0.0f},
    {BlockId::THUNDER_BLOCK, "ThunderBlockScriptInhBlockScript", "ThunderWeaponParticlePref", 1.0f, 5.0f},
    {BlockId::STONE_BLOCK, "StoneBlockScriptInhBlockScript", "", 1.0f, 0.0f},
    {BlockId::BOMB_BLOCK, "BombBlockScriptInhBlockScript", "BombWeaponPref", 1.0f, 0.0f},
    {BlockId::NINJA_BLOCK, "NinjaBlockScriptInhBlockScript", "NinjaWeaponPref", 1.0f, 0.0f},
    {BlockId::POISON_BLOCK, "PoisonBlockScriptInhBlockScript", "PoinsonParticleEffectPref", 1.0f, 0.0f},
    {BlockId::OCTOPAS_BLOCK, "OctopasBlockScriptInhBlockScript", "OctopasParticleEffectPref", 1.0f, 0.0f},
    {BlockId::MISSILE_BLOCK, "MissileBlockScriptInhBlockScript", "MissileWeaponPref", 1.0f, 0.0f},
    {BlockId::MOTHER_CRAB_BLOCK, "MotherCrabBlockScriptInhBLockScript", "CrabEggWeaponPref", 3.5f, 0.0f},
    {BlockId::CRAB_BLOCK, "CrabBlockScriptInhBlockScript", "CrabWeaponPref", 6.0f, 0.0f},
    {BlockId::HEAL_BLOCK, "HealBlockScriptInhBlockScript", "HealParticleEffectPref", 1.0f, 0.0f},
    {BlockId::BLACK_BLOCK, "BlackBlockScriptInhBlockScript", "", 1.0f, 0.0f},
    {BlockId::BUBBLE_BLOCK, "BubbleBlockScriptInhBlockScript", "", 1.0f, 0.0f},
    {BlockId::BOSS_BLOCK, "BossBlockScriptInhBlockScript", "", 1.0f, 0.0f},
};

// The stat tables of a screen without a game controller (showcases, tests).
StatTables& FallbackTables() {
  // Built on the first call and shared by every block without a controller, so values pre-filled
  // here would reach all of them.
  static StatTables tables;
  return tables;
}

StatTables& TablesOf(GameControllerScript* gcs) { return gcs ? static_cast<StatTables&>(*gcs) : FallbackTables(); }

}  // namespace

// The span views the static table, so it and the row pointers from FindBlockKind stay valid for
// the whole run.
std::span<const BlockKindValues> AllBlockKinds() { return kKinds; }

const BlockKindValues* FindBlockKind(BlockId blockId) {
  for (const BlockKindValues& kind : kKinds)
    if (kind.blockId == blockId) return &kind;
  return nullptr;
}

// --- table-driven kinds -----------------------------------------------------

void KindBlockScript::OnCreate() {
  // The base creation calls SetIndividualSetting, which writes timeRefill, so the after-creation
  // value must be set afterwards or it would be overwritten. The thunder block thus goes from 1 s
  // to 5 s; rows with 0 keep their first value.
  BlockScript::OnCreate();
  if (const BlockKindValues* values = FindBlockKind(kind_); values && values->timeRefillAfterCreate > 0.0f)
    timeRefill = values->timeRefillAfterCreate;
}

void KindBlockScript::SetIndividualSetting() {
  const BlockKindValues* values = FindBlockKind(kind_);
  weaponObjectPref = values ? std::string(values->weaponTemplate) : std::string();
  blockId = kind_;
  // blockId is set before the tables are asked, since both getters take it. The hit points arrive
  // already multiplied by HIT_POINT_SCALE: a table value of 50 gives 500.
  StatTables& tables = TablesOf(Gcs);
  hitPoint = tables.GetHitPoint(blockId);
  mass = tables.GetBlockMass(blockId);
  if (values) timeRefill = values->timeRefill;
}

// --- engine block -----------------------------------------------------------

float EngineBlockScriptInhBlockScript::GetHitPointRate() const {
  // Without starting hit points the rate is 0, which avoids a division by zero.
  return originalHitPoint != 0 ? static_cast<float>(hitPoint) / static_cast<float>(originalHitPoint) : 0.0f;
}

void EngineBlockScriptInhBlockScript::SetIndividualSetting() {
  // BlockScript::OnCreate has just made a player block's body kinematic; this turns it dynamic
  // again, so engines of both sides are moved by physics from creation.
  if (eng::Body* body = object().body()) {
    body->SetGravityScale(1.0f);
    body->SetType(eng::BodyType::Dynamic);
  }
  KindBlockScript::SetIndividualSetting();
}

void EngineBlockScriptInhBlockScript::OnFrame() {
  KindBlockScript::OnFrame();
  // Once the battle is decided (this engine's own death may have decided it
  // a moment ago in this very step) help is no longer asked for: the call
  // would put the game back into the battle.
  const bool decided = Gcs && Gcs->gameStatus >= GameStatus::DECIDED_LOSE;
  // Compared in whole numbers to avoid rounding: with 1000 starting hit points, 750 gives 3000 <
  // 3000 and no call, while 749 gives 2996 < 3000 and calls. needHelp limits it to one call per
  // engine, even after healing.
  if (!enemyBlock && !needHelp && !decided && 4 * hitPoint < 3 * originalHitPoint) {
    needHelp = true;
    if (Gcs) Gcs->SetGameStatus(GameStatus::NEED_HELP);
  }
}

void EngineBlockScriptInhBlockScript::HandleDeath() {
  KindBlockScript::HandleDeath();
  if (hitPoint > 0 || Gcs == nullptr) return;
  const GameStatus gs = Gcs->gameStatus;
  // Death is handled again on each frame at 0 hit points, so the result is set only in these
  // battle states. After the status has moved on to DECIDED_LOSE, a second engine's death leaves
  // winSide alone.
  if (gs == GameStatus::START_ACTION || gs == GameStatus::NEED_HELP || gs == GameStatus::MAKING_PLAYER_HELP ||
      gs == GameStatus::MADE_PLAYER_HELP) {
    Gcs->winSide = enemyBlock ? WinSide::PLAYER : WinSide::ENEMY;
    Gcs->SetGameStatus(GameStatus::DECIDED_LOSE);
  }
}

void EngineBlockScriptInhBlockScript::OnCreate() {
  KindBlockScript::OnCreate();
  // Traced after the base creation, because originalHitPoint is filled in there.
  TraceEngineHp(enemyBlock, hitPoint, originalHitPoint);
}

void EngineBlockScriptInhBlockScript::OnHitPointSet() { TraceEngineHp(enemyBlock, hitPoint, originalHitPoint); }
