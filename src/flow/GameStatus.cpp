/*
 * Maps the status and winner enumerations to their names, and a status name back to its value,
 * through one table indexed by the status number.
 */
#include "flow/GameStatus.h"

#include <array>

namespace {
// A name's position must equal its status's value. A list shorter than GAME_STATUS_COUNT would
// still compile and leave empty names at the end, which GameStatusFromName would then match
// against an empty string.
constexpr std::array<std::string_view, GAME_STATUS_COUNT> kNames{
    "ORIGINAL_START",     "OPENING",
    "RE_START",           "BEFORE_MAKE_SCENE",
    "REQUEST_MAKE_SCENE", "MAKING_ENEMY",
    "MADE_ENEMY",         "REQUEST_PLAYER",
    "MAKING_PLAYER",      "MADE_PLAYER_ORIGINAL",
    "MAKING_PLAYER_ADD",  "MADE_PLAYER_ADD",
    "ON_MAKE_SCENE",      "MADE_SCENE",
    "START_ACTION",       "NEED_HELP",
    "MAKING_PLAYER_HELP", "MADE_PLAYER_HELP",
    "DECIDED_LOSE",       "DISPLAY_WIN",
    "END_ACTION",         "SECOND_ADS",
    "REQUEST_NEXT",       "DESTROY_FINISH",
};
}  // namespace

std::string_view GameStatusName(GameStatus s) {
  const int i = static_cast<int>(s);
  return i >= 0 && i < GAME_STATUS_COUNT ? kNames[i] : std::string_view();
}

std::optional<GameStatus> GameStatusFromName(std::string_view name) {
  for (int i = 0; i < GAME_STATUS_COUNT; ++i)
    if (kNames[i] == name) return static_cast<GameStatus>(i);
  return std::nullopt;
}

std::string_view WinSideName(WinSide w) {
  switch (w) {
    case WinSide::YET: return "YET";
    case WinSide::PLAYER: return "PLAYER";
    case WinSide::ENEMY: return "ENEMY";
  }
  return "";
}
