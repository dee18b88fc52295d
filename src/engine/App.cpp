/*
 * Takes the program from its command line to its exit status. RunApp turns the arguments into
 * Options and a script file into timed actions, then hands over to the balance hook or to RunGame,
 * which prepares the engine and platform and loads the first screen. From there a FrameLoop steps
 * the game: its callbacks feed platform events and due script actions into the engine's Input and
 * show the scene. Natively RunLoop repeats the step until it says stop, while in a browser the
 * page calls WebFrame for each displayed frame. Usage and setup errors give status 2, failed
 * output gives 1.
 */
#include "engine/App.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/Ads.h"
#include "engine/FramePass.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace eng {

namespace {

// The word must be a number from end to end: from_chars has to succeed and stop at the last
// character, so "12x", "+5" and a value too large for long all fail. After a failure `out` may
// still have changed ("12x" leaves 12 in it).
bool ParseInt(std::string_view s, long& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = s.data() + s.size();
  auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e;
}

bool ParseFloat(std::string_view s, float& out) {
  if (s.empty()) return false;
  // strtof needs a terminated string, which a string_view does not promise, hence the copy.
  std::string tmp(s);
  char* end = nullptr;
  // strtof itself takes "inf" and "nan" and turns 1e99 into infinity; the isfinite test below
  // refuses all three.
  out = std::strtof(tmp.c_str(), &end);
  // The whole word: a NUL byte inside it ends the C string early, not the word.
  return end == tmp.c_str() + tmp.size() && std::isfinite(out);
}

// The words are views into `line`, so they are valid only while its text lives. A carriage return
// counts as a blank, which makes files with CRLF line ends read the same as others.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    // Blanks at the end of the line leave i and j both at its end, so no empty word is added.
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

// Reads a regular file of at most kMaxScriptBytes; `why` says what stood in the way.
bool ReadScriptFile(const std::string& path, std::string& out, std::string& why) {
  namespace fs = std::filesystem;
  // With an error_code the status call reports trouble through `ec` instead of throwing.
  std::error_code ec;
  // Asked before opening: opening a FIFO would wait for a writer.
  const fs::file_status st = fs::status(path, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  if (!fs::is_regular_file(st)) {
    why = "not a regular file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = std::strerror(errno);
    return false;
  }
  // One byte more than the limit is asked for: a file of exactly kMaxScriptBytes passes, and any
  // larger one fills the extra byte and is refused below without being read whole.
  out.assign(kMaxScriptBytes + 1, '\0');
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  // A file shorter than the buffer sets the end and fail bits, which is the normal case here; only
  // the bad bit means that reading broke down.
  if (in.bad()) {
    why = "read error";
    return false;
  }
  out.resize(static_cast<size_t>(in.gcount()));
  if (out.size() > kMaxScriptBytes) {
    why = "larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MiB";
    return false;
  }
  return true;
}

}  // namespace

// Makes text fit for a one-line message by escaping quotes, backslashes and control characters.
// The limit counts bytes as written, so an escape such as \x1b uses four of the 60. Text that does
// not fit ends in ... after the closing quote.
std::string Quoted(std::string_view text) {
  constexpr size_t kMaxQuoted = 60;  // characters shown between the quotes
  std::string inside;
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::string piece;
    size_t used = 1;
    if (c == '"' || c == '\\') {
      piece = {'\\', static_cast<char>(c)};
    } else if (c == '\n') {
      piece = "\\n";
    } else if (c == '\t') {
      piece = "\\t";
    } else if (c == '\r') {
      piece = "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      // The high and low half of the byte each give one hex digit: 0x1B has 1 and 11, written
      // \x1b.
      piece = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    } else {
      // A UTF-8 sequence stays whole: never cut inside a character.
      used = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      // The first byte may promise more bytes than the text still has: 0xE3 as the last byte gives
      // min(3, 1) = 1.
      used = std::min(used, text.size() - i);
      piece = std::string(text.substr(i, used));
    }
    // Tested before the piece is added, so an escape or a character that would cross the limit is
    // left out whole.
    if (inside.size() + piece.size() > kMaxQuoted) return "\"" + inside + "\"...";
    inside += piece;
    i += used;
  }
  return "\"" + inside + "\"";
}

// Reads one action a line and returns them in frame order; the first bad line sets `error` and
// gives nullopt for the whole script. "30 tap 1 -2" becomes frame 30, Verb::Tap, point {1, -2}.
// Empty text is a valid script without actions.
std::optional<std::vector<ScriptAction>> ParseScript(std::string_view text, std::string& error) {
  std::vector<ScriptAction> actions;
  // A byte-order mark some editors put first is no part of the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    // The last line needs no newline: its end is then the end of the text, and the tests against
    // text.size() below leave the loop there.
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    // A # cuts the line wherever it stands, even inside a word, so no button name in a script can
    // contain one. Lines left empty by this still count in lineNo.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto words = SplitWords(line);
    if (words.empty()) {
      if (nl == text.size()) break;
      continue;
    }
    // Returns nullopt so that a check can set the message and leave ParseScript in one statement.
    auto fail = [&](const std::string& what) {
      error = "script:" + std::to_string(lineNo) + ": " + what;
      return std::nullopt;
    };
    ScriptAction a;
    a.line = lineNo;
    // Kept as written, without the # part, for the "script-miss" trace event.
    a.text = std::string(line);
    long frame = 0;
    if (!ParseInt(words[0], frame) || frame < 1) return fail("frame number expected, got " + Quoted(words[0]));
    a.frame = frame;
    if (words.size() < 2) return fail("verb expected after the frame number");
    const std::string_view verb = words[1];
    if (verb == "click" || verb == "down" || verb == "up") {
      if (words.size() != 3) return fail(std::string(verb) + " takes one button name");
      a.verb = verb == "click"  ? ScriptAction::Verb::Click
               : verb == "down" ? ScriptAction::Verb::Down
                                : ScriptAction::Verb::Up;
      a.name = std::string(words[2]);
    } else if (verb == "tap") {
      if (words.size() != 4) return fail("tap takes two numbers X Y");
      float x = 0, y = 0;
      if (!ParseFloat(words[2], x) || !ParseFloat(words[3], y)) return fail("tap takes two numbers X Y");
      // Checks X and then Y by word index, so the message can quote the word that is out of range.
      // The limit itself is still allowed.
      for (size_t k = 2; k <= 3; ++k)
        if (std::fabs(k == 2 ? x : y) > kMaxScriptCoordinate) {
          const std::string limit = std::to_string(static_cast<long>(kMaxScriptCoordinate));
          // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once, on the way out.
          return fail("tap: " + Quoted(words[k]) + " lies outside -" + limit + " to " + limit + " world units");
        }
      a.verb = ScriptAction::Verb::Tap;
      a.point = {x, y};
    } else if (verb == "key") {
      if (words.size() != 3) return fail("key takes one key name");
      // Checked while parsing, so a misspelt key ends the run before the game starts, and
      // ApplyScript can look the name up again without a case for Unknown.
      if (KeyFromName(words[2]) == Key::Unknown) return fail("unknown key " + Quoted(words[2]));
      a.verb = ScriptAction::Verb::Key;
      a.name = std::string(words[2]);
    } else {
      return fail("unknown verb " + Quoted(verb));
    }
    actions.push_back(std::move(a));
    if (nl == text.size()) break;
  }
  // ApplyScript walks the list with a single index and needs ascending frames. The sort is stable
  // so that actions of one frame keep their order in the file: a "down" written before an "up"
  // stays before it.
  std::stable_sort(actions.begin(), actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
  return actions;
}

// The defaults and value lists in this text are written by hand; a change to an option in
// ParseCommandLine has to be made here too.
std::string UsageText() {
  return R"(usage:
  blockboat [OPTIONS]          the game in a window, opening on the title screen
  blockboat design [OPTIONS]   the layout design screen
  blockboat balance [--levels A-B] [--jobs N] [--player MODEL] [--delays N] [--seed S] [--buy yes|no]
                    [--aim yes|no] [--ads MODE]
                               plays each level N times with the built-in player, a row a level
  blockboat balance --play [--levels A-B]      plays the levels one after another in one process (soak)
  blockboat balance --campaign [--ads none|ab] [--player MODEL] [--seed S] [--buy yes|no] [--aim yes|no]
                               plays every level in order in one store, a lost level again: losses and coins
  blockboat --help | --version
options:
  --headless          no window and no sound device; frames of exactly 1/60 s, run as fast as possible
  --data-dir DIR      folder of the settings store, log and exports
  --lang ja|en        device language
  --ads MODE          simulated video networks: none, a, b or ab (default ab)
  --ads-result R      how a shown video ends: finish, skip or fail (default finish)
  --play              start the game at once, as the title's play button does
  --level N           write N under "LEVEL" in the settings store before starting
  --coins N           write N under "COIN" in the settings store before starting
  --frames N          stop after N frames
  --until STATUS      stop at the end of the frame in which the game status first becomes STATUS
  --script FILE       input timeline (one "FRAME VERB ARGS" a line)
  --trace FILE        JSON-lines trace; - for standard output
  --screenshot N:FILE PNG of frame N as a player would see it (repeatable; headless too)
  --mute              no sound
  --debug-text        show the on-screen debug text
  --autoplay          the built-in player plays
  --player MODEL      the built-in player's way to play: answer (default), careless, random, edge, tapper
  --seed S            the built-in player's random choices (random, edge), 0 by default
  --start-delay N     frames the built-in player waits longer before it presses start (default 0)
  --buy yes|no        the built-in player buys the offered shapes it can afford, or closes every offer
                      (default: as its model does; the answer player buys)
  --aim yes|no        the built-in player aims and bursts the engine shell, or leaves the battle alone
                      (default: as its model does)
  --scene N           design screen: the scene to read
  --size WxH          window size in pixels (default 1280x720)
)";
}

// Returns -1 when the program is to go on, 0 when `message` is an answer to print (help, version)
// and 2 when it describes a usage error. Options go into `o` as they are met, so after an error it
// is partly filled. A repeated value option overwrites the earlier one, but each --screenshot adds
// another picture.
int ParseCommandLine(int argc, char** argv, const GameHooks& hooks, Options& o, std::string& message) {
  int i = 1;
  // Takes the next argument as it stands, even one that starts with a dash, which is what lets
  // "--trace -" work. Moving `i` here keeps the main loop from reading the value as an option.
  auto value = [&](std::string_view opt, std::string& out) -> bool {
    if (i + 1 >= argc) {
      message = std::string(opt) + " needs a value";
      return false;
    }
    out = argv[++i];
    return true;
  };
  // Both bounds are inclusive: with 1 to 256, "--jobs 256" passes while 0 and 257 are refused.
  auto number = [&](std::string_view opt, long lo, long hi, long& out) -> bool {
    std::string v;
    if (!value(opt, v)) return false;
    if (!ParseInt(v, out) || out < lo || out > hi) {
      message = std::string(opt) + ": " + Quoted(v) + " is not a whole number from " + std::to_string(lo) + " to " +
                std::to_string(hi);
      return false;
    }
    return true;
  };
  // The upper bound for options stored as int: long may be wider, and this range keeps the casts
  // below from losing anything.
  constexpr long kIntMax = 2147483647L;
  constexpr long kMaxStartDelay = 60L * 60L;  // a minute of frames
  constexpr long kMaxDelays = 100;
  // Options that only mean something to the built-in player or to balance.
  bool playerGiven = false, startDelayGiven = false, delaysGiven = false;
  for (; i < argc; ++i) {
    const std::string_view a = argv[i];
    long n = 0;
    std::string v;
    // Answers as soon as it is reached, so later arguments are not looked at, while an error in an
    // earlier one has already returned 2.
    if (a == "--help" || a == "-h") {
      message = UsageText();
      return 0;
    } else if (a == "--version") {
      message = std::string("blockboat ") + BLOCKBOAT_VERSION;
      return 0;
#ifdef __EMSCRIPTEN__
    } else if (a == "design" || a == "balance" || a == "--screenshot") {
      // What writes files for a developer has no place in a page.
      message = Quoted(a) + " is not in the browser build";
      return 2;
#endif
    } else if (a == "design" || a == "balance") {
      // The sub-command word may stand anywhere among the options, once.
      if (o.design || o.balance) {
        message = Quoted(a) + " after \"" + (o.design ? "design" : "balance") + "\": one of design and balance, once";
        return 2;
      }
      (a == "design" ? o.design : o.balance) = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      if (!value(a, o.dataDir)) return 2;
    } else if (a == "--lang") {
      if (!value(a, o.lang)) return 2;
      if (o.lang != "ja" && o.lang != "en") {
        message = "--lang: " + Quoted(o.lang) + " is not ja or en";
        return 2;
      }
    } else if (a == "--ads") {
      if (!value(a, o.ads)) return 2;
      if (o.ads != "none" && o.ads != "a" && o.ads != "b" && o.ads != "ab") {
        message = "--ads: " + Quoted(o.ads) + " is not none, a, b or ab";
        return 2;
      }
    } else if (a == "--ads-result") {
      if (!value(a, o.adsResult)) return 2;
      if (o.adsResult != "finish" && o.adsResult != "skip" && o.adsResult != "fail") {
        message = "--ads-result: " + Quoted(o.adsResult) + " is not finish, skip or fail";
        return 2;
      }
    } else if (a == "--play") {
      o.play = true;
    } else if (a == "--level") {
      if (!number(a, 0, kIntMax, n)) return 2;
      o.level = static_cast<int>(n);
    } else if (a == "--coins") {
      if (!number(a, 0, kIntMax, n)) return 2;
      o.coins = static_cast<int>(n);
    } else if (a == "--scene") {
      if (!number(a, 0, hooks.lastScene, n)) return 2;
      o.scene = static_cast<int>(n);
    } else if (a == "--frames") {
      if (!number(a, 1, 1000000000L, n)) return 2;
      o.frames = n;
    } else if (a == "--jobs") {
      if (!number(a, 1, 256, n)) return 2;
      o.jobs = static_cast<int>(n);
    } else if (a == "--levels") {
      if (!value(a, o.levels)) return 2;
    } else if (a == "--until") {
      if (!value(a, o.until)) return 2;
      // Without the hook the word is accepted unchecked.
      if (hooks.isStatusName && !hooks.isStatusName(o.until)) {
        message = "--until: " + Quoted(o.until) + " is not a game status";
        return 2;
      }
    } else if (a == "--script") {
      if (!value(a, o.script)) return 2;
    } else if (a == "--trace") {
      if (!value(a, o.trace)) return 2;
    } else if (a == "--screenshot") {
      if (!value(a, v)) return 2;
      // Splits at the first colon, so the file name may hold more of them: "5:C:/a.png" is frame 5
      // and "C:/a.png". A missing file name, as in "5:", is refused.
      const size_t colon = v.find(':');
      long frame = 0;
      if (colon == std::string::npos || !ParseInt(std::string_view(v).substr(0, colon), frame) || frame < 1 ||
          colon + 1 >= v.size()) {
        message = "--screenshot: " + Quoted(v) + " is not N:FILE";
        return 2;
      }
      o.screenshots.emplace_back(frame, v.substr(colon + 1));
    } else if (a == "--size") {
      if (!value(a, v)) return 2;
      const size_t x = v.find('x');
      long w = 0, h = 0;
      // The npos test must come first, since x + 1 would otherwise wrap round to 0 and read the
      // whole word as the height. Both sides have to lie from 64 to 8192 pixels.
      if (x == std::string::npos || !ParseInt(std::string_view(v).substr(0, x), w) ||
          !ParseInt(std::string_view(v).substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192) {
        message = "--size: " + Quoted(v) + " is not WxH";
        return 2;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--debug-text") {
      o.debugText = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--player") {
      if (!value(a, o.player)) return 2;
      const auto& models = hooks.playerModels;
      // An empty model list means there is nothing to check against, and any name passes.
      if (!models.empty() && std::find(models.begin(), models.end(), o.player) == models.end()) {
        std::string names;
        for (const std::string& m : models) names += (names.empty() ? "" : ", ") + m;
        message = "--player: " + Quoted(o.player) + " is not one of " + names;
        return 2;
      }
      playerGiven = true;
    } else if (a == "--seed") {
      if (!number(a, 0, kIntMax, o.seed)) return 2;
      playerGiven = true;
    } else if (a == "--buy" || a == "--aim") {
      std::string& out = a == "--buy" ? o.buy : o.aim;
      if (!value(a, out)) return 2;
      if (out != "yes" && out != "no") {
        message = std::string(a) + ": \"" + out + "\" is not yes or no";
        return 2;
      }
      playerGiven = true;
    } else if (a == "--campaign") {
      o.campaign = true;
    } else if (a == "--start-delay") {
      if (!number(a, 0, kMaxStartDelay, n)) return 2;
      o.startDelay = static_cast<int>(n);
      startDelayGiven = true;
    } else if (a == "--delays") {
      if (!number(a, 1, kMaxDelays, n)) return 2;
      o.delays = static_cast<int>(n);
      delaysGiven = true;
    } else {
      message = "unknown option " + Quoted(a) + " (see --help)";
      return 2;
    }
  }
  // Checked after the loop because "balance" may stand behind the options it concerns. Balance
  // refuses --start-delay and a single game refuses --delays. The flags are tested rather than the
  // values, so an option given with its default value counts as well.
  if (o.balance ? startDelayGiven : delaysGiven) {
    message = o.balance ? "--start-delay is for one game with --autoplay; balance takes --delays N"
                        : "--delays is for balance; one game takes --start-delay N";
    return 2;
  }
  if (o.campaign && !o.balance) {
    message = "--campaign is for balance";
    return 2;
  }
  // Balance is exempt because it plays with the built-in player without --autoplay.
  if (!o.balance && !o.autoplay && (playerGiven || startDelayGiven)) {
    message = "--player, --seed, --buy, --aim and --start-delay are for the built-in player: add --autoplay";
    return 2;
  }
  return -1;
}

namespace {

// A release that a tap or key action owes to a later frame. `px` matters only for TouchUp and
// `key` only for KeyUp.
struct Pending {
  long frame;
  enum class Kind { TouchUp, KeyUp } kind;
  Vec2 px;
  Key key;
};

// Plays the actions due in `frame` into the same Input that real events go to. `script` must be
// sorted by frame; `next` and `pending` belong to the caller and carry over from frame to frame.
// "10 tap 0 0" calls TouchDown in frame 10 and queues an entry for 11, whose TouchUp goes out at
// the start of the call for frame 11.
void ApplyScript(const std::vector<ScriptAction>& script, size_t& next, long frame, std::vector<Pending>& pending) {
  Engine& e = E();
  Input& in = e.input();
  // Releases owed from the previous frame come first.
  for (auto it = pending.begin(); it != pending.end();) {
    // With the same key scripted in frames 10 and 11, the release from frame 10 goes out here
    // before the second press, so two KeyDown calls never follow each other without a KeyUp
    // between them.
    if (it->frame <= frame) {
      if (it->kind == Pending::Kind::TouchUp)
        in.TouchUp(0, it->px);
      else
        in.KeyUp(it->key);
      // erase returns the entry after the removed one, so the iterator must not be advanced as
      // well.
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  while (next < script.size() && script[next].frame <= frame) {
    const ScriptAction& a = script[next++];
    // An action whose frame has already gone by is dropped rather than played late; `next` has
    // moved past it by now.
    if (a.frame < frame) continue;
    Scene& scene = e.scene();
    switch (a.verb) {
      case ScriptAction::Verb::Click:
      case ScriptAction::Verb::Down:
      case ScriptAction::Verb::Up: {
        UiButton* b = FindButton(scene, a.name);
        // A button that is not found leaves a trace event and the script goes on with its next
        // action.
        if (!b) {
          e.Trace("script-miss", {{"value", a.text}});
          break;
        }
        // Input takes screen pixels, so the button's world position goes through the camera as it
        // stands in this frame; a button that moves is hit where it is now.
        const Vec2 px = scene.camera().WorldToScreen(b->object().position());
        // A click passes both tests and so presses and releases within one frame. "down" takes
        // only the first and "up" only the second, which lets a script hold a button over several
        // frames.
        if (a.verb != ScriptAction::Verb::Up) {
          in.MouseMove(px);
          in.MouseDown(px);
        }
        if (a.verb != ScriptAction::Verb::Down) in.MouseUp(px);
        break;
      }
      case ScriptAction::Verb::Tap: {
        const Vec2 px = scene.camera().WorldToScreen(a.point);
        in.TouchDown(0, px);
        pending.push_back({frame + 1, Pending::Kind::TouchUp, px, Key::Unknown});
        break;
      }
      case ScriptAction::Verb::Key: {
        const Key k = KeyFromName(a.name);
        in.KeyDown(k);
        pending.push_back({frame + 1, Pending::Kind::KeyUp, {}, k});
        break;
      }
    }
  }
}

// One pass of the frame loop at a time: the native loop calls Step until it
// says stop; in a browser the page calls it once a displayed frame.
class FrameLoop {
 public:
  // Both arguments are kept by reference and must outlive the loop.
  FrameLoop(const Options& o, const std::vector<ScriptAction>& script) : o_(o), script_(script) {}

  // Runs one frame; false once the game is to stop. `now` is the time of the
  // frame, seconds (in a browser the display's time of the frame, which
  // wavers less than a clock read in it); below 0, the clock's.
  bool Step(double now = -1.0) {
    Engine& e = E();
    Platform& platform = Platform::Get();
    bool quit = false;
    // Headless frames keep this step and read no clock here, so game time advances by the same
    // amount however fast the frames run.
    float dt = kFixedStep;
    if (!o_.headless) {
      if (now < 0.0) now = platform.Now();
#ifdef __EMSCRIPTEN__
      constexpr float kLongest = kMaxBrowserFrameTime;
#else
      constexpr float kLongest = kMaxFrameTime;
#endif
      // The first frame counts one step.
      dt = last_ < 0.0 ? kFixedStep : DisplayFrameTime(now - last_, kLongest);
      // Also the starting point from which Pace measures the frame.
      last_ = now;
    }
    FrameIo io;
    // A closed window only sets `quit`, so the frame in progress still runs to its end. Script
    // actions come after the real events, and audio is updated headless too.
    io.feed = [&](Input& input) {
      if (!o_.headless && !platform.PollEvents(input)) quit = true;
      UpdateAudio();
      ApplyScript(script_, nextAction_, e.frameCount(), pending_);
      e.scene().camera().SetScreenSize(platform.windowWidth(), platform.windowHeight());
    };
    io.show = [&](Scene& scene) {
      // Every entry is compared with the current frame, so several files may ask for the same one.
      // Pictures are made headless as well, whereas Render needs the window.
      for (auto& [frame, file] : o_.screenshots) {
        std::string why;
        if (frame == e.frameCount() && !platform.Screenshot(scene, file, &why))
          e.ReportOutputFailure("cannot write screenshot " + Quoted(file) + ": " + why);
      }
      if (!o_.headless) platform.Render(scene);
    };
    RunFramePass(dt, io);
    // A limit of 0 or less means none. Both stop conditions are read after the pass, so the last
    // frame is a complete one.
    if (o_.frames > 0 && e.frameCount() >= o_.frames) quit = true;
    if (e.stopRequested()) quit = true;
    return !quit;
  }

  // Keeps a window near 60 frames a second when the display does not pace us.
  void Pace() const {
    // Headless runs go as fast as they can, and before the first windowed step there is no time to
    // measure from.
    if (o_.headless || last_ < 0.0) return;
    const double spent = Platform::Get().Now() - last_;
    // Sleeps only when the frame took less than 1/120 s, and then for the rest of that span: after
    // 2 ms it waits about 6.3 ms, after 20 ms not at all.
    if (spent < 1.0 / 120.0) SleepSeconds(1.0 / 120.0 - spent);
  }

  // The closing "end" trace event.
  static void TraceEnd(const GameHooks& hooks) {
    // Has to run before EndGame, as it still asks the engine for the scene and the trace. Without
    // the endInfo hook the event holds only the screen name, which is empty when no scene is
    // loaded.
    Engine& e = E();
    nlohmann::json end = hooks.endInfo ? hooks.endInfo() : nlohmann::json::object();
    end["screen"] = e.hasScene() ? e.scene().screenName() : "";
    e.Trace("end", end);
  }

 private:
  const Options& o_;
  const std::vector<ScriptAction>& script_;
  // Index of the first script action not yet played; ApplyScript moves it on.
  size_t nextAction_ = 0;
  std::vector<Pending> pending_;
  double last_ = -1.0;  // the time of the frame before, seconds; below 0 before the first
};

// What ends a game once its loop has stopped; the exit status.
int EndGame() {
  // The failure flag is read after both shutdowns, so that output which fails only while closing
  // down still counts in the exit status.
  Engine& e = E();
  e.Shutdown();
  Platform::Get().Shutdown();
  // Output that did not get out fails the run that made it.
  return e.outputFailed() ? 1 : 0;
}

#ifdef __EMSCRIPTEN__
// A browser never waits inside a frame: the page calls one frame a display
// refresh. What the loop reads lives as long as the page.
struct WebGame {
  Options options;
  std::vector<ScriptAction> script;
  GameHooks hooks;
  // Must stay declared after `options` and `script`: members are initialised in that order and the
  // loop refers to both. For the same reason a WebGame must not be copied or moved, since the
  // copy's loop would still refer to the old members.
  FrameLoop loop{options, script};
  // Set once PrepareNextPicture returns false, after which it is not called again.
  bool picturesMade = false;
};

// Called by the browser before each displayed frame with that frame's time
// (ms on the page's clock); false ends the loop.
EM_BOOL WebFrame(double displayMs, void* arg) {
  auto* game = static_cast<WebGame*>(arg);
  Platform& platform = Platform::Get();
  // Taken before the step, so the test below measures the step's own cost: only when that stayed
  // under kPictureAheadBudget is another picture made, at most one a frame.
  const double start = platform.Now();
  if (game->loop.Step(displayMs / 1000.0)) {
    // A light frame makes one more picture ahead of its first draw.
    if (!game->picturesMade && platform.Now() - start < kPictureAheadBudget && !platform.PrepareNextPicture()) {
      game->picturesMade = true;
      Log("every picture is made, by frame " + std::to_string(E().frameCount()));
    }
    return EM_TRUE;
  }
  FrameLoop::TraceEnd(game->hooks);
  Log("the game has ended");
  EndGame();
  return EM_FALSE;
}
#endif

}  // namespace

// Covers only the running part: the first screen must be loaded before the call, and the caller
// runs EndGame afterwards.
int RunLoop(const Options& o, const std::vector<ScriptAction>& script, const GameHooks& hooks) {
  FrameLoop loop(o, script);
  while (loop.Step()) loop.Pace();
  FrameLoop::TraceEnd(hooks);
  return 0;
}

// Arguments and script are checked completely before RunGame touches the engine or the platform,
// so a mistake in either returns 2 without a window being opened.
int RunApp(int argc, char** argv, const GameHooks& hooks) {
  Options o;
  std::string message;
  const int parsed = ParseCommandLine(argc, argv, hooks, o, message);
  if (parsed == 0) {
    std::cout << message;
    // The usage text already ends in a newline and the version line does not; the test gives both
    // exactly one.
    if (!message.empty() && message.back() != '\n') std::cout << '\n';
    return 0;
  }
  if (parsed == 2) {
    std::cerr << "blockboat: " << message << '\n';
    return 2;
  }
  std::vector<ScriptAction> script;
  if (!o.script.empty()) {
    std::string text;
    std::string why;
    if (!ReadScriptFile(o.script, text, why)) {
      std::cerr << "blockboat: cannot read script " << Quoted(o.script) << ": " << why << '\n';
      return 2;
    }
    std::string error;
    auto parsedScript = ParseScript(text, error);
    if (!parsedScript) {
      // The message already starts with "script:" and the line number, so the program name is not
      // put before it.
      std::cerr << error << '\n';
      return 2;
    }
    script = std::move(*parsedScript);
  }
  if (o.balance && hooks.balance) return hooks.balance(o, argc, argv);
  return RunGame(o, script, hooks);
}

// The order of the steps matters: the data folder and the trace come first, so a bad path returns
// 2 before the platform is set up, and registerAll runs before the first screen is loaded. Each
// hook may be empty and is then passed over.
int RunGame(const Options& o, const std::vector<ScriptAction>& script, const GameHooks& hooks) {
  Engine& e = E();
  if (!o.dataDir.empty()) {
    std::string why;
    if (!Engine::PrepareDataDir(o.dataDir, why)) {
      std::cerr << "blockboat: " << why << '\n';
      return 2;
    }
  }
  if (!o.trace.empty()) {
    std::string why;
    if (!e.OpenTrace(o.trace, &why)) {
      std::cerr << "blockboat: cannot write trace " << Quoted(o.trace) << ": " << why << '\n';
      return 2;
    }
  }
  e.Configure(o);
  Platform::Get().Init(o);
  if (hooks.registerAll) hooks.registerAll();
  if (hooks.beforeStart) hooks.beforeStart(o);
  e.LoadScreenNow(hooks.firstScreen ? hooks.firstScreen(o) : std::string("GameScene"));
#ifdef __EMSCRIPTEN__
  // Returns to the browser at once; the game goes on in WebFrame.
  auto* game = new WebGame{o, script, hooks};
  // The frames still to come use `game` after this function has returned, which is why it lives on
  // the heap; the 0 below says only that the game was started.
  emscripten_request_animation_frame_loop(WebFrame, game);
  return 0;
#else
  const int status = RunLoop(o, script, hooks);
  const int ended = EndGame();
  // EndGame has run in either case; its status counts only when the loop itself reported no error.
  return status != 0 ? status : ended;
#endif
}

}  // namespace eng
