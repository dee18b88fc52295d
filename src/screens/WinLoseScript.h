#pragma once
// The win or lose panel's root ("DisplayWinPref"): its confirm button ends
// the game's decision (END_ACTION) and takes the whole panel away, so one
// panel confirms once.
#include "engine/Behaviour.h"

class GameControllerScript;

class WinLoseScript : public eng::Behaviour {
 public:
  // The panel's "OkButton" (on the win and on the lose canvas).
  void OnOkClicked();

  GameControllerScript* Gcs = nullptr;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override {}
};
