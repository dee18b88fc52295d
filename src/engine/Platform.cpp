// The window, its events, drawing and screenshots on SDL. Headless runs
// draw in software into a surface of the asked size, without any window;
// screenshots always draw in software, so they look the same either way.
#include "engine/Platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/OutFile.h"
#include "engine/Render.h"
#include "engine/RendererSdl.h"
#include "engine/Scene.h"

namespace eng {

namespace {
constexpr const char* kWindowTitle = "blockboat";
// In window units, not pixels; the two differ on a high-density canvas.
constexpr int kMinWindowW = 320, kMinWindowH = 180;
#ifdef __EMSCRIPTEN__
// In a page the canvas takes the size the page gives it, drawn at the
// screen's own pixel density (sharp on phones).
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE;
#endif

struct KeyRow {
  SDL_Keycode sdl;
  Key key;
};
// Several SDL keys may share one Key, as both Enter keys do, but each SDL key should have one row
// since the first match wins. The size must follow the rows: too many rows do not compile, too few
// leave zeroed ones at the end.
constexpr std::array<KeyRow, 46> kKeys{{
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_z, Key::Z},
    {SDLK_x, Key::X},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_F11, Key::F11},
    {SDLK_DELETE, Key::Delete},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_r, Key::R},
    {SDLK_w, Key::W},
    {SDLK_q, Key::Q},
    {SDLK_e, Key::E},
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
    {SDLK_s, Key::S},
    {SDLK_0, Key::Num0},
    {SDLK_1, Key::Num1},
    {SDLK_2, Key::Num2},
    {SDLK_3, Key::Num3},
    {SDLK_4, Key::Num4},
    {SDLK_5, Key::Num5},
    {SDLK_6, Key::Num6},
    {SDLK_7, Key::Num7},
    {SDLK_8, Key::Num8},
    {SDLK_9, Key::Num9},
    {SDLK_KP_0, Key::Num0},
    {SDLK_KP_1, Key::Num1},
    {SDLK_KP_2, Key::Num2},
    {SDLK_KP_3, Key::Num3},
    {SDLK_KP_4, Key::Num4},
    {SDLK_KP_5, Key::Num5},
    {SDLK_KP_6, Key::Num6},
    {SDLK_KP_7, Key::Num7},
    {SDLK_KP_8, Key::Num8},
    {SDLK_KP_9, Key::Num9},
    {SDLK_MINUS, Key::Minus},
    {SDLK_KP_MINUS, Key::Minus},
    {SDLK_PLUS, Key::Plus},
    {SDLK_EQUALS, Key::Plus},
    {SDLK_KP_PLUS, Key::Plus},
    {SDLK_AC_BACK, Key::Back},
}};
}  // namespace

// ---------------------------------------------------------------- events

namespace render {

// Gives the small number held by a finger, or -1 when the finger is not down.
int FingerTable::Find(SDL_FingerID id) const {
  for (auto& [f, n] : ids_)
    if (f == id) return n;
  return -1;
}

// Gives a finger the lowest number not in use, so numbers stay small however SDL picks its ids.
// With 0 and 1 held, lifting 0 and putting down a new finger gives that one 0 again. A finger
// already known keeps its number.
int FingerTable::Acquire(SDL_FingerID id) {
  if (int n = Find(id); n >= 0) return n;
  int n = 0;
  while (std::any_of(ids_.begin(), ids_.end(), [n](auto& p) { return p.second == n; })) ++n;
  ids_.push_back({id, n});
  return n;
}

// Frees the number for the next finger, so anything that needs it must call Find() first. An
// unknown id is ignored.
void FingerTable::Release(SDL_FingerID id) {
  std::erase_if(ids_, [id](auto& p) { return p.first == id; });
}

// Turns mouse positions from window units into pixels, in place. With 800 units across 1600 pixels
// sx is 2, and x = 100 becomes 200. Finger events are left alone because SDL reports them as
// fractions of the window.
void MouseToPixels(SDL_Event& e, float sx, float sy) {
  const auto scale = [](Sint32& v, float by) { v = static_cast<Sint32>(std::lround(static_cast<float>(v) * by)); };
  if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
    scale(e.button.x, sx);
    scale(e.button.y, sy);
  } else if (e.type == SDL_MOUSEMOTION) {
    scale(e.motion.x, sx);
    scale(e.motion.y, sy);
  }
}

// Keys without a row come back as Unknown, which TranslateEvent() keeps away from Input.
Key KeyFromSdl(SDL_Keycode k) {
  for (const KeyRow& r : kKeys)
    if (r.sdl == k) return r.key;
  return Key::Unknown;
}

// Passes player input straight to Input and returns only what the window itself must do, so it
// needs no window of its own. Mouse positions must already be in pixels; screenW and screenH serve
// to scale fingers.
WindowRequest TranslateEvent(const SDL_Event& e, Input& in, FingerTable& fingers, int screenW, int screenH) {
  // SDL gives finger positions from 0 to 1: x = 0.5 on a screen 1280 wide is pixel 640.
  const auto fingerPx = [&](float x, float y) { return Vec2{x * screenW, y * screenH}; };
  switch (e.type) {
    case SDL_QUIT: return WindowRequest::Quit;
    case SDL_WINDOWEVENT:
      // SDL can send both events for one resize. Answering twice does no harm, as the caller
      // merely reads the size again.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
        return WindowRequest::Resized;
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return WindowRequest::Quit;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.FocusLost();
      return WindowRequest::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A touch also arrives as a made-up mouse press; the touch counts.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return WindowRequest::None;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        in.MouseDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      else
        in.MouseUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      return WindowRequest::None;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return WindowRequest::None;
      in.MouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      return WindowRequest::None;
    case SDL_FINGERDOWN:
      // The reverse of the made-up mouse press: a touch derived from the mouse is dropped, or one
      // click would count twice.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return WindowRequest::None;
      in.TouchDown(fingers.Acquire(e.tfinger.fingerId), fingerPx(e.tfinger.x, e.tfinger.y));
      return WindowRequest::None;
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return WindowRequest::None;
      // A finger whose press was not seen has no number, so its motion is dropped rather than
      // given a new one.
      if (const int n = fingers.Find(e.tfinger.fingerId); n >= 0) in.TouchMove(n, fingerPx(e.tfinger.x, e.tfinger.y));
      return WindowRequest::None;
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return WindowRequest::None;
      // The number is looked up before Release() forgets it, so Input ends the same touch it saw
      // begin.
      if (const int n = fingers.Find(e.tfinger.fingerId); n >= 0) {
        in.TouchUp(n, fingerPx(e.tfinger.x, e.tfinger.y));
        fingers.Release(e.tfinger.fingerId);
      }
      return WindowRequest::None;
    case SDL_KEYDOWN: {
      // A held key makes SDL repeat the press; Input gets just the first.
      if (e.key.repeat) return WindowRequest::None;
      const Key k = KeyFromSdl(e.key.keysym.sym);
      if (k != Key::Unknown) in.KeyDown(k);
      // Only the main Enter key counts here, not the keypad's. Input has already received the
      // Enter press by now, and likewise F11.
      const bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
      return k == Key::F11 || altEnter ? WindowRequest::ToggleFullscreen : WindowRequest::None;
    }
    case SDL_KEYUP: {
      const Key k = KeyFromSdl(e.key.keysym.sym);
      if (k != Key::Unknown) in.KeyUp(k);
      return WindowRequest::None;
    }
    default: return WindowRequest::None;
  }
}

}  // namespace render

// ---------------------------------------------------------------- platform

struct Platform::Impl {
  // Stays true even if the window or its renderer then fails, so that Shutdown() still closes the
  // subsystems.
  bool video = false;  // SDL's video started (a window run)
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // the window's, or the headless surface's
  // Also used when a window was asked for but could not be had; null while drawing into a window.
  SDL_Surface* surface = nullptr;    // headless target
  std::unique_ptr<render::Painter> painter;
  // Software target for screenshots of a window run, made on first use.
  SDL_Surface* shotSurface = nullptr;
  // Kept apart from the window's renderer, since SDL textures belong to the renderer that made
  // them. Its painter is separate for the same reason.
  SDL_Renderer* shotRenderer = nullptr;
  std::unique_ptr<render::Painter> shotPainter;
  render::FingerTable fingers;

  // Goes from user to used: the painter draws with the renderer, and the renderer draws into the
  // surface. Clearing the pointers lets Screenshot() make a new target and allows repeated calls.
  void DropShotTarget() {
    shotPainter.reset();
    if (shotRenderer) SDL_DestroyRenderer(shotRenderer);
    if (shotSurface) SDL_FreeSurface(shotSurface);
    shotRenderer = nullptr;
    shotSurface = nullptr;
  }
};

namespace {

// A software renderer drawing into a new surface of w x h pixels.
bool MakeSoftwareTarget(int w, int h, SDL_Surface*& surface, SDL_Renderer*& renderer) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  // The renderer keeps pointing at the surface without owning it, so the caller must free both,
  // renderer first. On failure nothing is left to free.
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    surface = nullptr;
    return false;
  }
  // A new SDL renderer overwrites what lies beneath; blending has to be switched on for
  // translucent fills and lines.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return true;
}

#ifdef __EMSCRIPTEN__
// A page has nowhere to put a file; the browser build leaves the PNG writer out.
bool SavePng(SDL_Renderer*, int, int, const std::string&, std::string& error) {
  error = "no screenshots in a browser";
  return false;
}
#else
// SDL stream appending what is written to a byte string (the PNG is made
// in memory, so that a file is only written once it is complete).
SDL_RWops* OpenMemoryWriter(std::string& bytes) {
  // Only the address of the string is stored, so it must outlive the stream.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  // Size, seek and read answer with failure or nothing: the stream can only be appended to.
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t n) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * n);
    // SDL counts items here, not bytes: 4 items of 8 bytes append 32 bytes and return 4.
    return n;
  };
  // Frees the stream alone; the collected bytes stay with the caller.
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

// Reads the drawn pixels back, makes them opaque, encodes them in memory and only then touches the
// disk. Each SDL failure puts its reason in error.
bool SavePng(SDL_Renderer* r, int w, int h, const std::string& path, std::string& error) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) {
    error = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) == 0;
  if (!ok) error = SDL_GetError();
  std::string png;
  if (ok) {
    // What the player sees is opaque.
    auto* px = static_cast<Uint8*>(out->pixels);
    // RGBA32 means the bytes R, G, B, A in that order on any machine, so alpha is the fourth:
    // pixel x = 2 of the first row has it at byte 11. Rows are stepped by pitch because they may
    // be padded.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[y * out->pitch + x * 4 + 3] = 255;
    SDL_RWops* rw = OpenMemoryWriter(png);
    // The final 1 makes SDL_image close the stream, so it is not closed again here.
    ok = rw && IMG_SavePNG_RW(out, rw, 1) == 0;
    if (!ok) error = IMG_GetError();
  }
  // Freed before the result is looked at, so that success and failure both release it.
  SDL_FreeSurface(out);
  if (!ok) return false;
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent and skips this. The error code keeps a failure from throwing;
  // the write that follows decides the result.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return WriteWholeFile(path, png, error);
}
#endif

}  // namespace

Platform& Platform::Get() {
  static Platform p;
  return p;
}

// False means the display, window or drawing surface had a problem, yet drawing may still work:
// when the window fails, a surface takes its place. Font and sound trouble do not change the
// result.
bool Platform::Init(const Options& o) {
  (void)Now();  // starts the clock
  // A second Init() starts over instead of leaking the first window.
  if (impl_) Shutdown();
  impl_ = new Impl;
  // Sizes below one pixel are raised to 1, as a surface needs some area: 0 x 720 becomes 1 x 720.
  width_ = std::max(1, o.width);
  height_ = std::max(1, o.height);
  fullscreen_ = false;
  // Read by SDL when a texture is created, so it must be set before anything is drawn.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!TTF_WasInit() && TTF_Init() != 0) LogError(std::string("cannot start the font library: ") + TTF_GetError());
  bool ok = true;
  if (!o.headless) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      LogError(std::string("cannot start the display: ") + SDL_GetError());
      ok = false;
    } else {
      impl_->video = true;
      impl_->window =
          SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, kWindowFlags);
      if (!impl_->window) {
        LogError(std::string("cannot open the window: ") + SDL_GetError());
        ok = false;
      } else {
        SDL_SetWindowMinimumSize(impl_->window, kMinWindowW, kMinWindowH);
        impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // A window drawn in software is preferred over having no window at all.
        if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
        if (!impl_->renderer) {
          LogError(std::string("cannot draw into the window: ") + SDL_GetError());
          ok = false;
        } else {
          // From here on width_ and height_ are pixels, which may be more than the window units
          // asked for.
          SDL_GetRendererOutputSize(impl_->renderer, &width_, &height_);
        }
      }
    }
  }
  if (!impl_->renderer) {
    // Headless, or no window could be had: draw into a surface.
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_->window = nullptr;
    if (!MakeSoftwareTarget(width_, height_, impl_->surface, impl_->renderer)) {
      LogError(std::string("cannot make the drawing surface: ") + SDL_GetError());
      ok = false;
    }
  }
  // The surface is null when drawing into a window.
  if (impl_->renderer) impl_->painter = std::make_unique<render::Painter>(impl_->renderer, impl_->surface);
  if (impl_->window) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl_->renderer, &info) == 0)
      Log(std::string("drawing with the ") + (info.name ? info.name : "unknown") + " renderer" +
          ((info.flags & SDL_RENDERER_SOFTWARE) ? " (no acceleration: the game rasterises in software)"
                                                : " (accelerated)"));
  }
  // Pictures are made ahead, off the frame, whenever something will be drawn.
  if (impl_->window || !o.screenshots.empty()) render::StartMakingPictures();
  // Remembered so that Shutdown() closes sound only if it was opened here.
  audioOpen_ = (!o.headless && !o.mute) ? OpenAudio() : false;
  return ok;
}

// Takes things down in order of use: painters before renderers, renderers before the surface or
// window they draw into, and the video subsystem after the window. A second call finds impl_ null
// and returns.
void Platform::Shutdown() {
  if (!impl_) return;
  if (audioOpen_) CloseAudio();
  audioOpen_ = false;
  impl_->DropShotTarget();
  impl_->painter.reset();
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // Fonts have to be closed while the font library is still running.
  render::CloseFonts();
  if (TTF_WasInit()) TTF_Quit();
  delete impl_;
  impl_ = nullptr;
}

// Empties the whole queue even after a quit request, and returns false if one was among the
// events. Without video there is nothing to poll, so a headless run always counts as open.
bool Platform::PollEvents(Input& input) {
  if (!impl_ || !impl_->video) return true;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Asked anew for every event, since a resize earlier in the queue changes the ratio. A window
    // of 1280 x 720 units with 2560 x 1440 pixels scales the mouse by 2 both ways.
    int unitsW = 0, unitsH = 0;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &unitsW, &unitsH);
    if (unitsW > 0 && unitsH > 0 && (unitsW != width_ || unitsH != height_))
      render::MouseToPixels(e, static_cast<float>(width_) / static_cast<float>(unitsW),
                            static_cast<float>(height_) / static_cast<float>(unitsH));
    switch (render::TranslateEvent(e, input, impl_->fingers, width_, height_)) {
      case render::WindowRequest::Quit: open = false; break;
      case render::WindowRequest::ToggleFullscreen: SetFullscreen(!fullscreen_); break;
      case render::WindowRequest::Resized:
        // Later events in this same loop are then scaled to the new size.
        if (impl_->renderer && impl_->window) SDL_GetRendererOutputSize(impl_->renderer, &width_, &height_);
        break;
      case render::WindowRequest::None: break;
    }
  }
  // Input of this frame is read through the camera: fit it to the window now.
  if (E().hasScene()) FitCameraToScreen(E().scene().camera(), width_, height_);
  return open;
}

void Platform::Render(Scene& scene) {
  // Done before the early return, so the camera matches the screen size in headless runs as well.
  FitCameraToScreen(scene.camera(), width_, height_);
  // Headless, nobody looks: screenshots draw on their own.
  if (!impl_ || !impl_->window || !impl_->painter) return;
  impl_->painter->DrawScene(scene);
  // With the accelerated renderer this waits for the screen's refresh, which paces the frames.
  SDL_RenderPresent(impl_->renderer);
}

// False without a window, because Render() draws nothing then.
bool Platform::PrepareNextPicture() {
  return impl_ && impl_->window && impl_->painter && impl_->painter->PrepareNextPicture();
}

// Headless, the main surface is drawn into; with a window, a separate software target of the same
// size is used, so the picture on screen is not disturbed.
bool Platform::Screenshot(Scene& scene, const std::string& path, std::string* error) {
  std::string ignored;
  std::string& why = error ? *error : ignored;
  // Set in advance for the early returns below; SavePng() replaces it with its own reason. Callers
  // should go by the returned value, not by whether the text is empty.
  why = "no drawing surface";
  if (!impl_) return false;
  FitCameraToScreen(scene.camera(), width_, height_);
  SDL_Renderer* r = nullptr;
  render::Painter* painter = nullptr;
  if (!impl_->window) {
    r = impl_->renderer;
    painter = impl_->painter.get();
  } else {
    // A target made for 1280 x 720 cannot serve once the window is 1920 x 1080, so it is dropped
    // and made again below.
    if (impl_->shotSurface && (impl_->shotSurface->w != width_ || impl_->shotSurface->h != height_))
      impl_->DropShotTarget();
    if (!impl_->shotRenderer) {
      if (!MakeSoftwareTarget(width_, height_, impl_->shotSurface, impl_->shotRenderer)) return false;
      impl_->shotPainter = std::make_unique<render::Painter>(impl_->shotRenderer, impl_->shotSurface);
    }
    r = impl_->shotRenderer;
    painter = impl_->shotPainter.get();
  }
  if (!r || !painter) return false;
  painter->DrawScene(scene);
  // SDL may hold drawing commands back in a batch; this carries them out before the pixels are
  // read.
  SDL_RenderFlush(r);
  return SavePng(r, width_, height_, path, why);
}

// SDL hands over a string that must go back through SDL_free, hence the copy. Empty when SDL
// cannot tell.
std::string ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string out = base;
  SDL_free(base);
  return out;
}

// SDL creates the folder if it is not there yet. Empty on failure.
std::string PreferenceFolder() {
  char* p = SDL_GetPrefPath("blockboat", "blockboat");
  if (!p) return {};
  std::string out = p;
  SDL_free(p);
  return out;
}

std::string PreferredLanguage() {
#if SDL_VERSION_ATLEAST(2, 0, 14)
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  // The list is in order of preference, so the first entry counts. Only the language is taken, not
  // the country: en with GB gives "en".
  std::string language = locales[0].language ? locales[0].language : "";
  // The list and its strings are one block, so a single free is enough.
  SDL_free(locales);
  return language;
#else
  return {};
#endif
}

void SleepSeconds(double seconds) {
  // SDL waits in whole milliseconds and the fraction is cut off: 0.0167 s becomes 16 ms. The check
  // also keeps negative times from the unsigned cast, where they have no valid value.
  if (seconds > 0.0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

bool WritePng(const uint32_t* rgba, int width, int height, const std::string& path) {
  // The surface borrows the caller's pixels, and freeing it leaves them alone. Rows must be packed
  // without padding. RGBA8888 puts red in the top byte of each number, so opaque red is
  // 0xFF0000FF; this differs from the byte order of RGBA32 on little-endian machines.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_RGBA8888);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

double Platform::Now() const {
  // Set by the first call, which Init() makes sure happens early. The steady clock does not jump
  // when the system time is changed.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Platform::SetFullscreen(bool on) {
  if (!impl_ || !impl_->window) {
    // Without a window the wish is merely noted.
    fullscreen_ = on;
    return;
  }
  // The desktop kind of full screen keeps the display's resolution and stretches the window over
  // it. On failure fullscreen_ stays as it was, so the next toggle tries the same switch again.
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    LogError(std::string("cannot switch full screen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
  // Read at once, so the camera fits the new size without waiting for the resize event.
  SDL_GetRendererOutputSize(impl_->renderer, &width_, &height_);
  if (E().hasScene()) FitCameraToScreen(E().scene().camera(), width_, height_);
}

}  // namespace eng
