#include "controls/ConstructionControls.h"

#include <functional>
#include <iterator>

#include "controls/ButtonScript.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"

namespace {

using Handler = void (ButtonScript::*)();

// One on-screen construction button: where it stands (world units), its
// picture, and the handlers of its press and release.
struct PadButton {
  const char* name;
  const char* sprite;
  eng::Vec2 position;
  Handler press;
  Handler release;
};

// Left thumb moves and drops, right thumb turns. Along the bottom edge, on
// the sea below the boats. The turn-right button turns counter-clockwise
// (positive angles) and so shows the counter-clockwise arrow; it sits on the
// left of the pair, the clockwise turn-left button on the right.
constexpr float PAD_Y = -4.05f;
constexpr float BUTTON_SIZE = 1.35f;  // picture and touch area, world units
constexpr float FAST_SIZE = 1.2f;
const PadButton PAD_BUTTONS[] = {
    {"LeftButton", "ButtonLeft", {-7.85f, PAD_Y}, &ButtonScript::OnLeftButtonDown, &ButtonScript::OnLeftButtonUp},
    {"FastButton",
     "ButtonFast",
     {-6.45f, PAD_Y - 0.2f},
     &ButtonScript::OnMoveFastButtonDown,
     &ButtonScript::OnMoveFastButtonUp},
    {"RightButton", "ButtonRight", {-5.05f, PAD_Y}, &ButtonScript::OnRightButtonDown, &ButtonScript::OnRightButtonUp},
    {"TurnRightButton",
     "ButtonTurnLeft",
     {6.0f, PAD_Y},
     &ButtonScript::OnRightRotateButtonDown,
     &ButtonScript::OnRightRotateButtonUp},
    {"TurnLeftButton",
     "ButtonTurnRight",
     {7.6f, PAD_Y},
     &ButtonScript::OnLeftRotateButtonDown,
     &ButtonScript::OnLeftRotateButtonUp},
};

// A held button darkens a little.
constexpr eng::Color BUTTON_TINT{1.0f, 1.0f, 1.0f, 0.95f};
constexpr eng::Color BUTTON_PRESSED_TINT{0.72f, 0.72f, 0.78f, 1.0f};

// The "NEXT" label on a small card behind the preview of the next shape
// (the preview stands at SceneControllerScript::PREVIEW_POSITION, (0, -3.7),
// hung under the holder, whose canvas draws above the game's "Canvas").
constexpr eng::Vec2 NEXT_TEXT_POSITION{0.0f, -2.98f};
constexpr float NEXT_TEXT_SIZE = 0.32f;
constexpr eng::Color NEXT_TEXT_COLOR{0.35f, 0.2f, 0.08f, 1.0f};
constexpr eng::Vec2 NEXT_CARD_OFFSET{0.0f, -0.82f};  // from the label
constexpr eng::Vec2 NEXT_CARD_SIZE{2.4f, 2.1f};
constexpr eng::Color NEXT_CARD_TINT{1.0f, 0.97f, 0.9f, 0.92f};
constexpr int PREVIEW_CANVAS_ORDER = 1;

// The start button, when the screen has none of its own.
constexpr eng::Vec2 START_POSITION{0.0f, -0.5f};
constexpr eng::Vec2 START_SIZE{3.0f, 1.125f};

// The keys and the handlers they hold down, in ConstructionPadScript::held
// order. Up and X turn clockwise, Z counter-clockwise, as players know it.
struct KeyBinding {
  eng::Key key;
  Handler press;
  Handler release;
};
const KeyBinding KEYS[] = {
    {eng::Key::Left, &ButtonScript::OnLeftButtonDown, &ButtonScript::OnLeftButtonUp},
    {eng::Key::Right, &ButtonScript::OnRightButtonDown, &ButtonScript::OnRightButtonUp},
    {eng::Key::Up, &ButtonScript::OnLeftRotateButtonDown, &ButtonScript::OnLeftRotateButtonUp},
    {eng::Key::Down, &ButtonScript::OnMoveFastButtonDown, &ButtonScript::OnMoveFastButtonUp},
    {eng::Key::Z, &ButtonScript::OnRightRotateButtonDown, &ButtonScript::OnRightRotateButtonUp},
    {eng::Key::X, &ButtonScript::OnLeftRotateButtonDown, &ButtonScript::OnLeftRotateButtonUp},
};
static_assert(std::size(KEYS) == 6, "ConstructionPadScript::held has one flag per key");

std::function<void()> Call(const eng::Ref<ButtonScript>& target, Handler h) {
  return [target, h] {
    if (ButtonScript* s = target.get()) (s->*h)();
  };
}

void BindStartButton(eng::Scene& scene, eng::Object& canvas) {
  eng::Object* start = canvas.FindChild("StartingButton");
  if (!start) {
    start = &scene.CreateObject("StartingButton", &canvas);
    start->SetLocalPosition(START_POSITION);
    start->AddImage("ButtonStart", START_SIZE);
    start->SetActive(false);  // the game controller shows it when the enemy boat stands
  }
  eng::UiButton* button = start->button() ? start->button() : &start->AddButton(START_SIZE);
  ButtonScript* script = start->Get<ButtonScript>();
  if (!script) script = &start->Add<ButtonScript>();
  button->onClick = Call(start->RefTo(script), &ButtonScript::OnStartButton);
}

}  // namespace

void BuildConstructionControls(eng::Scene& scene, eng::Object& canvas) {
  eng::Object& controller = scene.CreateObject("ButtonController");
  controller.AddAudio().SetClip(eng::LoadClip("ButtonClick"));
  // The pad first: a key pressed in a frame moves the shape in that frame.
  controller.Add<ConstructionPadScript>();
  ButtonScript& buttons = controller.Add<ButtonScript>();
  const eng::Ref<ButtonScript> target = controller.RefTo(&buttons);

  for (const PadButton& pb : PAD_BUTTONS) {
    eng::Object& o = scene.CreateObject(pb.name, &canvas);
    o.SetLocalPosition(pb.position);
    const float size = pb.press == &ButtonScript::OnMoveFastButtonDown ? FAST_SIZE : BUTTON_SIZE;
    o.AddImage(pb.sprite, {size, size}).SetColor(BUTTON_TINT);
    eng::UiButton& b = o.AddButton({size, size});
    b.onPress = Call(target, pb.press);
    b.onRelease = Call(target, pb.release);
  }

  if (!canvas.FindChild("NextText")) {
    eng::Object& next = scene.CreateObject("NextText", &canvas);
    next.SetLocalPosition(NEXT_TEXT_POSITION);
    eng::UiText& t = next.AddText();
    t.SetText("NEXT");
    t.SetSize(NEXT_TEXT_SIZE);
    t.SetColor(NEXT_TEXT_COLOR);
    t.SetOutline(false);
    t.SetOrder(1);
    eng::Object& card = scene.CreateObject("NextCard", &next);
    card.SetLocalPosition(NEXT_CARD_OFFSET);
    card.AddImage("Panel", NEXT_CARD_SIZE).SetColor(NEXT_CARD_TINT);
    next.SetActive(false);
  }
  if (!scene.FindByName(SceneControllerScript::PREVIEW_HOLDER))
    scene.CreateObject(SceneControllerScript::PREVIEW_HOLDER).AddCanvas().SetSortOrder(PREVIEW_CANVAS_ORDER);

  BindStartButton(scene, canvas);
}

// ---------------------------------------------------------------------------

bool ConstructionPadScript::IsServing(GameStatus gs) {
  switch (gs) {
    case GameStatus::REQUEST_PLAYER:
    case GameStatus::MAKING_PLAYER:
    case GameStatus::MADE_PLAYER_ORIGINAL:
    case GameStatus::MAKING_PLAYER_ADD:
    case GameStatus::MAKING_PLAYER_HELP: return true;
    default: return false;
  }
}

void ConstructionPadScript::OnFirstFrame() {
  Gcs = FindGameController(scene());
  buttons = object().Get<ButtonScript>();
}

void ConstructionPadScript::ShowButtons(bool on) {
  eng::Object* canvas = scene().Find("Canvas");
  if (!canvas) return;
  for (const PadButton& pb : PAD_BUTTONS)
    if (eng::Object* o = canvas->FindChild(pb.name)) {
      if (o->activeSelf() != on) o->SetActive(on);
      if (eng::UiImage* img = o->image())
        img->SetColor(o->button() && o->button()->pressed() ? BUTTON_PRESSED_TINT : BUTTON_TINT);
    }
}

void ConstructionPadScript::OnFrame() {
  ShowButtons(Gcs && IsServing(Gcs->GetGameStatus()));
  if (!buttons) return;

  const eng::Input& in = eng::E().input();
  for (std::size_t i = 0; i < std::size(KEYS); ++i) {
    const bool now = in.GetKey(KEYS[i].key);
    if (now && !held[i]) (buttons->*KEYS[i].press)();
    if (!now && held[i]) (buttons->*KEYS[i].release)();
    held[i] = now;
  }
  if (in.GetKeyDown(eng::Key::Enter))
    if (eng::UiButton* start = eng::FindButton(scene(), "Canvas/StartingButton"))
      if (start->onClick) start->onClick();
}
