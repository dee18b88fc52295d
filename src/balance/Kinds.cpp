/*
 * Turns block and weapon kinds into text for log lines. The Describe functions build on the name
 * lookups, which test the range before they index a table, so a kind cast from a stray integer
 * still yields text. The tables go by position and must follow the order of the enumerations.
 */
#include "balance/Kinds.h"

#include <array>
#include <string>

namespace {

// Indexed by the enumeration value.
constexpr std::array<std::string_view, BLOCK_ID_COUNT> kBlockNames = {
    "ENGINE_BLOCK", "WOOD_BLOCK",   "METAL_BLOCK",  "BULLET_BLOCK",  "FIRE_BLOCK",    "ROCK_BLOCK",
    "LASER_BLOCK",  "MOTHER_BLOCK", "SLEEP_BLOCK",  "THUNDER_BLOCK", "STONE_BLOCK",   "NONE_BLOCK",
    "BOMB_BLOCK",   "NINJA_BLOCK",  "POISON_BLOCK", "OCTOPAS_BLOCK", "MISSILE_BLOCK", "MOTHER_CRAB_BLOCK",
    "CRAB_BLOCK",   "HEAL_BLOCK",   "BLACK_BLOCK",  "BUBBLE_BLOCK",  "BOSS_BLOCK",
};

// A name too many does not compile, but one too few leaves an empty name at the end, and a swapped
// pair goes unnoticed.
constexpr std::array<std::string_view, WEAPON_ID_COUNT> kWeaponNames = {
    "BULLET_WEAPON",  "ENGINE_WEAPON",  "SMALL_ENGINE_WEAPON",
    "FIRE_WEAPON",    "ROCK_WEAPON",    "LASER_WEAPON",
    "SLEEP_WEAPON",   "THUNDER_WEAPON", "THUNDER_WEAPON_PARTICLE",
    "NONE_WEAPON",    "BOMB_WEAPON",    "BOMB_EFFECT_WEAPON",
    "NINJA_WEAPON",   "EGG_WEAPON",     "POISON_WEAPON",
    "OCTOPAS_WEAPON", "MISSILE_WEAPON", "CRAB_EGG_WEAPON",
    "CRAB_WEAPON",    "HEAL_WEAPON",
};

}  // namespace

std::string_view BlockIdName(BlockId blockId) {
  return IsValidBlockId(blockId) ? kBlockNames[ToIndex(blockId)] : "UNKNOWN_BLOCK";
}

std::string_view WeaponIdName(WeaponId weaponId) {
  return IsValidWeaponId(weaponId) ? kWeaponNames[ToIndex(weaponId)] : "UNKNOWN_WEAPON";
}

// The number is printed even for an unknown kind, so a BlockId of 23 gives "UNKNOWN_BLOCK (23)".
std::string DescribeBlockId(BlockId blockId) {
  return std::string(BlockIdName(blockId)) + " (" + std::to_string(ToIndex(blockId)) + ")";
}

std::string DescribeWeaponId(WeaponId weaponId) {
  return std::string(WeaponIdName(weaponId)) + " (" + std::to_string(ToIndex(weaponId)) + ")";
}
