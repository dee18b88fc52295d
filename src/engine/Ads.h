#pragma once
// The two rewarded-video services, simulated: they are not reachable from
// here, so these stand in with the same shape. `--ads` chooses which fill
// (none, a, b, ab) and `--ads-result` how a shown video ends. In a window a
// shown video is an overlay with a countdown and a skip button; headless it
// ends after 2 seconds of frames. Every event reaches the game on the main
// thread, from the frame loop. Every show and result is a trace event "ad".
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class AdResult { Failed, Skipped, Finished };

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

// Ids from the ad settings file (data/ads.json beside the game, or the data
// folder's ads.json): "netA.appId", "netA.rewardedAdUnitId", "netB.placement".
struct AdSettings {
  std::string netAAppId;
  std::string netARewardedAdUnitId;
  std::string netBPlacement = "rewardedVideo";
};
const AdSettings& GetAdSettings();

}  // namespace eng
