#include "controls/AutoPlayScript.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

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
#include "weapons/EngineWeapons.h"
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
constexpr const char* WATCHED[] = {TITLE_PLAY, START,     MOVE_LEFT, MOVE_RIGHT, TURN_CCW, TURN_CW,   FAST,
                                   OFFER_BUY,  OFFER_CLOSE, WIN_OK,  LOSE_OK,    VIDEO_PLAY};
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

int AutoPlayScript::QuarterTurnsTo(float current, float wanted) {
  const float diff = eng::WrapAngle(wanted - current);
  int turns = static_cast<int>(std::lround(diff / QUARTER_TURN));
  if (turns == -2) turns = 2;
  return turns;
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps its own heap (glibc's figures stay empty).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

long AutoPlayScript::HeapKiB() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__EMSCRIPTEN__)
  // The browser build's C library has only the older call, with int fields.
  const struct mallinfo m = mallinfo();
  return static_cast<long>((static_cast<size_t>(m.uordblks) + static_cast<size_t>(m.hblkhd)) / 1024);
#else
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
#endif
}

long AutoPlayScript::ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  if (!(statm >> total >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// ---------------------------------------------------------------------------
// Lifecycle

void AutoPlayScript::OnCreate() {
  const eng::Options& options = eng::E().options();
  model = &ModelNamed(options.player);
  seed = options.seed;
  if (model->build == Build::RANDOM)
    random = std::make_unique<std::mt19937>(static_cast<std::mt19937::result_type>(seed));
  startDelay = options.startDelay;
  for (const eng::Object* o : scene().AllObjects()) screenIds.insert(o->id());
  // The screen is built and no level yet: the count every teardown must come back to.
  eng::E().Trace("autoplay", {{"value", "baseline"},
                              {"live", scene().liveObjectCount()},
                              {"rss", ResidentKiB()},
                              {"heap", HeapKiB()}});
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
  if (Gcs->GetGameStatus() == GameStatus::MADE_ENEMY) levelPlayed = GameControllerScript::sLevel;
  NoteRebuild();
  // The fast button is let go as soon as its shape is no longer steered.
  if (holdingFast && Scs->GetMovingBlock() != steered.get()) ReleaseMouse();
  const bool mouseBefore = MouseFree();
  if (!HandlePanels() && !PressStartOrTitle() && !HandleOfferBoard()) SteerShape();
  // A mouse press during the battle is a touch too: never aim in the same frame.
  const bool pressedNow = mouseBefore && !MouseFree();
  if (model->battle == Battle::TAP_ENGINE) TapEngine(pressedNow);
  else if (model->battle == Battle::AIM && !pressedNow) Aim();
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
    eng::E().Trace("autoplay", {{"value", "rebuild"},
                                {"played", levelPlayed},
                                {"won", Gcs->winSide == WinSide::PLAYER},
                                {"live", scene().liveObjectCount()},
                                {"screen", screenObjects},
                                {"leftovers", kinds},
                                {"rss", ResidentKiB()},
                                {"heap", HeapKiB()},
                                {"next", GameControllerScript::sLevel}});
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
  PressButton(model->buys && coins >= Scs->price ? *buy : *close, 1);
  return true;
}

bool AutoPlayScript::SteerShape() {
  eng::Object* moving = Scs->GetMovingBlock();
  if (moving != steered.get()) {
    if (holdingFast) ReleaseMouse();
    if (eng::Object* done = steered.get(); done && haveAnswer) {
      nlohmann::json placed{{"value", "placed"},
                            {"shape", done->name()},
                            {"x", done->position().x},
                            {"angle", done->rotation() - startAngle},
                            {"answerX", answerX},
                            {"answerAngle", answerAngle}};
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
    const char* tap = turns > 0 ? TURN_CCW : turns < 0 ? TURN_CW : dx >= HALF_STEP ? MOVE_RIGHT
                                                                  : dx <= -HALF_STEP ? MOVE_LEFT : nullptr;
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
      const auto places = static_cast<unsigned>(std::lround((right - left) / GRID_STEP)) + 1u;
      targetX = left + static_cast<float>((*random)() % places) * GRID_STEP;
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

AutoPlayScript::Shot AutoPlayScript::PlanShot(eng::Vec2 from, float speed, float gravity, const eng::Object& target) const {
  const unsigned mask = eng::LayerMask({"EnemyBlock"});
  const eng::PhysicsWorld& physics = scene().physics();
  const eng::Vec2 goal = target.position();
  // What a shell thrown at `angle` meets first, and where.
  auto fly = [&](float angle, eng::Vec2& where) -> const eng::Object* {
    const eng::Vec2 v = eng::Rotate({speed, 0.0f}, angle);
    const float dt = PATH_STEP / std::max(speed, 1.0f);
    for (float t = dt; t < PATH_MAX_SECONDS; t += dt) {
      const eng::Vec2 p{from.x + v.x * t, from.y + v.y * t - 0.5f * gravity * t * t};
      if (p.y < PATH_FLOOR_Y || p.x > PATH_FAR_X) return nullptr;
      if (p.x < 0.0f) continue;  // the enemy's things stand right of the middle
      const eng::Vec2 r{SHELL_HALF_SIZE, SHELL_HALF_SIZE};
      for (const eng::OverlapHit& h : physics.OverlapBox(p - r, p + r, mask)) {
        if (!h.object || (h.collider && h.collider->isTrigger())) continue;
        where = p;
        return h.object;
      }
    }
    return nullptr;
  };
  // The widest run of angles that reach the engine block untouched; its middle
  // stands the most sway of the boats.
  Shot best;
  float bestDistance = 1e9f;
  int runStart = -1, bestRunStart = -1, bestRunLength = 0;
  const int count = static_cast<int>((AIM_MAX_ANGLE - AIM_MIN_ANGLE) / AIM_SCAN_STEP) + 1;
  for (int i = 0; i <= count; ++i) {
    bool clear = false;
    if (i < count) {
      const float angle = AIM_MIN_ANGLE + i * AIM_SCAN_STEP;
      eng::Vec2 where;
      const eng::Object* hit = fly(angle, where);
      clear = hit && (hit == &target || hit->IsDescendantOf(&target));
      if (hit && !clear && hit->Get<BlockScript>() && (where - goal).Length() < bestDistance) {
        // Blocked: remember the throw whose obstacle, a block that can be
        // broken (not the boat), stands nearest the engine.
        bestDistance = (where - goal).Length();
        best = {angle, false, where};
      }
    }
    if (clear && runStart < 0) runStart = i;
    if (!clear && runStart >= 0) {
      if (i - runStart > bestRunLength) {
        bestRunLength = i - runStart;
        bestRunStart = runStart;
      }
      runStart = -1;
    }
  }
  if (bestRunLength > 0) return {AIM_MIN_ANGLE + (bestRunStart + (bestRunLength - 1) * 0.5f) * AIM_SCAN_STEP, true, goal};
  if (bestDistance < 1e9f) return best;
  // Nothing met at all (the target is out of the scene's reach): the flat arc.
  return {BallisticAngle(from, goal, speed, gravity), true, goal};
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

void AutoPlayScript::Aim() {
  if (!IsAction(Gcs->GetGameStatus()) || liftFrame >= 0 || actedFrame < nextAimFrame) return;
  eng::Object* engineShape = Gcs->enginePlayer.get();
  eng::Object* enemyBlock = EnemyEngineBlock();
  if (!engineShape || !enemyBlock) return;

  eng::Object* shellObject = Gcs->playerEngineWeapon.get();
  auto* shell = ShellOf(shellObject);
  if (!shell) return;
  if (shell->launchedCheck) {
    // In flight, and still the one a touch bursts (until the next shell is
    // loaded, a touch aims that one instead): burst it before what it would
    // meet short of the engine.
    if (!shell->burst && shellObject == plannedShell.get() && !plan.clear && burstShell.get() != shellObject &&
        (shellObject->position() - plan.obstacle).Length() < BURST_DISTANCE) {
      burstShell = shellObject->ref();
      TapAbove(enemyBlock->position());
    }
    return;
  }
  // Loaded: plan its throw now and then while it waits, and aim it.
  if (shell->launchTime - shell->deltaTimeSumLaunch < AIM_QUIET_BEFORE_LAUNCH) return;
  if (shellObject != plannedShell.get() || actedFrame >= replanFrame) {
    const float g = -scene().physics().gravity().y * shell->gravitySet;
    plan = PlanShot(shellObject->position(), shell->speed, g, *enemyBlock);
    plannedShell = shellObject->ref();
    replanFrame = actedFrame + REPLAN_FRAMES;
  }
  if (std::fabs(eng::WrapAngle(plan.angle - Gcs->GetPlayerEngineWeaponAngle())) <= AIM_TOLERANCE) return;

  // The game measures the aim from the engine shape's right direction.
  const eng::Vec2 origin = engineShape->position() + weapon_tuning::kAimOriginOffset;
  const eng::Vec2 dir = eng::Rotate(engineShape->right(), plan.angle);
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
