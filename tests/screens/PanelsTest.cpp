// The display fitting, the win/lose panel and the video offer board.
#include <gtest/gtest.h>

#include <string>

#include "engine/Ads.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerScript.h"
#include "screens/DisplaySetting.h"
#include "support/ScreenTestKit.h"

namespace {

using namespace screentest;

// --- display fitting ---

struct FitCase {
  // Screen size in pixels, then what the fitting must make of it: the ratio kept in rectR, the
  // camera's share of the screen as fractions from 0 to 1, and the camera's half height.
  int w, h;
  float rectR;
  eng::Rect viewport;
  float halfHeight;
};

class DisplayFitTest : public ::testing::TestWithParam<FitCase> {
 protected:
  void SetUp() override { FreshRun("none", "finish"); }
};

TEST_P(DisplayFitTest, KeepsTheSixteenByNineWidth) {
  const FitCase& c = GetParam();
  eng::Scene& scene = LoadPolicyScreen();
  // Half height and screen size must be in place before Awaken, because the fitting works from
  // them at that moment.
  scene.camera().SetHalfHeight(5.0f);
  scene.camera().SetScreenSize(c.w, c.h);
  eng::Object& holder = scene.CreateObject("DisplaySetting");
  DisplaySetting& ds = holder.Add<DisplaySetting>();
  scene.Awaken(holder);  // the fitting runs as its object is created
  EXPECT_FLOAT_EQ(ds.rectR, c.rectR);
  EXPECT_FLOAT_EQ(ds.sw, static_cast<float>(c.w));
  EXPECT_FLOAT_EQ(ds.sh, static_cast<float>(c.h));
  const eng::Rect v = scene.camera().viewport();
  EXPECT_NEAR(v.x, c.viewport.x, 1e-6);
  EXPECT_NEAR(v.y, c.viewport.y, 1e-6);
  EXPECT_NEAR(v.w, c.viewport.w, 1e-6);
  EXPECT_NEAR(v.h, c.viewport.h, 1e-6);
  EXPECT_NEAR(scene.camera().halfHeight(), c.halfHeight, 1e-5);
}

// The ratio is 16:9 divided by the screen's own width to height. 2400x1080 is 2.2222 wide, so
// 1.7778 / 2.2222 = 0.8: the view takes 0.8 of the width, and the remaining 0.2 is split into bars
// of 0.1 on both sides. 1024x768 is 1.3333 wide, so the ratio is 1.3333: the view stays whole and
// the half height grows from 5 to 6.6667, which keeps the half width at 6.6667 * 1.3333 = 8.8889,
// the same as 5 * 1.7778.
INSTANTIATE_TEST_SUITE_P(
    Screens, DisplayFitTest,
    ::testing::Values(FitCase{1920, 1080, 1.0f, {0, 0, 1, 1}, 5.0f},
                      FitCase{2400, 1080, 0.8f, {0.1f, 0, 0.8f, 1}, 5.0f},
                      FitCase{1024, 768, 1.7777778f / 1.3333334f, {0, 0, 1, 1}, 5.0f * 1.7777778f / 1.3333334f}),
    [](const ::testing::TestParamInfo<FitCase>& p) {
      return std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
    });

TEST(DisplayRefitTest, AResizedWindowIsFittedAfreshNotOnTopOfTheOldFit) {
  FreshRun("none", "finish");
  eng::Scene& scene = LoadPolicyScreen();
  scene.camera().SetHalfHeight(5.0f);
  scene.camera().SetScreenSize(1024, 768);
  eng::Object& holder = scene.CreateObject("DisplaySetting");
  DisplaySetting& ds = holder.Add<DisplaySetting>();
  scene.Awaken(holder);
  // The first fit gives about 6.67, so this makes sure the camera is already changed before the
  // resizes begin.
  ASSERT_GT(scene.camera().halfHeight(), 6.0f);
  // The sizes go through a wide screen and an exact one and come back to the first. FitFor is
  // given the original 5 each time; a fit that started from the camera's current 6.67 would drift
  // away from these values.
  for (const auto& [w, h] : {std::pair{2400, 1080}, std::pair{1920, 1080}, std::pair{1024, 768}}) {
    scene.camera().SetScreenSize(w, h);
    // The new size is picked up in a frame, without a second Awaken.
    RunFrames(1);
    const DisplaySetting::Fit f = DisplaySetting::FitFor(static_cast<float>(w), static_cast<float>(h), 5.0f);
    EXPECT_FLOAT_EQ(ds.rectR, f.rectR) << w << "x" << h;
    EXPECT_FLOAT_EQ(scene.camera().halfHeight(), f.halfHeight) << w << "x" << h;
    EXPECT_FLOAT_EQ(scene.camera().viewport().w, f.viewport.w) << w << "x" << h;
  }
}

// --- win / lose panel and the offer board, on a screen with a controller ---

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshRun("ab", "finish");
    LoadPolicyScreen();
    // The controller is fetched only after these frames, and the tests below use gcs without
    // checking it again, hence the fatal assertion.
    RunFrames(LOAD_FRAMES + 2);
    gcs = Controller();
    ASSERT_NE(gcs, nullptr);
    // Lines are collected from here on, so those written during loading don't enter the counts.
    log = std::make_unique<LogLines>();
  }
  void TearDown() override {
    // The log is released first, then the advert state, which lives outside the fixture and would
    // otherwise carry over into the next test.
    log.reset();
    eng::ResetAds();
    AdsHandleScript::ResetForNewRun();
  }
  GameControllerScript* gcs = nullptr;
  std::unique_ptr<LogLines> log;
};

TEST_F(PanelTest, ConfirmingThePanelEndsTheGameOnceAndTakesItAway) {
  eng::Object* panel = eng::E().scene().Instantiate("DisplayWinPref");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->FindChild("WinCanvas")->activeSelf()) << "the controller shows the one that applies";
  EXPECT_FALSE(panel->FindChild("LoseCanvas")->activeSelf());
  // Both canvases start hidden, so the test takes the controller's part and switches one on; its
  // button can then be clicked.
  panel->FindChild("LoseCanvas")->SetActive(true);
  gcs->gameStatus = GameStatus::DISPLAY_WIN;
  // Clicking at once, before the panel's first frame, and twice in a frame.
  ASSERT_TRUE(Click("DisplayWinPref(Clone)/LoseCanvas/OkButton"));
  // The result of the second click is left open, since only its effect matters: END_ACTION may be
  // logged once, whether or not the button still answers.
  Click("DisplayWinPref(Clone)/LoseCanvas/OkButton");
  EXPECT_EQ(log->Count("END_ACTION"), 1);
  RunFrames(1);
  EXPECT_FALSE(Shown("DisplayWinPref(Clone)"));
  // Counted again after the frame, so that a late second confirmation would show up too.
  EXPECT_EQ(log->Count("END_ACTION"), 1);
}

TEST_F(PanelTest, WinCanvasConfirmsTheSameWay) {
  eng::Object* panel = eng::E().scene().Instantiate("DisplayWinPref");
  panel->FindChild("WinCanvas")->SetActive(true);
  RunFrames(1);
  ASSERT_TRUE(Click("DisplayWinPref(Clone)/WinCanvas/OkButton"));
  EXPECT_EQ(log->Count("END_ACTION"), 1);
}

TEST_F(PanelTest, BoardAnnouncesTheNextPayInTheDeviceLanguage) {
  gcs->adsCounter = 1;
  eng::E().scene().Instantiate("MessageBoardPref");
  RunFrames(1);
  eng::Object* number = eng::E().scene().Find("MessageBoardPref(Clone)/Canvas/CoinNumber");
  eng::Object* words = eng::E().scene().Find("MessageBoardPref(Clone)/Canvas/Text");
  ASSERT_TRUE(number && words);
  EXPECT_EQ(number->text()->text(), "50");
  EXPECT_EQ(words->text()->text(), "Show Ads. ");
}

TEST_F(PanelTest, BoardPlayTakesTheBoardAwayAsTheVideoStarts) {
  // The status is set by hand to the point from which the end of the video leads on to
  // REQUEST_NEXT.
  gcs->gameStatus = GameStatus::END_ACTION;
  eng::E().scene().Instantiate("MessageBoardPref");
  RunFrames(1);
  ASSERT_TRUE(Click("MessageBoardPref(Clone)/Canvas/PlayButton"));
  EXPECT_TRUE(eng::AdShowing());
  RunFrames(1);
  EXPECT_FALSE(Shown("MessageBoardPref(Clone)"));
  EXPECT_TRUE(Shown(eng::kAdSkipButtonPath));
  // Skipping the video moves the game on without coins.
  ASSERT_TRUE(Click(eng::kAdSkipButtonPath));
  RunFrames(2);
  EXPECT_EQ(gcs->GetGameStatus(), GameStatus::REQUEST_NEXT);
  // 200 is the count of a fresh run, so an unchanged value means that nothing was paid for the
  // skipped video.
  EXPECT_EQ(StoredCoins(), 200);
}

}  // namespace
