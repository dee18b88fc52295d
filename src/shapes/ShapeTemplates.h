#pragma once
// The shape templates (every name of ShapeLayouts' AllShapeTemplateNames,
// each an empty object carrying its kind's behaviour), the boat "ShipPref"
// with its anchor, and "TestLinePref". Also registers the screen
// "BlocksShowcase": both boats with a level's shapes on them.
#include "engine/Math.h"

// Boat geometry, local units of "ShipPref" (the player's boat; the enemy's is
// its mirror image). Blocks land on the flat deck at kDeckTop.
namespace ship_tuning {
inline constexpr float kDeckHalfWidth = 3.75f;  // units: the deck spans x -8.75..-1.25 on the player's side
inline constexpr float kDeckTop = 0.4f;         // units above the boat's position (y -2.25 in the world)
inline constexpr float kKeelHalfWidth = 3.2f;   // units
inline constexpr float kKeelDepth = -0.55f;     // units below the boat's position
inline constexpr float kHullFriction = 0.6f;
inline constexpr float kBoatMass = 60.0f;  // kg, once the loser's boat turns dynamic
inline constexpr eng::Vec2 kHullSpriteSize{7.5f, 1.3f};
inline constexpr eng::Vec2 kAnchorPlace{-3.35f, 0.1f};  // the anchor hangs off the stern
inline constexpr float kAnchorMass = 0.5f;              // kg
}  // namespace ship_tuning

void RegisterShapeTemplates();
