// Placeholder until the simulated video networks land: nothing is ever ready.
#include "engine/Ads.h"

namespace eng {
void NetARewardedVideo::LoadAd(std::string_view) {}
bool NetARewardedVideo::IsLoaded() const { return false; }
void NetARewardedVideo::Show() {}
void NetA::Initialize(std::string_view) {}
bool NetA::initialized() { return false; }
NetARewardedVideo& NetA::RewardedVideo() {
  static NetARewardedVideo v;
  return v;
}
bool NetB::IsReady(std::string_view) { return false; }
void NetB::Show(std::string_view, std::function<void(AdResult)> r) {
  if (r) r(AdResult::Failed);
}
const AdSettings& GetAdSettings() {
  static AdSettings s;
  return s;
}
}  // namespace eng
