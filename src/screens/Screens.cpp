/*
 * Ties two screen names to the builders that fill their scenes.
 */
#include "screens/Screens.h"

#include "engine/Templates.h"
#include "screens/GameSceneLayout.h"

void RegisterScreens() {
  eng::RegisterScreen("GameScene", BuildGameScene);
  eng::RegisterScreen("EndingScene", BuildEndingScene);
}
