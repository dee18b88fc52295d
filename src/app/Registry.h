#pragma once
// Registers every object template and screen of the game with the engine.
void RegisterGame();
