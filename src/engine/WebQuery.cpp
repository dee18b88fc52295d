// In a browser: a question the page (or a test driving it) may ask the
// running game from JavaScript, where objects of the current screen stand.
//   UTF8ToString(Module._blockboat_objects(stringToNewUTF8-ed name))
// answers a JSON array, in creation order, of every object whose path is
// NAME or ends with "/NAME": {"id", "path", "active" (shown), "x", "y"
// (world units), "px", "py" (pixels of the drawing, origin top-left)}.
// Read-only: it changes nothing in the game.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* blockboat_objects(const char* name) {
  static std::string answer;
  nlohmann::json list = nlohmann::json::array();
  if (name && eng::E().hasScene()) {
    const eng::Scene& scene = eng::E().scene();
    for (const auto& holder : scene.objects()) {
      const eng::Object& o = *holder;
      const std::string path = o.Path();
      if (o.destroyPending() || !eng::PathMatches(path, name)) continue;
      const eng::Vec2 w = o.position();
      const eng::Vec2 px = scene.camera().WorldToScreen(w);
      list.push_back({{"id", o.id()},
                      {"path", path},
                      {"active", o.activeInHierarchy()},
                      {"x", w.x},
                      {"y", w.y},
                      {"px", px.x},
                      {"py", px.y}});
    }
  }
  answer = list.dump();
  return answer.c_str();
}
#endif
