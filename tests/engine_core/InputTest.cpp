// Input between two frames: quick presses (down and up within one frame) are
// never lost, and pointers marked taken by the UI stay out of the game's
// queries until they come up.
#include <gtest/gtest.h>

#include "engine/Input.h"

using eng::Input;
using eng::Key;
using eng::TouchPhase;

namespace {

TEST(InputTest, AKeyPressedAndReleasedWithinAFrameCountsForThatFrame) {
  struct Case {
    const char* what;
    void (*feed)(Input&);
    bool heldNextFrame;
  };
  const Case cases[] = {
      {"down, up",
       [](Input& in) {
         in.KeyDown(Key::Down);
         in.KeyUp(Key::Down);
       },
       false},
      {"down, up, down",
       [](Input& in) {
         in.KeyDown(Key::Down);
         in.KeyUp(Key::Down);
         in.KeyDown(Key::Down);
       },
       true},
      {"down, up, down, up",
       [](Input& in) {
         in.KeyDown(Key::Down);
         in.KeyUp(Key::Down);
         in.KeyDown(Key::Down);
         in.KeyUp(Key::Down);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Input in;
    in.BeginFrame();
    c.feed(in);
    EXPECT_TRUE(in.GetKeyDown(Key::Down));
    EXPECT_TRUE(in.GetKey(Key::Down));
    EXPECT_FALSE(in.GetKey(Key::Up));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::Down));
    EXPECT_EQ(in.GetKey(Key::Down), c.heldNextFrame);
  }
}

TEST(InputTest, AKeyHeldFromAnEarlierFrameGoesUpAtOnce) {
  Input in;
  in.BeginFrame();
  in.KeyDown(Key::Left);
  in.BeginFrame();
  EXPECT_TRUE(in.GetKey(Key::Left));
  in.KeyUp(Key::Left);
  EXPECT_FALSE(in.GetKey(Key::Left));
}

TEST(InputTest, ATapWithinAFrameBeginsThenEndsOnTheNext) {
  Input in;
  in.BeginFrame();
  in.TouchDown(3, {10, 20});
  in.TouchUp(3, {12, 22});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).position, (eng::Vec2{12, 22}));
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);

  // A touch from an earlier frame ends in the frame it comes up.
  in.TouchDown(3, {0, 0});
  in.BeginFrame();
  in.TouchUp(3, {0, 0});
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);

  // A click within a frame: pressed and released this frame.
  in.BeginFrame();
  in.MouseDown({5, 5});
  in.MouseUp({5, 5});
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_FALSE(in.GetMouseButton(0));
}

TEST(InputTest, TakenPointersStayOutOfTheGamesQueriesUntilTheyComeUp) {
  Input in;
  in.BeginFrame();
  in.MouseDown({1, 1});
  in.TouchDown(0, {2, 2});
  in.TouchDown(1, {3, 3});
  in.SetPointerTaken(-1, true);
  in.SetPointerTaken(0, true);
  in.SetPointerTaken(1, false);
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_FALSE(in.GetMouseButton(0));
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 1);
  EXPECT_THROW(in.GetTouch(1), std::out_of_range);

  // Still held on the UI: still out; its release is the UI's too.
  in.BeginFrame();
  EXPECT_FALSE(in.GetMouseButton(0));
  EXPECT_EQ(in.touchCount(), 1);
  in.MouseUp({1, 1});
  EXPECT_FALSE(in.GetMouseButtonUp(0));

  // A new press starts out the game's.
  in.BeginFrame();
  in.MouseDown({1, 1});
  in.TouchDown(0, {2, 2});
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_EQ(in.touchCount(), 2);

  // Marks pass from the input that was routed to one fed the same presses.
  Input routed;
  routed.BeginFrame();
  routed.MouseDown({1, 1});
  routed.TouchDown(0, {2, 2});
  routed.SetPointerTaken(-1, true);
  routed.SetPointerTaken(0, true);
  in.AdoptTakenPointers(routed);
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 1);
}

}  // namespace
