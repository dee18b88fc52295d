#include "controls/AutoPlayScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "blocks/BlockScript.h"
#include "controls/ButtonScript.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"
#include "shapes/ShapeTemplates.h"
#include "weapons/EngineWeapons.h"
#include "weapons/WeaponScript.h"
#include "weapons/WeaponTuning.h"

namespace {

// Buttons the built-in player presses, by object path.
constexpr const char* TITLE_PLAY = "Canvas/PlayButton";
constexpr const char* START = "Canvas/StartingButton";
constexpr const char* MOVE_LEFT = "Canvas/LeftButton";
constexpr const char* MOVE_RIGHT = "Canvas/RightButton";
constexpr const char* TURN_CCW = "Canvas/TurnRightButton";  // +90 degrees
constexpr const char* TURN_CW = "Canvas/TurnLeftButton";    // -90 degrees
constexpr const char* FAST = "Canvas/FastButton";
constexpr const char* OFFER_BUY = "AddBoardPref(Clone)/Canvas/AddOkButton";
constexpr const char* OFFER_CLOSE = "AddBoardPref(Clone)/Canvas/CloseButton";
constexpr const char* WIN_OK = "DisplayWinPref(Clone)/WinCanvas/OkButton";
constexpr const char* LOSE_OK = "DisplayWinPref(Clone)/LoseCanvas/OkButton";
constexpr const char* VIDEO_PLAY = "MessageBoardPref(Clone)/Canvas/PlayButton";
// Every button above, looked at each frame for how long it has been shown.
constexpr const char* WATCHED[] = {TITLE_PLAY, START,     MOVE_LEFT,   MOVE_RIGHT, TURN_CCW, TURN_CW,
                                   FAST,       OFFER_BUY, OFFER_CLOSE, WIN_OK,     LOSE_OK,  VIDEO_PLAY};
constexpr const char* ENGINE_BLOCK = "EngineBlockPref(Clone)";
constexpr const char* ENDING_SCREEN = "EndingScene";

// Half a grid step: a shape closer than this to its answer x stands there.
constexpr float HALF_STEP = 0.25f;
constexpr float QUARTER_TURN = 90.0f;

bool IsAction(GameStatus gs) {
  const int v = static_cast<int>(gs);
  return v >= static_cast<int>(GameStatus::START_ACTION) && v <= static_cast<int>(GameStatus::MADE_PLAYER_HELP);
}

// The list the steered shape of this status comes from (ORIGINAL, ADD or HELP), or -1.
int ServedList(GameStatus gs) {
  switch (gs) {
    case GameStatus::MAKING_PLAYER: return static_cast<int>(BlockType::ORIGINAL);
    case GameStatus::MAKING_PLAYER_ADD: return static_cast<int>(BlockType::ADD);
    case GameStatus::MAKING_PLAYER_HELP: return static_cast<int>(BlockType::HELP);
    default: return -1;
  }
}

// How far an angle is off the nearest quarter turn, degrees.
float OffQuarter(float deg) {
  const float r = std::fmod(std::fabs(deg), QUARTER_TURN);
  return std::min(r, QUARTER_TURN - r);
}

EngineWeaponScriptInhWeaponScript* ShellOf(eng::Object* o) {
  return o ? o->Get<EngineWeaponScriptInhWeaponScript>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Pure helpers

float AutoPlayScript::BallisticAngle(eng::Vec2 from, eng::Vec2 to, float speed, float gravity, bool high) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float side = dx < 0.0f ? -1.0f : 1.0f;  // throw towards the target
  const float x = std::fabs(dx);
  if (gravity <= 1e-6f || x < 1e-4f) {
    const float a = std::atan2(dy, x) * eng::kRadToDeg;
    return side > 0.0f ? a : 180.0f - a;
  }
  const float v2 = speed * speed;
  const float disc = v2 * v2 - gravity * (gravity * x * x + 2.0f * dy * v2);
  float a;  // degrees above the horizontal, towards the target
  if (disc < 0.0f) {
    // Out of reach: the farthest throw is at 45 degrees over level ground;
    // lean it towards a target above or below.
    a = 45.0f + 0.5f * std::atan2(dy, x) * eng::kRadToDeg;
  } else {
    const float root = std::sqrt(disc);
    a = std::atan((v2 + (high ? root : -root)) / (gravity * x)) * eng::kRadToDeg;
  }
  return side > 0.0f ? a : 180.0f - a;
}

eng::Vec2 AutoPlayScript::PathPoint(const Field& f, eng::Vec2 from, eng::Vec2 velocity, float t) {
  // A physics step adds the step's gravity to the velocity, then moves.
  return {from.x + velocity.x * t, from.y + velocity.y * t - 0.5f * f.gravity * t * (t + f.physicsStep)};
}

namespace {

// Whether a body of this radius at `p` (at `q` in the picture's place)
// touches obstacle `o`, `at` s after the picture.
inline bool Touches(const AutoPlayScript::Obstacle& o, eng::Vec2 p, eng::Vec2 q, float at, float radius) {
  const eng::Vec2 d =
      o.flying ? p - (o.centre + o.velocity * at - eng::Vec2{0.0f, 0.5f * o.fall * at * at}) : q - o.centre;
  return o.round ? d.Length() <= o.half.x + radius
                 : std::fabs(d.Dot(o.axis)) <= o.half.x + radius &&
                       std::fabs(d.x * -o.axis.y + d.y * o.axis.x) <= o.half.y + radius;
}

// The index's cells: about a block's size, and never more than this many.
constexpr float INDEX_CELL = 0.5f;  // units
constexpr int INDEX_MAX_CELLS = 64 * 64;
// A picture wider or taller than this is not indexed (far past any boat).
constexpr float INDEX_MAX_EXTENT = 1e4f;  // units
// Grows each obstacle's reach in the index beyond rounding in the touch test.
constexpr float INDEX_SLACK = 1e-3f;  // share, and units
// Widens a time window beyond the rounding of its ends: share, and s.
constexpr float WINDOW_ROUNDING = 1e-4f;

// An obstacle's reach from its centre along x and y for a body of this
// radius (a box grown by the radius, on its own axes), with some slack.
eng::Vec2 Reach(const AutoPlayScript::Obstacle& o, float radius) {
  eng::Vec2 r{o.half.x + radius, o.half.x + radius};
  if (!o.round) {
    const float ax = std::fabs(o.axis.x), ay = std::fabs(o.axis.y), len2 = o.axis.Dot(o.axis);
    const float hx = o.half.x + radius, hy = o.half.y + radius;
    r = eng::Vec2{hx * ax + hy * ay, hx * ay + hy * ax} * (1.0f / len2);
  }
  return r * (1.0f + INDEX_SLACK) + eng::Vec2{INDEX_SLACK, INDEX_SLACK};
}

// The moments, seconds, at which a + b t lies within [lo, hi] during a path
// (0 to PATH_MAX_SECONDS), widened beyond the rounding of the ends; empty
// when from > to.
struct Window {
  float from, to;
};
constexpr float ALWAYS = std::numeric_limits<float>::infinity();
Window WhileWithin(float a, float b, float lo, float hi) {
  const float travel = std::fabs(b) * AutoPlayScript::PATH_MAX_SECONDS;
  if (travel <= (hi - lo) * 1e-3f)  // all but still: within all along, or never
    return a + travel < lo || a - travel > hi ? Window{ALWAYS, -ALWAYS} : Window{-ALWAYS, ALWAYS};
  const float t1 = (lo - a) / b, t2 = (hi - a) / b;
  const float widen = WINDOW_ROUNDING * (std::fabs(t1) + std::fabs(t2)) + WINDOW_ROUNDING;
  return {std::min(t1, t2) - widen, std::max(t1, t2) + widen};
}

}  // namespace

void AutoPlayScript::IndexObstacles(Field& f, float radius) {
  ObstacleIndex& ix = f.index;
  ix = ObstacleIndex{};
  ix.radius = radius;
  std::vector<eng::Vec2> reach(f.obstacles.size());
  eng::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (std::size_t i = 0; i < f.obstacles.size(); ++i) {
    const Obstacle& o = f.obstacles[i];
    const eng::Vec2 r = Reach(o, radius);
    if (o.flying) {
      ix.flying.push_back(static_cast<int>(i));
      ix.flyingReach.push_back(std::isfinite(r.x) ? r.x : std::numeric_limits<float>::infinity());
      continue;
    }
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(o.centre.x) || !std::isfinite(o.centre.y))
      return;  // tried one by one
    reach[i] = r;
    lo = {std::min(lo.x, o.centre.x - r.x), std::min(lo.y, o.centre.y - r.y)};
    hi = {std::max(hi.x, o.centre.x + r.x), std::max(hi.y, o.centre.y + r.y)};
  }
  if (lo.x > hi.x) {  // nothing still: only the flying ones
    ix.built = true;
    return;
  }
  if (hi.x - lo.x > INDEX_MAX_EXTENT || hi.y - lo.y > INDEX_MAX_EXTENT) return;  // tried one by one
  float cell = INDEX_CELL;
  auto cellsAlong = [&](float extent) { return std::max(1, static_cast<int>(std::ceil(extent / cell))); };
  while (static_cast<long>(cellsAlong(hi.x - lo.x)) * cellsAlong(hi.y - lo.y) > INDEX_MAX_CELLS) cell *= 2.0f;
  ix.lo = lo;
  ix.perCell = 1.0f / cell;
  ix.nx = cellsAlong(hi.x - lo.x);
  ix.ny = cellsAlong(hi.y - lo.y);
  auto cellOf = [&](float v, float from, int n) {
    return std::clamp(static_cast<int>(std::floor((v - from) * ix.perCell)), 0, n - 1);
  };
  // Counted first, then filled in the obstacles' order (ascending in each cell).
  ix.start.assign(static_cast<std::size_t>(ix.nx * ix.ny + 1), 0);
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<int> fill;
    if (pass == 1) {
      for (std::size_t c = 1; c < ix.start.size(); ++c) ix.start[c] += ix.start[c - 1];
      ix.items.resize(static_cast<std::size_t>(ix.start.back()));
      fill.assign(ix.start.begin(), ix.start.end() - 1);
    }
    for (std::size_t i = 0; i < f.obstacles.size(); ++i) {
      const Obstacle& o = f.obstacles[i];
      if (o.flying) continue;
      const int x0 = cellOf(o.centre.x - reach[i].x, lo.x, ix.nx), x1 = cellOf(o.centre.x + reach[i].x, lo.x, ix.nx);
      const int y0 = cellOf(o.centre.y - reach[i].y, lo.y, ix.ny), y1 = cellOf(o.centre.y + reach[i].y, lo.y, ix.ny);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const int c = y * ix.nx + x;
          if (pass == 0)
            ++ix.start[static_cast<std::size_t>(c) + 1];
          else
            ix.items[static_cast<std::size_t>(fill[static_cast<std::size_t>(c)]++)] = static_cast<int>(i);
        }
    }
  }
  ix.built = true;
}

int AutoPlayScript::FirstHit(const Field& f, eng::Vec2 from, eng::Vec2 velocity, float t0, float radius, float& when) {
  const ObstacleIndex& ix = f.index;
  const bool indexed = ix.built && radius <= ix.radius;
  const float dt = PATH_STEP / std::max(velocity.Length(), 1.0f);
  // When the body can be near each flying obstacle at all: its distance
  // along x, a + b t, is within the obstacle's reach (and the rounding of
  // that sum) only in the obstacle's window; none is near outside
  // [flyFrom, flyTo].
  constexpr std::size_t MAX_WINDOWS = 16;
  Window windows[MAX_WINDOWS];
  float flyFrom = ALWAYS, flyTo = -ALWAYS;
  if (indexed)
    for (std::size_t k = 0; k < ix.flying.size(); ++k) {
      Window w{-ALWAYS, ALWAYS};
      if (k < MAX_WINDOWS) {
        const Obstacle& o = f.obstacles[static_cast<std::size_t>(ix.flying[k])];
        const float size = std::fabs(from.x) + std::fabs(o.centre.x) +
                           std::fabs(o.velocity.x) * (std::fabs(t0) + PATH_MAX_SECONDS) +
                           std::fabs(velocity.x) * PATH_MAX_SECONDS;
        const float reach = ix.flyingReach[k] + INDEX_SLACK * (10.0f + size);
        w = WhileWithin(from.x - (o.centre.x + o.velocity.x * t0), velocity.x - o.velocity.x, -reach, reach);
        windows[k] = w;
      }
      flyFrom = std::min(flyFrom, w.from);
      flyTo = std::max(flyTo, w.to);
    }
  for (float t = dt; t < PATH_MAX_SECONDS; t += dt) {
    const eng::Vec2 p = PathPoint(f, from, velocity, t);
    if (p.y < PATH_FLOOR_Y || p.x > PATH_FAR_X) return -1;
    // In the picture's place: the boat will have moved by then, and a
    // weapon in flight will have flown on.
    const float at = t0 + t;
    const eng::Vec2 q = p - f.drift * at;
    if (!indexed) {
      for (std::size_t i = 0; i < f.obstacles.size(); ++i)
        if (Touches(f.obstacles[i], p, q, at, radius)) {
          when = t;
          return static_cast<int>(i);
        }
      continue;
    }
    // The first obstacle in the field's order that is touched: the first of
    // the still ones listed in q's cell, or a flying one before it.
    int hit = -1;
    // (Whole cells from the grid's corner: truncation is the floor there.)
    const float cx = (q.x - ix.lo.x) * ix.perCell, cy = (q.y - ix.lo.y) * ix.perCell;
    if (cx >= 0.0f && cy >= 0.0f && cx < static_cast<float>(ix.nx) && cy < static_cast<float>(ix.ny)) {
      const int c = static_cast<int>(cy) * ix.nx + static_cast<int>(cx);
      for (int k = ix.start[static_cast<std::size_t>(c)]; k < ix.start[static_cast<std::size_t>(c) + 1]; ++k) {
        const int i = ix.items[static_cast<std::size_t>(k)];
        if (Touches(f.obstacles[static_cast<std::size_t>(i)], p, q, at, radius)) {
          hit = i;
          break;
        }
      }
    }
    if (t >= flyFrom && t <= flyTo)
      for (std::size_t k = 0; k < ix.flying.size(); ++k) {
        const int i = ix.flying[k];
        if (hit >= 0 && i > hit) break;
        if (k < MAX_WINDOWS && (t < windows[k].from || t > windows[k].to)) continue;
        if (Touches(f.obstacles[static_cast<std::size_t>(i)], p, q, at, radius)) {
          hit = i;
          break;
        }
      }
    if (hit >= 0) {
      when = t;
      return hit;
    }
  }
  return -1;
}

AutoPlayScript::Throw AutoPlayScript::BestThrow(const Field& f, eng::Vec2 from, eng::Vec2 velocity, float t0,
                                                float firstBurst) {
  float hitAfter = PATH_MAX_SECONDS;
  const int whole = FirstHit(f, from, velocity, t0, f.shellRadius, hitAfter);
  Throw best{whole >= 0 ? f.obstacles[whole].shellScore : 0.0f, -1.0f};
  // A fan is followed only while its pellets could still beat the best so
  // far: a running score with `left` pellets to come ends at most at it plus
  // the most a pellet's hit is worth, `left` times (added up as the score is).
  float pelletMost = 0.0f;
  for (const Obstacle& o : f.obstacles) pelletMost = std::max(pelletMost, o.pelletScore);
  auto most = [pelletMost](float score, std::size_t left) {
    for (; left > 0; --left) score += pelletMost;
    return score;
  };
  constexpr std::size_t pellets = std::size(weapon_tuning::kPelletTurns);
  // Each pellet's turn (cosine, sine) as eng::Rotate works it out, once.
  static const std::array<eng::Vec2, pellets> turns = [] {
    std::array<eng::Vec2, pellets> cs;
    for (std::size_t k = 0; k < pellets; ++k) cs[k] = eng::Rotate({1.0f, 0.0f}, weapon_tuning::kPelletTurns[k]);
    return cs;
  }();
  const float step = BURST_SAMPLE_FRAMES * f.physicsStep;
  for (float tb = firstBurst; tb < hitAfter; tb += step) {
    if (most(0.0f, pellets) <= best.score) break;  // no later burst can do better
    const eng::Vec2 p = PathPoint(f, from, velocity, tb);
    if (p.y < PATH_FLOOR_Y || p.x > PATH_FAR_X) break;
    if ((p - (f.engineCentre + f.drift * (t0 + tb))).Length() > BURST_REACH) continue;
    const eng::Vec2 v{velocity.x, velocity.y - f.gravity * tb};
    float score = 0.0f;
    for (std::size_t k = 0; k < pellets && most(score, pellets - k) > best.score; ++k) {
      float when = 0.0f;
      const int hit = FirstHit(f, p, eng::Turned(v, turns[k]), t0 + tb, PELLET_RADIUS, when);
      if (hit >= 0) score += f.obstacles[hit].pelletScore;
    }
    if (score > best.score) best = {score, tb};
  }
  return best;
}

int AutoPlayScript::AimAngleCount() {
  return static_cast<int>(std::lround((AIM_MAX_ANGLE - AIM_MIN_ANGLE) / AIM_SCAN_STEP)) + 1;
}

float AutoPlayScript::BestAngle(const Field& f, eng::Vec2 from, float speed, float t0,
                                const std::vector<float>* survival) {
  std::vector<float> worth(static_cast<std::size_t>(AimAngleCount()));
  ScanAngles(f, from, speed, t0, survival, 0, AimAngleCount(), worth);
  return PickAngle(f, from, speed, t0, worth);
}

void AutoPlayScript::ScanAngles(const Field& f, eng::Vec2 from, float speed, float t0,
                                const std::vector<float>* survival, int first, int last, std::vector<float>& worth) {
  for (int i = first; i < last; ++i) {
    worth[i] = BestThrow(f, from, eng::Rotate({speed, 0.0f}, AIM_MIN_ANGLE + i * AIM_SCAN_STEP), t0, 0.0f).score;
    if (survival && i < static_cast<int>(survival->size())) worth[i] *= (*survival)[i];
  }
}

float AutoPlayScript::PickAngle(const Field& f, eng::Vec2 from, float speed, float t0,
                                const std::vector<float>& worth) {
  const int count = static_cast<int>(worth.size());
  // A throw is as good as it and its neighbours: the boats sway and the aim is set to a tolerance.
  int best = -1;
  float bestWorth = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float w = 0.5f * worth[i] + 0.25f * ((i > 0 ? worth[i - 1] : 0.0f) + (i + 1 < count ? worth[i + 1] : 0.0f));
    if (w > bestWorth) {
      bestWorth = w;
      best = i;
    }
  }
  // (Of equally good throws the lowest: it flies the shortest time. The
  // middle of the run measured worse over the 26 levels.)
  if (best >= 0) return AIM_MIN_ANGLE + best * AIM_SCAN_STEP;
  // Nothing worth a throw in reach: the flat arc at where the engine will be.
  const float flight = (f.engineCentre - from).Length() / std::max(speed, 1.0f);
  return BallisticAngle(from, f.engineCentre + f.drift * (t0 + flight), speed, f.gravity);
}

const AutoPlayScript::PlayerModel& AutoPlayScript::ModelNamed(std::string_view name) {
  for (const PlayerModel& m : PLAYER_MODELS)
    if (name == m.name) return m;
  return PLAYER_MODELS[0];
}

std::vector<std::string> AutoPlayScript::ModelNames() {
  std::vector<std::string> names;
  for (const PlayerModel& m : PLAYER_MODELS) names.emplace_back(m.name);
  return names;
}

bool AutoPlayScript::OnDeck(eng::Vec2 local) {
  return local.y > ship_tuning::kDeckTop && std::fabs(local.x) <= ship_tuning::kDeckHalfWidth;
}

int AutoPlayScript::QuarterTurnsTo(float current, float wanted) {
  const float diff = eng::WrapAngle(wanted - current);
  int turns = static_cast<int>(std::lround(diff / QUARTER_TURN));
  if (turns == -2) turns = 2;
  return turns;
}

// ---------------------------------------------------------------------------
// Lifecycle

void AutoPlayScript::OnCreate() {
  const eng::Options& options = eng::E().options();
  model = &ModelNamed(options.player);
  buys = options.buy.empty() ? model->buys : options.buy == "yes";
  battle = options.aim.empty() ? model->battle : options.aim == "yes" ? Battle::AIM : Battle::HANDS_OFF;
  seed = options.seed;
  if (model->build == Build::RANDOM)
    random = std::make_unique<std::mt19937>(static_cast<std::mt19937::result_type>(seed));
  startDelay = options.startDelay;
  for (const eng::Object* o : scene().AllObjects()) screenIds.insert(o->id());
  // The screen is built and no level yet: the count every teardown must come back to.
  nlohmann::json baseline{{"value", "baseline"}, {"live", scene().liveObjectCount()}};
  if (sMeasureMemory) sMeasureMemory(baseline);
  eng::E().Trace("autoplay", baseline);
}

AutoPlayScript::~AutoPlayScript() {
  // Gone with its screen: the hands come off (the buttons went with the screen).
  if (!heldButton.empty()) eng::E().input().MouseUp(heldPixel);
  if (liftFrame >= 0) eng::E().input().TouchUp(AIM_FINGER, liftPixel);
}

void AutoPlayScript::OnFirstFrame() {
  Gcs = object().Get<GameControllerScript>();
  Scs = object().Get<SceneControllerScript>();
}

void AutoPlayScript::OnPhysicsStep() {
  if (actedFrame != scene().frame()) Act();
}

void AutoPlayScript::OnFrame() {
  if (actedFrame != scene().frame()) Act();
  // Headless there is nothing left to play once the game has been won to its end.
  if (!stopAsked && eng::E().headless() && eng::E().pendingScreen() == ENDING_SCREEN) {
    stopAsked = true;
    eng::E().Trace("autoplay", {{"value", "ending"}});
    eng::E().RequestStop();
  }
}

void AutoPlayScript::Act() {
  actedFrame = scene().frame();
  if (Gcs) statusBeforeAct = Gcs->GetGameStatus();
  eng::Input& in = eng::E().input();
  // Releases that are due come first, and reach the buttons before anything
  // is decided: a click takes effect before the next look at the game.
  hand.BeginFrame();
  if (releaseFrame >= 0 && actedFrame >= releaseFrame) {
    in.MouseUp(heldPixel);
    hand.MouseUp(heldPixel);
    heldButton.clear();
    releaseFrame = -1;
  }
  if (liftFrame >= 0 && actedFrame >= liftFrame) {
    in.TouchUp(AIM_FINGER, liftPixel);
    hand.TouchUp(AIM_FINGER, liftPixel);
    liftFrame = -1;
  }
  Deliver();
  hand.BeginFrame();
  LookAtButtons();
  Decide();
  Deliver();
}

void AutoPlayScript::Deliver() {
  if (hand.pointerEvents().empty()) return;
  eng::RoutePointerEvents(scene(), hand);
  // A press the buttons took is theirs in the engine's input too.
  eng::E().input().AdoptTakenPointers(hand);
}

// ---------------------------------------------------------------------------
// Decisions

void AutoPlayScript::Decide() {
  // The screen is about to be replaced: nothing here is worth a press.
  if (!eng::E().pendingScreen().empty()) return;
  if (!Gcs || !Scs) {
    // The title has no game to read: only its play button.
    if (eng::Object* b = ReadyButton(TITLE_PLAY); b && MouseFree()) PressButton(*b, 1);
    return;
  }
  if (Gcs->GetGameStatus() == GameStatus::MADE_ENEMY) {
    levelPlayed = GameControllerScript::sLevel;
    // A new battle: nothing learnt in the last one holds.
    places.clear();
    thrown.clear();
    intercepted.clear();
    flightBucket = -1;
  }
  NoteRebuild();
  // The fast button is let go as soon as its shape is no longer steered.
  if (holdingFast && Scs->GetMovingBlock() != steered.get()) ReleaseMouse();
  const bool mouseBefore = MouseFree();
  if (!HandlePanels() && !PressStartOrTitle() && !HandleOfferBoard()) SteerShape();
  // A mouse press during the battle is a touch too: never aim in the same frame.
  const bool pressedNow = mouseBefore && !MouseFree();
  if (battle == Battle::TAP_ENGINE)
    TapEngine(pressedNow);
  else if (battle == Battle::AIM && !pressedNow)
    Aim();
  NoteDeck();
}

void AutoPlayScript::NoteDeck() {
  const GameStatus gs = Gcs->GetGameStatus();
  if (static_cast<int>(gs) < static_cast<int>(GameStatus::START_ACTION)) {
    battleSeenFrame = -1;  // a level being built
    deckTraced = false;
    deckBlocks.clear();
    return;
  }
  if (!IsAction(gs) || deckTraced) return;
  eng::Object* boat = Gcs->shipPlayer.get();
  if (!boat) return;
  if (battleSeenFrame < 0) {
    // On already when this frame's act began: the controller's step of the
    // frame before moved it on; else a press delivered just now did.
    battleSeenFrame = IsAction(statusBeforeAct) ? actedFrame - 1 : actedFrame;
    const eng::Object* engine = Gcs->enginePlayer.get();
    for (eng::Object* o : scene().AllObjects()) {
      const BlockScript* b = o->Get<BlockScript>();
      if (!b || b->IsEnemyBlock() || b->IsDummyBlock() || o->destroyPending() || (engine && o->IsDescendantOf(engine)))
        continue;
      deckBlocks.push_back(o->ref());
    }
    return;
  }
  if (actedFrame - battleSeenFrame < DECK_CHECK_FRAMES) return;
  deckTraced = true;
  int off = 0;
  for (const auto& r : deckBlocks)
    if (!r || !OnDeck(boat->InverseTransformPoint(r->position()))) ++off;
  eng::E().Trace("autoplay", {{"value", "deck"}, {"blocks", deckBlocks.size()}, {"off", off}});
  deckBlocks.clear();
}

void AutoPlayScript::NoteRebuild() {
  const bool due = Gcs->GetGameStatus() == GameStatus::REQUEST_NEXT && Gcs->IsDestoryIndOn() &&
                   Gcs->GetAllObjectDestoryCounter() >= GameControllerScript::DESTROY_WAIT_FRAMES;
  if (due && !rebuildNoted) {
    // This frame's controller step finishes the teardown and builds the next
    // level. What is here besides the screen's own objects should be on its
    // way out (a weapon's sound plays out for a second after the weapon).
    nlohmann::json kinds = nlohmann::json::object();
    leftovers.clear();
    int screenObjects = 0;
    for (eng::Object* o : scene().AllObjects()) {
      if (screenIds.count(o->id())) {
        ++screenObjects;
        continue;
      }
      leftovers.push_back(o->ref());
      kinds[o->name()] = kinds.value(o->name(), 0) + 1;
    }
    nlohmann::json rebuild{{"value", "rebuild"},
                           {"played", levelPlayed},
                           {"won", Gcs->winSide == WinSide::PLAYER},
                           {"live", scene().liveObjectCount()},
                           {"screen", screenObjects},
                           {"leftovers", kinds},
                           {"next", GameControllerScript::sLevel}};
    if (sMeasureMemory) sMeasureMemory(rebuild);
    eng::E().Trace("autoplay", rebuild);
    settleFrame = actedFrame + LEFTOVER_FRAMES;
  }
  rebuildNoted = due;
  if (settleFrame >= 0 && actedFrame >= settleFrame) {
    settleFrame = -1;
    nlohmann::json stale = nlohmann::json::array();
    for (const auto& r : leftovers)
      if (r) stale.push_back(r->Path());
    leftovers.clear();
    eng::E().Trace("autoplay", {{"value", "settled"}, {"stale", stale}});
  }
}

bool AutoPlayScript::HandlePanels() {
  if (!MouseFree()) return false;
  for (const char* path : {WIN_OK, LOSE_OK, VIDEO_PLAY})
    if (eng::Object* b = ReadyButton(path)) {
      PressButton(*b, 1);
      return true;
    }
  return false;
}

bool AutoPlayScript::PressStartOrTitle() {
  const GameStatus gs = Gcs->GetGameStatus();
  const char* path = gs == GameStatus::MADE_ENEMY ? START : gs == GameStatus::OPENING ? TITLE_PLAY : nullptr;
  if (!path) return false;
  if (eng::Object* b = ReadyButton(path, path == START ? startDelay : 0); b && MouseFree()) {
    PressButton(*b, 1);
    return true;
  }
  return false;
}

bool AutoPlayScript::HandleOfferBoard() {
  // A board with its buttons (one with a shortage notice has none and goes by itself).
  eng::Object* buy = ReadyButton(OFFER_BUY);
  eng::Object* close = ReadyButton(OFFER_CLOSE);
  if (!buy || !close || !MouseFree()) return false;
  if (IsAction(Gcs->GetGameStatus())) {
    // The press is a touch as well: it would burst a shell in flight early.
    const auto* shell = ShellOf(Gcs->playerEngineWeapon.get());
    if (shell && shell->launchedCheck) return true;
  }
  const int coins = eng::E().settings().GetInt(GameControllerScript::COIN, GameControllerScript::DEFAULT_COIN);
  PressButton(buys && coins >= Scs->price ? *buy : *close, 1);
  return true;
}

bool AutoPlayScript::SteerShape() {
  eng::Object* moving = Scs->GetMovingBlock();
  if (moving != steered.get()) {
    if (holdingFast) ReleaseMouse();
    if (eng::Object* done = steered.get(); done && haveAnswer) {
      nlohmann::json placed{{"value", "placed"},       {"shape", done->name()},
                            {"x", done->position().x}, {"angle", done->rotation() - startAngle},
                            {"answerX", answerX},      {"answerAngle", answerAngle}};
      if (model->build != Build::ANSWER) {
        placed["targetX"] = targetX;
        placed["targetAngle"] = targetAngle;
      }
      eng::E().Trace("autoplay", placed);
    }
    steered = moving ? moving->ref() : eng::Ref<eng::Object>();
    haveAnswer = false;
    haveTarget = false;
    if (moving) {
      const int list = ServedList(Gcs->GetGameStatus());
      const ShapeInfoClass* entry =
          list < 0 ? nullptr
                   : Scs->GetAllScene().GetShapeInfo(Scs->GetSettingSceneNumber(), list, Scs->GetSettingBlockNumber());
      if (entry && moving->name() == entry->shape + "(Clone)") {
        const bool quarter = SceneControllerScript::IsNeedArrangedShape(entry->shape);
        const float q = quarter ? HALF_STEP : 0.0f;
        answerX = std::clamp(SceneControllerScript::AlignToGrid(entry->answerPosition.x, quarter),
                             ButtonScript::LEFT_BOUND - q, ButtonScript::RIGHT_BOUND + q);
        answerAngle = entry->answerAngle;
        startAngle = moving->rotation();
        haveAnswer = true;
      }
      ChooseTarget(*moving, haveAnswer ? entry : nullptr);
    }
  }
  if (!moving || !MouseFree() || actedFrame < nextTapFrame) return moving != nullptr;

  if (haveTarget) {
    const float angle = moving->rotation();
    if (OffQuarter(angle) > TURNING_TOLERANCE) return true;  // a turn is under way
    const int turns = QuarterTurnsTo(angle, startAngle + targetAngle);
    const float dx = targetX - moving->position().x;
    const char* tap = turns > 0          ? TURN_CCW
                      : turns < 0        ? TURN_CW
                      : dx >= HALF_STEP  ? MOVE_RIGHT
                      : dx <= -HALF_STEP ? MOVE_LEFT
                                         : nullptr;
    if (tap) {
      if (eng::Object* b = ReadyButton(tap)) {
        PressButton(*b, 1);
        nextTapFrame = actedFrame + 1 + TAP_GAP_FRAMES;
      }
      return true;
    }
  }
  // In place (or nowhere to go): let it drop fast.
  if (eng::Object* b = ReadyButton(FAST)) {
    PressButton(*b, -1);
    holdingFast = true;
  }
  return true;
}

void AutoPlayScript::ChooseTarget(const eng::Object& shape, const ShapeInfoClass* entry) {
  // The moves' reach: shapes on the quarter grid go a quarter step further each way.
  const float q = SceneControllerScript::IsNeedArrangedShape(&shape) ? HALF_STEP : 0.0f;
  const float left = ButtonScript::LEFT_BOUND - q, right = ButtonScript::RIGHT_BOUND + q;
  startAngle = shape.rotation();
  switch (model->build) {
    case Build::ANSWER:
      haveTarget = entry != nullptr;
      targetX = answerX;
      targetAngle = answerAngle;
      break;
    case Build::AS_SERVED:  // where it was served, and left there
      targetX = shape.position().x;
      targetAngle = 0.0f;
      haveTarget = false;
      break;
    case Build::RANDOM: {
      // Drawn for every shape, in this order, so that a seed gives one game.
      const auto columns = static_cast<unsigned>(std::lround((right - left) / GRID_STEP)) + 1u;
      targetX = left + static_cast<float>((*random)() % columns) * GRID_STEP;
      targetAngle = static_cast<float>(static_cast<int>((*random)() % 4u) - 1) * QUARTER_TURN;  // -90 to 180
      haveTarget = true;
      break;
    }
    case Build::EDGE:
      targetX = seed % 2 == 0 ? left : right;
      targetAngle = 0.0f;
      haveTarget = true;
      break;
  }
}

eng::Object* AutoPlayScript::EnemyEngineBlock() const {
  eng::Object* enemyShape = Gcs->engineEnemy.get();
  return enemyShape ? enemyShape->FindChild(ENGINE_BLOCK) : nullptr;
}

void AutoPlayScript::TapEngine(bool pressedNow) {
  if (!IsAction(Gcs->GetGameStatus())) {
    nextEngineTapFrame = -1;
    return;
  }
  if (nextEngineTapFrame < 0) nextEngineTapFrame = actedFrame + TAP_PERIOD_FRAMES;
  // A press this frame is a touch already: the tap comes a frame late, on the same beat after.
  if (pressedNow || liftFrame >= 0 || actedFrame < nextEngineTapFrame) return;
  eng::Object* enemyBlock = EnemyEngineBlock();
  if (!enemyBlock) return;
  TapAbove(enemyBlock->position());
  nextEngineTapFrame += TAP_PERIOD_FRAMES;
}

void AutoPlayScript::NoteMotion(const eng::Object& enemyEngine, const eng::Object& playerEngine) {
  if (!places.empty() && places.back().frame == actedFrame) return;
  places.push_back({actedFrame, enemyEngine.position(), playerEngine.position()});
  if (places.size() > static_cast<std::size_t>(DRIFT_FRAMES) + 1) places.erase(places.begin());
}

AutoPlayScript::Field AutoPlayScript::TakeField(const eng::Object& enemyEngine,
                                                const EngineWeaponScriptInhWeaponScript& shell) const {
  Field f;
  f.gravity = -scene().physics().gravity().y * shell.gravitySet;
  f.physicsStep = eng::kFixedStep;
  for (const eng::Collider* c : shell.object().colliders())
    if (c->shape() == eng::ColliderShape::Circle)
      f.shellRadius = c->radius() * std::fabs(shell.object().lossyScale().x);
  f.engineCentre = enemyEngine.position();
  if (places.size() >= 2 && places.back().frame > places.front().frame)
    f.drift = (places.back().enemy - places.front().enemy) *
              (1.0f / ((places.back().frame - places.front().frame) * eng::kFixedStep));
  // What a hit takes off a block, by the tables, and what it is worth.
  const int shellImpact = Gcs->GetImpact(WeaponId::ENGINE_WEAPON);
  const int pelletImpact = Gcs->GetImpact(WeaponId::SMALL_ENGINE_WEAPON);
  auto worth = [](const BlockScript& b, bool engine, int impact, WeaponId weapon) {
    const float taken = static_cast<float>(BlockScript::GetCompatibilityRate(b.blockId, weapon)) * impact;
    return engine ? taken : SHIELD_WEIGHT * std::clamp(taken, 0.0f, static_cast<float>(b.hitPoint));
  };
  const unsigned mask = eng::LayerMask({"EnemyBlock", "EnemyWeapon"});
  const float g = -scene().physics().gravity().y;
  scene().physics().QueryAabb(
      {-PATH_FAR_X, PATH_FLOOR_Y}, {PATH_FAR_X, -PATH_FLOOR_Y * 4.0f}, mask, [&](const eng::OverlapHit& h) {
        if (!h.object || !h.collider || h.collider->isTrigger()) return true;
        const eng::Object& o = *h.object;
        const eng::Vec2 scale{std::fabs(o.lossyScale().x), std::fabs(o.lossyScale().y)};
        Obstacle ob;
        ob.axis = o.right();
        switch (h.collider->shape()) {
          case eng::ColliderShape::Circle:
            ob.round = true;
            ob.centre = o.TransformPoint(h.collider->offset());
            ob.half = {h.collider->radius() * scale.x, h.collider->radius() * scale.x};
            break;
          case eng::ColliderShape::Box:
            ob.centre = o.TransformPoint(h.collider->offset());
            ob.half = {0.5f * h.collider->size().x * scale.x, 0.5f * h.collider->size().y * scale.y};
            break;
          default: {  // a polygon: its box on the object's axes
            eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (const eng::Vec2& p : h.collider->points()) {
              lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
              hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            if (lo.x > hi.x) return true;
            ob.centre = o.TransformPoint((lo + hi) * 0.5f);
            ob.half = {0.5f * (hi.x - lo.x) * scale.x, 0.5f * (hi.y - lo.y) * scale.y};
            break;
          }
        }
        if (const eng::Body* body = h.collider->attachedBody();
            body && o.Get<WeaponScript>() && body->type() == eng::BodyType::Dynamic) {
          ob.flying = true;
          ob.velocity = body->velocity();
          ob.fall = g * body->gravityScale();
          f.obstacles.push_back(ob);
          return true;
        }
        if (ob.centre.x < 0.0f) return true;  // the player's side: nothing of the enemy boat's
        ob.engine = &o == &enemyEngine || o.IsDescendantOf(&enemyEngine);
        const eng::Object* owner = &o;
        while (owner && !owner->Get<BlockScript>() && !owner->Get<WeaponScript>()) owner = owner->parent();
        if (const BlockScript* b = owner ? owner->Get<BlockScript>() : nullptr) {
          ob.shellScore = worth(*b, ob.engine, shellImpact, WeaponId::ENGINE_WEAPON);
          ob.pelletScore = worth(*b, ob.engine, pelletImpact, WeaponId::SMALL_ENGINE_WEAPON);
        }
        f.obstacles.push_back(ob);
        return true;
      });
  IndexObstacles(f, std::max(f.shellRadius, PELLET_RADIUS));
  return f;
}

namespace {

int SurvivalBucketOf(float angle) {
  return static_cast<int>(std::floor((angle - AutoPlayScript::AIM_MIN_ANGLE) / AutoPlayScript::SURVIVAL_BUCKET));
}

}  // namespace

void AutoPlayScript::FollowShell(eng::Object* shellObject, const EngineWeaponScriptInhWeaponScript* shell,
                                 const std::function<const Field&()>& field) {
  if (flightBucket >= 0 && !flightShell) {
    // The one followed is gone: met in the air, unless the player burst it
    // or it met the obstacle foreseen for it.
    if (burstShellId != flightShellId && (flightMetWeapon || flightHitLeft > INTERCEPT_MARGIN_FRAMES * eng::kFixedStep))
      ++intercepted[flightBucket];
    flightBucket = -1;
  }
  if (flightBucket >= 0 && (flightShell.get() != shellObject || shell->burst)) {
    flightBucket = -1;  // burst, or another shell is the one a touch reaches: no longer followed
    return;
  }
  const bool flying = shell && shell->launchedCheck && !shell->burst && shellObject->body();
  if (!flying) return;
  if (flightBucket < 0) {
    if (flightShell.get() == shellObject) return;  // followed already, and let go
    const int buckets = SurvivalBucketOf(AIM_MAX_ANGLE) + 1;
    thrown.resize(static_cast<std::size_t>(buckets), 0);
    intercepted.resize(static_cast<std::size_t>(buckets), 0);
    flightShell = shellObject->ref();
    flightShellId = shellObject->id();
    flightBucket = std::clamp(SurvivalBucketOf(shellObject->rotation()), 0, buckets - 1);
    ++thrown[flightBucket];
  }
  float when = PATH_MAX_SECONDS;
  const Field& f = field();
  const int hit = FirstHit(f, shellObject->position(), shellObject->body()->velocity(), 0.0f, f.shellRadius, when);
  flightHitLeft = hit < 0 ? PATH_MAX_SECONDS : when;
  flightMetWeapon = hit >= 0 && f.obstacles[hit].flying;
}

std::vector<float> AutoPlayScript::Survival() const {
  std::vector<float> share(static_cast<std::size_t>(AimAngleCount()), 1.0f);
  if (thrown.empty()) return share;
  const int buckets = static_cast<int>(thrown.size());
  for (std::size_t i = 0; i < share.size(); ++i) {
    const int b = SurvivalBucketOf(AIM_MIN_ANGLE + static_cast<float>(i) * AIM_SCAN_STEP);
    int n = 0, met = 0;
    for (int k = std::max(0, b - 1); k <= std::min(buckets - 1, b + 1); ++k) {
      n += thrown[k];
      met += intercepted[k];
    }
    share[i] = (1.0f + static_cast<float>(n - met)) / (1.0f + static_cast<float>(n));
  }
  return share;
}

void AutoPlayScript::AdvancePlan(const eng::Object* shellObject) {
  if (!planning || planning->shell.get() != shellObject || planning->scannedFrame == actedFrame) return;
  Planning& p = *planning;
  p.scannedFrame = actedFrame;
  const int count = AimAngleCount();
  const int last = std::min(count, p.next + (count + PLAN_FRAMES - 1) / PLAN_FRAMES);
  ScanAngles(p.field, p.from, p.speed, p.wait, &p.survival, p.next, last, p.worth);
  p.next = last;
  if (last < count) return;
  planAngle = PickAngle(p.field, p.from, p.speed, p.wait, p.worth);
  plannedShell = p.shell;
  replanFrame = p.startFrame + (p.wait < LATE_PLAN_SECONDS ? LATE_REPLAN_FRAMES : REPLAN_FRAMES);
  planning.reset();
}

void AutoPlayScript::Aim() {
  if (!IsAction(Gcs->GetGameStatus())) return;
  eng::Object* engineShape = Gcs->enginePlayer.get();
  eng::Object* enemyBlock = EnemyEngineBlock();
  if (!engineShape || !enemyBlock) return;
  NoteMotion(*enemyBlock, *engineShape);
  eng::Object* shellObject = Gcs->playerEngineWeapon.get();
  auto* shell = ShellOf(shellObject);
  // The picture of the enemy boat, taken once a frame when it is first needed.
  std::optional<Field> picture;
  const std::function<const Field&()> field = [&]() -> const Field& {
    if (!picture) picture = TakeField(*enemyBlock, *shell);
    return *picture;
  };
  FollowShell(shellObject, shell, field);
  // A plan under way goes on whatever the hands are doing.
  if (shell && !shell->launchedCheck) AdvancePlan(shellObject);
  if (liftFrame >= 0 || actedFrame < nextAimFrame) return;
  if (!shell) return;
  if (shell->launchedCheck) {
    // In flight, and still the one a touch bursts (until the next shell is
    // loaded, a touch aims that one instead): burst it when the fan from
    // where it will be at the burst is its best use.
    const eng::Body* body = shellObject->body();
    if (shell->burst || shellObject != plannedShell.get() || burstShell.get() == shellObject || !body) return;
    const float lag = BURST_LAG_FRAMES * eng::kFixedStep;
    const Throw best = BestThrow(field(), shellObject->position(), body->velocity(), 0.0f, lag);
    if (best.burstAfter >= 0.0f && best.burstAfter <= lag + 0.5f * eng::kFixedStep) {
      burstShell = shellObject->ref();
      burstShellId = shellObject->id();
      TapAbove(enemyBlock->position());
    }
    return;
  }
  // Loaded: plan its throw now and then while it waits, and aim it.
  const float wait = shell->launchTime - shell->deltaTimeSumLaunch;
  if (wait < AIM_QUIET_BEFORE_LAUNCH) return;
  const bool planUnderWay = planning && planning->shell.get() == shellObject;
  if (!planUnderWay && (shellObject != plannedShell.get() || actedFrame >= replanFrame)) {
    // It leaves from where the player's boat will have carried it by then.
    eng::Vec2 from = shellObject->position();
    if (places.size() >= 2 && places.back().frame > places.front().frame)
      from += (places.back().player - places.front().player) *
              (wait / ((places.back().frame - places.front().frame) * eng::kFixedStep));
    Planning& p = planning.emplace();
    p.shell = shellObject->ref();
    p.field = field();
    p.from = from;
    p.speed = shell->speed;
    p.wait = wait;
    p.survival = Survival();
    p.worth.resize(static_cast<std::size_t>(AimAngleCount()));
    p.startFrame = actedFrame;
  }
  AdvancePlan(shellObject);
  // A new shell is aimed once its first plan is made.
  if (shellObject != plannedShell.get()) return;
  // The shell turns with its boat: its own angle is the one to set.
  if (std::fabs(eng::WrapAngle(planAngle - shellObject->rotation())) <= AIM_TOLERANCE) return;

  // The game turns the shell to the touch's angle from the engine shape's right direction.
  const eng::Vec2 origin = engineShape->position() + weapon_tuning::kAimOriginOffset;
  const eng::Vec2 dir = eng::Rotate(engineShape->right(), planAngle);
  float radius = AIM_TOUCH_RADIUS;
  const float floor = weapon_tuning::kTouchFloor + TOUCH_FLOOR_MARGIN;
  if (dir.y < 0.0f) radius = std::min(radius, (origin.y - floor) / -dir.y);
  if (radius < AIM_TOUCH_MIN_RADIUS) return;  // too steep downwards to touch above the button strip
  Tap(origin + dir * radius);
}

// ---------------------------------------------------------------------------
// Hands

void AutoPlayScript::LookAtButtons() {
  // One pass over the screen: only buttons named as a watched one are asked for their path.
  std::vector<eng::Object*> shown(std::size(WATCHED), nullptr);
  for (const auto& holder : scene().objects()) {
    eng::Object& o = *holder;
    const eng::UiButton* b = o.button();
    if (!b || !b->interactable() || o.destroyPending()) continue;
    for (std::size_t i = 0; i < std::size(WATCHED); ++i) {
      if (shown[i]) continue;
      const std::string_view path = WATCHED[i];
      if (!path.ends_with(o.name()) || !o.activeInHierarchy() || o.Path() != path) continue;
      shown[i] = &o;
      break;
    }
  }
  for (std::size_t i = 0; i < std::size(WATCHED); ++i) {
    const std::string_view path = WATCHED[i];
    auto it = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.path == path; });
    eng::Object* o = shown[i];
    if (!o) {
      if (it != seen.end()) seen.erase(it);
      continue;
    }
    if (it == seen.end() || it->id != o->id()) {
      if (it != seen.end()) seen.erase(it);
      seen.push_back({std::string(path), o->id(), actedFrame, o->ref()});
    }
  }
}

eng::Object* AutoPlayScript::ReadyButton(const std::string& path, int extraFrames) {
  for (const Seen& s : seen)
    if (s.path == path) return actedFrame - s.since >= REACTION_FRAMES + extraFrames ? s.button.get() : nullptr;
  return nullptr;
}

void AutoPlayScript::PressButton(eng::Object& button, int holdFrames) {
  const eng::Vec2 px = scene().camera().WorldToScreen(button.position());
  eng::Input& in = eng::E().input();
  in.MouseMove(px);
  in.MouseDown(px);
  hand.MouseMove(px);
  hand.MouseDown(px);
  eng::E().Trace("autoplay", {{"value", "press"}, {"path", button.Path()}});
  if (holdFrames == 0) {
    in.MouseUp(px);
    hand.MouseUp(px);
    return;
  }
  heldButton = button.Path();
  heldPixel = px;
  releaseFrame = holdFrames > 0 ? actedFrame + holdFrames : -1;
}

void AutoPlayScript::ReleaseMouse() {
  if (heldButton.empty()) return;
  eng::E().input().MouseUp(heldPixel);
  hand.MouseUp(heldPixel);
  heldButton.clear();
  releaseFrame = -1;
  holdingFast = false;
}

void AutoPlayScript::Tap(eng::Vec2 world) {
  const eng::Vec2 px = scene().camera().WorldToScreen(world);
  eng::E().input().TouchDown(AIM_FINGER, px);
  hand.TouchDown(AIM_FINGER, px);
  eng::E().Trace("autoplay", {{"value", "tap"}, {"x", world.x}, {"y", world.y}});
  liftFrame = actedFrame + 1;
  liftPixel = px;
  nextAimFrame = actedFrame + AIM_GAP_FRAMES;
}

void AutoPlayScript::TapAbove(eng::Vec2 world) {
  Tap({world.x, std::max(world.y, weapon_tuning::kTouchFloor + TOUCH_FLOOR_MARGIN)});
}
