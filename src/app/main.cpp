// blockboat: the program.
#include "app/GameHooks.h"
#include "engine/App.h"

int main(int argc, char** argv) { return eng::RunApp(argc, argv, MakeGameHooks()); }
