#pragma once
// The ad broker on the object "GameController": hides the two rewarded-video
// networks behind "is a video ready", "show one preferring NetA" and "show one
// preferring NetB", and turns whatever a network reports into one of two game
// events: a finished video calls the reward policy of the game controller
// (OnRewardedCallback), anything else sends the game on to the next level.
//
// Nearly all state is process-wide: the setup runs once per program run on
// the first broker's first frame, and NetA keeps one video loading or loaded
// from then on, whatever screen is up. The handlers work on that shared state
// and on the "GameController" of the current screen, so they stay valid after
// the screen that subscribed them is gone.
#include <string>

#include "engine/Ads.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace eng {
class Object;
class UiText;
}  // namespace eng

class AdsHandleScript : public eng::Behaviour {
 public:
  // True when NetB has a video for the placement (asked first) or NetA has
  // one loaded.
  bool IsAdsReady() const;
  // Shows a video, NetA first. When neither network can show one, the game
  // goes on to the next level at once (the offer board is already gone, so
  // no outcome would ever arrive otherwise).
  void ShowAdsPriorityNetA();
  // Shows a video, NetB first; the same way on when nothing can show.
  void ShowAdsPriorityNetB();
  // One network only (nothing in the game calls these).
  void ShowAdsNetA() { ShowRewardedAdsNetA(); }
  void ShowAdsNetB() { ShowRewardedAdNetB(); }

  // The three outcomes, on the "GameController" of the current screen.
  static void OnAdsFinished();
  static void OnAdsSkipped();
  static void OnAdsFailed();

  // NetA's loading: a load now, and a retry two seconds later on process-wide
  // time (it happens even when this screen has been replaced meanwhile).
  static void TimeLagRequestNetA();
  // Show on one network; false when it had nothing to show.
  static bool ShowRewardedAdsNetA();
  static bool ShowRewardedAdNetB();

  // NetA's events (subscribed once, at setup).
  static void HandleRewardBasedVideoLoadedNetA();
  static void HandleRewardBasedVideoFailedToLoadNetA(const std::string& message);
  static void HandleRewardBasedVideoOpenedNetA();
  static void HandleRewardBasedVideoStartedNetA();
  static void HandleRewardBasedVideoRewardedNetA(const eng::NetAReward& reward);
  static void HandleRewardBasedVideoClosedNetA();
  static void HandleRewardBasedVideoLeftApplicationNetA();

  // Back to the state at program start (tests: with eng::ResetAds()).
  static void ResetForNewRun();

  // --- state ---
  static eng::NetARewardedVideo* rewardBasedVideoNetA;
  static eng::Ref<eng::Object> msgbox;     // not used
  static eng::Ref<eng::Object> adsScript;  // "GameController" at setup; not read
  eng::UiText* debugLogText = nullptr;     // not used

  static constexpr int ADS_NO = 0;      // nothing running
  static constexpr int ADS_OPEN = 1;    // a NetA video has started
  static constexpr int ADS_REWARD = 2;  // the running NetA video has paid its reward
  static constexpr int ADS_CLOSED = 3;  // never entered
  static int adsStatus;
  // A NetA video opened and has not started yet: if it closes like that it
  // never got going, which counts as a failed show.
  static bool adsOpening;
  static bool adsStartLoad;
  static bool onceCheck;

  // Network ids, read from the ad settings at setup.
  static std::string appIdAndroId;
  static std::string appIdIphone;  // not used
  static std::string adsUnitIdAndroid;
  static std::string adUnitIdIphone;  // not used

  // NetB's placement.
  static constexpr const char* PLACEMENT_NETB = "rewardedVideo";
  // Seconds before a failed NetA load is tried again.
  static constexpr float RETRY_SECONDS_NETA = 2.0f;

 protected:
  // Setup, once per program run (also in title mode).
  void OnFirstFrame() override;
  void OnFrame() override {}

 private:
  static void RequestRewardBasedVideoNetA();
  static void HandleShowResultNetB(eng::AdResult result);
};

// Puts the broker on the game screen's controller object.
void AddAdsHandle(eng::Object& gameController);
