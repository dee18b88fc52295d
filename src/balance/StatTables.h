#pragma once
// The balance of every block kind and weapon kind: six tables indexed by
// BlockId / WeaponId (Kinds.h), each built on the first ask for one of its
// values and kept for the life of the holder.
//
// How to use it: GameControllerScript derives from StatTables (publicly), so
// the tables and getters are the controller's own public members and blocks
// and weapons ask the controller for their kind's values, e.g.
//     hitPoint = gameController->GetHitPoint(BlockId::FIRE_BLOCK);
//     speed = gameController->GetWeaponSpeed(WeaponId::BULLET_WEAPON);
// GameControllerScript::BlockId and GameControllerScript::WeaponId name the
// same enumerations as Kinds.h. The tables are public so the screen layout may
// pre-fill them; a table that is not empty is used as it stands and never built.
//
// A kind outside its enumeration (or past the end of a pre-filled table that is
// too short) is refused: the getter writes one error line naming itself and the
// kind, and returns the table's fill value below, the value of a kind the
// tables do not list. No getter ever reads outside a table.
#include <vector>

#include "balance/Kinds.h"

class StatTables {
 public:
  using BlockId = ::BlockId;
  using WeaponId = ::WeaponId;

  // Hit points are stored in table units and handed out times this factor,
  // because compatibility rates are in tenths (CompatibilityScript.h): the
  // normal rate 10 then takes exactly the impact in table units.
  static constexpr int HIT_POINT_SCALE = 10;

  // Fill values: what every entry holds before the kinds are set, and what a
  // refused kind gets.
  static constexpr int HIT_POINT_FILL = 0;                // hit points, table units
  static constexpr float BLOCK_MASS_FILL = 1.0f;          // rigid-body mass
  static constexpr int IMPACT_FILL = 0;                   // hit points per hit, table units
  static constexpr float WEAPON_MASS_FILL = 0.02f;        // rigid-body mass
  static constexpr float WEAPON_LAUNCH_TIME_FILL = 3.0f;  // seconds of action time
  static constexpr float WEAPON_SPEED_FILL = 8.0f;        // world units per second

  // Per BlockId (23 entries once built).
  std::vector<int> hitPointArray;     // starting hit points, table units
  std::vector<float> blockMassArray;  // rigid-body mass
  // Per WeaponId (20 entries once built).
  std::vector<int> impactArray;             // hit points taken per hit; negative heals
  std::vector<float> weaponMassArray;       // launched weapon's rigid-body mass
  std::vector<float> weaponLauchTimeArray;  // seconds from creation to launch
  std::vector<float> weaponSpeedArray;      // launch speed, world units per second, unsigned

  // A block's starting hit points: the table value times HIT_POINT_SCALE.
  int GetHitPoint(BlockId blockId);
  float GetBlockMass(BlockId blockId);
  int GetImpact(WeaponId weaponId);
  float GetWeaponMass(WeaponId weaponId);
  float GetWeaponLaunchTime(WeaponId weaponId);
  float GetWeaponSpeed(WeaponId weaponId);

 private:
  void MakeHitPointArray();
  void MakeBlockMassArray();
  void MakeImpactArray();
  void MakeWeaponMassArray();
  void MakeWeaponLauchTimeArray();
  void MakeWeaponSpeedArray();
};
