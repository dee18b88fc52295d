// The after-game reward policy of the game controller: when a video follows a
// game, what each finished video pays and when the sequence ends.
//
// With COIN_NUMBER 25: the first finished video after a game pays 25 (after a
// won game it comes without an offer board), the second 50, the third 75;
// after the third no further video is offered. Closing the board, a skip or
// a failed video end the sequence at once with REQUEST_NEXT.
#include <algorithm>
#include <string>

#include "ads/AdsHandleScript.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"

namespace {

// The first level index (already advanced after a win) after whose game a
// video may follow: the win of index 2, or any game from index 3 on.
constexpr int FIRST_LEVEL_WITH_ADS = 3;
// Paid videos in one after-game sequence.
constexpr int MAX_PAID_VIDEOS = 3;
// Most coins one video pays, and most the board announces.
constexpr int MAX_VIDEO_PAY = 200;
constexpr int MAX_ANNOUNCED_PAY = 100;

AdsHandleScript* BrokerOf(eng::Scene& scene) { return FindAdsHandle(scene); }

}  // namespace

void GameControllerScript::HandleAdsAfterGame() {
  adsCounter = 0;
  AdsHandleScript* own = object().Get<AdsHandleScript>();
  if (!own || !own->IsAdsReady() || sLevel < FIRST_LEVEL_WITH_ADS) {
    SetGameStatus(GameStatus::REQUEST_NEXT);
    return;
  }
  if (winSide == WinSide::PLAYER) {
    // A won game is followed at once by a video.
    if (AdsHandleScript* ahs = BrokerOf(scene())) ahs->ShowAdsPriorityNetB();
  } else {
    scene().Instantiate("MessageBoardPref");
  }
}

void GameControllerScript::OnRewardedCallback() {
  adsCounter += 1;
  if (debugLogText) debugLogText->SetText("AdsCounter:" + std::to_string(adsCounter) + "\n" + debugLogText->text());
  if (gameStatus == GameStatus::END_ACTION) {
    SaveCoin(COIN_NUMBER);
    SetGameStatus(GameStatus::SECOND_ADS);
    SetNextMessageBoard();
    return;
  }
  if (adsCounter > MAX_PAID_VIDEOS) {
    SetGameStatus(GameStatus::REQUEST_NEXT);
    return;
  }
  SaveCoin(std::min(adsCounter * COIN_NUMBER, MAX_VIDEO_PAY));
  SetNextMessageBoard();
}

void GameControllerScript::OnSkippedCallback() { SetGameStatus(GameStatus::REQUEST_NEXT); }

void GameControllerScript::SetNextMessageBoard() {
  // After the third paid video the sequence ends: a fourth would be
  // announced and never paid.
  AdsHandleScript* ahs = BrokerOf(scene());
  if (adsCounter < MAX_PAID_VIDEOS && ahs && ahs->IsAdsReady())
    scene().Instantiate("MessageBoardPref");
  else
    SetGameStatus(GameStatus::REQUEST_NEXT);
}

int GameControllerScript::GetCoinNumber() const { return std::min(COIN_NUMBER * (adsCounter + 1), MAX_ANNOUNCED_PAY); }
