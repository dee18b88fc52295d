#pragma once
// The add and help offer board ("AddBoardPref"): shows one shape of the
// scene's add or help list with its price, and lets the player buy it, skip
// to the next one or close the offers. Scene assembly fills the title and
// "Canvas/OfferCountText" ("2 / 7": the second offer of a list of seven),
// hides the buttons that don't apply and shows the shortage notice; the board
// itself shows the price and answers its three buttons, each of which ends
// the board.
#include "engine/Behaviour.h"

class GameControllerScript;
class SceneControllerScript;

class AddBoardScript : public eng::Behaviour {
 public:
  // Buy: pay and serve the offered shape, then the board goes.
  void OnClickAddButton();
  // Skip: offer the next shape of the list, then the board goes.
  void OnClickNext();
  // End the offers of this phase, then the board goes.
  void OnClickCloseButton();

  GameControllerScript* Gcs = nullptr;
  SceneControllerScript* Scs = nullptr;

 protected:
  // Finds the controllers and shows the price of the moment.
  void OnFirstFrame() override;
  void OnFrame() override {}

 private:
  // Finds the controllers when a button comes before the first frame; false
  // when the board has already been answered (it goes at the end of the frame).
  bool Ready();
  void FindControllers();
};

// Registers the offer board "AddBoardPref".
void RegisterLevelTemplates();
