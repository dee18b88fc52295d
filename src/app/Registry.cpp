#include "app/Registry.h"

#include "blocks/BlockTemplates.h"
#include "levels/AddBoardScript.h"
#include "screens/ScreenPieces.h"
#include "screens/Screens.h"
#include "shapes/ShapeTemplates.h"
#include "weapons/WeaponTemplates.h"

// Each subsystem registers its own templates; add the call of a new
// subsystem's Register function here.
void RegisterGame() {
  RegisterScreens();
  RegisterLevelTemplates();
  RegisterScreenTemplates();
  RegisterBlockTemplates();
  RegisterShapeTemplates();
  RegisterWeaponTemplates();
}
