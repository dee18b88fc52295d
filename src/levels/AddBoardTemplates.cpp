// The offer board "AddBoardPref": a card at the top middle of the screen with
// a showcase window on its left (scene assembly puts the offered shape there,
// 2 units left of the board's origin) with "n / m" under the shape (the
// offer's place in the list), the title, the price with a coin, and the buy,
// next and close buttons. The next button is a teal skip-forward, unlike the
// blue move-right arrow of the construction controls.
//
// The board's own object carries a canvas drawn above the board's "Canvas",
// so the showcase shape, a child of the board, shows on top of the card.
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Ui.h"
#include "levels/AddBoardScript.h"
#include "levels/SceneControllerScript.h"

namespace {

// Layout in world units, relative to the board's origin.
constexpr eng::Vec2 BOARD_POSITION{0.0f, 2.35f};  // clear of the level ribbon above
constexpr eng::Vec2 CARD_SIZE{7.4f, 3.2f};
constexpr eng::Vec2 WINDOW_SIZE{2.75f, 2.75f};
constexpr float RIGHT_COLUMN_X = 1.55f;
constexpr eng::Vec2 TITLE_POSITION{RIGHT_COLUMN_X, 1.0f};
constexpr float TITLE_SIZE = 0.44f;
constexpr eng::Vec2 COIN_POSITION{0.95f, 0.22f};
constexpr eng::Vec2 COIN_SIZE{0.5f, 0.5f};
constexpr eng::Vec2 PRICE_POSITION{1.85f, 0.22f};
constexpr float PRICE_SIZE = 0.6f;
constexpr eng::Vec2 OK_POSITION{0.85f, -0.85f};
constexpr eng::Vec2 NEXT_POSITION{2.3f, -0.85f};
constexpr eng::Vec2 ACTION_BUTTON_SIZE{1.05f, 1.05f};
constexpr eng::Vec2 CLOSE_POSITION{3.5f, 1.4f};
constexpr eng::Vec2 CLOSE_SIZE{0.7f, 0.7f};
constexpr eng::Vec2 OFFER_COUNT_POSITION{-2.0f, -1.08f};  // near the showcase window's bottom edge
constexpr float OFFER_COUNT_SIZE = 0.36f;
constexpr eng::Vec2 SHORTAGE_POSITION{RIGHT_COLUMN_X, -0.85f};
constexpr float SHORTAGE_SIZE = 0.5f;

// Above the game screen's own canvas; the showcase above the card.
constexpr int CARD_CANVAS_ORDER = 30;
constexpr int SHOWCASE_CANVAS_ORDER = 31;

constexpr eng::Color CARD_TINT{1.0f, 0.97f, 0.9f, 1.0f};
constexpr eng::Color WINDOW_TINT{0.72f, 0.88f, 1.0f, 1.0f};
constexpr eng::Color TITLE_COLOR{0.35f, 0.2f, 0.08f, 1.0f};
constexpr eng::Color PRICE_COLOR{1.0f, 0.8f, 0.15f, 1.0f};
constexpr eng::Color SHORTAGE_COLOR{0.95f, 0.2f, 0.15f, 1.0f};

eng::Object& Child(eng::Object& parent, const char* name, eng::Vec2 at) {
  eng::Object& o = parent.scene().CreateObject(name, &parent);
  o.SetLocalPosition(at);
  return o;
}

eng::UiText& Label(eng::Object& parent, const char* name, eng::Vec2 at, float size, eng::Color color) {
  eng::UiText& t = Child(parent, name, at).AddText();
  t.SetSize(size);
  t.SetColor(color);
  t.SetOrder(2);
  return t;
}

// A round picture button whose click calls `handler` on the board.
void Button(eng::Object& canvas, AddBoardScript& board, const char* name, const char* sprite, eng::Vec2 at,
            eng::Vec2 size, void (AddBoardScript::*handler)()) {
  eng::Object& o = Child(canvas, name, at);
  o.AddImage(sprite, size).SetOrder(3);
  eng::UiButton& b = o.AddButton(size);
  eng::Ref<AddBoardScript> target = board.object().RefTo(&board);
  b.onClick = [target, handler] {
    if (AddBoardScript* s = target.get()) (s->*handler)();
  };
}

void BuildAddBoard(eng::Object& o) {
  o.SetLocalPosition(BOARD_POSITION);
  o.AddCanvas().SetSortOrder(SHOWCASE_CANVAS_ORDER);
  AddBoardScript& board = o.Add<AddBoardScript>();

  eng::Object& canvas = o.scene().CreateObject("Canvas", &o);
  canvas.AddCanvas().SetSortOrder(CARD_CANVAS_ORDER);

  eng::UiImage& card = Child(canvas, "Panel", {0.0f, 0.0f}).AddImage("Panel", CARD_SIZE);
  card.SetColor(CARD_TINT);
  card.SetBlocksPointer(true);  // a press on the card is the board's, never a touch in the battle
  eng::UiImage& window =
      Child(canvas, "ShowcaseWindow", SceneControllerScript::SHOWCASE_OFFSET).AddImage("Panel", WINDOW_SIZE);
  window.SetColor(WINDOW_TINT);
  window.SetOrder(1);

  Label(canvas, "AddBlockText", TITLE_POSITION, TITLE_SIZE, TITLE_COLOR).SetOutline(false);
  Label(canvas, "OfferCountText", OFFER_COUNT_POSITION, OFFER_COUNT_SIZE, TITLE_COLOR).SetOutline(false);
  Child(canvas, "Coin", COIN_POSITION).AddImage("Diamond", COIN_SIZE).SetOrder(2);
  Label(canvas, "PriceText", PRICE_POSITION, PRICE_SIZE, PRICE_COLOR);

  Button(canvas, board, "AddOkButton", "ButtonOk", OK_POSITION, ACTION_BUTTON_SIZE, &AddBoardScript::OnClickAddButton);
  Button(canvas, board, "NextButton", "ButtonNext", NEXT_POSITION, ACTION_BUTTON_SIZE, &AddBoardScript::OnClickNext);
  Button(canvas, board, "CloseButton", "ButtonClose", CLOSE_POSITION, CLOSE_SIZE, &AddBoardScript::OnClickCloseButton);

  eng::UiText& shortage = Label(canvas, "ShortageMessage", SHORTAGE_POSITION, SHORTAGE_SIZE, SHORTAGE_COLOR);
  shortage.object().SetActive(false);
}

}  // namespace

void RegisterLevelTemplates() { eng::RegisterTemplate("AddBoardPref", BuildAddBoard); }
