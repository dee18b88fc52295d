/*
 * Calls GetCoin only for its side effect on the counter label; the returned count is dropped.
 */
#include "flow/CoinScript.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"

void CoinScript::OnFirstFrame() {
  if (GameControllerScript* gcs = FindGameController(scene())) gcs->GetCoin();
}
