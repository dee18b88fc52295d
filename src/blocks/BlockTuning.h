#pragma once
// Tuning of the blocks: the playing box, the face, the landing trigger and
// the physical material. Lengths in world units (a block cell is 0.5).
#include "engine/Math.h"

namespace block_tuning {

// Anything whose world position leaves -kPlayingBox..kPlayingBox on either
// axis is removed (blocks, boats, anchors, weapons).
inline constexpr float kPlayingBox = 20.0f;  // units

// Inclusive on the edge: a thing at exactly 20 stays.
inline bool InPlayingBox(eng::Vec2 p) {
  return !(p.y < -kPlayingBox || p.y > kPlayingBox || p.x > kPlayingBox || p.x < -kPlayingBox);
}

// The enemy's eye whites are tinted this sea green; the player's stay white.
inline constexpr eng::Color kEnemyEyeColor{120.0f / 255.0f, 238.0f / 255.0f, 213.0f / 255.0f, 1.0f};

// Hit marks at the eye: doubled for a strong hit (rate >= 11), halved for a
// weak one (rate <= 9).
inline constexpr int kStrongRate = 11;
inline constexpr int kNeutralRate = 10;
inline constexpr float kStrongMarkScale = 2.0f;
inline constexpr float kWeakMarkScale = 0.5f;

// Sleep puts the refill timer this far below zero.
inline constexpr float kSleepTime = -10.0f;  // s

// Solid block material: stacks rest without sliding or bouncing.
inline constexpr float kBlockFriction = 0.6f;
inline constexpr float kBlockBounciness = 0.0f;

// The landing trigger is the block's box grown by this much on every side,
// so a landing contact is seen a moment before the solid bodies meet.
inline constexpr float kLandingTriggerMargin = 0.03f;  // units
// The layer of the landing triggers: they meet blocks, boats and the safety
// net, never weapons (so they neither take nor deal hits) nor each other.
inline constexpr const char* kLandingTriggerLayer = "BlockSensor";
// The child of every block that carries the landing trigger.
inline constexpr const char* kLandingTriggerChild = "LandingTrigger";

// Drawing order of the block's parts (world order, higher draws later).
inline constexpr int kOrderBlock = 10;
inline constexpr int kOrderEyeWhite = 12;
inline constexpr int kOrderPupil = 13;
inline constexpr int kOrderEyeMark = 15;

}  // namespace block_tuning
