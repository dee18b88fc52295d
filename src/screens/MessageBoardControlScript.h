#pragma once
// The video offer board ("MessageBoardPref") between levels: announces the
// coins the next video pays; play shows a video (NetA first), close moves
// the game on to the next level. Either button takes the board away.
#include "engine/Behaviour.h"

class GameControllerScript;
class AdsHandleScript;
class SceneControllerScript;

class MessageBoardControlScript : public eng::Behaviour {
 public:
  void OnPlayButtonClicked();
  void OnCloseButtonClicked();

 protected:
  // Fills the board: the announced coins and the translated offer text.
  void OnFirstFrame() override;
  void OnFrame() override {}

 private:
  // Finds the controllers (also when a button comes before the first frame);
  // false once the board has been answered.
  bool Ready();

  GameControllerScript* Gcs = nullptr;
  AdsHandleScript* Ahs = nullptr;
  SceneControllerScript* Scs = nullptr;  // taken, not used
  bool answered = false;
};
