// The engine-weapon aiming of the game controller: a touch during the battle
// aims the next engine shell (shown by the arrow at the engine) or bursts the
// shell in flight; the shells report themselves here every frame.
#include <cmath>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerScript.h"
#include "weapons/EngineWeapons.h"
#include "weapons/WeaponTuning.h"

namespace wt = weapon_tuning;

namespace {

// Signed angle in degrees from d to v: 0 to 180, negative when v lies
// clockwise of d; 0 when either is zero.
float SignedAngle(eng::Vec2 d, eng::Vec2 v) {
  if (d.Length() <= 1e-6f || v.Length() <= 1e-6f) return 0.0f;
  const float cross = d.x * v.y - d.y * v.x;
  return std::atan2(cross, d.Dot(v)) * eng::kRadToDeg;
}

std::string Decimal(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

eng::Vec2 GameControllerScript::GetEnginePosition(bool isEnemy) const {
  if (!enginePlayer) return {};
  if (isEnemy) return enginePlayer->position();
  return engineEnemy ? engineEnemy->position() : eng::Vec2{};
}

void GameControllerScript::SetPlayerEngineWeapon(eng::Object* weapon) {
  playerEngineWeapon = weapon ? weapon->ref() : nullptr;
  const auto* shell = weapon ? weapon->Get<EngineWeaponScriptInhWeaponScript>() : nullptr;
  playerEngineWeaponStatus = shell && shell->launchedCheck;
}

namespace {

EngineWeaponScriptInhWeaponScript* ShellOf(const eng::Ref<eng::Object>& ref) {
  eng::Object* o = ref.get();
  return o ? o->Get<EngineWeaponScriptInhWeaponScript>() : nullptr;
}

}  // namespace

bool GameControllerScript::IsPlayerShellInFlight() const {
  return ShellOf(playerEngineWeapon) && playerEngineWeaponStatus;
}

void GameControllerScript::OnTouchScreen(eng::Vec2 touchPosiotion) {
  auto* shell = ShellOf(playerEngineWeapon);
  if (IsPlayerShellInFlight()) {
    shell->BurstCompulsory();
    return;
  }
  if (!shell && !IsActionStart()) return;
  if (!enginePlayer) return;
  const eng::Vec2 d = enginePlayer->right();
  const eng::Vec2 o = enginePlayer->position() + wt::kAimOriginOffset;
  const float angle = SignedAngle(d, touchPosiotion - o);
  if (!std::isfinite(angle)) {
    // A touch too far out to aim by (its distance overflows): the aim stays.
    eng::Log("angle: none for a touch at " + Decimal(touchPosiotion.x) + " " + Decimal(touchPosiotion.y));
    return;
  }
  eng::Log("angle:" + Decimal(angle));
  if (shell) shell->SetAngle(angle);
  playerEngineWeaponAngle = angle;
  DisplayPlayerWeaponArrow();
}

void GameControllerScript::DisplayPlayerWeaponArrow() {
  if (!IsActionStart()) return;
  if (!weaponArrow) {
    eng::Object* arrow = scene().Instantiate("WeaponArrowPref");
    if (!arrow) return;
    weaponArrow = arrow->ref();
  }
  weaponArrow->SetPosition(GetEnginePosition(true) + wt::kAimOriginOffset);
  weaponArrow->SetRotation(playerEngineWeaponAngle);
}
