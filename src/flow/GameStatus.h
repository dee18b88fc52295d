#pragma once
// The phase of a game and its winner. The values are fixed: several places
// compare ranges of them (the action range is 14 to 17).
#include <optional>
#include <string_view>

enum class GameStatus : int {
  ORIGINAL_START = 0,
  OPENING = 1,
  RE_START = 2,
  BEFORE_MAKE_SCENE = 3,
  REQUEST_MAKE_SCENE = 4,
  MAKING_ENEMY = 5,
  MADE_ENEMY = 6,
  REQUEST_PLAYER = 7,
  MAKING_PLAYER = 8,
  MADE_PLAYER_ORIGINAL = 9,
  MAKING_PLAYER_ADD = 10,
  MADE_PLAYER_ADD = 11,
  ON_MAKE_SCENE = 12,
  MADE_SCENE = 13,
  START_ACTION = 14,
  NEED_HELP = 15,
  MAKING_PLAYER_HELP = 16,
  MADE_PLAYER_HELP = 17,
  DECIDED_LOSE = 18,
  DISPLAY_WIN = 19,
  END_ACTION = 20,
  SECOND_ADS = 21,
  REQUEST_NEXT = 22,
  DESTROY_FINISH = 23,
};

enum class WinSide : int { YET = 0, PLAYER = 1, ENEMY = 2 };

inline constexpr int GAME_STATUS_COUNT = 24;

// "START_ACTION" for START_ACTION; "" for a value outside the enumeration.
std::string_view GameStatusName(GameStatus s);
std::optional<GameStatus> GameStatusFromName(std::string_view name);
std::string_view WinSideName(WinSide w);
