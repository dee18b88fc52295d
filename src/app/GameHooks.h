#pragma once
// What the game tells the engine's program about itself (statuses, player
// models, screens, the closing trace event, the balance sub-command): one
// set for the game's own main() and for tools that run games in-process.
#include "engine/App.h"

eng::GameHooks MakeGameHooks();
