#pragma once
// The engine block's shell, which bursts into five pellets fanned around its
// flight (the enemy's by itself, the player's at a touch), the pellet, and
// the engine's spinning part.
#include "engine/Behaviour.h"
#include "weapons/WeaponScript.h"

namespace eng {
class Object;
}

class EngineWeaponScriptInhWeaponScript : public WeaponScript {
 public:
  // Turns the shell to `angle` degrees (absolute world rotation).
  void SetAngle(float angle);
  // Bursts the shell on its next frame.
  void BurstCompulsory();

  static constexpr float BURST_TIME = 0.7f;  // s after launch
  float afterLaunchTime = 0.0f;              // s counted towards the burst
  bool burst = false;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void HandleBurst();
};

class SmallEngineWeaponScriptInhWeaponScript : public WeaponScript {
 public:
  // Prepares the pellet and launches it at once, along its parent shell's
  // velocity turned by `angle` degrees. Runs before the pellet's first frame.
  void StartCompulsory(float angle);

  float angleInfo = 0.0f;  // degrees

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void LaunchWeapon() override;
};

// Turns its object by 5 degrees a frame while the battle runs.
class EnginPartsScript : public eng::Behaviour {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  GameControllerScript* Gcs = nullptr;
};

// Adds the spinning gear of the engine to an engine block (for its template).
void AddEngineParts(eng::Object& engineBlock);

// What the next touch does, shown on the shell: a pulsing ring round the
// player's shell from its launch until it bursts (a touch now bursts it).
// Sits on the shell's child "BurstMarker"; an enemy shell never shows it.
class BurstMarkerScript : public eng::Behaviour {
 protected:
  // Each frame: shows the ring while its shell is the player's, launched and
  // not yet burst, upright and pulsing; hides it otherwise. Only looks at the
  // shell and changes the marker's own sprite and scale.
  void OnFrame() override;
};

// Adds the hidden burst marker to a shell (for its template).
void AddBurstMarker(eng::Object& shell);

// The aiming arrow's look: full while a touch would aim, faded while the
// player's shell is in flight (a touch bursts it instead; the arrow still
// shows the aim the next shell takes). Sits on "WeaponArrowPref".
class WeaponArrowScript : public eng::Behaviour {
 protected:
  // Finds the game controller.
  void OnFirstFrame() override;
  // Each frame: sets the arrow's opacity from the controller's shell; changes
  // nothing but the arrow's sprite colour.
  void OnFrame() override;

 private:
  GameControllerScript* Gcs = nullptr;
};
