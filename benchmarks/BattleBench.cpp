// The cost of the busiest battle (level index 25, played by the built-in
// player), side by side in one run:
//   GameAgainstRaw  one whole game frame (no drawing, the built-in player
//                 paused) and one step of the same bodies, fixtures and joints
//                 in a bare Box2D world (the floor: no game code at all),
//                 timed in turns of one-second windows from the same moments;
//   GameFrame     one whole frame of the game (behaviours, physics, particles,
//                 pointer routing), no drawing, the built-in player paused;
//   GameFrameWithPlayer  the same with the built-in player thinking;
//   DrawFrame     drawing that frame in software at 1280x720;
//   ParticleHits  an emitter's frame with N colliding particles among the
//                 scene's bodies.
// Then the figures: game frame / raw step, particle cost per particle, and,
// from whole runs of the level, the frame times (median, the worst stretch,
// the longest frame) and the real-time factor.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Battle.h"
#include "controls/AutoPlayScript.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Platform.h"
#include "engine/Render.h"
#include "engine/RendererSdl.h"
#include "engine/Scene.h"

namespace {

constexpr int LEVEL = 25;
constexpr long LEVEL_FRAME_CAP = 60L * 60L * 10L;
// Frames (or steps) measured from the busiest moment: one second of play.
constexpr int WINDOW = 60;
constexpr int REPETITIONS = 5;
// Game and raw windows timed in turns, from the busiest frame on.
constexpr int PAIRS = 12;
// Whole runs of the level: each frame's figure is its fastest run, so a
// moment the machine gave to another program does not count as the game's.
constexpr int LEVEL_RUNS = 3;
constexpr int STRETCH_FRAMES = 300;
constexpr size_t LONGEST_SHOWN = 5;
constexpr int DRAW_WIDTH = 1280, DRAW_HEIGHT = 720;
// The measuring emitter: particles scattered over the playing field, still
// (however many frames the measurement takes, they stay among the bodies),
// long-lived and surviving their hits, so the count stays put.
constexpr eng::Vec2 FIELD_CENTRE{0.0f, 0.0f};
constexpr eng::Vec2 FIELD_SIZE{17.0f, 8.0f};
constexpr float PARTICLE_SPEED = 0.0f;
// Targets: a game frame costs at most this many raw steps; after a screen's
// first frame no frame outside drawing takes longer than this.
constexpr double FRAME_TARGET_RATIO = 1.3;
constexpr double LONGEST_FRAME_TARGET = 2e-3;  // s

// LEVEL_RUNS whole runs of the level, each in a process of its own that
// plays the battle as a fresh program does (every one the same battle):
// the first run, its frame times the fastest of all runs. Made before this
// process plays anything, so that the busiest frame is the busiest here too.
bench::LevelRun& WholeLevel() {
  static bench::LevelRun run = [] {
    std::optional<bench::LevelRun> first = bench::PlayWholeLevelApart(LEVEL, LEVEL_FRAME_CAP);
    if (!first) {
      std::fprintf(stderr, "cannot play level %d in a process of its own; played here\n", LEVEL);
      return bench::PlayWholeLevel(LEVEL, LEVEL_FRAME_CAP);
    }
    bench::LevelRun r = *first;
    for (int i = 1; i < LEVEL_RUNS; ++i) {
      const std::optional<bench::LevelRun> again = bench::PlayWholeLevelApart(LEVEL, LEVEL_FRAME_CAP);
      if (!again || again->frameSeconds.size() != r.frameSeconds.size()) {
        std::fprintf(stderr, "level %d played differently in run %d (%ld frames, not %ld)\n", LEVEL, i + 1,
                     again ? again->frames : -1L, r.frames);
        continue;
      }
      for (size_t f = 0; f < r.frameSeconds.size(); ++f)
        r.frameSeconds[f] = std::min(r.frameSeconds[f], again->frameSeconds[f]);
      r.wallSeconds = std::min(r.wallSeconds, again->wallSeconds);
    }
    std::fprintf(stderr,
                 "level %d: %ld frames, busiest at frame %ld (%d bodies, %d awake, %d fixtures, %d joints, %d "
                 "contacts)\n",
                 LEVEL, r.frames, r.busiestFrame, r.busiest.bodies, r.busiest.awakeBodies, r.busiest.fixtures,
                 r.busiest.joints, r.busiest.contacts);
    return r;
  }();
  return run;
}

// Brings the game to the busiest frame unless it stands there untouched.
bool atBusiest = false;
void AtBusiest() {
  if (atBusiest) return;
  bench::PlayTo(LEVEL, WholeLevel().busiestFrame);
  atBusiest = true;
}

// Game and raw windows in turns, the built-in player paused as in GameFrame.
std::vector<bench::WindowPair> pairs;
void GameAgainstRaw(benchmark::State& state) {
  AtBusiest();
  atBusiest = false;  // the battle moves on from here
  AutoPlayScript* player = nullptr;
  if (eng::Object* gc = bench::CurrentScene().FindByName("GameController")) player = gc->Get<AutoPlayScript>();
  if (player) player->SetEnabled(false);
  for (auto _ : state) pairs = bench::GameAgainstRaw(PAIRS, WINDOW);
  if (player) player->SetEnabled(true);
  std::vector<double> ratios;
  ratios.reserve(pairs.size());
  for (const bench::WindowPair& p : pairs) ratios.push_back(p.Ratio());
  state.counters["pairs"] = static_cast<double>(pairs.size());
  state.counters["ratio"] = bench::Median(ratios);
}

void DrawFrame(benchmark::State& state) {
  AtBusiest();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, DRAW_WIDTH, DRAW_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  {
    eng::render::Painter painter(renderer, surface);
    eng::Scene& scene = bench::CurrentScene();
    eng::FitCameraToScreen(scene.camera(), DRAW_WIDTH, DRAW_HEIGHT);
    painter.DrawScene(scene);  // the pictures are made once, as in play
    for (auto _ : state) {
      painter.DrawScene(scene);
      SDL_RenderFlush(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

void ParticleHits(benchmark::State& state) {
  AtBusiest();
  const int count = static_cast<int>(state.range(0));
  eng::Scene& scene = bench::CurrentScene();
  eng::Object& holder = scene.CreateObject("BenchParticles");
  holder.SetPosition(FIELD_CENTRE);
  eng::Emitter& e = holder.AddEmitter();
  e.playOnCreate = false;
  e.looping = false;
  e.rateOverTime = 0.0f;
  e.shape = eng::EmitterShape::Box;
  e.shapeBox = FIELD_SIZE;
  e.startSpeed = PARTICLE_SPEED;
  e.startLifetime = 1e6f;
  e.maxParticles = count;
  e.collisionEnabled = true;
  e.collidesWith = eng::LayerMask({"PlayerBlock", "EnemyBlock"});
  e.killOnCollision = false;
  e.Emit(count);
  for (auto _ : state) e.Simulate(eng::kFixedStep);
  state.counters["particles"] = e.particleCount();
  state.SetItemsProcessed(state.iterations() * count);
  // Out of every later frame at once, gone at the end of the next.
  holder.SetActive(false);
  scene.Destroy(&holder);
}

// The game's own frame: the built-in player sits still for that second (a
// player's thinking is no cost of the game); with the player, its share shows.
void RunFrames(benchmark::State& state, bool withPlayer) {
  AtBusiest();
  atBusiest = false;  // the battle moves on from here
  AutoPlayScript* player = nullptr;
  if (eng::Object* gc = bench::CurrentScene().FindByName("GameController")) player = gc->Get<AutoPlayScript>();
  if (player) player->SetEnabled(withPlayer);
  for (auto _ : state) bench::RunOneFrame();
  if (player) player->SetEnabled(true);
  const bench::WorldCount c = bench::CountWorld();
  state.counters["bodies"] = c.bodies;
  state.counters["contacts"] = c.contacts;
}
void GameFrame(benchmark::State& state) { RunFrames(state, false); }
void GameFrameWithPlayer(benchmark::State& state) { RunFrames(state, true); }

// Collects the mean real time per iteration of every run, in seconds.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.iterations <= 0) continue;
      // "GameFrame/iterations:60/repeats:5_median" is kept as "GameFrame".
      std::string name = r.run_name.function_name;
      if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      seconds[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace

// The one-second windows are played again from the busiest frame for each
// repetition; their medians make the figures.
BENCHMARK(GameAgainstRaw)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParticleHits)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrame)
    ->Iterations(WINDOW)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrameWithPlayer)
    ->Iterations(WINDOW)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Collector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  auto get = [&](const std::string& name) {
    auto it = reporter.seconds.find(name);
    return it == reporter.seconds.end() ? 0.0 : it->second;
  };
  const double frame = get("GameFrame");
  const double withPlayer = get("GameFrameWithPlayer");
  const double draw = get("DrawFrame");
  std::printf("\n");
  if (!pairs.empty()) {
    std::vector<double> ratios, games, raws;
    double made = 0.0, destroyed = 0.0;
    for (const bench::WindowPair& p : pairs) {
      ratios.push_back(p.Ratio());
      games.push_back(p.gameFrame);
      raws.push_back(p.rawStep);
      made += p.made;
      destroyed += p.destroyed;
    }
    std::vector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end());
    const double ratio = bench::Median(ratios);
    const size_t n = sorted.size();
    std::printf(
        "game frame / raw Box2D step, %zu one-second windows in turns: median %.2f (all %.2f to %.2f, middle half "
        "%.2f to %.2f; target at most %.1f)%s\n",
        n, ratio, sorted.front(), sorted.back(), sorted[n / 4], sorted[(3 * n) / 4 == n ? n - 1 : (3 * n) / 4],
        FRAME_TARGET_RATIO, ratio <= FRAME_TARGET_RATIO ? "" : "  <- over");
    std::printf(
        "  medians: game frame %.0f us, raw step %.0f us; a window made %.1f bodies and destroyed %.1f, in both\n",
        bench::Median(games) * 1e6, bench::Median(raws) * 1e6, made / n, destroyed / n);
    std::printf("  the busiest second (the first window): game frame %.0f us, raw step %.0f us = %.2f\n",
                pairs.front().gameFrame * 1e6, pairs.front().rawStep * 1e6, pairs.front().Ratio());
  }
  if (frame > 0.0 && withPlayer > 0.0)
    std::printf("with the built-in player: %.0f us a frame (the player's share about %.0f us)\n", withPlayer * 1e6,
                (withPlayer - frame) * 1e6);
  if (draw > 0.0) std::printf("drawing one frame at %dx%d in software: %.2f ms\n", DRAW_WIDTH, DRAW_HEIGHT, draw * 1e3);
  double firstPer = 0.0;
  for (int n : {100, 1000, 10000}) {
    const double t = get("ParticleHits/" + std::to_string(n));
    if (t <= 0.0) continue;
    const double per = t / n * 1e9;
    if (firstPer <= 0.0) firstPer = per;
    std::printf("particle collision, %5d particles: %8.1f us a frame, %6.1f ns a particle (x%.2f of 100)\n", n, t * 1e6,
                per, per / firstPer);
  }
  const bench::LevelRun& run = WholeLevel();
  std::printf("whole level %d (%s): %ld frames = %.1f s of play in %.2f s: real-time factor %.1f\n", LEVEL,
              run.won ? "won" : "not won", run.frames, run.frames / 60.0, run.wallSeconds, run.RealTimeFactor());
  // Frame figures of the whole level without drawing, each frame the fastest of its runs.
  std::vector<double> played;  // screens' first frames left out
  long longestAt = -1, overTarget = 0;
  double longest = 0.0;
  for (size_t f = 0; f < run.frameSeconds.size(); ++f) {
    if (run.screenStart[f]) continue;
    const double t = run.frameSeconds[f];
    played.push_back(t);
    overTarget += t > LONGEST_FRAME_TARGET;
    if (t > longest) {
      longest = t;
      longestAt = static_cast<long>(f) + 1;
    }
  }
  const double median = bench::Median(played);
  const bench::Stretch worst = bench::WorstStretch(run.frameSeconds, STRETCH_FRAMES);
  std::printf(
      "whole level %d frame without drawing (fastest of %d runs): median %.0f us; worst %d-frame stretch %.0f us "
      "a frame (frames %ld to %ld, x%.2f of the median)\n",
      LEVEL, LEVEL_RUNS, median * 1e6, STRETCH_FRAMES, worst.meanSeconds * 1e6, worst.first + 1,
      worst.first + STRETCH_FRAMES, median > 0.0 ? worst.meanSeconds / median : 0.0);
  std::printf(
      "longest frame of the whole level outside drawing, screens' first frames left out: %.2f ms at frame %ld "
      "(target at most %.0f ms; %ld frames over it)%s\n",
      longest * 1e3, longestAt, LONGEST_FRAME_TARGET * 1e3, overTarget,
      longest <= LONGEST_FRAME_TARGET ? "" : "  <- over");
  std::vector<long> order;
  for (size_t f = 0; f < run.frameSeconds.size(); ++f)
    if (!run.screenStart[f]) order.push_back(static_cast<long>(f));
  const size_t shown = std::min<size_t>(LONGEST_SHOWN, order.size());
  std::partial_sort(order.begin(), order.begin() + static_cast<long>(shown), order.end(),
                    [&](long a, long b) { return run.frameSeconds[a] > run.frameSeconds[b]; });
  std::printf("  the %zu longest:", shown);
  for (size_t i = 0; i < shown; ++i)
    std::printf(" frame %ld %.2f ms;", order[i] + 1, run.frameSeconds[static_cast<size_t>(order[i])] * 1e3);
  std::printf("\n");
  // The engine goes down in its own order, as the game's program does.
  eng::E().Shutdown();
  eng::Platform::Get().Shutdown();
  return 0;
}
