#pragma once
// The weapons' fixed numbers in one place. Times are seconds (of frame time
// unless a line says action time), angles degrees counter-clockwise about z,
// lengths world units; "per frame" amounts are counted per frame, not per
// second. The stat tables (balance/StatTables.h) hold the per-kind launch
// times, speeds, impacts and masses; these are the rules around them.
#include "engine/Math.h"

namespace weapon_tuning {

// --- every weapon ---
inline constexpr float kHitDestroyDelay = 0.1f;    // s from a counted hit to the weapon's removal
inline constexpr float kSoundObjectLinger = 1.0f;  // s a sound object outlives its weapon
inline constexpr float kSleepSetBack = -10.0f;     // s of action time a sleeping weapon is set back
inline constexpr float kDefaultGravity = 0.5f;     // gravity scale of most launched weapons

// --- projectiles ---
inline constexpr float kRockAngle = 20.0f;     // upward throw of a rock, either side
inline constexpr float kDropRockDelay = 1.0f;  // s from a rock's hit to losing its solid body
inline constexpr float kLaserGravity = 0.0f;
inline constexpr float kNinjaGravity = 0.2f;
inline constexpr float kNinjaSpinPerFrame = 10.0f;  // a full turn every 36 frames
inline constexpr float kMissileGravity = 0.0f;
inline constexpr float kMissileMoveTime = 1.0f;     // s after launch before steering starts
inline constexpr float kMissileTopSpeed = 4.0f;     // units/s; it gains 1 unit/s each second until then
inline constexpr float kWaterLine = -2.5f;          // y at or below which a missile sinks
inline constexpr float kMissileFarAngle = 10.0f;    // beyond this the missile turns fast
inline constexpr float kMissileFastTurn = 1.0f;     // per frame at 60 frames a second (60 deg/s)
inline constexpr float kMissileSlowTurn = 0.1f;     // per frame at 60 frames a second (6 deg/s)
inline constexpr float kMissileDeadAngle = 0.1f;    // no turn when this close
inline constexpr float kMissileProbeAngle = 0.01f;  // probe turn that tells left from right
inline constexpr float kMissileSinkGravity = 0.5f;
inline constexpr float kMissileSinkTorque = 10.0f;  // applied once when it reaches the water

// --- engine shell and pellets ---
inline constexpr float kPlayerShellWait = -10.0f;  // s: the player's shell waits 10 s more for a touch
inline constexpr float kForcedBurstTime = 1.7f;    // above the burst time: bursts on the next frame
inline constexpr float kPelletTurns[] = {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f};  // in this order
inline constexpr float kEnginePartSpinPerFrame = 5.0f;
// Where the shell sits on its engine block ("EngineWeaponPref"), local to
// the block: at its front top corner (the enemy's engine is mirrored, so
// +x is towards the other boat on either side).
inline constexpr eng::Vec2 kShellPlaceOnEngine{0.3f, 0.3f};
// The shell's own turn on its engine block. An enemy shell flies along its
// negative right direction and is never aimed, so a turn below zero lifts
// its throw: it crosses the gap in a flat arc, bursts near the top of it,
// and its pellets come down on the front of the player's boat while the
// boats are level, and as far as the player's engine once the enemy's bow
// rises with the rocking. The player's shell turns itself to the aim.
inline constexpr float kShellTurnOnEngine = -8.0f;

// --- burst and spawning weapons ---
inline constexpr float kBombAngle = 30.0f;
inline constexpr float kEggAngle = 30.0f;
inline constexpr float kCrabEggAngle = 120.0f;  // backwards, over its own boat
inline constexpr float kHatchTime = 2.0f;       // s from an egg's first bounce to hatching
inline constexpr float kCrabPeakTime = 3.0f;    // s of swelling before it shrinks back
inline constexpr float kCrabLifeTime = 6.0f;    // s from launch to removal
inline constexpr int kWornOutLaunches = 3;      // from the launch after this many the block burns out
inline constexpr int kWornOutDamage = 10000;    // times the compatibility rate

// --- particle and field weapons ---
inline constexpr float kFlamePilotSize = 0.2f;  // start size of a loaded flame
inline constexpr float kFlameBlastSize = 1.5f;  // start size once launched
inline constexpr float kSleepSpinPerFrame = 2.0f;
inline constexpr float kSleepGravity = 0.0f;
inline constexpr float kCloudRotation = -90.0f;   // the released cloud's world rotation
inline constexpr float kEnemyCloudDrift = -2.5f;  // units/s, x of an enemy cloud's particles
inline constexpr eng::Vec2 kBoltBelowCloud{0.0f, -3.0f};
inline constexpr eng::Vec2 kBoltScale{2.0f, 3.5f};
inline constexpr float kBoltLifeTime = 0.5f;  // s
inline constexpr float kBoltFlicker = 0.1f;   // s shown, then s hidden, in turn

// --- aiming ---
inline constexpr eng::Vec2 kAimOriginOffset{0.35f, -0.35f};  // from the player's engine shape
inline constexpr float kTouchFloor = -2.5f;                  // touches at or below this y are ignored
// The arrow's opacity while a touch aims, and while a shell in flight takes the touch instead.
inline constexpr float kArrowAlpha = 0.9f;
inline constexpr float kArrowAlphaWhileBursting = 0.3f;
// The ring round the player's flying shell (a touch bursts it): its width, the
// draw order (over the shell and its glow), beats per second, how much larger
// it grows at the height of a beat, and its opacity between beats.
inline constexpr float kBurstMarkerSize = 0.62f;
inline constexpr int kBurstMarkerOrder = 45;
inline constexpr float kBurstMarkerPulsePerSecond = 2.0f;
inline constexpr float kBurstMarkerPulseGrowth = 0.18f;
inline constexpr float kBurstMarkerLowAlpha = 0.65f;

}  // namespace weapon_tuning
