#include "flow/GameControllerScript.h"

#include <array>
#include <climits>
#include <string>

#include "blocks/BlockScript.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/EngineHpTrace.h"
#include "levels/LevelCatalogue.h"
#include "levels/SceneControllerScript.h"
#include "screens/LocalizeScript.h"
#include "shapes/ShapeScript.h"
#include "shapes/ShipScript.h"

int GameControllerScript::sLevel = 0;
int GameControllerScript::sCoin = 0;
bool GameControllerScript::sRestart = false;

namespace {

// Names the controller finds things by.
constexpr const char* ENGINE_BLOCK_NAME = "EngineBlockPref(Clone)";
constexpr const char* ADD_BOARD_NAME = "AddBoardPref(Clone)";
constexpr const char* ENDING_SCREEN = "EndingScene";
constexpr const char* DEBUG_START_MARK = "--start--";
constexpr const char* LEVEL_LABEL = "Level:";

// The instruction overlay of the first levels, by level index; the English
// twin has the same name followed by "E".
struct InstructionOverlay {
  int level;
  const char* templateName;
};
constexpr std::array<InstructionOverlay, 3> kInstructionOverlays{{
    {0, "InstObject"},
    {1, "InstObject3"},
    {2, "InstObject2"},
}};

// A handle to o, or an empty one.
eng::Ref<eng::Object> RefOf(eng::Object* o) { return o ? o->ref() : eng::Ref<eng::Object>(); }

// Destroys every object of the scene (shown or hidden) with this name.
void DestroyAllNamed(eng::Scene& scene, std::string_view name) {
  while (eng::Object* o = scene.FindByName(name)) scene.Destroy(o);
}

// The UI of the screen that is up: the level and coin operations read no
// state of their controller, so they work on any controller, even one that is
// not on the current screen.
eng::Scene* CurrentScene() { return eng::E().hasScene() ? &eng::E().scene() : nullptr; }

eng::UiText* FindText(std::string_view path) {
  eng::Scene* s = CurrentScene();
  eng::Object* o = s ? s->Find(path) : nullptr;
  return o ? o->text() : nullptr;
}

int ClampToInt(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

BlockScript* EngineBlockOf(eng::Object* engineShape) {
  eng::Object* block = engineShape ? engineShape->FindChild(ENGINE_BLOCK_NAME) : nullptr;
  return block ? block->Get<BlockScript>() : nullptr;
}

}  // namespace

GameControllerScript::GameControllerScript() = default;

// ---------------------------------------------------------------------------
// Status

void GameControllerScript::SetGameStatus(GameStatus gs) {
  gameStatus = gs;
  const std::string_view name = GameStatusName(gs);
  eng::E().ReportStatus(name);
  WriteDebugText(name);
  RunEntryAction(gs);
  eng::Log(name);
}

void GameControllerScript::WriteDebugText(std::string_view line) {
  if (!debugLogText) return;
  // Newest first; only the latest lines stay on screen.
  std::string text = std::string(line) + "\n" + debugLogText->text();
  std::size_t pos = 0;
  for (int n = 0; n < DEBUG_LOG_LINES && pos != std::string::npos; ++n) {
    pos = text.find('\n', pos);
    if (pos != std::string::npos) ++pos;
  }
  if (pos != std::string::npos && pos > 0) text.resize(pos - 1);
  debugLogText->SetText(std::move(text));
}

void GameControllerScript::RunEntryAction(GameStatus gs) {
  switch (gs) {
    case GameStatus::REQUEST_MAKE_SCENE: PlayBackground("ConstructBgm"); break;
    case GameStatus::MADE_PLAYER_ADD:
      scene().Instantiate("StartParticlePref");  // effect only; a missing template is logged
      PlayBackground("WarBgm");
      JoinShipToEngine(shipPlayer.get(), enginePlayer.get());
      JoinShipToEngine(shipEnemy.get(), engineEnemy.get());
      break;
    case GameStatus::START_ACTION:
      if (eng::Object* g = gauge.get()) g->SetActive(true);
      DisplayPlayerWeaponArrow();
      break;
    case GameStatus::NEED_HELP:
      // Scene controller absent: no help offer (marked call site).
      if (scs) scs->HandleHelpBlock();
      break;
    case GameStatus::DECIDED_LOSE:
      if (eng::Object* arrow = weaponArrow.get()) scene().Destroy(arrow);
      HandleHpGauge();
      multi = 1.0f;
      HandleLose();
      break;
    case GameStatus::DISPLAY_WIN: HandleDisplayWin(); break;
    case GameStatus::END_ACTION: HandleAdsAfterGame(); break;
    case GameStatus::REQUEST_NEXT:
      allObjectDestoryCounter = 0;
      allObjectDestroyInd = true;
      break;
    case GameStatus::DESTROY_FINISH:
      SetGameStatus(GameStatus::RE_START);
      OnFirstFrame();  // virtual: the ending's controller does nothing here
      break;
    default: break;
  }
}

bool GameControllerScript::IsActionStart() const {
  return gameStatus >= GameStatus::START_ACTION && gameStatus <= GameStatus::MADE_PLAYER_HELP;
}

bool GameControllerScript::IsAfterActionStart() const { return gameStatus > GameStatus::MADE_SCENE; }

void GameControllerScript::DestoryAllObject() {
  allObjectDestroyInd = true;
  allObjectDestoryCounter = 0;
}

void GameControllerScript::TestStartActionTrue() { SetGameStatus(GameStatus::START_ACTION); }

// GetEnginePosition lives with the aiming (GameControllerAiming.cpp).

// ---------------------------------------------------------------------------
// First-frame step: builds a level

void GameControllerScript::OnFirstFrame() {
  if (eng::Object* dbg = scene().Find("Canvas/DebugLog")) {
    debugLogText = dbg->text();
    if (debugLogText) debugLogText->SetText(DEBUG_START_MARK + debugLogText->text());
  }
  if (!sRestart) return;  // title mode

  SetGameStatus(GameStatus::RE_START);
  ResetEngineHpTrace();

  if (eng::Object* sound = scene().Find("SoundController"))
    if (sound->audio()) audioSource = sound->audio();

  sLevel = GetLevel();

  for (const InstructionOverlay& overlay : kInstructionOverlays) {
    if (overlay.level != sLevel) continue;
    std::string name = overlay.templateName;
    if (LocalizeScript::GetLanguage() != LocalizeScript::SystemLanguage::Japanese) name += "E";
    scene().Instantiate(name);  // removed by the start button; a missing template is logged
  }

  scs = object().Get<SceneControllerScript>();
  if (scs) {
    scs->MakeAllScene();
    // Every level won: the ending. Nothing more is built on this screen. A
    // stored level past the last (a damaged store) counts as done as well.
    if (sLevel >= scs->GetLastSceneNumber() + 1) {
      eng::E().LoadScreen(ENDING_SCREEN);
      return;
    }
  } else {
    // Scene controller absent: no catalogue, no ending check, no enemy boat
    // (marked call site).
    eng::LogError("GameControllerScript: no SceneControllerScript on \"GameController\"");
  }

  // Boats and engine shapes; a template that is missing is logged by the
  // engine and its side stays empty (marked call sites).
  const BoatsAndEngines made = BuildBoatsAndEngines(scene(), true);
  shipPlayer = RefOf(made.shipPlayer);
  shipEnemy = RefOf(made.shipEnemy);
  enginePlayer = RefOf(made.enginePlayer);
  engineEnemy = RefOf(made.engineEnemy);

  // The gauge is hidden from the last battle on, so it is looked up under
  // the canvas (Find sees shown objects only).
  eng::Object* canvas = scene().Find("Canvas");
  eng::Object* g = canvas ? canvas->FindChild("Gauge") : nullptr;
  gauge = g ? g->ref() : eng::Ref<eng::Object>();
  if (g) {
    eng::Object* gp = g->FindChild("GaugePlayer");
    eng::Object* ge = g->FindChild("GaugeEnemy");
    gaugePlayer = gp ? gp->image() : nullptr;
    gaugeEnemy = ge ? ge->image() : nullptr;
    if (gaugePlayer) gaugePlayer->SetFillAmount(1.0f);
    if (gaugeEnemy) gaugeEnemy->SetFillAmount(1.0f);
    g->SetActive(false);
  }

  playerEngineWeaponAngle = 20.0f;
  SetGameStatus(GameStatus::REQUEST_MAKE_SCENE);
  // Scene assembly sets MAKING_ENEMY, places the enemy boat and sets
  // MADE_ENEMY before it returns.
  if (scs) scs->PutEnemyBlock(GetLevel());
}

// ---------------------------------------------------------------------------
// Per-frame step

void GameControllerScript::OnFrame() {
  if (!sRestart) return;

  if (allObjectDestroyInd) {
    ++allObjectDestoryCounter;
    if (allObjectDestoryCounter > DESTROY_WAIT_FRAMES) {
      allObjectDestroyInd = false;
      SetGameStatus(GameStatus::DESTROY_FINISH);  // rebuilds before the step goes on
    }
  }

  switch (gameStatus) {
    case GameStatus::MADE_ENEMY:
      if (eng::Object* canvas = scene().Find("Canvas"))
        if (eng::Object* start = canvas->FindChild("StartingButton")) start->SetActive(true);
      break;
    case GameStatus::REQUEST_PLAYER:
      // Scene controller absent: nothing is served (marked call site).
      if (scs) scs->PutPlayerBlockOriginal(GetLevel());
      break;
    case GameStatus::DECIDED_LOSE: {
      moveWinSideShipe();
      // With the winner's boat gone there is nothing left to push: the
      // panel comes at once.
      eng::Object* winner = WinnerShip();
      const float x = winner ? winner->position().x : 0.0f;
      if (!winner || x > WIN_PUSH_LIMIT_X || x < -WIN_PUSH_LIMIT_X) SetGameStatus(GameStatus::DISPLAY_WIN);
      break;
    }
    case GameStatus::DISPLAY_WIN:
    case GameStatus::END_ACTION: moveWinSideShipe(); break;
    default: break;
  }

  if (IsActionStart()) HandleHpGauge();
}

// ---------------------------------------------------------------------------
// Battle's end

eng::Object* GameControllerScript::WinnerShip() const {
  return winSide == WinSide::PLAYER ? shipPlayer.get() : shipEnemy.get();
}

eng::Object* GameControllerScript::LoserShip() const {
  return winSide == WinSide::PLAYER ? shipEnemy.get() : shipPlayer.get();
}

void GameControllerScript::moveWinSideShipe() {
  eng::Object* ship = WinnerShip();
  const eng::Vec2 base{winSide == WinSide::PLAYER ? PUSH_STEP : -PUSH_STEP, 0.0f};
  const float dt = scene().deltaTime();
  const eng::Vec2 step = base * (dt * PUSH_FRAME_RATE) + (base / PUSH_RAMP_DIVISOR) * multi;
  multi += dt * PUSH_FRAME_RATE;
  if (!ship) return;
  const eng::Vec2 target = ship->position() + step;
  if (eng::Body* body = ship->body())
    body->MovePosition(target);
  else
    ship->SetPosition(target);  // a boat without a body still leaves
}

void GameControllerScript::HandleHpGauge() {
  const auto fill = [](eng::Object* engineShape, eng::UiImage* image) {
    BlockScript* block = EngineBlockOf(engineShape);
    if (!block || !image || block->originalHitPoint <= 0) return;
    image->SetFillAmount(static_cast<float>(block->hitPoint) / static_cast<float>(block->originalHitPoint));
  };
  fill(enginePlayer.get(), gaugePlayer);
  fill(engineEnemy.get(), gaugeEnemy);
}

void GameControllerScript::HandleLose() {
  if (eng::Object* board = scene().Find(ADD_BOARD_NAME)) scene().Destroy(board);
  if (eng::Object* loser = LoserShip()) {
    eng::Body& body = loser->body() ? *loser->body() : loser->AddBody();
    body.SetType(eng::BodyType::Dynamic);
  }
  if (eng::Object* winner = WinnerShip())
    if (eng::Body* body = winner->body()) body->SetConstraints(eng::kFreezePositionY | eng::kFreezeRotation);
  eng::AudioClip* clip = eng::LoadClip(winSide == WinSide::PLAYER ? "WinSound" : "LoseSound");
  if (audioSource) {
    audioSource->Stop();
    audioSource->PlayOneShot(clip);
  }
}

void GameControllerScript::HandleDisplayWin() {
  // The panel comes from a template; without it the result still counts.
  eng::Object* panel = scene().Instantiate("DisplayWinPref");
  const bool won = winSide == WinSide::PLAYER;
  if (eng::Object* canvas = panel ? panel->FindChild(won ? "WinCanvas" : "LoseCanvas") : nullptr) {
    canvas->SetActive(true);
    if (canvas->canvas()) canvas->canvas()->SetRenderCameraMain();
  }
  if (won) SaveNextLevel();  // a loss replays the same level
}

void GameControllerScript::PlayBackground(const char* clipName) {
  if (!audioSource) {
    eng::LogError(std::string("GameControllerScript: no sound player for ") + clipName);
    return;
  }
  audioSource->SetClip(eng::LoadClip(clipName));
  audioSource->Play();
}

void GameControllerScript::JoinShipToEngine(eng::Object* ship, eng::Object* engineShape) {
  eng::Object* block = engineShape ? engineShape->FindChild(ENGINE_BLOCK_NAME) : nullptr;
  if (!ship || !block || !block->body()) return;
  eng::FixedJoint& joint = ship->AddFixedJoint();
  joint.SetConnectedBody(block);
  joint.SetEnableCollision(true);
  // Keep the anchor where the bodies stand now.
  const eng::Vec2 anchor = joint.connectedAnchor();
  joint.SetAutoConfigureConnectedAnchor(false);
  joint.SetConnectedAnchor(anchor);
}

// ---------------------------------------------------------------------------
// Progress and coins

void GameControllerScript::RegisterSettingsBounds() {
  eng::SettingsStore& store = eng::E().settings();
  store.SetRange(LEVEL, 0, LevelCatalogue::LAST_SCENE_NUMBER + 1);
  store.SetRange(COIN, 0, INT_MAX);
}

int GameControllerScript::GetLevel() {
  eng::SettingsStore& store = eng::E().settings();
  if (eng::UiText* label = FindText("Canvas/LevelText"))
    label->SetText(LEVEL_LABEL + std::to_string(static_cast<long long>(store.GetInt(LEVEL, 0)) + 1));
  return store.GetInt(LEVEL, 0);
}

void GameControllerScript::SaveNextLevel() {
  const int next = ClampToInt(static_cast<long long>(GetLevel()) + 1);
  eng::SettingsStore& store = eng::E().settings();
  store.SetInt(LEVEL, next);
  store.Save();
  sLevel = GetLevel();
}

int GameControllerScript::GetCoin() {
  const int coins = eng::E().settings().GetInt(COIN, DEFAULT_COIN);
  if (eng::UiText* count = FindText("DiamondDisplay/CanvasPref/CoinCount")) count->SetText(std::to_string(coins));
  return coins;
}

void GameControllerScript::SaveCoin(int num) {
  // Gain and spend effects; a missing template is logged by the engine.
  if (eng::Scene* s = CurrentScene()) {
    if (num > 0) s->Instantiate("GetDaimondParticlePref");
    if (num < 0) s->Instantiate("UseDaimondParticlePref");
  }
  long long total = static_cast<long long>(GetCoin()) + num;
  if (total < 0) total = 0;
  eng::SettingsStore& store = eng::E().settings();
  store.SetInt(COIN, ClampToInt(total));
  store.Save();
  GetCoin();
}

void GameControllerScript::ResetSettingsStore() {
  eng::SettingsStore& store = eng::E().settings();
  // Progress goes; the player's sound choice is no progress and stays.
  const bool hadSound = store.HasKey(eng::kSoundKey);
  const int sound = store.GetInt(eng::kSoundKey, 1);
  store.DeleteAll();
  if (hadSound) store.SetInt(eng::kSoundKey, sound);
  store.Save();
  sLevel = 0;
  sCoin = DEFAULT_COIN;
}

void GameControllerScript::SetNextScene() { SetGameStatus(GameStatus::REQUEST_NEXT); }

void GameControllerScript::RemoveInstructionOverlays(eng::Scene& scene) {
  for (const InstructionOverlay& overlay : kInstructionOverlays) {
    DestroyAllNamed(scene, std::string(overlay.templateName) + "(Clone)");
    DestroyAllNamed(scene, std::string(overlay.templateName) + "E(Clone)");
  }
}

void GameControllerScript::RetryLevel() {
  eng::Scene& s = scene();
  if (eng::Object* arrow = weaponArrow.get()) s.Destroy(arrow);
  DestroyAllNamed(s, ADD_BOARD_NAME);
  // The label of the next shape's preview (the preview itself goes with the
  // teardown).
  if (eng::Object* canvas = s.Find("Canvas"))
    if (eng::Object* next = canvas->FindChild("NextText")) next->SetActive(false);
  RemoveInstructionOverlays(s);
  SetGameStatus(GameStatus::REQUEST_NEXT);
}
