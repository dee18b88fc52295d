// The add and help offers: the board, the prices, the coins and the ends of
// the phases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/AddBoardScript.h"
#include "support/GameSceneFixture.h"

namespace {

class AddOfferTest : public GameSceneFixture {
 protected:
  // Lands every own shape of the level; the add phase begins.
  void BuildOwnShapes() {
    PressStart();
    for (int i = 0; i <= SceneControllerScript::MAX_BLOCK && Status() == GameStatus::MAKING_PLAYER; ++i) Land();
  }
  void Press(const char* part) {
    eng::Object* o = BoardPart(part);
    ASSERT_TRUE(Shown(o)) << part;
    o->button()->onClick();
  }
  // Buys the offered shape and lands it; the next offer comes.
  void BuyAndLand() {
    Press("Canvas/AddOkButton");
    ASSERT_NE(Moving(), nullptr);
    RunFrames(1);
    Land();
    RunFrames(1);
  }
  std::string Text(const char* part) {
    eng::Object* o = BoardPart(part);
    return o && o->text() ? o->text()->text() : "<none>";
  }
};

TEST_F(AddOfferTest, CoinsEqualToThePriceBuyTheOnlyAddShape) {
  StartLevel(2, 25);
  BuildOwnShapes();
  EXPECT_EQ(Status(), GameStatus::MAKING_PLAYER_ADD);
  ASSERT_NE(Board(), nullptr);
  RunFrames(1);
  EXPECT_EQ(Text("Canvas/PriceText"), "25");
  EXPECT_EQ(Text("Canvas/AddBlockText"), " Add Block  ");
  EXPECT_TRUE(Shown(BoardPart("Canvas/AddOkButton")));
  EXPECT_FALSE(Shown(BoardPart("Canvas/NextButton")));  // the last offer of the list
  EXPECT_FALSE(Shown(BoardPart("Canvas/ShortageMessage")));
  // The showcase shape sits on the board, left of its origin, as a dummy.
  eng::Object* showcase = Board()->FindChild("ShapeT2Pref(Clone)");
  ASSERT_NE(showcase, nullptr);
  EXPECT_EQ(showcase->position(), Board()->position() + SceneControllerScript::SHOWCASE_OFFSET);
  EXPECT_TRUE(showcase->Get<ShapeScript>()->IsDummyShape());

  Press("Canvas/AddOkButton");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(scs->price, 50);
  ASSERT_NE(Moving(), nullptr);
  EXPECT_EQ(Moving()->name(), "ShapeT2Pref(Clone)");
  EXPECT_EQ(scs->GetBeforeBlock(), nullptr);  // add shapes come without a preview
  RunFrames(1);
  EXPECT_EQ(Board(), nullptr);
  Land();  // the slot after the only add shape is empty: the battle starts
  EXPECT_EQ(Status(), GameStatus::START_ACTION);
  EXPECT_EQ(Board(), nullptr);
}

TEST_F(AddOfferTest, TheBoardSaysWhichOfferOfHowManyItShows) {
  StartLevel(4, 1000);  // three add shapes, the first two alike
  BuildOwnShapes();
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(Text("Canvas/OfferCountText"), "1 / 3");
  ASSERT_NE(Board()->FindChild("ShapeL1Pref(Clone)"), nullptr);

  // Skipping to an offer that looks the same still moves the count on.
  Press("Canvas/NextButton");
  RunFrames(1);
  ASSERT_NE(Board(), nullptr);
  ASSERT_NE(Board()->FindChild("ShapeL1Pref(Clone)"), nullptr);
  EXPECT_EQ(Text("Canvas/OfferCountText"), "2 / 3");

  BuyAndLand();
  EXPECT_EQ(Text("Canvas/OfferCountText"), "3 / 3");
  EXPECT_FALSE(Shown(BoardPart("Canvas/NextButton")));
  Press("Canvas/CloseButton");
  RunFrames(1);

  // The help list counts on its own, and a shortage board keeps its count.
  gcs->SaveCoin(-Coins());
  scs->HandleHelpBlock();
  RunFrames(1);
  EXPECT_TRUE(Shown(BoardPart("Canvas/ShortageMessage")));
  EXPECT_EQ(Text("Canvas/OfferCountText"), "1 / " + std::to_string(scs->GetAllScene().CountShapes(4, BlockType::HELP)));
}

TEST_F(AddOfferTest, NextButtonDoesNotLookLikeTheMoveRightButton) {
  StartLevel(4, 1000);
  BuildOwnShapes();
  eng::Object* next = BoardPart("Canvas/NextButton");
  eng::Object* right = scene().Find("Canvas/RightButton");
  ASSERT_TRUE(next && next->image() && right && right->image());
  EXPECT_NE(next->image()->spriteName(), right->image()->spriteName());
}

TEST_F(AddOfferTest, ShortageEndsThePhaseAndTheBoardGoesAfterTwoSeconds) {
  StartLevel(2, 24);
  BuildOwnShapes();
  EXPECT_EQ(Status(), GameStatus::START_ACTION);
  ASSERT_NE(Board(), nullptr);
  EXPECT_FALSE(Shown(BoardPart("Canvas/AddOkButton")));
  EXPECT_FALSE(Shown(BoardPart("Canvas/NextButton")));
  EXPECT_TRUE(Shown(BoardPart("Canvas/ShortageMessage")));
  EXPECT_EQ(Text("Canvas/ShortageMessage"), "Shortage");
  EXPECT_EQ(Coins(), 24);

  RunFrames(115);  // 1.92 s
  EXPECT_NE(Board(), nullptr);
  RunFrames(10);
  EXPECT_EQ(Board(), nullptr);
  EXPECT_EQ(Status(), GameStatus::START_ACTION);
}

TEST_F(AddOfferTest, ClosingAShortageBoardDoesNotEndThePhaseTwice) {
  StartLevel(2, 0);
  BuildOwnShapes();
  ASSERT_EQ(Status(), GameStatus::START_ACTION);
  Press("Canvas/CloseButton");
  RunFrames(1);
  EXPECT_EQ(Board(), nullptr);
  EXPECT_EQ(Status(), GameStatus::START_ACTION);
}

TEST_F(AddOfferTest, PricesDoubleWithEveryPurchaseUpTo200) {
  StartLevel(6, 2000);  // seven add shapes, four help shapes
  BuildOwnShapes();
  std::vector<int> paid;
  for (int i = 0; i < 5; ++i) {
    const int before = Coins();
    BuyAndLand();
    paid.push_back(before - Coins());
  }
  EXPECT_EQ(paid, (std::vector<int>{25, 50, 100, 200, 200}));
  EXPECT_EQ(Status(), GameStatus::MAKING_PLAYER_ADD);

  // Skipping doesn't raise the price; closing starts the battle.
  Press("Canvas/NextButton");
  RunFrames(1);
  EXPECT_EQ(scs->price, 200);
  Press("Canvas/CloseButton");
  RunFrames(1);
  EXPECT_EQ(Board(), nullptr);
  EXPECT_EQ(Status(), GameStatus::START_ACTION);

  // The help phase restarts at 50.
  scs->HandleHelpBlock();
  EXPECT_EQ(Status(), GameStatus::MAKING_PLAYER_HELP);
  RunFrames(1);
  EXPECT_EQ(Text("Canvas/AddBlockText"), "  Help Block  ");
  EXPECT_EQ(Text("Canvas/PriceText"), "50");
  paid.clear();
  for (int i = 0; i < 3; ++i) {
    const int before = Coins();
    BuyAndLand();
    paid.push_back(before - Coins());
  }
  EXPECT_EQ(paid, (std::vector<int>{50, 100, 200}));
  Press("Canvas/CloseButton");
  EXPECT_EQ(Status(), GameStatus::MADE_PLAYER_HELP);
}

TEST_F(AddOfferTest, ScenesWithoutOffersEndBothPhasesAtOnce) {
  for (int level : {0, 1}) {
    SCOPED_TRACE("scene " + std::to_string(level));
    StartLevel(level, 1000);
    BuildOwnShapes();
    EXPECT_EQ(Status(), GameStatus::START_ACTION);
    EXPECT_EQ(CountLive("AddBoardPref(Clone)"), 0);
    scs->HandleHelpBlock();
    EXPECT_EQ(Status(), GameStatus::MADE_PLAYER_HELP);
    EXPECT_EQ(CountLive("AddBoardPref(Clone)"), 0);
    EXPECT_EQ(Coins(), 1000);
  }
}

TEST_F(AddOfferTest, OneAnswerPerBoard) {
  StartLevel(6, 1000);
  BuildOwnShapes();
  AddBoardScript* board = Board()->Get<AddBoardScript>();
  board->OnClickAddButton();
  board->OnClickAddButton();  // a second press in the same frame
  EXPECT_EQ(Coins(), 975);
}

}  // namespace
