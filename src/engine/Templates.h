#pragma once
// Object templates loaded by name. A template is a builder that fills a fresh
// object: its own local position, rotation and scale, components, children
// and behaviours. Instantiating runs the builder on a new object named
// template name + "(Clone)"; see Scene::Instantiate.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;
class Scene;

using TemplateBuilder = std::function<void(Object&)>;
using ScreenBuilder = std::function<void(Scene&)>;

// Registers (or replaces) a template.
void RegisterTemplate(std::string name, TemplateBuilder builder);
bool HasTemplate(std::string_view name);
const TemplateBuilder* FindTemplate(std::string_view name);
std::vector<std::string> TemplateNames();

// Screens are built by name ("GameScene", "EndingScene", ...).
void RegisterScreen(std::string name, ScreenBuilder builder);
const ScreenBuilder* FindScreen(std::string_view name);

}  // namespace eng
