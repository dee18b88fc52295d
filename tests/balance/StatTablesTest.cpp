/*
 * Tests the tables of hit points, masses, impacts, launch times and speeds. The expected rows are
 * written out by hand and compared with what each getter returns. A getter fills its own table on
 * the first request and afterwards only reads it, so the tests look at the public arrays before
 * and after the calls. They also overwrite or prefill those arrays to show that existing contents
 * are kept. Kinds without an entry must give a neutral value and an error line.
 */
#include "balance/StatTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "balance/Kinds.h"
#include "support/LogLines.h"

namespace {

// Holds hit points twice because the stored number and the number handed out differ by a factor of
// ten: wood is stored as 1000 and handed out as 10000.
struct BlockRow {
  BlockId id;
  int tableHitPoint;  // what hitPointArray stores
  int hitPoint;       // what GetHitPoint hands out
  float mass;
};

// Impact may be negative, as for HEAL_WEAPON with -200, which gives hit points back instead of
// taking them.
struct WeaponRow {
  WeaponId id;
  int impact;
  float mass;
  float launchTime;
  float speed;
};

const std::vector<BlockRow> kBlockRows = {
    {BlockId::ENGINE_BLOCK, 10000, 100000, 100.0f}, {BlockId::WOOD_BLOCK, 1000, 10000, 1.0f},
    {BlockId::METAL_BLOCK, 5000, 50000, 10.0f},     {BlockId::BULLET_BLOCK, 1000, 10000, 1.0f},
    {BlockId::FIRE_BLOCK, 1000, 10000, 1.0f},       {BlockId::ROCK_BLOCK, 3000, 30000, 20.0f},
    {BlockId::LASER_BLOCK, 1500, 15000, 1.0f},      {BlockId::MOTHER_BLOCK, 3000, 30000, 4.0f},
    {BlockId::SLEEP_BLOCK, 2000, 20000, 1.0f},      {BlockId::THUNDER_BLOCK, 3000, 30000, 1.0f},
    {BlockId::STONE_BLOCK, 100000, 1000000, 10.0f}, {BlockId::NONE_BLOCK, 0, 0, 1.0f},
    {BlockId::BOMB_BLOCK, 2000, 20000, 1.0f},       {BlockId::NINJA_BLOCK, 2500, 25000, 1.0f},
    {BlockId::POISON_BLOCK, 2000, 20000, 1.0f},     {BlockId::OCTOPAS_BLOCK, 3000, 30000, 3.0f},
    {BlockId::MISSILE_BLOCK, 1500, 15000, 5.0f},    {BlockId::MOTHER_CRAB_BLOCK, 2000, 20000, 5.0f},
    {BlockId::CRAB_BLOCK, 1000, 10000, 2.0f},       {BlockId::HEAL_BLOCK, 1000, 10000, 1.0f},
    {BlockId::BLACK_BLOCK, 5000, 50000, 1.0f},      {BlockId::BUBBLE_BLOCK, 3000, 30000, 1.0f},
    {BlockId::BOSS_BLOCK, 5000, 50000, 10.0f},
};

const std::vector<WeaponRow> kWeaponRows = {
    {WeaponId::BULLET_WEAPON, 100, 0.02f, 1.5f, 10.0f},
    {WeaponId::ENGINE_WEAPON, 500, 0.5f, 2.0f, 10.0f},
    {WeaponId::SMALL_ENGINE_WEAPON, 150, 0.02f, 0.0f, 10.0f},
    {WeaponId::FIRE_WEAPON, 20, 0.0f, 8.0f, 0.0f},
    {WeaponId::ROCK_WEAPON, 30, 5.0f, 7.0f, 9.0f},
    {WeaponId::LASER_WEAPON, 50, 0.0f, 2.5f, 10.0f},
    {WeaponId::SLEEP_WEAPON, 1, 0.01f, 5.0f, 2.0f},
    {WeaponId::THUNDER_WEAPON, 100, 0.02f, 0.0f, 0.0f},
    {WeaponId::THUNDER_WEAPON_PARTICLE, 300, 0.02f, 11.0f, 0.0f},
    {WeaponId::NONE_WEAPON, 0, 0.0f, 0.0f, 0.0f},
    {WeaponId::BOMB_WEAPON, 10, 2.0f, 6.0f, 7.0f},
    {WeaponId::BOMB_EFFECT_WEAPON, 300, 5.0f, 0.0f, 0.0f},
    {WeaponId::NINJA_WEAPON, 150, 0.02f, 1.0f, 15.0f},
    {WeaponId::EGG_WEAPON, 10, 1.0f, 10.0f, 8.0f},
    {WeaponId::POISON_WEAPON, 100, 0.1f, 6.0f, 0.0f},
    {WeaponId::OCTOPAS_WEAPON, 20, 0.1f, 5.0f, 0.0f},
    {WeaponId::MISSILE_WEAPON, 350, 2.0f, 5.5f, 0.0f},
    {WeaponId::CRAB_EGG_WEAPON, 10, 1.0f, 5.0f, 8.0f},
    {WeaponId::CRAB_WEAPON, 150, 0.1f, 5.0f, 8.0f},
    {WeaponId::HEAL_WEAPON, -200, 0.1f, 5.0f, 0.0f},
};

TEST(StatTables, BlockValuesWithHitPointsHandedOutTimesTen) {
  // A vector takes any number of rows, so a kind without a row would go untested if the count were
  // not checked first.
  ASSERT_EQ(kBlockRows.size(), static_cast<size_t>(BLOCK_ID_COUNT));
  LogLines log;
  StatTables tables;
  for (const BlockRow& row : kBlockRows) {
    SCOPED_TRACE(BlockIdName(row.id));
    // Has to come before the look at hitPointArray on the next line, because this call is what
    // fills the array.
    EXPECT_EQ(tables.GetHitPoint(row.id), row.hitPoint);
    EXPECT_EQ(tables.hitPointArray[ToIndex(row.id)], row.tableHitPoint);
    EXPECT_EQ(tables.GetBlockMass(row.id), row.mass);
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST(StatTables, WeaponValues) {
  ASSERT_EQ(kWeaponRows.size(), static_cast<size_t>(WEAPON_ID_COUNT));
  LogLines log;
  StatTables tables;
  for (const WeaponRow& row : kWeaponRows) {
    SCOPED_TRACE(WeaponIdName(row.id));
    EXPECT_EQ(tables.GetImpact(row.id), row.impact);
    // Compared exactly, without a tolerance: the getter has to return the very float written in
    // the row.
    EXPECT_EQ(tables.GetWeaponMass(row.id), row.mass);
    EXPECT_EQ(tables.GetWeaponLaunchTime(row.id), row.launchTime);
    EXPECT_EQ(tables.GetWeaponSpeed(row.id), row.speed);
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST(StatTables, EachTableIsBuiltOnItsFirstAskAtFullLength) {
  StatTables tables;
  // A new holder starts with no tables, and emptiness is what marks a table as not yet built.
  EXPECT_TRUE(tables.hitPointArray.empty());
  EXPECT_EQ(tables.GetHitPoint(BlockId::ENGINE_BLOCK), 100000);
  EXPECT_EQ(tables.hitPointArray.size(), 23u);
  // Only the table asked for is built.
  EXPECT_TRUE(tables.blockMassArray.empty());
  EXPECT_TRUE(tables.impactArray.empty());

  // Called just to build the tables; the results do not matter here.
  tables.GetBlockMass(BlockId::WOOD_BLOCK);
  tables.GetImpact(WeaponId::BULLET_WEAPON);
  tables.GetWeaponMass(WeaponId::BULLET_WEAPON);
  tables.GetWeaponLaunchTime(WeaponId::BULLET_WEAPON);
  tables.GetWeaponSpeed(WeaponId::BULLET_WEAPON);
  EXPECT_EQ(tables.blockMassArray.size(), 23u);
  EXPECT_EQ(tables.impactArray.size(), 20u);
  EXPECT_EQ(tables.weaponMassArray.size(), 20u);
  // Block tables have 23 entries and weapon tables 20, one per kind, even though a single kind was
  // asked for.
  EXPECT_EQ(tables.weaponLauchTimeArray.size(), 20u);
  EXPECT_EQ(tables.weaponSpeedArray.size(), 20u);
}

TEST(StatTables, BuiltTableIsNeverRebuilt) {
  StatTables tables;
  tables.GetHitPoint(BlockId::WOOD_BLOCK);
  tables.GetWeaponLaunchTime(WeaponId::BULLET_WEAPON);
  // Marks the built table with a value it would not hold by itself. A rebuild would bring back
  // 1000 and the getter would give 10000.
  tables.hitPointArray[ToIndex(BlockId::WOOD_BLOCK)] = 7;
  tables.weaponLauchTimeArray[ToIndex(WeaponId::BULLET_WEAPON)] = 0.25f;
  // 70 from a stored 7: the factor of ten is applied on each read and is never written back into
  // the table.
  EXPECT_EQ(tables.GetHitPoint(BlockId::WOOD_BLOCK), 70);
  EXPECT_EQ(tables.GetWeaponLaunchTime(WeaponId::BULLET_WEAPON), 0.25f);
}

TEST(StatTables, PrefilledTableIsUsedAsItStands) {
  StatTables tables;
  // Filled before any getter has run. The ninja weapon's usual speed is 15, so getting 1.5 shows
  // that the filled table was left alone.
  tables.weaponSpeedArray.assign(WEAPON_ID_COUNT, 1.5f);
  EXPECT_EQ(tables.GetWeaponSpeed(WeaponId::NINJA_WEAPON), 1.5f);
  EXPECT_EQ(tables.weaponSpeedArray.size(), 20u);
}

TEST(StatTables, ShortPrefilledTableRefusesKindsPastItsEnd) {
  LogLines log;
  StatTables tables;
  // One entry, so only kind 0 can be answered: 5 x 10 = 50, with nothing logged.
  tables.hitPointArray = {5};
  tables.weaponMassArray = {0.5f, 0.5f};
  EXPECT_EQ(tables.GetHitPoint(BlockId::ENGINE_BLOCK), 50);
  EXPECT_TRUE(log.errors.empty());

  // The kind is valid, but its index 22 lies past the single entry. The getter has to check the
  // length of the table as well as the range of the enumeration.
  EXPECT_EQ(tables.GetHitPoint(BlockId::BOSS_BLOCK), 0);
  EXPECT_TRUE(log.HasErrorWith({"GetHitPoint", "BOSS_BLOCK", "22"}));
  // Index 19 is past the two entries, so the fallback mass is returned, not the 0.5 of the
  // neighbouring ones.
  EXPECT_EQ(tables.GetWeaponMass(WeaponId::HEAL_WEAPON), StatTables::WEAPON_MASS_FILL);
  EXPECT_TRUE(log.HasErrorWith({"GetWeaponMass", "HEAL_WEAPON", "19"}));
  // A short table is neither extended nor rebuilt. The compatibility matrix behaves differently: a
  // wrong size there leads to a rebuild.
  EXPECT_EQ(tables.hitPointArray.size(), 1u);
}

// A getter called with a made-up kind, and what it must hand back.
struct RefusalCase {
  // Used in the failure trace and also searched for in the error line, so it must be spelled like
  // the getter itself.
  std::string getter;
  // Returns double so that getters of int and of float fit in one list; both convert to it without
  // loss.
  std::function<double(StatTables&, int)> call;
  // Written as double(0.02f) for the weapon mass, because 0.02 as a double is a slightly different
  // number and would not compare equal.
  double neutral;
  int firstInvalid;  // the number of values of the enumeration
};

TEST(StatTables, KindOutsideEnumerationIsRefusedWithNeutralValue) {
  // Turns plain numbers into kinds, which is how values outside the enumeration reach the getters.
  const auto block = [](int v) { return static_cast<BlockId>(v); };
  const auto weapon = [](int v) { return static_cast<WeaponId>(v); };
  const std::vector<RefusalCase> cases = {
      {"GetHitPoint", [&](StatTables& t, int v) { return t.GetHitPoint(block(v)); }, 0.0, BLOCK_ID_COUNT},
      {"GetBlockMass", [&](StatTables& t, int v) { return t.GetBlockMass(block(v)); }, 1.0, BLOCK_ID_COUNT},
      {"GetImpact", [&](StatTables& t, int v) { return t.GetImpact(weapon(v)); }, 0.0, WEAPON_ID_COUNT},
      {"GetWeaponMass", [&](StatTables& t, int v) { return t.GetWeaponMass(weapon(v)); }, double(0.02f),
       WEAPON_ID_COUNT},
      {"GetWeaponLaunchTime", [&](StatTables& t, int v) { return t.GetWeaponLaunchTime(weapon(v)); }, 3.0,
       WEAPON_ID_COUNT},
      {"GetWeaponSpeed", [&](StatTables& t, int v) { return t.GetWeaponSpeed(weapon(v)); }, 8.0, WEAPON_ID_COUNT},
  };
  for (const RefusalCase& c : cases) {
    // Just below the range, the first value past it, and one so large that using it as an index
    // would land far outside a table.
    for (int value : {-1, c.firstInvalid, 1 << 20}) {
      SCOPED_TRACE(c.getter + " " + std::to_string(value));
      // Log and tables are made anew for each value, so the error count starts at 0 and the
      // refusal is the first thing asked of the holder.
      LogLines log;
      StatTables tables;
      EXPECT_EQ(c.call(tables, value), c.neutral);
      // Must hold before errors[0] is read in the message below.
      ASSERT_EQ(log.errors.size(), 1u);
      EXPECT_TRUE(log.HasErrorWith({c.getter, std::to_string(value)})) << log.errors[0];
      // The same holder still answers for real kinds.
      EXPECT_GE(c.call(tables, 0), 0.0);
      // Still the one line from the refusal: the request for kind 0 in between is answered without
      // logging anything.
      EXPECT_EQ(log.errors.size(), 1u);
    }
  }
}

}  // namespace
