// The steered shape falling onto a boat, another block or the safety net
// under real physics: it lands exactly once, its blocks drop and come to rest
// on what they met; and the showcase screen of both boats.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/Platform.h"
#include "engine/Render.h"
#include "screens/GameSceneLayout.h"
#include "support/BlockWorld.h"

namespace {

class LandingTest : public BlockWorld {
 protected:
  // Runs until the shape has landed (at most `limit` frames); the frames taken.
  int FramesUntilLanded(ShapeScript* shape, int limit = 600) {
    int n = 0;
    while (!shape->childCollide && n < limit) {
      RunFrames(1);
      ++n;
    }
    return n;
  }

  // Sends the next served shape out of the way so it cannot land as well.
  void ParkNextShape(ShapeScript* landed) {
    eng::Object* next = scs->GetMovingBlock();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, &landed->object());
    next->SetPosition({0.0f, 8.0f});
  }

  static float Lowest(const ShapeScript* shape) {
    float y = 1e9f;
    for (BlockScript* b : Blocks(shape)) y = std::min(y, b->object().position().y);
    return y;
  }
};

// Level 1's first shape is a T turned upside down: its lowest blocks sit a
// half cell below the shape's position.
TEST_F(LandingTest, OnTheBoatOnce) {
  eng::Object* boat = Ship(Side::Player);
  ShapeScript* shape = Serve();
  ASSERT_NE(shape, nullptr);
  shape->object().SetPosition({-4.0f, -1.0f});
  scs->SetMoveFast(true);
  const int frames = FramesUntilLanded(shape);
  ASSERT_TRUE(shape->childCollide) << "no landing after " << frames << " frames";
  EXPECT_GT(frames, 60);  // not before the wait is over
  ParkNextShape(shape);
  EXPECT_EQ(PlayerShapes(), 2);
  scs->SetMoveFast(false);
  RunFrames(120);
  EXPECT_EQ(PlayerShapes(), 2);  // every later contact of its blocks serves nothing
  for (BlockScript* b : Blocks(shape)) EXPECT_EQ(b->object().body()->type(), eng::BodyType::Dynamic);
  // At rest on the deck (y -2.25): the lowest cells' centres a quarter above it.
  EXPECT_NEAR(Lowest(shape), -2.0f, 0.03f);
  EXPECT_NEAR(shape->object().children()[0]->position().x, -4.0f, 1e-3f);  // x is held while building
  EXPECT_EQ(boat->position(), (eng::Vec2{-5.0f, -2.65f}));
}

TEST_F(LandingTest, OnAnotherBlock) {
  Ship(Side::Player);
  ShapeScript* shelf = Shape("ShapeI1Pref", {-3.5f, 0.0f});  // a row of four, held in the air
  ShapeScript* shape = Serve();
  shape->object().SetPosition({-4.0f, 1.5f});
  scs->SetMoveFast(true);
  FramesUntilLanded(shape);
  ASSERT_TRUE(shape->childCollide);
  ParkNextShape(shape);
  EXPECT_GT(Lowest(shape), 0.0f);  // met the shelf, well above the boat
  RunFrames(60);
  EXPECT_NEAR(Lowest(shape), 0.5f, 0.03f);  // resting on it
  EXPECT_EQ(PlayerShapes(), 3);
  EXPECT_NEAR(shelf->object().position().y, 0.0f, 1e-5f);
}

// A shape that misses both boats ends its turn on the game's net, then sinks
// through it and leaves the playing box.
TEST_F(LandingTest, OnTheSafetyNetThenIntoTheSea) {
  Ship(Side::Player);
  Ship(Side::Enemy);
  BuildSafetyNet(scene());
  ShapeScript* shape = Serve();
  shape->object().SetPosition({0.0f, 0.0f});  // between the boats
  scs->SetMoveFast(true);
  FramesUntilLanded(shape);
  ASSERT_TRUE(shape->childCollide);
  EXPECT_LT(Lowest(shape), -2.5f);
  ParkNextShape(shape);
  EXPECT_EQ(PlayerShapes(), 2);
  RunFrames(180);
  EXPECT_TRUE(Blocks(shape).empty());
  EXPECT_EQ(PlayerShapes(), 2);  // sinking served nothing more
}

// An enemy shape dropped onto its boat settles on the deck, mirrored.
TEST_F(LandingTest, EnemyShapeSettlesOnItsDeck) {
  Ship(Side::Enemy);
  ShapeScript* shape = Shape("ShapeT1Pref", {5.0f, -1.0f}, Side::Enemy);
  RunFrames(120);
  EXPECT_NEAR(Lowest(shape), -2.0f, 0.03f);
  EXPECT_FALSE(shape->childCollide);
}

TEST_F(LandingTest, ShowcaseOfBothBoats) {
  eng::E().LoadScreenNow("BlocksShowcase");
  RunFrames(150);
  int enemyBlocks = 0, restingOnTheBoat = 0;
  for (eng::Object* o : scene().AllObjects()) {
    BlockScript* b = o->Get<BlockScript>();
    if (b == nullptr || !b->IsEnemyBlock()) continue;
    ++enemyBlocks;
    restingOnTheBoat += o->position().y > -2.3f && o->position().y < 1.0f ? 1 : 0;
  }
  EXPECT_GT(enemyBlocks, 8);
  EXPECT_EQ(restingOnTheBoat, enemyBlocks);
  eng::Options o;
  o.headless = true;
  o.width = 1280;
  o.height = 720;
  eng::Platform::Get().Init(o);
  const std::string path = (std::filesystem::temp_directory_path() / "blockboat-showcase.png").string();
  EXPECT_TRUE(eng::Platform::Get().Screenshot(scene(), path));
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
