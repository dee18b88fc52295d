#pragma once
// The title and the ending: six logo shapes in a row above the two boats,
// rocking gently back and forth, with a play button and two reset buttons.
//
// The title is the game screen "GameScene" while the restart flag
// GameControllerScript::sRestart is still clear (the first time the game
// screen shows after the program starts); OpeningControllerScript draws it.
// The ending is the screen "EndingScene", drawn by EndingControllerScript.
// Both hand over to the game by setting sRestart and loading "GameScene".
#include <array>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace eng {
class Object;
}
class GameControllerScript;

// One logo shape: its template and where it stands.
struct LogoPlace {
  std::string_view templateName;
  float x;
};
inline constexpr int LOGO_SHAPES = 6;
inline constexpr float LOGO_Y = 3.0f;
// Rocking: degrees per frame, and frames per swing when constructed.
inline constexpr float LOGO_TURN_PER_FRAME = 0.1f;
inline constexpr int LOGO_SWING_FRAMES = 300;

// Title: "SEA JOY"; ending: "YAY JOY".
inline constexpr std::array<LogoPlace, LOGO_SHAPES> kOpeningLogo{{
    {"ShapeQ5Pref", -6.0f},
    {"ShapeQ6Pref", -4.0f},
    {"ShapeQ7Pref", -2.0f},
    {"ShapeQ3Pref", 2.0f},
    {"ShapeQ4Pref", 4.0f},
    {"ShapeQ1Pref", 6.0f},
}};
inline constexpr std::array<LogoPlace, LOGO_SHAPES> kEndingLogo{{
    {"ShapeQ1Pref", -6.0f},
    {"ShapeQ2Pref", -4.0f},
    {"ShapeQ1Pref", -2.0f},
    {"ShapeQ3Pref", 2.0f},
    {"ShapeQ4Pref", 4.0f},
    {"ShapeQ1Pref", 6.0f},
}};

// What the title and the ending share: the rocking logo row and the three
// buttons.
class LogoControllerScript : public eng::Behaviour {
 public:
  // Builds the logo shapes, the boats and the engine shapes.
  void MakeOpeningLogo();
  // Play: start the game with the stored progress (on the ending the stored
  // level is still past the last level, so the game screen sends the player
  // back there; only a reset starts over).
  void OnClickPlayButton();
  // Reset only: delete the stored level and coins; the screen stays.
  void OnClickeResetButton();
  // Reset and play: delete the stored progress and start from level 1.
  void OnClickResetButton();

  // For tests: the logo shapes, left to right.
  eng::Object* LogoShape(int i) const { return go[static_cast<size_t>(i)].get(); }
  int Counter() const { return counter; }

 protected:
  explicit LogoControllerScript(const std::array<LogoPlace, LOGO_SHAPES>& places) : places_(places) {}
  // Starts the rocking half way through a swing and builds the logo; from
  // the first frame.
  void StartLogo();
  // One frame of rocking: a swing ends when the counter has passed the limit.
  void Rock();

  GameControllerScript* Gcs = nullptr;

 private:
  const std::array<LogoPlace, LOGO_SHAPES>& places_;
  std::array<eng::Ref<eng::Object>, LOGO_SHAPES> go;
  bool direction = false;
  int MAX_COUNTER = LOGO_SWING_FRAMES;
  int counter = 0;
};

class OpeningControllerScript : public LogoControllerScript {
 public:
  OpeningControllerScript() : LogoControllerScript(kOpeningLogo) {}

 protected:
  // In a game (sRestart set) the title's buttons and words are hidden; on
  // the title the game's empty level banner is.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool titleMode = false;  // decided on the first frame
};

class EndingControllerScript : public LogoControllerScript {
 public:
  EndingControllerScript() : LogoControllerScript(kEndingLogo) {}

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

// Names of the title's own pieces under "Canvas" (hidden once a game runs),
// and of the game's pieces there that have nothing to show on the title.
inline constexpr std::array<std::string_view, 5> kTitlePieces{"PlayButton", "ResetButton", "ResetPlayButton",
                                                              "TitleWords", "ResetNotice"};
inline constexpr std::array<std::string_view, 1> kGameOnlyPieces{"LevelBanner"};
