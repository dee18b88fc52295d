// The simulated rewarded-video networks (see Ads.h for how they behave).
// Everything that reaches the game goes through process-wide delayed calls or
// the overlay's skip button, so it arrives from the frame loop and never
// inside the game's own call. State is process-wide and survives screen loads.
#include "engine/Ads.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace eng {

namespace {

// Overlay look, world units (the main camera shows 10 units top to bottom).
constexpr int kOverlaySortOrder = 1000;  // above every game canvas
constexpr Color kShadeColor{0.02f, 0.02f, 0.05f, 0.92f};
constexpr float kShadeMargin = 4.0f;    // beyond the view on every side
constexpr float kCountdownSize = 0.6f;  // text line height
constexpr Vec2 kSkipSize{2.0f, 0.8f};
constexpr Vec2 kSkipInset{1.4f, 0.8f};  // centre of the button from the top-right corner
constexpr Color kSkipColor{0.85f, 0.85f, 0.85f, 1.0f};
constexpr float kSkipTextSize = 0.4f;
constexpr const char* kShadeSprite = "GaugeFill";
constexpr const char* kSkipSprite = "Panel";

// The overlay's words in the device language, the same question the game's
// own word table asks: Japanese, or English for every other language.
struct OverlayWords {
  const char* countdown;  // followed by the whole seconds left
  const char* skip;
};
constexpr OverlayWords kJapaneseWords{"動画広告 — ", "スキップ"};
constexpr OverlayWords kEnglishWords{"Video ad — ", "Skip"};

const OverlayWords& Words() { return E().japanese() ? kJapaneseWords : kEnglishWords; }

std::string CountdownText(int seconds) { return Words().countdown + std::to_string(seconds); }

enum class LoadState { Idle, Loading, Loaded, Showing };

struct Video {
  long id = 0;
  char net = 'a';
  AdResult result = AdResult::Finished;
  bool openingSent = false;
  std::function<void(AdResult)> onResult;  // NetB
  Ref<Object> overlay;
  Ref<UiText> countdown;
  double shownAt = 0.0;
  float duration = 0.0f;
};

struct AdsState {
  long epoch = 0;  // bumped by ResetAds: older delayed calls do nothing
  bool netAInitialized = false;
  std::string netAAppId;
  LoadState netA = LoadState::Idle;
  long loadSerial = 0;
  double netBReadyAt = kAdLoadSeconds;
  std::optional<Video> video;
  long videoSerial = 0;
  std::optional<AdSettings> settings;
  bool exiting = false;
  bool exitHookSet = false;
};

// Never destroyed: the overlay may be freed during the process's own teardown.
AdsState& A() {
  static AdsState* s = new AdsState;
  return *s;
}

double Now() { return E().realTime(); }

bool FillA() {
  const std::string& m = E().options().ads;
  return m == "a" || m == "ab";
}

bool FillB() {
  const std::string& m = E().options().ads;
  return m == "b" || m == "ab";
}

AdResult ChosenResult() {
  const std::string& r = E().options().adsResult;
  if (r == "skip") return AdResult::Skipped;
  if (r == "fail") return AdResult::Failed;
  return AdResult::Finished;
}

const char* ResultName(AdResult r) {
  switch (r) {
    case AdResult::Failed: return "failed";
    case AdResult::Skipped: return "skipped";
    case AdResult::Finished: return "finished";
  }
  return "failed";
}

void TraceAd(char net, const char* value) { E().Trace("ad", {{"net", std::string(1, net)}, {"value", value}}); }

// Runs fn later from the frame loop, unless ResetAds came in between.
void Later(float seconds, std::function<void()> fn) {
  const long epoch = A().epoch;
  E().InvokeLater(seconds, [epoch, fn = std::move(fn)] {
    if (A().epoch == epoch) fn();
  });
}

template <class F, class... Args>
void Fire(const F& handler, Args&&... args) {
  if (handler) {
    F copy = handler;  // a handler may replace itself
    copy(std::forward<Args>(args)...);
  }
}

void SendOpening(Video& v) {
  if (v.openingSent) return;
  v.openingSent = true;
  NetARewardedVideo& rv = NetA::RewardedVideo();
  Fire(rv.OnAdOpening);
  if (v.result != AdResult::Failed) Fire(rv.OnAdStarted);
}

void DestroyOverlay(Video& v) {
  if (Object* o = v.overlay.get()) o->scene().Destroy(o);
  v.overlay.reset();
}

// Ends the showing video `id` with `result` (nothing when it already ended).
void EndVideo(long id, AdResult result) {
  AdsState& s = A();
  if (!s.video || s.video->id != id) return;
  Video v = std::move(*s.video);
  s.video.reset();
  DestroyOverlay(v);
  TraceAd(v.net, ResultName(result));
  if (v.net == 'a') {
    if (!v.openingSent) {
      v.result = result;
      SendOpening(v);
    }
    s.netA = LoadState::Idle;  // shown: a new LoadAd is needed
    NetARewardedVideo& rv = NetA::RewardedVideo();
    if (result == AdResult::Finished) Fire(rv.OnAdRewarded, NetAReward{});
    Fire(rv.OnAdClosed);
  } else {
    s.netBReadyAt = Now() + kAdLoadSeconds;
    Log(std::string("NetB video ended: ") + ResultName(result));
    if (v.onResult) v.onResult(result);
  }
}

// Counts the overlay down; a destroyed overlay (a screen load) skips the video.
class AdOverlayScript : public Behaviour {
 public:
  explicit AdOverlayScript(long id) : id_(id) {}
  ~AdOverlayScript() override {
    AdsState& s = A();
    if (s.exiting || !s.video || s.video->id != id_) return;
    const long id = id_;
    Later(0.0f, [id] { EndVideo(id, AdResult::Skipped); });
  }

 protected:
  void OnFrame() override {
    AdsState& s = A();
    if (!s.video || s.video->id != id_) return;
    const Video& v = *s.video;
    const double left = v.shownAt + v.duration - Now();
    const int seconds = std::max(0, static_cast<int>(std::ceil(left - 1e-6)));
    if (UiText* t = v.countdown.get()) t->SetText(CountdownText(seconds));
  }

 private:
  long id_;
};

void BuildOverlay(Video& v) {
  if (!E().hasScene()) return;
  Scene& scene = E().scene();
  const Camera& cam = scene.camera();
  const float hw = cam.halfWidth(), hh = cam.halfHeight();

  Object& root = scene.CreateObject(kAdOverlayName);
  root.SetPosition(cam.position());
  root.AddCanvas().SetSortOrder(kOverlaySortOrder);

  Object& shade = scene.CreateObject("Shade", &root);
  UiImage& img = shade.AddImage(kShadeSprite, {2.0f * (hw + kShadeMargin), 2.0f * (hh + kShadeMargin)});
  img.SetColor(kShadeColor);
  img.SetOrder(0);
  img.SetBlocksPointer(true);  // the video covers the game: nothing under it can be pressed

  Object& count = scene.CreateObject("Countdown", &root);
  UiText& text = count.AddText();
  text.SetSize(kCountdownSize);
  text.SetOrder(1);

  Object& skip = scene.CreateObject("SkipButton", &root);
  skip.SetLocalPosition({hw - kSkipInset.x, hh - kSkipInset.y});
  skip.AddImage(kSkipSprite, kSkipSize).SetColor(kSkipColor);
  skip.image()->SetOrder(2);
  const long id = v.id;
  skip.AddButton(kSkipSize).onClick = [id] { EndVideo(id, AdResult::Skipped); };
  Object& label = scene.CreateObject("Label", &skip);
  UiText& skipText = label.AddText();
  skipText.SetSize(kSkipTextSize);
  skipText.SetOrder(3);
  skipText.SetText(Words().skip);

  root.Add<AdOverlayScript>(id);
  scene.Awaken(root);

  v.overlay = root.ref();
  v.countdown = count.RefTo(&text);
  text.SetText(CountdownText(static_cast<int>(std::ceil(v.duration))));
}

// Starts a video of `net`; the caller has checked that one can show.
void StartVideo(char net, std::function<void(AdResult)> onResult) {
  AdsState& s = A();
  if (!s.exitHookSet) {
    // Runs before the engine's own teardown: an overlay freed then reports nothing.
    s.exitHookSet = true;
    std::atexit([] { A().exiting = true; });
  }
  Video v;
  v.id = ++s.videoSerial;
  v.net = net;
  v.result = ChosenResult();
  v.onResult = std::move(onResult);
  v.shownAt = Now();
  v.duration = E().headless() ? kAdVideoSecondsHeadless : kAdVideoSeconds;
  s.video = std::move(v);
  TraceAd(net, "shown");
  BuildOverlay(*s.video);
  const long id = s.video->id;
  const AdResult result = s.video->result;
  Later(s.video->duration, [id, result] { EndVideo(id, result); });
}

std::string ReadString(const nlohmann::json& j, const char* key, const std::string& fallback) {
  auto it = j.find(key);
  if (it != j.end() && it->is_string()) return it->get<std::string>();
  return fallback;
}

// The game's own file first, then one in the player's data folder.
std::string FindSettingsFile() {
  if (std::string shipped = FindDataFile("ads.json"); !shipped.empty()) return shipped;
  if (E().dataDir().empty()) return {};
  const std::string own = E().dataDir() + "ads.json";
  std::error_code ec;
  return std::filesystem::is_regular_file(own, ec) ? own : std::string();
}

}  // namespace

// --- NetA ---

void NetA::Initialize(std::string_view appId) {
  AdsState& s = A();
  s.netAAppId = std::string(appId);
  s.netAInitialized = !appId.empty();
  if (appId.empty())
    LogError("NetA cannot start without an application id");
  else
    Log("NetA initialised");
}

bool NetA::initialized() { return A().netAInitialized; }

NetARewardedVideo& NetA::RewardedVideo() {
  static NetARewardedVideo* video = new NetARewardedVideo;
  return *video;
}

void NetARewardedVideo::LoadAd(std::string_view adUnitId) {
  AdsState& s = A();
  if (s.netA == LoadState::Loading || s.netA == LoadState::Showing) return;
  s.netA = LoadState::Loading;
  const long serial = ++s.loadSerial;
  Later(kAdLoadSeconds, [serial, unit = std::string(adUnitId)] {
    AdsState& st = A();
    if (st.loadSerial != serial || st.netA != LoadState::Loading) return;
    NetARewardedVideo& rv = NetA::RewardedVideo();
    std::string failure;
    if (!st.netAInitialized)
      failure = "NetA is not initialised";
    else if (unit.empty())
      failure = "No ad unit id";
    else if (!FillA())
      failure = "No fill";
    if (failure.empty()) {
      st.netA = LoadState::Loaded;
      Fire(rv.OnAdLoaded);
    } else {
      st.netA = LoadState::Idle;
      Fire(rv.OnAdFailedToLoad, failure);
    }
  });
}

bool NetARewardedVideo::IsLoaded() const { return A().netA == LoadState::Loaded; }

void NetARewardedVideo::Show() {
  AdsState& s = A();
  if (s.netA != LoadState::Loaded || s.video) {
    Log("NetA has no video to show");
    return;
  }
  s.netA = LoadState::Showing;
  StartVideo('a', nullptr);
  const long id = s.video->id;
  Later(0.0f, [id] {
    AdsState& st = A();
    if (st.video && st.video->id == id) SendOpening(*st.video);
  });
}

// --- NetB ---

bool NetB::IsReady(std::string_view placement) {
  const AdsState& s = A();
  return FillB() && !s.video && placement == GetAdSettings().netBPlacement && Now() >= s.netBReadyAt - 1e-6;
}

void NetB::Show(std::string_view placement, std::function<void(AdResult)> onResult) {
  if (!IsReady(placement)) {
    TraceAd('b', "failed");
    Later(0.0f, [onResult = std::move(onResult)] {
      if (onResult) onResult(AdResult::Failed);
    });
    return;
  }
  StartVideo('b', std::move(onResult));
}

bool AdShowing() { return A().video.has_value(); }

// --- settings ---

AdSettings ReadAdSettings(const std::string& path) {
  AdSettings out;
  std::ifstream in(path);
  if (!in) {
    LogError("Ad settings missing: " + path);
    return out;
  }
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    LogError("Ad settings unreadable: " + path);
    return out;
  }
  out.netAAppId = ReadString(j, "netA.appId", out.netAAppId);
  out.netARewardedAdUnitId = ReadString(j, "netA.rewardedAdUnitId", out.netARewardedAdUnitId);
  out.netBPlacement = ReadString(j, "netB.placement", out.netBPlacement);
  return out;
}

const AdSettings& GetAdSettings() {
  AdsState& s = A();
  if (!s.settings) {
    const std::string found = FindSettingsFile();
    if (found.empty()) {
      LogError("No ad settings file (ads.json); the video networks have no ids");
      s.settings = AdSettings{};
    } else {
      Log("Ad settings from " + found);
      s.settings = ReadAdSettings(found);
    }
  }
  return *s.settings;
}

void ResetAds() {
  AdsState& s = A();
  if (s.video) DestroyOverlay(*s.video);
  s.video.reset();
  ++s.epoch;
  s.netAInitialized = false;
  s.netAAppId.clear();
  s.netA = LoadState::Idle;
  s.netBReadyAt = Now() + kAdLoadSeconds;
  s.settings.reset();
  NetA::RewardedVideo() = NetARewardedVideo{};
}

}  // namespace eng
