/*
 * Puts the price on an offer board and turns its three buttons into calls on the scene controller.
 * Each button first passes Ready, which refuses a board already on its way out and looks the
 * controllers up if needed. The scene controller is told first, then the board destroys itself.
 */
#include "levels/AddBoardScript.h"

#include <string>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"

void AddBoardScript::FindControllers() {
  Gcs = FindGameController(scene());
  Scs = FindSceneController(scene());
}

void AddBoardScript::OnFirstFrame() {
  FindControllers();
  if (!Scs) return;
  if (eng::Object* priceText = object().FindChild("Canvas/PriceText"))
    if (eng::UiText* t = priceText->text()) t->SetText(std::to_string(Scs->price));
}

bool AddBoardScript::Ready() {
  if (object().destroyPending()) return false;  // one answer per board
  if (!Scs) FindControllers();
  return Scs != nullptr;
}

void AddBoardScript::OnClickAddButton() {
  if (!Ready()) return;
  Scs->CallbackAddOk();
  scene().Destroy(&object());
}

void AddBoardScript::OnClickNext() {
  if (!Ready()) return;
  Scs->CallbackForStopAndNext();
  scene().Destroy(&object());
}

void AddBoardScript::OnClickCloseButton() {
  if (!Ready()) return;
  // A shortage board has ended its phase already: closing it only takes the
  // notice away sooner.
  if (Scs->destoriedBoard == &object()) {
    Scs->DestroyAddBoard();
    return;
  }
  // Help only in MAKING_PLAYER_HELP; with another status, or without a game controller, the add
  // phase is the one that ends.
  const bool help = Gcs && Gcs->GetGameStatus() == GameStatus::MAKING_PLAYER_HELP;
  Scs->FinishAddingBlock(help ? static_cast<int>(BlockType::HELP) : static_cast<int>(BlockType::ADD));
  scene().Destroy(&object());
}
