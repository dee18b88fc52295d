/*
 * Gathers the panel, instruction and effect template registrations into one call.
 */
#include "screens/ScreenPieces.h"

void RegisterScreenTemplates() {
  RegisterPanelTemplates();
  RegisterInstructionTemplates();
  RegisterEffectTemplates();
}
