#pragma once
// The two rewarded-video services, simulated: they are not reachable from
// here, so these stand in with the same shape. `--ads` chooses which fill
// (none, a, b, ab) and `--ads-result` how a shown video ends. In a window a
// shown video is an overlay with a countdown and a skip button; headless it
// ends after 2 seconds of frames. Every event reaches the game on the main
// thread, from the frame loop. Every show and result is a trace event "ad".
//
// How the simulation behaves:
// - NetA LoadAd completes kAdLoadSeconds later: loaded when `--ads` has a
//   NetA fill ("a", "ab"), else failed to load ("No fill"). An empty ad unit
//   id or a NetA that was never initialised fails the load as well. A second
//   LoadAd while one is on the way is ignored.
// - NetA Show of a loaded video: opening and started arrive on the next
//   frame; when the video ends: finish -> rewarded, closed; skip -> closed;
//   fail -> closed without started (the video never got going; opening,
//   closed). The video is no longer loaded once it is shown: after closed,
//   LoadAd again. Leaving the application is never reported (nobody clicks
//   through). Show without a loaded video does nothing.
// - NetB is ready for its configured placement when `--ads` has a NetB fill
//   ("b", "ab"), kAdLoadSeconds after start and after each shown video.
//   Show when not ready reports failed on the next frame (trace "failed",
//   nothing shown); otherwise the result comes when the video ends.
// - One video at a time: while one shows, NetB is not ready and NetA Show
//   does nothing.
// - The video ends after kAdVideoSeconds in a window, kAdVideoSecondsHeadless
//   headless, with the `--ads-result` result; the overlay's skip button ends
//   it at once as skipped; a screen load while it shows ends it as skipped.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class AdResult { Failed, Skipped, Finished };

// Timing of the simulated networks, seconds of frame time.
inline constexpr float kAdLoadSeconds = 0.5f;           // a load, and NetB's refill after a video
inline constexpr float kAdVideoSeconds = 5.0f;          // one video in a window
inline constexpr float kAdVideoSecondsHeadless = 2.0f;  // one video headless

// Names in the overlay of a showing video. The overlay is an object
// "AdOverlay" (a canvas on top of everything) in the current screen with the
// children "Shade" (dark full-screen image), "Countdown" (text "Video ad — N",
// N the whole seconds left) and "SkipButton" (button with a child text
// "Label", "Skip"); the headless script skips with `click AdOverlay/SkipButton`.
// The words follow the device language (Engine::japanese): "動画広告 — N" and
// "スキップ" in Japanese.
inline constexpr const char* kAdOverlayName = "AdOverlay";
inline constexpr const char* kAdSkipButtonPath = "AdOverlay/SkipButton";

// --- NetA: one rewarded-video object, loaded by ad unit id ---
struct NetAReward {
  std::string type = "coin";
  double amount = 1.0;
};

class NetARewardedVideo {
 public:
  void LoadAd(std::string_view adUnitId);
  bool IsLoaded() const;
  void Show();

  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void()> OnAdStarted;
  std::function<void(const NetAReward&)> OnAdRewarded;
  std::function<void()> OnAdClosed;
  std::function<void()> OnAdLeavingApplication;
};

class NetA {
 public:
  static void Initialize(std::string_view appId);
  static bool initialized();
  static NetARewardedVideo& RewardedVideo();
};

// --- NetB: ready/show by placement name, one result ---
class NetB {
 public:
  static bool IsReady(std::string_view placement);
  static void Show(std::string_view placement, std::function<void(AdResult)> onResult);
};

// True while a video of either network is showing.
bool AdShowing();

// Ids from the ad settings file (the game's ads.json, engine/DataFiles.h, or
// one in the player's data folder): "netA.appId", "netA.rewardedAdUnitId", "netB.placement".
struct AdSettings {
  std::string netAAppId;
  std::string netARewardedAdUnitId;
  std::string netBPlacement = "rewardedVideo";
};
// Read once, from the first of: ads.json in the game's data folders
// (FindDataFile), the player's data folder's ads.json. The file used is
// logged; no file: empty ids, logged as an error.
const AdSettings& GetAdSettings();
// One settings file; a missing or unreadable file gives empty ids (logged),
// a missing key keeps its default.
AdSettings ReadAdSettings(const std::string& path);

// Back to the state at start-up: nothing loaded or showing, NetA not
// initialised, handlers cleared, settings read again on next use; calls
// still on their way are dropped. For tests.
void ResetAds();

}  // namespace eng
