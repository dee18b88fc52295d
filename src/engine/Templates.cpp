/*
 * Keeps one map of object builders and one of screen builders; registering fills them, and lookups
 * hand a builder out without running it.
 */
#include "engine/Templates.h"

#include <map>

namespace eng {

namespace {
// Built on first use, so a registration made during another file's static initialisation still
// finds a live map.
std::map<std::string, TemplateBuilder, std::less<>>& Templates() {
  static std::map<std::string, TemplateBuilder, std::less<>> t;
  return t;
}
std::map<std::string, ScreenBuilder, std::less<>>& Screens() {
  static std::map<std::string, ScreenBuilder, std::less<>> s;
  return s;
}
}  // namespace

void RegisterTemplate(std::string name, TemplateBuilder builder) { Templates()[std::move(name)] = std::move(builder); }

bool HasTemplate(std::string_view name) { return Templates().find(name) != Templates().end(); }

// The pointer survives later additions, since map nodes do not move; registering the same name
// again replaces the builder behind it.
const TemplateBuilder* FindTemplate(std::string_view name) {
  auto it = Templates().find(name);
  return it == Templates().end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateNames() {
  std::vector<std::string> out;
  for (auto& [k, v] : Templates()) out.push_back(k);
  return out;
}

void RegisterScreen(std::string name, ScreenBuilder builder) { Screens()[std::move(name)] = std::move(builder); }

const ScreenBuilder* FindScreen(std::string_view name) {
  auto it = Screens().find(name);
  return it == Screens().end() ? nullptr : &it->second;
}

}  // namespace eng
