#include "shapes/ShapeLayouts.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace shapes {
namespace {

// ---------------------------------------------------------------------------
// Block templates placed by shapes, with the size the layouts are drawn for
// (world units, unturned). Most blocks are one cell. Laser, thunder and sleep
// blocks are two cells wide, poison and missile blocks two cells tall (a
// missile turned 90 lies sideways); the single blocks of the O kind are two by
// two. The boss parts are free-form and stand off the grid.
// ---------------------------------------------------------------------------

constexpr std::string_view kWood = "WoodBlockPref";
constexpr std::string_view kMetal = "MetalBlockPref";
constexpr std::string_view kBullet = "BulletBlockPref";
constexpr std::string_view kHeal = "HealBlockPref";
constexpr std::string_view kBubble = "BubbleBlockPref";
constexpr std::string_view kBomb = "BombBlockPref";
constexpr std::string_view kSleep = "SleepBlockPref";
constexpr std::string_view kLaser = "LaserBlockPref";
constexpr std::string_view kPoison = "PoisonBlockPref";
constexpr std::string_view kThunder = "ThunderBlockPref";
constexpr std::string_view kMissile = "MissileBlockPref";
constexpr std::string_view kNinja = "NinjaBlockPref";
constexpr std::string_view kMotherFire = "MotherFireBlockPref";
constexpr std::string_view kRock = "RockBlockPref";
constexpr std::string_view kOctopas = "OctopasBlockPref";
constexpr std::string_view kMotherCrab = "MotherCrabBlockPref";
constexpr std::string_view kFire = "FireBlockPref";
constexpr std::string_view kCrab = "CrabBlockPref";
constexpr std::string_view kEngine = "EngineBlockPref";
constexpr std::string_view kEngineWeaponDummy = "EngineWeaponDummyBlockPref";
constexpr std::string_view kBossFace = "BossFaceBlcokPref";
constexpr std::string_view kBossLegs = "BossLegsBlockPref";
constexpr std::string_view kBossBodyLeft = "BossBodyLeftBlockPref";
constexpr std::string_view kBossBodyRight = "BossBlockRightBlockPref";
constexpr std::string_view kBossHead = "BossHeadBlockPref";

constexpr float C = kCellSize;
constexpr Footprint kOneCell{C, C};
constexpr Footprint kWide{2 * C, C};
constexpr Footprint kTall{C, 2 * C};
constexpr Footprint kBig{2 * C, 2 * C};
constexpr Footprint kFree{};

constexpr BlockTemplate kBlockTemplates[] = {
    {kWood, kOneCell},
    {kMetal, kOneCell},
    {kBullet, kOneCell},
    {kHeal, kOneCell},
    {kBubble, kOneCell},
    {kBomb, kOneCell},
    {kNinja, kOneCell},
    {kFire, kOneCell},
    {kCrab, kOneCell},
    {kEngine, kOneCell},
    {kEngineWeaponDummy, kOneCell},
    {kLaser, kWide},
    {kThunder, kWide},
    {kSleep, kWide},
    {kPoison, kTall},
    {kMissile, kTall},
    {kMotherFire, kBig},
    {kRock, kBig},
    {kOctopas, kBig},
    {kMotherCrab, kBig},
    {kBossFace, kFree},
    {kBossLegs, kFree},
    {kBossBodyLeft, kFree},
    {kBossBodyRight, kFree},
    {kBossHead, kFree},
};

// ---------------------------------------------------------------------------
// The kinds.
// ---------------------------------------------------------------------------

constexpr ShapeKind kKinds[] = {
    // letter, class,          idleFrame, bySide, drops, quarterOff
    {'B', "ShapeBScript", false, false, false, false}, {'E', "ShapeEScript", true, true, false, false},
    {'H', "ShapeHScript", false, false, false, false}, {'I', "ShapeIScript", false, false, false, false},
    {'J', "ShapeJScript", false, false, false, false}, {'L', "ShapeLScript", false, false, false, false},
    {'O', "ShapeOScript", false, false, false, true},  {'Q', "ShapeQScript", false, false, false, false},
    {'S', "ShapeSScript", true, false, true, false},   {'T', "ShapeTScript", false, false, false, false},
    {'X', "ShapeXScript", false, false, false, true},  {'Z', "ShapeZScript", false, false, false, false},
};

// ---------------------------------------------------------------------------
// Layout families. A family is one arrangement of places and joins shared by
// several variants; each column picks the block template and turn for every
// place, for one variant character. Columns have as many picks as the family
// has places (kMaxPicks is the room in a column, not a count).
// ---------------------------------------------------------------------------

constexpr JoinTiming D = JoinTiming::Deferred;
constexpr JoinTiming A = JoinTiming::AtOnce;
constexpr char kAny = kAnyVariant;

struct Pick {
  std::string_view block;
  float turn = 0.0f;
};

constexpr std::size_t kMaxPicks = 5;

struct Column {
  char variant;
  std::array<Pick, kMaxPicks> picks;
};

struct Family {
  char kind;
  std::span<const Offset> places;
  std::span<const JoinEntry> joins;
  std::span<const Column> columns;
};

// Arrangements that more than one kind uses.

// One block at the shape's position.
constexpr Offset kSinglePlace[] = {{0, 0}};

// A two-cell block a quarter right, one cell left of it, one cell below: the
// sleep corner of I4 and T4, and the all-wood "y" corner of H and Z.
constexpr Offset kCornerPlaces[] = {{0.25f, 0}, {-0.5f, 0}, {0, -0.5f}};
constexpr JoinEntry kCornerJoinsAtOnce[] = {{0, 1, A}, {0, 2, A}};
constexpr JoinEntry kCornerJoinsDeferred[] = {{0, 1, D}, {0, 2, D}};

// A two-cell block a quarter left, then a cell and the cell below it on the
// right, both joins on the middle entry: J1, J4 and the "x"/"y" of L.
constexpr Offset kHookPlaces[] = {{-0.25f, 0}, {0.5f, 0}, {0.5f, -0.5f}};
constexpr JoinEntry kHookJoins[] = {{1, 0, D}, {1, 2, D}};

// Centre, left, below, right, all joined to the centre: T and the J default.
constexpr Offset kTeePlaces[] = {{0, 0}, {-0.5f, 0}, {0, -0.5f}, {0.5f, 0}};
constexpr JoinEntry kTeeJoins[] = {{0, 1, D}, {0, 2, D}, {0, 3, D}};

// --- H: centre, right, below, below-left -----------------------------------
constexpr Offset kHPlaces[] = {{0, 0}, {0.5f, 0}, {0, -0.5f}, {-0.5f, -0.5f}};
constexpr JoinEntry kHJoins[] = {{0, 1, D}, {0, 2, D}, {2, 3, D}};
constexpr Column kHColumns[] = {
    {'1', {{{kWood}, {kBullet}, {kBullet}, {kWood}}}},      {'2', {{{kMetal}, {kBullet, -90}, {kMetal}, {kWood}}}},
    {'3', {{{kMetal}, {kMetal, -90}, {kMetal}, {kMetal}}}}, {'4', {{{kWood}, {kHeal}, {kWood}, {kWood}}}},
    {'5', {{{kBubble}, {kBubble}, {kBubble}, {kBubble}}}},  {kAny, {{{kWood}, {kWood}, {kWood}, {kWood}}}},
};
constexpr Column kHxColumns[] = {{'x', {{{kWood}}}}};
constexpr Column kHyColumns[] = {{'y', {{{kWood}, {kWood}, {kWood}}}}};

// --- I: centre, two to the left, one to the right --------------------------
constexpr Offset kIPlaces[] = {{0, 0}, {-0.5f, 0}, {-1.0f, 0}, {0.5f, 0}};
constexpr JoinEntry kIJoins[] = {{0, 1, D}, {1, 2, D}, {0, 3, D}};
constexpr Column kIColumns[] = {
    {'1', {{{kWood}, {kMetal}, {kMetal}, {kWood}}}},
    {'2', {{{kHeal}, {kHeal}, {kHeal}, {kHeal}}}},
    {kAny, {{{kWood}, {kWood}, {kWood}, {kWood}}}},
};
constexpr Column kI3Columns[] = {{'3', {{{kBomb}}}}};
constexpr Column kI4Columns[] = {{'4', {{{kSleep}, {kWood}, {kWood}}}}};

// --- J ---------------------------------------------------------------------
constexpr Column kJHookColumns[] = {
    {'1', {{{kLaser}, {kWood}, {kWood}}}},
    {'4', {{{kThunder}, {kWood}, {kWood}}}},
};
// A two-cell-tall block up left, then two cells in a row to its right.
constexpr Offset kJPostPlaces[] = {{-0.5f, 0.25f}, {0, 0}, {0.5f, 0}};
constexpr JoinEntry kJPostJoins[] = {{0, 1, D}, {1, 2, D}};
constexpr Column kJPostColumns[] = {
    {'2', {{{kPoison}, {kWood}, {kWood}}}},
    {'5', {{{kMissile}, {kWood}, {kWood}}}},
};
constexpr Column kJTeeColumns[] = {
    {'3', {{{kBomb}, {kWood}, {kWood}, {kWood}}}},
    {'6', {{{kNinja}, {kNinja}, {kWood}, {kWood}}}},
    {kAny, {{{kWood}, {kWood}, {kWood}, {kWood}}}},
};

// --- L: centre, left, right, above right -----------------------------------
constexpr Offset kLPlaces[] = {{0, 0}, {-0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}};
constexpr JoinEntry kLJoins[] = {{0, 1, D}, {0, 2, D}, {2, 3, D}};
constexpr Column kLColumns[] = {
    {'1', {{{kBullet}, {kWood}, {kMetal}, {kMetal}}}}, {'2', {{{kBullet}, {kWood}, {kNinja}, {kMetal}}}},
    {'3', {{{kMetal}, {kMetal}, {kMetal}, {kMetal}}}}, {'4', {{{kBullet, 90}, {kWood}, {kHeal}, {kMetal, -90}}}},
    {'5', {{{kHeal}, {kHeal}, {kHeal}, {kNinja}}}},    {kAny, {{{kWood}, {kWood}, {kWood}, {kWood}}}},
};
constexpr Column kLxyColumns[] = {
    {'x', {{{kWood}, {kWood}, {kWood}}}},
    {'y', {{{kWood}, {kWood}, {kWood}}}},
};

// --- T ---------------------------------------------------------------------
constexpr Column kTColumns[] = {
    {'1', {{{kWood}, {kBullet}, {kBullet}, {kWood}}}},
    {'2', {{{kWood, 180}, {kBullet, 180}, {kBullet, 180}, {kWood, 180}}}},
    {'5', {{{kWood, -90}, {kBullet, -90}, {kBullet, -90}, {kWood, -90}}}},
    {'6', {{{kWood}, {kWood}, {kBullet, 90}, {kWood}}}},
    {'7', {{{kMetal, 90}, {kMetal, -90}, {kBullet, 180}, {kMetal}}}},
    {kAny, {{{kWood}, {kWood}, {kWood}, {kWood}}}},
};
constexpr Column kT3Columns[] = {{'3', {{{kBomb}}}}};
constexpr Column kT4Columns[] = {{'4', {{{kSleep}, {kWood}, {kWood}}}}};

// --- X: a column of two wide blocks, or a two-by-two square ----------------
constexpr Offset kXColumnPlaces[] = {{0, 0}, {0, 0.5f}};
constexpr JoinEntry kXColumnJoins[] = {{0, 1, D}};
constexpr Column kXColumnColumns[] = {
    {'1', {{{kLaser}, {kLaser}}}},
    {'4', {{{kMissile, 90}, {kMissile, 90}}}},
    {'5', {{{kThunder}, {kThunder}}}},
};
constexpr Offset kXSquarePlaces[] = {{-0.25f, 0}, {0.25f, 0}, {-0.25f, -0.5f}, {0.25f, -0.5f}};
constexpr JoinEntry kXSquareJoins[] = {{0, 1, D}, {0, 2, D}, {2, 3, D}};
constexpr Column kXSquareColumns[] = {
    {'2', {{{kWood, 180}, {kBullet, 180}, {kBullet, 180}, {kWood, 180}}}},
    {'3', {{{kBullet}, {kBullet}, {kBullet}, {kBullet}}}},
    {kAny, {{{kWood}, {kWood}, {kWood}, {kWood}}}},
};

// --- Z: centre, left, below, below right -----------------------------------
constexpr Offset kZPlaces[] = {{0, 0}, {-0.5f, 0}, {0, -0.5f}, {0.5f, -0.5f}};
constexpr JoinEntry kZJoins[] = {{0, 1, D}, {0, 2, D}, {2, 3, D}};
constexpr Column kZColumns[] = {
    {'1', {{{kWood}, {kMetal}, {kMetal}, {kWood}}}},
    {'2', {{{kMetal}, {kNinja}, {kNinja}, {kMetal}}}},
    {'3', {{{kMetal}, {kMetal, -90}, {kMetal}, {kMetal}}}},
    {'4', {{{kBubble}, {kBubble, -90}, {kBubble, 90}, {kBubble}}}},
    {'5', {{{kHeal}, {kHeal}, {kHeal}, {kHeal}}}},
    {kAny, {{{kWood}, {kWood}, {kWood}, {kWood}}}},
};
constexpr Column kZxColumns[] = {{'x', {{{kWood}}}}};
constexpr Column kZyColumns[] = {{'y', {{{kWood}, {kWood}, {kWood}}}}};

// --- O: one two-by-two block ------------------------------------------------
constexpr Column kOColumns[] = {
    {'1', {{{kMotherFire}}}}, {'2', {{{kRock}}}},       {'3', {{{kMotherFire}}}},
    {'4', {{{kOctopas}}}},    {'5', {{{kMotherCrab}}}}, {kAny, {{{kMotherFire}}}},
};

// --- B: the boss, five free-form parts; the head is not joined --------------
constexpr Offset kBPlaces[] = {{3.05f, -1.25f}, {2.75f, -1.875f}, {3.75f, 0.25f}, {2.35f, 0.05f}, {2.75f, 2.0f}};
constexpr JoinEntry kBJoins[] = {{0, 1, A}, {0, 2, A}, {0, 3, A}};
constexpr Column kBColumns[] = {
    {'1', {{{kBossFace}, {kBossLegs}, {kBossBodyLeft}, {kBossBodyRight}, {kBossHead}}}},
};

// --- E: the engine block; the variant plays no part --------------------------
constexpr Column kEColumns[] = {{kAny, {{{kEngine}}}}};

// --- S: one block that drops at once ------------------------------------------
constexpr Column kSColumns[] = {
    {'1', {{{kFire}}}},
    {'2', {{{kEngineWeaponDummy, 180}}}},
    {'3', {{{kCrab}}}},
    {kAny, {{{kFire}}}},
};

// No blocks at all: the default of the kinds whose unlisted variants build nothing.
constexpr Column kNothingColumns[] = {{kAny, {}}};

constexpr Family kFamilies[] = {
    {'B', kBPlaces, kBJoins, kBColumns},
    {'B', {}, {}, kNothingColumns},
    {'E', kSinglePlace, {}, kEColumns},
    {'H', kHPlaces, kHJoins, kHColumns},
    {'H', kSinglePlace, {}, kHxColumns},
    {'H', kCornerPlaces, kCornerJoinsAtOnce, kHyColumns},
    {'I', kIPlaces, kIJoins, kIColumns},
    {'I', kSinglePlace, {}, kI3Columns},
    {'I', kCornerPlaces, kCornerJoinsAtOnce, kI4Columns},
    {'J', kHookPlaces, kHookJoins, kJHookColumns},
    {'J', kJPostPlaces, kJPostJoins, kJPostColumns},
    {'J', kTeePlaces, kTeeJoins, kJTeeColumns},
    {'L', kLPlaces, kLJoins, kLColumns},
    {'L', kHookPlaces, kHookJoins, kLxyColumns},
    {'O', kSinglePlace, {}, kOColumns},
    // Q is drawn from glyphs below.
    {'S', kSinglePlace, {}, kSColumns},
    {'T', kTeePlaces, kTeeJoins, kTColumns},
    {'T', kSinglePlace, {}, kT3Columns},
    {'T', kCornerPlaces, kCornerJoinsDeferred, kT4Columns},
    {'X', kXColumnPlaces, kXColumnJoins, kXColumnColumns},
    {'X', kXSquarePlaces, kXSquareJoins, kXSquareColumns},
    {'Z', kZPlaces, kZJoins, kZColumns},
    {'Z', kSinglePlace, {}, kZxColumns},
    {'Z', kCornerPlaces, kCornerJoinsDeferred, kZyColumns},
};

// ---------------------------------------------------------------------------
// Q: the logo letters of the title and ending screens. Each letter is drawn on
// a grid three cells wide and five high; row 0 is the top (y = 0), each row a
// cell lower, columns at x = -0.5, 0, 0.5. A character names the block of a
// cell ('.' for none). Nothing is turned, nothing joined.
// The title reads Q5 Q6 Q7 Q3 Q4 Q1 ("SEA JOY"), the ending Q1 Q2 Q1 Q3 Q4 Q1
// ("YAY JOY").
// ---------------------------------------------------------------------------

constexpr int kGlyphColumns = 3;
constexpr int kGlyphRows = 5;

struct Glyph {
  char variant;
  std::array<std::string_view, kGlyphRows> rows;
};

constexpr Glyph kGlyphs[] = {
    {'1', {"M.M", "M.M", ".N.", ".M.", ".M."}},  // Y
    {'2', {".N.", "N.N", "NNN", "N.N", "N.N"}},  // A
    {'3', {"..W", "..W", "..W", "W.W", "WWW"}},  // J
    {'4', {"BBB", "B.B", "B.B", "B.B", "BBB"}},  // O
    {'5', {"WWW", "W..", "WWW", "..W", "WWW"}},  // S
    {'6', {"MMM", "M..", "MMM", "M..", "MMM"}},  // E
    {'7', {".B.", "W.W", "WBW", "W.W", "W.W"}},  // A
};

struct GlyphInk {
  char mark;
  std::string_view block;
};

constexpr GlyphInk kGlyphInks[] = {{'W', kWood}, {'B', kBullet}, {'M', kMetal}, {'N', kNinja}};

std::string_view InkBlock(char mark) {
  for (const GlyphInk& ink : kGlyphInks)
    if (ink.mark == mark) return ink.block;
  return {};
}

// ---------------------------------------------------------------------------
// Templates the game loads by name.
// ---------------------------------------------------------------------------

constexpr std::string_view kTemplateNames[] = {
    "ShapeB1Pref", "ShapeE1Pref", "ShapeH1Pref", "ShapeH2Pref", "ShapeH3Pref", "ShapeH4Pref", "ShapeH5Pref",
    "ShapeI1Pref", "ShapeI2Pref", "ShapeJ1Pref", "ShapeJ2Pref", "ShapeJ4Pref", "ShapeJ5Pref", "ShapeL1Pref",
    "ShapeL2Pref", "ShapeL3Pref", "ShapeL4Pref", "ShapeL5Pref", "ShapeO1Pref", "ShapeO2Pref", "ShapeO4Pref",
    "ShapeO5Pref", "ShapeQ1Pref", "ShapeQ2Pref", "ShapeQ3Pref", "ShapeQ4Pref", "ShapeQ5Pref", "ShapeQ6Pref",
    "ShapeQ7Pref", "ShapeS1Pref", "ShapeS3Pref", "ShapeT1Pref", "ShapeT2Pref", "ShapeT3Pref", "ShapeT4Pref",
    "ShapeT5Pref", "ShapeT6Pref", "ShapeT7Pref", "ShapeX1Pref", "ShapeX2Pref", "ShapeX3Pref", "ShapeX4Pref",
    "ShapeX5Pref", "ShapeZ1Pref", "ShapeZ2Pref", "ShapeZ3Pref", "ShapeZ4Pref", "ShapeZ5Pref",
};

// ---------------------------------------------------------------------------
// The expanded catalogue: one flat block list per layout.
// ---------------------------------------------------------------------------

struct Catalogue {
  std::vector<std::vector<BlockEntry>> blockLists;
  std::vector<ShapeLayout> layouts;
};

Catalogue BuildCatalogue() {
  struct Pending {
    char kind;
    char variant;
    std::span<const JoinEntry> joins;
  };
  std::vector<Pending> pending;
  Catalogue cat;

  for (const Family& family : kFamilies) {
    for (const Column& column : family.columns) {
      std::vector<BlockEntry> blocks;
      for (std::size_t i = 0; i < family.places.size() && i < kMaxPicks; ++i) {
        const Pick& pick = column.picks[i];
        blocks.push_back({pick.block, family.places[i].x, family.places[i].y, pick.turn});
      }
      cat.blockLists.push_back(std::move(blocks));
      pending.push_back({family.kind, column.variant, family.joins});
    }
  }

  for (const Glyph& glyph : kGlyphs) {
    std::vector<BlockEntry> blocks;
    for (int row = 0; row < kGlyphRows; ++row) {
      const std::string_view line = glyph.rows[static_cast<std::size_t>(row)];
      for (int col = 0; col < kGlyphColumns && col < static_cast<int>(line.size()); ++col) {
        const char mark = line[static_cast<std::size_t>(col)];
        if (mark == '.') continue;
        blocks.push_back({InkBlock(mark), (col - 1) * kCellSize, -row * kCellSize, 0.0f});
      }
    }
    cat.blockLists.push_back(std::move(blocks));
    pending.push_back({'Q', glyph.variant, {}});
  }
  cat.blockLists.emplace_back();  // Q: any other variant builds nothing
  pending.push_back({'Q', kAny, {}});

  // The block lists are complete; only now take spans into them.
  cat.layouts.reserve(pending.size());
  for (std::size_t i = 0; i < pending.size(); ++i)
    cat.layouts.push_back(
        {pending[i].kind, pending[i].variant, std::span<const BlockEntry>(cat.blockLists[i]), pending[i].joins});
  return cat;
}

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace

std::optional<ShapeName> ParseShapeName(std::string_view name) {
  constexpr std::size_t kKindIndex = 5;
  constexpr std::size_t kVariantIndex = 6;
  if (name.size() <= kKindIndex) return std::nullopt;
  const char variant = name.size() > kVariantIndex ? name[kVariantIndex] : '\0';
  return ShapeName{name[kKindIndex], variant};
}

std::string ShapeTemplateName(char kind, char variant) {
  std::string name = "Shape";
  name += kind;
  name += variant;
  name += "Pref";
  return name;
}

std::span<const ShapeKind> AllShapeKinds() { return kKinds; }

const ShapeKind* FindShapeKind(char letter) {
  for (const ShapeKind& kind : kKinds)
    if (kind.letter == letter) return &kind;
  return nullptr;
}

const ShapeLayout* FindShapeLayout(char kind, char variant) {
  const ShapeLayout* fallback = nullptr;
  for (const ShapeLayout& layout : TheCatalogue().layouts) {
    if (layout.kind != kind) continue;
    if (layout.variant == variant) return &layout;
    if (layout.variant == kAnyVariant) fallback = &layout;
  }
  return fallback;
}

const ShapeLayout* FindShapeLayout(std::string_view shapeName) {
  const std::optional<ShapeName> parsed = ParseShapeName(shapeName);
  if (!parsed) return nullptr;
  return FindShapeLayout(parsed->kind, parsed->variant);
}

std::span<const ShapeLayout> AllShapeLayouts() { return TheCatalogue().layouts; }

std::span<const std::string_view> AllShapeTemplateNames() { return kTemplateNames; }

std::span<const BlockTemplate> AllShapeBlockTemplates() { return kBlockTemplates; }

const BlockTemplate* FindBlockTemplate(std::string_view name) {
  for (const BlockTemplate& block : kBlockTemplates)
    if (block.name == name) return &block;
  return nullptr;
}

Footprint TurnedFootprint(const BlockEntry& entry) {
  const BlockTemplate* block = FindBlockTemplate(entry.blockTemplate);
  if (block == nullptr) return {};
  const long quarters = std::lround(entry.turn / 90.0f);
  const bool sideways = quarters % 2 != 0;
  const Footprint f = block->footprint;
  return sideways ? Footprint{f.height, f.width} : f;
}

}  // namespace shapes
