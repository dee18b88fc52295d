// The after-game sequence as the player meets it: the panel is confirmed
// (END_ACTION), a video or an offer board may follow, finished videos pay
// 25, 50 and 75 coins, and every path ends with REQUEST_NEXT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsHandleScript.h"
#include "engine/Ads.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerScript.h"
#include "support/ScreenTestKit.h"

namespace {

using namespace screentest;

constexpr const char* BOARD = "MessageBoardPref(Clone)";
constexpr const char* BOARD_PLAY = "MessageBoardPref(Clone)/Canvas/PlayButton";
constexpr const char* BOARD_CLOSE = "MessageBoardPref(Clone)/Canvas/CloseButton";

class AfterGameTest : public ::testing::Test {
 protected:
  // A run with these networks, the policy screen up and both networks
  // given time to fill.
  void Start(const char* ads, const char* result) {
    FreshRun(ads, result);
    LoadPolicyScreen();
    RunFrames(LOAD_FRAMES + 2);
    gcs = Controller();
    ASSERT_NE(gcs, nullptr);
    log = std::make_unique<LogLines>();
  }

  // The game ends: the level index as stored after the panel, the winner,
  // and the panel's confirm.
  void EndGame(int levelIndex, WinSide winner) {
    GameControllerScript::sLevel = levelIndex;
    gcs->winSide = winner;
    gcs->SetGameStatus(GameStatus::END_ACTION);
  }

  // Runs frames until the status is REQUEST_NEXT or a board is up.
  void RunUntilSettled(int limit = 400) {
    for (int i = 0; i < limit && gcs->GetGameStatus() != GameStatus::REQUEST_NEXT && !Shown(BOARD); ++i) RunFrames(1);
  }

  std::string Announced() {
    eng::Object* n = eng::E().scene().Find("MessageBoardPref(Clone)/Canvas/CoinNumber");
    return n && n->text() ? n->text()->text() : std::string();
  }

  void TearDown() override {
    log.reset();
    eng::ResetAds();
    AdsHandleScript::ResetForNewRun();
  }

  GameControllerScript* gcs = nullptr;
  std::unique_ptr<LogLines> log;
};

TEST_F(AfterGameTest, WonGameVideoPaysThenBoardsOfferFiftyAndSeventyFiveThenTheSequenceEnds) {
  Start("ab", "finish");
  EndGame(3, WinSide::PLAYER);
  ASSERT_EQ(gcs->GetGameStatus(), GameStatus::END_ACTION);
  EXPECT_FALSE(Shown(BOARD)) << "a won game goes straight to a video";
  EXPECT_TRUE(eng::AdShowing());

  RunUntilSettled();
  EXPECT_EQ(StoredCoins(), 225);
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::SECOND_ADS);
  ASSERT_TRUE(Shown(BOARD));
  RunFrames(1);
  EXPECT_EQ(Announced(), "50");

  ASSERT_TRUE(Click(BOARD_PLAY));
  RunFrames(1);
  EXPECT_FALSE(Shown(BOARD));
  RunUntilSettled();
  EXPECT_EQ(StoredCoins(), 275);
  ASSERT_TRUE(Shown(BOARD));
  RunFrames(1);
  EXPECT_EQ(Announced(), "75");

  ASSERT_TRUE(Click(BOARD_PLAY));
  RunFrames(1);
  RunUntilSettled();
  EXPECT_EQ(StoredCoins(), 350);
  EXPECT_EQ(gcs->adsCounter, 3);
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::REQUEST_NEXT) << "no fourth video after the third paid one";
  EXPECT_FALSE(Shown(BOARD));
  EXPECT_TRUE(gcs->IsDestoryIndOn());
}

TEST_F(AfterGameTest, LostGameFromIndexThreeOffersABoardFirst) {
  Start("ab", "finish");
  EndGame(3, WinSide::ENEMY);
  EXPECT_FALSE(eng::AdShowing());
  ASSERT_TRUE(Shown(BOARD));
  RunFrames(1);
  EXPECT_EQ(Announced(), "25");
  ASSERT_TRUE(Click(BOARD_PLAY));
  RunFrames(1);
  EXPECT_FALSE(Shown(BOARD)) << "the board goes with the press";
  EXPECT_TRUE(eng::AdShowing());
  RunUntilSettled();
  EXPECT_EQ(StoredCoins(), 225);
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::SECOND_ADS);
  RunFrames(1);
  EXPECT_EQ(Announced(), "50");
}

TEST_F(AfterGameTest, ClosingTheBoardMovesOnEvenWithAVideoReady) {
  Start("ab", "finish");
  EndGame(4, WinSide::ENEMY);
  RunFrames(1);
  ASSERT_TRUE(Broker()->IsAdsReady());
  ASSERT_TRUE(Click(BOARD_CLOSE));
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::REQUEST_NEXT);
  RunFrames(1);
  EXPECT_FALSE(Shown(BOARD));
  EXPECT_FALSE(eng::AdShowing());
  EXPECT_EQ(StoredCoins(), 200);
}

// Every way a video can end without its reward ends the sequence at once,
// with no coins and the game moving on.
struct NoPay {
  const char* ads;
  const char* result;
  const char* what;
};

class NoPayTest : public AfterGameTest, public ::testing::WithParamInterface<NoPay> {};

TEST_P(NoPayTest, EndsWithRequestNextAndNoCoins) {
  Start(GetParam().ads, GetParam().result);
  EndGame(5, WinSide::PLAYER);
  EXPECT_TRUE(eng::AdShowing()) << GetParam().what;
  RunUntilSettled();
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::REQUEST_NEXT) << GetParam().what;
  EXPECT_EQ(StoredCoins(), 200) << GetParam().what;
  EXPECT_EQ(gcs->adsCounter, 0);
  EXPECT_FALSE(Shown(BOARD));
  EXPECT_EQ(log->Count("REQUEST_NEXT"), 1) << "one move on, " << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(EveryNetwork, NoPayTest,
                         ::testing::Values(NoPay{"b", "skip", "NetB skipped"}, NoPay{"b", "fail", "NetB failed"},
                                           NoPay{"a", "skip", "NetA closed after it started, no reward"},
                                           NoPay{"a", "fail", "NetA opened and closed without starting"}),
                         [](const ::testing::TestParamInfo<NoPay>& p) {
                           return std::string(p.param.ads[0] == 'a' ? "NetA_" : "NetB_") + p.param.result;
                         });

TEST_F(AfterGameTest, NetAClosedAfterItsRewardReportsOnlyTheReward) {
  Start("a", "finish");
  EndGame(3, WinSide::PLAYER);
  RunUntilSettled();
  RunFrames(5);  // the close comes after the reward
  EXPECT_EQ(StoredCoins(), 225);
  EXPECT_EQ(log->Count("HandleRewardBasedVideoClosed event received"), 1);
  // NetA is reloading and NetB has nothing: no board, the game moves on once.
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::REQUEST_NEXT);
  EXPECT_EQ(log->Count("REQUEST_NEXT"), 1);
  EXPECT_EQ(AdsHandleScript::adsStatus, AdsHandleScript::ADS_REWARD);
}

TEST_F(AfterGameTest, NothingReadyGoesStraightOn) {
  Start("none", "finish");
  EndGame(6, WinSide::PLAYER);
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::REQUEST_NEXT);
  EXPECT_EQ(gcs->adsCounter, 0);
  EXPECT_FALSE(eng::AdShowing());
  EXPECT_FALSE(Shown(BOARD));
}

TEST_F(AfterGameTest, LevelIndexTwoLossGoesStraightOnAndItsWinLeadsToAVideo) {
  Start("ab", "finish");
  // A loss on index 2 leaves the stored index at 2.
  EndGame(2, WinSide::ENEMY);
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::REQUEST_NEXT);
  EXPECT_FALSE(Shown(BOARD));
  EXPECT_FALSE(eng::AdShowing());
  // A win on index 2 has already stored index 3.
  EndGame(3, WinSide::PLAYER);
  EXPECT_TRUE(eng::AdShowing());
}

TEST_F(AfterGameTest, BoardPlayWithNothingToShowMovesOn) {
  Start("none", "finish");
  gcs->gameStatus = GameStatus::SECOND_ADS;  // a board after a paid video
  eng::E().scene().Instantiate("MessageBoardPref");
  RunFrames(1);
  ASSERT_TRUE(Click(BOARD_PLAY));
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::REQUEST_NEXT);
  RunFrames(1);
  EXPECT_FALSE(Shown(BOARD));
}

TEST_F(AfterGameTest, AnnouncementAndPayAreCapped) {
  Start("none", "finish");
  const int expected[] = {25, 50, 75, 100, 100};
  for (int counter = 0; counter < 5; ++counter) {
    gcs->adsCounter = counter;
    EXPECT_EQ(gcs->GetCoinNumber(), expected[counter]) << "after " << counter << " videos";
  }
  // A video finishing past the third pays nothing.
  gcs->adsCounter = 3;
  gcs->gameStatus = GameStatus::SECOND_ADS;
  gcs->OnRewardedCallback();
  EXPECT_EQ(StoredCoins(), 200);
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::REQUEST_NEXT);
}

}  // namespace
