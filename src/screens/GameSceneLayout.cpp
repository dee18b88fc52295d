#include "screens/GameSceneLayout.h"

#include "ads/AdsHandleScript.h"
#include "balance/CompatibilityScript.h"
#include "controls/AutoPlayScript.h"
#include "controls/ConstructionControls.h"
#include "controls/TouchInputScript.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/CoinScript.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"
#include "screens/PauseScript.h"
#include "screens/ScreenPieces.h"

namespace gl = game_layout;

namespace {

constexpr eng::Color DEBUG_LOG_COLOR{1.0f, 1.0f, 0.6f, 1.0f};
// How far (world units) the backdrop reaches past the sky and sea pictures,
// and the share of each picture's edge that is stretched over that reach.
constexpr float BACKDROP_EXTENSION = 20.0f;
constexpr float BACKDROP_EDGE_SHARE = 0.01f;

// One gauge: a frame with the fill on top. The fill object carries the
// gauge's name; the enemy's is mirrored so both drain towards the middle.
void BuildGauge(eng::Scene& scene, eng::Object& gauge, const char* name, eng::Vec2 position, bool mirrored) {
  eng::Object& frame = scene.CreateObject(std::string(name) + "Frame", &gauge);
  frame.SetPosition(position);
  frame.AddImage("GaugeFrame", gl::GAUGE_FRAME_SIZE).SetOrder(0);
  eng::Object& fill = scene.CreateObject(name, &gauge);
  fill.SetPosition(position);
  if (mirrored) fill.SetLocalScale({-1.0f, 1.0f});
  eng::UiImage& image = fill.AddImage("GaugeFill", gl::GAUGE_FILL_SIZE);
  image.SetOrder(1);
}

// A static trigger box between two x values, its top at SAFETY_NET_TOP.
void AddNetStrip(eng::Object& net, float left, float right) {
  const float centreX = (left + right) * 0.5f;
  const float centreY = gl::SAFETY_NET_TOP - gl::SAFETY_NET_THICKNESS * 0.5f;
  net.AddBoxCollider({right - left, gl::SAFETY_NET_THICKNESS}, {centreX, centreY}, true);
}

}  // namespace

void BuildBackdrop(eng::Scene& scene) {
  scene.camera().SetHalfHeight(5.0f);
  scene.camera().SetBackground({0.55f, 0.8f, 0.95f, 1.0f});
  eng::Object& sky = scene.CreateObject("Sky");
  sky.AddSprite("Sky", {17.8f, 10.0f}).SetOrder(eng::kOrderBackground);
  eng::Object& sea = scene.CreateObject("Sea");
  sea.SetPosition({0.0f, -4.0f});
  // The water in front of the battle: what reaches below its top is covered.
  eng::Sprite& water = sea.AddSprite("Sea", {17.8f, 2.0f});
  water.SetOrder(eng::kOrderEffects - 1);
  water.SetFrontLayer(true);
}

void ExtendBackdrop(eng::Scene& scene) {
  if (scene.Find("SkyTop") != nullptr) return;
  eng::Object& skyTop = scene.CreateObject("SkyTop");
  skyTop.SetPosition({0.0f, 5.0f + BACKDROP_EXTENSION * 0.5f});
  // The top edge of the sky (with the sun's glow) stretched upwards.
  eng::Sprite& skyFill = skyTop.AddSprite("Sky", {17.8f, BACKDROP_EXTENSION});
  skyFill.SetOrder(eng::kOrderBackground);
  skyFill.SetTextureOffset({0.0f, 1.0f - BACKDROP_EDGE_SHARE});
  skyFill.SetTextureScale({1.0f, BACKDROP_EDGE_SHARE});
  eng::Object& deep = scene.CreateObject("SeaDeep");
  deep.SetPosition({0.0f, -5.0f - BACKDROP_EXTENSION * 0.5f});
  // The bottom edge of the sea stretched downwards.
  eng::Sprite& deepFill = deep.AddSprite("Sea", {17.8f, BACKDROP_EXTENSION});
  deepFill.SetOrder(eng::kOrderEffects - 1);
  deepFill.SetFrontLayer(true);
  deepFill.SetTextureOffset({0.0f, 0.0f});
  deepFill.SetTextureScale({1.0f, BACKDROP_EDGE_SHARE});
}

eng::Object& BuildGameController(eng::Scene& scene) {
  eng::Object& gc = scene.CreateObject(GAME_CONTROLLER);
  // The compatibility matrix is rebuilt on every load of the screen, before
  // the controller's first frame builds a level.
  gc.Add<CompatibilityScript>();
  gc.Add<GameControllerScript>();
  gc.Add<SceneControllerScript>();
  // Behaviours that live beside the controller are added here.
  AddAdsHandle(gc);
  if (eng::E().options().autoplay) gc.Add<AutoPlayScript>();
  return gc;
}

eng::Object& BuildSoundController(eng::Scene& scene) {
  eng::Object& sound = scene.CreateObject("SoundController");
  sound.AddAudio().SetLoop(true);
  return sound;
}

eng::Object& BuildGameCanvas(eng::Scene& scene) {
  eng::Object& canvas = scene.CreateObject("Canvas");
  canvas.AddCanvas();

  // Shown by the controller once the enemy boat stands; its click is bound
  // by the construction controls.
  eng::Object& start = scene.CreateObject("StartingButton", &canvas);
  start.SetPosition(gl::START_BUTTON_POSITION);
  start.AddImage("ButtonStart", gl::START_BUTTON_SIZE);
  start.AddButton(gl::START_BUTTON_SIZE);
  start.SetActive(false);

  eng::Object& level = scene.CreateObject("LevelText", &canvas);
  level.SetPosition(gl::LEVEL_TEXT_POSITION);
  level.AddText().SetSize(gl::LEVEL_TEXT_SIZE);

  // Hidden until the battle starts.
  eng::Object& gauge = scene.CreateObject("Gauge", &canvas);
  BuildGauge(scene, gauge, "GaugePlayer", gl::GAUGE_PLAYER_POSITION, false);
  BuildGauge(scene, gauge, "GaugeEnemy", gl::GAUGE_ENEMY_POSITION, true);
  gauge.SetActive(false);

  if (eng::E().options().debugText) {
    eng::Object& debug = scene.CreateObject("DebugLog", &canvas);
    debug.SetPosition(gl::DEBUG_LOG_POSITION);
    eng::UiText& text = debug.AddText();
    text.SetSize(gl::DEBUG_LOG_SIZE);
    text.SetAlign(eng::TextAlign::Right);
    text.SetColor(DEBUG_LOG_COLOR);
    text.SetOrder(gl::DEBUG_LOG_ORDER);
  }
  return canvas;
}

eng::Object& BuildCoinDisplay(eng::Scene& scene) {
  eng::Object& display = scene.CreateObject("DiamondDisplay");
  display.SetPosition(gl::COIN_DISPLAY_POSITION);
  eng::Object& canvas = scene.CreateObject("CanvasPref", &display);
  canvas.AddCanvas();
  eng::Object& diamond = scene.CreateObject("Diamond", &canvas);
  diamond.SetLocalPosition(gl::DIAMOND_OFFSET);
  diamond.AddImage("Diamond", gl::DIAMOND_SIZE);
  eng::Object& count = scene.CreateObject("CoinCount", &canvas);
  count.SetLocalPosition(gl::COIN_COUNT_OFFSET);
  eng::UiText& text = count.AddText();
  text.SetSize(gl::COIN_COUNT_SIZE);
  text.SetAlign(eng::TextAlign::Left);
  display.Add<CoinScript>();
  return display;
}

eng::Object& BuildSafetyNet(eng::Scene& scene) {
  const int layer = eng::DefineLayer("SafetyNet");
  if (layer >= 0) {
    eng::SetLayersCollide(layer, eng::LayerFromName("PlayerWeapon"), false);
    eng::SetLayersCollide(layer, eng::LayerFromName("EnemyWeapon"), false);
  }
  eng::Object& net = scene.CreateObject("SafetyNet");
  if (layer >= 0) net.SetLayer(layer);
  const float playerBoatLeft = -GameControllerScript::SHIP_X - gl::BOAT_HALF_LENGTH;
  const float playerBoatRight = -GameControllerScript::SHIP_X + gl::BOAT_HALF_LENGTH;
  const float enemyBoatLeft = GameControllerScript::SHIP_X - gl::BOAT_HALF_LENGTH;
  AddNetStrip(net, gl::SAFETY_NET_LEFT_END, playerBoatLeft - gl::SAFETY_NET_CLEARANCE);
  AddNetStrip(net, playerBoatRight + gl::SAFETY_NET_CLEARANCE, enemyBoatLeft - gl::SAFETY_NET_CLEARANCE);
  return net;
}

void BuildGameScene(eng::Scene& scene) {
  BuildBackdrop(scene);
  BuildGameController(scene);
  BuildSoundController(scene);
  eng::Object& canvas = BuildGameCanvas(scene);
  BuildCoinDisplay(scene);
  BuildSafetyNet(scene);
  // --- pieces of other subsystems, one call line each, from here on ---
  BuildConstructionControls(scene, canvas);
  BuildTouchInput(scene);
  BuildPauseControls(scene, canvas);
  // title, boards and panels: their builder here.
  AddTitlePieces(scene);
  AddDisplaySetting(scene);
  DressHud(scene);
  (void)canvas;
}

eng::Object& BuildEndingGameController(eng::Scene& scene) {
  eng::Object& gc = scene.CreateObject(GAME_CONTROLLER);
  gc.Add<EndingGameControllerScriptInhGameControllerScript>();
  return gc;
}

void BuildEndingScene(eng::Scene& scene) {
  BuildBackdrop(scene);
  BuildEndingGameController(scene);
  // The ending's own pieces (title, boats, buttons) are added here.
  AddEndingPieces(scene);
}
