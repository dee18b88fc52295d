// The shape catalogue: layouts per kind and variant, the name parser, and the
// geometry the block templates are drawn for.
#include "shapes/ShapeLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace shapes {
namespace {

// Checks the shape catalogue in two ways: against hand-written tables, and against rules that must
// hold across its layouts. The table tests find a layout by its template name through Layout and
// compare its blocks and joins with a row. The catalogue-wide tests walk AllShapeLayouts instead,
// so a newly added layout is checked without a new row. The geometry tests turn block entries into
// edge boxes with BoxOf and measure those on the cell grid with Phase. The tables and helpers hold
// no changing state, so the tests can run in any order.
constexpr JoinTiming D = JoinTiming::Deferred;
constexpr JoinTiming A = JoinTiming::AtOnce;

// Hands back a reference so that callers need no null check. A missing name records a failure and
// yields a layout with no blocks or joins, so the caller's loops simply run zero times.
// ADD_FAILURE is used because the ASSERT macros only compile in functions that return void.
const ShapeLayout& Layout(std::string_view name) {
  const ShapeLayout* layout = FindShapeLayout(name);
  if (layout == nullptr) {
    ADD_FAILURE() << "no layout for " << name;
    // Static, because the reference returned below must stay valid after this function ends.
    static const ShapeLayout kNone{'?', '?', {}, {}};
    return kNone;
  }
  return *layout;
}

std::string Describe(const ShapeLayout& layout) {
  // The std::string on the left matters: a bare literal plus a char would move a pointer instead
  // of appending the letter.
  return std::string("kind ") + layout.kind + " variant " + layout.variant;
}

// ---------------------------------------------------------------------------
// Block counts per kind and variant.
// ---------------------------------------------------------------------------

struct CountCase {
  std::string_view shape;
  // Compared as a whole map, so a template that the row does not list fails the test just as a
  // wrong count does.
  std::map<std::string_view, int> blocks;  // template -> how many
  int joins;
  int atOnce;  // how many of the joins are made at once
};

// Joins form no loops here, so a shape of n connected blocks has n - 1 of them: ShapeH1Pref has 2
// + 2 = 4 blocks and 3 joins. ShapeB1Pref has 5 blocks but also 3 joins, because its head is left
// unjoined. A single block has none.
const CountCase kCountCases[] = {
    {"ShapeH1Pref", {{"WoodBlockPref", 2}, {"BulletBlockPref", 2}}, 3, 0},
    {"ShapeH2Pref", {{"MetalBlockPref", 2}, {"BulletBlockPref", 1}, {"WoodBlockPref", 1}}, 3, 0},
    {"ShapeH3Pref", {{"MetalBlockPref", 4}}, 3, 0},
    {"ShapeH4Pref", {{"WoodBlockPref", 3}, {"HealBlockPref", 1}}, 3, 0},
    {"ShapeH5Pref", {{"BubbleBlockPref", 4}}, 3, 0},
    {"ShapeHxPref", {{"WoodBlockPref", 1}}, 0, 0},
    {"ShapeHyPref", {{"WoodBlockPref", 3}}, 2, 2},
    {"ShapeI1Pref", {{"WoodBlockPref", 2}, {"MetalBlockPref", 2}}, 3, 0},
    {"ShapeI2Pref", {{"HealBlockPref", 4}}, 3, 0},
    {"ShapeI3Pref", {{"BombBlockPref", 1}}, 0, 0},
    {"ShapeI4Pref", {{"SleepBlockPref", 1}, {"WoodBlockPref", 2}}, 2, 2},
    {"ShapeJ1Pref", {{"LaserBlockPref", 1}, {"WoodBlockPref", 2}}, 2, 0},
    {"ShapeJ2Pref", {{"PoisonBlockPref", 1}, {"WoodBlockPref", 2}}, 2, 0},
    {"ShapeJ3Pref", {{"BombBlockPref", 1}, {"WoodBlockPref", 3}}, 3, 0},
    {"ShapeJ4Pref", {{"ThunderBlockPref", 1}, {"WoodBlockPref", 2}}, 2, 0},
    {"ShapeJ5Pref", {{"MissileBlockPref", 1}, {"WoodBlockPref", 2}}, 2, 0},
    {"ShapeJ6Pref", {{"NinjaBlockPref", 2}, {"WoodBlockPref", 2}}, 3, 0},
    {"ShapeL1Pref", {{"BulletBlockPref", 1}, {"WoodBlockPref", 1}, {"MetalBlockPref", 2}}, 3, 0},
    {"ShapeL2Pref", {{"BulletBlockPref", 1}, {"WoodBlockPref", 1}, {"NinjaBlockPref", 1}, {"MetalBlockPref", 1}}, 3, 0},
    {"ShapeL3Pref", {{"MetalBlockPref", 4}}, 3, 0},
    {"ShapeL4Pref", {{"BulletBlockPref", 1}, {"WoodBlockPref", 1}, {"HealBlockPref", 1}, {"MetalBlockPref", 1}}, 3, 0},
    {"ShapeL5Pref", {{"HealBlockPref", 3}, {"NinjaBlockPref", 1}}, 3, 0},
    {"ShapeLxPref", {{"WoodBlockPref", 3}}, 2, 0},
    {"ShapeO1Pref", {{"MotherFireBlockPref", 1}}, 0, 0},
    {"ShapeO2Pref", {{"RockBlockPref", 1}}, 0, 0},
    {"ShapeO4Pref", {{"OctopasBlockPref", 1}}, 0, 0},
    {"ShapeO5Pref", {{"MotherCrabBlockPref", 1}}, 0, 0},
    {"ShapeT1Pref", {{"WoodBlockPref", 2}, {"BulletBlockPref", 2}}, 3, 0},
    {"ShapeT3Pref", {{"BombBlockPref", 1}}, 0, 0},
    {"ShapeT4Pref", {{"SleepBlockPref", 1}, {"WoodBlockPref", 2}}, 2, 0},
    {"ShapeT6Pref", {{"WoodBlockPref", 3}, {"BulletBlockPref", 1}}, 3, 0},
    {"ShapeT7Pref", {{"MetalBlockPref", 3}, {"BulletBlockPref", 1}}, 3, 0},
    {"ShapeX1Pref", {{"LaserBlockPref", 2}}, 1, 0},
    {"ShapeX2Pref", {{"WoodBlockPref", 2}, {"BulletBlockPref", 2}}, 3, 0},
    {"ShapeX3Pref", {{"BulletBlockPref", 4}}, 3, 0},
    {"ShapeX4Pref", {{"MissileBlockPref", 2}}, 1, 0},
    {"ShapeX5Pref", {{"ThunderBlockPref", 2}}, 1, 0},
    {"ShapeZ1Pref", {{"WoodBlockPref", 2}, {"MetalBlockPref", 2}}, 3, 0},
    {"ShapeZ2Pref", {{"MetalBlockPref", 2}, {"NinjaBlockPref", 2}}, 3, 0},
    {"ShapeZ3Pref", {{"MetalBlockPref", 4}}, 3, 0},
    {"ShapeZ4Pref", {{"BubbleBlockPref", 4}}, 3, 0},
    {"ShapeZ5Pref", {{"HealBlockPref", 4}}, 3, 0},
    {"ShapeZxPref", {{"WoodBlockPref", 1}}, 0, 0},
    {"ShapeZyPref", {{"WoodBlockPref", 3}}, 2, 0},
    {"ShapeB1Pref",
     {{"BossFaceBlcokPref", 1},
      {"BossLegsBlockPref", 1},
      {"BossBodyLeftBlockPref", 1},
      {"BossBlockRightBlockPref", 1},
      {"BossHeadBlockPref", 1}},
     3,
     3},
    {"ShapeE1Pref", {{"EngineBlockPref", 1}}, 0, 0},
    {"ShapeS1Pref", {{"FireBlockPref", 1}}, 0, 0},
    {"ShapeS2Pref", {{"EngineWeaponDummyBlockPref", 1}}, 0, 0},
    {"ShapeS3Pref", {{"CrabBlockPref", 1}}, 0, 0},
    // Unlisted variants fall to the kind's default.
    {"ShapeH9Pref", {{"WoodBlockPref", 4}}, 3, 0},
    {"ShapeJ7Pref", {{"WoodBlockPref", 4}}, 3, 0},
    {"ShapeLzPref", {{"WoodBlockPref", 4}}, 3, 0},
    {"ShapeO9Pref", {{"MotherFireBlockPref", 1}}, 0, 0},
    {"ShapeS7Pref", {{"FireBlockPref", 1}}, 0, 0},
    {"ShapeT8Pref", {{"WoodBlockPref", 4}}, 3, 0},
    {"ShapeX7Pref", {{"WoodBlockPref", 4}}, 3, 0},
    {"ShapeE4Pref(Clone)", {{"EngineBlockPref", 1}}, 0, 0},
    // Kinds whose other variants build nothing.
    {"ShapeB2Pref", {}, 0, 0},
    {"ShapeQ8Pref", {}, 0, 0},
};

TEST(ShapeLayouts, BlockAndJoinCountsPerVariant) {
  for (const CountCase& c : kCountCases) {
    SCOPED_TRACE(std::string(c.shape));
    const ShapeLayout& layout = Layout(c.shape);
    std::map<std::string_view, int> counts;
    // The first use of a template creates its count at 0 before the increment. A layout without
    // blocks leaves the map empty, which is what the rows with {} expect.
    for (const BlockEntry& block : layout.blocks) ++counts[block.blockTemplate];
    EXPECT_EQ(counts, c.blocks);
    EXPECT_EQ(static_cast<int>(layout.joins.size()), c.joins);
    const int atOnce = static_cast<int>(std::count_if(
        layout.joins.begin(), layout.joins.end(), [](const JoinEntry& j) { return j.timing == JoinTiming::AtOnce; }));
    EXPECT_EQ(atOnce, c.atOnce);
  }
}

// ---------------------------------------------------------------------------
// Exact entries: template, offset and turn of chosen blocks.
// ---------------------------------------------------------------------------

struct EntryCase {
  std::string_view shape;
  // Position in the layout's block list, counted from 0. Joins name their blocks by the same
  // numbers, so reordering a layout's blocks breaks both its entry rows and its join rows.
  int index;
  std::string_view block;
  // The offset is measured from the shape's position, in world units; the turn is in degrees and
  // may be negative.
  float x, y, turn;
};

// Entry order is the catalogue's, not left to right: in ShapeI1Pref entry 2 lies at x -1.0 and
// entry 3 at 0.5. Keep it in mind when adding rows, as the index picks the block.
const EntryCase kEntryCases[] = {
    {"ShapeH1Pref", 3, "WoodBlockPref", -0.5f, -0.5f, 0},
    {"ShapeH2Pref", 1, "BulletBlockPref", 0.5f, 0, -90},
    {"ShapeHyPref", 0, "WoodBlockPref", 0.25f, 0, 0},
    {"ShapeI1Pref", 2, "MetalBlockPref", -1.0f, 0, 0},
    {"ShapeI1Pref", 3, "WoodBlockPref", 0.5f, 0, 0},
    {"ShapeI4Pref", 0, "SleepBlockPref", 0.25f, 0, 0},
    {"ShapeJ1Pref", 0, "LaserBlockPref", -0.25f, 0, 0},
    {"ShapeJ1Pref", 2, "WoodBlockPref", 0.5f, -0.5f, 0},
    {"ShapeJ2Pref", 0, "PoisonBlockPref", -0.5f, 0.25f, 0},
    {"ShapeJ5Pref", 0, "MissileBlockPref", -0.5f, 0.25f, 0},
    {"ShapeJ6Pref", 1, "NinjaBlockPref", -0.5f, 0, 0},
    {"ShapeL4Pref", 0, "BulletBlockPref", 0, 0, 90},
    {"ShapeL4Pref", 3, "MetalBlockPref", 0.5f, 0.5f, -90},
    {"ShapeL5Pref", 3, "NinjaBlockPref", 0.5f, 0.5f, 0},
    {"ShapeLyPref", 0, "WoodBlockPref", -0.25f, 0, 0},
    {"ShapeT4Pref", 0, "SleepBlockPref", 0.25f, 0, 0},
    {"ShapeT6Pref", 2, "BulletBlockPref", 0, -0.5f, 90},
    {"ShapeT7Pref", 0, "MetalBlockPref", 0, 0, 90},
    {"ShapeT7Pref", 1, "MetalBlockPref", -0.5f, 0, -90},
    {"ShapeT7Pref", 2, "BulletBlockPref", 0, -0.5f, 180},
    {"ShapeT7Pref", 3, "MetalBlockPref", 0.5f, 0, 0},
    {"ShapeX1Pref", 1, "LaserBlockPref", 0, 0.5f, 0},
    {"ShapeX4Pref", 1, "MissileBlockPref", 0, 0.5f, 90},
    {"ShapeX2Pref", 3, "WoodBlockPref", 0.25f, -0.5f, 180},
    {"ShapeX3Pref", 0, "BulletBlockPref", -0.25f, 0, 0},
    {"ShapeZ3Pref", 1, "MetalBlockPref", -0.5f, 0, -90},
    {"ShapeZ4Pref", 2, "BubbleBlockPref", 0, -0.5f, 90},
    {"ShapeZ4Pref", 3, "BubbleBlockPref", 0.5f, -0.5f, 0},
    {"ShapeB1Pref", 0, "BossFaceBlcokPref", 3.05f, -1.25f, 0},
    {"ShapeB1Pref", 1, "BossLegsBlockPref", 2.75f, -1.875f, 0},
    {"ShapeB1Pref", 3, "BossBlockRightBlockPref", 2.35f, 0.05f, 0},
    {"ShapeB1Pref", 4, "BossHeadBlockPref", 2.75f, 2.0f, 0},
    {"ShapeS2Pref", 0, "EngineWeaponDummyBlockPref", 0, 0, 180},
    {"ShapeE1Pref", 0, "EngineBlockPref", 0, 0, 0},
};

TEST(ShapeLayouts, EntriesMatchTheirTables) {
  for (const EntryCase& c : kEntryCases) {
    SCOPED_TRACE(std::string(c.shape) + " entry " + std::to_string(c.index));
    const ShapeLayout& layout = Layout(c.shape);
    // Must be an ASSERT: the next line indexes the list, and a short layout would otherwise be
    // read past its end. On failure the whole test ends, so the rows after it go unchecked.
    ASSERT_LT(c.index, static_cast<int>(layout.blocks.size()));
    const BlockEntry& block = layout.blocks[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(block.blockTemplate, c.block);
    EXPECT_FLOAT_EQ(block.x, c.x);
    EXPECT_FLOAT_EQ(block.y, c.y);
    EXPECT_FLOAT_EQ(block.turn, c.turn);
  }
}

struct JoinCase {
  std::string_view shape;
  std::vector<JoinEntry> joins;
};

// Lists are compared position by position, so both the number and the order of the joins count.
// Each row is {first block, second block, timing}, and ShapeJ1Pref starts with {1, 0}, since the
// wood in entry 1 is named first in both of its joins.
const JoinCase kJoinCases[] = {
    {"ShapeH1Pref", {{0, 1, D}, {0, 2, D}, {2, 3, D}}},
    {"ShapeHyPref", {{0, 1, A}, {0, 2, A}}},
    {"ShapeI1Pref", {{0, 1, D}, {1, 2, D}, {0, 3, D}}},
    {"ShapeI4Pref", {{0, 1, A}, {0, 2, A}}},
    // Both joints of J1 sit on the wood at (0.5, 0).
    {"ShapeJ1Pref", {{1, 0, D}, {1, 2, D}}},
    {"ShapeJ2Pref", {{0, 1, D}, {1, 2, D}}},
    {"ShapeJ3Pref", {{0, 1, D}, {0, 2, D}, {0, 3, D}}},
    {"ShapeLxPref", {{1, 0, D}, {1, 2, D}}},
    {"ShapeL1Pref", {{0, 1, D}, {0, 2, D}, {2, 3, D}}},
    {"ShapeT4Pref", {{0, 1, D}, {0, 2, D}}},
    {"ShapeX1Pref", {{0, 1, D}}},
    {"ShapeX3Pref", {{0, 1, D}, {0, 2, D}, {2, 3, D}}},
    {"ShapeZyPref", {{0, 1, D}, {0, 2, D}}},
    // The boss head (entry 4) is not joined.
    {"ShapeB1Pref", {{0, 1, A}, {0, 2, A}, {0, 3, A}}},
};

TEST(ShapeLayouts, JoinsMatchTheirTables) {
  for (const JoinCase& c : kJoinCases) {
    SCOPED_TRACE(std::string(c.shape));
    const ShapeLayout& layout = Layout(c.shape);
    // The layout's joins are copied into a vector so that they can be compared in one step with
    // the row's vector.
    EXPECT_EQ(std::vector<JoinEntry>(layout.joins.begin(), layout.joins.end()), c.joins);
  }
}

// Each block turns about its own centre while its offset stays put, so a turned variant is not the
// whole shape rotated. Templates are left out of the comparison because they may differ:
// ShapeX3Pref is four bullet blocks, ShapeX2Pref two wood and two bullet.
TEST(ShapeLayouts, TurnedVariantsKeepThePlacesOfTheFirst) {
  struct Turned {
    std::string_view shape;
    std::string_view sameAs;
    float turn;
  };
  const Turned cases[] = {
      {"ShapeT2Pref", "ShapeT1Pref", 180}, {"ShapeT5Pref", "ShapeT1Pref", -90}, {"ShapeX2Pref", "ShapeX3Pref", 180}};
  for (const Turned& c : cases) {
    SCOPED_TRACE(std::string(c.shape));
    const ShapeLayout& turned = Layout(c.shape);
    const ShapeLayout& plain = Layout(c.sameAs);
    // Guards the loop below, which runs over the plain layout's size but indexes both lists.
    ASSERT_EQ(turned.blocks.size(), plain.blocks.size());
    for (std::size_t i = 0; i < plain.blocks.size(); ++i) {
      EXPECT_FLOAT_EQ(turned.blocks[i].x, plain.blocks[i].x);
      EXPECT_FLOAT_EQ(turned.blocks[i].y, plain.blocks[i].y);
      EXPECT_FLOAT_EQ(turned.blocks[i].turn, c.turn);
    }
    EXPECT_EQ(std::vector<JoinEntry>(turned.joins.begin(), turned.joins.end()),
              std::vector<JoinEntry>(plain.joins.begin(), plain.joins.end()));
  }
}

// Compares contents rather than addresses, so a pair passes whether both names reach one catalogue
// entry or two equal ones. ShapeS9Pref, for example, has no variant of its own and gets there
// through the kind's default.
TEST(ShapeLayouts, SameBlocksForVariantsThatShareALayout) {
  const std::pair<std::string_view, std::string_view> pairs[] = {{"ShapeO3Pref", "ShapeO1Pref"},
                                                                 {"ShapeLxPref", "ShapeLyPref"},
                                                                 {"ShapeE1Pref", "ShapeE"},
                                                                 {"ShapeS9Pref", "ShapeS1Pref"}};
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(std::string(a) + " vs " + std::string(b));
    const ShapeLayout& la = Layout(a);
    const ShapeLayout& lb = Layout(b);
    ASSERT_EQ(la.blocks.size(), lb.blocks.size());
    for (std::size_t i = 0; i < la.blocks.size(); ++i) {
      EXPECT_EQ(la.blocks[i].blockTemplate, lb.blocks[i].blockTemplate);
      EXPECT_FLOAT_EQ(la.blocks[i].x, lb.blocks[i].x);
      EXPECT_FLOAT_EQ(la.blocks[i].y, lb.blocks[i].y);
      EXPECT_FLOAT_EQ(la.blocks[i].turn, lb.blocks[i].turn);
    }
  }
}

// ---------------------------------------------------------------------------
// Catalogue-wide rules.
// ---------------------------------------------------------------------------

// The block templates of the block kinds, as the blocks module names them.
const std::set<std::string_view> kBlockKindTemplates = {
    "EngineBlockPref",     "WoodBlockPref",         "MetalBlockPref",          "BulletBlockPref",   "FireBlockPref",
    "RockBlockPref",       "LaserBlockPref",        "MotherFireBlockPref",     "SleepBlockPref",    "ThunderBlockPref",
    "BombBlockPref",       "NinjaBlockPref",        "PoisonBlockPref",         "OctopasBlockPref",  "MissileBlockPref",
    "MotherCrabBlockPref", "CrabBlockPref",         "HealBlockPref",           "BubbleBlockPref",   "BossHeadBlockPref",
    "BossFaceBlcokPref",   "BossBodyLeftBlockPref", "BossBlockRightBlockPref", "BossLegsBlockPref",
};

TEST(ShapeLayouts, EveryPlacedTemplateIsABlockKind) {
  for (const ShapeLayout& layout : AllShapeLayouts()) {
    SCOPED_TRACE(Describe(layout));
    for (const BlockEntry& block : layout.blocks) {
      EXPECT_NE(FindBlockTemplate(block.blockTemplate), nullptr) << block.blockTemplate;
      // The engine-shell dummy of the single-block shape's variant "2" is the one
      // template that is no block kind; no template the game loads uses it.
      if (block.blockTemplate == "EngineWeaponDummyBlockPref") {
        // The dummy template is accepted in this one layout only. The continue then skips the
        // block-kind check, which it would fail because it is missing from the set.
        EXPECT_EQ(layout.kind, 'S');
        EXPECT_EQ(layout.variant, '2');
        continue;
      }
      EXPECT_TRUE(kBlockKindTemplates.count(block.blockTemplate)) << block.blockTemplate;
    }
  }
}

TEST(ShapeLayouts, EachKindHasOneDefaultAndNoVariantTwice) {
  std::map<char, int> defaults;
  std::set<std::pair<char, char>> seen;
  for (const ShapeLayout& layout : AllShapeLayouts()) {
    EXPECT_NE(FindShapeKind(layout.kind), nullptr) << Describe(layout);
    // insert reports false in .second when the pair is already there, which is how a repeated kind
    // and variant shows up.
    EXPECT_TRUE(seen.insert({layout.kind, layout.variant}).second) << Describe(layout);
    if (layout.variant == kAnyVariant) ++defaults[layout.kind];
    // Compares addresses: looking up an entry's own kind and variant must lead back to that very
    // entry. The loop variable therefore has to be a reference, as a copy would have another
    // address. For a default entry this also checks that kAnyVariant itself can be looked up.
    EXPECT_EQ(FindShapeLayout(layout.kind, layout.variant), &layout) << Describe(layout);
  }
  // A kind with no default is created here with count 0 and fails against 1, so missing defaults
  // are caught as well as doubled ones.
  for (const ShapeKind& kind : AllShapeKinds()) EXPECT_EQ(defaults[kind.letter], 1) << kind.letter;
}

TEST(ShapeLayouts, JoinsNameTwoDifferentBlocksOfTheirLayout) {
  for (const ShapeLayout& layout : AllShapeLayouts()) {
    SCOPED_TRACE(Describe(layout));
    const int n = static_cast<int>(layout.blocks.size());
    for (const JoinEntry& join : layout.joins) {
      // Valid numbers run from 0 to n - 1. Together with the check below, this means a layout with
      // fewer than two blocks cannot have any join.
      EXPECT_TRUE(join.a >= 0 && join.a < n && join.b >= 0 && join.b < n) << join.a << " -> " << join.b;
      EXPECT_NE(join.a, join.b);
    }
  }
}

// Every block of a jointed shape hangs together, except the boss head (left
// free) and the logo letters (never joined).
TEST(ShapeLayouts, JoinsHoldEachShapeTogether) {
  for (const ShapeLayout& layout : AllShapeLayouts()) {
    if (layout.kind == 'Q' || layout.blocks.size() < 2) continue;
    SCOPED_TRACE(Describe(layout));
    // Union-find: every block starts as its own group, each join merges two groups, and the groups
    // left at the end are the loose pieces.
    std::vector<int> group(layout.blocks.size());
    for (std::size_t i = 0; i < group.size(); ++i) group[i] = static_cast<int>(i);
    // Follows the links until it reaches a block that points to itself, which stands for the whole
    // group.
    const auto root = [&](int i) {
      while (group[static_cast<std::size_t>(i)] != i) i = group[static_cast<std::size_t>(i)];
      return i;
    };
    // Links root to root, not block to block; relinking a block that is not a root would cut it
    // off from its group. For ShapeH1Pref, joins 0-1, 0-2 and 2-3 set group[0] = 1, group[1] = 2
    // and group[2] = 3, so all four blocks end at root 3. Joining two blocks already in one group
    // changes nothing.
    for (const JoinEntry& join : layout.joins) group[static_cast<std::size_t>(root(join.a))] = root(join.b);
    std::set<int> pieces;
    for (std::size_t i = 0; i < group.size(); ++i) {
      // The boss head has no join, so counting it would always give a second piece.
      if (layout.kind == 'B' && layout.blocks[i].blockTemplate == "BossHeadBlockPref") continue;
      pieces.insert(root(static_cast<int>(i)));
    }
    EXPECT_EQ(pieces.size(), 1u);
  }
}

// ---------------------------------------------------------------------------
// Geometry on the cell grid.
// ---------------------------------------------------------------------------

struct Box {
  float left, right, bottom, top;
};

Box BoxOf(const BlockEntry& block) {
  const Footprint f = TurnedFootprint(block);
  return {block.x - f.width / 2, block.x + f.width / 2, block.y - f.height / 2, block.y + f.height / 2};
}

// Slack for float rounding, tiny next to the quarter-cell shifts that the grid tests must still
// tell apart.
constexpr float kEps = 1e-4f;

// Position of v on the cell grid, in [0, cell).
float Phase(float v) {
  float p = std::fmod(v, kCellSize);
  // fmod keeps the sign of v, so negative places need one cell added: with a cell of 0.5, -0.25
  // becomes 0.25.
  if (p < 0) p += kCellSize;
  // A value a hair under a full cell is really on a grid line. Moving it down to about 0 lets it
  // compare as near 0 instead of almost a cell away, so the result can fall slightly below zero.
  if (p > kCellSize - kEps) p -= kCellSize;
  return p;
}

// The layouts placed off the grid on purpose or by their tables: the boss parts
// are free-form, and the all-wood "x"/"y" layouts of H, L and Z reuse the places
// of a two-cell block with a one-cell wood, so they sit a quarter off and leave
// a quarter-cell gap across one of their joins. No template the game loads
// uses those variants.
bool IsOffGrid(const ShapeLayout& layout) {
  if (layout.kind == 'B') return true;
  // Example for H and 'y': its first wood is one cell wide and centred at x 0.25, so its edges are
  // at 0 and 0.5, with phase 0 where an ordinary shape needs 0.25.
  const std::pair<char, char> quirks[] = {{'H', 'y'}, {'L', 'x'}, {'L', 'y'}, {'Z', 'y'}};
  return std::find(std::begin(quirks), std::end(quirks), std::pair<char, char>{layout.kind, layout.variant}) !=
         std::end(quirks);
}

TEST(ShapeLayouts, NoTwoBlocksOfALayoutOverlap) {
  for (const ShapeLayout& layout : AllShapeLayouts()) {
    if (layout.kind == 'B') continue;  // boss sizes are the templates' own
    SCOPED_TRACE(Describe(layout));
    for (std::size_t i = 0; i < layout.blocks.size(); ++i) {
      // BoxOf needs a real size, so the test stops here for a template whose footprint is not
      // known.
      ASSERT_TRUE(TurnedFootprint(layout.blocks[i]).IsKnown());
      // Starting at i + 1 visits each pair once and never compares a block with itself.
      for (std::size_t j = i + 1; j < layout.blocks.size(); ++j) {
        const Box a = BoxOf(layout.blocks[i]);
        const Box b = BoxOf(layout.blocks[j]);
        // Two boxes are clear of each other if they are separated along at least one axis. The
        // slack lets blocks that only share an edge, such as right 0.25 and left 0.25, count as
        // apart.
        const bool apart = a.right <= b.left + kEps || b.right <= a.left + kEps || a.top <= b.bottom + kEps ||
                           b.top <= a.bottom + kEps;
        EXPECT_TRUE(apart) << "entries " << i << " and " << j;
      }
    }
  }
}

// Cells of ordinary shapes are centred on the shape's half grid, so every edge
// lies a quarter off it; O and X shapes stand a quarter off the grid themselves,
// so their block edges lie on it across x.
TEST(ShapeLayouts, BlocksFillWholeCellsOfTheGrid) {
  for (const ShapeLayout& layout : AllShapeLayouts()) {
    // Empty layouts have to be skipped here because blocks[0] is read below to get the vertical
    // phase.
    if (IsOffGrid(layout) || layout.blocks.empty()) continue;
    SCOPED_TRACE(Describe(layout));
    const ShapeKind* kind = FindShapeKind(layout.kind);
    ASSERT_NE(kind, nullptr);
    // A one-cell block centred on 0 has edges at -0.25 and 0.25, both of phase 0.25, half a cell.
    // In a quarter-off kind the edges fall on multiples of 0.5 and have phase 0.
    const float xPhase = kind->quarterOff ? 0.0f : kCellSize / 2;
    // Quarter-off kinds have no fixed vertical phase, so the first block sets it and the others
    // must agree with it. Ordinary kinds are also held to half a cell just below.
    const float yPhase = Phase(BoxOf(layout.blocks[0]).bottom);
    if (!kind->quarterOff) {
      EXPECT_NEAR(yPhase, kCellSize / 2, kEps);
    }
    for (const BlockEntry& block : layout.blocks) {
      const Box box = BoxOf(block);
      // Checking both edges also proves the width is a whole number of cells, since otherwise the
      // two phases would differ.
      for (float x : {box.left, box.right}) EXPECT_NEAR(Phase(x), xPhase, kEps) << block.blockTemplate;
      for (float y : {box.bottom, box.top}) EXPECT_NEAR(Phase(y), yPhase, kEps) << block.blockTemplate;
    }
  }
}

TEST(ShapeLayouts, JoinedBlocksShareAnEdge) {
  for (const ShapeLayout& layout : AllShapeLayouts()) {
    if (IsOffGrid(layout)) continue;
    SCOPED_TRACE(Describe(layout));
    for (const JoinEntry& join : layout.joins) {
      const Box a = BoxOf(layout.blocks[static_cast<std::size_t>(join.a)]);
      const Box b = BoxOf(layout.blocks[static_cast<std::size_t>(join.b)]);
      // Positive is the length shared along this axis, zero means the edges just touch, and
      // negative is a gap. Spans -0.25 to 0.25 and 0.25 to 0.75 give 0.25 - 0.25 = 0.
      const float overlapX = std::min(a.right, b.right) - std::max(a.left, b.left);
      const float overlapY = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
      // Touching on one axis is not enough; the boxes must also share some length on the other.
      // Blocks that meet only at a corner give 0 on both axes and fail both tests.
      const bool sideBySide = std::fabs(overlapX) < kEps && overlapY > kEps;
      const bool stacked = std::fabs(overlapY) < kEps && overlapX > kEps;
      EXPECT_TRUE(sideBySide || stacked) << join.a << " -> " << join.b;
    }
  }
}

// Turns of 90, -90 and 270 swap width and height, while 0 and 180 keep them. The missile block is
// tall by itself and the laser block wide, so the two cover both directions of the swap.
TEST(ShapeLayouts, TurnedFootprintSwapsOnQuarterTurns) {
  const Footprint wide{1.0f, 0.5f};
  const Footprint tall{0.5f, 1.0f};
  EXPECT_EQ(TurnedFootprint({"MissileBlockPref", 0, 0, 90}), wide);
  EXPECT_EQ(TurnedFootprint({"MissileBlockPref", 0, 0, 0}), tall);
  EXPECT_EQ(TurnedFootprint({"LaserBlockPref", 0, 0, -90}), tall);
  EXPECT_EQ(TurnedFootprint({"LaserBlockPref", 0, 0, 180}), wide);
  EXPECT_EQ(TurnedFootprint({"LaserBlockPref", 0, 0, 270}), tall);
  EXPECT_EQ(TurnedFootprint({"RockBlockPref", 0, 0, 90}), (Footprint{1.0f, 1.0f}));
  // A footprint can be unknown for a template that does exist: the boss head is placed by
  // ShapeB1Pref but has no size here, just like a name that matches nothing. This is why the
  // overlap test leaves kind B out.
  EXPECT_FALSE(TurnedFootprint({"BossHeadBlockPref", 0, 0, 0}).IsKnown());
  EXPECT_FALSE(TurnedFootprint({"NoSuchBlockPref", 0, 0, 0}).IsKnown());
}

// ---------------------------------------------------------------------------
// The logo letters.
// ---------------------------------------------------------------------------

TEST(ShapeLayouts, LogoLettersDrawOnTheirGridInPlainBlocks) {
  const std::set<std::string_view> inks = {"WoodBlockPref", "BulletBlockPref", "MetalBlockPref", "NinjaBlockPref"};
  // Each letter is kept as its list of cells in catalogue order, and equal lists collapse into
  // one. Two letters with the same cells listed in a different order would count as different.
  std::set<std::vector<std::pair<float, float>>> glyphs;
  for (char variant = '1'; variant <= '7'; ++variant) {
    SCOPED_TRACE(std::string("Q") + variant);
    const ShapeLayout& layout = Layout(ShapeTemplateName('Q', variant));
    // Shows that the letter has an entry of its own; a lookup that fell back to the kind's default
    // would return kAnyVariant here.
    EXPECT_EQ(layout.variant, variant);
    EXPECT_GE(layout.blocks.size(), 5u);
    EXPECT_TRUE(layout.joins.empty());
    std::vector<std::pair<float, float>> cells;
    for (const BlockEntry& block : layout.blocks) {
      EXPECT_TRUE(inks.count(block.blockTemplate)) << block.blockTemplate;
      EXPECT_FLOAT_EQ(block.turn, 0);
      // Exact comparison is fine because -0.5, 0 and 0.5 have exact float values.
      EXPECT_TRUE(block.x == -0.5f || block.x == 0.0f || block.x == 0.5f) << block.x;
      // Allows five rows, 0, -0.5, -1.0, -1.5 and -2.0, so a letter hangs down from the shape's
      // position on a grid three cells wide.
      EXPECT_TRUE(block.y <= 0.0f && block.y >= -2.0f && Phase(block.y) < kEps) << block.y;
      cells.push_back({block.x, block.y});
    }
    glyphs.insert(cells);
  }
  // Q2 and Q7 may be the same letter; the rest differ.
  EXPECT_GE(glyphs.size(), 6u);
}

// ---------------------------------------------------------------------------
// Names, templates and kinds.
// ---------------------------------------------------------------------------

TEST(ShapeNames, ParserReadsKindAndVariantAtFixedPlaces) {
  struct Case {
    std::string_view name;
    std::optional<ShapeName> expected;
  };
  // The kind is the character right after the five letters of "Shape" and the variant the one
  // after that, so "(Clone)" is never reached. "ShapeO" still has a kind and gets '\0' as its
  // variant, while "Shape" alone has no kind and gives no result.
  const Case cases[] = {
      {"ShapeT2Pref", ShapeName{'T', '2'}},
      {"ShapeT2Pref(Clone)", ShapeName{'T', '2'}},
      {"ShapeHxPref", ShapeName{'H', 'x'}},
      {"ShapeB1Pref(Clone)", ShapeName{'B', '1'}},
      {"ShapeO", ShapeName{'O', '\0'}},
      {"Shape", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(ParseShapeName(c.name), c.expected);
  }
}

TEST(ShapeNames, LookupByNameHandlesCopiesShortAndForeignNames) {
  EXPECT_EQ(FindShapeLayout("ShapeT2Pref(Clone)"), FindShapeLayout('T', '2'));
  // The variant '\0' has no entry of its own, so a name cut off after the kind gets that kind's
  // default.
  EXPECT_EQ(FindShapeLayout("ShapeT"), FindShapeLayout('T', kAnyVariant));
  // An unlisted variant falls back to a default, but an unlisted kind has nothing to fall back to
  // and gives null.
  EXPECT_EQ(FindShapeLayout("ShapeK1Pref"), nullptr);
  EXPECT_EQ(FindShapeLayout("Shap"), nullptr);
  EXPECT_EQ(FindShapeLayout(""), nullptr);
  EXPECT_EQ(FindShapeLayout("WoodBlockPref"), nullptr);
  // Kind letters are case-sensitive, and no kind is listed under a small k.
  EXPECT_EQ(FindShapeLayout('k', '1'), nullptr);
}

TEST(ShapeNames, EveryLoadedTemplateHasItsOwnLayout) {
  const auto names = AllShapeTemplateNames();
  // The total is fixed, so adding or removing a loaded template means changing this number too.
  EXPECT_EQ(names.size(), 48u);
  std::set<std::string_view> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  for (std::string_view name : names) {
    SCOPED_TRACE(std::string(name));
    const std::optional<ShapeName> parsed = ParseShapeName(name);
    // Must be an ASSERT, since the lines below read through the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(parsed.has_value());
    // Round trip: the name rebuilt from the parsed kind and variant must equal the original, so a
    // loaded name may carry nothing else that the parser would drop.
    EXPECT_EQ(ShapeTemplateName(parsed->kind, parsed->variant), name);
    EXPECT_NE(FindShapeKind(parsed->kind), nullptr);
    const ShapeLayout& layout = Layout(name);
    EXPECT_FALSE(layout.blocks.empty());
    // The engine shape alone ignores its variant.
    EXPECT_EQ(layout.variant, parsed->kind == 'E' ? kAnyVariant : parsed->variant);
  }
}

TEST(ShapeKinds, KindsAndTheirOwnBehaviour) {
  const auto kinds = AllShapeKinds();
  ASSERT_EQ(kinds.size(), 12u);
  for (const ShapeKind& kind : kinds) {
    SCOPED_TRACE(std::string(1, kind.letter));
    EXPECT_EQ(kind.className, std::string("Shape") + kind.letter + "Script");
    // Compares addresses, so AllShapeKinds has to give a view of the same storage that
    // FindShapeKind points into; a list of copies would fail.
    EXPECT_EQ(FindShapeKind(kind.letter), &kind);
    // Comparing the flag with the letter test checks both directions: the named kinds must have it
    // set and all others must have it clear. A new kind with one of these behaviours needs its
    // letter added here.
    EXPECT_EQ(kind.idleFrameStep, kind.letter == 'E' || kind.letter == 'S');
    EXPECT_EQ(kind.placedBySide, kind.letter == 'E');
    EXPECT_EQ(kind.dropsAtOnce, kind.letter == 'S');
    EXPECT_EQ(kind.quarterOff, kind.letter == 'O' || kind.letter == 'X');
  }
  EXPECT_EQ(FindShapeKind('K'), nullptr);
  EXPECT_EQ(kPlayerEngineShapePosition, (Offset{-6.0f, -1.5f}));
  EXPECT_EQ(kEnemyEngineShapePosition, (Offset{6.0f, -1.5f}));
}

}  // namespace
}  // namespace shapes
