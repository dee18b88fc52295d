#pragma once
// The spine of the game screen: the game status and its entry actions, the
// build of a level on the first frame, the per-frame polling (start button,
// serving request, the winner's push, gauges, teardown and rebuild), the
// stored level and coins, the after-game reward policy, the stat tables and
// the engine-weapon aiming. Lives on the object "GameController" beside
// SceneControllerScript and AdsHandleScript.
#include <string>
#include <string_view>

#include "balance/StatTables.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "flow/GameStatus.h"

namespace eng {
class Object;
class AudioPlayer;
class Scene;
class UiImage;
class UiText;
}  // namespace eng
class SceneControllerScript;

class GameControllerScript : public eng::Behaviour, public StatTables {
 public:
  GameControllerScript();

  // --- status ---
  // The only way to change the status: stores gs, writes the debug text,
  // runs the entry action of gs, then logs the status name.
  void SetGameStatus(GameStatus gs);
  GameStatus GetGameStatus() const { return gameStatus; }
  bool IsActionStart() const;       // 14..17
  bool IsAfterActionStart() const;  // > 13
  bool IsDestoryIndOn() const { return allObjectDestroyInd; }
  // Frames counted since the destroy indicator went on.
  int GetAllObjectDestoryCounter() const { return allObjectDestoryCounter; }
  void DestoryAllObject();
  void TestStartActionTrue();
  void WaitForStarting() {}
  eng::Object* GetTargetBlock() const { return targetBlock.get(); }
  // The player's engine position for true, the enemy's for false; (0,0)
  // while the player's engine shape (or the asked one) does not exist.
  eng::Vec2 GetEnginePosition(bool isEnemy) const;
  // The scene controller taken on the first-frame step, or nullptr.
  SceneControllerScript* GetSceneController() const { return scs; }

  // --- progress and coins (settings keys LEVEL and COIN) ---
  // Gives the settings store the bounds of the stored values, applied to what
  // it reads from the file: levels 0 to the ending (the level after the last
  // scene), coins never negative. Called once at start-up, before the store
  // is read.
  static void RegisterSettingsBounds();
  // Writes "Level:" + (stored level + 1) into "Canvas/LevelText", returns the
  // stored level (0 when absent).
  int GetLevel();
  // Stores level + 1 (never past the int range) and updates sLevel.
  void SaveNextLevel();
  // Writes the count into "DiamondDisplay/CanvasPref/CoinCount", returns the
  // stored coins (DEFAULT_COIN when absent).
  int GetCoin();
  // Adds num (negative spends), with the gain or spend effect; the sum stays
  // within 0 and the int range.
  void SaveCoin(int num);
  // Deletes every stored value but the sound choice; sLevel 0, sCoin
  // DEFAULT_COIN.
  void ResetSettingsStore();
  // REQUEST_NEXT (the video offer's close button).
  void SetNextScene();
  // Ends the attempt without a result (the pause panel's retry): the boards
  // and the aiming arrow go, then REQUEST_NEXT tears the level down and the
  // same stored level is built again. No after-game step runs, so the stored
  // level and coins stay as they are.
  void RetryLevel();
  // Destroys every instruction overlay of the scene, in either language (the
  // construction start button and the retry take them away).
  static void RemoveInstructionOverlays(eng::Scene& scene);

  // --- after-game reward policy ---
  void HandleAdsAfterGame();
  void OnRewardedCallback();
  void OnSkippedCallback();
  void SetNextMessageBoard();
  int GetCoinNumber() const;

  // --- engine weapon aiming ---
  void SetPlayerEngineWeapon(eng::Object* weapon);
  void OnTouchScreen(eng::Vec2 worldPos);
  // The player's shell exists and has been launched: a touch now bursts it
  // (otherwise a touch aims).
  bool IsPlayerShellInFlight() const;
  float GetPlayerEngineWeaponAngle() const { return playerEngineWeaponAngle; }
  void DisplayPlayerWeaponArrow();

  // --- fields (public as the game reads them across classes) ---
  bool blockMoving = false;
  bool allObjectDestroyInd = false;
  GameStatus gameStatus = GameStatus::ORIGINAL_START;
  WinSide winSide = WinSide::YET;
  eng::Ref<eng::Object> shipPlayer, shipEnemy;
  eng::Ref<eng::Object> enginePlayer, engineEnemy;
  static constexpr float SHIP_X = 5.0f;
  static constexpr float SHIP_Y = -2.65f;
  static int sLevel;
  static int sCoin;
  static bool sRestart;
  static constexpr int DEFAULT_COIN = 200;
  eng::AudioPlayer* audioSource = nullptr;  // lives on "SoundController", which outlives every level
  int COIN_NUMBER = 25;
  eng::Ref<eng::Object> gauge;
  eng::UiImage* gaugePlayer = nullptr;
  eng::UiImage* gaugeEnemy = nullptr;
  eng::Ref<eng::Object> playerEngineWeapon;
  bool playerEngineWeaponStatus = false;
  eng::UiText* debugLogText = nullptr;
  int adsCounter = 0;
  static constexpr const char* LEVEL = "LEVEL";
  static constexpr const char* COIN = "COIN";

  // --- tuning ---
  // The winner's boat ends the push once its x is beyond this, world units.
  static constexpr float WIN_PUSH_LIMIT_X = 5.05f;
  // Push per frame at 60 frames a second, world units; the per-frame ramp is
  // this divided by PUSH_RAMP_DIVISOR, times multi (which grows by 1 a frame).
  static constexpr float PUSH_STEP = 0.02f;
  static constexpr float PUSH_RAMP_DIVISOR = 45.0f;
  static constexpr float PUSH_FRAME_RATE = 60.0f;  // frames per second the push is tuned to
  // Frames the destroy indicator stays on before the next level is built:
  // the step that counts past this rebuilds.
  static constexpr int DESTROY_WAIT_FRAMES = 10;
  // Lines of status names kept in the on-screen debug text.
  static constexpr int DEBUG_LOG_LINES = 14;

 protected:
  // First-frame step: builds a level (also re-run by DESTROY_FINISH).
  void OnFirstFrame() override;
  // Per-frame step: start button, serving request, push, gauges, teardown.
  void OnFrame() override;

  friend class EndingGameControllerScriptInhGameControllerScript;

 private:
  void HandleHpGauge();
  void moveWinSideShipe();
  void HandleLose();
  void HandleDisplayWin();

  // The status's entry action (run by SetGameStatus).
  void RunEntryAction(GameStatus gs);
  // The boat of the side that won (winSide PLAYER: the player's, otherwise
  // the enemy's) and the other one.
  eng::Object* WinnerShip() const;
  eng::Object* LoserShip() const;
  // Sets the background clip and plays it.
  void PlayBackground(const char* clipName);
  // Joins a boat to the engine block of an engine shape where they stand.
  static void JoinShipToEngine(eng::Object* ship, eng::Object* engineShape);
  void WriteDebugText(std::string_view line);

  eng::Ref<eng::Object> targetBlock;
  int allObjectDestoryCounter = 0;
  SceneControllerScript* scs = nullptr;  // on the same object
  float playerEngineWeaponAngle = 20.0f;
  float multi = 1.0f;
  eng::Ref<eng::Object> weaponArrow;
};

// The ending screen's controller: a controller that does nothing, so the
// ending screen can reset the store through it.
class EndingGameControllerScriptInhGameControllerScript : public GameControllerScript {
 protected:
  void OnFirstFrame() override {}
  void OnFrame() override {}
};
