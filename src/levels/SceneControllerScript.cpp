/*
 * Lays out a scene and runs the serving of its shapes. The enemy shapes are placed in one call,
 * while the player's come one at a time: a callback moves settingBlockNumber on, and the game
 * status decides whether the next original shape is served or the next add or help offer is put on
 * a board. Buying serves the offered shape, and an empty slot or a lack of coins ends the phase.
 * MakeAllScene has to run first, since it finds the game controller and fills the lists, and
 * PutPlayerBlockOriginal picks the scene that later lookups use.
 */
#include "levels/SceneControllerScript.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "screens/LocalizeScript.h"
#include "shapes/ShapeScript.h"

namespace {

// The block grid of the shapes, world units; O and X shapes stand a quarter
// of a unit off it.
constexpr float GRID = 0.5f;
constexpr float QUARTER = 0.25f;

constexpr int ORIGINAL_LIST = static_cast<int>(BlockType::ORIGINAL);
constexpr int ADD_LIST = static_cast<int>(BlockType::ADD);
constexpr int HELP_LIST = static_cast<int>(BlockType::HELP);

constexpr const char* ADD_BOARD_TEMPLATE = "AddBoardPref";

// A number as the debug log shows it: the shortest text that reads back as
// the same float ("-0.5", "-0.25").
std::string NumberText(float v) {
  char buf[32];
#ifdef __EMSCRIPTEN__
  // The browser build's C++ library cannot write floats with to_chars: the
  // fewest significant digits that read back as the same float.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return buf;
#else
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
#endif
}

ShapeScript* ShapeOf(eng::Object* go) { return go ? go->Get<ShapeScript>() : nullptr; }

// A shape stands on a quarter position when x mod 0.5 (sign of x) is ±0.25.
bool OnQuarter(float x) {
  // fmod keeps the sign of x, hence the two comparisons: -5.25 leaves -0.25 and 5.25 leaves 0.25.
  // Comparing exactly works because 0.5 and 0.25 have exact binary forms; a position slightly off,
  // such as 5.2501, doesn't count.
  const float r = std::fmod(x, GRID);
  return r == QUARTER || r == -QUARTER;
}

// The text label of `path` below `root`, or nullptr.
eng::UiText* TextOf(eng::Object* root, std::string_view path) {
  eng::Object* o = root ? root->FindChild(path) : nullptr;
  return o ? o->text() : nullptr;
}

void SetShown(eng::Object* root, std::string_view path, bool shown) {
  if (eng::Object* o = root ? root->FindChild(path) : nullptr) o->SetActive(shown);
}

}  // namespace

SceneControllerScript::SceneControllerScript() {
  // Invoke is given these names as strings, so a name changed here must change there too.
  RegisterCall("ArrangeDesingAngle", [this] { ArrangeDesingAngle(); });
  RegisterCall("DestroyAddBoard", [this] { DestroyAddBoard(); });
}

SceneControllerScript::~SceneControllerScript() = default;

// ---------------------------------------------------------------------------
// Level catalogue

void SceneControllerScript::MakeAllScene() {
  Gcs = FindGameController(scene());
  heightFull = false;
  tmpHeght = 0.0f;
  allScene.MakeAllScene();
  lastSceneNumber = allScene.GetLastSceneNumber();
}

int SceneControllerScript::GetLastSceneNumber() const { return lastSceneNumber; }

// ---------------------------------------------------------------------------
// Scene assembly

GameStatus SceneControllerScript::Status() const { return Gcs ? Gcs->GetGameStatus() : GameStatus::ORIGINAL_START; }

// Without a controller the change is dropped and Status keeps reading ORIGINAL_START, a value
// CallbackForStopAndNext does nothing for.
void SceneControllerScript::SetStatus(GameStatus gs) {
  if (Gcs) Gcs->SetGameStatus(gs);
}

// Lookups here follow settingSceneNumber, which PutPlayerBlockOriginal sets; PutEnemyBlock and
// RemakeDesignShape use their own argument instead.
const ShapeInfoClass* SceneControllerScript::Entry(int bt, int index) const {
  return allScene.GetShapeInfo(settingSceneNumber, bt, index);
}

void SceneControllerScript::PutEnemyBlock(int sceneNumber) {
  SetStatus(GameStatus::MAKING_ENEMY);
  // Every slot of the enemy list is visited: an empty one doesn't end it.
  for (int i = 0; i < MAX_ENEMY; ++i) {
    const ShapeInfoClass* sic = allScene.GetShapeInfo(sceneNumber, BlockType::ENEMY, i);
    if (!sic) continue;
    eng::Object* go = scene().Instantiate(sic->shape);
    if (!go) continue;
    go->SetPosition({sic->shapePosition.x, sic->shapePosition.y + ENEMY_LIFT});
    if (ShapeScript* ss = ShapeOf(go)) ss->MakeEnemyShape(sic->shapeAngle);
  }
  SetStatus(GameStatus::MADE_ENEMY);
}

void SceneControllerScript::PutPlayerBlockOriginal(int sceneNumber) {
  SetStatus(GameStatus::MAKING_PLAYER);
  settingSceneNumber = sceneNumber;
  settingBlockNumber = 0;
  SetPlayerBlock(ORIGINAL_LIST);
}

// Serves the shape at settingBlockNumber. An empty slot ends the original list and opens the add
// offers, but just while the status is MAKING_PLAYER; in the add and help phases it is AskAdd that
// finds the end of the list.
void SceneControllerScript::SetPlayerBlock(int bt) {
  const ShapeInfoClass* sic = Entry(bt, settingBlockNumber);
  if (!sic) {
    if (Status() == GameStatus::MAKING_PLAYER) {
      SetStatus(GameStatus::MADE_PLAYER_ORIGINAL);
      HandleAddBlock();
    }
    return;
  }

  eng::Object* go = scene().Instantiate(sic->shape);
  if (!go) return;
  movingBlock = go->ref();
  go->SetPosition({sic->shapePosition.x, sic->shapePosition.y});

  // Once the height limit has been met, the shape enters at a fixed x with its y kept, and
  // AnswerMode no longer moves it.
  if (heightFull) {
    eng::Log("Height Full handle");
    const float x = IsNeedArrangedShape(go) ? HEIGHT_FULL_X_ARRANGED : HEIGHT_FULL_X;
    go->SetPosition({x, go->position().y});
    eng::Log(NumberText(go->position().x));
  }

  if (ShapeScript* ss = ShapeOf(go)) ss->MakePlayerShape();

  if (AnswerMode && !heightFull) {
    go->SetPosition({sic->answerPosition.x, go->position().y});
    go->Rotate(sic->answerAngle);
    go->SetPosition({AlignToGrid(go->position().x, IsNeedArrangedShape(sic->shape)), go->position().y});
  }

  if (eng::Object* old = beforeBlock.get()) scene().Destroy(old);
  beforeBlock.reset();

  if (bt != ORIGINAL_LIST) return;  // add and help shapes come without a preview

  eng::Object* canvas = scene().Find("Canvas");
  // Hidden first and shown again at the end, so the label stays off when there is no next shape or
  // its preview can't be made.
  SetShown(canvas, "NextText", false);

  const ShapeInfoClass* next = Entry(ORIGINAL_LIST, settingBlockNumber + 1);
  if (!next) return;
  eng::Object* preview = scene().Instantiate(next->shape);
  if (!preview) return;
  if (ShapeScript* ps = ShapeOf(preview)) {
    ps->MakeDummyShape();
    ps->MakePlayerShape();
  }
  preview->SetPosition(PREVIEW_POSITION);
  if (eng::Object* holder = scene().Find(PREVIEW_HOLDER)) preview->SetParent(holder, true);
  SetShown(canvas, "NextText", true);
  beforeBlock = preview->ref();
}

// The index moves on before the status is read, so slot 0 is followed by slot 1 of the same list.
// Original shapes are served straight away; add and help shapes go through an offer first.
void SceneControllerScript::CallbackForStopAndNext() {
  movingBlock.reset();
  ++settingBlockNumber;
  switch (Status()) {
    case GameStatus::MAKING_PLAYER: SetPlayerBlock(ORIGINAL_LIST); break;
    case GameStatus::MAKING_PLAYER_ADD: AskAdd(ADD_LIST); break;
    case GameStatus::MAKING_PLAYER_HELP: AskAdd(HELP_LIST); break;
    default: break;
  }
}

// Passing over an offer takes the same step as a finished shape; the price stays as it is, because
// CallbackAddOk is what raises it.
void SceneControllerScript::CallbackNext() { CallbackForStopAndNext(); }

void SceneControllerScript::FinishAddingBlock(int bt) {
  if (bt == HELP_LIST) {
    SetStatus(GameStatus::MADE_PLAYER_HELP);
  } else {
    SetStatus(GameStatus::MADE_PLAYER_ADD);
    SetStatus(GameStatus::START_ACTION);
  }
}

bool SceneControllerScript::IsNeedArrangedShape(const eng::Object* go) {
  return go && ::IsNeedArrangedShape(std::string_view(go->name()));
}

bool SceneControllerScript::IsNeedArrangedShape(std::string_view templateName) {
  return ::IsNeedArrangedShape(templateName);
}

float SceneControllerScript::AlignToGrid(float x, bool arranged) { return OnQuarter(x) == arranged ? x : x + QUARTER; }

// heightFull is a latch: a lower value later doesn't clear it, MakeAllScene does.
void SceneControllerScript::PutHeight(float heightValue) {
  if (heightValue > tmpHeght) tmpHeght = heightValue;
  if (heightValue >= HEIGHT_MAX) heightFull = true;
}

void SceneControllerScript::RemakeDesignShape(int sn) {
  MakeAllScene();
  // A new read replaces the shapes of the one before.
  for (auto& old : allGo)
    if (eng::Object* o = old.get()) scene().Destroy(o);
  allGo.clear();
  allAngle.clear();

  auto show = [this](const ShapeInfoClass& sic, Vector3 at, float angle) {
    eng::Object* go = scene().Instantiate(sic.shape);
    if (!go) return;
    if (ShapeScript* ss = ShapeOf(go)) ss->DESIGN_TEST = true;
    go->SetPosition({at.x, at.y});
    // Both lists grow together, and not at all for a shape that couldn't be made, so index k names
    // a shape and its own angle in ArrangeDesingAngle.
    allGo.push_back(go->ref());
    allAngle.push_back(angle);
  };
  for (int i = 0; i < MAX_BLOCK; ++i)
    if (const ShapeInfoClass* sic = allScene.GetShapeInfo(sn, BlockType::ORIGINAL, i))
      show(*sic, sic->answerPosition, sic->answerAngle);
  for (int i = 0; i < MAX_ENEMY; ++i)
    if (const ShapeInfoClass* sic = allScene.GetShapeInfo(sn, BlockType::ENEMY, i))
      show(*sic, sic->shapePosition, sic->shapeAngle);
  Invoke("ArrangeDesingAngle", DESIGN_ARRANGE_SECONDS);
}

void SceneControllerScript::ArrangeDesingAngle() {
  for (std::size_t k = 0; k < allGo.size() && k < allAngle.size(); ++k)
    if (eng::Object* go = allGo[k].get()) go->Rotate(allAngle[k]);
}

// ---------------------------------------------------------------------------
// Add and help offers

void SceneControllerScript::HandleAddBlock() {
  // Status, index and price are set before asking: CallbackAddOk picks the list by the status and
  // charges the price.
  SetStatus(GameStatus::MAKING_PLAYER_ADD);
  settingBlockNumber = 0;
  price = ADD_START_PRICE;
  AskAdd(ADD_LIST);
}

void SceneControllerScript::HandleHelpBlock() {
  SetStatus(GameStatus::MAKING_PLAYER_HELP);
  settingBlockNumber = 0;
  price = HELP_START_PRICE;
  AskAdd(HELP_LIST);
}

void SceneControllerScript::AskAdd(int bt) {
  const ShapeInfoClass* sic = Entry(bt, settingBlockNumber);
  if (!sic) {
    FinishAddingBlock(bt);
    return;
  }

  eng::Object* board = scene().Instantiate(ADD_BOARD_TEMPLATE);
  if (!board) {
    // Without a board nothing can be bought: the phase ends.
    FinishAddingBlock(bt);
    return;
  }

  if (eng::Object* showcase = scene().Instantiate(sic->shape)) {
    showcase->SetPosition(board->position() + SHOWCASE_OFFSET);
    showcase->SetParent(board, true);
    if (ShapeScript* ss = ShapeOf(showcase)) {
      ss->MakeDummyShape();
      ss->MakePlayerShape();
    }
  }

  if (eng::UiText* title = TextOf(board, "Canvas/AddBlockText"))
    title->SetText(
        LocalizeScript::TranslateWord(bt == ADD_LIST ? LocalizeScript::ADD_BLOCK : LocalizeScript::HELP_BLOCK));

  // Which offer of how many: two alike in a row still read as a step on.
  int offers = settingBlockNumber + 1;
  while (Entry(bt, offers)) ++offers;
  if (eng::UiText* count = TextOf(board, "Canvas/OfferCountText"))
    count->SetText(std::to_string(settingBlockNumber + 1) + " / " + std::to_string(offers));

  if (offers == settingBlockNumber + 1) SetShown(board, "Canvas/NextButton", false);  // the last offer

  const int coins = Gcs ? Gcs->GetCoin() : 0;
  if (coins >= price) return;  // the board waits for a button

  // Too few coins: both buttons go and the phase ends at once, while the board stays for
  // SHORTAGE_BOARD_SECONDS to show its message.
  SetShown(board, "Canvas/AddOkButton", false);
  SetShown(board, "Canvas/NextButton", false);
  FinishAddingBlock(bt);
  // The named call carries no argument, so the board is remembered here for DestroyAddBoard.
  destoriedBoard = board->ref();
  Invoke("DestroyAddBoard", SHORTAGE_BOARD_SECONDS);
  SetShown(board, "Canvas/ShortageMessage", true);
  if (eng::UiText* note = TextOf(board, "Canvas/ShortageMessage"))
    note->SetText(LocalizeScript::TranslateWord(LocalizeScript::SHORTAGE));
}

// Charges the current price before doubling it for the next offer: with a cap of 100, a price of
// 30 would go to 60 and then 100. The index stays put, so the shape served is the one just
// offered; CallbackForStopAndNext moves it on later.
void SceneControllerScript::CallbackAddOk() {
  if (Gcs) Gcs->SaveCoin(-price);
  price = price * 2 < PRICE_CAP ? price * 2 : PRICE_CAP;
  SetPlayerBlock(Status() == GameStatus::MAKING_PLAYER_HELP ? HELP_LIST : ADD_LIST);
}

void SceneControllerScript::DestroyAddBoard() {
  if (eng::Object* board = destoriedBoard.get()) scene().Destroy(board);
  destoriedBoard.reset();
}
