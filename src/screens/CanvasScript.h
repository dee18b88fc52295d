#pragma once
// Makes the UI canvas of its own object render through the main camera.
#include "engine/Behaviour.h"

class CanvasScript : public eng::Behaviour {
 protected:
  void OnFirstFrame() override;
  void OnFrame() override {}
};
