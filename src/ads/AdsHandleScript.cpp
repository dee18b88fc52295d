/*
 * Turns the reports of two rewarded-video networks into calls on the current game controller. For
 * NetA the outcome is worked out from the order of its events: Opened sets adsOpening, Started
 * trades it for ADS_OPEN, Rewarded pays and moves to ADS_REWARD, and Closed reads both to choose
 * between a skip, a failure and nothing further. NetB needs no such state, because one callback
 * carries its result. OnFirstFrame has to run before NetA can load or show; after that each close
 * requests the next video and each failed load schedules another try.
 */
#include "ads/AdsHandleScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"

eng::NetARewardedVideo* AdsHandleScript::rewardBasedVideoNetA = nullptr;
eng::Ref<eng::Object> AdsHandleScript::msgbox;
eng::Ref<eng::Object> AdsHandleScript::adsScript;
// ADS_REWARD stays set after the rewarded video closes; the next Started event overwrites it.
int AdsHandleScript::adsStatus = AdsHandleScript::ADS_NO;
bool AdsHandleScript::adsOpening = false;
bool AdsHandleScript::adsStartLoad = false;
bool AdsHandleScript::onceCheck = false;
std::string AdsHandleScript::appIdAndroId;
std::string AdsHandleScript::appIdIphone;
std::string AdsHandleScript::adsUnitIdAndroid;
std::string AdsHandleScript::adUnitIdIphone;

namespace {

// The game controller of the current screen, or nullptr.
GameControllerScript* CurrentController() {
  // An ad event can arrive while no scene is up, so the scene is checked before it is asked for.
  // Callers treat nullptr as nobody to tell.
  if (!eng::E().hasScene()) return nullptr;
  return FindGameController(eng::E().scene());
}

// "1" for a whole amount, else as printed by the stream.
std::string AmountText(double amount) {
  if (amount == static_cast<double>(static_cast<long long>(amount)))
    return std::to_string(static_cast<long long>(amount));
  // to_string prints six decimals, so 2.5 comes out as "2.500000" and is cut back to "2.5". Whole
  // amounts have already returned above, 10.0 as "10".
  std::string t = std::to_string(amount);
  while (!t.empty() && t.back() == '0') t.pop_back();
  return t;
}

// The shared way on for skips and failures. Without a controller on the current screen the request
// is dropped.
void GoOnToNextLevel() {
  if (GameControllerScript* gcs = CurrentController()) gcs->SetGameStatus(GameStatus::REQUEST_NEXT);
}

}  // namespace

// --- setup ---

void AdsHandleScript::OnFirstFrame() {
  // The flag is static, so the broker of every later screen returns here. Running the setup again
  // would subscribe again and reset the shared pointer and ids.
  if (onceCheck) return;
  onceCheck = true;
  eng::Object* gc = FindGameControllerObject(eng::E().scene());
  adsScript = gc ? gc->ref() : nullptr;

  const eng::AdSettings& ids = eng::GetAdSettings();
  appIdAndroId = ids.netAAppId;
  adsUnitIdAndroid = ids.netARewardedAdUnitId;
  // The Iphone pair gets the same values, but Initialize and LoadAd below use the Android pair.
  appIdIphone = ids.netAAppId;
  adUnitIdIphone = ids.netARewardedAdUnitId;

  eng::NetA::Initialize(appIdAndroId);
  rewardBasedVideoNetA = &eng::NetA::RewardedVideo();
  eng::NetARewardedVideo& rv = *rewardBasedVideoNetA;
  // All handlers are in place before the first load is requested, so even a result that came back
  // at once would find them.
  rv.OnAdLoaded = [] { HandleRewardBasedVideoLoadedNetA(); };
  rv.OnAdFailedToLoad = [](const std::string& m) { HandleRewardBasedVideoFailedToLoadNetA(m); };
  rv.OnAdOpening = [] { HandleRewardBasedVideoOpenedNetA(); };
  rv.OnAdStarted = [] { HandleRewardBasedVideoStartedNetA(); };
  rv.OnAdRewarded = [](const eng::NetAReward& r) { HandleRewardBasedVideoRewardedNetA(r); };
  rv.OnAdClosed = [] { HandleRewardBasedVideoClosedNetA(); };
  rv.OnAdLeavingApplication = [] { HandleRewardBasedVideoLeftApplicationNetA(); };

  if (!adsStartLoad) {
    adsStartLoad = true;
    RequestRewardBasedVideoNetA();
  }
}

// Clearing onceCheck lets the next OnFirstFrame set everything up again. The handlers subscribed
// on the engine's video object are not removed here.
void AdsHandleScript::ResetForNewRun() {
  rewardBasedVideoNetA = nullptr;
  msgbox.reset();
  adsScript.reset();
  adsStatus = ADS_NO;
  adsOpening = false;
  adsStartLoad = false;
  onceCheck = false;
  appIdAndroId.clear();
  appIdIphone.clear();
  adsUnitIdAndroid.clear();
  adUnitIdIphone.clear();
}

// --- NetA loading ---

void AdsHandleScript::RequestRewardBasedVideoNetA() {
  // The pointer is null before setup and after ResetForNewRun, so a retry timer that fires then
  // does nothing.
  if (!rewardBasedVideoNetA) return;
  rewardBasedVideoNetA->LoadAd(adsUnitIdAndroid);
}

void AdsHandleScript::TimeLagRequestNetA() {
  // The lambda captures nothing and reads the shared pointer and unit id when it fires. A load
  // that fails again comes back here, so tries repeat at this interval until one succeeds.
  eng::E().InvokeLater(RETRY_SECONDS_NETA, [] { RequestRewardBasedVideoNetA(); });
}

// --- readiness and showing ---

bool AdsHandleScript::IsAdsReady() const {
  if (eng::NetB::IsReady(PLACEMENT_NETB)) return true;
  return rewardBasedVideoNetA && rewardBasedVideoNetA->IsLoaded();
}

bool AdsHandleScript::ShowRewardedAdsNetA() {
  // A loaded video is still refused while an ad is showing.
  if (!rewardBasedVideoNetA || !rewardBasedVideoNetA->IsLoaded() || eng::AdShowing()) return false;
  rewardBasedVideoNetA->Show();
  eng::Log("Show ads with NetA.");
  return true;
}

bool AdsHandleScript::ShowRewardedAdNetB() {
  if (!eng::NetB::IsReady(PLACEMENT_NETB)) return false;
  eng::NetB::Show(PLACEMENT_NETB, [](eng::AdResult r) { HandleShowResultNetB(r); });
  eng::Log("Show ads with option.");
  return true;
}

void AdsHandleScript::ShowAdsPriorityNetA() {
  // The network is chosen by IsLoaded alone. If NetA has a video but refuses because an ad is up,
  // NetB is not tried and the game goes on.
  const bool shown =
      (rewardBasedVideoNetA && rewardBasedVideoNetA->IsLoaded()) ? ShowRewardedAdsNetA() : ShowRewardedAdNetB();
  if (!shown) {
    eng::Log("Not ready");
    OnAdsFailed();
  }
}

void AdsHandleScript::ShowAdsPriorityNetB() {
  bool shown = false;
  if (eng::NetB::IsReady(PLACEMENT_NETB))
    shown = ShowRewardedAdNetB();
  else if (rewardBasedVideoNetA && rewardBasedVideoNetA->IsLoaded())
    shown = ShowRewardedAdsNetA();
  if (!shown) {
    eng::Log("Not ready");
    OnAdsFailed();
  }
}

void AdsHandleScript::HandleShowResultNetB(eng::AdResult result) {
  eng::Log("Call back called.");
  // Each result leads to exactly one outcome, so NetB needs neither adsStatus nor adsOpening.
  switch (result) {
    case eng::AdResult::Failed:
      eng::LogError("The ad failed to be shown.");
      OnAdsFailed();
      break;
    case eng::AdResult::Skipped:
      eng::Log("The ad was skipped before reaching the end.");
      OnAdsSkipped();
      break;
    case eng::AdResult::Finished:
      eng::Log("The ad was successfully shown.");
      OnAdsFinished();
      break;
  }
}

// --- outcomes ---

void AdsHandleScript::OnAdsFinished() {
  if (GameControllerScript* gcs = CurrentController()) gcs->OnRewardedCallback();
}

void AdsHandleScript::OnAdsSkipped() { GoOnToNextLevel(); }

void AdsHandleScript::OnAdsFailed() { GoOnToNextLevel(); }

// --- NetA events ---

void AdsHandleScript::HandleRewardBasedVideoLoadedNetA() {
  eng::Log("HandleRewardBasedVideoLoaded event received");
  eng::Log("Ads load ok.");
}

void AdsHandleScript::HandleRewardBasedVideoFailedToLoadNetA(const std::string& message) {
  eng::Log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  // The retry waits instead of loading at once, so a network that keeps failing is not asked in a
  // tight loop.
  TimeLagRequestNetA();
}

void AdsHandleScript::HandleRewardBasedVideoOpenedNetA() {
  eng::Log("HandleRewardBasedVideoOpened event received");
  adsOpening = true;
}

void AdsHandleScript::HandleRewardBasedVideoStartedNetA() {
  eng::Log("HandleRewardBasedVideoStarted event received");
  // Once started, a close no longer means a failed show: with ADS_OPEN set it counts as a skip
  // unless the reward comes first.
  adsOpening = false;
  adsStatus = ADS_OPEN;
}

void AdsHandleScript::HandleRewardBasedVideoRewardedNetA(const eng::NetAReward& reward) {
  eng::Log("User rewarded with: " + AmountText(reward.amount) + " " + reward.type);
  eng::Log("Ads Rewarded.");
  // After a Started event this leaves neither ADS_OPEN nor adsOpening for the close to act on, so
  // a rewarded video does not also send a skip.
  adsStatus = ADS_REWARD;
  OnAdsFinished();
}

void AdsHandleScript::HandleRewardBasedVideoClosedNetA() {
  eng::Log("HandleRewardBasedVideoClosed event received");
  if (adsStatus == ADS_OPEN) {
    // Started, closed before its reward: a skip.
    adsStatus = ADS_NO;
    OnAdsSkipped();
  } else if (adsOpening) {
    // Opened and closed without ever starting: the show failed.
    eng::LogError("The ad failed to be shown.");
    OnAdsFailed();
  }
  adsOpening = false;
  // Runs after every close, whatever the outcome, so the next video is loading before another
  // offer needs it.
  RequestRewardBasedVideoNetA();
}

void AdsHandleScript::HandleRewardBasedVideoLeftApplicationNetA() {
  eng::Log("HandleRewardBasedVideoLeftApplication event received");
}

void AddAdsHandle(eng::Object& gameController) { gameController.Add<AdsHandleScript>(); }
