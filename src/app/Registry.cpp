#include "app/Registry.h"

#include "screens/Screens.h"

// Each subsystem registers its own templates; add the call of a new
// subsystem's Register function here.
void RegisterGame() {
  RegisterScreens();
}
