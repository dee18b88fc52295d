#pragma once
// The kinds of blocks and weapons. Their values are the row and column numbers
// of the stat tables (StatTables.h) and of the compatibility matrix
// (CompatibilityScript.h), so they are fixed: never reorder or renumber them.
//
// Both enumerations are also reachable as GameControllerScript::BlockId and
// GameControllerScript::WeaponId through StatTables.
#include <string>
#include <string_view>

enum class BlockId : int {
  ENGINE_BLOCK = 0,
  WOOD_BLOCK = 1,
  METAL_BLOCK = 2,
  BULLET_BLOCK = 3,
  FIRE_BLOCK = 4,
  ROCK_BLOCK = 5,
  LASER_BLOCK = 6,
  MOTHER_BLOCK = 7,
  SLEEP_BLOCK = 8,
  THUNDER_BLOCK = 9,
  STONE_BLOCK = 10,
  NONE_BLOCK = 11,
  BOMB_BLOCK = 12,
  NINJA_BLOCK = 13,
  POISON_BLOCK = 14,
  OCTOPAS_BLOCK = 15,
  MISSILE_BLOCK = 16,
  MOTHER_CRAB_BLOCK = 17,
  CRAB_BLOCK = 18,
  HEAL_BLOCK = 19,
  BLACK_BLOCK = 20,
  BUBBLE_BLOCK = 21,
  BOSS_BLOCK = 22,
};

enum class WeaponId : int {
  BULLET_WEAPON = 0,
  ENGINE_WEAPON = 1,
  SMALL_ENGINE_WEAPON = 2,
  FIRE_WEAPON = 3,
  ROCK_WEAPON = 4,
  LASER_WEAPON = 5,
  SLEEP_WEAPON = 6,
  THUNDER_WEAPON = 7,
  THUNDER_WEAPON_PARTICLE = 8,
  NONE_WEAPON = 9,
  BOMB_WEAPON = 10,
  BOMB_EFFECT_WEAPON = 11,
  NINJA_WEAPON = 12,
  EGG_WEAPON = 13,
  POISON_WEAPON = 14,
  OCTOPAS_WEAPON = 15,
  MISSILE_WEAPON = 16,
  CRAB_EGG_WEAPON = 17,
  CRAB_WEAPON = 18,
  HEAL_WEAPON = 19,
};

// Number of values of each enumeration: the length of the block tables and the
// weapon tables, the rows and columns of the compatibility matrix.
inline constexpr int BLOCK_ID_COUNT = 23;
inline constexpr int WEAPON_ID_COUNT = 20;

// The enumeration value as a table index.
constexpr int ToIndex(BlockId blockId) { return static_cast<int>(blockId); }
constexpr int ToIndex(WeaponId weaponId) { return static_cast<int>(weaponId); }

// True for the values listed above; a kind made up by a cast from any other
// integer is false and must not be used as a table index.
constexpr bool IsValidBlockId(BlockId blockId) { return ToIndex(blockId) >= 0 && ToIndex(blockId) < BLOCK_ID_COUNT; }
constexpr bool IsValidWeaponId(WeaponId weaponId) {
  return ToIndex(weaponId) >= 0 && ToIndex(weaponId) < WEAPON_ID_COUNT;
}

// The enumeration name ("FIRE_BLOCK", "HEAL_WEAPON") for logs; "UNKNOWN_BLOCK"
// or "UNKNOWN_WEAPON" for a value outside the enumeration.
std::string_view BlockIdName(BlockId blockId);
std::string_view WeaponIdName(WeaponId weaponId);

// "FIRE_BLOCK (4)", or "UNKNOWN_BLOCK (-1)": the name and the number, for log lines.
std::string DescribeBlockId(BlockId blockId);
std::string DescribeWeaponId(WeaponId weaponId);
