/*
 * Holds the figures of block and weapon kinds as constant rows and serves them through one table
 * per figure. A getter hands its table, the matching Make method and a fallback to ReadEntry,
 * which builds the table if it is empty and then indexes it by kind. The Make methods go through
 * BuildTable, which copies one column of the rows. A table that already has entries is read as it
 * stands, so figures put there beforehand win over the rows until its Make method runs.
 */
#include "balance/StatTables.h"

#include <array>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace {

struct BlockStats {
  BlockId blockId;
  int hitPoint;  // table units; blocks receive ten times this
  float mass;
};

struct WeaponStats {
  WeaponId weaponId;
  // Signed: HEAL_WEAPON has -200, and GetImpact passes the sign on.
  int impact;
  float mass;
  float launchTime;  // seconds
  float speed;       // world units per second
};

// One row per block kind.
constexpr std::array<BlockStats, BLOCK_ID_COUNT> kBlockStats = {{
    {BlockId::ENGINE_BLOCK, 10000, 100.0f}, {BlockId::WOOD_BLOCK, 1000, 1.0f},
    {BlockId::METAL_BLOCK, 5000, 10.0f},    {BlockId::BULLET_BLOCK, 1000, 1.0f},
    {BlockId::FIRE_BLOCK, 1000, 1.0f},      {BlockId::ROCK_BLOCK, 3000, 20.0f},
    {BlockId::LASER_BLOCK, 1500, 1.0f},     {BlockId::MOTHER_BLOCK, 3000, 4.0f},
    {BlockId::SLEEP_BLOCK, 2000, 1.0f},     {BlockId::THUNDER_BLOCK, 3000, 1.0f},
    {BlockId::STONE_BLOCK, 100000, 10.0f},  {BlockId::NONE_BLOCK, 0, 1.0f},
    {BlockId::BOMB_BLOCK, 2000, 1.0f},      {BlockId::NINJA_BLOCK, 2500, 1.0f},
    {BlockId::POISON_BLOCK, 2000, 1.0f},    {BlockId::OCTOPAS_BLOCK, 3000, 3.0f},
    {BlockId::MISSILE_BLOCK, 1500, 5.0f},   {BlockId::MOTHER_CRAB_BLOCK, 2000, 5.0f},
    {BlockId::CRAB_BLOCK, 1000, 2.0f},      {BlockId::HEAL_BLOCK, 1000, 1.0f},
    {BlockId::BLACK_BLOCK, 5000, 1.0f},     {BlockId::BUBBLE_BLOCK, 3000, 1.0f},
    {BlockId::BOSS_BLOCK, 5000, 10.0f},
}};

// One row per weapon kind.
constexpr std::array<WeaponStats, WEAPON_ID_COUNT> kWeaponStats = {{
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
}};

// These overloads let EachKindOnce and BuildTable read the kind from either row type.
constexpr BlockId KindOf(const BlockStats& row) { return row.blockId; }
constexpr WeaponId KindOf(const WeaponStats& row) { return row.weaponId; }

// Every kind has exactly one row (rows may come in any order).
template <typename Row, std::size_t N>
constexpr bool EachKindOnce(const std::array<Row, N>& rows) {
  std::array<int, N> seen{};
  for (const Row& row : rows) {
    const int index = ToIndex(KindOf(row));
    // The range is tested first, so seen is indexed only with a valid number. N rows with N
    // different kinds from 0 to N - 1 leave no kind out, so no second pass for missing ones is
    // needed.
    if (index < 0 || index >= static_cast<int>(N) || seen[index]++ != 0) return false;
  }
  return true;
}
// Leaving out the BOSS_BLOCK row, say, would zero the last element; its kind 0 repeats
// ENGINE_BLOCK, and the build stops here.
static_assert(EachKindOnce(kBlockStats), "one row per block kind");
static_assert(EachKindOnce(kWeaponStats), "one row per weapon kind");

// Creates the table at full length, fills every entry, then sets each kind's value.
template <typename T, typename Row, std::size_t N>
void BuildTable(std::vector<T>& table, int length, T fill, const std::array<Row, N>& rows, T Row::*column) {
  // assign discards earlier contents, so a rebuild starts from the fill. The rows are then written
  // without a bounds check: length must cover each kind, which the asserts above and the callers'
  // counts ensure.
  table.assign(static_cast<std::size_t>(length), fill);
  for (const Row& row : rows) {
    table[static_cast<std::size_t>(ToIndex(KindOf(row)))] = row.*column;
  }
}

bool IsValid(BlockId id) { return IsValidBlockId(id); }
bool IsValid(WeaponId id) { return IsValidWeaponId(id); }
std::string Describe(BlockId id) { return "BlockId " + DescribeBlockId(id); }
std::string Describe(WeaponId id) { return "WeaponId " + DescribeWeaponId(id); }

template <typename T>
std::string FormatValue(T value) {
  // A stream prints 0.02f as 0.02, where std::to_string would give 0.020000.
  std::ostringstream out;
  out << value;
  return out.str();
}

// The entry of one kind, building the table first when it is empty. A kind
// outside its enumeration, or one past the end of a short pre-filled table, is
// refused with an error line and gets the neutral value.
template <typename T, typename Id, typename Build>
T ReadEntry(std::vector<T>& table, Build build, Id id, std::string_view getter, std::string_view tableName, T neutral) {
  // Comes before the build, so a refused kind leaves an empty table empty, and before the cast,
  // which would turn -1 into a huge index.
  if (!IsValid(id)) {
    eng::LogError(std::string(getter) + ": " + Describe(id) + " is not a valid kind; returning " +
                  FormatValue(neutral));
    return neutral;
  }
  // Only an empty table is built. A short one filled beforehand is kept, and the size test below
  // guards its missing kinds: with 5 entries, BlockId 7 is refused.
  if (table.empty()) build();
  const auto index = static_cast<std::size_t>(ToIndex(id));
  if (index >= table.size()) {
    eng::LogError(std::string(getter) + ": " + std::string(tableName) + " holds " + std::to_string(table.size()) +
                  " entries, none for " + Describe(id) + "; returning " + FormatValue(neutral));
    return neutral;
  }
  return table[index];
}

}  // namespace

// The scale multiplies whatever ReadEntry returns, the fallback included, while the table and the
// logged fallback stay in table units. WOOD_BLOCK has 1000 in its row, so the result is 1000 *
// HIT_POINT_SCALE.
int StatTables::GetHitPoint(BlockId blockId) {
  return HIT_POINT_SCALE *
         ReadEntry(
             hitPointArray, [this] { MakeHitPointArray(); }, blockId, "GetHitPoint", "hitPointArray", HIT_POINT_FILL);
}

float StatTables::GetBlockMass(BlockId blockId) {
  return ReadEntry(
      blockMassArray, [this] { MakeBlockMassArray(); }, blockId, "GetBlockMass", "blockMassArray", BLOCK_MASS_FILL);
}

int StatTables::GetImpact(WeaponId weaponId) {
  return ReadEntry(
      impactArray, [this] { MakeImpactArray(); }, weaponId, "GetImpact", "impactArray", IMPACT_FILL);
}

float StatTables::GetWeaponMass(WeaponId weaponId) {
  return ReadEntry(
      weaponMassArray, [this] { MakeWeaponMassArray(); }, weaponId, "GetWeaponMass", "weaponMassArray",
      WEAPON_MASS_FILL);
}

// The table name in the log text is a plain string, so it has to be changed along with the member.
float StatTables::GetWeaponLaunchTime(WeaponId weaponId) {
  return ReadEntry(
      weaponLauchTimeArray, [this] { MakeWeaponLauchTimeArray(); }, weaponId, "GetWeaponLaunchTime",
      "weaponLauchTimeArray", WEAPON_LAUNCH_TIME_FILL);
}

float StatTables::GetWeaponSpeed(WeaponId weaponId) {
  return ReadEntry(
      weaponSpeedArray, [this] { MakeWeaponSpeedArray(); }, weaponId, "GetWeaponSpeed", "weaponSpeedArray",
      WEAPON_SPEED_FILL);
}

// The pointer to member picks the column, and its type must match the table's elements: int here,
// float for the masses.
void StatTables::MakeHitPointArray() {
  BuildTable(hitPointArray, BLOCK_ID_COUNT, HIT_POINT_FILL, kBlockStats, &BlockStats::hitPoint);
}

void StatTables::MakeBlockMassArray() {
  BuildTable(blockMassArray, BLOCK_ID_COUNT, BLOCK_MASS_FILL, kBlockStats, &BlockStats::mass);
}

// Rows land by kind, not by position in the list: FIRE_WEAPON's 20 goes to impactArray[3].
void StatTables::MakeImpactArray() {
  BuildTable(impactArray, WEAPON_ID_COUNT, IMPACT_FILL, kWeaponStats, &WeaponStats::impact);
}

void StatTables::MakeWeaponMassArray() {
  BuildTable(weaponMassArray, WEAPON_ID_COUNT, WEAPON_MASS_FILL, kWeaponStats, &WeaponStats::mass);
}

void StatTables::MakeWeaponLauchTimeArray() {
  BuildTable(weaponLauchTimeArray, WEAPON_ID_COUNT, WEAPON_LAUNCH_TIME_FILL, kWeaponStats, &WeaponStats::launchTime);
}

// A 0 in a row is a value like any other and replaces the fill too, as for MISSILE_WEAPON.
void StatTables::MakeWeaponSpeedArray() {
  BuildTable(weaponSpeedArray, WEAPON_ID_COUNT, WEAPON_SPEED_FILL, kWeaponStats, &WeaponStats::speed);
}
