#pragma once
// The layout export tool of the design screen. The level designer arranges
// shapes by hand, the player's boat on the left (x <= 0) in its solution and
// the enemy boat on the right (x > 0); the write button appends the
// arrangement to three text files as catalogue statements, ready to paste
// into the level catalogue source (LevelCatalogueStatements.h); the read
// button shows a scene of the catalogue for editing (the scene controller's
// layout viewer).
//
// The files are "original.txt", "blockDataPlayer.txt" and
// "blockDataEnemy.txt" in the folder "blockData" one level above the
// application data folder. A write adds its text at the end of all three or,
// when any of them can't take it, of none: the error log and the optional
// on-screen text "Canvas/MessageText" say why. The folder is never created.
// A file whose text does not end in a line end gets one first, so that the
// new statements start on a line of their own.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {
class Object;
}
class GameControllerScript;
class SceneControllerScript;

class DesignScript : public eng::Behaviour {
 public:
  static constexpr const char* EXPORT_FOLDER = "blockData";
  static constexpr const char* ORIGINAL_FILE = "original.txt";
  static constexpr const char* PLAYER_FILE = "blockDataPlayer.txt";
  static constexpr const char* ENEMY_FILE = "blockDataEnemy.txt";
  // Written positions lie on a grid of this pitch, world units.
  static constexpr float SNAP_STEP = 0.25f;
  // Path of the optional text that tells the designer how a read or write went.
  static constexpr const char* MESSAGE_TEXT_PATH = "Canvas/MessageText";

  DesignScript();

  // Appends the arrangement on the screen to the three files (see above).
  // The shapes are renamed and snapped to the grid even when the write fails.
  void OnClickWrite();
  // Shows scene readSceneNuber of the catalogue: its own shapes at their
  // answer positions and its enemy shapes at their places, turned after
  // half a second.
  void OnClickRead();

  // The scene the read button shows; the screen layout sets it.
  int readSceneNuber = 0;

  // The folder of the three files: "blockData" beside the application data
  // folder (one level above it).
  static std::filesystem::path ExportFolder();

  // --- the rules of a write, one by one ---
  // Every "(Clone)" removed, then the name cut at its first space when that
  // space is not the first character ("ShapeT2Pref (1)" -> "ShapeT2Pref").
  static std::string CleanShapeName(std::string_view name);
  // The nearest multiple of SNAP_STEP, halves going to the even multiple
  // (-4.125 -> -4, -1.375 -> -1.5, 0.125 -> 0); never -0.
  static float SnapToGrid(float value);
  // A turn as written: degrees from 0 up to (not including) 360.
  static float WrittenAngle(float degrees);

  // What the last read or write did, in words (also shown on the screen).
  const std::string& lastMessage() const { return message; }
  // The last write appended nothing because a file could not take it.
  bool lastWriteFailed() const { return writeFailed; }

 protected:
  void OnFirstFrame() override;

 private:
  // 1 when a stands higher than b, -1 when lower, 0 at the same height.
  static int SortCompare(const eng::Object* a, const eng::Object* b);
  void FindControllers();
  void ShowMessage(std::string text, bool warning = false);

  GameControllerScript* Gcs = nullptr;
  SceneControllerScript* Scs = nullptr;
  std::string message;
  bool writeFailed = false;
};
