#pragma once
// Registers the game's screens ("GameScene", "EndingScene", the design screen).
void RegisterScreens();
