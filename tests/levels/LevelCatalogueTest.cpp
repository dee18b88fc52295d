/*
 * Checks the level catalogue slot by slot against a table of expected scenes kept as short text,
 * then checks rules that hold across the whole of it. Small parsers turn a table row into shape
 * names, positions and angles; the tests look up the same scene, list and slot and compare with
 * exact equality. The fixture builds the catalogue first, because lookups find nothing before the
 * build. Further tests cover a rebuild, the constructors of an entry and the check for shapes
 * whose start is shifted.
 */
#include "levels/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "levels/BlockType.h"
#include "levels/ShapeInfoClass.h"

namespace {

// The order matters: the serving-order test pairs indexes 0, 1 and 2 here with a row's original,
// add and help texts, so reordering this array alone would compare the wrong lists.
constexpr BlockType PLAYER_LISTS[] = {BlockType::ORIGINAL, BlockType::ADD, BlockType::HELP};
// A list kind left out here would be skipped by the sweeps over empty scenes, angles, gaps and
// naming rules.
constexpr BlockType ALL_LISTS[] = {BlockType::ORIGINAL, BlockType::ADD, BlockType::HELP, BlockType::ENEMY};

// "T2 180" -> "ShapeT2Pref" and 180.
struct PlayerItem {
  std::string shape;
  // Stays 0 when the item has no number, so "T1" stands for an answer angle of 0.
  float angle = 0.0f;
};

// Cuts text at the separator and strips the leading spaces of each part. Parts that are empty or
// all spaces are dropped, so the "" of an empty list gives no items rather than one blank item.
// For example, "T2 180, T1" cut at the comma gives "T2 180" and "T1".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) {
    const auto first = part.find_first_not_of(' ');
    // npos means the part holds nothing but spaces. substr would throw on it, so the check has to
    // come first.
    if (first != std::string::npos) parts.push_back(part.substr(first));
  }
  return parts;
}

// Turns a family letter and digit into the name that entries store: "T2" gives "ShapeT2Pref".
std::string TemplateName(const std::string& familyAndDigit) { return "Shape" + familyAndDigit + "Pref"; }

// Reads each item by fixed columns: in "T2 180" characters 0 and 1 are the name, 2 is the space
// and the angle starts at 3. This relies on Split having removed leading spaces; " T1" would
// otherwise yield the name " T".
std::vector<PlayerItem> ParsePlayerOrder(const std::string& text) {
  std::vector<PlayerItem> items;
  for (const std::string& part : Split(text, ',')) {
    PlayerItem item;
    item.shape = TemplateName(part.substr(0, 2));
    // A two-character item keeps the angle 0. std::stof throws when it finds no number, so a
    // garbled angle cannot be read as 0.
    if (part.size() > 2) item.angle = std::stof(part.substr(3));
    items.push_back(item);
  }
  return items;
}

// Unlike a player item, this carries a position too, and its angle is compared with the entry's
// shapeAngle, not its answerAngle.
struct EnemyItem {
  std::string shape;
  float x = 0.0f, y = 0.0f, angle = 0.0f;
};

// "J1 (5.5, -1); T2 (6, -0.5) 180" -> entries.
std::vector<EnemyItem> ParseEnemies(const std::string& text) {
  std::vector<EnemyItem> items;
  for (const std::string& part : Split(text, ';')) {
    // Room for two characters and the terminating zero, which is the most that %2s below can
    // write.
    char family[3] = {};
    EnemyItem item;
    // The result counts the fields read: "J1 (5.5, -1)" gives 3 and leaves the angle at 0, while
    // "T2 (6, -0.5) 180" gives 4. An entry therefore needs at least 3.
    const int read = std::sscanf(part.c_str(), "%2s (%f, %f) %f", family, &item.x, &item.y, &item.angle);
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile in a
    // function that returns a vector.
    EXPECT_GE(read, 3) << part;
    item.shape = TemplateName(family);
    items.push_back(item);
  }
  return items;
}

// One scene of the level table: list sizes, then the player's lists in
// serving order ("T2 180" is the entry's answer angle) and the enemy boat.
struct SceneRow {
  // Passed straight to the catalogue, so a row is tied to its scene by this number and not by its
  // place in the table.
  int scene;
  // Sizes are stated apart from the texts below. The size test compares them with CountShapes, and
  // the enemy test also compares the number of parsed enemies with the last one.
  int original, add, help, enemy;
  // In this text and the next two, commas part the items, the place of an item is its slot index,
  // and "" is an empty list.
  const char* originalOrder;
  const char* addOrder;
  const char* helpOrder;
  // Semicolons part these entries, because commas already stand between the coordinates.
  const char* enemies;
};

// Slot order is part of what is expected: item n of a text is compared with slot n, so swapping
// two different items fails a test even though the same shapes remain. Long enemy lists run over
// several adjacent string literals, which the compiler joins into one text.
const std::vector<SceneRow> SCENES = {
    {0, 4, 0, 0, 3, "T2 180, T1, T1, T1", "", "", "J1 (5.5, -1); T2 (6, -0.5) 180; T1 (7.5, -1.5)"},
    {1, 5, 0, 0, 3, "T2 180, T1, J1, T5 90, X2 180", "", "", "X2 (3.25, -2) 180; X1 (4.25, -2); T1 (5, -1)"},
    {2, 6, 1, 1, 6, "X1, T1, T2 180, J1, T6 270, T2 180", "T2 180", "X1",
     "T6 (3.5, -1.5) 90; Z1 (4.5, -1.5); L1 (4.5, -1); Z1 (6, -0.5); T1 (4.5, 0); Z1 (5.5, 0)"},
    {3, 6, 2, 2, 5, "X1, Z1 180, I1, H2 90, I1 180, T1", "X3, X3", "Z1 90, Z1",
     "X3 (3.25, -1.5); X3 (4.25, -1.5); T5 (5, -1) 270; X3 (5.75, -0.5); X3 (5.75, 0.5)"},
    {4, 7, 3, 4, 6, "X2 180, X3, I1, J1, I1 180, Z1, H1", "L1, L1, Z1 90", "X1, J1, Z1 90, Z1 270",
     "Z2 (4.5, -1.5); T1 (2.5, -1.5); Z2 (3.5, -1.5); T2 (4, -1) 180; L2 (5.5, -1); L2 (6, -0.5)"},
    {5, 8, 3, 4, 12, "L2, Z2, Z2, T5 90, J1, Z2, J1, I1 270", "L1, L1, Z1 270", "X1, J1, Z1 270, Z1 270",
     "X1 (2.25, -2); X1 (7.75, -2); T2 (3.5, -2) 180; T1 (4.5, -1.5); T5 (3, -1) 270; X2 (4.75, -1) 180; "
     "H2 (7.5, -1) 270; X2 (5.75, -1) 180; X3 (3.75, -0.5); I1 (6.5, 0); I1 (4, 0); I1 (4.5, 0.5) 180"},
    {6, 8, 7, 4, 8, "X2 180, T7 180, O1, Z1 180, L3 180, Z3, O1, Z3", "L2, Z1 270, Z3 90, T7 90, L1, L1, Z1 270",
     "L3 270, L3 90, Z3 90, T7 90",
     "L1 (3, -2); O1 (4.25, -1.75); X3 (7.75, -1.5); X2 (3.25, -1.5) 180; X1 (5.75, -1); T1 (7, -1) 90; "
     "I1 (5, -0.5) 270; X3 (4.25, -0.5)"},
    {7, 5, 3, 4, 9, "X1, O1, Z1 180, Z2, H1", "T2 180, Z1 270, O1", "L3 90, L3 180, Z3 90, T7 90",
     "I1 (1.5, -2); O2 (3.75, -1.75); H2 (5, -1.5) 270; I1 (3, -1.5) 90; O2 (2.25, -1.25); X3 (1.25, -1); "
     "X2 (5.75, -1) 180; X3 (3.75, -0.5); O2 (5.75, 0.25)"},
    {8, 4, 2, 2, 6, "X1, O2, Z1 180, O1", "X2 180, X3", "X2 180, X3",
     "Z1 (7, -1.5) 90; X3 (4.25, -1.5); X2 (4.25, -1) 180; O2 (5.75, -0.75); O1 (6.75, -0.25); X1 (5.75, 0)"},
    {9, 4, 2, 2, 6, "X1, X3, Z1 90, X2 180", "T2 180, Z2", "O1, I1",
     "O2 (4.25, -1.75); H4 (7.5, -1.5); X3 (3.25, -1.5); I1 (5, -1) 90; O1 (4.25, -0.75); L4 (6, -0.5) 90"},
    {10, 6, 2, 2, 7, "H4, X3, X1, L4 180, Z1, I1", "X2 180, L4 270", "X2 180, L4 270",
     "Z1 (4.5, -1.5); X3 (3.25, -1.5); H4 (7.5, -1.5); X1 (7.25, -1); T1 (4, -1); X2 (5.75, -1) 180; "
     "L1 (4, -0.5)"},
    {11, 9, 2, 2, 8, "L4, L2, H1, H4, T1, O1, Z1, O1, L3 90", "Z2, Z1 90", "O1, O2",
     "X1 (2.75, -2); J2 (4, -2); H1 (7.5, -1.5); O2 (3.75, -1.25); J1 (5.5, -1); O1 (7.25, -0.75); "
     "J2 (5.5, -0.5); Z2 (5.5, 0.5)"},
    {12, 10, 2, 3, 10, "J2, O1, Z1, O2, J2, H2 90, H4, L3, H2 90, X3", "X3, X2 180", "T2, T1, T6",
     "L2 (2.5, -2); J2 (4, -2); J2 (3.5, -1.5); H1 (7.5, -1.5); J1 (5.5, -1); O1 (7.25, -0.75); "
     "H4 (4.5, -0.5) 90; L4 (6, 0) 90; H1 (6.5, 0) 90; L4 (5.5, 0.5) 270"},
    {13, 7, 2, 4, 8, "X1, O1, L3, H2 90, Z2, L3 90, T5 90", "O1, O2", "Z2, Z3 270, H3 180, H4 270",
     "L1 (2.5, -2); T3 (4, -1.75); T3 (3, -1.25); H1 (4.5, -1); O2 (2.25, -0.75); T3 (5.5, -0.75); "
     "I1 (3.5, -0.5); O1 (6.25, -0.25)"},
    {14, 9, 2, 3, 11, "X1, T3, Z3, Z2, J1, T3, T3, H1, Z1", "L1, T5 90", "L3, L3 180, I1",
     "T3 (3.5, -1.75); T3 (2, -1.75); O2 (2.75, -1.25); T3 (4.5, -1.25); H3 (1.5, -1) 90; T3 (5.5, -0.75); "
     "O1 (3.75, -0.75); O2 (4.75, -0.25); O1 (6.25, -0.25); Z1 (3, 0); H3 (6, 0.5) 270"},
    {15, 8, 2, 5, 5, "T3, Z3 180, H4 180, O2, J2, O1, Z1 180, L4 270", "J2, Z1 270", "Z1, J2, L3 90, L3 180, I1",
     "X1 (3.25, -2); O4 (4.25, -1.75); I1 (5, -1) 90; X2 (4.25, -1) 180; O4 (5.75, -0.75)"},
    {16, 9, 2, 2, 9, "J2, O4, J1, L3, T5 90, O4, L4 270, O2, H3 270", "O4, Z2", "L4, L3 180",
     "J2 (3, -2); Z4 (4.5, -1.5); O4 (2.75, -1.25); H5 (4, -1) 90; H4 (3.5, -0.5) 90; Z4 (6, -0.5); "
     "T6 (5, -0.5) 90; J2 (6, 0); X1 (2.75, -0.5)"},
    {17, 6, 3, 4, 8, "T3, Z1, O1, T2 180, O2, T5 90", "I1 270, H2, H1", "Z1 270, Z2, I1 270, H2",
     "T2 (3.5, -2) 180; T4 (4.5, -1.5); T2 (4, -1) 180; T4 (5, -0.5); Z2 (6, -0.5); T2 (4.5, 0) 180; "
     "T2 (6.5, 0) 180; T4 (5.5, 0.5)"},
    {18, 6, 3, 4, 7, "J2, T4, L4 180, T4, T4, X3", "X1, X2, X3", "X1, X2, X3, H2",
     "I1 (3.5, -2); O4 (2.25, -1.75); J2 (4.5, -1.5); O1 (3.25, -1.25); O2 (4.25, -0.75); Z1 (6, -0.5); "
     "O1 (5.25, -0.25)"},
    {19, 5, 3, 2, 10, "T3, H3 180, L3, O4, X1", "X1, X2, X3", "T3, T4",
     "X3 (4.25, -1.5); X3 (7.75, -1.5); I1 (3.25, -1.5) 84.99999; J4 (7.5, -1); J4 (5.5, -1); "
     "I1 (2.75, -0.75) 260; X3 (4.25, -0.5); X3 (6.25, 0); X3 (5.25, 0); Z4 (4.5, 0.5)"},
    {20, 11, 2, 3, 9, "X1, O2, T3, T4, J4, J4, L4 90, J2, I1 90, H4 270, O1", "X1, T4", "I1 270, T3, T4",
     "X1 (7.75, -2); T3 (4, -1.75); T6 (3, -1.5) 90; J4 (7.5, -1); J4 (5.5, -1); T5 (4.5, -1) 270; "
     "T4 (3.5, -0.5); O2 (5.25, -0.25); I1 (3.5, 0)"},
    {21, 8, 2, 3, 8, "T3, O1, J4, T1, J2, J4, O4, O2", "X1, T4", "I1 180, T3, T4",
     "X2 (2.25, -2) 180; O5 (4.25, -1.75); O1 (3.25, -1.75); T1 (5, -1); J4 (4.5, -0.5); T1 (6, -0.5); "
     "T3 (5.25, 0.25); L3 (3, -1)"},
    {22, 7, 2, 3, 7, "O4, O5, H5 180, T7 180, Z2, Z4, J2", "X1, Z1", "L2, T3, L1",
     "O4 (3.25, -1.75); O5 (4.25, -1.75); H5 (5, -1) 90; I1 (3.5, -1); I1 (4.5, -0.5) 180; H5 (6, -0.5) 90; "
     "J2 (5.5, 0)"},
    {23, 9, 2, 4, 9, "X1, T3, T4, Z3, Z3 180, I1, Z3 90, T4, X3", "X2 180, Z3", "Z3 90, J2, T3, H3 270",
     "J5 (2.5, -2); J5 (4, -2); J5 (3, -1.25); X1 (5.75, -1); Z2 (4, -1); H1 (2, -1); J5 (7, -1) 90; "
     "X2 (2.75, -0.75) 180; X3 (4.25, 0)"},
    {24, 12, 2, 4, 10, "J5, J5, H4 270, Z3, J4, Z3 180, X1, T7, I1 270, Z3 90, I1, O4", "X1, J5",
     "Z2, Z2, H4 90, H4 90",
     "J5 (2.5, -2); J5 (4, -2); J4 (7.5, -1.5) 90; J4 (7, -1) 270; Z2 (4, -1); J1 (5.5, -1); J1 (3, -1); "
     "J5 (4, -0.5); J5 (5.5, -0.5); J5 (5.5, 0.5) 25"},
    {25, 15, 3, 12, 10, "J5, J5, H4 270, Z2, Z2, J4, X1, T7, I1 270, Z3 180, J2, J4, Z3 180, I1 90, O4",
     "O5, I1 270, I2 270", "O2, O2, O2, L3 90, I2 90, T3, X1, Z3 180, H3 270, L5, X4, L5",
     "H5 (7.5, -1.5); X5 (7.25, -1); Z5 (6, -1) 180; I2 (4, -0.25) 90; X4 (3.25, -0.25) 180; B1 (6.25, 0); "
     "H5 (5.5, 0) 90; T3 (7, 0.25); X4 (3.25, 0.75) 180; H5 (6.5, 1) 90"},
};

// GoogleTest makes a new fixture object for each TEST_F, so every such test starts from its own
// freshly built catalogue and nothing carries over from one to the next.
class LevelCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { catalogue.MakeAllScene(); }
  LevelCatalogue catalogue;
};

TEST_F(LevelCatalogueTest, ListSizesOfEveryScene) {
  // The loop visits just the rows that are present, so a lost row would go unnoticed without this
  // check.
  ASSERT_EQ(SCENES.size(), 26u);
  for (const SceneRow& row : SCENES) {
    SCOPED_TRACE("scene " + std::to_string(row.scene));
    EXPECT_EQ(catalogue.CountShapes(row.scene, BlockType::ORIGINAL), row.original);
    EXPECT_EQ(catalogue.CountShapes(row.scene, BlockType::ADD), row.add);
    EXPECT_EQ(catalogue.CountShapes(row.scene, BlockType::HELP), row.help);
    EXPECT_EQ(catalogue.CountShapes(row.scene, BlockType::ENEMY), row.enemy);
  }
  // The table covers scenes 0 to 25. Scene numbers from 26 up to MAX_SCENE are valid but have no
  // content, so their four lists must count 0.
  for (int scene = 26; scene < LevelCatalogue::MAX_SCENE; ++scene) {
    for (BlockType type : ALL_LISTS) EXPECT_EQ(catalogue.CountShapes(scene, type), 0) << scene;
  }
}

// Walks the three player texts of each row and compares item i with slot i of the matching list.
// Positions are not part of these texts; for scenes 0 and 2 they are checked by the
// designed-entries test below.
TEST_F(LevelCatalogueTest, PlayerListsInServingOrderWithAnswerAngles) {
  for (const SceneRow& row : SCENES) {
    const std::vector<PlayerItem> lists[] = {ParsePlayerOrder(row.originalOrder), ParsePlayerOrder(row.addOrder),
                                             ParsePlayerOrder(row.helpOrder)};
    for (int list = 0; list < 3; ++list) {
      // An empty text parses to no items, so nothing is looked up for it, as with the add and help
      // lists of scene 0.
      for (std::size_t i = 0; i < lists[list].size(); ++i) {
        SCOPED_TRACE("scene " + std::to_string(row.scene) + " list " + std::to_string(list) + " entry " +
                     std::to_string(i));
        const ShapeInfoClass* entry = catalogue.GetShapeInfo(row.scene, PLAYER_LISTS[list], static_cast<int>(i));
        // ASSERT, because the lines below dereference the pointer; the first empty slot ends the
        // whole test.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->shape, lists[list][i].shape);
        EXPECT_EQ(entry->answerAngle, lists[list][i].angle);
        // The listed angle belongs to the answer alone. An entry such as "T2 180" still starts
        // unturned.
        EXPECT_EQ(entry->shapeAngle, 0.0f);
      }
    }
  }
}

// Compares name, position and angle of each enemy entry with its text, and checks that the answer
// fields, which the enemy form of the constructor does not set, keep their defaults.
TEST_F(LevelCatalogueTest, EnemyBoatsEntryByEntry) {
  for (const SceneRow& row : SCENES) {
    const std::vector<EnemyItem> enemies = ParseEnemies(row.enemies);
    // Parsed items and the stated size must agree before slots are compared, or an item missing
    // from the text would leave its slot unchecked.
    ASSERT_EQ(static_cast<int>(enemies.size()), row.enemy) << row.scene;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      SCOPED_TRACE("scene " + std::to_string(row.scene) + " enemy " + std::to_string(i));
      const ShapeInfoClass* entry = catalogue.GetShapeInfo(row.scene, BlockType::ENEMY, static_cast<int>(i));
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->shape, enemies[i].shape);
      // Exact comparison works here because the listed coordinates are multiples of a quarter,
      // which a float holds without rounding.
      EXPECT_EQ(entry->shapePosition, Vector3(enemies[i].x, enemies[i].y, 0.0f));
      EXPECT_EQ(entry->shapeAngle, enemies[i].angle);
      // Enemy entries are made with the position-and-angle form: the answer stays at its default.
      EXPECT_EQ(entry->answerPosition, DEFAULT_SHAPE_POSITION);
      EXPECT_EQ(entry->answerAngle, 0.0f);
    }
  }
}

// Pins the three angles that are not quarter turns, then sweeps the catalogue to show that there
// are no others.
TEST_F(LevelCatalogueTest, OddEnemyAnglesKeptExactly) {
  const ShapeInfoClass* tilted = catalogue.GetShapeInfo(19, BlockType::ENEMY, 2);
  ASSERT_NE(tilted, nullptr);
  // The literal becomes the float one step below 85 (steps there are about 0.0000076), so this
  // line and the next catch a value that was rounded to 85.
  EXPECT_EQ(tilted->shapeAngle, 84.99999f);
  EXPECT_NE(tilted->shapeAngle, 85.0f);
  ASSERT_NE(catalogue.GetShapeInfo(19, BlockType::ENEMY, 5), nullptr);
  EXPECT_EQ(catalogue.GetShapeInfo(19, BlockType::ENEMY, 5)->shapeAngle, 260.0f);
  ASSERT_NE(catalogue.GetShapeInfo(24, BlockType::ENEMY, 9), nullptr);
  EXPECT_EQ(catalogue.GetShapeInfo(24, BlockType::ENEMY, 9)->shapeAngle, 25.0f);

  // No other angle anywhere leaves the quarter turns.
  int odd = 0;
  for (int scene = 0; scene <= catalogue.GetLastSceneNumber(); ++scene) {
    for (BlockType type : ALL_LISTS) {
      for (int i = 0; i < LevelCatalogue::GetListCapacity(type); ++i) {
        const ShapeInfoClass* entry = catalogue.GetShapeInfo(scene, type, i);
        if (entry == nullptr) continue;
        // Both angles are examined, since player entries carry theirs in answerAngle and enemy
        // entries in shapeAngle.
        for (float angle : {entry->answerAngle, entry->shapeAngle}) {
          if (angle != 0.0f && angle != 90.0f && angle != 180.0f && angle != 270.0f) ++odd;
        }
      }
    }
  }
  // The three are 84.99999 and 260 in scene 19 and 25 in scene 24. Adding another odd angle to a
  // scene means changing this count as well.
  EXPECT_EQ(odd, 3);
}

// The player entries of scenes 0 and 2 in full: scene 0 as the level's
// designer laid it out, scene 2 laid out anew so that its blocks stay on the
// deck when the battle starts.
struct FullEntry {
  int scene;
  BlockType type;
  int index;
  const char* shape;
  // start is compared with shapePosition, answer with answerPosition.
  Vector3 start, answer;
  // The angle at the answer place; the starting angle is not part of this table.
  float angle;
};

// Covers the player positions that the scene table leaves out. The X1 rows start at x -5.25 and
// the others at -5, the quarter shift that WholeCatalogueRules requires of the O and X families.
TEST_F(LevelCatalogueTest, DesignedPlayerEntriesOfScenesZeroAndTwo) {
  const FullEntry entries[] = {
      {0, BlockType::ORIGINAL, 0, "ShapeT2Pref", {-5, 3.5f, 0}, {-4, -2, 0}, 180},
      {0, BlockType::ORIGINAL, 1, "ShapeT1Pref", {-5, 3.5f, 0}, {-7.5f, -1.5f, 0}, 0},
      {0, BlockType::ORIGINAL, 2, "ShapeT1Pref", {-5, 3.5f, 0}, {-5, -1, 0}, 0},
      {0, BlockType::ORIGINAL, 3, "ShapeT1Pref", {-5, 3.5f, 0}, {-6, -0.5f, 0}, 0},
      {2, BlockType::ORIGINAL, 0, "ShapeX1Pref", {-5.25f, 3.5f, 0}, {-7.25f, -2, 0}, 0},
      {2, BlockType::ORIGINAL, 1, "ShapeT1Pref", {-5, 3.5f, 0}, {-2.5f, -1.5f, 0}, 0},
      {2, BlockType::ORIGINAL, 2, "ShapeT2Pref", {-5, 3.5f, 0}, {-4.5f, -2, 0}, 180},
      {2, BlockType::ORIGINAL, 3, "ShapeJ1Pref", {-5, 3.5f, 0}, {-5.5f, -1, 0}, 0},
      {2, BlockType::ORIGINAL, 4, "ShapeT6Pref", {-5, 3.5f, 0}, {-3.5f, -1.5f, 0}, 270},
      {2, BlockType::ORIGINAL, 5, "ShapeT2Pref", {-5, 3.5f, 0}, {-2.5f, -1, 0}, 180},
      {2, BlockType::ADD, 0, "ShapeT2Pref", {-5, 3.5f, 0}, {-7, -1, 0}, 180},
      {2, BlockType::HELP, 0, "ShapeX1Pref", {-5.25f, 3.5f, 0}, {-6.25f, -0.5f, 0}, 0},
  };
  for (const FullEntry& e : entries) {
    SCOPED_TRACE(std::string(e.shape) + " scene " + std::to_string(e.scene) + " slot " + std::to_string(e.index));
    const ShapeInfoClass* entry = catalogue.GetShapeInfo(e.scene, e.type, e.index);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shape, e.shape);
    EXPECT_EQ(entry->shapePosition, e.start);
    EXPECT_EQ(entry->answerPosition, e.answer);
    EXPECT_EQ(entry->answerAngle, e.angle);
  }
}

// Counts entries up to the first empty slot, then demands that the rest of the list is empty. With
// entries in slots 0, 1 and 3 the count would stop at 2 and slot 3 would fail the second loop.
// Scenes without content pass with a count of 0.
TEST_F(LevelCatalogueTest, EveryListEndsInAnEmptySlotWithNoGapBefore) {
  for (int scene = 0; scene < LevelCatalogue::MAX_SCENE; ++scene) {
    for (BlockType type : ALL_LISTS) {
      SCOPED_TRACE("scene " + std::to_string(scene) + " list " + std::to_string(static_cast<int>(type)));
      const int capacity = LevelCatalogue::GetListCapacity(type);
      int count = 0;
      while (count < capacity && catalogue.GetShapeInfo(scene, type, count) != nullptr) ++count;
      // Code that reads a list until the first null needs a free slot at the end, so a list may
      // hold at most capacity - 1 entries.
      ASSERT_LT(count, capacity) << "a full list leaves no empty slot to end it";
      for (int i = count; i < capacity; ++i) EXPECT_EQ(catalogue.GetShapeInfo(scene, type, i), nullptr) << i;
    }
  }
}

// Tries each index on both sides of its range, using the limit constants themselves as the first
// values that must be refused. Such lookups have to return null and not touch neighbouring slots.
TEST_F(LevelCatalogueTest, LookupsOutsideTheCatalogueFindNothing) {
  EXPECT_EQ(catalogue.GetShapeInfo(-1, BlockType::ORIGINAL, 0), nullptr);
  EXPECT_EQ(catalogue.GetShapeInfo(LevelCatalogue::MAX_SCENE, BlockType::ORIGINAL, 0), nullptr);
  EXPECT_EQ(catalogue.GetShapeInfo(0, BlockType::ORIGINAL, -1), nullptr);
  EXPECT_EQ(catalogue.GetShapeInfo(25, BlockType::ORIGINAL, LevelCatalogue::MAX_BLOCK), nullptr);
  EXPECT_EQ(catalogue.GetShapeInfo(25, BlockType::ENEMY, LevelCatalogue::MAX_ENEMY), nullptr);
  // List kinds run from 0 to 3, so 4 and -1 are the nearest values outside.
  EXPECT_EQ(catalogue.GetShapeInfo(0, 4, 0), nullptr);
  EXPECT_EQ(catalogue.GetShapeInfo(0, -1, 0), nullptr);
  // The integer list kinds of scene assembly reach the same lists.
  EXPECT_EQ(catalogue.GetShapeInfo(2, 1, 0), catalogue.GetShapeInfo(2, BlockType::ADD, 0));
  // Comparing pointers shows that both calls reach the same stored entry, not an equal copy. Slot
  // 5 is filled, being the last of scene 2's six enemies, so this is not a match of two nulls.
  EXPECT_EQ(catalogue.GetShapeInfo(2, 3, 5), catalogue.GetShapeInfo(2, BlockType::ENEMY, 5));
}

// Uses plain TEST with its own catalogue, because the fixture would already have run the build
// whose absence is checked first.
TEST(LevelCatalogueBuild, NothingBeforeTheBuildAndTheSameAfterARebuild) {
  LevelCatalogue catalogue;
  // The last scene number is 0 before the build as well, so it cannot tell an unbuilt catalogue
  // from one holding scene 0; the lookups below can.
  EXPECT_EQ(catalogue.GetLastSceneNumber(), 0);
  EXPECT_EQ(catalogue.GetShapeInfo(0, BlockType::ORIGINAL, 0), nullptr);
  EXPECT_EQ(catalogue.CountShapes(0, BlockType::ENEMY), 0);

  catalogue.MakeAllScene();
  EXPECT_EQ(catalogue.GetLastSceneNumber(), 25);
  // Holds four counts per scene in ALL_LISTS order. The second pass fills its vector in the same
  // order, so one comparison covers every list.
  std::vector<int> counts;
  for (int scene = 0; scene < LevelCatalogue::MAX_SCENE; ++scene)
    for (BlockType type : ALL_LISTS) counts.push_back(catalogue.CountShapes(scene, type));
  // Taken by value so that the comparison does not depend on the old pointer outliving the
  // rebuild. Slot 11 is the last of the twelve help entries of scene 25, the longest help list in
  // the table.
  const ShapeInfoClass first = *catalogue.GetShapeInfo(25, BlockType::HELP, 11);

  catalogue.MakeAllScene();
  EXPECT_EQ(catalogue.GetLastSceneNumber(), 25);
  std::vector<int> again;
  for (int scene = 0; scene < LevelCatalogue::MAX_SCENE; ++scene)
    for (BlockType type : ALL_LISTS) again.push_back(catalogue.CountShapes(scene, type));
  // A rebuild that added to the lists instead of refilling them would show here, for example as 8
  // original shapes in scene 0 instead of 4.
  EXPECT_EQ(again, counts);
  const ShapeInfoClass* rebuilt = catalogue.GetShapeInfo(25, BlockType::HELP, 11);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->shape, first.shape);
  EXPECT_EQ(rebuilt->answerPosition, first.answerPosition);
}

// Applies the rules a new or edited entry must meet whatever its scene: the form of the name, z at
// 0, coordinates on the quarter grid, and where each side may start.
TEST_F(LevelCatalogueTest, WholeCatalogueRules) {
  for (int scene = 0; scene <= catalogue.GetLastSceneNumber(); ++scene) {
    for (BlockType type : ALL_LISTS) {
      for (int i = 0; i < LevelCatalogue::GetListCapacity(type); ++i) {
        const ShapeInfoClass* entry = catalogue.GetShapeInfo(scene, type, i);
        if (entry == nullptr) continue;
        SCOPED_TRACE(entry->shape + " scene " + std::to_string(scene) + " slot " + std::to_string(i));
        // Five characters of "Shape", two for family and digit, four of "Pref". ASSERT, because
        // the checks below index into the name and substr(7) throws on one shorter than that.
        ASSERT_EQ(entry->shape.size(), 11u);
        EXPECT_EQ(entry->shape.substr(0, 5), "Shape");
        EXPECT_EQ(entry->shape.substr(7), "Pref");
        // Only the last enemy boat carries the boss.
        EXPECT_TRUE(entry->shape[5] != 'B' || (scene == 25 && type == BlockType::ENEMY));
        EXPECT_EQ(entry->shapePosition.z, 0.0f);
        EXPECT_EQ(entry->answerPosition.z, 0.0f);
        // On the quarter grid four times the value is whole: -1.75 gives -7 and passes, while 0.3
        // gives about 1.2 and leaves a remainder. Multiplying by 4 adds no rounding, so no
        // tolerance is needed.
        for (float v :
             {entry->shapePosition.x, entry->shapePosition.y, entry->answerPosition.x, entry->answerPosition.y})
          EXPECT_EQ(std::fmod(v * 4.0f, 1.0f), 0.0f) << v;
        if (type == BlockType::ENEMY) {
          // Both ends are allowed and both are in use: scene 7 has an X3 at 1.25 and scene 5 an X1
          // at 7.75.
          EXPECT_GE(entry->shapePosition.x, 1.25f);
          EXPECT_LE(entry->shapePosition.x, 7.75f);
        } else {
          // Catalogue entries shift O and X shapes to the left, to -5.25. The template-only
          // constructor puts them at -4.75, so a player entry made with that form would fail here.
          const float startX = IsNeedArrangedShape(entry->shape) ? -5.25f : -5.0f;
          EXPECT_EQ(entry->shapePosition, Vector3(startX, 3.5f, 0.0f));
        }
      }
    }
  }
}

// Covers the three ways to make an entry. The angle argument lands in a different field by form:
// in shapeAngle when one position is given, in answerAngle when both a start and an answer are
// given.
TEST(ShapeInfoClassTest, ConstructorsAndDefaults) {
  const ShapeInfoClass plain("ShapeT1Pref");
  EXPECT_EQ(plain.shapePosition, Vector3(-5.0f, 3.5f, 0.0f));
  EXPECT_EQ(plain.answerPosition, Vector3(-5.0f, 3.5f, 0.0f));
  EXPECT_EQ(plain.answerAngle, 0.0f);
  EXPECT_EQ(plain.shapeAngle, 0.0f);
  // O and X shapes start a quarter unit further right in the template-only form.
  EXPECT_EQ(ShapeInfoClass("ShapeO1Pref").shapePosition, Vector3(-4.75f, 3.5f, 0.0f));
  EXPECT_EQ(ShapeInfoClass("ShapeX3Pref").shapePosition, Vector3(-4.75f, 3.5f, 0.0f));

  const ShapeInfoClass enemy("ShapeJ1Pref", Vector3(5.5f, -1.0f, 0.0f), 90.0f);
  EXPECT_EQ(enemy.shapePosition, Vector3(5.5f, -1.0f, 0.0f));
  EXPECT_EQ(enemy.shapeAngle, 90.0f);
  EXPECT_EQ(enemy.answerPosition, DEFAULT_SHAPE_POSITION);
  EXPECT_EQ(enemy.answerAngle, 0.0f);

  const ShapeInfoClass player("ShapeX1Pref", Vector3(-5.25f, 3.5f, 0.0f), Vector3(-7.75f, -2.0f, 0.0f), 180.0f);
  EXPECT_EQ(player.shapePosition, Vector3(-5.25f, 3.5f, 0.0f));
  EXPECT_EQ(player.answerPosition, Vector3(-7.75f, -2.0f, 0.0f));
  EXPECT_EQ(player.answerAngle, 180.0f);
  EXPECT_EQ(player.shapeAngle, 0.0f);
}

// The family letter is the character at index 5. The cases fix that it is case sensitive, that
// whatever follows it, such as "(Clone)", does not matter, and that names too short to have it
// give false: "ShapeO" is just long enough, "Shape" and "" are not.
TEST(ShapeInfoClassTest, ArrangedShapesAreTheOAndXFamilies) {
  struct Case {
    const char* name;
    bool arranged;
  };
  const Case cases[] = {
      {"ShapeO1Pref", true},
      {"ShapeX5Pref", true},
      {"ShapeO4Pref(Clone)", true},
      {"ShapeT2Pref", false},
      {"ShapeB1Pref", false},
      {"ShapeZ1Pref(Clone)", false},
      {"Shapeo1Pref", false},
      {"ShapeO", true},
      {"Shape", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNeedArrangedShape(c.name), c.arranged) << c.name;
}

}  // namespace
