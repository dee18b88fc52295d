/*
 * Fills the video offer board once, then takes a single answer and destroys the board's own
 * object. The first frame and both buttons go through Ready, which looks up the controllers on
 * demand and refuses anything that comes after an answer.
 */
#include "screens/MessageBoardControlScript.h"

#include <string>

#include "ads/AdsHandleScript.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"
#include "screens/LocalizeScript.h"

bool MessageBoardControlScript::Ready() {
  if (answered || object().destroyPending()) return false;
  // Gcs alone decides: while no game controller is found, all three lookups run again on the next
  // call.
  if (!Gcs) {
    Gcs = FindGameController(scene());
    Ahs = FindAdsHandle(scene());
    Scs = FindSceneController(scene());
  }
  return true;
}

void MessageBoardControlScript::OnFirstFrame() {
  if (!Ready()) return;
  if (eng::Object* n = object().FindChild("Canvas/CoinNumber"); n && n->text() && Gcs)
    n->text()->SetText(std::to_string(Gcs->GetCoinNumber()));
  if (eng::Object* t = object().FindChild("Canvas/Text"); t && t->text())
    t->text()->SetText(LocalizeScript::TranslateWord(LocalizeScript::SHOW_ADS));
}

void MessageBoardControlScript::OnPlayButtonClicked() {
  if (!Ready()) return;
  // Set before the ad call, so a second press on either button finds Ready false.
  answered = true;
  // With no video to show the broker moves the game on by itself.
  if (Ahs)
    Ahs->ShowAdsPriorityNetA();
  else if (Gcs)
    Gcs->SetNextScene();
  scene().Destroy(&object());
}

void MessageBoardControlScript::OnCloseButtonClicked() {
  if (!Ready()) return;
  answered = true;
  if (Gcs) Gcs->SetNextScene();
  scene().Destroy(&object());
}
