#pragma once
// The spine of the game screen: the game status and its entry actions, the
// build of a level on the first frame, the per-frame polling (start button,
// serving request, the winner's push, gauges, teardown and rebuild), the
// stored level and coins, the after-game reward policy, the stat tables and
// the engine-weapon aiming. Lives on the object "GameController" beside
// SceneControllerScript and AdsHandleScript.
#include <string>

#include "balance/StatTables.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "flow/GameStatus.h"

namespace eng {
class Object;
class AudioPlayer;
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
  void DestoryAllObject();
  void TestStartActionTrue();
  void WaitForStarting() {}
  eng::Object* GetTargetBlock() const { return targetBlock.get(); }
  // The player's engine position for true, the enemy's for false; (0,0)
  // while the player's engine shape does not exist.
  eng::Vec2 GetEnginePosition(bool isEnemy) const;

  // --- progress and coins ---
  int GetLevel();
  void SaveNextLevel();
  int GetCoin();
  void SaveCoin(int num);
  void ResetSettingsStore();
  void SetNextScene();

  // --- after-game reward policy ---
  void HandleAdsAfterGame();
  void OnRewardedCallback();
  void OnSkippedCallback();
  void SetNextMessageBoard();
  int GetCoinNumber() const;

  // --- engine weapon aiming ---
  void SetPlayerEngineWeapon(eng::Object* weapon);
  void OnTouchScreen(eng::Vec2 worldPos);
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
