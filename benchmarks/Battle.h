#pragma once
// The battle the benchmarks measure: one level played headless by the
// built-in player in this process, frame by frame as the program's own loop
// runs it (input, pointer routing, the scene's frame, the pending screen),
// without drawing.
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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

// One whole run of a level: its busiest frame (most bodies, then most
// contacts) and the wall time of every frame.
struct LevelRun {
  long busiestFrame = -1;
  WorldCount busiest;
  long frames = 0;  // to DISPLAY_WIN (or the cap)
  double wallSeconds = 0.0;
  bool won = false;
  std::vector<double> frameSeconds;  // [i]: frame i + 1 of the level
  // Frames that load a screen or are the first of one (their pictures and
  // objects are made there): left out of the frame figures.
  std::vector<bool> screenStart;
  double RealTimeFactor() const { return wallSeconds > 0.0 ? frames / 60.0 / wallSeconds : 0.0; }
};
LevelRun PlayWholeLevel(int level, long frameCap);
// The same in a child process forked from this one, so that a run plays the
// battle a fresh program plays: call it before this process plays anything
// (object ids and the engine's clock carry over from one level to the next
// within a process, and the battle with them). None when the child failed.
std::optional<LevelRun> PlayWholeLevelApart(int level, long frameCap);

// Plays `level` anew up to (and including) frame `frame`.
void PlayTo(int level, long frame);

// A game body as it is now, to be made again in a world of raw Box2D:
// collision filtering by the same layer matrix, as category and mask bits.
struct BodyCopy {
  struct Fixture {
    b2FixtureDef def;  // shape left out: `shape` holds it
    std::variant<b2CircleShape, b2PolygonShape> shape;
  };
  b2BodyDef def;
  std::vector<Fixture> fixtures;
  std::optional<b2MassData> mass;
};
BodyCopy CopyBody(const b2Body& body);
b2Body* MakeBody(b2World& world, const BodyCopy& copy);

// A world of raw Box2D with copies of every body, fixture and joint of the
// game's world as they are now, stepped as the game steps its world.
struct RawWorld {
  std::unique_ptr<b2World> world;
  std::map<const b2Body*, b2Body*> copies;  // game body -> its copy
};
RawWorld SnapshotWorld();
void StepRaw(b2World& world);

// A game frame beside raw Box2D, timed in turns from the same moment: the
// raw world is a snapshot taken just before the game's window (stepped once
// untimed, so its broad phase has pairs as the game's has), and its window
// makes and destroys the bodies the game made and destroyed in each frame
// (shots fired, blocks broken), so the floor does the same work.
struct WindowPair {
  double gameFrame = 0.0;  // s, mean over the window
  double rawStep = 0.0;    // s, mean over the window, bodies made and destroyed included
  int made = 0;            // bodies made over the window
  int destroyed = 0;       // bodies destroyed over the window
  double Ratio() const { return rawStep > 0.0 ? gameFrame / rawStep : 0.0; }
};
// `pairs` windows of `frames` frames each, from the game's current frame on
// (the battle moves on by pairs * frames). Fewer when the battle ends.
std::vector<WindowPair> GameAgainstRaw(int pairs, int frames);

// --- figures ---
double Median(std::vector<double> values);
// The `length` consecutive frames of the highest mean time.
struct Stretch {
  long first = 0;  // index of its first frame
  double meanSeconds = 0.0;
};
Stretch WorstStretch(const std::vector<double>& seconds, int length);

}  // namespace bench
