#pragma once
// The program around the game: the command line, the headless script, and
// the frame loop in a window or headless.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace eng {

// What the game tells the program about itself.
struct GameHooks {
  // True for a name --until accepts (a game status name).
  std::function<bool(std::string_view)> isStatusName;
  // The names --player accepts (the built-in player's models), the default first.
  std::vector<std::string> playerModels;
  // The highest scene number --scene accepts (the catalogue's last scene).
  int lastScene = 2147483647;
  // Registers every template and screen.
  std::function<void()> registerAll;
  // Runs once the engine is configured, before the first screen loads
  // (writes --level/--coins, applies --play).
  std::function<void(const Options&)> beforeStart;
  // The screen to open with.
  std::function<std::string(const Options&)> firstScreen;
  // Fields of the closing "end" trace event (the engine adds "screen").
  std::function<nlohmann::json()> endInfo;
  // Optional sub-commands (`blockboat balance ...`): returns the exit status.
  std::function<int(const Options&, int argc, char** argv)> balance;
};

struct ScriptAction {
  enum class Verb { Click, Down, Up, Tap, Key };
  long frame = 1;
  Verb verb = Verb::Click;
  std::string name;  // button path or key name
  Vec2 point;        // tap
  int line = 0;
  std::string text;  // the line as written
};

// A tap of a script lies within this many world units of the origin either
// way (the playing field is some 40 across).
inline constexpr float kMaxScriptCoordinate = 1000.0f;
// The largest script file read, bytes.
inline constexpr size_t kMaxScriptBytes = 16u * 1024u * 1024u;

// Parses a script (a UTF-8 byte-order mark first is skipped). On a bad line
// returns nullopt and sets error to "script:LINE: what is wrong".
std::optional<std::vector<ScriptAction>> ParseScript(std::string_view text, std::string& error);

// Parses the command line into `out`. Returns -1 to go on, or an exit
// status (0 after --help/--version, 2 after an error, whose one-line message
// is in `message`).
int ParseCommandLine(int argc, char** argv, const GameHooks& hooks, Options& out, std::string& message);

std::string UsageText();

// A word of the input for a one-line message: in double quotes, quotes,
// backslashes and control bytes escaped (\n, \t, \r, \xNN), at most 60
// characters of that between the quotes (cut on a character boundary, with
// "..." after a cut).
std::string Quoted(std::string_view text);

// The whole program: returns the exit status.
int RunApp(int argc, char** argv, const GameHooks& hooks);

// One game from parsed options and script: data folder, trace, settings,
// window or headless surface, the frame loop, and the shutdown. Returns the
// exit status (2 when the data folder or the trace cannot be had, 1 when an
// output of the run could not be completely written).
int RunGame(const Options& o, const std::vector<ScriptAction>& script, const GameHooks& hooks);

// Runs an already configured game loop (tests use it through RunApp).
int RunLoop(const Options& o, const std::vector<ScriptAction>& script, const GameHooks& hooks);

}  // namespace eng
