// The cost of the busiest battle (level index 25, played by the built-in
// player), side by side in one run:
//   RawBox2D      the same bodies, fixtures and joints in a bare Box2D world,
//                 one step (the floor: no game code at all);
//   GameFrame     one whole frame of the game (behaviours, physics, particles,
//                 pointer routing), no drawing, the built-in player paused;
//   GameFrameWithPlayer  the same with the built-in player thinking;
//   DrawFrame     drawing that frame in software at 1280x720;
//   ParticleHits  an emitter's frame with N colliding particles among the
//                 scene's bodies.
// Then the figures: game frame / raw step, particle cost per particle, and
// the real-time factor of the whole level.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "Battle.h"
#include "controls/AutoPlayScript.h"
#include "engine/Object.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/RendererSdl.h"
#include "engine/Scene.h"

namespace {

constexpr int LEVEL = 25;
constexpr long LEVEL_FRAME_CAP = 60L * 60L * 10L;
// Frames (or steps) measured from the busiest moment: one second of play.
constexpr int WINDOW = 60;
constexpr int REPETITIONS = 5;
constexpr int DRAW_WIDTH = 1280, DRAW_HEIGHT = 720;
// The measuring emitter: particles scattered over the playing field, still
// (however many frames the measurement takes, they stay among the bodies),
// long-lived and surviving their hits, so the count stays put.
constexpr eng::Vec2 FIELD_CENTRE{0.0f, 0.0f};
constexpr eng::Vec2 FIELD_SIZE{17.0f, 8.0f};
constexpr float PARTICLE_SPEED = 0.0f;
// Target: a game frame costs at most this many raw steps.
constexpr double FRAME_TARGET_RATIO = 1.5;

bench::LevelRun& WholeLevel() {
  static bench::LevelRun run = [] {
    bench::LevelRun r = bench::PlayWholeLevel(LEVEL, LEVEL_FRAME_CAP);
    std::fprintf(stderr, "level %d: %ld frames, busiest at frame %ld (%d bodies, %d awake, %d fixtures, %d joints, %d contacts)\n",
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

void RawBox2D(benchmark::State& state) {
  AtBusiest();
  std::unique_ptr<b2World> world = bench::SnapshotWorld();
  for (auto _ : state) bench::StepRaw(*world);
  state.counters["bodies"] = world->GetBodyCount();
  state.counters["contacts"] = world->GetContactCount();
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
BENCHMARK(RawBox2D)->Iterations(WINDOW)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParticleHits)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrame)->Iterations(WINDOW)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrameWithPlayer)->Iterations(WINDOW)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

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
  const double raw = get("RawBox2D");
  const double frame = get("GameFrame");
  const double withPlayer = get("GameFrameWithPlayer");
  const double draw = get("DrawFrame");
  std::printf("\n");
  if (raw > 0.0 && frame > 0.0)
    std::printf("game frame / raw Box2D step: %.0f us / %.0f us = %.2f (target at most %.1f)%s\n", frame * 1e6,
                raw * 1e6, frame / raw, FRAME_TARGET_RATIO, frame / raw <= FRAME_TARGET_RATIO ? "" : "  <- over");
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
    std::printf("particle collision, %5d particles: %8.1f us a frame, %6.1f ns a particle (x%.2f of 100)\n", n,
                t * 1e6, per, per / firstPer);
  }
  const bench::LevelRun& run = WholeLevel();
  std::printf("whole level %d (%s): %ld frames = %.1f s of play in %.2f s: real-time factor %.1f\n", LEVEL,
              run.won ? "won" : "not won", run.frames, run.frames / 60.0, run.wallSeconds, run.RealTimeFactor());
  return 0;
}
