// The catalogue source is written in exactly the statement form that the
// layout export tool writes, so exported layouts paste into it.
#include "levels/LevelCatalogueStatements.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "levels/LevelCatalogue.h"

namespace {

// Tests the text of catalogue statements at two levels. Single numbers and lines are compared with
// literals first; then the whole catalogue source is compared with text rebuilt from the
// catalogue's own data. For that, the source is read line by line, trimmed and filtered down to
// statements, while ExpectedStatements walks the scenes through the same formatting functions. A
// line with other spacing, number format or order therefore fails even if it would build the same
// level.
TEST(CatalogueStatements, NumberText) {
  struct Case {
    float value;
    const char* text;
  };
  // The text is short but still names the same float, with at least one decimal unless an exponent
  // is used: -2 becomes "-2.0", while 0.1f stays "0.1" without its rounding tail.
  const Case cases[] = {
      {-2.0f, "-2.0"},   {0.0f, "0.0"},           {180.0f, "180.0"},       {-4.5f, "-4.5"},
      {0.25f, "0.25"},   {-7.75f, "-7.75"},       {84.99999f, "84.99999"}, {260.0f, "260.0"},
      {1e-05f, "1e-05"}, {359.9999f, "359.9999"}, {0.1f, "0.1"},
  };
  for (const Case& c : cases) EXPECT_EQ(CatalogueNumber(c.value), c.text) << c.value;
}

TEST(CatalogueStatements, PlayerAndEnemyLines) {
  // The caller passes only the answer position and angle; the start position is filled in by shape
  // family. The uneven spaces after the commas are part of the expected form, and the enemy line
  // spaces them differently.
  EXPECT_EQ(PlayerShapeStatement("ShapeT2Pref", -4.0f, -2.0f, 180.0f),
            "sic = ShapeInfoClass(\"ShapeT2Pref\", Vector3(-5.0f, 3.5f, 0),Vector3(-4.0f, -2.0f,0),180.0f);");
  // O and X shapes start a quarter unit further left.
  EXPECT_EQ(PlayerShapeStatement("ShapeX1Pref", -7.75f, -2.0f, 0.0f),
            "sic = ShapeInfoClass(\"ShapeX1Pref\", Vector3(-5.25f, 3.5f, 0),Vector3(-7.75f, -2.0f,0),0.0f);");
  EXPECT_EQ(EnemyShapeStatement("ShapeI1Pref", 3.25f, -1.5f, 84.99999f),
            "sic = ShapeInfoClass(\"ShapeI1Pref\", Vector3(3.25f,-1.5f,0),84.99999f);");
  EXPECT_EQ(StoreStatement(BlockType::ORIGINAL), "allScene[sc][(int)BlockType::ORIGINAL][bn++] = sic;");
  EXPECT_EQ(StoreStatement(BlockType::ENEMY), "allScene[sc][(int)BlockType::ENEMY][bn++] = sic;");
  EXPECT_EQ(StoreStatement(BlockType::HELP), "allScene[sc][(int)BlockType::HELP][bn++] = sic;");
}

// Also drops a trailing carriage return, so a source with Windows line ends still compares equal.
// The early return is needed because substr would throw when given npos as its start.
std::string Trim(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// Matches only at position 0, so the line must be trimmed first. Any source line with one of these
// beginnings is counted, and so must have a partner in ExpectedStatements.
bool IsStatementLine(const std::string& line) {
  for (const char* start : {"int bn", "bn = ", "ShapeInfoClass sic", "sic = ", "allScene[sc]"})
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

// What the catalogue source must read, built from the catalogue's own content
// with the statement form: each scene's player lists (the first opened by the
// player header and declaring `sic`), then its enemy list.
std::vector<std::string> ExpectedStatements(const LevelCatalogue& catalogue) {
  std::vector<std::string> lines;
  for (int scene = 0; scene <= catalogue.GetLastSceneNumber(); ++scene) {
    bool declared = false;
    for (BlockType type : {BlockType::ORIGINAL, BlockType::ADD, BlockType::HELP, BlockType::ENEMY}) {
      const ShapeInfoClass* entry = catalogue.GetShapeInfo(scene, type, 0);
      // An empty own, add or help list leaves no trace in the source, but the enemy header is
      // expected even when its list is empty.
      if (entry == nullptr && type != BlockType::ENEMY) continue;
      lines.emplace_back(declared ? ENEMY_LIST_HEADER : PLAYER_LIST_HEADER);
      // GetShapeInfo returns null past the end of a list, which ends the loop.
      for (int i = 0; (entry = catalogue.GetShapeInfo(scene, type, i)) != nullptr; ++i) {
        std::string statement =
            type == BlockType::ENEMY
                ? EnemyShapeStatement(entry->shape, entry->shapePosition.x, entry->shapePosition.y, entry->shapeAngle)
                : PlayerShapeStatement(entry->shape, entry->answerPosition.x, entry->answerPosition.y,
                                       entry->answerAngle);
        // The declaration goes in front of the scene's first statement, on the same line, so it
        // adds no line to the count; later statements reuse the variable.
        if (!declared) statement.insert(0, PLAYER_DECLARATION);
        declared = true;
        lines.push_back(statement);
        lines.push_back(StoreStatement(type));
      }
    }
  }
  return lines;
}

TEST(CatalogueStatements, CatalogueSourceIsWrittenInTheExportForm) {
  std::ifstream source(std::string(BLOCKBOAT_SOURCE_DIR) + "/src/levels/LevelCatalogue.cpp");
  ASSERT_TRUE(source.is_open());
  std::vector<std::string> found;
  for (std::string line; std::getline(source, line);) {
    line = Trim(line);
    if (IsStatementLine(line)) found.push_back(line);
  }
  LevelCatalogue catalogue;
  catalogue.MakeAllScene();
  const std::vector<std::string> expected = ExpectedStatements(catalogue);
  // The sizes must agree before the loop, which indexes both lists by the length of one.
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(found[i], expected[i]) << "statement line " << i;
}

}  // namespace
