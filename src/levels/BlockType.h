#pragma once
// The four lists of a scene of the level catalogue. The values index a scene's
// lists (allScene[scene][(int)type][entry]) and are the list kinds that scene
// assembly and the add and help offers pass around as plain integers
// (0 own shapes, 1 add, 2 help), so they are fixed: never reorder them.
//
// SceneControllerScript makes it reachable as SceneControllerScript::BlockType.

enum class BlockType : int {
  ORIGINAL = 0,  // the player's own shapes, in serving order
  ADD = 1,       // extra shapes offered for coins once the own shapes are used up
  HELP = 2,      // help shapes offered when the player's engine is in danger
  ENEMY = 3,     // the shapes of the enemy boat
};

// Number of lists in a scene.
inline constexpr int BLOCK_TYPE_COUNT = 4;
