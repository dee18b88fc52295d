// Scene assembly on the game screen: the enemy boat, the serving of the
// player's own shapes with the preview of the next, the height limit and the
// answer mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/GameSceneFixture.h"
#include "support/LogLines.h"

namespace {

std::string Clone(const ShapeInfoClass* sic) { return sic ? sic->shape + "(Clone)" : std::string(); }

// Served and placed counts of every scene: own shapes, add offers, help
// offers, enemy shapes.
struct SceneCounts {
  int scene, original, add, help, enemy;
};
constexpr SceneCounts SCENES[] = {
    {0, 4, 0, 0, 3},    {1, 5, 0, 0, 3},     {2, 6, 1, 1, 6},   {3, 6, 2, 2, 5},  {4, 7, 3, 4, 6},  {5, 8, 3, 4, 12},
    {6, 8, 7, 4, 8},    {7, 5, 3, 4, 9},     {8, 4, 2, 2, 6},   {9, 4, 2, 2, 6},  {10, 6, 2, 2, 7}, {11, 9, 2, 2, 8},
    {12, 10, 2, 3, 10}, {13, 7, 2, 4, 8},    {14, 9, 2, 3, 11}, {15, 8, 2, 5, 5}, {16, 9, 2, 2, 9}, {17, 6, 3, 4, 8},
    {18, 6, 3, 4, 7},   {19, 5, 3, 2, 10},   {20, 11, 2, 3, 9}, {21, 8, 2, 3, 8}, {22, 7, 2, 3, 7}, {23, 9, 2, 4, 9},
    {24, 12, 2, 4, 10}, {25, 15, 3, 12, 10},
};

class SceneAssemblyTest : public GameSceneFixture {
 protected:
  // Walks an offer list by skipping every board but the last, which is
  // bought and landed; returns the number of boards shown.
  int WalkOffers(int bt) {
    int boards = 0;
    while (Board() != nullptr && boards <= SceneControllerScript::MAX_HELP) {
      ++boards;
      const ShapeInfoClass* offered = scs->GetAllScene().GetShapeInfo(scs->GetSettingSceneNumber(), bt, boards - 1);
      EXPECT_NE(offered, nullptr);
      eng::Object* next = BoardPart("Canvas/NextButton");
      if (Shown(next)) {
        next->button()->onClick();
      } else {
        BoardPart("Canvas/AddOkButton")->button()->onClick();
        EXPECT_EQ(Moving() ? Moving()->name() : "", Clone(offered));
        RunFrames(1);
        Land();
      }
      RunFrames(1);
    }
    return boards;
  }
};

TEST_F(SceneAssemblyTest, EveryListOfEverySceneIsServedToItsEmptySlot) {
  for (const SceneCounts& c : SCENES) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    StartLevel(c.scene, 100000);
    EXPECT_EQ(CountEnemyShapes(), c.enemy);
    PressStart();

    int served = 0;
    while (Status() == GameStatus::MAKING_PLAYER && served <= SceneControllerScript::MAX_BLOCK) {
      const auto& cat = scs->GetAllScene();
      ASSERT_NE(Moving(), nullptr);
      EXPECT_EQ(Moving()->name(), Clone(cat.GetShapeInfo(c.scene, BlockType::ORIGINAL, served)));
      // The preview shows the following own shape, "NEXT" only with it.
      const std::string next = Clone(cat.GetShapeInfo(c.scene, BlockType::ORIGINAL, served + 1));
      eng::Object* preview = scs->GetBeforeBlock();
      EXPECT_EQ(preview ? preview->name() : "", next);
      if (preview) {
        EXPECT_EQ(preview->position(), SceneControllerScript::PREVIEW_POSITION);
      }
      EXPECT_EQ(Shown(scene().FindByName("NextText")), !next.empty());
      ++served;
      Land();
    }
    EXPECT_EQ(served, c.original);
    EXPECT_EQ(scs->GetBeforeBlock(), nullptr);
    RunFrames(1);

    EXPECT_EQ(WalkOffers(static_cast<int>(BlockType::ADD)), c.add);
    EXPECT_EQ(Status(), GameStatus::START_ACTION);
    scs->HandleHelpBlock();
    RunFrames(1);
    EXPECT_EQ(WalkOffers(static_cast<int>(BlockType::HELP)), c.help);
    EXPECT_EQ(Status(), GameStatus::MADE_PLAYER_HELP);
  }
}

TEST_F(SceneAssemblyTest, EnemySlotsAreAllVisitedAcrossGaps) {
  StartLevel(0);
  LevelCatalogue& cat = scs->EditAllScene();
  const int before = CountEnemyShapes();
  ASSERT_GE(before, 2);
  // A gap in slot 1 and a last entry in slot 29: the walk goes past the gap
  // to the end of the list.
  ASSERT_TRUE(cat.SetShapeInfo(0, BlockType::ENEMY, 1, std::nullopt));
  ASSERT_TRUE(cat.SetShapeInfo(0, BlockType::ENEMY, 29, ShapeInfoClass("ShapeO1Pref", Vector3(4.75f, 1.0f, 0), 0.0f)));
  EXPECT_FALSE(cat.SetShapeInfo(0, BlockType::ENEMY, 30, std::nullopt));
  scs->PutEnemyBlock(0);
  EXPECT_EQ(Status(), GameStatus::MADE_ENEMY);
  EXPECT_EQ(CountEnemyShapes(), before + (before - 1) + 1);
  bool lastPlaced = false;
  for (eng::Object* o : scene().AllObjects())
    lastPlaced |= o->name() == "ShapeO1Pref(Clone)" && o->position().x == 4.75f;
  EXPECT_TRUE(lastPlaced);
}

TEST_F(SceneAssemblyTest, ServedShapeStartsAtItsStartPositionAndIsSteered) {
  StartLevel(2);
  PressStart();
  // X1 starts a quarter further right than the others.
  ASSERT_NE(Moving(), nullptr);
  EXPECT_EQ(Moving()->name(), "ShapeX1Pref(Clone)");
  EXPECT_EQ(Moving()->position(), eng::Vec2(-5.25f, 3.5f));
  ShapeScript* shape = Moving()->Get<ShapeScript>();
  ASSERT_NE(shape, nullptr);
  EXPECT_FALSE(shape->IsEnemyShape());
  EXPECT_FALSE(shape->IsDummyShape());
  ASSERT_NE(scs->GetBeforeBlock(), nullptr);
  EXPECT_TRUE(scs->GetBeforeBlock()->Get<ShapeScript>()->IsDummyShape());
  Land();
  EXPECT_EQ(Moving()->name(), "ShapeT1Pref(Clone)");
  EXPECT_EQ(Moving()->position(), eng::Vec2(-5.0f, 3.5f));
}

TEST_F(SceneAssemblyTest, HeightLimitReachedAtExactly2_75) {
  StartLevel(6);  // X2, T7, O1, Z1, ...
  scs->AnswerMode = true;
  PressStart();
  Land(2.7499f);  // just below: the next shape still comes at its answer x
  EXPECT_FALSE(scs->heightFull);
  ASSERT_NE(Moving(), nullptr);
  EXPECT_EQ(Moving()->name(), "ShapeT7Pref(Clone)");
  EXPECT_EQ(Moving()->position().x, -2.5f);

  LogLines log;
  Land(2.75f);
  EXPECT_TRUE(scs->heightFull);
  EXPECT_EQ(scs->tmpHeght, 2.75f);
  ASSERT_NE(Moving(), nullptr);
  EXPECT_EQ(Moving()->name(), "ShapeO1Pref(Clone)");
  EXPECT_EQ(Moving()->position(), eng::Vec2(-0.25f, 3.5f));  // answer x ignored
  EXPECT_EQ(Moving()->rotation(), 0.0f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Height Full handle", "-0.25"}));

  Land(1.0f);  // a lower landing doesn't lift the limit
  EXPECT_EQ(Moving()->name(), "ShapeZ1Pref(Clone)");
  EXPECT_EQ(Moving()->position(), eng::Vec2(-0.5f, 3.5f));
  EXPECT_EQ(scs->tmpHeght, 2.75f);

  // A new catalogue build starts the watch afresh.
  scs->MakeAllScene();
  EXPECT_FALSE(scs->heightFull);
  EXPECT_EQ(scs->tmpHeght, 0.0f);
  EXPECT_EQ(scs->GetLastSceneNumber(), 25);
}

TEST(SceneControllerGrid, AlignToGrid) {
  struct Case {
    float x;
    bool arranged;
    float expected;
  };
  const Case cases[] = {
      {-4.5f, false, -4.5f},   // T on the half grid stays
      {-7.75f, true, -7.75f},  // X on a quarter stays
      {-4.5f, true, -4.25f},   // O off its quarter moves right
      {-4.25f, false, -4.0f},  // T on a quarter moves right
      {-0.25f, true, -0.25f},  // remainder with the sign of x
      {0.25f, true, 0.25f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SceneControllerScript::AlignToGrid(c.x, c.arranged), c.expected) << c.x << " " << c.arranged;
}

TEST_F(SceneAssemblyTest, AnswerModeServesAtTheAnswerXAndAngle) {
  StartLevel(2);  // X1 at -7.25, T1 at -2.5, T2 at -4.5 turned 180
  scs->AnswerMode = true;
  PressStart();
  EXPECT_EQ(Moving()->position(), eng::Vec2(-7.25f, 3.5f));
  Land();
  EXPECT_EQ(Moving()->position(), eng::Vec2(-2.5f, 3.5f));
  EXPECT_EQ(Moving()->rotation(), 0.0f);
  Land();
  EXPECT_EQ(Moving()->position(), eng::Vec2(-4.5f, 3.5f));
  EXPECT_FLOAT_EQ(std::fmod(Moving()->rotation(), 360.0f), 180.0f);
}

TEST_F(SceneAssemblyTest, LandingOutsideTheServingStatusesOnlyCountsOn) {
  StartLevel(0);
  const int objects = scene().liveObjectCount();
  scs->CallbackForStopAndNext();
  EXPECT_EQ(scs->GetSettingBlockNumber(), 1);
  EXPECT_EQ(Moving(), nullptr);
  EXPECT_EQ(Status(), GameStatus::MADE_ENEMY);
  EXPECT_EQ(scene().liveObjectCount(), objects);
}

TEST_F(SceneAssemblyTest, LayoutViewerShowsSolutionAndEnemyBoatThenTurnsThem) {
  StartLevel(0);
  scs->RemakeDesignShape(2);
  ASSERT_EQ(scs->designShapes().size(), 12u);  // 6 own + 6 enemy shapes
  eng::Object* first = scs->designShapes()[0].get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Get<ShapeScript>()->DESIGN_TEST);
  EXPECT_EQ(first->position(), eng::Vec2(-7.25f, -2.0f));
  eng::Object* enemyT6 = scs->designShapes()[6].get();
  EXPECT_EQ(enemyT6->position(), eng::Vec2(3.5f, -1.5f));  // no lift
  EXPECT_EQ(enemyT6->rotation(), 0.0f);
  RunFrames(31);  // turned after half a second
  EXPECT_FLOAT_EQ(scs->designShapes()[2].get()->rotation(), 180.0f);
  EXPECT_FLOAT_EQ(enemyT6->rotation(), 90.0f);

  // A second read replaces the first.
  scs->RemakeDesignShape(0);
  EXPECT_EQ(scs->designShapes().size(), 7u);
  EXPECT_TRUE(enemyT6->destroyPending());
}

}  // namespace
