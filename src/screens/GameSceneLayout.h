#pragma once
// The layout of the game screen "GameScene" (which doubles as the title) and
// the smallest "EndingScene": the named objects the battle flow relies on.
//
// Every piece is its own function so subsystems can add theirs from
// BuildGameScene with one call line each (see the marked spot there):
//   - the construction controls: BuildConstructionControls(scene, canvas),
//     after BuildGameCanvas (it binds "Canvas/StartingButton");
//   - the title, boards and panels: their own Build... function, after the
//     game's pieces;
//   - behaviours that live beside the controller (the ad broker): add them in
//     BuildGameController.
#include "engine/Math.h"
#include "shapes/ShapeTemplates.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

// Screen layout, world units (the view shows x in about [-8.9, 8.9] and y in
// [-5, 5]).
namespace game_layout {
// Top bar: the level label in the middle, a gauge on each side.
inline constexpr eng::Vec2 LEVEL_TEXT_POSITION{0.0f, 4.55f};
inline constexpr float LEVEL_TEXT_SIZE = 0.45f;
inline constexpr eng::Vec2 GAUGE_PLAYER_POSITION{-4.6f, 4.55f};
inline constexpr eng::Vec2 GAUGE_ENEMY_POSITION{4.6f, 4.55f};
inline constexpr eng::Vec2 GAUGE_FRAME_SIZE{3.6f, 0.42f};
inline constexpr eng::Vec2 GAUGE_FILL_SIZE{3.44f, 0.28f};
// The start button, in the middle while the player looks at the enemy boat.
inline constexpr eng::Vec2 START_BUTTON_POSITION{0.0f, 1.2f};
inline constexpr eng::Vec2 START_BUTTON_SIZE{3.0f, 1.125f};
// Coins: a diamond and the count under the right gauge.
inline constexpr eng::Vec2 COIN_DISPLAY_POSITION{6.9f, 3.85f};  // room for 7 digits before the edge
inline constexpr eng::Vec2 DIAMOND_OFFSET{-0.1f, 0.0f};
inline constexpr eng::Vec2 DIAMOND_SIZE{0.45f, 0.45f};
inline constexpr eng::Vec2 COIN_COUNT_OFFSET{0.25f, 0.0f};
inline constexpr float COIN_COUNT_SIZE = 0.4f;
// The debug text (with --debug-text only), at the right edge under the coins,
// drawn over the world and the other UI.
inline constexpr eng::Vec2 DEBUG_LOG_POSITION{8.7f, 2.0f};
inline constexpr int DEBUG_LOG_ORDER = 1000;
inline constexpr float DEBUG_LOG_SIZE = 0.22f;

// The safety net: trigger strips whose top is SAFETY_NET_TOP, a little under
// the water line (the sea's top is at y = -3) and under the boats' keels
// (y = -3.2). A steered shape that misses the player's boat (x from -8.25 to
// -0.75 for the shape's origin) passes into a strip, which ends its turn as a
// landing does. Nothing rests on the net: that shape, a block that breaks
// away and a boat that is pushed off all sink on to the bottom of the playing
// box (y = -20) and are removed there, out of the fight. The strips lie left
// of the player's deck and in the gap between the decks, each
// SAFETY_NET_CLEARANCE from a deck's end (a 0.5-unit block cannot pass
// between them untouched). The net's layer meets blocks and boats only,
// never weapons.
inline constexpr float SAFETY_NET_TOP = -3.3f;
inline constexpr float SAFETY_NET_THICKNESS = 0.2f;
inline constexpr float SAFETY_NET_CLEARANCE = 0.25f;
inline constexpr float BOAT_HALF_LENGTH = ship_tuning::kDeckHalfWidth;
inline constexpr float SAFETY_NET_LEFT_END = -10.0f;  // past the left edge of the view
}  // namespace game_layout

// The sky, the sea and the camera every screen shares.
void BuildBackdrop(eng::Scene& scene);
// On screens taller than 16:9 the camera sees more above and below than the
// sky and sea pictures cover: "SkyTop" and "SeaDeep" carry the sky's top
// colour and the deep water on past their edges. Made once, when needed.
void ExtendBackdrop(eng::Scene& scene);

// "GameScene": the backdrop, then the pieces below in this order.
void BuildGameScene(eng::Scene& scene);
// "GameController" with CompatibilityScript, GameControllerScript and
// SceneControllerScript (creation order = per-frame order).
eng::Object& BuildGameController(eng::Scene& scene);
// "SoundController": the background music player (loops its clip).
eng::Object& BuildSoundController(eng::Scene& scene);
// "Canvas" with "StartingButton" (hidden, image "ButtonStart"), "LevelText",
// "Gauge" (hidden) with "GaugePlayer" and "GaugeEnemy", and "DebugLog" only
// with --debug-text. Returns the canvas.
eng::Object& BuildGameCanvas(eng::Scene& scene);
// "DiamondDisplay/CanvasPref/CoinCount" with a diamond; CoinScript on
// "DiamondDisplay".
eng::Object& BuildCoinDisplay(eng::Scene& scene);
// "SafetyNet" (see game_layout above).
eng::Object& BuildSafetyNet(eng::Scene& scene);

// "EndingScene": the backdrop and the ending's controller.
void BuildEndingScene(eng::Scene& scene);
// "GameController" with EndingGameControllerScriptInhGameControllerScript, so
// the ending's buttons find a controller to reset the store through.
eng::Object& BuildEndingGameController(eng::Scene& scene);
