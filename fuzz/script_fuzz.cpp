// libFuzzer target: the headless script parser. Any bytes either parse into
// actions the game can play (frames from 1, taps within the world) or give
// one short "script:LINE: ..." line; nothing else may happen.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/App.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto actions = eng::ParseScript(text, error);
  if (actions) {
    long last = 0;
    for (const eng::ScriptAction& a : *actions) {
      if (a.frame < 1 || a.frame < last) std::abort();  // sorted by frame
      last = a.frame;
      if (a.verb == eng::ScriptAction::Verb::Tap &&
          !(std::fabs(a.point.x) <= eng::kMaxScriptCoordinate && std::fabs(a.point.y) <= eng::kMaxScriptCoordinate))
        std::abort();
    }
  } else {
    // One line, short whatever the input: the words in it are quoted and cut.
    if (error.rfind("script:", 0) != 0 || error.find('\n') != std::string::npos || error.size() > 200) std::abort();
  }
  return 0;
}
