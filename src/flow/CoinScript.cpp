#include "flow/CoinScript.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerScript.h"

void CoinScript::OnFirstFrame() {
  eng::Object* gc = scene().Find("GameController");
  if (GameControllerScript* gcs = gc ? gc->Get<GameControllerScript>() : nullptr) gcs->GetCoin();
}
