/*
 * Puts up one reset question at a time and runs the stored action on yes.
 */
#include "screens/ConfirmScript.h"

#include "engine/Object.h"
#include "engine/Scene.h"

void ConfirmScript::OnYesClicked() {
  if (object().destroyPending()) return;  // answered already
  // Marked before the action runs, so a second click stops at the check above.
  scene().Destroy(&object());
  if (onYes) onYes();
}

void ConfirmScript::OnNoClicked() { scene().Destroy(&object()); }

void AskResetConfirmation(eng::Scene& scene, std::function<void()> onYes) {
  if (scene.FindByName(std::string(RESET_CONFIRM_TEMPLATE) + "(Clone)")) return;
  eng::Object* panel = scene.Instantiate(RESET_CONFIRM_TEMPLATE);
  ConfirmScript* confirm = panel ? panel->Get<ConfirmScript>() : nullptr;
  if (confirm) confirm->onYes = std::move(onYes);
}
