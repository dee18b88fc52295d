#include "screens/WinLoseScript.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"

void WinLoseScript::OnFirstFrame() { Gcs = FindGameController(scene()); }

void WinLoseScript::OnOkClicked() {
  // The panel goes with the click; a second click before it has gone (the
  // same frame) must not end the game twice.
  if (object().destroyPending()) return;
  if (!Gcs) OnFirstFrame();
  if (Gcs) Gcs->SetGameStatus(GameStatus::END_ACTION);
  scene().Destroy(&object());
}
