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
// aims each engine shell at the enemy's engine block, along the middle of the
// widest run of throws that reach it untouched (the shell hits whole), or,
// when every throw meets a block first, at the block nearest the engine and
// bursts the shell just before it (while a touch still bursts it: once the
// next shell is loaded a touch aims that one); confirms the win/lose panel
// and plays the offered videos. Every press is a mouse press at the button's
// centre, held one frame; the fast button is held while its shape falls.
//
// Sits on "GameController" beside the controllers. It acts once a frame, at
// the first physics step of the frame (before every per-frame step, so the
// buttons and the touch reader see its input in the same frame) or, in a
// frame without a physics step, at its own per-frame step. Presses it makes
// are routed to the buttons by the engine's pointer routing, as the frame
// loop routes the window's events (the loop has routed the frame's own
// events before the scene's frame began, and clears them all when the next
// frame begins); every press is released again.
//
// For the soak it traces "autoplay" events: {"value":"baseline","live":N,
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
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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
class ShapeInfoClass;

class AutoPlayScript : public eng::Behaviour {
 public:
  // --- player models ---
  // Where a model steers each served shape.
  enum class Build {
    ANSWER,   // to the level's answer x and angle
    AS_SERVED,  // nowhere: fast-dropped where it appears, unturned
    RANDOM,   // to a random grid x within the moves' reach, turned a random number of quarter turns
    EDGE,     // unturned to one end of the moves' reach: the left for an even seed, the right for an odd
  };
  // What a model does once the battle is on.
  enum class Battle {
    AIM,         // aims each engine shell at the enemy's engine and bursts it short of blocks in the way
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
  static constexpr float AIM_TOLERANCE = 0.75f;
  // Aiming stops this long before the shell's launch, seconds, so that an
  // aiming touch never meets a shell that has just been launched.
  static constexpr float AIM_QUIET_BEFORE_LAUNCH = 0.1f;
  // Distance from the aim origin of an aiming touch, world units.
  static constexpr float AIM_TOUCH_RADIUS = 4.0f;
  // Touches at or below this y are not taken as aiming (the button strip), world units.
  static constexpr float TOUCH_FLOOR = -2.5f;
  static constexpr float TOUCH_FLOOR_MARGIN = 0.1f;
  // A shell whose way to the engine is blocked is burst this far before the
  // obstacle, world units.
  static constexpr float BURST_DISTANCE = 1.2f;
  // Aiming: the throws looked at, degrees, and how often the plan is made anew.
  static constexpr float AIM_MIN_ANGLE = -20.0f;
  static constexpr float AIM_MAX_ANGLE = 80.0f;
  static constexpr float AIM_SCAN_STEP = 2.0f;
  static constexpr int REPLAN_FRAMES = 30;
  static constexpr float AIM_TOUCH_MIN_RADIUS = 0.5f;
  // A planned throw is followed in steps of this length, world units, for at
  // most this long, and ends at the sea or beyond the right edge.
  static constexpr float PATH_STEP = 0.25f;
  static constexpr float PATH_MAX_SECONDS = 4.0f;
  static constexpr float PATH_FLOOR_Y = -4.5f;
  static constexpr float PATH_FAR_X = 10.0f;
  // Half the size of a shell, world units.
  static constexpr float SHELL_HALF_SIZE = 0.12f;
  // Where the engine's aim starts, from the engine shape's place (as the game aims).
  static constexpr eng::Vec2 AIM_ORIGIN_OFFSET{0.35f, -0.35f};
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

  // Quarter turns (-1, 0, 1 or 2; positive counter-clockwise) that take a
  // shape from angle `current` to angle `wanted`, degrees.
  static int QuarterTurnsTo(float current, float wanted);

  // Resident memory of this process in KiB (0 where it cannot be read), and
  // the memory its heap hands out now, KiB (what the game holds: a sanitizer's
  // or the allocator's own reserves are not counted).
  static long ResidentKiB();
  static long HeapKiB();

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
  // A throw of the engine shell: its angle, whether it reaches the engine
  // block untouched, else where it first meets something.
  struct Shot {
    float angle = 20.0f;
    bool clear = true;
    eng::Vec2 obstacle;
  };
  Shot PlanShot(eng::Vec2 from, float speed, float gravity, const eng::Object& target) const;
  // Where this model steers a newly served shape (sets target*).
  void ChooseTarget(const eng::Object& shape, const ShapeInfoClass* entry);
  // The enemy's engine block, while the battle has both engines.
  eng::Object* EnemyEngineBlock() const;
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
  eng::Input hand;        // this frame's pointer events of the built-in player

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
  bool buys = true;              // the model's, or as --buy says
  Battle battle = Battle::AIM;   // the model's, or as --aim says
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

  // The shell the plan is for, the plan, when to plan again, and the shell
  // the last burst touch was meant for.
  eng::Ref<eng::Object> plannedShell;
  Shot plan;
  long replanFrame = 0;
  eng::Ref<eng::Object> burstShell;
  // The screen's own objects (ids), the other objects alive at the last
  // rebuild, and the frame to look at them again.
  std::unordered_set<long> screenIds;
  std::vector<eng::Ref<eng::Object>> leftovers;
  long settleFrame = -1;
  bool rebuildNoted = false;
  int levelPlayed = -1;  // the stored level of the level on the screen
  bool stopAsked = false;
};
