// The instruction overlays of the first three levels: short pictures that
// teach the controls, with a tapping hand. "InstObject" (first level: start
// and move), "InstObject3" (second: turn and drop fast), "InstObject2"
// (third: aim and burst the engine shell); each in Japanese, and in English
// as its "E" twin. The construction start button takes them away.
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Ui.h"
#include "screens/ScreenPieces.h"
#include "screens/UiKit.h"

namespace {

// Where an overlay stands: over the player's empty boat side, above the
// construction buttons.
constexpr eng::Vec2 kOverlayPos{-5.1f, 1.55f};
constexpr eng::Vec2 kBoardSize{6.6f, 4.3f};
constexpr eng::Vec2 kTitlePos{0.0f, 1.55f};
constexpr float kTitleSize = 0.5f;
constexpr eng::Vec2 kCaptionPos{0.0f, -1.2f};
constexpr float kCaptionSize = 0.28f;
constexpr eng::Vec2 kHandSize{0.9f, 1.05f};
// The hand taps: it dips this far, this often, and moves on to the next
// target after this many taps.
constexpr float kTapDepth = 0.18f;   // world units
constexpr float kTapSeconds = 0.6f;  // one tap
constexpr int kTapsPerTarget = 2;

struct Picture {
  const char* sprite;
  eng::Vec2 size;
  eng::Vec2 pos;   // on the board
  float rotation;  // degrees
};

struct Overlay {
  const char* name;  // Japanese template; the English one adds "E"
  const char* titleJa;
  const char* titleEn;
  const char* captionJa;
  const char* captionEn;
  std::span<const Picture> pictures;
  std::span<const eng::Vec2> handTargets;  // fingertip places on the board, in turn
};

constexpr Picture kStartMovePictures[] = {
    {"ButtonStart", {2.0f, 0.75f}, {-1.8f, 0.35f}, 0.0f},
    {"ButtonLeft", {1.0f, 1.0f}, {0.6f, 0.35f}, 0.0f},
    {"ButtonRight", {1.0f, 1.0f}, {2.0f, 0.35f}, 0.0f},
};
constexpr eng::Vec2 kStartMoveTaps[] = {{-1.8f, 0.3f}, {0.6f, 0.3f}, {2.0f, 0.3f}};

constexpr Picture kTurnFastPictures[] = {
    {"ButtonTurnLeft", {1.0f, 1.0f}, {-2.0f, 0.35f}, 0.0f},
    {"ButtonTurnRight", {1.0f, 1.0f}, {-0.6f, 0.35f}, 0.0f},
    {"ButtonFast", {1.0f, 1.0f}, {1.8f, 0.35f}, 0.0f},
};
constexpr eng::Vec2 kTurnFastTaps[] = {{-2.0f, 0.3f}, {-0.6f, 0.3f}, {1.8f, 0.3f}};

constexpr Picture kAimPictures[] = {
    {"EngineBlockPref", {1.0f, 1.0f}, {-2.3f, 0.1f}, 0.0f},
    {"WeaponArrowPref", {1.6f, 0.8f}, {-1.75f, 0.5f}, 25.0f},
    {"EngineWeaponPref", {0.45f, 0.45f}, {1.1f, 0.95f}, 0.0f},
    {"ParticleSpark", {0.9f, 0.9f}, {2.2f, 0.7f}, 0.0f},
};
constexpr eng::Vec2 kAimTaps[] = {{-0.3f, 1.1f}, {2.2f, 0.75f}};

constexpr Overlay kOverlays[] = {
    {"InstObject", "船をつくろう！", "Build your boat!",
     "スタートを押して、落ちてくる\nブロックを左右のボタンで\n船の上へ運ぼう",
     "Press START, then steer each\nfalling shape onto your boat\nwith the left and right buttons", kStartMovePictures,
     kStartMoveTaps},
    {"InstObject3", "回して、落とそう！", "Turn and drop!",
     "回転ボタンでブロックの向きを\n変えよう。下ボタンを押している\n間は速く落ちるよ",
     "Turn the shape with the turn\nbuttons; hold the fast button\nto drop it quickly", kTurnFastPictures,
     kTurnFastTaps},
    {"InstObject2", "砲弾をねらおう！", "Aim your shell!",
     "戦いが始まったら画面をタッチして\n砲弾をねらおう。もう一度タッチ\nすると砲弾が破裂するよ",
     "In battle, touch the screen to aim\nyour engine shell. Touch again\nwhile it flies to burst it", kAimPictures,
     kAimTaps},
};

// Moves the hand from target to target, dipping as it taps.
class InstructionHandScript : public eng::Behaviour {
 public:
  explicit InstructionHandScript(std::span<const eng::Vec2> targets) : targets_(targets.begin(), targets.end()) {}

 protected:
  void OnFrame() override {
    if (targets_.empty()) return;
    time_ += scene().deltaTime();
    const int tap = static_cast<int>(time_ / kTapSeconds);
    const size_t target = static_cast<size_t>(tap / kTapsPerTarget) % targets_.size();
    const float phase = std::fmod(time_, kTapSeconds) / kTapSeconds;  // 0..1 within a tap
    const float dip = kTapDepth * (0.5f - 0.5f * std::cos(phase * 6.2831853f));
    const eng::Vec2 at = targets_[target];
    object().SetLocalPosition({at.x, at.y + kTapDepth - dip});
  }

 private:
  std::vector<eng::Vec2> targets_;
  float time_ = 0.0f;
};

void BuildOverlay(eng::Object& o, const Overlay& ov, bool japanese) {
  o.SetLocalPosition(kOverlayPos);
  o.AddCanvas().SetSortOrder(ui::kInstructionCanvasOrder);
  ui::Image(o, "Board", "Panel", kBoardSize, {0.0f, 0.0f}, 0, {1, 1, 1, 0.93f});
  ui::Text(o, "Title", japanese ? ov.titleJa : ov.titleEn, kTitleSize, kTitlePos, 2, ui::kInk, false);
  for (size_t i = 0; i < ov.pictures.size(); ++i) {
    const Picture& p = ov.pictures[i];
    eng::Object& pic = ui::Image(o, "Picture" + std::to_string(i + 1), p.sprite, p.size, p.pos, 1);
    pic.SetLocalRotation(p.rotation);
  }
  ui::Text(o, "Caption", japanese ? ov.captionJa : ov.captionEn, kCaptionSize, kCaptionPos, 2, ui::kInk, false);
  eng::Object& hand =
      ui::Image(o, "Hand", "InstructionHand", kHandSize, ov.handTargets.empty() ? eng::Vec2{} : ov.handTargets[0], 3);
  hand.Add<InstructionHandScript>(ov.handTargets);
}

}  // namespace

void RegisterInstructionTemplates() {
  for (const Overlay& ov : kOverlays) {
    eng::RegisterTemplate(ov.name, [&ov](eng::Object& o) { BuildOverlay(o, ov, true); });
    eng::RegisterTemplate(std::string(ov.name) + "E", [&ov](eng::Object& o) { BuildOverlay(o, ov, false); });
  }
}
