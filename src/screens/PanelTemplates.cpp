// The win/lose panel "DisplayWinPref", the video offer board
// "MessageBoardPref", the pause panel "PausePanelPref" and the reset question
// "ResetConfirmPref".
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Ui.h"
#include "screens/CanvasScript.h"
#include "screens/ConfirmScript.h"
#include "screens/MessageBoardControlScript.h"
#include "screens/PauseScript.h"
#include "screens/ScreenPieces.h"
#include "screens/UiKit.h"
#include "screens/WinLoseScript.h"

namespace {

// --- win / lose panel ---
constexpr eng::Vec2 kPanelSize{7.0f, 4.6f};
constexpr eng::Vec2 kPanelPos{0.0f, 0.5f};
constexpr eng::Vec2 kRibbonSize{6.4f, 1.6f};
// The panel's top edge lies at 0.5 + 4.6 / 2 = 2.8, so the ribbon, reaching from 1.95 to 3.55,
// straddles it. Moving or resizing the panel means moving the ribbon and the diamonds as well.
constexpr eng::Vec2 kRibbonPos{0.0f, 2.75f};
constexpr float kTitleSize = 0.85f;
constexpr eng::Vec2 kMessagePos{0.0f, 1.05f};
constexpr float kMessageSize = 0.5f;
constexpr eng::Vec2 kOkSize{1.7f, 1.7f};
// Covers -1.4 to 0.3 in height: above the panel's lower edge at -1.8 and below the message at
// 1.05.
constexpr eng::Vec2 kOkPos{0.0f, -0.55f};
constexpr float kStarSize = 0.9f;

// What differs between the win and the lose panel. Sizes and positions are shared, so a layout
// change in BuildPanelCanvas moves both.
struct PanelLook {
  const char* canvasName;
  // Both languages are carried along, and ui::Pick chooses one while the canvas is built; a panel
  // that already stands keeps its words.
  const char* titleJa;
  const char* titleEn;
  const char* messageJa;
  const char* messageEn;
  eng::Color ribbon;
  eng::Color title;
  bool stars;
};

constexpr PanelLook kWinLook{"WinCanvas",           "勝利！",     "YOU WIN!", "次の海へ出航しよう！",
                             "On to the next sea!", {1, 1, 1, 1}, ui::kGold,  true};
constexpr PanelLook kLoseLook{
    "LoseCanvas", "敗北…", "YOU LOSE", "船を組み直して再挑戦！", "Rebuild and try again!", {0.45f, 0.6f, 0.95f, 1},
    ui::kCream,   false};

// Adds one complete canvas below root and leaves it inactive. It runs once for each look, and the
// OK buttons of both canvases report to the same script.
void BuildPanelCanvas(eng::Object& root, const PanelLook& look, WinLoseScript& script) {
  eng::Object& canvas = root.scene().CreateObject(look.canvasName, &root);
  canvas.AddCanvas().SetSortOrder(ui::kPanelCanvasOrder);
  canvas.Add<CanvasScript>();
  ui::Shade(canvas);
  ui::Image(canvas, "Board", "Panel", kPanelSize, kPanelPos, 0);
  ui::Image(canvas, "Ribbon", "Ribbon", kRibbonSize, kRibbonPos, 1, look.ribbon);
  // Written 0.12 above the ribbon's centre, and tied to kRibbonPos so that the title follows when
  // the ribbon moves.
  ui::Text(canvas, "Title", ui::Pick(look.titleJa, look.titleEn), kTitleSize, {kRibbonPos.x, kRibbonPos.y + 0.12f}, 2,
           look.title);
  ui::Text(canvas, "Message", ui::Pick(look.messageJa, look.messageEn), kMessageSize, kMessagePos, 2, ui::kInk, false);
  if (look.stars) {
    // Diamonds either side of the ribbon.
    ui::Image(canvas, "StarLeft", "Diamond", {kStarSize, kStarSize}, {-3.2f, 2.25f}, 3);
    ui::Image(canvas, "StarRight", "Diamond", {kStarSize, kStarSize}, {3.2f, 2.25f}, 3);
  }
  // The button keeps a bare pointer, which relies on the script on the root object living at least
  // as long as the canvas below it.
  WinLoseScript* s = &script;
  ui::Button(canvas, "OkButton", "ButtonOk", kOkSize, kOkPos, [s] { s->OnOkClicked(); });
  canvas.SetActive(false);  // the game controller shows the one that applies
}

// Both canvases are made up front under one object, so showing a result is just a matter of
// activating WinCanvas or LoseCanvas.
void BuildDisplayWin(eng::Object& o) {
  WinLoseScript& script = o.Add<WinLoseScript>();
  BuildPanelCanvas(o, kWinLook, script);
  BuildPanelCanvas(o, kLoseLook, script);
}

// --- video offer board ---
constexpr eng::Vec2 kBoardSize{5.8f, 4.4f};
constexpr eng::Vec2 kBoardPos{0.0f, 0.2f};
constexpr eng::Vec2 kOfferRibbonSize{4.6f, 1.3f};
// The board's top edge is at 0.2 + 2.2 = 2.4, so this ribbon also sits across the edge.
constexpr eng::Vec2 kOfferRibbonPos{0.0f, 2.35f};
constexpr float kOfferTextSize = 0.55f;
constexpr eng::Vec2 kCoinIconSize{0.9f, 0.9f};
constexpr eng::Vec2 kCoinIconPos{-0.75f, 0.85f};
// Shares its height with the coin icon to form one row. The icon ends at -0.75 + 0.45 = -0.3, so a
// centred number wider than 1.5 units would run into it.
constexpr eng::Vec2 kCoinNumberPos{0.45f, 0.85f};
constexpr float kCoinNumberSize = 0.85f;
constexpr eng::Vec2 kPlaySize{1.6f, 1.6f};
constexpr eng::Vec2 kPlayPos{0.0f, -0.85f};
constexpr eng::Vec2 kCloseSize{0.8f, 0.8f};
// Sits over the board's top-right corner at (2.9, 2.4). Its left edge, 2.75 - 0.4 = 2.35, just
// clears the ribbon, which ends at 2.3.
constexpr eng::Vec2 kClosePos{2.75f, 2.25f};

// The names "Canvas", "Text" and "CoinNumber" are a contract with
// MessageBoardControlScript::OnFirstFrame, which finds the texts by path. Under another name a
// text would stay empty, as it is created here.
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
  ui::Button(
      canvas, "CloseButton", "ButtonClose", kCloseSize, kClosePos, [s] { s->OnCloseButtonClicked(); }, 3);
}

// --- pause panel ---
// Over every board of the game (the video overlay is never up with it).
constexpr int kPauseCanvasOrder = 70;
// Wide enough for the whole button row: the outer buttons end at 3.3 + 0.725 = 4.025, inside the
// board's half width of 4.7.
constexpr eng::Vec2 kPauseBoardSize{9.4f, 3.3f};
constexpr eng::Vec2 kPauseBoardPos{0.0f, 0.8f};
constexpr eng::Vec2 kPauseRibbonSize{5.2f, 1.4f};
constexpr eng::Vec2 kPauseRibbonPos{0.0f, 2.45f};
constexpr float kPauseTitleSize = 0.7f;
constexpr eng::Vec2 kPauseButtonSize{1.45f, 1.45f};
constexpr float kPauseButtonsY = 0.6f;
constexpr float kPauseButtonGap = 2.2f;  // between button centres

// One button of the pause panel: its name, picture and words, and what it does.
struct PauseChoice {
  const char* name;
  const char* sprite;
  const char* labelJa;
  const char* labelEn;
  // A member pointer names the action without an object, so the table can be constexpr; the
  // PauseScript is supplied at the press.
  void (PauseScript::*action)();
};
// Listed in the order the buttons stand, left to right.
constexpr PauseChoice kPauseChoices[] = {
    {"ResumeButton", "ButtonPlay", "つづける", "RESUME", &PauseScript::Resume},
    {"RetryButton", "ButtonReset", "やり直す", "RETRY", &PauseScript::Retry},
    // The pause script sets its picture and words to the stored choice.
    {"SoundButton", "ButtonSoundOn", "音あり", "SOUND ON", &PauseScript::ToggleSound},
    {"TitleButton", "ButtonHome", "タイトルへ", "TITLE", &PauseScript::BackToTitle},
};

// Adds no script to the panel's own object: the buttons act on the PauseScript that opened the
// panel, which lives on the game controller's object.
void BuildPausePanel(eng::Object& o) {
  eng::Object& canvas = o.scene().CreateObject("Canvas", &o);
  canvas.AddCanvas().SetSortOrder(kPauseCanvasOrder);
  ui::Shade(canvas);
  ui::Image(canvas, "Board", "Panel", kPauseBoardSize, kPauseBoardPos, 0);
  ui::Image(canvas, "Ribbon", "Ribbon", kPauseRibbonSize, kPauseRibbonPos, 1, {0.45f, 0.6f, 0.95f, 1});
  ui::Text(canvas, "Title", ui::Pick("一時停止", "PAUSED"), kPauseTitleSize,
           {kPauseRibbonPos.x, kPauseRibbonPos.y + 0.1f}, 2, ui::kCream);
  // The buttons keep the scene and look the PauseScript up on each press; if none is found the
  // press does nothing.
  eng::Scene* scene = &o.scene();
  // Centres the row on x = 0: four buttons have three gaps, so the first stands 1.5 gaps to the
  // left, giving -3.3, -1.1, 1.1 and 3.3. The factor is (count - 1) / 2 and has to change with the
  // number of choices.
  float x = -kPauseButtonGap * 1.5f;
  for (const PauseChoice& choice : kPauseChoices) {
    const auto action = choice.action;
    ui::LabelledButton(canvas, choice.name, choice.sprite, kPauseButtonSize, {x, kPauseButtonsY},
                       ui::Pick(choice.labelJa, choice.labelEn), [scene, action] {
                         if (PauseScript* p = FindPauseScript(*scene)) (p->*action)();
                       });
    x += kPauseButtonGap;
  }
}

// --- reset question ---
constexpr int kConfirmCanvasOrder = 70;
constexpr eng::Vec2 kConfirmBoardSize{7.2f, 4.0f};
constexpr eng::Vec2 kConfirmBoardPos{0.0f, 0.0f};
constexpr eng::Vec2 kQuestionPos{0.0f, 1.15f};
constexpr float kQuestionSize = 0.55f;
constexpr eng::Vec2 kQuestionNotePos{0.0f, 0.45f};
constexpr float kQuestionNoteSize = 0.36f;
constexpr eng::Vec2 kAnswerSize{1.3f, 1.3f};
// The answers mirror each other about the middle: 2.8 between centres less a width of 1.3 leaves a
// gap of 1.5.
constexpr eng::Vec2 kYesPos{-1.4f, -0.75f};
constexpr eng::Vec2 kNoPos{1.4f, -0.75f};

// Only lays out the question; what an answer does is left to ConfirmScript on the same object.
void BuildResetConfirm(eng::Object& o) {
  ConfirmScript* script = &o.Add<ConfirmScript>();
  eng::Object& canvas = o.scene().CreateObject("Canvas", &o);
  canvas.AddCanvas().SetSortOrder(kConfirmCanvasOrder);
  ui::Shade(canvas);
  ui::Image(canvas, "Board", "Panel", kConfirmBoardSize, kConfirmBoardPos, 0);
  ui::Text(canvas, "Question", ui::Pick("記録を全部消しますか？", "Erase all progress?"), kQuestionSize, kQuestionPos,
           2, ui::kInk, false);
  // The level and the coin count are plain text here, not read from the game, so they have to be
  // kept in step with what a reset really restores.
  ui::Text(canvas, "Note", ui::Pick("レベル1・200コインに戻ります", "Back to level 1 with 200 coins"),
           kQuestionNoteSize, kQuestionNotePos, 2, ui::kInk, false);
  ui::LabelledButton(canvas, "YesButton", "ButtonOk", kAnswerSize, kYesPos, ui::Pick("はい", "YES"),
                     [script] { script->OnYesClicked(); });
  ui::LabelledButton(canvas, "NoButton", "ButtonClose", kAnswerSize, kNoPos, ui::Pick("いいえ", "NO"),
                     [script] { script->OnNoClicked(); });
}

}  // namespace

// Ties each template name to its builder. It has to run before a scene instantiates one of these
// names, as PauseScript::Pause does with PANEL_TEMPLATE.
void RegisterPanelTemplates() {
  eng::RegisterTemplate("DisplayWinPref", BuildDisplayWin);
  eng::RegisterTemplate("MessageBoardPref", BuildMessageBoard);
  eng::RegisterTemplate(PauseScript::PANEL_TEMPLATE, BuildPausePanel);
  eng::RegisterTemplate(RESET_CONFIRM_TEMPLATE, BuildResetConfirm);
}
