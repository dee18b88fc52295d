#pragma once
// Shows the stored coin count from the screen's first frame on: asks the
// controller on "GameController" for it, which writes the counter
// "DiamondDisplay/CanvasPref/CoinCount". Sits on "DiamondDisplay".
#include "engine/Behaviour.h"

class CoinScript : public eng::Behaviour {
 protected:
  void OnFirstFrame() override;
};
