// The window side: SDL events into input (a touch that SDL also reports as
// a mouse press arrives once), letterboxing that keeps the picture's shape,
// and the cutting of pictures into texture-window and 9-slice pieces.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Input.h"
#include "engine/Render.h"
#include "engine/RendererInternal.h"
#include "engine/RendererSdl.h"
#include "support/Shot.h"

using eng::Rect;
using eng::Vec2;
using eng::render::Piece;
using eng::render::WindowRequest;

namespace {

SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode k, Uint16 mod = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.keysym.mod = mod;
  return e;
}

class EventTest : public ::testing::Test {
 protected:
  WindowRequest Feed(const SDL_Event& e) { return eng::render::TranslateEvent(e, in, fingers, 1000, 500); }
  eng::Input in;
  eng::render::FingerTable fingers;
};

TEST_F(EventTest, TouchReportedAlsoAsMouseArrivesOnce) {
  in.BeginFrame();
  Feed(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 250, 250));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.which = SDL_TOUCH_MOUSEID;
  Feed(motion);
  ASSERT_EQ(in.pointerEvents().size(), 1u);
  EXPECT_EQ(in.pointerEvents()[0].pointerId, 0);
  EXPECT_EQ(in.pointerEvents()[0].position, (Vec2{250, 250}));
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, eng::TouchPhase::Began);
  EXPECT_FALSE(in.GetMouseButtonDown(0));

  // A second finger gets the next number; the first one's number is free again once lifted.
  Feed(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
  Feed(Finger(SDL_FINGERUP, 9001, 0.3f, 0.5f));
  Feed(MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 300, 250));
  Feed(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
  const auto& ev = in.pointerEvents();
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_EQ(ev[1].pointerId, 1);
  EXPECT_EQ(ev[2].kind, eng::PointerEvent::Kind::Up);
  EXPECT_EQ(ev[2].pointerId, 0);
  EXPECT_EQ(ev[3].pointerId, 0);
  EXPECT_EQ(ev[3].position, (Vec2{100, 50}));

  // A real mouse is the mouse.
  in.BeginFrame();
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 20));
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  ASSERT_EQ(in.pointerEvents().size(), 1u);
  EXPECT_EQ(in.pointerEvents()[0].pointerId, -1);
  EXPECT_EQ(in.mousePosition(), (Vec2{10, 20}));
}

// A window drawn at twice its units (a high-density page): the mouse lands
// on the pixel under it, touches (already shares of the window) and keys
// are left alone.
TEST_F(EventTest, MouseOnDenseScreenComesInDrawingPixels) {
  in.BeginFrame();
  SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, 0, 101, 40);
  eng::render::MouseToPixels(down, 2.0f, 1.5f);
  Feed(down);
  EXPECT_EQ(in.mousePosition(), (Vec2{202, 60}));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 7;
  motion.motion.y = 3;
  eng::render::MouseToPixels(motion, 2.0f, 1.5f);
  Feed(motion);
  EXPECT_EQ(in.mousePosition(), (Vec2{14, 5}));  // 4.5 rounds away from zero
  SDL_Event finger = Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
  eng::render::MouseToPixels(finger, 2.0f, 2.0f);
  EXPECT_EQ(finger.tfinger.x, 0.25f);
  EXPECT_EQ(finger.tfinger.y, 0.5f);
}

TEST_F(EventTest, KeysAndWindowRequests) {
  in.BeginFrame();
  EXPECT_EQ(Feed(KeyEvent(SDL_KEYDOWN, SDLK_LEFT)), WindowRequest::None);
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER));
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_F1));  // not a game key
  SDL_Event repeat = KeyEvent(SDL_KEYDOWN, SDLK_z);
  repeat.key.repeat = 1;
  Feed(repeat);
  EXPECT_EQ(in.keysDownThisFrame(), (std::vector<eng::Key>{eng::Key::Left, eng::Key::Enter}));
  // Let go within the frame: still held to the frame's end, then up.
  Feed(KeyEvent(SDL_KEYUP, SDLK_LEFT));
  EXPECT_TRUE(in.GetKey(eng::Key::Left));
  in.BeginFrame();
  EXPECT_FALSE(in.GetKey(eng::Key::Left));

  EXPECT_EQ(Feed(KeyEvent(SDL_KEYDOWN, SDLK_F11)), WindowRequest::ToggleFullscreen);
  EXPECT_EQ(Feed(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)), WindowRequest::ToggleFullscreen);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Feed(quit), WindowRequest::Quit);
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  EXPECT_EQ(Feed(resized), WindowRequest::Resized);
}

void ExpectRect(Rect got, Rect want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.w, want.w, 1e-4f) << what;
  EXPECT_NEAR(got.h, want.h, 1e-4f) << what;
}

TEST(Letterbox, PictureKeepsItsShape) {
  struct Case {
    const char* what;
    int setupW, setupH;  // screen size when the screen set the camera up (0: never)
    Rect setupViewport;
    int w, h;
    Rect expect;
  };
  const std::vector<Case> cases = {
      {"16:9 by default, exact", 0, 0, {}, 1920, 1080, {0, 0, 1, 1}},
      {"16:9 by default, wide window", 0, 0, {}, 2400, 1080, {0.1f, 0, 0.8f, 1}},
      {"16:9 by default, tall window", 0, 0, {}, 1280, 960, {0, 0.125f, 1, 0.75f}},
      {"fitted wide screen stays fitted", 2400, 1080, {0.1f, 0, 0.8f, 1}, 2400, 1080, {0.1f, 0, 0.8f, 1}},
      {"fitted wide screen, then resized to 4:3", 2400, 1080, {0.1f, 0, 0.8f, 1}, 1024, 768, {0, 0.125f, 1, 0.75f}},
      {"set up for a 4:3 screen keeps 4:3", 1024, 768, {0, 0, 1, 1}, 1600, 900, {0.125f, 0, 0.75f, 1}},
  };
  for (const Case& c : cases) {
    eng::Camera cam;
    if (c.setupW > 0) {
      cam.SetScreenSize(c.setupW, c.setupH);
      cam.SetViewport(c.setupViewport);
    }
    const Rect r = eng::FitCameraToScreen(cam, c.w, c.h);
    ExpectRect(r, c.expect, c.what);
    ExpectRect(cam.viewport(), c.expect, c.what);
    EXPECT_EQ(cam.screenWidth(), c.w) << c.what;
    // The view keeps the picture's width in world units.
    EXPECT_NEAR(cam.halfWidth() / cam.halfHeight(), cam.pictureAspect(), 1e-3f) << c.what;
    // Fitting again (every frame) changes nothing.
    ExpectRect(eng::FitCameraToScreen(cam, c.w, c.h), c.expect, c.what);
  }
}

TEST(Letterbox, ScreenshotHasBandsOutsideTheView) {
  shot::OpenHeadless(400, 180);  // wider than 16:9: 320 x 180 picture, 40-pixel bands
  eng::Scene scene("Bands");
  scene.camera().SetBackground({0.2f, 0.4f, 0.6f, 1});
  eng::Object& big = scene.CreateObject("Big");
  big.AddSprite("", {100, 100}).SetColor({1, 1, 1, 1});
  big.sprite()->SetOrder(eng::kOrderBackground);
  big.sprite()->SetVisible(false);
  shot::Picture p = shot::Take(scene, "bands");
  ASSERT_EQ(p.w, 400);
  EXPECT_TRUE(shot::Near(p.At(20, 90), {0, 0, 0}, 0));
  EXPECT_TRUE(shot::Near(p.At(380, 90), {0, 0, 0}, 0));
  EXPECT_TRUE(shot::Near(p.At(41, 90), {51, 102, 153}, 1));
  EXPECT_TRUE(shot::Near(p.At(358, 2), {51, 102, 153}, 1));
  // Nothing is drawn into the bands, however big.
  big.sprite()->SetVisible(true);
  p = shot::Take(scene, "bands_clipped");
  EXPECT_TRUE(shot::Near(p.At(20, 90), {0, 0, 0}, 0));
  EXPECT_TRUE(shot::Near(p.At(200, 90), {255, 255, 255}, 0));
  eng::Platform::Get().Shutdown();
}

void ExpectPiece(const Piece& got, const Piece& want, const char* what) {
  const float g[8] = {got.sl, got.sr, got.st, got.sb, got.dl, got.dr, got.db, got.dt};
  const float w[8] = {want.sl, want.sr, want.st, want.sb, want.dl, want.dr, want.db, want.dt};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(g[i], w[i], 1e-3f) << what << " field " << i;
}

TEST(Pieces, TextureWindows) {
  struct Case {
    const char* what;
    Vec2 offset, scale;
    std::vector<Piece> expect;  // on a 64 x 32 texture, 2 x 1 units, centred
  };
  const std::vector<Case> cases = {
      {"whole picture", {0, 0}, {1, 1}, {{0, 64, 0, 32, -1, 1, -0.5f, 0.5f}}},
      // A sheet of 4 x 2 tiles: column 1 of the top row, then of the bottom row.
      {"sheet tile, top row", {0.25f, 0.5f}, {0.25f, 0.5f}, {{16, 32, 0, 16, -1, 1, -0.5f, 0.5f}}},
      {"sheet tile, bottom row", {0.25f, 0.0f}, {0.25f, 0.5f}, {{16, 32, 16, 32, -1, 1, -0.5f, 0.5f}}},
      {"scrolled: wraps around",
       {0.75f, 0},
       {0.5f, 1},
       {{48, 64, 0, 32, -1, 0, -0.5f, 0.5f}, {0, 16, 0, 32, 0, 1, -0.5f, 0.5f}}},
      {"negative scale mirrors", {1, 0}, {-1, 1}, {{64, 0, 0, 32, -1, 1, -0.5f, 0.5f}}},
      {"nothing for a zero window", {0, 0}, {0, 1}, {}},
  };
  for (const Case& c : cases) {
    const auto got = eng::render::WindowPieces({2, 1}, {0.5f, 0.5f}, c.offset, c.scale, 64, 32);
    ASSERT_EQ(got.size(), c.expect.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) ExpectPiece(got[i], c.expect[i], c.what);
  }
  // A pivot at the left end puts the object at the picture's left edge.
  const auto arrow = eng::render::WindowPieces({2, 1}, {0, 0.5f}, {0, 0}, {1, 1}, 64, 32);
  ExpectPiece(arrow.at(0), {0, 64, 0, 32, 0, 2, -0.5f, 0.5f}, "left pivot");
}

TEST(Pieces, SlicedBoardKeepsCornersAndClipsByFill) {
  // 128 x 128 board with 40-pixel borders at 128 pixels a unit, drawn 4 x 2.
  auto pieces = eng::render::SlicedPieces({4, 2}, {0.5f, 0.5f}, 128, 128, 40, 128.0f);
  ASSERT_EQ(pieces.size(), 9u);
  const float b = 40.0f / 128.0f;
  ExpectPiece(pieces[0], {0, 40, 88, 128, -2, -2 + b, -1, -1 + b}, "bottom-left corner");
  ExpectPiece(pieces[4], {40, 88, 40, 88, -2 + b, 2 - b, -1 + b, 1 - b}, "middle");
  ExpectPiece(pieces[8], {88, 128, 0, 40, 2 - b, 2, 1 - b, 1}, "top-right corner");
  // Smaller than two borders: the corners shrink to fit, nothing in between.
  EXPECT_EQ(eng::render::SlicedPieces({0.5f, 0.5f}, {0.5f, 0.5f}, 128, 128, 40, 128.0f).size(), 4u);

  // Fill: the left 30 percent of the board.
  eng::render::ClipPieces(pieces, eng::FillMethod::Horizontal, 0.3f, {4, 2}, {0.5f, 0.5f});
  ASSERT_EQ(pieces.size(), 6u);  // left column and part of the middle column
  for (const Piece& p : pieces) EXPECT_LE(p.dr, -2 + 1.2f + 1e-4f);
  const float t = (-0.8f - (-2 + b)) / (4 - 2 * b);
  ExpectPiece(pieces[1], {40, 40 + t * 48, 88, 128, -2 + b, -0.8f, -1, -1 + b}, "middle column cut");
}

}  // namespace
