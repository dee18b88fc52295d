#pragma once
// The battle the benchmarks measure: one level played headless by the
// built-in player in this process, frame by frame as the program's own loop
// runs it (input, pointer routing, the scene's frame, the pending screen),
// without drawing.
#include <box2d/box2d.h>

#include <memory>
#include <string>

#include "flow/GameStatus.h"

namespace eng {
class Scene;
}

namespace bench {

// Sets the engine up once for headless play (a fresh data folder, muted).
void SetUpEngine();

// Starts `level` anew from a fresh store, as `--play --autoplay --level N`.
void StartLevel(int level);
// One frame of the program's loop (1/60 s, no drawing).
void RunOneFrame();
GameStatus Status();
long Frame();  // frames since the level started
eng::Scene& CurrentScene();

// What the physics world holds at the moment.
struct WorldCount {
  int bodies = 0;
  int awakeBodies = 0;
  int fixtures = 0;
  int joints = 0;
  int contacts = 0;
};
WorldCount CountWorld();

// The busiest frame of a level's battle (most bodies, then most contacts)
// and what one whole run of the level cost.
struct LevelRun {
  long busiestFrame = -1;
  WorldCount busiest;
  long frames = 0;          // to DISPLAY_WIN (or the cap)
  double wallSeconds = 0.0;
  bool won = false;
  double RealTimeFactor() const { return wallSeconds > 0.0 ? frames / 60.0 / wallSeconds : 0.0; }
};
LevelRun PlayWholeLevel(int level, long frameCap);

// Plays `level` anew up to (and including) frame `frame`.
void PlayTo(int level, long frame);

// A world of raw Box2D with copies of every body, fixture and joint of the
// game's world as they are now (collision filtering by the same layer
// matrix, as category and mask bits), stepped as the game steps its world.
std::unique_ptr<b2World> SnapshotWorld();
void StepRaw(b2World& world);

}  // namespace bench
