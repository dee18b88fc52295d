// The title's pieces on the game screen, the ending's pieces and the
// display fitting.
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerScript.h"
#include "screens/ConfirmScript.h"
#include "screens/DisplaySetting.h"
#include "screens/GameSceneLayout.h"
#include "screens/OpeningControllerScript.h"
#include "screens/ScreenPieces.h"
#include "screens/UiKit.h"

namespace {

// Title and ending layout, world units. The logo shapes stand at y = 3 and
// reach down to y = 1; the boats stand at x = +-5 (4.5 wide), so the play
// button sits between them.
constexpr eng::Vec2 kWordsPos{0.0f, 0.05f};
constexpr eng::Vec2 kWordsSize{5.6f, 1.225f};
constexpr eng::Vec2 kPlaySize{1.9f, 1.9f};
constexpr eng::Vec2 kPlayPos{0.0f, -1.75f};
constexpr eng::Vec2 kResetSize{0.95f, 0.95f};
constexpr eng::Vec2 kResetPos{-1.6f, -3.75f};
constexpr eng::Vec2 kResetPlayPos{1.6f, -3.75f};
constexpr eng::Vec2 kNoticePos{0.0f, -0.75f};
constexpr float kNoticeSize = 0.4f;
constexpr float kNoticeSeconds = 2.0f;  // how long the reset notice stays
constexpr eng::Vec2 kEndingWordsPos{0.0f, 0.35f};
constexpr float kEndingWordsSize = 0.75f;
constexpr eng::Vec2 kEndingSubPos{0.0f, -0.3f};
constexpr float kEndingSubSize = 0.38f;
// Confetti over the ending: falling from a strip above the view.
constexpr eng::Vec2 kConfettiPos{0.0f, 5.6f};
constexpr float kConfettiWidth = 18.0f;    // world units
constexpr float kConfettiRate = 14.0f;     // pieces per second
constexpr float kConfettiSpeed = 1.4f;     // units per second, downwards
constexpr float kConfettiLifetime = 8.0f;  // seconds, enough to cross the view
const eng::EmitterLook kConfetti{.sprite = "ParticleStar",
                                 .shape = eng::EmitterShape::Box,
                                 .shapeBox = {0.1f, kConfettiWidth},
                                 .looping = true,
                                 .duration = 5.0f,
                                 .rate = kConfettiRate,
                                 .maxParticles = 160,
                                 .lifetime = kConfettiLifetime,
                                 .speed = kConfettiSpeed,
                                 .speedRandom = 0.5f,
                                 .size = 0.3f,
                                 .sizeRandom = 0.12f,
                                 .endAlpha = 1.0f,
                                 .color = {1.0f, 0.9f, 0.4f, 1.0f},
                                 .spin = 120.0f,
                                 .removeWhenDone = false};

// Top bar of the game screen.
constexpr eng::Vec2 kLevelBannerSize{3.0f, 0.9f};
constexpr eng::Vec2 kGaugeIconSize{0.6f, 0.6f};
constexpr float kGaugeIconGap = 0.4f;  // from the gauge frame's end to the icon's centre

// Shows its text for a while after Show(), hidden otherwise.
class NoticeScript : public eng::Behaviour {
 public:
  explicit NoticeScript(std::string words) : words_(std::move(words)) {}
  void Show() {
    if (eng::UiText* t = object().text()) t->SetText(words_);
    left_ = kNoticeSeconds;
    object().SetActive(true);
  }

 protected:
  void OnFrame() override {
    left_ -= scene().deltaTime();
    if (left_ <= 0.0f) object().SetActive(false);
  }

 private:
  std::string words_;
  float left_ = 0.0f;
};

eng::Object& CanvasOf(eng::Scene& scene) {
  if (eng::Object* c = scene.Find("Canvas")) return *c;
  eng::Object& c = scene.CreateObject("Canvas");
  c.AddCanvas();
  return c;
}

// The three buttons and the reset notice, bound to the title or ending
// controller. Both resets ask first.
template <class Controller>
void AddButtons(eng::Object& canvas, Controller& c) {
  Controller* ctrl = &c;
  ui::Button(canvas, "PlayButton", "ButtonPlay", kPlaySize, kPlayPos, [ctrl] { ctrl->OnClickPlayButton(); });
  eng::Object& notice = ui::Text(canvas, "ResetNotice", "", kNoticeSize, kNoticePos, 4, ui::kCream);
  NoticeScript* n = &notice.Add<NoticeScript>(
      ui::Pick("記録を消しました（レベル1・200コイン）", "Progress reset: level 1, 200 coins"));
  notice.SetActive(false);
  eng::Scene* scene = &canvas.scene();
  ui::LabelledButton(canvas, "ResetButton", "ButtonTurnLeft", kResetSize, kResetPos, ui::Pick("リセット", "RESET"),
                     [scene, ctrl, n] {
                       AskResetConfirmation(*scene, [ctrl, n] {
                         ctrl->OnClickeResetButton();
                         n->Show();
                       });
                     });
  ui::LabelledButton(canvas, "ResetPlayButton", "ButtonReset", kResetSize, kResetPlayPos,
                     ui::Pick("最初から", "NEW GAME"),
                     [scene, ctrl] { AskResetConfirmation(*scene, [ctrl] { ctrl->OnClickResetButton(); }); });
}

void AddConfetti(eng::Scene& scene) {
  eng::Object& o = scene.CreateObject("Confetti");
  o.SetPosition(kConfettiPos);
  o.SetRotation(-90.0f);  // the box emits along the object's right, so down
  eng::ApplyLook(o.AddEmitter(), kConfetti);
}

}  // namespace

void AddTitlePieces(eng::Scene& scene) {
  eng::Object& canvas = CanvasOf(scene);
  eng::Object& holder = scene.CreateObject("OpeningController");
  OpeningControllerScript& ctrl = holder.Add<OpeningControllerScript>();
  ui::Image(canvas, "TitleWords", "Logo", kWordsSize, kWordsPos, 1);
  AddButtons(canvas, ctrl);
}

void AddDisplaySetting(eng::Scene& scene) { scene.CreateObject("DisplaySetting").Add<DisplaySetting>(); }

// --- the ending screen ---

void AddEndingPieces(eng::Scene& scene) {
  AddDisplaySetting(scene);
  eng::Object& canvas = CanvasOf(scene);
  eng::Object& holder = scene.CreateObject("EndingController");
  EndingControllerScript& ctrl = holder.Add<EndingControllerScript>();
  ui::Text(canvas, "EndingWords", ui::Pick("全ての海を制覇！", "ALL SEAS CONQUERED!"), kEndingWordsSize,
           kEndingWordsPos, 1, ui::kGold);
  ui::Text(canvas, "EndingThanks", ui::Pick("遊んでくれてありがとう！", "Thank you for playing!"), kEndingSubSize,
           kEndingSubPos, 1, ui::kCream);
  AddButtons(canvas, ctrl);
  AddConfetti(scene);
}

// --- the game screen's top bar ---

void DressHud(eng::Scene& scene) {
  namespace gl = game_layout;
  eng::Object* canvas = scene.Find("Canvas");
  if (!canvas) return;
  // A banner behind the level label.
  ui::Image(*canvas, "LevelBanner", "Ribbon", kLevelBannerSize, gl::LEVEL_TEXT_POSITION, -1);
  // Whose gauge is whose: an engine at the outer end of each.
  if (eng::Object* gauge = canvas->FindChild("Gauge")) {
    const float reach = gl::GAUGE_FRAME_SIZE.x * 0.5f + kGaugeIconGap;
    ui::Image(*gauge, "PlayerEngineIcon", "EngineBlockPref", kGaugeIconSize,
              {gl::GAUGE_PLAYER_POSITION.x - reach, gl::GAUGE_PLAYER_POSITION.y}, 2);
    eng::Object& enemy = ui::Image(*gauge, "EnemyEngineIcon", "EngineBlockPref", kGaugeIconSize,
                                   {gl::GAUGE_ENEMY_POSITION.x + reach, gl::GAUGE_ENEMY_POSITION.y}, 2);
    enemy.SetLocalScale({-1.0f, 1.0f});
  }
}
