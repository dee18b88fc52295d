// The win/lose panel "DisplayWinPref" and the video offer board
// "MessageBoardPref".
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Ui.h"
#include "screens/CanvasScript.h"
#include "screens/MessageBoardControlScript.h"
#include "screens/ScreenPieces.h"
#include "screens/UiKit.h"
#include "screens/WinLoseScript.h"

namespace {

// --- win / lose panel ---
constexpr eng::Vec2 kPanelSize{7.0f, 4.6f};
constexpr eng::Vec2 kPanelPos{0.0f, 0.5f};
constexpr eng::Vec2 kRibbonSize{6.4f, 1.6f};
constexpr eng::Vec2 kRibbonPos{0.0f, 2.75f};
constexpr float kTitleSize = 0.85f;
constexpr eng::Vec2 kMessagePos{0.0f, 1.05f};
constexpr float kMessageSize = 0.5f;
constexpr eng::Vec2 kOkSize{1.7f, 1.7f};
constexpr eng::Vec2 kOkPos{0.0f, -0.55f};
constexpr float kStarSize = 0.9f;

struct PanelLook {
  const char* canvasName;
  const char* titleJa;
  const char* titleEn;
  const char* messageJa;
  const char* messageEn;
  eng::Color ribbon;
  eng::Color title;
  bool stars;
};

constexpr PanelLook kWinLook{"WinCanvas", "勝利！", "YOU WIN!", "次の海へ出航しよう！", "On to the next sea!",
                             {1, 1, 1, 1}, ui::kGold, true};
constexpr PanelLook kLoseLook{"LoseCanvas", "敗北…", "YOU LOSE", "船を組み直して再挑戦！", "Rebuild and try again!",
                              {0.45f, 0.6f, 0.95f, 1}, ui::kCream, false};

void BuildPanelCanvas(eng::Object& root, const PanelLook& look, WinLoseScript& script) {
  eng::Object& canvas = root.scene().CreateObject(look.canvasName, &root);
  canvas.AddCanvas().SetSortOrder(ui::kPanelCanvasOrder);
  canvas.Add<CanvasScript>();
  ui::Shade(canvas);
  ui::Image(canvas, "Board", "Panel", kPanelSize, kPanelPos, 0);
  ui::Image(canvas, "Ribbon", "Ribbon", kRibbonSize, kRibbonPos, 1, look.ribbon);
  ui::Text(canvas, "Title", ui::Pick(look.titleJa, look.titleEn), kTitleSize, {kRibbonPos.x, kRibbonPos.y + 0.12f}, 2,
           look.title);
  ui::Text(canvas, "Message", ui::Pick(look.messageJa, look.messageEn), kMessageSize, kMessagePos, 2, ui::kInk, false);
  if (look.stars) {
    // Diamonds either side of the ribbon.
    ui::Image(canvas, "StarLeft", "Diamond", {kStarSize, kStarSize}, {-3.2f, 2.25f}, 3);
    ui::Image(canvas, "StarRight", "Diamond", {kStarSize, kStarSize}, {3.2f, 2.25f}, 3);
  }
  WinLoseScript* s = &script;
  ui::Button(canvas, "OkButton", "ButtonOk", kOkSize, kOkPos, [s] { s->OnOkClicked(); });
  canvas.SetActive(false);  // the game controller shows the one that applies
}

void BuildDisplayWin(eng::Object& o) {
  WinLoseScript& script = o.Add<WinLoseScript>();
  BuildPanelCanvas(o, kWinLook, script);
  BuildPanelCanvas(o, kLoseLook, script);
}

// --- video offer board ---
constexpr eng::Vec2 kBoardSize{5.8f, 4.4f};
constexpr eng::Vec2 kBoardPos{0.0f, 0.2f};
constexpr eng::Vec2 kOfferRibbonSize{4.6f, 1.3f};
constexpr eng::Vec2 kOfferRibbonPos{0.0f, 2.35f};
constexpr float kOfferTextSize = 0.55f;
constexpr eng::Vec2 kCoinIconSize{0.9f, 0.9f};
constexpr eng::Vec2 kCoinIconPos{-0.75f, 0.85f};
constexpr eng::Vec2 kCoinNumberPos{0.45f, 0.85f};
constexpr float kCoinNumberSize = 0.85f;
constexpr eng::Vec2 kPlaySize{1.6f, 1.6f};
constexpr eng::Vec2 kPlayPos{0.0f, -0.85f};
constexpr eng::Vec2 kCloseSize{0.8f, 0.8f};
constexpr eng::Vec2 kClosePos{2.75f, 2.25f};

void BuildMessageBoard(eng::Object& o) {
  MessageBoardControlScript& script = o.Add<MessageBoardControlScript>();
  eng::Object& canvas = o.scene().CreateObject("Canvas", &o);
  canvas.AddCanvas().SetSortOrder(ui::kBoardCanvasOrder);
  canvas.Add<CanvasScript>();
  ui::Shade(canvas);
  ui::Image(canvas, "Board", "Panel", kBoardSize, kBoardPos, 0);
  ui::Image(canvas, "Ribbon", "Ribbon", kOfferRibbonSize, kOfferRibbonPos, 1, {0.7f, 0.45f, 0.95f, 1});
  // The board fills these on its first frame.
  ui::Text(canvas, "Text", "", kOfferTextSize, {kOfferRibbonPos.x, kOfferRibbonPos.y + 0.1f}, 2);
  ui::Image(canvas, "CoinIcon", "Diamond", kCoinIconSize, kCoinIconPos, 2);
  ui::Text(canvas, "CoinNumber", "", kCoinNumberSize, kCoinNumberPos, 2, ui::kGold);
  MessageBoardControlScript* s = &script;
  ui::Button(canvas, "PlayButton", "ButtonVideo", kPlaySize, kPlayPos, [s] { s->OnPlayButtonClicked(); });
  ui::Button(canvas, "CloseButton", "ButtonClose", kCloseSize, kClosePos, [s] { s->OnCloseButtonClicked(); }, 3);
}

}  // namespace

void RegisterPanelTemplates() {
  eng::RegisterTemplate("DisplayWinPref", BuildDisplayWin);
  eng::RegisterTemplate("MessageBoardPref", BuildMessageBoard);
}
