#include "screens/DisplaySetting.h"

#include "engine/Render.h"
#include "engine/Scene.h"
#include "screens/GameSceneLayout.h"

DisplaySetting::Fit DisplaySetting::FitFor(float w, float h, float designHalfHeight) {
  Fit f{1.0f, {0.0f, 0.0f, 1.0f, 1.0f}, designHalfHeight};
  if (!(w > 0.0f) || !(h > 0.0f)) return f;
  f.rectR = DESIGN_ASPECT / (w / h);
  if (f.rectR < 1.0f) {
    // Wider than 16:9: keep the shape, centred, bands left and right.
    f.viewport = {(1.0f - f.rectR) * 0.5f, 0.0f, f.rectR, 1.0f};
  } else {
    // 16:9 or narrower: the same width, more seen above and below.
    f.halfHeight = designHalfHeight * (1.0f / ((w / h) / DESIGN_ASPECT));
  }
  return f;
}

void DisplaySetting::Apply(eng::Camera& camera) {
  sw = static_cast<float>(camera.screenWidth());
  sh = static_cast<float>(camera.screenHeight());
  th = 16.0f;
  tw = 9.0f;
  const Fit f = FitFor(sw, sh, designHalfHeight);
  rectR = f.rectR;
  // Both are set every time, so a refit never compounds an earlier one.
  camera.SetViewport(f.viewport);
  camera.SetHalfHeight(f.halfHeight);
}

void DisplaySetting::OnCreate() {
  designHalfHeight = scene().camera().halfHeight();
  Apply(scene().camera());
  if (scene().camera().halfHeight() > designHalfHeight) ExtendBackdrop(scene());
}

void DisplaySetting::OnFrame() {
  const eng::Camera& cam = scene().camera();
  if (static_cast<float>(cam.screenWidth()) != sw || static_cast<float>(cam.screenHeight()) != sh) {
    Apply(scene().camera());
    if (scene().camera().halfHeight() > designHalfHeight) ExtendBackdrop(scene());
  }
}
