#pragma once
// The faces of the blocks and a few short-lived marks: the blink and the
// sleep eyes, the hit mark at the eye, the turning sleep eyes, a holder of
// three layout numbers, and a sprite-sheet animation.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class Sprite;
}
class BlockScript;

// On an object of a block's face (a child of "EyePref"): squeezes it
// vertically for ten frames every 311 frames, and gives the block one set of
// sleep eyes each time it is put to sleep.
class EyeBlink : public eng::Behaviour {
 public:
  // Frames in the blink cycle so far (for tests and the showcase).
  int blinkCounter() const { return counter; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  int counter = 0;
  eng::Vec2 originalScale;
  bool sleepInd = false;
  eng::PartOf<BlockScript> blockOf;  // the block the face is on
};

// On a hit mark: removes it once more than 0.3 s have gone by.
class EyeDamageScript : public eng::Behaviour {
 protected:
  void OnFrame() override;

 private:
  float deltaTime = 0.0f;  // s
};

// On the sleep eyes (a direct child of the block): turns them 2 degrees a
// frame and removes them when the block has woken up.
class SleepEyeScript : public eng::Behaviour {
 protected:
  void OnFrame() override;

 private:
  eng::PartOf<BlockScript> blockOf;  // the block they sleep on
};

// Three numbers the layouts may give a block; nothing reads them.
class FeatureScript : public eng::Behaviour {
 public:
  float fWeight = 0.0f;
  float fPower = 0.0f;
  float fDurability = 0.0f;
};

// Plays a frame animation by moving the texture window of the object's
// sprite over a sheet of _uvTieX x _uvTieY equal tiles, rows from the top.
class sprite_sheet : public eng::Behaviour {
 public:
  int _uvTieX = 1;
  int _uvTieY = 1;
  int _fps = 10;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  eng::Vec2 _size;
  eng::Sprite* _myRenderer = nullptr;
  int _lastIndex = -1;
};
