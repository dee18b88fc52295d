// Drawing the busiest frame of the level-25 battle, and what drawing does to
// the game around it:
//   DrawSoftware   the painter's own rasteriser into a 1280x720 surface;
//   DrawOpenGL     the same frame through SDL's OpenGL renderer in a hidden
//                  window (skipped when none can be made, e.g. no display);
//   FirstDraw      a fresh painter's first frame beside the median of the
//                  frames after it (pictures are made ahead, so they match);
//   DrawnVsUndrawn game frames after a draw, beside game frames after none,
//                  taken in turn frame by frame (the ratio shows what
//                  drawing evicts from the caches the game works in).
// Each prints its figure as a line of its own after the table.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Battle.h"
#include "engine/Render.h"
#include "engine/RendererPictures.h"
#include "engine/RendererSdl.h"
#include "engine/Scene.h"

namespace {

constexpr int LEVEL = 25;
constexpr long LEVEL_FRAME_CAP = 60L * 60L * 10L;
constexpr int DRAW_WIDTH = 1280, DRAW_HEIGHT = 720;
// Targets: software drawing of the busiest frame, and game frames with
// drawing between them against game frames without.
constexpr double SOFTWARE_TARGET_MS = 4.0;
constexpr double DRAWN_TARGET_RATIO = 1.3;
// Stretches of game frames taken in turn (drawn, undrawn, waited), and
// the frames of each kind in a stretch.
constexpr int STRETCHES = 12;
constexpr int STRETCH_FRAMES = 30;
// Frames drawn after a fresh painter's first.
constexpr int LATER_DRAWS = 60;

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Lines printed once every benchmark has run (the program's own figures
// come first).
struct FigurePrinter {
  std::vector<std::string> lines;
  ~FigurePrinter() {
    if (lines.empty()) return;
    std::printf("\n");
    for (const std::string& l : lines) std::printf("%s\n", l.c_str());
    std::fflush(stdout);
  }
} figures;

template <typename... A>
void Figure(const char* fmt, A... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, args...);
  figures.lines.emplace_back(buf);
}

long BusiestFrame() {
  static const long frame = [] {
    const bench::LevelRun r = bench::PlayWholeLevel(LEVEL, LEVEL_FRAME_CAP);
    return r.busiestFrame;
  }();
  return frame;
}

void ToBusiest() {
  eng::render::StartMakingPictures();
  bench::PlayTo(LEVEL, BusiestFrame());
}

// A software target as the game makes one for headless screenshots.
struct SoftwareTarget {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, DRAW_WIDTH, DRAW_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  ~SoftwareTarget() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

void DrawSoftware(benchmark::State& state) {
  ToBusiest();
  SoftwareTarget target;
  if (!target.renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  eng::render::Painter painter(target.renderer, target.surface);
  eng::Scene& scene = bench::CurrentScene();
  eng::FitCameraToScreen(scene.camera(), DRAW_WIDTH, DRAW_HEIGHT);
  painter.DrawScene(scene);
  std::vector<double> times;
  for (auto _ : state) {
    const auto t = Clock::now();
    painter.DrawScene(scene);
    SDL_RenderFlush(target.renderer);
    times.push_back(Since(t));
  }
  const double ms = bench::Median(times) * 1e3;
  state.counters["median_ms"] = ms;
  Figure(
      "software drawing of the busiest frame at %dx%d (own rasteriser, one core): median %.2f ms, best %.2f ms "
      "(target at most %.1f)%s",
      DRAW_WIDTH, DRAW_HEIGHT, ms, *std::min_element(times.begin(), times.end()) * 1e3, SOFTWARE_TARGET_MS,
      ms <= SOFTWARE_TARGET_MS ? "" : "  <- over");
}

void DrawOpenGL(benchmark::State& state) {
  ToBusiest();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Figure("OpenGL drawing: skipped, no display (%s)", SDL_GetError());
    state.SkipWithError("no display for an OpenGL renderer");
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, DRAW_WIDTH, DRAW_HEIGHT, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != "opengl") {
    Figure("OpenGL drawing: skipped, no OpenGL renderer could be made (%s)", SDL_GetError());
    state.SkipWithError("no OpenGL renderer");
  } else {
    {
      eng::render::Painter painter(renderer);
      eng::Scene& scene = bench::CurrentScene();
      eng::FitCameraToScreen(scene.camera(), DRAW_WIDTH, DRAW_HEIGHT);
      painter.DrawScene(scene);
      Uint32 pixel = 0;
      const SDL_Rect one{0, 0, 1, 1};
      std::vector<double> times;
      for (auto _ : state) {
        const auto t = Clock::now();
        painter.DrawScene(scene);
        // Reading a pixel back waits until the frame is really drawn.
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        times.push_back(Since(t));
      }
      state.counters["median_ms"] = bench::Median(times) * 1e3;
      Figure("OpenGL drawing of the busiest frame at %dx%d (SDL's opengl renderer): median %.2f ms", DRAW_WIDTH,
             DRAW_HEIGHT, bench::Median(times) * 1e3);
    }
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Draws `frames` frames of play, one after each game frame; their median.
double LaterDraws(eng::render::Painter& painter, int frames) {
  std::vector<double> later;
  for (int i = 0; i < frames; ++i) {
    bench::RunOneFrame();
    eng::Scene& scene = bench::CurrentScene();
    eng::FitCameraToScreen(scene.camera(), DRAW_WIDTH, DRAW_HEIGHT);
    const auto t = Clock::now();
    painter.DrawScene(scene);
    later.push_back(Since(t));
  }
  return bench::Median(later);
}

double TimedDraw(eng::render::Painter& painter) {
  eng::Scene& scene = bench::CurrentScene();
  eng::FitCameraToScreen(scene.camera(), DRAW_WIDTH, DRAW_HEIGHT);
  const auto t = Clock::now();
  painter.DrawScene(scene);
  return Since(t);
}

// The first frame of the battle screen drawn by a fresh painter (as at the
// start of a process), and by a painter that drew a screen before (a level
// started anew), each beside the median of the frames after it.
void FirstDraw(benchmark::State& state) {
  for (auto _ : state) {
    SoftwareTarget target;
    eng::render::Painter painter(target.renderer, target.surface);
    bench::StartLevel(LEVEL);
    bench::RunOneFrame();
    // As the program starts: pictures made by then.
    eng::render::StartMakingPictures();
    eng::render::WaitForPictures();
    const double first = TimedDraw(painter);
    const double firstLater = LaterDraws(painter, LATER_DRAWS);
    bench::StartLevel(LEVEL);
    bench::RunOneFrame();
    const double again = TimedDraw(painter);
    const double againLater = LaterDraws(painter, LATER_DRAWS);
    state.counters["first_ms"] = first * 1e3;
    state.counters["new_screen_ms"] = again * 1e3;
    state.counters["median_ms"] = againLater * 1e3;
    Figure(
        "first draw of the battle screen: %.2f ms by a fresh painter (later %.2f ms, x%.2f), %.2f ms as a new "
        "screen (later %.2f ms, x%.2f)",
        first * 1e3, firstLater * 1e3, first / firstLater, again * 1e3, againLater * 1e3, again / againLater);
  }
}

// Game frames of three kinds, taken in turn frame by frame: after a draw,
// after nothing (straight after the last frame), and after a busy wait as
// long as the last draw (touching no memory). Neighbouring frames play
// nearly the same moment of the battle, so each kind meets the same battle
// and the ratio of their medians is what the draw alone costs the frame
// after it. The wait shows what time alone costs the next frame on this
// machine (other processes use the caches meanwhile); the draw's own share
// is drawn / waited. The spread is the ratio within each of the stretches
// the frames are cut into.
void DrawnVsUndrawn(benchmark::State& state) {
  ToBusiest();
  SoftwareTarget target;
  eng::render::Painter painter(target.renderer, target.surface);
  enum Kind { DRAWN, UNDRAWN, WAITED, KINDS };
  for (auto _ : state) {
    std::vector<double> spent[KINDS];
    std::vector<double> stretchRatios;
    double lastDraw = 0.0;
    for (int stretch = 0; stretch < STRETCHES; ++stretch) {
      std::vector<double> here[KINDS];
      for (int f = 0; f < STRETCH_FRAMES * KINDS; ++f) {
        const Kind kind = static_cast<Kind>(f % KINDS);
        if (kind == DRAWN) {
          eng::Scene& scene = bench::CurrentScene();
          eng::FitCameraToScreen(scene.camera(), DRAW_WIDTH, DRAW_HEIGHT);
          const auto t = Clock::now();
          painter.DrawScene(scene);
          lastDraw = Since(t);
        } else if (kind == WAITED) {
          const auto t = Clock::now();
          while (Since(t) < lastDraw) {
          }
        }
        const auto t = Clock::now();
        bench::RunOneFrame();
        here[kind].push_back(Since(t));
      }
      stretchRatios.push_back(bench::Median(here[DRAWN]) / bench::Median(here[UNDRAWN]));
      for (int k = 0; k < KINDS; ++k) spent[k].insert(spent[k].end(), here[k].begin(), here[k].end());
    }
    const double d = bench::Median(spent[DRAWN]), u = bench::Median(spent[UNDRAWN]), w = bench::Median(spent[WAITED]);
    std::sort(stretchRatios.begin(), stretchRatios.end());
    state.counters["drawn_us"] = d * 1e6;
    state.counters["undrawn_us"] = u * 1e6;
    state.counters["waited_us"] = w * 1e6;
    state.counters["ratio"] = d / u;
    Figure(
        "game frame with a draw between frames / without (frames taken in turn, medians): %.0f us / %.0f us = "
        "%.2f (%d stretches %.2f..%.2f; target under %.1f)%s",
        d * 1e6, u * 1e6, d / u, STRETCHES, stretchRatios.front(), stretchRatios.back(), DRAWN_TARGET_RATIO,
        d / u < DRAWN_TARGET_RATIO ? "" : "  <- over");
    Figure("  with a busy wait as long as the draw instead: %.0f us (x%.2f of without); the draw's own share x%.2f",
           w * 1e6, w / u, d / w);
  }
}

}  // namespace

BENCHMARK(DrawSoftware)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawOpenGL)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstDraw)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnVsUndrawn)->Iterations(1)->Unit(benchmark::kMillisecond);
