#include "blocks/BlockFaces.h"

#include "blocks/BlockScript.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Scene.h"

namespace {

// The blink: from the 301st counted frame the eye is squeezed by a further
// kBlinkSqueeze each frame, and on the 311th it opens again.
constexpr int kBlinkStart = 300;       // frames
constexpr int kBlinkEnd = 310;         // frames
constexpr float kBlinkSqueeze = 0.8f;  // of the height, per frame

constexpr float kSleepEyeTurn = 2.0f;  // degrees per frame
constexpr float kHitMarkLife = 0.3f;   // s

}  // namespace

// --- EyeBlink ---------------------------------------------------------------

void EyeBlink::OnFirstFrame() { originalScale = object().localScale(); }

void EyeBlink::OnFrame() {
  const eng::Vec2 s = object().localScale();
  if (counter > kBlinkStart) {
    object().SetLocalScale({s.x, kBlinkSqueeze * s.y});
    if (counter > kBlinkEnd) {
      object().SetLocalScale(originalScale);
      counter = 0;
    }
  }
  counter += 1;

  eng::Object* face = object().parent();
  eng::Object* blockObject = face ? face->parent() : nullptr;
  BlockScript* block = blockOf.On(blockObject);
  if (block == nullptr) return;
  if (block->deltaTimeSumRefill < 0.0f && !sleepInd) {
    if (eng::Object* sleepEyes = scene().Instantiate("SleepEyePref", blockObject)) {
      scene().Instantiate("SleepingEffectParticlePref", sleepEyes);
      sleepEyes->SetPosition(object().position());
    }
    sleepInd = true;
  }
  if (!(block->deltaTimeSumRefill < 0.0f)) sleepInd = false;
}

// --- EyeDamageScript --------------------------------------------------------

void EyeDamageScript::OnFrame() {
  deltaTime += scene().deltaTime();
  if (deltaTime > kHitMarkLife) scene().Destroy(&object());
}

// --- SleepEyeScript ---------------------------------------------------------

void SleepEyeScript::OnFrame() {
  object().Rotate(kSleepEyeTurn);
  eng::Object* blockObject = object().parent();
  BlockScript* block = blockOf.On(blockObject);
  if (block != nullptr && !block->IsBlockSleep()) scene().Destroy(&object());
}

// --- sprite_sheet -----------------------------------------------------------

void sprite_sheet::OnFirstFrame() {
  _size = {1.0f / static_cast<float>(_uvTieX), 1.0f / static_cast<float>(_uvTieY)};
  _myRenderer = object().sprite();
  if (_myRenderer == nullptr) SetEnabled(false);
}

void sprite_sheet::OnFrame() {
  if (_myRenderer == nullptr) return;
  const int tiles = _uvTieX * _uvTieY;
  if (_uvTieX <= 0 || tiles <= 0) return;  // no sheet to play
  const int index = static_cast<int>(scene().timeSinceLoad() * static_cast<float>(_fps)) % tiles;
  if (index == _lastIndex) return;
  // Rows are counted across the sheet, so the row is the index over the
  // number of columns.
  const int column = index % _uvTieX;
  const int row = index / _uvTieX;
  _myRenderer->SetTextureOffset(
      {static_cast<float>(column) * _size.x, 1.0f - _size.y - static_cast<float>(row) * _size.y});
  _myRenderer->SetTextureScale(_size);
  _lastIndex = index;
}
