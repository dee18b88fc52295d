// Faces and marks: the blink cycle, sleep eyes, the hit mark's life and the
// sprite-sheet animation.
#include <gtest/gtest.h>

#include <cmath>

#include "blocks/BlockFaces.h"
#include "engine/Render.h"
#include "support/BlockWorld.h"

namespace {

class BlockFacesTest : public BlockWorld {
 protected:
  static int SleepEyes(BlockScript* b) {
    int n = 0;
    for (eng::Object* c : b->object().children()) n += c->name() == "SleepEyePref(Clone)" && !c->destroyPending();
    return n;
  }
};

// The eye is first squeezed on its 302nd frame, ten frames running, and is
// back to its size on the 312th; the cycle then repeats every 311 frames.
TEST_F(BlockFacesTest, BlinkCycle) {
  eng::Object& eye = scene().CreateObject("Eye");
  eye.SetLocalScale({0.7f, 0.9f});
  eye.Add<EyeBlink>();
  scene().Awaken(eye);
  std::vector<float> heights;  // after each frame, frame 1 first
  for (int frame = 1; frame <= 312 + 311; ++frame) {
    RunFrames(1);
    heights.push_back(eye.localScale().y);
  }
  for (int frame = 1; frame <= 301; ++frame) ASSERT_FLOAT_EQ(heights[frame - 1], 0.9f) << frame;
  for (int frame = 302; frame <= 311; ++frame)
    EXPECT_FLOAT_EQ(heights[frame - 1], 0.9f * std::pow(0.8f, frame - 301)) << frame;
  EXPECT_FLOAT_EQ(heights[312 - 1], 0.9f);
  EXPECT_FLOAT_EQ(heights[312 + 301 - 1], 0.9f * 0.8f);  // next blink, 311 frames on
  EXPECT_FLOAT_EQ(eye.localScale().x, 0.7f);
}

TEST_F(BlockFacesTest, OneSetOfSleepEyesPerSleep) {
  BlockScript* b = LoneBlock("BulletBlockPref", {-4, 0});
  RunFrames(1);
  EXPECT_EQ(SleepEyes(b), 0);
  b->MakeSleepBlock();
  RunFrames(1);
  EXPECT_EQ(SleepEyes(b), 1);
  b->MakeSleepBlock();  // asleep again before waking
  RunFrames(3);
  EXPECT_EQ(SleepEyes(b), 1);
  // The sleep eyes sit on the eye and turn 2 degrees a frame.
  eng::Object* eyes = nullptr;
  for (eng::Object* c : b->object().children())
    if (c->name() == "SleepEyePref(Clone)") eyes = c;
  ASSERT_NE(eyes, nullptr);
  const float turned = eyes->localRotation();
  RunFrames(1);
  EXPECT_FLOAT_EQ(eyes->localRotation(), turned + 2.0f);
  EXPECT_NEAR((eyes->position() - b->object().FindChild("EyePref/EyeBlack")->position()).Length(), 0.0f, 1e-4f);

  b->SetWeaponLaunched();
  int frames = 0;
  while (b->IsBlockSleep() && frames++ < 1000) RunFrames(1);
  ASSERT_FALSE(b->IsBlockSleep());
  RunFrames(1);
  EXPECT_EQ(SleepEyes(b), 0);
  b->MakeSleepBlock();  // a new sleep gets new eyes
  RunFrames(1);
  EXPECT_EQ(SleepEyes(b), 1);
}

// A hit mark lives while no more than 0.3 s have been summed.
TEST_F(BlockFacesTest, HitMarkLife) {
  eng::Object* mark = scene().Instantiate("EyeDamagePref");
  ASSERT_NE(mark, nullptr);
  eng::Ref<eng::Object> ref = mark->ref();
  RunFrames(2, 0.15f);  // 0.3 s exactly
  EXPECT_TRUE(ref);
  RunFrames(1, 0.15f);
  EXPECT_FALSE(ref);
}

// Sheets of tiles: the frame is (time x fps) modulo the tiles, columns from
// the left, rows from the top, each row as long as the sheet is wide.
TEST_F(BlockFacesTest, SpriteSheetFrames) {
  struct Case {
    int across, down;
    float time;  // s since the screen loaded
    eng::Vec2 offset;
  };
  const Case cases[] = {
      {4, 4, 0.05f, {0.0f, 0.75f}},  // frame 0, top left
      {4, 4, 1.55f, {0.75f, 0.0f}},  // frame 15, bottom right
      {4, 4, 1.65f, {0.0f, 0.75f}},  // and round again
      {4, 2, 0.55f, {0.25f, 0.0f}},  // frame 5 of a sheet twice as wide as tall: second row
      {2, 4, 0.55f, {0.5f, 0.25f}},  // frame 5 of a tall sheet: third row, second column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.across << "x" << c.down << " at " << c.time);
    eng::E().LoadScreenNow("BlockWorld");
    eng::Object& o = scene().CreateObject("Sheet");
    eng::Sprite& sprite = o.AddSprite("Cloud", {1, 1});
    sprite_sheet& sheet = o.Add<sprite_sheet>();
    sheet._uvTieX = c.across;
    sheet._uvTieY = c.down;
    sheet._fps = 10;
    scene().Awaken(o);
    RunFrames(1, c.time);
    EXPECT_NEAR(sprite.textureOffset().x, c.offset.x, 1e-5f);
    EXPECT_NEAR(sprite.textureOffset().y, c.offset.y, 1e-5f);
    EXPECT_FLOAT_EQ(sprite.textureScale().x, 1.0f / c.across);
    EXPECT_FLOAT_EQ(sprite.textureScale().y, 1.0f / c.down);
  }
}

TEST_F(BlockFacesTest, SpriteSheetWithoutSpriteDoesNothing) {
  eng::Object& o = scene().CreateObject("NoSprite");
  sprite_sheet& sheet = o.Add<sprite_sheet>();
  sheet._uvTieX = 4;
  sheet._uvTieY = 4;
  scene().Awaken(o);
  RunFrames(3);
  EXPECT_FALSE(sheet.enabled());
}

}  // namespace
