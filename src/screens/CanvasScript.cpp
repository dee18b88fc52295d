/*
 * Points its object's canvas, if any, at the main camera.
 */
#include "screens/CanvasScript.h"

#include "engine/Object.h"
#include "engine/Ui.h"

void CanvasScript::OnFirstFrame() {
  if (eng::Canvas* c = object().canvas()) c->SetRenderCameraMain();
}
