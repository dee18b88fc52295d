/*
 * Pins the number and the printed name of each block and weapon kind. Two tables spell out the
 * expected values by hand, and the tests run each row through ToIndex, the validity check and the
 * name lookup. The last test feeds in numbers that belong to no kind and expects a refusal and a
 * placeholder name. Renumbering or renaming a kind therefore shows up here before it can shift the
 * tables indexed by it.
 */
#include "balance/Kinds.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

// The number is kept beside the enumerator instead of being derived from it, so a kind inserted in
// the middle of the enumeration makes the later rows fail.
struct BlockKindCase {
  BlockId id;
  int value;
  std::string_view name;
};

struct WeaponKindCase {
  WeaponId id;
  int value;
  std::string_view name;
};

// The values are table indexes shared with the stat tables, the compatibility
// matrix and the level data, so each one is pinned here.
constexpr std::array<BlockKindCase, BLOCK_ID_COUNT> kBlockKinds = {{
    {BlockId::ENGINE_BLOCK, 0, "ENGINE_BLOCK"},    {BlockId::WOOD_BLOCK, 1, "WOOD_BLOCK"},
    {BlockId::METAL_BLOCK, 2, "METAL_BLOCK"},      {BlockId::BULLET_BLOCK, 3, "BULLET_BLOCK"},
    {BlockId::FIRE_BLOCK, 4, "FIRE_BLOCK"},        {BlockId::ROCK_BLOCK, 5, "ROCK_BLOCK"},
    {BlockId::LASER_BLOCK, 6, "LASER_BLOCK"},      {BlockId::MOTHER_BLOCK, 7, "MOTHER_BLOCK"},
    {BlockId::SLEEP_BLOCK, 8, "SLEEP_BLOCK"},      {BlockId::THUNDER_BLOCK, 9, "THUNDER_BLOCK"},
    {BlockId::STONE_BLOCK, 10, "STONE_BLOCK"},     {BlockId::NONE_BLOCK, 11, "NONE_BLOCK"},
    {BlockId::BOMB_BLOCK, 12, "BOMB_BLOCK"},       {BlockId::NINJA_BLOCK, 13, "NINJA_BLOCK"},
    {BlockId::POISON_BLOCK, 14, "POISON_BLOCK"},   {BlockId::OCTOPAS_BLOCK, 15, "OCTOPAS_BLOCK"},
    {BlockId::MISSILE_BLOCK, 16, "MISSILE_BLOCK"}, {BlockId::MOTHER_CRAB_BLOCK, 17, "MOTHER_CRAB_BLOCK"},
    {BlockId::CRAB_BLOCK, 18, "CRAB_BLOCK"},       {BlockId::HEAL_BLOCK, 19, "HEAL_BLOCK"},
    {BlockId::BLACK_BLOCK, 20, "BLACK_BLOCK"},     {BlockId::BUBBLE_BLOCK, 21, "BUBBLE_BLOCK"},
    {BlockId::BOSS_BLOCK, 22, "BOSS_BLOCK"},
}};

// The array has one slot per weapon kind. Too many rows do not compile, and a missing row leaves a
// zeroed slot whose name matches no weapon, so a new kind cannot be forgotten here.
constexpr std::array<WeaponKindCase, WEAPON_ID_COUNT> kWeaponKinds = {{
    {WeaponId::BULLET_WEAPON, 0, "BULLET_WEAPON"},
    {WeaponId::ENGINE_WEAPON, 1, "ENGINE_WEAPON"},
    {WeaponId::SMALL_ENGINE_WEAPON, 2, "SMALL_ENGINE_WEAPON"},
    {WeaponId::FIRE_WEAPON, 3, "FIRE_WEAPON"},
    {WeaponId::ROCK_WEAPON, 4, "ROCK_WEAPON"},
    {WeaponId::LASER_WEAPON, 5, "LASER_WEAPON"},
    {WeaponId::SLEEP_WEAPON, 6, "SLEEP_WEAPON"},
    {WeaponId::THUNDER_WEAPON, 7, "THUNDER_WEAPON"},
    {WeaponId::THUNDER_WEAPON_PARTICLE, 8, "THUNDER_WEAPON_PARTICLE"},
    {WeaponId::NONE_WEAPON, 9, "NONE_WEAPON"},
    {WeaponId::BOMB_WEAPON, 10, "BOMB_WEAPON"},
    {WeaponId::BOMB_EFFECT_WEAPON, 11, "BOMB_EFFECT_WEAPON"},
    {WeaponId::NINJA_WEAPON, 12, "NINJA_WEAPON"},
    {WeaponId::EGG_WEAPON, 13, "EGG_WEAPON"},
    {WeaponId::POISON_WEAPON, 14, "POISON_WEAPON"},
    {WeaponId::OCTOPAS_WEAPON, 15, "OCTOPAS_WEAPON"},
    {WeaponId::MISSILE_WEAPON, 16, "MISSILE_WEAPON"},
    {WeaponId::CRAB_EGG_WEAPON, 17, "CRAB_EGG_WEAPON"},
    {WeaponId::CRAB_WEAPON, 18, "CRAB_WEAPON"},
    {WeaponId::HEAL_WEAPON, 19, "HEAL_WEAPON"},
}};

TEST(Kinds, BlockValuesAndNames) {
  for (const auto& c : kBlockKinds) {
    // Adds the kind's name to a failure message, since the checks below are the same lines for
    // each row.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToIndex(c.id), c.value);
    EXPECT_TRUE(IsValidBlockId(c.id));
    EXPECT_EQ(BlockIdName(c.id), c.name);
  }
  // The described form is the name followed by the number in brackets. Other tests search error
  // lines for these two parts.
  EXPECT_EQ(DescribeBlockId(BlockId::MOTHER_CRAB_BLOCK), "MOTHER_CRAB_BLOCK (17)");
}

TEST(Kinds, WeaponValuesAndNames) {
  for (const auto& c : kWeaponKinds) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToIndex(c.id), c.value);
    EXPECT_TRUE(IsValidWeaponId(c.id));
    EXPECT_EQ(WeaponIdName(c.id), c.name);
  }
  EXPECT_EQ(DescribeWeaponId(WeaponId::HEAL_WEAPON), "HEAL_WEAPON (19)");
}

TEST(Kinds, ValuesOutsideTheEnumerationsAreInvalid) {
  // The value just below the range, the first one past it and one far outside. The count itself is
  // already invalid because kinds start at 0: with 23 blocks the last is 22.
  for (int value : {-1, BLOCK_ID_COUNT, 1000}) {
    const auto id = static_cast<BlockId>(value);
    EXPECT_FALSE(IsValidBlockId(id)) << value;
    // A bad number must give a fixed placeholder instead of reading outside the names, so the name
    // can be printed in an error without checking it first.
    EXPECT_EQ(BlockIdName(id), "UNKNOWN_BLOCK") << value;
  }
  for (int value : {-1, WEAPON_ID_COUNT, 1000}) {
    const auto id = static_cast<WeaponId>(value);
    EXPECT_FALSE(IsValidWeaponId(id)) << value;
    EXPECT_EQ(WeaponIdName(id), "UNKNOWN_WEAPON") << value;
  }
  // The placeholder alone would hide which value was wrong, so the description still carries the
  // raw number.
  EXPECT_EQ(DescribeWeaponId(static_cast<WeaponId>(-1)), "UNKNOWN_WEAPON (-1)");
}

}  // namespace
