// The ad broker over the two simulated networks: one setup per run, NetA's
// retry on process-wide time, readiness and the order of the networks.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsHandleScript.h"
#include "engine/Ads.h"
#include "engine/Engine.h"
#include "support/ScreenTestKit.h"

namespace {

using namespace screentest;

// The failure's own message follows this prefix, so the tests match it with CountStarting rather
// than Count.
constexpr const char* LOAD_FAILED = "HandleRewardBasedVideoFailedToLoad event received with message: ";

class AdsHandleTest : public ::testing::Test {
 protected:
  // The broker's static state and the simulated networks outlive a screen, so both are put back
  // here; otherwise a retry or a loaded video from one test could reach into the next.
  void TearDown() override {
    log.reset();
    eng::ResetAds();
    AdsHandleScript::ResetForNewRun();
  }
  std::unique_ptr<LogLines> log;
};

TEST_F(AdsHandleTest, SetupRunsOncePerRunAndNetARetriesAcrossScreenLoads) {
  FreshRun("none", "finish");
  log = std::make_unique<LogLines>();
  LoadPolicyScreen();
  RunFrames(LOAD_FRAMES + 1);
  EXPECT_EQ(log->CountStarting(LOAD_FAILED), 1) << "the first load fails half a second in";

  // The screen that did the setup is replaced: its broker is gone, the retry is not.
  LoadPolicyScreen();
  RunFrames(1);
  EXPECT_EQ(log->Count("NetA initialised"), 1) << "the second broker does no setup";
  const int retryFrames = static_cast<int>(AdsHandleScript::RETRY_SECONDS_NETA * 60) + LOAD_FRAMES;
  // Counting the frames run in this test, this stops one frame short of LOAD_FRAMES + retryFrames,
  // where the second failure is due; the 4 frames after it end 3 past that point. A retry tied to
  // the replaced broker would leave the count at 1.
  RunFrames(retryFrames - 3);
  EXPECT_EQ(log->CountStarting(LOAD_FAILED), 1);
  RunFrames(4);
  EXPECT_EQ(log->CountStarting(LOAD_FAILED), 2) << "retried 2 s after the failure, then failed again";
  RunFrames(retryFrames);
  EXPECT_EQ(log->CountStarting(LOAD_FAILED), 3) << "retries go on while loads fail";
}

struct Readiness {
  const char* ads;
  bool ready;
};

class ReadinessTest : public AdsHandleTest, public ::testing::WithParamInterface<Readiness> {};

TEST_P(ReadinessTest, EitherNetworkMakesAVideoReady) {
  FreshRun(GetParam().ads, "finish");
  LoadPolicyScreen();
  RunFrames(LOAD_FRAMES + 2);
  EXPECT_EQ(Broker()->IsAdsReady(), GetParam().ready) << GetParam().ads;
}

// GoogleTest needs unique alphanumeric names here, and the ads strings already are.
INSTANTIATE_TEST_SUITE_P(Fills, ReadinessTest,
                         ::testing::Values(Readiness{"ab", true}, Readiness{"a", true}, Readiness{"b", true},
                                           Readiness{"none", false}),
                         [](const ::testing::TestParamInfo<Readiness>& p) { return std::string(p.param.ads); });

TEST_F(AdsHandleTest, EachPriorityPathPrefersItsNetwork) {
  FreshRun("ab", "finish");
  LoadPolicyScreen();
  RunFrames(LOAD_FRAMES + 2);
  // Opened after both networks had time to fill, so it holds the lines of the show calls and what
  // follows them.
  log = std::make_unique<LogLines>();
  Broker()->ShowAdsPriorityNetB();
  EXPECT_EQ(log->Count("Show ads with option."), 1);
  EXPECT_EQ(log->Count("Show ads with NetA."), 0);
  RunFrames(VIDEO_FRAMES + LOAD_FRAMES + 2);  // the video ends and NetB refills
  ASSERT_FALSE(eng::AdShowing());
  // NetB has to be full again at this point, or NetA could be chosen for want of a rival instead
  // of by priority.
  Broker()->ShowAdsPriorityNetA();
  EXPECT_EQ(log->Count("Show ads with NetA."), 1);
  EXPECT_EQ(log->Count("Show ads with option."), 1);
}

}  // namespace
