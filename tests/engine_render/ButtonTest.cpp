// Buttons through the pointer routing: press on down, release on up, click
// on an up still inside; the topmost usable button takes the pointer; one
// pointer per press; FindButton by path suffix; text change events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

using eng::Object;
using eng::Vec2;

namespace {

// Drives UI buttons with synthetic mouse and touch input and checks what they report back. A test
// builds buttons under a shared canvas, then feeds pointer events given in world units, which the
// scene's camera turns into screen pixels. Routing hands those events to the buttons, whose
// callbacks append to a shared log, and the test compares that log with the expected order. Later
// tests call the hit test and the path lookup directly, without input, and the last one reads text
// changes back from a trace file.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before any event is fed, since Px() converts through this camera.
    eng::FitCameraToScreen(scene.camera(), 1280, 720);
    canvas.AddCanvas();
  }

  // A button at `at` that writes its events into `log` as "name:press" etc.
  Object& Button(const std::string& name, Vec2 at, Object* parent = nullptr, int order = 0) {
    Object& o = scene.CreateObject(name, parent ? parent : &canvas);
    o.SetPosition(at);
    // The order set on the image also ranks overlapping buttons for the pointer, as the
    // topmost-button test relies on.
    o.AddImage("", {2, 1}).SetOrder(order);
    eng::UiButton& b = o.AddButton({2, 1});
    // The name is captured by value because the callbacks outlive this call; the log is reached
    // through the fixture.
    b.onPress = [this, name] { log.push_back(name + ":press"); };
    b.onRelease = [this, name] { log.push_back(name + ":release"); };
    b.onClick = [this, name] { log.push_back(name + ":click"); };
    return o;
  }
  Vec2 Px(Vec2 world) const { return scene.camera().WorldToScreen(world); }
  // One frame of pointer events.
  template <class F>
  void Frame(F&& feed) {
    // A frame's steps keep this order: BeginFrame starts the new input frame, the feed adds its
    // events, and routing then delivers them. Events fed after the routing call would not reach a
    // button in this frame.
    input.BeginFrame();
    feed(input);
    eng::RoutePointerEvents(scene, input);
  }

  eng::Scene scene{"ButtonTest"};
  // A reference to an object created by the scene, so the scene has to be declared above it:
  // members are initialized in declaration order.
  Object& canvas = scene.CreateObject("Canvas");
  eng::Input input;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ButtonTest, PressReleaseAndClickFollowThePointer) {
  Object& ok = Button("Ok", {1, 1});
  // A 2 x 1 button centred on (1, 1) spans x 0 to 2 and y 0.5 to 1.5. The press at (1.5, 1.2) and
  // the release at (0.2, 0.7) are far apart but both inside, so the pair still counts as a click.
  Frame([&](eng::Input& in) { in.MouseDown(Px({1.5f, 1.2f})); });
  EXPECT_EQ(log, Log{"Ok:press"});
  EXPECT_TRUE(ok.button()->pressed());
  Frame([&](eng::Input& in) { in.MouseUp(Px({0.2f, 0.7f})); });
  EXPECT_EQ(log, (Log{"Ok:press", "Ok:release", "Ok:click"}));
  EXPECT_FALSE(ok.button()->pressed());

  // Up outside: released, not clicked; an up with nothing held does nothing.
  log.clear();
  Frame([&](eng::Input& in) {
    in.MouseDown(Px({1, 1}));
    in.MouseUp(Px({4, 4}));
    in.MouseUp(Px({1, 1}));
  });
  EXPECT_EQ(log, (Log{"Ok:press", "Ok:release"}));

  // A tap (down and up in one frame) is a full click; a miss is nothing.
  log.clear();
  Frame([&](eng::Input& in) {
    in.TouchDown(0, Px({-3, -3}));
    in.TouchUp(0, Px({-3, -3}));
    in.TouchDown(0, Px({1, 1}));
    in.TouchUp(0, Px({1, 1}));
  });
  EXPECT_EQ(log, (Log{"Ok:press", "Ok:release", "Ok:click"}));
}

// The cases build on each other: a change stays in force for the rows after it, so candidates drop
// out one by one and reordering the rows would break the expectations.
TEST_F(ButtonTest, TopmostUsableButtonTakesThePointer) {
  Object& world = scene.CreateObject("WorldButton");
  world.SetPosition({0, 0});
  world.AddButton({2, 1}).onPress = [this] { log.push_back("World:press"); };
  Object& low = Button("Low", {0, 0}, nullptr, 0);
  Object& high = Button("High", {0.5f, 0}, nullptr, 3);
  Object& later = Button("Later", {0, 0}, nullptr, 0);
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string expect;
  };
  const std::vector<Case> cases = {
      {"higher order wins", [] {}, "High:press"},
      {"hidden ignored", [&] { high.SetActive(false); }, "Later:press"},
      {"same order: the later one", [] {}, "Later:press"},
      {"not interactable ignored", [&] { later.button()->SetInteractable(false); }, "Low:press"},
      {"hidden parent hides", [&] { low.SetParent(&high); }, "World:press"},
      {"destroyed this frame ignored", [&] { scene.Destroy(&world); }, ""},
  };
  for (const Case& c : cases) {
    c.change();
    log.clear();
    // The up at (5, 5) misses all the buttons, which ends the press without a click and leaves
    // nothing held for the next case.
    Frame([&](eng::Input& in) {
      in.MouseDown(Px({0, 0}));
      in.MouseUp(Px({5, 5}));
    });
    // The release is logged after the press, so the first entry names the button that took the
    // pointer.
    const std::string got = log.empty() ? "" : log.front();
    EXPECT_EQ(got, c.expect) << c.what;
  }
}

TEST_F(ButtonTest, OnePointerPerPress) {
  Object& ok = Button("Ok", {0, 0});
  Frame([&](eng::Input& in) {
    in.TouchDown(0, Px({0, 0}));
    in.TouchDown(1, Px({0.5f, 0}));  // second finger on a held button: nothing
    in.MouseDown(Px({0, 0}));
  });
  EXPECT_EQ(log, Log{"Ok:press"});
  // Neither of these pointers began the press, so lifting them must not end it; the button stays
  // pressed until finger 0 goes up.
  Frame([&](eng::Input& in) {
    in.TouchUp(1, Px({0, 0}));
    in.MouseUp(Px({0, 0}));
  });
  EXPECT_EQ(log, Log{"Ok:press"});
  EXPECT_TRUE(ok.button()->pressed());
  Frame([&](eng::Input& in) { in.TouchUp(0, Px({0, 0})); });
  EXPECT_EQ(log, (Log{"Ok:press", "Ok:release", "Ok:click"}));

  // A button gone while held is simply forgotten.
  log.clear();
  Frame([&](eng::Input& in) { in.TouchDown(2, Px({0, 0})); });
  scene.Destroy(&ok);
  // Running a scene frame between the press and the up lets the destruction take effect while
  // finger 2 is still down. The later up must then find no button to call, and `ok` may not be
  // used from here on.
  scene.RunFrame(eng::kFixedStep);
  Frame([&](eng::Input& in) { in.TouchUp(2, Px({0, 0})); });
  EXPECT_EQ(log, Log{"Ok:press"});
}

// A press taken by the UI is withheld from the game's own input queries, while one that lands on
// nothing blocking stays visible there.
TEST_F(ButtonTest, APressOnAButtonOrABlockingPictureIsTheUisNotTheGames) {
  Button("Ok", {-4, 0}, nullptr, 1);
  Object& dimmed = Button("Dimmed", {4, 0}, nullptr, 1);
  dimmed.button()->SetInteractable(false);
  // A board card that blocks, with a button on it and a plain picture beside it.
  Object& card = scene.CreateObject("Card", &canvas);
  // The card covers x -2 to 2 and y -1 to 1, while its button covers x 0 to 2 and y -0.5 to 0.5.
  // The point (-1.5, 0.5) therefore hits the card alone.
  card.AddImage("Panel", {4, 2}).SetBlocksPointer(true);
  Button("OnCard", {1, 0}, &card, 1);
  Object& deco = scene.CreateObject("Deco", &canvas);
  deco.SetPosition({0, 3});
  deco.AddImage("Diamond", {1, 1});
  Object& cover = Button("Covered", {0, -3}, nullptr, 0);
  Object& shade = scene.CreateObject("Shade", &canvas);
  shade.SetPosition({0, -3});
  shade.AddImage("White", {3, 1}).SetBlocksPointer(true);
  shade.image()->SetOrder(5);
  struct Case {
    const char* what;
    Vec2 at;
    bool taken;
    std::string pressed;
  };
  const std::vector<Case> cases = {
      {"button", {-4, 0}, true, "Ok:press"}, {"button on the card", {1, 0}, true, "OnCard:press"},
      {"card", {-1.5f, 0.5f}, true, ""},     {"blocking picture over a button", {0, -3}, true, ""},
      {"plain picture", {0, 3}, false, ""},  {"dimmed button", {4, 0}, false, ""},
      {"nothing", {6, 4}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    // Mouse and finger go down at the same spot, so both kinds of input are checked; on a button
    // the mouse comes first and the finger adds no second press.
    Frame([&](eng::Input& in) {
      in.MouseDown(Px(c.at));
      in.TouchDown(0, Px(c.at));
    });
    EXPECT_EQ(input.GetMouseButtonDown(0), !c.taken);
    EXPECT_EQ(input.touchCount(), c.taken ? 0 : 1);
    EXPECT_EQ(log.empty() ? "" : log.front(), c.pressed);
    Frame([&](eng::Input& in) {
      in.MouseUp(Px(c.at));
      in.TouchUp(0, Px(c.at));
    });
    // The up shares the fate of its down: if the UI took the press, the game does not see the
    // release either.
    EXPECT_EQ(input.GetMouseButtonUp(0), !c.taken);
    input.BeginFrame();  // the ended touch leaves
  }

  // Hidden or on its way out, a blocking picture takes nothing.
  card.SetActive(false);
  Frame([&](eng::Input& in) { in.MouseDown(Px({-1.5f, 0.5f})); });
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  Frame([&](eng::Input& in) { in.MouseUp(Px({-1.5f, 0.5f})); });
  // No scene frame runs before the next press, so the shade must stop blocking as soon as it is
  // marked for destruction.
  scene.Destroy(&shade);
  log.clear();
  Frame([&](eng::Input& in) { in.MouseDown(Px({0, -3})); });
  EXPECT_EQ(log, Log{"Covered:press"});
  EXPECT_TRUE(cover.button()->pressed());
}

TEST_F(ButtonTest, HitTestFollowsPlaceTurnAndScale) {
  Object& o = Button("Wide", {2, 0});
  // Centred on x = 2 with width 2 * 2 = 4, the button reaches from x 0 to 4, so 3.9 hits and 4.1
  // misses. The negative sign must not turn the area inside out.
  o.SetLocalScale({-2, 1});  // mirrored and twice as wide: 4 x 1
  const eng::UiButton& b = *o.button();
  EXPECT_TRUE(b.Contains({3.9f, 0.4f}));
  EXPECT_FALSE(b.Contains({4.1f, 0}));
  // The turn swaps the extents to x 1.5 to 2.5 and y -2 to 2. The point (3.5, 0) lay inside before
  // it and is outside now.
  o.SetRotation(90.0f);  // now 1 wide, 4 high
  EXPECT_TRUE(b.Contains({2.4f, 1.9f}));
  EXPECT_FALSE(b.Contains({3.5f, 0}));
  // With no width left, not even the button's own centre counts as a hit.
  o.SetLocalScale({0, 1});
  EXPECT_FALSE(b.Contains({2, 0}));
}

TEST_F(ButtonTest, FindButtonByPathOrSuffix) {
  Object& panel = scene.CreateObject("Panel", &canvas);
  Object& ok = Button("OkButton", {0, 0}, &panel);
  Object& hidden = Button("CloseButton", {0, 0}, &panel);
  hidden.SetActive(false);
  // A suffix has to start at a whole path segment, so "OkButton" matches while "kButton" does not.
  // Hidden buttons and objects without a button give null.
  for (const char* path : {"Canvas/Panel/OkButton", "Panel/OkButton", "OkButton"})
    EXPECT_EQ(eng::FindButton(scene, path), ok.button()) << path;
  for (const char* path : {"kButton", "anel/OkButton", "CloseButton", "Panel", ""})
    EXPECT_EQ(eng::FindButton(scene, path), nullptr) << path;
}

TEST(UiTextTrace, OnlyRealChangesAreTraced) {
  const auto path = std::filesystem::temp_directory_path() / "blockboat_render_text_trace.jsonl";
  // Lines left by an earlier run would otherwise be counted below.
  std::filesystem::remove(path);
  eng::E().OpenTrace(path.string());
  {
    eng::Scene scene("TraceTest");
    Object& canvas = scene.CreateObject("Canvas");
    eng::UiText& t = scene.CreateObject("CoinNumber", &canvas).AddText();
    t.SetText("200");
    t.SetText("200");
    t.SetText("150");
  }
  eng::E().OpenTrace("");
  std::ifstream in(path);
  std::vector<nlohmann::json> texts;
  for (std::string line; std::getline(in, line);) {
    // With exceptions turned off, a malformed line yields a discarded value, which is not an
    // object and is skipped. Filtering on the event name keeps other trace entries out of the
    // count.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.value("event", "") == "text") texts.push_back(j);
  }
  // Three calls give two events because the repeated "200" changes nothing. The assert stops the
  // test before the indexing below could run past the end.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]["path"], "Canvas/CoinNumber");
  EXPECT_EQ(texts[0]["value"], "200");
  EXPECT_EQ(texts[1]["value"], "150");
}

}  // namespace
