// The solution of every scene: the player's shapes at their answer positions
// and angles form one boat on the player's side.
//
// Cells are the 0.5-unit squares that the blocks cover, counted in quarter
// units (4 × world units), so a cell's centre has even coordinates. The boat
// is modelled as the designer laid out scenes 0 and 2: a deck that carries
// the lowest row of blocks at y = -2 from x = -8 to x = -1, and the engine
// block covering x = -6.5 to -5.5 in the two lowest rows. The designed
// layouts of scenes 0 and 2 land exactly on this model, shape by shape.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "levels/LevelCatalogue.h"
#include "shapes/ShapeLayouts.h"

namespace {

using Cell = std::pair<int, int>;  // centre, quarter units

constexpr int DECK_LEFT = -32;               // x = -8
constexpr int DECK_RIGHT = -4;               // x = -1
constexpr int DECK_ROW = -8;                 // y = -2, the lowest row of blocks
constexpr float STACK_HEIGHT_LIMIT = 2.75f;  // the scene controller's HEIGHT_MAX

const std::set<Cell> ENGINE_CELLS = {{-26, -8}, {-24, -8}, {-22, -8}, {-26, -6}, {-24, -6}, {-22, -6}};

int Quarters(float v) { return static_cast<int>(std::lround(v * 4.0f)); }

bool OnQuarterGrid(float v) { return std::fabs(v * 4.0f - std::round(v * 4.0f)) < 1e-4f; }

// The cells a shape covers when its origin stands at (x, y), turned by `angle`.
// Fails the test when a block does not fill whole cells.
std::vector<Cell> ShapeCells(const std::string& shape, float x, float y, float angle) {
  std::vector<Cell> cells;
  const shapes::ShapeLayout* layout = shapes::FindShapeLayout(shape);
  EXPECT_NE(layout, nullptr) << shape;
  if (layout == nullptr) return cells;
  const float rad = angle * 3.14159265358979f / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  for (const shapes::BlockEntry& block : layout->blocks) {
    const float cx = x + block.x * c - block.y * s;
    const float cy = y + block.x * s + block.y * c;
    shapes::BlockEntry turned = block;
    turned.turn += angle;
    const shapes::Footprint size = shapes::TurnedFootprint(turned);
    EXPECT_TRUE(size.IsKnown()) << shape << " " << block.blockTemplate;
    const int across = static_cast<int>(std::lround(size.width / shapes::kCellSize));
    const int up = static_cast<int>(std::lround(size.height / shapes::kCellSize));
    for (int i = 0; i < across; ++i) {
      for (int j = 0; j < up; ++j) {
        const float px = cx - size.width / 2 + shapes::kCellSize * (i + 0.5f);
        const float py = cy - size.height / 2 + shapes::kCellSize * (j + 0.5f);
        EXPECT_TRUE(OnQuarterGrid(px) && OnQuarterGrid(py)) << shape << " cell " << px << ", " << py;
        const Cell cell{Quarters(px), Quarters(py)};
        EXPECT_TRUE(cell.first % 2 == 0 && cell.second % 2 == 0)
            << shape << " off the cell grid at " << px << ", " << py;
        cells.push_back(cell);
      }
    }
  }
  return cells;
}

// One player shape of a scene's solution, in serving order.
struct Placed {
  BlockType type;
  int index;
  const ShapeInfoClass* entry;
};

std::vector<Placed> PlayerShapes(const LevelCatalogue& catalogue, int scene) {
  std::vector<Placed> shapes;
  for (BlockType type : {BlockType::ORIGINAL, BlockType::ADD, BlockType::HELP}) {
    for (int i = 0; const ShapeInfoClass* entry = catalogue.GetShapeInfo(scene, type, i); ++i)
      shapes.push_back({type, i, entry});
  }
  return shapes;
}

std::string Describe(int scene, const Placed& p) {
  static const char* names[] = {"ORIGINAL", "ADD", "HELP", "ENEMY"};
  return "scene " + std::to_string(scene) + " " + names[static_cast<int>(p.type)] + " " + std::to_string(p.index) +
         " " + p.entry->shape;
}

class AnswerLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { catalogue.MakeAllScene(); }
  LevelCatalogue catalogue;
};

// Scene assembly's answer mode keeps an answer x only when it is on the grid of
// its family: O and X on the quarter positions, every other shape on the half
// positions (it moves a shape that breaks its rule by 0.25).
TEST_F(AnswerLayoutTest, AnswerPositionsOnTheGridOfTheirFamily) {
  for (int scene = 0; scene <= catalogue.GetLastSceneNumber(); ++scene) {
    for (const Placed& p : PlayerShapes(catalogue, scene)) {
      SCOPED_TRACE(Describe(scene, p));
      const Vector3& answer = p.entry->answerPosition;
      EXPECT_LT(answer.x, 0.0f);
      EXPECT_TRUE(OnQuarterGrid(answer.x) && OnQuarterGrid(answer.y));
      EXPECT_EQ(answer.z, 0.0f);
      const float r = std::fmod(answer.x, 0.5f);
      const bool onQuarter = r == 0.25f || r == -0.25f;
      EXPECT_EQ(onQuarter, IsNeedArrangedShape(p.entry->shape)) << "x " << answer.x;
    }
  }
}

TEST_F(AnswerLayoutTest, NoTwoShapesOfASolutionShareACell) {
  for (int scene = 0; scene <= catalogue.GetLastSceneNumber(); ++scene) {
    std::map<Cell, std::string> owner;
    for (const Cell& cell : ENGINE_CELLS) owner[cell] = "the engine block";
    for (const Placed& p : PlayerShapes(catalogue, scene)) {
      const std::string name = Describe(scene, p);
      const Vector3& a = p.entry->answerPosition;
      for (const Cell& cell : ShapeCells(p.entry->shape, a.x, a.y, p.entry->answerAngle)) {
        auto [it, fresh] = owner.emplace(cell, name);
        EXPECT_TRUE(fresh) << name << " overlaps " << it->second << " at " << cell.first / 4.0f << ", "
                           << cell.second / 4.0f;
      }
    }
  }
}

// Dropped straight down at its answer x and angle (as answer mode serves it),
// in serving order onto the deck, the engine and the shapes before it, every
// shape lands at its answer y. The add and help shapes follow the own shapes.
TEST_F(AnswerLayoutTest, EachShapeLandsWhereItsAnswerStands) {
  for (int scene = 0; scene <= catalogue.GetLastSceneNumber(); ++scene) {
    std::set<Cell> occupied = ENGINE_CELLS;
    for (const Placed& p : PlayerShapes(catalogue, scene)) {
      SCOPED_TRACE(Describe(scene, p));
      const Vector3& a = p.entry->answerPosition;
      // The shape's cells relative to its origin's height.
      const int answerY = Quarters(a.y);
      std::vector<Cell> shape = ShapeCells(p.entry->shape, a.x, a.y, p.entry->answerAngle);
      for (Cell& cell : shape) cell.second -= answerY;
      bool supported = false;
      int landing = 0;  // origin y, quarter units
      for (const Cell& cell : shape) {
        int top = cell.first >= DECK_LEFT && cell.first <= DECK_RIGHT ? DECK_ROW - 2 : INT32_MIN;
        for (const Cell& other : occupied)
          if (other.first == cell.first && other.second > top) top = other.second;
        if (top == INT32_MIN) continue;
        const int needed = top + 2 - cell.second;
        landing = supported ? std::max(landing, needed) : needed;
        supported = true;
      }
      ASSERT_TRUE(supported) << "falls past the boat";
      EXPECT_EQ(landing, answerY) << "lands at y " << landing / 4.0f << ", answer y " << a.y;
      EXPECT_LT(a.y, STACK_HEIGHT_LIMIT);
      for (const Cell& cell : shape) occupied.insert({cell.first, cell.second + answerY});
    }
  }
}

}  // namespace
