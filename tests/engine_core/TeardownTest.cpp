// The end of a process: whichever way the program ends, the screen goes
// first, while the services its objects still use are there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace {

// Lets go of the mouse when its screen goes, as the built-in player does,
// and says so in the log. It presses on until the input's list of events
// must grow: were the input already gone, that would free its freed list a
// second time, which the C library stops the process on.
class HandsOff : public eng::Behaviour {
 public:
  ~HandsOff() override {
    eng::Input& in = eng::E().input();
    for (int i = 0; i < 1000; ++i) in.MouseMove({static_cast<float>(i), 0.0f});
    in.MouseUp({0.0f, 0.0f});
    eng::Log("hands off after " + std::to_string(in.pointerEvents().size()) + " pointer events");
  }
};

std::string DataDir() { return ::testing::TempDir() + "blockboat-teardown/"; }

// A screen holding a HandsOff, with pointer events waiting in the input.
void StartAScreenWithHandsOn() {
  eng::Options o;
  o.headless = true;
  o.mute = true;
  o.dataDir = DataDir();
  eng::E().Configure(o);
  eng::RegisterScreen("TeardownScreen", [](eng::Scene& s) { s.CreateObject("Player").Add<HandsOff>(); });
  eng::E().LoadScreenNow("TeardownScreen");
  eng::E().input().MouseMove({5.0f, 5.0f});
  eng::E().input().MouseDown({5.0f, 5.0f});
}

std::string ReadLog() {
  std::ifstream in(DataDir() + "log.txt");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(EngineTeardown, TheScreenGoesBeforeTheInputAndTheLogWhateverWayTheProgramEnds) {
  struct Ending {
    const char* name;
    void (*end)();
  };
  const Ending endings[] = {
      {"exit without shutting down", [] { std::exit(0); }},
      {"shut down, then exit",
       [] {
         eng::E().Shutdown();
         std::exit(0);
       }},
  };
  for (const Ending& ending : endings) {
    std::filesystem::remove_all(DataDir());
    EXPECT_EXIT(
        {
          StartAScreenWithHandsOn();
          ending.end();
        },
        ::testing::ExitedWithCode(0), "")
        << ending.name;
    EXPECT_NE(ReadLog().find("hands off after 1003 pointer events"), std::string::npos) << ending.name << ":\n"
                                                                                        << ReadLog();
  }
}

}  // namespace
