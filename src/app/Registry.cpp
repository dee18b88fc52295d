#include "app/Registry.h"

#include "blocks/BlockTemplates.h"
#include "flow/GameControllerScript.h"
#include "levels/AddBoardScript.h"
#include "screens/ScreenPieces.h"
#include "screens/Screens.h"
#include "shapes/ShapeTemplates.h"
#include "weapons/WeaponTemplates.h"

// Each subsystem registers its own templates (and the game its settings
// bounds); add the call of a new subsystem's Register function here.
void RegisterGame() {
  GameControllerScript::RegisterSettingsBounds();
  RegisterScreens();
  RegisterLevelTemplates();
  RegisterScreenTemplates();
  RegisterBlockTemplates();
  RegisterShapeTemplates();
  RegisterWeaponTemplates();
}
