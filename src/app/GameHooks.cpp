#include "app/GameHooks.h"

#include "app/Balance.h"
#include "app/Registry.h"
#include "app/SoakMemory.h"
#include "controls/AutoPlayScript.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "flow/GameStatus.h"
#include "levels/LevelCatalogue.h"
#include "screens/DesignScreen.h"

namespace {

// The controller of the screen that is up, or nullptr.
GameControllerScript* CurrentController() {
  if (!eng::E().hasScene()) return nullptr;
  return FindGameController(eng::E().scene(), ControllerLookup::Any);
}

}  // namespace

eng::GameHooks MakeGameHooks() {
  // Before the store is read, so that what it reads is judged by them.
  GameControllerScript::RegisterSettingsBounds();
  // The soak reads the memory the game holds from the built-in player's trace.
  AutoPlayScript::sMeasureMemory = balance::AddMemoryFigures;
  eng::GameHooks hooks;
  hooks.isStatusName = [](std::string_view n) { return GameStatusFromName(n).has_value(); };
  hooks.playerModels = AutoPlayScript::ModelNames();
  hooks.lastScene = LevelCatalogue::LAST_SCENE_NUMBER;
  hooks.registerAll = [] {
    RegisterGame();
    RegisterDesignScreen();
  };
  hooks.beforeStart = [](const eng::Options& o) {
    auto& s = eng::E().settings();
    if (o.level) s.SetInt(GameControllerScript::LEVEL, *o.level);
    if (o.coins) s.SetInt(GameControllerScript::COIN, *o.coins);
    if (o.level || o.coins) s.Save();
    // As the title's play button: the first frame builds a level.
    if (o.play) GameControllerScript::sRestart = true;
  };
  hooks.firstScreen = [](const eng::Options& o) { return std::string(o.design ? "DesignScene" : "GameScene"); };
  hooks.endInfo = [] {
    auto& s = eng::E().settings();
    const GameControllerScript* gcs = CurrentController();
    return nlohmann::json{
        {"status", gcs ? std::string(GameStatusName(gcs->gameStatus)) : std::string()},
        {"level", s.GetInt(GameControllerScript::LEVEL, 0)},
        {"coins", s.GetInt(GameControllerScript::COIN, GameControllerScript::DEFAULT_COIN)},
        {"winSide", gcs ? std::string(WinSideName(gcs->winSide)) : std::string()},
    };
  };
  hooks.balance = [](const eng::Options& o, int, char** args) { return balance::Run(o, args[0]); };
  return hooks;
}
