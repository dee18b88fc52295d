// A paused screen: the world stands still, a behaviour marked to run while
// paused keeps its frames, and a resume takes effect from the next frame.
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "support/Frames.h"

namespace {

constexpr float DT = eng::kFixedStep;

// Counts its hooks and the frame time it was given.
class Counter : public eng::Behaviour {
 public:
  explicit Counter(bool whilePaused) {
    SetRunsWhilePaused(whilePaused);
    RegisterCall("Ring", [this] { ++rings; });
  }
  int firsts = 0, frames = 0, steps = 0, rings = 0;
  float seconds = 0.0f;
  bool resumeNow = false;  // asks for the resume in its next frame

 protected:
  void OnFirstFrame() override { ++firsts; }
  void OnFrame() override {
    ++frames;
    seconds += scene().deltaTime();
    if (resumeNow) scene().Resume();
    resumeNow = false;
  }
  void OnPhysicsStep() override { ++steps; }
};

// A falling box with a world counter and a delayed call, a smoking emitter,
// and a counter that runs while paused.
struct World {
  eng::Scene& scene = Load();
  eng::Object* box = nullptr;
  Counter* world = nullptr;
  Counter* panel = nullptr;
  eng::Emitter* smoke = nullptr;

  World() {
    box = &scene.CreateObject("Box");
    box->AddBody().SetType(eng::BodyType::Dynamic);
    box->AddBoxCollider({0.5f, 0.5f});
    world = &box->Add<Counter>(false);
    eng::Object& chimney = scene.CreateObject("Chimney");
    smoke = &chimney.AddEmitter();
    smoke->rateOverTime = 30.0f;
    smoke->startLifetime = 10.0f;
    panel = &scene.CreateObject("Panel").Add<Counter>(true);
    for (eng::Object* o : scene.AllObjects()) scene.Awaken(*o);
  }
  // An empty screen of the engine's, afresh.
  static eng::Scene& Load() {
    if (!eng::FindScreen("PauseWorld")) eng::RegisterScreen("PauseWorld", [](eng::Scene&) {});
    return eng::E().LoadScreenNow("PauseWorld");
  }
};

TEST(PauseTest, NothingOfTheWorldMovesWhilePaused) {
  World w;
  RunFrames(30);
  w.world->Invoke("Ring", 0.5f);
  w.scene.Destroy(w.box, 0.6f);  // a delayed destruction is a timer too
  const eng::Vec2 at = w.box->position();
  const float time = w.scene.timeSinceLoad();
  const long frame = w.scene.frame();
  const int particles = w.smoke->particleCount();
  const int worldFrames = w.world->frames, worldSteps = w.world->steps;
  ASSERT_GT(particles, 0);

  w.scene.Pause();
  RunFrames(600);
  EXPECT_TRUE(w.scene.paused());
  EXPECT_EQ(w.box->position().x, at.x);
  EXPECT_EQ(w.box->position().y, at.y);
  EXPECT_EQ(w.scene.timeSinceLoad(), time);
  EXPECT_EQ(w.scene.frame(), frame);
  EXPECT_EQ(w.smoke->particleCount(), particles);
  EXPECT_EQ(w.world->frames, worldFrames);
  EXPECT_EQ(w.world->steps, worldSteps);
  EXPECT_EQ(w.world->rings, 0);
  EXPECT_TRUE(w.world->IsInvoking("Ring"));
  EXPECT_EQ(w.scene.FindByName("Box"), w.box) << "its delayed destruction waits";
  // The panel's behaviour had every frame, with no time passing.
  EXPECT_EQ(w.panel->frames, 30 + 600);
  EXPECT_NEAR(w.panel->seconds, 30 * DT, 1e-5);

  // Resumed inside a frame (by the panel): that frame stays paused, the
  // next one plays, and the timers go on from where they stood (the call
  // was due 0.5 s after it was made).
  w.panel->resumeNow = true;
  RunFrames(1);
  EXPECT_TRUE(w.scene.paused());
  EXPECT_EQ(w.box->position().y, at.y);
  RunFrames(1);
  EXPECT_FALSE(w.scene.paused());
  EXPECT_LT(w.box->position().y, at.y);
  EXPECT_EQ(w.scene.frame(), frame + 1);
  RunFrames(28);
  EXPECT_EQ(w.world->rings, 0);
  RunFrames(2);
  EXPECT_EQ(w.world->rings, 1);
  RunFrames(6);
  EXPECT_EQ(w.scene.FindByName("Box"), nullptr);
}

// What is made while paused waits for its first frame, unless it runs while
// paused; a resume asked before a frame (by a button of the routing) leaves
// that frame paused.
TEST(PauseTest, NewObjectsWaitAndAResumeBeforeAFrameHoldsThatFrame) {
  World w;
  RunFrames(1);
  w.scene.Pause();
  Counter& late = w.scene.CreateObject("Late").Add<Counter>(false);
  Counter& lateUi = w.scene.CreateObject("LateUi").Add<Counter>(true);
  w.scene.Awaken(late.object());
  w.scene.Awaken(lateUi.object());
  RunFrames(3);
  EXPECT_EQ(late.firsts, 0);
  EXPECT_EQ(lateUi.firsts, 1);
  EXPECT_EQ(lateUi.frames, 3);

  w.scene.Resume();  // outside RunFrame: as from a button before the frame
  RunFrames(1);
  EXPECT_TRUE(w.scene.paused());
  EXPECT_EQ(late.frames, 0);
  RunFrames(1);
  EXPECT_FALSE(w.scene.paused());
  EXPECT_EQ(late.firsts, 1);
  EXPECT_EQ(late.frames, 1);

  // Pausing again before a pending resume took effect cancels it.
  w.scene.Pause();
  w.scene.Resume();
  w.scene.Pause();
  RunFrames(3);
  EXPECT_TRUE(w.scene.paused());
  EXPECT_EQ(late.frames, 1);
}

TEST(PauseTest, BackKeyHasAScriptNameAndFocusLossLastsOneFrame) {
  EXPECT_EQ(eng::KeyFromName("back"), eng::Key::Back);
  EXPECT_EQ(eng::KeyName(eng::Key::Back), "back");
  eng::Input in;
  in.FocusLost();
  EXPECT_TRUE(in.focusLost());
  in.BeginFrame();
  EXPECT_FALSE(in.focusLost());
}

}  // namespace
