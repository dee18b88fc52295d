#pragma once
// The built-in player (`--autoplay`): plays the game through the same input a
// player has. It presses buttons with the mouse at their centres and aims and
// bursts the engine shell with touches, injected into the engine's input, and
// never calls game code to act; it only reads the game's state (the status,
// the steered shape and its catalogue entry, the offer price, the coins, the
// engine shell and the engines' places).
//
// What it does, by phase: presses the title's play button and the start
// button; turns each served shape to its answer angle and moves it to its
// answer x, then holds the fast button until it lands; buys add shapes while
// the coins reach the price and closes the offer otherwise; buys help shapes
// when offered (never while its shell is in flight: a press is a touch too);
// aims each engine shell and bursts it when that is worth more than letting it
// fly whole (see Aim); confirms the win/lose panel
// and plays the offered videos. Every press is a mouse press at the button's
// centre, held one frame; the fast button is held while its shape falls.
//
// Sits on "GameController" beside the controllers. It acts once a frame, at
// the first physics step of the frame (before every per-frame step, so the
// buttons and the touch reader see its input in the same frame) or, in a
// frame without a physics step, at its own per-frame step. Presses it makes
// are routed to the buttons by the engine's pointer routing, as the frame
// loop routes the window's events (the loop has routed the frame's own
// events before the scene's frame began, and clears them all once the frame
// is over, engine/FramePass.h); every press is released again.
//
// For the soak it traces "autoplay" events (the memory figures "rss":KB,
// "heap":KB come from sMeasureMemory): {"value":"baseline","live":N,
// "rss":KB,"heap":KB} when the screen is built; {"value":"rebuild","played":L,
// "won":B,"live":N,"screen":S,"leftovers":{name:count},"rss":KB,"heap":KB,"next":L2}
// just before every rebuild of a level (S of the N live objects are the
// screen's own, the rest are left from the level); {"value":"settled",
// "stale":[paths]} LEFTOVER_FRAMES later, naming the leftovers still alive;
// and for each steered shape once it has landed, {"value":"placed","shape":
// name,"x":X,"angle":A,"answerX":X0,"answerAngle":A0} (A from its start).
// Headless it ends the run when the game moves on to the ending screen.
// DECK_CHECK_FRAMES after the battle starts (START_ACTION), it traces how
// many of the player's blocks (the engine's not counted) that were there when
// it started have left the deck since: {"value":"deck","blocks":N,"off":K} (see OnDeck).
//
// That is the answer player, the default. Other players model the ways a
// real player falls short (`--player`, see PLAYER_MODELS): how each builds,
// whether it buys, and what it does in the battle. Every model waits
// `--start-delay` frames longer before the start button (so one level can be
// played again with other timings) and draws its random choices from a
// generator seeded with `--seed`: a run is the same for the same options.
// Models other than the answer add "targetX" and "targetAngle" (from its
// start) to their "placed" events: where the model steered the shape to (for
// one that leaves shapes as served, the x it was served at). `--buy yes|no`
// and `--aim yes|no` override whether a model buys and whether it aims (no:
// it never touches the battle, as HANDS_OFF).
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "flow/GameStatus.h"

namespace eng {
class Object;
}
class GameControllerScript;
class SceneControllerScript;
class EngineWeaponScriptInhWeaponScript;
class ShapeInfoClass;

class AutoPlayScript : public eng::Behaviour {
 public:
  // --- player models ---
  // Where a model steers each served shape.
  enum class Build {
    ANSWER,     // to the level's answer x and angle
    AS_SERVED,  // nowhere: fast-dropped where it appears, unturned
    RANDOM,     // to a random grid x within the moves' reach, turned a random number of quarter turns
    EDGE,       // unturned to one end of the moves' reach: the left for an even seed, the right for an odd
  };
  // What a model does once the battle is on.
  enum class Battle {
    AIM,         // aims each engine shell at the enemy's engine, leading it, and bursts it when the fan pays
    HANDS_OFF,   // nothing: the shell flies at the angle it has
    TAP_ENGINE,  // taps the enemy engine's place every TAP_PERIOD_FRAMES, whatever the shell is doing
  };
  struct PlayerModel {
    const char* name;
    Build build;
    bool buys;  // buys add and help shapes it can afford (else closes every offer)
    Battle battle;
  };
  // The models by their --player name, the default first.
  static constexpr PlayerModel PLAYER_MODELS[] = {
      {"answer", Build::ANSWER, true, Battle::AIM},
      {"careless", Build::AS_SERVED, false, Battle::HANDS_OFF},
      {"random", Build::RANDOM, false, Battle::AIM},
      {"edge", Build::EDGE, false, Battle::AIM},
      {"tapper", Build::AS_SERVED, false, Battle::TAP_ENGINE},
  };
  // The model of this name; the default for an unknown one.
  static const PlayerModel& ModelNamed(std::string_view name);
  static std::vector<std::string> ModelNames();

  // --- tuning ---
  // Frames a newly shown button is left alone before it is pressed, as a
  // player's eye needs a moment (also lets the button's owner run its first frame).
  static constexpr int REACTION_FRAMES = 12;
  // Frames between two taps of a move or turn button, and between two touches.
  static constexpr int TAP_GAP_FRAMES = 2;
  static constexpr int AIM_GAP_FRAMES = 6;
  // A shape whose angle is off a quarter turn by more than this is still turning, degrees.
  static constexpr float TURNING_TOLERANCE = 3.0f;
  // The aim is re-set when it is off the wanted angle by more than this, degrees.
  static constexpr float AIM_TOLERANCE = 0.3f;
  // Aiming stops this long before the shell's launch, seconds, so that an
  // aiming touch never meets a shell that has just been launched.
  static constexpr float AIM_QUIET_BEFORE_LAUNCH = 0.1f;
  // Distance from the aim origin of an aiming touch, world units.
  static constexpr float AIM_TOUCH_RADIUS = 4.0f;
  // Aiming touches stay this far above the game's touch floor
  // (weapon_tuning::kTouchFloor: the button strip), world units.
  static constexpr float TOUCH_FLOOR_MARGIN = 0.1f;
  // Aiming: the world angles of the throws looked at, degrees; how often the
  // plan is made anew while the shell waits, frames.
  static constexpr float AIM_MIN_ANGLE = -20.0f;
  static constexpr float AIM_MAX_ANGLE = 80.0f;
  static constexpr float AIM_SCAN_STEP = 0.5f;
  static constexpr int REPLAN_FRAMES = 30;
  // A plan looks at its angles over this many frames, an equal share each,
  // in the picture of its first frame. In a browser a plan is four frames of
  // thinking, so that no one frame holds it all up (a phone would drop that
  // frame); the program makes it in one, and its battles (the balance
  // figures and the traces) stay those it has always played.
#ifdef __EMSCRIPTEN__
  static constexpr int PLAN_FRAMES = 4;
#else
  static constexpr int PLAN_FRAMES = 1;
#endif
  static constexpr float AIM_TOUCH_MIN_RADIUS = 0.5f;
  // A throw is followed in steps of this length, world units, for at most
  // this long, and ends at the sea or beyond the right edge.
  static constexpr float PATH_STEP = 0.25f;
  static constexpr float PATH_MAX_SECONDS = 4.0f;
  static constexpr float PATH_FLOOR_Y = -4.5f;
  static constexpr float PATH_FAR_X = 10.0f;
  // The radius of a pellet (the pellet template's circle), world units.
  static constexpr float PELLET_RADIUS = 0.075f;
  // Bursts are looked at where the shell is within this of the enemy's
  // engine, world units, every BURST_SAMPLE_FRAMES of its flight.
  static constexpr float BURST_REACH = 5.0f;
  static constexpr int BURST_SAMPLE_FRAMES = 2;
  // Frames from the burst touch to the burst (the touch is read in the
  // frame's steps after the built-in player's act; the shell bursts in its
  // own step after that): the shell's place a burst now starts the fan from.
  static constexpr int BURST_LAG_FRAMES = 1;
  // What a hit on a block in front of the engine is worth against the same
  // hit points off the engine: it wears the cover down (at most the block's
  // hit points count).
  static constexpr float SHIELD_WEIGHT = 0.2f;
  // The enemy engine's motion is taken over this many frames to lead it.
  static constexpr int DRIFT_FRAMES = 10;
  // Close to the launch the plan is made anew more often, frames; "close" is
  // within this many seconds.
  static constexpr int LATE_REPLAN_FRAMES = 4;
  static constexpr float LATE_PLAN_SECONDS = 0.4f;
  // The weapons that will be launched during a flight cannot be seen before:
  // the shells that meet a weapon in the air (or are gone more than this many
  // frames before the hit foreseen for them) are counted against their launch
  // angle, in buckets of this many degrees, taken with a bucket on either side.
  static constexpr int INTERCEPT_MARGIN_FRAMES = 3;
  static constexpr float SURVIVAL_BUCKET = 1.0f;
  // Objects left from a level when the next is built must be gone this many
  // frames later (a weapon's sound object outlives it by a second).
  static constexpr int LEFTOVER_FRAMES = 90;
  // Finger used for aiming touches (the mouse presses the buttons).
  static constexpr int AIM_FINGER = 0;
  // The tapper's beat in the battle, frames (0.6 s).
  static constexpr int TAP_PERIOD_FRAMES = 36;
  // The grid a shape moves on, world units (one press of a move button).
  static constexpr float GRID_STEP = 0.5f;
  // The player's blocks are counted on and off the deck this long after the
  // battle starts, frames (5 s).
  static constexpr int DECK_CHECK_FRAMES = 300;

  // Whether a block whose centre is at `local` in the player's boat's frame
  // stands on the deck: above the deck's top and within its length. A block
  // that has slid off an end or dropped through is off (and one that is gone).
  static bool OnDeck(eng::Vec2 local);

  // The launch angle, degrees from +x, at which a body thrown from `from` at
  // `speed` under a downward acceleration `gravity` (>= 0) passes through
  // `to`: the flat one of the two arcs, or the steep one with `high`. When
  // the target is out of reach, the angle of the farthest throw towards it.
  static float BallisticAngle(eng::Vec2 from, eng::Vec2 to, float speed, float gravity, bool high = false);

  // --- aiming: arithmetic on a picture of the enemy boat ---
  // One collider of the enemy boat or of an enemy weapon (a shell meets
  // those too, loaded or in flight), as a box on its own axes (or a circle).
  struct Obstacle {
    eng::Vec2 centre;            // world, when the picture was taken
    eng::Vec2 axis{1.0f, 0.0f};  // the box's x direction, a unit vector
    eng::Vec2 half;              // half its size along its axes (a circle: radius in x)
    bool round = false;
    bool engine = false;  // part of the enemy's engine block
    // A weapon in flight moves on its own (not with the boat): its velocity
    // and its downward acceleration, units/s and units/s/s.
    bool flying = false;
    eng::Vec2 velocity;
    float fall = 0.0f;
    float shellScore = 0.0f;   // what a whole shell's hit on it is worth
    float pelletScore = 0.0f;  // what a pellet's hit on it is worth
  };
  // The still obstacles by place, so that a point on a path is tried only
  // against those that can touch it (see IndexObstacles): a grid of square
  // cells over the picture, each listing, in ascending order, the obstacles
  // whose reach (grown by `radius`) overlaps it; the flying ones apart.
  struct ObstacleIndex {
    bool built = false;
    float radius = 0.0f;   // the largest body radius it answers for, units
    eng::Vec2 lo;          // the grid's lower left corner, world
    float perCell = 1.0f;  // cells per unit
    int nx = 0, ny = 0;
    std::vector<int> start;          // nx * ny + 1 offsets into `items`, row by row
    std::vector<int> items;          // obstacle indices
    std::vector<int> flying;         // indices of the flying obstacles, ascending
    std::vector<float> flyingReach;  // their reach along x, units
  };
  struct Field {
    std::vector<Obstacle> obstacles;
    ObstacleIndex index;               // made by IndexObstacles; not built: every obstacle is tried
    eng::Vec2 engineCentre;            // the enemy engine's centre in the picture
    eng::Vec2 drift;                   // the enemy boat's motion, units/s (everything in it moves so)
    float gravity = 0.0f;              // downward acceleration of the shell and its pellets, units/s/s
    float physicsStep = 1.0f / 60.0f;  // s
    float shellRadius = 0.15f;         // units
  };
  // Where a body thrown from `from` at `velocity`, `t0` s after the picture,
  // is `t` s later, integrated as the physics steps do.
  static eng::Vec2 PathPoint(const Field& f, eng::Vec2 from, eng::Vec2 velocity, float t);
  // Indexes the field's obstacles for bodies of at most this radius. The
  // answers of FirstHit stay exactly those of trying every obstacle; a field
  // whose obstacles change afterwards must be indexed again.
  static void IndexObstacles(Field& f, float radius);
  // What such a body of this radius meets first: the obstacle's index, or -1
  // (the sea, out of the scene, or nothing within PATH_MAX_SECONDS); `when`:
  // seconds after the throw.
  static int FirstHit(const Field& f, eng::Vec2 from, eng::Vec2 velocity, float t0, float radius, float& when);
  // The best use of a shell flying from `from` at `velocity`: whole, or burst
  // at one of the moments looked at from `firstBurst` s on (its five pellets
  // fanned about its velocity there). `burstAfter` < 0: whole is best.
  struct Throw {
    float score = 0.0f;
    float burstAfter = -1.0f;  // s after `from`
  };
  static Throw BestThrow(const Field& f, eng::Vec2 from, eng::Vec2 velocity, float t0, float firstBurst);
  // The launch angle (world degrees) whose throw, with its neighbours', is
  // worth most; the flat arc at the engine when no throw is worth anything.
  // `survival`, when given, holds for each angle looked at (from
  // AIM_MIN_ANGLE in AIM_SCAN_STEP steps) the share of shells thrown so that
  // come through the weapons in the air: each throw's worth is taken by it.
  static float BestAngle(const Field& f, eng::Vec2 from, float speed, float t0,
                         const std::vector<float>* survival = nullptr);
  // BestAngle in two parts: the worth of the angles [first, last) into
  // `worth` (AimAngleCount long), then the angle the whole of `worth` picks.
  static void ScanAngles(const Field& f, eng::Vec2 from, float speed, float t0, const std::vector<float>* survival,
                         int first, int last, std::vector<float>& worth);
  static float PickAngle(const Field& f, eng::Vec2 from, float speed, float t0, const std::vector<float>& worth);
  // The number of angles BestAngle looks at.
  static int AimAngleCount();

  // Quarter turns (-1, 0, 1 or 2; positive counter-clockwise) that take a
  // shape from angle `current` to angle `wanted`, degrees.
  static int QuarterTurnsTo(float current, float wanted);

  // Adds the soak's memory figures ("rss", "heap") to a "baseline" or
  // "rebuild" event before it is traced; set by the program (the soak's
  // measuring lives with the soak), unset in tests.
  static inline std::function<void(nlohmann::json& event)> sMeasureMemory;

  ~AutoPlayScript() override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  // One frame of play: releases what is due, then decides.
  void Act();
  void Decide();
  bool PressStartOrTitle();
  bool SteerShape();
  bool HandleOfferBoard();
  // The picture of the enemy boat now (for the shell `shell`).
  Field TakeField(const eng::Object& enemyEngine, const EngineWeaponScriptInhWeaponScript& shell) const;
  // Notes where the enemy engine and the player's engine are, for their motion.
  void NoteMotion(const eng::Object& enemyEngine, const eng::Object& playerEngine);
  // Follows the player's shell in flight; counts it when something in the
  // air met it before its foreseen hit. `field` gives the frame's picture of
  // the enemy boat.
  void FollowShell(eng::Object* shellObject, const EngineWeaponScriptInhWeaponScript* shell,
                   const std::function<const Field&()>& field);
  // The share of shells come through at each angle BestAngle looks at.
  std::vector<float> Survival() const;
  // Looks at the next share of the plan's angles, once a frame, while the
  // plan is for this shell; the last share sets planAngle and plannedShell.
  void AdvancePlan(const eng::Object* shellObject);
  // Where this model steers a newly served shape (sets target*).
  void ChooseTarget(const eng::Object& shape, const ShapeInfoClass* entry);
  // The enemy's engine block, while the battle has both engines.
  eng::Object* EnemyEngineBlock() const;
  // Aims the loaded shell and bursts the one in flight. It takes a picture
  // of the enemy boat's colliders (each worth, for a whole shell and for a
  // pellet, the hit points a hit takes by the stat tables' impacts and the
  // compatibility rates: in full on the engine, SHIELD_WEIGHT of them, at most
  // the block's, on any other block), leads the engine by the boat's motion
  // over the shell's wait and flight (the shell's speed and gravity are the
  // shell's own, from the tables), and throws where a throw, with its
  // neighbours on either side, is worth most. In flight, each frame, it
  // bursts the shell when the fan from here is worth more than the shell
  // whole and than any later burst (while a touch still bursts it: once the
  // next shell is loaded a touch aims that one).
  void Aim();
  // The tapper's battle; `pressedNow`: the mouse was pressed this frame.
  void TapEngine(bool pressedNow);
  bool HandlePanels();
  void NoteRebuild();
  // The player's blocks at the start of the battle, and the "deck" event.
  void NoteDeck();

  // --- hands ---
  // Notes which of the buttons it presses are shown, and since when.
  void LookAtButtons();
  // The shown button with this path, if it has been shown long enough
  // (`extraFrames` longer than a player's reaction).
  eng::Object* ReadyButton(const std::string& path, int extraFrames = 0);
  // Presses the button with the mouse and lets go after `holdFrames` (0: a
  // click within the frame; -1: held until Release()).
  void PressButton(eng::Object& button, int holdFrames);
  void ReleaseMouse();
  void Tap(eng::Vec2 world);
  // A tap on this place, or just above the button strip when it is lower.
  void TapAbove(eng::Vec2 world);
  bool MouseFree() const { return heldButton.empty() && releaseFrame < 0; }
  // Sends what the hands did this frame: into the engine's input, and to
  // the buttons through the pointer routing.
  void Deliver();

  GameControllerScript* Gcs = nullptr;
  SceneControllerScript* Scs = nullptr;

  long actedFrame = -1;  // scene frame of the last Act
  eng::Input hand;       // this frame's pointer events of the built-in player

  // Mouse: the button path held, and the frame to let go (-1: none due).
  std::string heldButton;
  eng::Vec2 heldPixel;
  long releaseFrame = -1;
  bool holdingFast = false;
  long nextTapFrame = 0;
  long nextAimFrame = 0;
  // Aiming finger: the frame to lift it (-1: up).
  long liftFrame = -1;
  eng::Vec2 liftPixel;

  // When each button path was first seen shown (for the reaction time).
  struct Seen {
    std::string path;
    long id = 0;     // the button's object (a new one is looked at anew)
    long since = 0;  // frame it was first seen shown
    eng::Ref<eng::Object> button;
  };
  std::vector<Seen> seen;

  // The model played, its random choices and the extra wait before start.
  const PlayerModel* model = &PLAYER_MODELS[0];
  bool buys = true;                      // the model's, or as --buy says
  Battle battle = Battle::AIM;           // the model's, or as --aim says
  std::unique_ptr<std::mt19937> random;  // made only for a model that draws
  int startDelay = 0;
  long seed = 0;

  // The shape being steered, its catalogue answer, and where it is steered
  // to (angle from its start).
  eng::Ref<eng::Object> steered;
  float startAngle = 0.0f;
  float answerX = 0.0f;
  float answerAngle = 0.0f;
  bool haveAnswer = false;
  float targetX = 0.0f;
  float targetAngle = 0.0f;
  bool haveTarget = false;
  // The player's blocks when the battle started (its frame; -1: not yet in
  // this level), and whether the deck event is out.
  long battleSeenFrame = -1;
  GameStatus statusBeforeAct = GameStatus::ORIGINAL_START;  // the game's status when the frame's act began
  bool deckTraced = false;
  std::vector<eng::Ref<eng::Object>> deckBlocks;
  // The tapper's next tap in the battle (-1: not in a battle).
  long nextEngineTapFrame = -1;

  // The shell the plan is for, its planned launch angle (world degrees), when
  // to plan again, and the shell the last burst touch was meant for.
  eng::Ref<eng::Object> plannedShell;
  float planAngle = 20.0f;
  long replanFrame = 0;
  // The plan being made, over PLAN_FRAMES frames: for which shell, from the
  // picture and the throw of its first frame, and the angles looked at so far.
  struct Planning {
    eng::Ref<eng::Object> shell;
    Field field;
    eng::Vec2 from;
    float speed = 0.0f, wait = 0.0f;
    std::vector<float> survival, worth;
    int next = 0;  // the next angle to look at
    long startFrame = 0, scannedFrame = -1;
  };
  std::optional<Planning> planning;
  eng::Ref<eng::Object> burstShell;
  // Recent places of the enemy's engine and the player's (oldest first), and the frames.
  struct Place {
    long frame;
    eng::Vec2 enemy, player;
  };
  std::vector<Place> places;
  // Shells thrown and met in the air, by launch-angle bucket; the shell in
  // flight followed, its bucket, the seconds to its foreseen hit and whether
  // that is a weapon in the air.
  std::vector<int> thrown, intercepted;
  eng::Ref<eng::Object> flightShell;
  int flightBucket = -1;
  float flightHitLeft = 0.0f;
  bool flightMetWeapon = false;
  long flightShellId = -1, burstShellId = -1;  // the objects' ids (a burst one is gone at once)
  // The screen's own objects (ids), the other objects alive at the last
  // rebuild, and the frame to look at them again.
  std::unordered_set<long> screenIds;
  std::vector<eng::Ref<eng::Object>> leftovers;
  long settleFrame = -1;
  bool rebuildNoted = false;
  int levelPlayed = -1;  // the stored level of the level on the screen
  bool stopAsked = false;
};
