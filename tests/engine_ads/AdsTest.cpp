/*
 * Runs the NetA and NetB rewarded videos frame by frame and checks what reaches the game, when,
 * and in which order. A case picks fill, result and headless mode through the engine options,
 * resets the ad state, then steps frames by hand; NetA answers through event handlers, NetB
 * through the callback given to Show, and the fixture records both in vectors that are compared
 * whole. The overlay is looked up in the scene by path, and the "ad" trace is compared alongside.
 * A second fixture covers reading the ids and the placement from JSON files. Options and ad state
 * are shared by the whole process, so a case must reset before it starts.
 */
#include "engine/Ads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "support/Frames.h"
#include "support/LogLines.h"
#include "support/RunProgram.h"
#include "support/TraceCapture.h"

namespace {

using eng::AdResult;
using eng::E;
using eng::NetA;
using eng::NetB;

// An exact count, not an upper limit: LoadNetA checks that nothing has come after 29 frames and
// its callers find the answer after the 30th.
constexpr int kLoadFrames = 30;            // 0.5 s at 60 frames a second
constexpr int kHeadlessVideoFrames = 120;  // 2 s
constexpr int kWindowVideoFrames = 300;    // 5 s

// Holds the recorded events of both networks. The handlers capture this object, so the ad state is
// reset both before and after a test.
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset("ab", "finish"); }
  void TearDown() override {
    eng::ResetAds();
    E().mutableOptions().headless = false;
  }

  // The letters in `ads` name the networks that have a video to give: "ab" both, "a" NetA alone,
  // "none" neither. Tests call this again for each case, which also starts the load time over. The
  // options are written before ResetAds, and the handlers are set after it.
  void Reset(const char* ads, const char* result, bool headless = true) {
    eng::Options& o = E().mutableOptions();
    o.ads = ads;
    o.adsResult = result;
    o.headless = headless;
    FreshScreen();
    eng::ResetAds();
    // Cleared after ResetAds, so anything an earlier case's video reports during the reset is not
    // counted for the new one.
    events.clear();
    netBResults.clear();
    auto& v = NetA::RewardedVideo();
    v.OnAdLoaded = [this] { events.push_back("loaded"); };
    v.OnAdFailedToLoad = [this](const std::string& m) { events.push_back("failed:" + m); };
    v.OnAdOpening = [this] { events.push_back("opening"); };
    v.OnAdStarted = [this] { events.push_back("started"); };
    v.OnAdRewarded = [this](const eng::NetAReward& r) { events.push_back("rewarded:" + r.type); };
    v.OnAdClosed = [this] { events.push_back("closed"); };
    v.OnAdLeavingApplication = [this] { events.push_back("leaving"); };
  }

  // Initialises NetA and loads a video, running frames until the load ends.
  void LoadNetA(std::string_view appId = "app-under-test", std::string_view unit = "unit-under-test") {
    // Initialize has to come before LoadAd: with an empty app id the load fails with "NetA is not
    // initialised". Failures take the same half second as successes, so this helper serves both
    // and leaves it to the caller to check which one arrived.
    NetA::Initialize(appId);
    NetA::RewardedVideo().LoadAd(unit);
    EXPECT_TRUE(events.empty()) << "a load never answers inside the call";
    RunFrames(kLoadFrames - 1);
    EXPECT_TRUE(events.empty()) << "the load takes half a second";
    RunFrames(1);
  }

  void ShowNetB(const char* placement = "rewardedVideo") {
    // Results are appended, not overwritten, so a callback called twice shows up as a second
    // entry.
    NetB::Show(placement, [this](AdResult r) { netBResults.push_back(r); });
  }

  // A loaded video of network 'a' or 'b' shown (events of the load cleared).
  void ShowLoadedVideo(char net) {
    // NetA needs an explicit load, while NetB gets ready by itself once the load time has passed
    // since the reset. The network asked for must have fill in the current options.
    if (net == 'a') {
      LoadNetA();
      events.clear();
      NetA::RewardedVideo().Show();
    } else {
      RunFrames(kLoadFrames);
      ShowNetB();
    }
  }

  // Frames run until `done` holds (at most `limit`); the count.
  int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
    // The condition is tested before each frame, so one that already holds gives 0. If it never
    // holds the result is `limit`, which makes a comparison with 120 or 300 fail instead of
    // hanging.
    int n = 0;
    while (!done() && n < limit) {
      RunFrames(1);
      ++n;
    }
    return n;
  }

  // Looks at the last event only, so clear the events of an earlier video first or this holds at
  // once.
  bool Closed() const { return !events.empty() && events.back() == "closed"; }

  static std::vector<std::string> AdTrace(TraceCapture& trace) {
    std::vector<std::string> out;
    // A missing field becomes an empty string, so an incomplete trace line shows up as a mismatch
    // such as "a:" rather than an exception.
    for (const auto& j : trace.Events("ad")) out.push_back(j.value("net", "") + ":" + j.value("value", ""));
    return out;
  }

  std::vector<std::string> events;
  std::vector<AdResult> netBResults;
};

TEST_F(AdsTest, NetAShownVideoReportsEventsInOrderForEachResult) {
  struct Case {
    const char* result;
    std::vector<std::string> events;
    const char* traced;
  };
  // A failed video opens and closes but never reports "started", and only a finished one gives the
  // reward.
  const std::vector<Case> cases = {
      {"finish", {"opening", "started", "rewarded:coin", "closed"}, "finished"},
      {"skip", {"opening", "started", "closed"}, "skipped"},
      {"fail", {"opening", "closed"}, "failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Reset("a", c.result);
    TraceCapture trace;
    LoadNetA();
    ASSERT_EQ(events, std::vector<std::string>{"loaded"});
    ASSERT_TRUE(NetA::RewardedVideo().IsLoaded());
    events.clear();

    NetA::RewardedVideo().Show();
    EXPECT_TRUE(events.empty()) << "nothing reaches the game inside Show";
    EXPECT_FALSE(NetA::RewardedVideo().IsLoaded());
    EXPECT_TRUE(eng::AdShowing());
    // All three results, the failure included, close after the full 120 frames.
    EXPECT_EQ(FramesUntil([&] { return Closed(); }), kHeadlessVideoFrames);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(AdTrace(trace), (std::vector<std::string>{"a:shown", std::string("a:") + c.traced}));
    EXPECT_FALSE(eng::AdShowing());

    // Closed: not loaded until the next LoadAd, which loads again.
    EXPECT_FALSE(NetA::RewardedVideo().IsLoaded());
    events.clear();
    NetA::RewardedVideo().LoadAd("unit-under-test");
    RunFrames(kLoadFrames);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(NetA::RewardedVideo().IsLoaded());
  }
}

TEST_F(AdsTest, NetALoadFailsWithoutFillOrIds) {
  struct Case {
    const char* ads;
    const char* appId;
    const char* unit;
    const char* failure;
  };
  // The first two cases have good ids but no NetA fill; the last two have fill but lack one id. So
  // each failure has a single possible cause.
  const std::vector<Case> cases = {
      {"none", "app", "unit", "No fill"},
      {"b", "app", "unit", "No fill"},
      {"ab", "app", "", "No ad unit id"},
      {"a", "", "unit", "NetA is not initialised"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ads) + " app=" + c.appId + " unit=" + c.unit);
    Reset(c.ads, "finish");
    LogLines logs;
    TraceCapture trace;
    LoadNetA(c.appId, c.unit);
    EXPECT_EQ(events, std::vector<std::string>{std::string("failed:") + c.failure});
    EXPECT_FALSE(NetA::RewardedVideo().IsLoaded());
    events.clear();
    NetA::RewardedVideo().Show();
    // Longer than a whole headless video, so one started by mistake would have reached its end and
    // left events behind.
    RunFrames(kHeadlessVideoFrames + 10);
    EXPECT_TRUE(events.empty()) << "Show without a loaded video does nothing";
    EXPECT_TRUE(AdTrace(trace).empty());
  }
}

TEST_F(AdsTest, NetAIgnoresASecondLoadOnTheWay) {
  NetA::Initialize("app");
  NetA::RewardedVideo().LoadAd("unit");
  RunFrames(10);
  NetA::RewardedVideo().LoadAd("unit");
  // This makes 30 frames since the first load. Had the second call restarted the clock, "loaded"
  // would come at frame 40 and the check below would fail; the further 30 frames would catch a
  // second answer.
  RunFrames(kLoadFrames - 10);
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
  RunFrames(kLoadFrames);
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});
}

TEST_F(AdsTest, NetBReadinessFollowsTheFillAndPlacement) {
  struct Case {
    const char* ads;
    bool ready;
  };
  for (const Case& c : {Case{"none", false}, Case{"a", false}, Case{"b", true}, Case{"ab", true}}) {
    SCOPED_TRACE(c.ads);
    Reset(c.ads, "finish");
    EXPECT_FALSE(NetB::IsReady("rewardedVideo")) << "a fresh network needs a moment";
    RunFrames(kLoadFrames);
    EXPECT_EQ(NetB::IsReady("rewardedVideo"), c.ready);
    EXPECT_FALSE(NetB::IsReady("otherPlacement"));
  }
}

TEST_F(AdsTest, NetBShowReportsTheChosenResultOnceAfterTheVideo) {
  struct Case {
    const char* result;
    AdResult expected;
    const char* traced;
  };
  const std::vector<Case> cases = {
      {"finish", AdResult::Finished, "finished"},
      {"skip", AdResult::Skipped, "skipped"},
      {"fail", AdResult::Failed, "failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    Reset("b", c.result);
    TraceCapture trace;
    RunFrames(kLoadFrames);
    ASSERT_TRUE(NetB::IsReady("rewardedVideo"));
    ShowNetB();
    EXPECT_TRUE(netBResults.empty()) << "the result never comes inside Show";
    EXPECT_FALSE(NetB::IsReady("rewardedVideo")) << "one video at a time";
    EXPECT_EQ(FramesUntil([&] { return !netBResults.empty(); }), kHeadlessVideoFrames);
    // Another full video length, to catch a result reported twice.
    RunFrames(kHeadlessVideoFrames);
    EXPECT_EQ(netBResults, std::vector<AdResult>{c.expected});
    EXPECT_EQ(AdTrace(trace), (std::vector<std::string>{"b:shown", std::string("b:") + c.traced}));
  }
  // After a video the next one needs the load time again.
  Reset("b", "finish");
  RunFrames(kLoadFrames);
  ShowNetB();
  FramesUntil([&] { return !netBResults.empty(); });
  EXPECT_FALSE(NetB::IsReady("rewardedVideo"));
  // No load call is made here: NetB starts getting the next video on its own after the result.
  RunFrames(kLoadFrames);
  EXPECT_TRUE(NetB::IsReady("rewardedVideo"));
}

TEST_F(AdsTest, NetBShowWhenNotReadyFailsOnTheNextFrame) {
  Reset("a", "finish");
  TraceCapture trace;
  // Waiting the load time rules out a video still on its way: with "a", NetB has no fill at all.
  // The trace then holds the failure without a "shown" before it.
  RunFrames(kLoadFrames);
  ShowNetB();
  EXPECT_TRUE(netBResults.empty());
  EXPECT_FALSE(eng::AdShowing());
  RunFrames(1);
  EXPECT_EQ(netBResults, std::vector<AdResult>{AdResult::Failed});
  EXPECT_EQ(AdTrace(trace), std::vector<std::string>{"b:failed"});
}

TEST_F(AdsTest, OverlayCountsDownAndItsSkipButtonSkips) {
  for (char net : {'a', 'b'}) {
    SCOPED_TRACE(net);
    Reset("ab", "finish");
    TraceCapture trace;
    ShowLoadedVideo(net);
    RunFrames(1);
    eng::Scene& scene = E().scene();
    eng::Object* countdown = scene.Find("AdOverlay/Countdown");
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(countdown->text(), nullptr);
    EXPECT_EQ(countdown->text()->text(), "Video ad \xE2\x80\x94 2");
    // The seconds left are rounded up: after 1 frame 119 of 120 remain, 1.98 s, shown as 2; after
    // 61 frames 59 remain, 0.98 s, shown as 1.
    RunFrames(60);
    EXPECT_EQ(countdown->text()->text(), "Video ad \xE2\x80\x94 1");

    eng::UiButton* skip = eng::FindButton(scene, eng::kAdSkipButtonPath);
    ASSERT_NE(skip, nullptr);
    skip->Press();
    skip->Release(true);
    RunFrames(1);
    EXPECT_EQ(scene.FindByName(eng::kAdOverlayName), nullptr) << "the overlay goes with the video";
    RunFrames(kHeadlessVideoFrames);  // the video's own end no longer comes
    // The options ask for "finish", so the missing reward for NetA and the Skipped for NetB show
    // that the button overrides the chosen result.
    if (net == 'a')
      EXPECT_EQ(events, (std::vector<std::string>{"opening", "started", "closed"}));
    else
      EXPECT_EQ(netBResults, std::vector<AdResult>{AdResult::Skipped});
    EXPECT_EQ(AdTrace(trace), (std::vector<std::string>{std::string(1, net) + ":shown", std::string(1, net) + ":skippe"
                                                                                                              "d"}));
  }
}

TEST_F(AdsTest, OverlaySpeaksTheDeviceLanguage) {
  struct Case {
    const char* lang;
    std::string countdown;  // followed by the seconds left
    const char* skip;
  } cases[] = {
      {"ja", "動画広告 — ", "スキップ"},
      {"en", "Video ad — ", "Skip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    eng::Options o = E().options();
    o.dataDir = MakeTempDir("ads-lang");
    o.lang = c.lang;
    // These options were copied before Reset, so Reset has to follow, or its ad choices could be
    // replaced by the old ones.
    E().Configure(o);
    Reset("b", "finish");
    RunFrames(kLoadFrames);
    ShowNetB();
    RunFrames(1);
    eng::Scene& scene = E().scene();
    eng::Object* countdown = scene.Find("AdOverlay/Countdown");
    eng::Object* label = scene.Find("AdOverlay/SkipButton/Label");
    ASSERT_TRUE(countdown && countdown->text() && label && label->text());
    EXPECT_EQ(countdown->text()->text(), c.countdown + "2");
    EXPECT_EQ(label->text()->text(), c.skip);
    RunFrames(60);
    EXPECT_EQ(countdown->text()->text(), c.countdown + "1");
  }
}

TEST_F(AdsTest, ScreenLoadDuringAVideoEndsItAsSkipped) {
  // Looked up first so that repeating the test in one process does not register the screen twice.
  if (!eng::FindScreen("OtherAdScreen")) eng::RegisterScreen("OtherAdScreen", [](eng::Scene&) {});
  for (char net : {'a', 'b'}) {
    SCOPED_TRACE(net);
    Reset("ab", "finish");
    ShowLoadedVideo(net);
    RunFrames(5);
    E().LoadScreen("OtherAdScreen");
    RunFrames(2);
    EXPECT_FALSE(eng::AdShowing());
    // Runs past the point where the video would have finished, so a late second result would break
    // the exact comparisons below.
    RunFrames(kHeadlessVideoFrames);
    if (net == 'a')
      EXPECT_EQ(events, (std::vector<std::string>{"opening", "started", "closed"}));
    else
      EXPECT_EQ(netBResults, std::vector<AdResult>{AdResult::Skipped});
  }
}

TEST_F(AdsTest, VideoLastsTwoSecondsHeadlessAndFiveInAWindow) {
  for (bool headless : {true, false}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    Reset("b", "finish", headless);
    RunFrames(kLoadFrames);
    ShowNetB();
    EXPECT_EQ(FramesUntil([&] { return !netBResults.empty(); }), headless ? kHeadlessVideoFrames : kWindowVideoFrames);
  }
}

// These tests change the environment of the whole process, so the variable is removed afterwards
// and the ad state reset for the tests that follow.
class AdSettingsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("BLOCKBOAT_DATA_DIR");
    eng::ResetAds();
  }
  std::string Write(const std::string& name, const std::string& body) {
    std::string path = ::testing::TempDir() + name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is handed out.
    std::ofstream(path) << body;
    return path;
  }
};

TEST_F(AdSettingsTest, ReadsIdsAndHandlesMissingOrBadFiles) {
  {
    const auto s = eng::ReadAdSettings(Write(
        "ads_good.json", R"({"netA.appId": "app-1", "netA.rewardedAdUnitId": "unit-1", "netB.placement": "place-1"})"));
    EXPECT_EQ(s.netAAppId, "app-1");
    EXPECT_EQ(s.netARewardedAdUnitId, "unit-1");
    EXPECT_EQ(s.netBPlacement, "place-1");
  }
  {
    const auto s =
        eng::ReadAdSettings(Write("ads_partial.json", R"({"netA.appId": "app-2", "netA.rewardedAdUnitId": 7})"));
    EXPECT_EQ(s.netAAppId, "app-2");
    EXPECT_EQ(s.netARewardedAdUnitId, "") << "a value of the wrong kind is ignored";
    EXPECT_EQ(s.netBPlacement, "rewardedVideo");
  }
  struct Bad {
    std::string path;
    const char* logged;
  };
  // No file, JSON that breaks off, and valid JSON that is a list instead of an object: all give
  // the same defaults and exactly one error line.
  for (const Bad& b : {Bad{::testing::TempDir() + "no_such_ads.json", "missing"},
                       Bad{Write("ads_bad.json", "{\"netA.appId\": "), "unreadable"},
                       Bad{Write("ads_list.json", "[1, 2]"), "unreadable"}}) {
    SCOPED_TRACE(b.path);
    LogLines logs;
    const auto s = eng::ReadAdSettings(b.path);
    EXPECT_EQ(s.netAAppId, "");
    EXPECT_EQ(s.netARewardedAdUnitId, "");
    EXPECT_EQ(s.netBPlacement, "rewardedVideo");
    EXPECT_EQ(logs.ErrorsWith(b.logged), 1);
  }
}

TEST_F(AdSettingsTest, FoundThroughTheDataDirectoryAndShippedWithTheGame) {
  const std::string dir = ::testing::TempDir() + "ads_data_dir";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/ads.json") << R"({"netA.appId": "from-env", "netA.rewardedAdUnitId": "unit-env"})";
  setenv("BLOCKBOAT_DATA_DIR", dir.c_str(), 1);
  // The reset must come after the variable is set and before the settings are asked for, so that
  // they are read from the new directory.
  eng::ResetAds();
  EXPECT_EQ(eng::GetAdSettings().netAAppId, "from-env");
  EXPECT_EQ(eng::GetAdSettings().netARewardedAdUnitId, "unit-env");

  // The game's own file.
  setenv("BLOCKBOAT_DATA_DIR", BLOCKBOAT_SOURCE_DIR "/data", 1);
  eng::ResetAds();
  const eng::AdSettings& shipped = eng::GetAdSettings();
  EXPECT_FALSE(shipped.netAAppId.empty());
  EXPECT_FALSE(shipped.netARewardedAdUnitId.empty());
  EXPECT_EQ(shipped.netBPlacement, "rewardedVideo");
}

}  // namespace
