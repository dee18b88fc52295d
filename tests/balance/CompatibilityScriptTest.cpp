/*
 * Tests the matrix that says how strongly each weapon acts on each block. Expected values come
 * from one list of exceptions plus a default of 10, and they are compared both with
 * GetCompatibilityRate and with the raw static array. The matrix may be built by OnFirstFrame or
 * by the first lookup, and the tests cover both ways as well as a matrix of the wrong size and
 * kinds out of range. Because the array is static and shared, the fixture empties it around each
 * test. The last test multiplies rates with impacts from StatTables to check that the two scales
 * fit.
 */
#include "balance/CompatibilityScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/Kinds.h"
#include "balance/StatTables.h"
#include "support/LogLines.h"

namespace {

// One expected cell. The rate counts in tenths: 10 is the normal effect, 20 double, 5 half, and a
// negative rate turns damage into healing.
struct Cell {
  BlockId block;
  WeaponId weapon;
  int rate;
};

// The only pairs that differ from the normal rate 10.
const std::vector<Cell> kExceptions = {
    {BlockId::WOOD_BLOCK, WeaponId::FIRE_WEAPON, 20},      {BlockId::WOOD_BLOCK, WeaponId::THUNDER_WEAPON, 2},
    {BlockId::WOOD_BLOCK, WeaponId::LASER_WEAPON, 2},      {BlockId::WOOD_BLOCK, WeaponId::NINJA_WEAPON, 30},
    {BlockId::WOOD_BLOCK, WeaponId::POISON_WEAPON, 2},     {BlockId::METAL_BLOCK, WeaponId::FIRE_WEAPON, 2},
    {BlockId::METAL_BLOCK, WeaponId::THUNDER_WEAPON, 50},  {BlockId::METAL_BLOCK, WeaponId::LASER_WEAPON, 50},
    {BlockId::METAL_BLOCK, WeaponId::NINJA_WEAPON, 5},     {BlockId::METAL_BLOCK, WeaponId::POISON_WEAPON, 2},
    {BlockId::BULLET_BLOCK, WeaponId::FIRE_WEAPON, 25},    {BlockId::ENGINE_BLOCK, WeaponId::ENGINE_WEAPON, 20},
    {BlockId::THUNDER_BLOCK, WeaponId::LASER_WEAPON, -5},  {BlockId::LASER_BLOCK, WeaponId::THUNDER_WEAPON, -5},
    {BlockId::HEAL_BLOCK, WeaponId::POISON_WEAPON, 50},    {BlockId::MOTHER_BLOCK, WeaponId::POISON_WEAPON, 50},
    {BlockId::OCTOPAS_BLOCK, WeaponId::POISON_WEAPON, 50}, {BlockId::MOTHER_CRAB_BLOCK, WeaponId::POISON_WEAPON, 50},
    {BlockId::HEAL_BLOCK, WeaponId::OCTOPAS_WEAPON, 50},   {BlockId::BUBBLE_BLOCK, WeaponId::OCTOPAS_WEAPON, 1},
    {BlockId::BUBBLE_BLOCK, WeaponId::POISON_WEAPON, 1},   {BlockId::CRAB_BLOCK, WeaponId::POISON_WEAPON, 50},
    {BlockId::STONE_BLOCK, WeaponId::ROCK_WEAPON, 500},
};

// Takes plain indexes so that the loops over the whole matrix can use it. A pair that is not
// listed falls through to the normal rate.
int ExpectedRate(int block, int weapon) {
  for (const Cell& c : kExceptions) {
    if (ToIndex(c.block) == block && ToIndex(c.weapon) == weapon) return c.rate;
  }
  return 10;
}

// The matrix is process-wide: every test starts from a process that has not built it.
class Compatibility : public ::testing::Test {
 protected:
  // Emptied before and after, so neither an earlier test nor a later one in the same process meets
  // a matrix left over from here.
  void SetUp() override { Forget(); }
  void TearDown() override { Forget(); }
  static void Forget() {
    CompatibilityScript::sCompatibilityArray.clear();
    CompatibilityScript::sBlockSize = 0;
    CompatibilityScript::sWeaponSize = 0;
  }
  // GoogleTest makes a new fixture object for each test, so the error list starts empty each time.
  LogLines log;
};

TEST_F(Compatibility, FirstFrameBuildsTheFullMatrix) {
  CompatibilityScript script;
  script.OnFirstFrame();
  // Written as numbers rather than as the enumeration counts, so adding a block or weapon kind
  // fails here until the expectations are updated.
  EXPECT_EQ(CompatibilityScript::sBlockSize, 23);
  EXPECT_EQ(CompatibilityScript::sWeaponSize, 20);
  ASSERT_EQ(CompatibilityScript::sCompatibilityArray.size(), 23u);
  for (const auto& row : CompatibilityScript::sCompatibilityArray) ASSERT_EQ(row.size(), 20u);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(Compatibility, ExceptionsAndNormalRateEverywhereElse) {
  // The script object is gone after this line; the matrix stays because it belongs to the class.
  CompatibilityScript().OnFirstFrame();
  for (const Cell& c : kExceptions) {
    SCOPED_TRACE(std::string(BlockIdName(c.block)) + " x " + std::string(WeaponIdName(c.weapon)));
    EXPECT_EQ(CompatibilityScript::GetCompatibilityRate(c.block, c.weapon), c.rate);
  }
  // Rows are blocks, columns weapons: every cell, including the NONE_BLOCK row
  // and the NONE_WEAPON column, is 10 unless listed above.
  int differing = 0;
  for (int b = 0; b < BLOCK_ID_COUNT; ++b) {
    for (int w = 0; w < WEAPON_ID_COUNT; ++w) {
      const int rate = CompatibilityScript::GetCompatibilityRate(static_cast<BlockId>(b), static_cast<WeaponId>(w));
      EXPECT_EQ(rate, ExpectedRate(b, w))
          << BlockIdName(static_cast<BlockId>(b)) << " x " << WeaponIdName(static_cast<WeaponId>(w));
      // The lookup and the raw cell must agree, which fixes the index order as block first, then
      // weapon. Swapped indexes would already run past the 20 columns at block 20.
      EXPECT_EQ(CompatibilityScript::sCompatibilityArray[b][w], rate);
      differing += rate != 10;
    }
  }
  // The number of entries in kExceptions; the other 437 of the 460 cells hold 10. That it equals
  // the number of block kinds is a coincidence.
  EXPECT_EQ(differing, 23);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(Compatibility, RebuildOnEachScreenLoadRestoresTheSameMatrix) {
  CompatibilityScript().OnFirstFrame();
  const auto first = CompatibilityScript::sCompatibilityArray;
  // Spoils one cell, fire block against bullet, so the comparison can tell a real rebuild from a
  // matrix merely left alone. The copy taken above is unaffected.
  CompatibilityScript::sCompatibilityArray[ToIndex(BlockId::FIRE_BLOCK)][0] = 99;
  CompatibilityScript second;
  second.OnFirstFrame();
  second.OnFrame();
  EXPECT_EQ(CompatibilityScript::sCompatibilityArray, first);
}

TEST_F(Compatibility, RateBeforeAnyFirstFrameBuildsTheMatrix) {
  // No script has run here. An unbuilt matrix is a normal state, so the lookup fills it without
  // logging an error.
  EXPECT_EQ(CompatibilityScript::GetCompatibilityRate(BlockId::STONE_BLOCK, WeaponId::ROCK_WEAPON), 500);
  EXPECT_EQ(CompatibilityScript::sCompatibilityArray.size(), 23u);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(Compatibility, WronglySizedMatrixIsRebuiltNotOverrun) {
  // One row of two cells, while the lookup below needs row 22, column 19. Unlike the unbuilt case,
  // this one must be logged.
  CompatibilityScript::sCompatibilityArray = {{1, 2}};
  EXPECT_EQ(CompatibilityScript::GetCompatibilityRate(BlockId::BOSS_BLOCK, WeaponId::HEAL_WEAPON), 10);
  // The default of 10 alone would not show that the exceptions were written again after the
  // rebuild; this cell does.
  EXPECT_EQ(CompatibilityScript::GetCompatibilityRate(BlockId::STONE_BLOCK, WeaponId::ROCK_WEAPON), 500);
  EXPECT_TRUE(log.HasErrorWith({"GetCompatibilityRate", "wrong size"}));
}

TEST_F(Compatibility, ExceptionsNeedAMatrixToWriteInto) {
  // Writes the exceptions into existing cells and does not create the matrix, so the rows have to
  // be built before it is called.
  CompatibilityScript::MakeCompatibility();
  EXPECT_TRUE(CompatibilityScript::sCompatibilityArray.empty());
  EXPECT_TRUE(log.HasErrorWith({"MakeCompatibility"}));
}

TEST_F(Compatibility, KindOutsideEnumerationIsRefusedWithNormalRate) {
  CompatibilityScript().OnFirstFrame();
  const struct {
    int block;
    int weapon;
    std::string named;  // the value the error line must name
  } cases[] = {
      {-1, 0, "-1"}, {23, 0, "23"}, {0, 20, "20"}, {10, -7, "-7"}, {1 << 20, 1 << 20, std::to_string(1 << 20)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.block) + ", " + std::to_string(c.weapon));
    // The log lives for the whole test, so it is emptied for each case to count that case's errors
    // alone. The last case has two bad values and still gives a single line.
    log.errors.clear();
    EXPECT_EQ(CompatibilityScript::GetCompatibilityRate(static_cast<BlockId>(c.block), static_cast<WeaponId>(c.weapon)),
              10);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.HasErrorWith({"GetCompatibilityRate", c.named})) << log.errors[0];
  }
}

// The scales of the stat tables and the matrix fit together: impact x rate is
// what a hit takes from hit points handed out at ten times their table value.
TEST_F(Compatibility, ImpactTimesRateInHitPoints) {
  StatTables tables;
  const struct {
    BlockId block;
    WeaponId weapon;
    int taken;  // hit points; negative heals
  } cases[] = {
      {BlockId::WOOD_BLOCK, WeaponId::BULLET_WEAPON, 1000},     // normal: 100 table units
      {BlockId::THUNDER_BLOCK, WeaponId::LASER_WEAPON, -250},   // laser heals thunder
      {BlockId::STONE_BLOCK, WeaponId::ROCK_WEAPON, 15000},     // rocks shatter stone
      {BlockId::ENGINE_BLOCK, WeaponId::ENGINE_WEAPON, 10000},  // double
      {BlockId::FIRE_BLOCK, WeaponId::HEAL_WEAPON, -2000},      // heal weapon heals
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(BlockIdName(c.block)) + " x " + std::string(WeaponIdName(c.weapon)));
    // Worked through: bullet on wood is 100 x 10 = 1000, laser on thunder 50 x -5 = -250, rock on
    // stone 30 x 500 = 15000. The first lookup also builds the matrix.
    EXPECT_EQ(tables.GetImpact(c.weapon) * CompatibilityScript::GetCompatibilityRate(c.block, c.weapon), c.taken);
  }
  // A normal hit removes exactly the impact in table units.
  EXPECT_EQ(tables.GetHitPoint(BlockId::WOOD_BLOCK) - 1000, 10 * (1000 - 100));
}

}  // namespace
