// Screens load by name at the end of the frame.
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace {

// Tests register small screens by name and load them through the engine, to check that LoadScreen
// only leaves a request, which ApplyPendingScreen then carries out. Loader makes that request in
// its frame hook and sets a flag afterwards, proving that the hook ran on in the old scene.
class Loader : public eng::Behaviour {
 public:
  bool ranAfterRequest = false;

 protected:
  void OnFrame() override {
    eng::E().LoadScreen("Second");
    ranAfterRequest = true;
  }
};

TEST(ScreenTest, LoadTakesEffectAtTheEndOfTheFrame) {
  eng::RegisterScreen("First", [](eng::Scene& s) { s.CreateObject("Mover").Add<Loader>(); });
  eng::RegisterScreen("Second", [](eng::Scene& s) { s.CreateObject("Marker"); });
  eng::Engine& e = eng::E();
  eng::Scene& first = e.LoadScreenNow("First");
  // A handle rather than a pointer, because Mover goes away with its scene and is tested
  // afterwards.
  eng::Ref<eng::Object> mover = first.FindByName("Mover")->ref();
  first.RunFrame(1.0f / 60.0f);
  // Still the first screen until the frame loop applies the load.
  EXPECT_EQ(e.scene().screenName(), "First");
  EXPECT_TRUE(mover->Get<Loader>()->ranAfterRequest);
  e.ApplyPendingScreen();
  EXPECT_EQ(e.scene().screenName(), "Second");
  EXPECT_FALSE(mover);
  EXPECT_NE(e.scene().FindByName("Marker"), nullptr);
}

TEST(ScreenTest, UnknownScreenIsIgnored) {
  eng::RegisterScreen("Only", [](eng::Scene& s) { s.CreateObject("X"); });
  eng::Engine& e = eng::E();
  e.LoadScreenNow("Only");
  e.LoadScreen("Missing");
  // A request for an unregistered name leaves the current screen in place.
  e.ApplyPendingScreen();
  EXPECT_EQ(e.scene().screenName(), "Only");
}

}  // namespace
