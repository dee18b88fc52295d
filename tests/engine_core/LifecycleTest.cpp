// Behaviour lifecycle, deferred destruction, handles, delayed calls, finding
// objects and templates, as the game relies on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Templates.h"

namespace {

// Each test builds objects in its own scene, steps it by hand with Frame, and compares the strings
// that the hooks append to the shared gLog, so the order of calls is checked as a plain list.
// SetUp registers the templates and empties the log, and tests clear it again to drop entries from
// steps they don't check. Recorder logs its hooks under a tag, while Spawner instantiates from
// within its own creation hook. Ref handles show whether an object is gone, since a raw pointer
// can't be tested after destruction.
std::vector<std::string> gLog;

class Recorder : public eng::Behaviour {
 public:
  // Invoke finds a call by the name registered here. The lambdas capture this, so they must not
  // run once the recorder is gone.
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {
    RegisterCall("Ping", [this] { gLog.push_back(tag_ + ":Ping"); });
    RegisterCall("DestroySelf", [this] { scene().Destroy(&object()); });
  }
  int frames = 0;

 protected:
  void OnCreate() override { gLog.push_back(tag_ + ":create"); }
  void OnFirstFrame() override { gLog.push_back(tag_ + ":first"); }
  void OnFrame() override {
    ++frames;
    gLog.push_back(tag_ + ":frame");
  }

 private:
  std::string tag_;
};

// Instantiates a child template from inside its creation hook, to check the
// order of nested creation.
class Spawner : public eng::Behaviour {
 protected:
  // The two entries bracket the call: leaf:create falls between them only if Instantiate runs the
  // new object's OnCreate before it returns.
  void OnCreate() override {
    gLog.push_back("spawner:create");
    scene().Instantiate("Leaf", &object());
    gLog.push_back("spawner:after");
  }
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog.clear();
    eng::RegisterTemplate("Leaf", [](eng::Object& o) {
      o.SetLocalPosition({1.0f, 2.0f});
      o.SetLocalScale({0.5f, 0.5f});
      o.Add<Recorder>("leaf");
    });
    eng::RegisterTemplate("Tree", [](eng::Object& o) {
      o.Add<Recorder>("tree");
      // Tree is two objects, and the root gets its recorder first, which is the order the tests
      // expect in the log.
      eng::Object& kid = o.scene().CreateObject("Branch", &o);
      kid.Add<Recorder>("branch");
    });
    eng::RegisterTemplate("SpawnerPref", [](eng::Object& o) { o.Add<Spawner>(); });
  }
  eng::Scene scene{"Test"};
  // One step is 1/60 s, so a delay of 0.5 s spans 30 calls.
  void Frame() { scene.RunFrame(1.0f / 60.0f); }
};

TEST_F(CoreTest, CreationRunsInsideInstantiationAndFirstFrameBeforeFrames) {
  eng::Object* t = scene.Instantiate("Tree");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name(), "Tree(Clone)");
  EXPECT_EQ((std::vector<std::string>{"tree:create", "branch:create"}), gLog);
  gLog.clear();
  Frame();
  // First-frame hooks of all waiting objects run before any frame hook, rather than first and
  // frame object by object.
  EXPECT_EQ((std::vector<std::string>{"tree:first", "branch:first", "tree:frame", "branch:frame"}), gLog);
  gLog.clear();
  Frame();
  EXPECT_EQ((std::vector<std::string>{"tree:frame", "branch:frame"}), gLog);
}

TEST_F(CoreTest, NestedInstantiationCompletesBeforeReturning) {
  scene.Instantiate("SpawnerPref");
  EXPECT_EQ((std::vector<std::string>{"spawner:create", "leaf:create", "spawner:after"}), gLog);
}

TEST_F(CoreTest, HiddenObjectsGetNoFramesAndStartWhenShown) {
  eng::Object* t = scene.Instantiate("Tree");
  // Hidden before its first frame, the tree still has OnFirstFrame to come. Hiding the root
  // silences Branch as well.
  t->SetActive(false);
  gLog.clear();
  Frame();
  Frame();
  EXPECT_TRUE(gLog.empty());
  t->SetActive(true);
  Frame();
  EXPECT_EQ((std::vector<std::string>{"tree:first", "branch:first", "tree:frame", "branch:frame"}), gLog);
}

TEST_F(CoreTest, ObjectsMadeDuringAFrameStartOnTheNext) {
  scene.Instantiate("Tree");
  Frame();
  scene.Instantiate("Leaf");  // as if from a per-frame step
  gLog.clear();
  Frame();
  // The new leaf's first-frame hook runs ahead of the older objects' frames, but its frame hook
  // comes last, in order of creation.
  EXPECT_EQ((std::vector<std::string>{"leaf:first", "tree:frame", "branch:frame", "leaf:frame"}), gLog);
}

TEST_F(CoreTest, TemplateValuesAreLocalToTheParent) {
  eng::Object& parent = scene.CreateObject("Parent");
  parent.SetPosition({10.0f, 0.0f});
  parent.SetLocalScale({-1.0f, 1.0f});
  eng::Object* leaf = scene.Instantiate("Leaf", &parent);
  EXPECT_EQ(leaf->parent(), &parent);
  EXPECT_EQ(leaf->localPosition(), eng::Vec2(1.0f, 2.0f));
  // The parent's scale applies before its position: 10 + (-1 * 1) = 9.
  EXPECT_FLOAT_EQ(leaf->position().x, 9.0f);  // mirrored by the parent
  EXPECT_FLOAT_EQ(leaf->lossyScale().x, -0.5f);
  EXPECT_FLOAT_EQ(leaf->right().x, 1.0f);  // right follows rotation only
}

TEST_F(CoreTest, UnknownTemplateIsAnErrorAndNoObject) {
  EXPECT_EQ(scene.Instantiate("NoSuchPref"), nullptr);
  EXPECT_EQ(scene.liveObjectCount(), 0);
}

TEST_F(CoreTest, DestructionTakesEffectAtTheEndOfTheFrame) {
  eng::Object* t = scene.Instantiate("Tree");
  eng::Ref<eng::Object> treeRef = t->ref();
  eng::Ref<eng::Object> branchRef = t->FindChild("Branch")->ref();
  eng::Ref<Recorder> rec = t->GetRef<Recorder>();
  Frame();
  scene.Destroy(t);
  EXPECT_TRUE(treeRef);  // still there for the rest of the frame
  // Destroy was called between frames, so this frame is the one at whose end the root, its child
  // and the recorder go.
  Frame();
  EXPECT_FALSE(treeRef);
  EXPECT_FALSE(branchRef);
  EXPECT_FALSE(rec);
  EXPECT_EQ(scene.liveObjectCount(), 0);
}

TEST_F(CoreTest, DestroyingAChildKeepsTheParent) {
  eng::Object* t = scene.Instantiate("Tree");
  eng::Object* b = t->FindChild("Branch");
  scene.Destroy(b);
  Frame();
  EXPECT_EQ(scene.liveObjectCount(), 1);
  EXPECT_TRUE(t->children().empty());
}

TEST_F(CoreTest, DelayedDestructionWaitsItsTime) {
  eng::Object* t = scene.Instantiate("Leaf");
  eng::Ref<eng::Object> ref = t->ref();
  scene.Destroy(t, 0.5f);
  // 29 frames make about 0.483 s, short of the 0.5 s. The 30th reaches it, and one more leaves
  // room for rounding in the summed float time.
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_TRUE(ref);
  Frame();
  Frame();
  EXPECT_FALSE(ref);
}

TEST_F(CoreTest, DelayedCallsByNameRunOnceAndDieWithTheirObject) {
  eng::Object* a = scene.Instantiate("Leaf");
  eng::Object* b = scene.Instantiate("Tree");
  a->Get<Recorder>()->Invoke("Ping", 0.1f);
  b->Get<Recorder>()->Invoke("Ping", 0.1f);
  // The tree goes at the end of the first frame, well before its call falls due at about the
  // sixth. Running ten frames would also show a call that repeats.
  scene.Destroy(b);
  gLog.clear();
  for (int i = 0; i < 10; ++i) {
    Frame();
    std::erase_if(gLog, [](const std::string& s) { return s.find("Ping") == std::string::npos; });
  }
  EXPECT_EQ(std::vector<std::string>{"leaf:Ping"}, gLog);
}

TEST_F(CoreTest, DelayedCallMayDestroyItsOwnObject) {
  eng::Object* a = scene.Instantiate("Leaf");
  eng::Ref<eng::Object> ref = a->ref();
  // With no delay the call runs in the next frame, and the destruction it asks for still takes
  // effect at the end of that same frame.
  a->Get<Recorder>()->Invoke("DestroySelf", 0.0f);
  Frame();
  EXPECT_FALSE(ref);
}

TEST_F(CoreTest, FindByPathSeesShownObjectsAndFindChildSeesHidden) {
  eng::Object& canvas = scene.CreateObject("Canvas");
  eng::Object& button = scene.CreateObject("StartingButton", &canvas);
  EXPECT_EQ(scene.Find("Canvas/StartingButton"), &button);
  EXPECT_EQ(scene.Find("StartingButton"), &button);
  button.SetActive(false);
  EXPECT_EQ(scene.Find("Canvas/StartingButton"), nullptr);
  EXPECT_EQ(canvas.FindChild("StartingButton"), &button);
  // Unlike Find, FindByName also returns the hidden button.
  EXPECT_EQ(scene.FindByName("StartingButton"), &button);
  EXPECT_EQ(scene.Find("Other/StartingButton"), nullptr);
  EXPECT_EQ(button.Path(), "Canvas/StartingButton");
}

TEST_F(CoreTest, ReparentingKeepsTheWorldPlace) {
  eng::Object& parent = scene.CreateObject("Parent");
  parent.SetPosition({3.0f, 1.0f});
  parent.SetLocalRotation(90.0f);
  eng::Object& kid = scene.CreateObject("Kid", &parent);
  kid.SetLocalPosition({1.0f, 0.0f});
  const eng::Vec2 before = kid.position();
  // The parent's 90 degree turn takes the local (1, 0) to (0, 1), and adding its position (3, 1)
  // gives (3, 2).
  EXPECT_NEAR(before.x, 3.0f, 1e-5f);
  EXPECT_NEAR(before.y, 2.0f, 1e-5f);
  kid.SetParent(nullptr);
  EXPECT_NEAR(kid.position().x, before.x, 1e-5f);
  EXPECT_NEAR(kid.position().y, before.y, 1e-5f);
  EXPECT_NEAR(kid.rotation(), 90.0f, 1e-4f);
}

}  // namespace
