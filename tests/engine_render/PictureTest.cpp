// Headless screenshots are real pictures: sky, tinted and turned sprites,
// a line and an outlined label land where the camera puts them, in the
// drawing order, with texture windows, mirroring and fill amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/RendererInternal.h"
#include "engine/Ui.h"
#include "engine/assets/Art.h"
#include "support/Shot.h"

using eng::Color;
using eng::Object;
using eng::Vec2;

namespace {

// 640 x 360 pixels at a half-height of 5 units: 36 pixels per unit, and the
// 640 x 360 sky picture lands pixel for pixel.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shot::OpenHeadless(640, 360);
    eng::FitCameraToScreen(scene.camera(), 640, 360);
  }
  void TearDown() override { eng::Platform::Get().Shutdown(); }

  Object& Rect(const char* name, Vec2 at, Vec2 size, Color c, int order = 0) {
    Object& o = scene.CreateObject(name);
    o.SetPosition(at);
    o.AddSprite("", size).SetColor(c);
    o.sprite()->SetOrder(order);
    return o;
  }
  Object& Sky() {
    Object& o = scene.CreateObject("Sky");
    o.AddSprite("Sky", {640.0f / 36.0f, 10.0f}).SetOrder(eng::kOrderBackground);
    return o;
  }
  // An emitter of plain squares of one unit that stay where they appear.
  static eng::Emitter& StillSquares(Object& o, Color c) {
    eng::Emitter& em = o.AddEmitter();
    em.spriteName = "";
    em.startSpeed = 0.0f;
    em.startSize = 1.0f;
    em.startColor = c;
    em.shape = eng::EmitterShape::Point;
    return em;
  }
  shot::Rgb At(const shot::Picture& p, Vec2 world) const {
    const Vec2 s = scene.camera().WorldToScreen(world);
    return p.At(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  static shot::Rgb Texel(const eng::assets::Image& img, int x, int y, Color tint = {}) {
    const uint32_t p = img.At(x, y);
    return {static_cast<int>(std::lround((p >> 24) * tint.r)),
            static_cast<int>(std::lround(((p >> 16) & 0xFF) * tint.g)),
            static_cast<int>(std::lround(((p >> 8) & 0xFF) * tint.b))};
  }

  eng::Scene scene{"PictureTest"};
};

TEST_F(PictureTest, SceneWithSkySpritesLineAndLabel) {
  const auto sky = eng::assets::DrawSprite("Sky");
  const auto metal = eng::assets::DrawSprite("MetalBlockPref");
  ASSERT_TRUE(sky && metal);
  ASSERT_EQ(sky->width, 640);
  Sky();
  Rect("Red", {-5, 2}, {2, 2}, {0.9f, 0.1f, 0.1f, 1});
  Rect("Green", {-2, 2}, {2, 2}, {0.1f, 0.8f, 0.2f, 1}).SetRotation(45.0f);
  Object& block = scene.CreateObject("Metal");
  block.SetPosition({3, 2});
  block.AddSprite("MetalBlockPref", {2, 2}).SetColor({1.0f, 0.5f, 0.25f, 1});
  Object& line = scene.CreateObject("Line");
  line.AddLine().SetWidth(0.3f);
  line.line()->SetPoint(0, {-7, -3});
  line.line()->SetPoint(1, {7, -3});
  line.line()->SetColor({1.0f, 0.9f, 0.0f, 1});
  Object& canvas = scene.CreateObject("Canvas");
  canvas.AddCanvas();
  Object& label = scene.CreateObject("Label", &canvas);
  label.SetPosition({0, -1});
  label.AddText().SetText("SCORE 123");
  label.text()->SetSize(1.0f);

  const shot::Picture p = shot::Take(scene, "scene");
  ASSERT_EQ(p.w, 640);
  ASSERT_EQ(p.h, 360);

  // The sky shows pixel for pixel where nothing else is.
  for (auto [x, y] : {std::pair{10, 10}, {630, 20}, {320, 350}, {600, 200}})
    EXPECT_TRUE(shot::Near(p.At(x, y), Texel(*sky, x, y), 8)) << x << "," << y << " " << shot::Describe(p.At(x, y));
  // Plain tinted rectangles, the green one turned by 45 degrees.
  EXPECT_TRUE(shot::Near(At(p, {-5, 2}), {230, 26, 26}, 4)) << shot::Describe(At(p, {-5, 2}));
  EXPECT_TRUE(shot::Near(At(p, {-2, 2}), {26, 204, 51}, 4));
  EXPECT_TRUE(shot::Near(At(p, {-2 + 1.3f, 2}), {26, 204, 51}, 4)) << "a turned corner reaches out along x";
  EXPECT_FALSE(shot::Near(At(p, {-2 + 0.9f, 2 + 0.9f}), {26, 204, 51}, 60)) << "the unturned corner is sky";
  // The art picture, multiplied by its tint.
  EXPECT_TRUE(shot::Near(At(p, {3, 2}), Texel(*metal, 32, 32, {1.0f, 0.5f, 0.25f, 1}), 16))
      << shot::Describe(At(p, {3, 2})) << " vs " << shot::Describe(Texel(*metal, 32, 32, {1.0f, 0.5f, 0.25f, 1}));
  // The line: yellow on it, sky just off it.
  EXPECT_TRUE(shot::Near(At(p, {0, -3}), {255, 230, 0}, 6)) << shot::Describe(At(p, {0, -3}));
  EXPECT_TRUE(shot::Near(At(p, {0, -3.4f}), Texel(*sky, 320, 302), 8));
  // The label: white letters with a dark outline around (0, -1), nothing far off.
  int white = 0, dark = 0;
  for (float x = -3.0f; x <= 3.0f; x += 1.0f / 36.0f)
    for (float y = -1.5f; y <= -0.5f; y += 1.0f / 36.0f) {
      const shot::Rgb c = At(p, {x, y});
      white += shot::Near(c, {255, 255, 255}, 20);
      dark += c.r + c.g + c.b < 120;
    }
  EXPECT_GT(white, 300);
  EXPECT_GT(dark, 300);
  EXPECT_TRUE(shot::Near(At(p, {-4.5f, -1}), Texel(*sky, 158, 216), 8));
}

TEST_F(PictureTest, DrawingOrderPutsUiOverTheWorld) {
  Rect("Low", {-4, 0}, {2, 2}, {1, 0, 0, 1}, 5);
  Rect("High", {-4, 0}, {2, 2}, {0, 1, 0, 1}, 0);  // lower order, created later: still under
  Rect("First", {0, 0}, {2, 2}, {1, 0, 0, 1});
  Rect("Second", {0, 0}, {2, 2}, {0, 0, 1, 1});  // same order: the later one on top
  Rect("World", {4, 0}, {2, 2}, {1, 0, 0, 1}, 9000);
  Object& canvas = scene.CreateObject("Canvas");
  canvas.AddCanvas();
  Object& img = scene.CreateObject("Panel", &canvas);
  img.SetPosition({4, 0});
  img.AddImage("", {2, 2}).SetColor({1, 1, 0, 1});
  img.image()->SetOrder(-50);

  const shot::Picture p = shot::Take(scene, "order");
  EXPECT_TRUE(shot::Near(At(p, {-4, 0}), {255, 0, 0}, 2)) << shot::Describe(At(p, {-4, 0}));
  EXPECT_TRUE(shot::Near(At(p, {0, 0}), {0, 0, 255}, 2));
  EXPECT_TRUE(shot::Near(At(p, {4, 0}), {255, 255, 0}, 2)) << "UI over a world sprite of any order";

  // The draw list agrees: world by order, UI after all of it, hidden things left out.
  Object& hiddenParent = scene.CreateObject("Hidden");
  hiddenParent.SetActive(false);
  scene.CreateObject("Child", &hiddenParent).AddSprite("", {1, 1});
  const auto list = eng::render::BuildDrawList(scene);
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list.front().object->name(), "High");
  EXPECT_EQ(list.back().object->name(), "Panel");
  EXPECT_EQ(list[list.size() - 2].object->name(), "World");
}

TEST_F(PictureTest, TextureWindowAndMirroring) {
  const auto sky = eng::assets::DrawSprite("Sky");
  ASSERT_TRUE(sky);
  // Top-right quarter of the sky over the whole view (v counts from the bottom).
  Object& o = Sky();
  o.sprite()->SetTextureOffset({0.5f, 0.5f});
  o.sprite()->SetTextureScale({0.5f, 0.5f});
  shot::Picture p = shot::Take(scene, "window");
  for (auto [x, y] : {std::pair{40, 40}, {320, 180}, {600, 300}})
    EXPECT_TRUE(shot::Near(p.At(x, y), Texel(*sky, 320 + x / 2, y / 2), 8)) << x << "," << y;

  // Mirrored by a negative scale: the left of the screen shows the right of the picture.
  o.sprite()->SetTextureOffset({0, 0});
  o.sprite()->SetTextureScale({1, 1});
  o.SetLocalScale({-1, 1});
  p = shot::Take(scene, "mirror");
  for (auto [x, y] : {std::pair{20, 100}, {200, 30}, {630, 340}})
    EXPECT_TRUE(shot::Near(p.At(x, y), Texel(*sky, 639 - x, y), 8)) << x << "," << y;

  // Repeats that end between pixels leave no gap to the black background.
  o.SetLocalScale({1, 1});
  o.sprite()->SetTextureScale({3.3f, 1.7f});
  o.sprite()->SetTextureOffset({0.37f, 0.2f});
  p = shot::Take(scene, "repeat");
  int gaps = 0;
  for (int x = 0; x < p.w; ++x) gaps += shot::Near(p.At(x, 200), {0, 0, 0}, 12);
  for (int y = 0; y < p.h; ++y)
    gaps += shot::Near(p.At(333, y), {0, 0, 0}, 12) + shot::Near(p.At(p.w - 1, y), {0, 0, 0}, 12);
  EXPECT_EQ(gaps, 0);
}

TEST_F(PictureTest, FillAmountShowsPartOfAnImage) {
  Object& canvas = scene.CreateObject("Canvas");
  canvas.AddCanvas();
  Object& bar = scene.CreateObject("Bar", &canvas);
  bar.SetPosition({-3, 0});
  bar.AddImage("", {4, 1}).SetColor({0, 1, 0, 1});
  bar.image()->SetFillAmount(0.25f);
  Object& column = scene.CreateObject("Column", &canvas);
  column.SetPosition({3, 0});
  column.AddImage("", {1, 4}).SetColor({0, 0, 1, 1});
  column.image()->SetFillMethod(eng::FillMethod::Vertical);
  column.image()->SetFillAmount(0.5f);
  const shot::Picture p = shot::Take(scene, "fill");
  const shot::Rgb black{0, 0, 0};
  EXPECT_TRUE(shot::Near(At(p, {-4.5f, 0}), {0, 255, 0}, 2));  // the left quarter
  EXPECT_TRUE(shot::Near(At(p, {-3.5f, 0}), black, 2));
  EXPECT_TRUE(shot::Near(At(p, {3, -1}), {0, 0, 255}, 2));  // the bottom half
  EXPECT_TRUE(shot::Near(At(p, {3, 1}), black, 2));
}

TEST_F(PictureTest, ParticlesOfShownEmittersAreDrawn) {
  Object& o = scene.CreateObject("Sparks");
  o.SetPosition({2, 1});
  eng::Emitter& em = StillSquares(o, {1, 0, 1, 1});
  em.worldSpace = false;
  em.Emit(1);
  ASSERT_EQ(em.particleCount(), 1) << "an emitter told to emit one particle has it";
  shot::Picture p = shot::Take(scene, "particles");
  EXPECT_TRUE(shot::Near(At(p, {2, 1}), {255, 0, 255}, 30)) << shot::Describe(At(p, {2, 1}));
  // Local particles go along with their object.
  o.SetPosition({-3, -2});
  p = shot::Take(scene, "particles_moved");
  EXPECT_TRUE(shot::Near(At(p, {-3, -2}), {255, 0, 255}, 30));
  EXPECT_TRUE(shot::Near(At(p, {2, 1}), {0, 0, 0}, 2));
  o.SetActive(false);
  p = shot::Take(scene, "particles_hidden");
  EXPECT_TRUE(shot::Near(At(p, {2, 1}), {0, 0, 0}, 2));
}

TEST_F(PictureTest, FrontLayerCoversWhatReachesIntoItWhateverItsOrder) {
  // Water from y = -5 up to y = -2 in front of the world, and things of
  // lower and higher orders in it, across its top and above it.
  Object& water = Rect("Water", {0, -3.5f}, {640.0f / 36.0f, 3}, {0, 0, 1, 1}, eng::kOrderEffects - 1);
  water.sprite()->SetFrontLayer(true);
  Rect("Block", {-6, -2}, {1, 2}, {0, 1, 0, 1}, 0);    // half in the water, under it by order
  Rect("Marker", {6, -2}, {1, 2}, {1, 1, 0, 1}, 900);  // half in the water, over it by order
  Rect("Flag", {6, 2}, {1, 1}, {1, 0.5f, 0, 1}, 900);  // out of the water
  Object& rope = scene.CreateObject("Rope");
  rope.AddLine().SetWidth(0.4f);
  rope.line()->SetPoint(0, {3, 1});
  rope.line()->SetPoint(1, {3, -4});
  rope.line()->SetColor({1, 1, 1, 1});
  Object& sparks = scene.CreateObject("Sparks");
  eng::Emitter& em = StillSquares(sparks, {1, 0, 0, 1});
  for (Vec2 at : {Vec2{-2, -3.5f}, Vec2{-2, 1}, Vec2{0, -2.2f}}) {  // deep, in the air, across the top
    sparks.SetPosition(at);
    em.Emit(1);
  }
  ASSERT_EQ(em.particleCount(), 3);

  const shot::Picture p = shot::Take(scene, "front");
  const shot::Rgb blue{0, 0, 255};
  const struct {
    Vec2 at;
    shot::Rgb colour;
    const char* what;
  } cases[] = {
      {{-6, -2.5f}, blue, "the block's part in the water"}, {{-6, -1.5f}, {0, 255, 0}, "the block above"},
      {{6, -2.5f}, blue, "a high order in the water"},      {{6, -1.5f}, {255, 255, 0}, "its part above"},
      {{6, 2}, {255, 128, 0}, "a high order out of it"},    {{3, -3}, blue, "the rope in the water"},
      {{3, 0}, {255, 255, 255}, "the rope above"},          {{-2, -3.5f}, blue, "a particle under water"},
      {{-2, 1}, {255, 0, 0}, "a particle in the air"},      {{0, -2.5f}, blue, "across the top: covered below"},
      {{0, -1.9f}, {255, 0, 0}, "and shown above"},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(shot::Near(At(p, c.at), c.colour, 30)) << c.what << ": " << shot::Describe(At(p, c.at));

  // The emitter is drawn in two parts, on either side of the water.
  const auto list = eng::render::BuildDrawList(scene);
  std::vector<std::string> names;
  names.reserve(list.size());
  for (const auto& item : list) names.push_back(item.object->name());
  const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  EXPECT_EQ(std::count(names.begin(), names.end(), "Sparks"), 2);
  EXPECT_LT(at("Sparks"), at("Water"));
  EXPECT_EQ(names.back(), "Flag");
  EXPECT_EQ(names[names.size() - 2], "Sparks");
}

}  // namespace
