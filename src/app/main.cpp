// blockboat: the program.
#include "engine/App.h"
#include "engine/Engine.h"
#include "flow/GameStatus.h"
#include "app/Registry.h"

int main(int argc, char** argv) {
  eng::GameHooks hooks;
  hooks.isStatusName = [](std::string_view n) { return GameStatusFromName(n).has_value(); };
  hooks.registerAll = [] { RegisterGame(); };
  hooks.beforeStart = [](const eng::Options& o) {
    auto& s = eng::E().settings();
    if (o.level) s.SetInt("LEVEL", *o.level);
    if (o.coins) s.SetInt("COIN", *o.coins);
    if (o.level || o.coins) s.Save();
  };
  hooks.firstScreen = [](const eng::Options&) { return std::string("GameScene"); };
  hooks.endInfo = [] {
    auto& s = eng::E().settings();
    return nlohmann::json{{"status", ""}, {"level", s.GetInt("LEVEL", 0)}, {"coins", s.GetInt("COIN", 200)}, {"winSide", ""}};
  };
  return eng::RunApp(argc, argv, hooks);
}
