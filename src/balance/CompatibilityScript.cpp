#include "balance/CompatibilityScript.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/Log.h"

namespace {

struct CompatibilityException {
  BlockId block;
  WeaponId weapon;
  int rate;  // tenths of the impact; negative heals
};

// Every pair not listed here takes the normal rate. Written in this order.
constexpr std::array<CompatibilityException, 23> kExceptions = {{
    // Wood burns and splits, but takes little from thunder, lasers and poison.
    {BlockId::WOOD_BLOCK, WeaponId::FIRE_WEAPON, 20},
    {BlockId::WOOD_BLOCK, WeaponId::THUNDER_WEAPON, 2},
    {BlockId::WOOD_BLOCK, WeaponId::LASER_WEAPON, 2},
    {BlockId::WOOD_BLOCK, WeaponId::NINJA_WEAPON, 30},
    {BlockId::WOOD_BLOCK, WeaponId::POISON_WEAPON, 2},
    // Metal shrugs off fire, stars and poison but conducts thunder and lasers.
    {BlockId::METAL_BLOCK, WeaponId::FIRE_WEAPON, 2},
    {BlockId::METAL_BLOCK, WeaponId::THUNDER_WEAPON, 50},
    {BlockId::METAL_BLOCK, WeaponId::LASER_WEAPON, 50},
    {BlockId::METAL_BLOCK, WeaponId::NINJA_WEAPON, 5},
    {BlockId::METAL_BLOCK, WeaponId::POISON_WEAPON, 2},
    {BlockId::BULLET_BLOCK, WeaponId::FIRE_WEAPON, 25},
    {BlockId::ENGINE_BLOCK, WeaponId::ENGINE_WEAPON, 20},
    // Thunder and laser feed each other: half the impact as healing.
    {BlockId::THUNDER_BLOCK, WeaponId::LASER_WEAPON, -5},
    {BlockId::LASER_BLOCK, WeaponId::THUNDER_WEAPON, -5},
    // Living blocks are poisoned five-fold; bubbles barely notice.
    {BlockId::HEAL_BLOCK, WeaponId::POISON_WEAPON, 50},
    {BlockId::MOTHER_BLOCK, WeaponId::POISON_WEAPON, 50},
    {BlockId::OCTOPAS_BLOCK, WeaponId::POISON_WEAPON, 50},
    {BlockId::MOTHER_CRAB_BLOCK, WeaponId::POISON_WEAPON, 50},
    {BlockId::HEAL_BLOCK, WeaponId::OCTOPAS_WEAPON, 50},
    {BlockId::BUBBLE_BLOCK, WeaponId::OCTOPAS_WEAPON, 1},
    {BlockId::BUBBLE_BLOCK, WeaponId::POISON_WEAPON, 1},
    {BlockId::CRAB_BLOCK, WeaponId::POISON_WEAPON, 50},
    // The sturdiest block shatters under rocks.
    {BlockId::STONE_BLOCK, WeaponId::ROCK_WEAPON, 500},
}};

bool HasFullMatrix() {
  const auto& matrix = CompatibilityScript::sCompatibilityArray;
  if (matrix.size() != static_cast<std::size_t>(BLOCK_ID_COUNT)) return false;
  for (const auto& row : matrix) {
    if (row.size() != static_cast<std::size_t>(WEAPON_ID_COUNT)) return false;
  }
  return true;
}

}  // namespace

void CompatibilityScript::OnFirstFrame() { BuildCompatibilityArray(); }

void CompatibilityScript::BuildCompatibilityArray() {
  sBlockSize = BLOCK_ID_COUNT;
  sWeaponSize = WEAPON_ID_COUNT;
  sCompatibilityArray.assign(static_cast<std::size_t>(sBlockSize),
                             std::vector<int>(static_cast<std::size_t>(sWeaponSize), NORMAL_RATE));
  MakeCompatibility();
}

void CompatibilityScript::MakeCompatibility() {
  if (!HasFullMatrix()) {
    eng::LogError("MakeCompatibility: the compatibility matrix is not " + std::to_string(BLOCK_ID_COUNT) + " x " +
                  std::to_string(WEAPON_ID_COUNT) + "; exceptions not written");
    return;
  }
  for (const CompatibilityException& cell : kExceptions) {
    sCompatibilityArray[ToIndex(cell.block)][ToIndex(cell.weapon)] = cell.rate;
  }
}

int CompatibilityScript::GetCompatibilityRate(BlockId block, WeaponId weapon) {
  if (!IsValidBlockId(block) || !IsValidWeaponId(weapon)) {
    eng::LogError("GetCompatibilityRate: BlockId " + DescribeBlockId(block) + ", WeaponId " + DescribeWeaponId(weapon) +
                  " is not a valid pair; returning " + std::to_string(NORMAL_RATE));
    return NORMAL_RATE;
  }
  if (!HasFullMatrix()) {
    if (!sCompatibilityArray.empty()) {
      eng::LogError("GetCompatibilityRate: the compatibility matrix has a wrong size; rebuilding it");
    }
    BuildCompatibilityArray();
  }
  return sCompatibilityArray[ToIndex(block)][ToIndex(weapon)];
}
