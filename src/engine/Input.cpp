#include "engine/Input.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {
struct KeyNameRow {
  Key key;
  const char* name;
};
constexpr std::array<KeyNameRow, 32> kKeyNames{{
    {Key::Left, "left"},   {Key::Right, "right"},   {Key::Up, "up"},       {Key::Down, "down"},
    {Key::Z, "z"},         {Key::X, "x"},           {Key::Enter, "enter"}, {Key::Space, "space"},
    {Key::Escape, "escape"}, {Key::F11, "f11"},     {Key::Delete, "delete"}, {Key::Backspace, "backspace"},
    {Key::R, "r"},         {Key::W, "w"},           {Key::Q, "q"},         {Key::E, "e"},
    {Key::A, "a"},         {Key::D, "d"},           {Key::S, "s"},         {Key::Num0, "0"},
    {Key::Num1, "1"},      {Key::Num2, "2"},        {Key::Num3, "3"},      {Key::Num4, "4"},
    {Key::Num5, "5"},      {Key::Num6, "6"},        {Key::Num7, "7"},      {Key::Num8, "8"},
    {Key::Num9, "9"},      {Key::Minus, "minus"},   {Key::Plus, "plus"},     {Key::Back, "back"},
}};
}  // namespace

Key KeyFromName(std::string_view name) {
  for (auto& r : kKeyNames)
    if (name == r.name) return r.key;
  return Key::Unknown;
}

std::string KeyName(Key k) {
  for (auto& r : kKeyNames)
    if (r.key == k) return r.name;
  return "unknown";
}

bool Input::GetKey(Key k) const { return std::find(keysHeld_.begin(), keysHeld_.end(), k) != keysHeld_.end(); }
bool Input::GetKeyDown(Key k) const {
  return std::find(keysPressed_.begin(), keysPressed_.end(), k) != keysPressed_.end();
}

void Input::BeginFrame() {
  // Ended touches leave; the rest become stationary until they move.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;
  mousePressedThisFrame_ = false;
  mouseReleasedThisFrame_ = false;
  keysPressed_.clear();
  pointer_.clear();
  focusLost_ = false;
}

void Input::TouchDown(int finger, Vec2 px) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
  if (it != touches_.end()) {
    it->position = px;
    it->phase = TouchPhase::Began;
  } else {
    touches_.push_back({finger, px, TouchPhase::Began});
  }
  pointer_.push_back({PointerEvent::Kind::Down, px, finger});
}

void Input::TouchMove(int finger, Vec2 px) {
  for (auto& t : touches_)
    if (t.fingerId == finger) {
      t.position = px;
      if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
  pointer_.push_back({PointerEvent::Kind::Move, px, finger});
}

void Input::TouchUp(int finger, Vec2 px) {
  for (auto& t : touches_)
    if (t.fingerId == finger) {
      t.position = px;
      t.phase = TouchPhase::Ended;
    }
  pointer_.push_back({PointerEvent::Kind::Up, px, finger});
}

void Input::MouseDown(Vec2 px) {
  mouse_ = px;
  mouseDown_ = true;
  mousePressedThisFrame_ = true;
  pointer_.push_back({PointerEvent::Kind::Down, px, -1});
}

void Input::MouseMove(Vec2 px) {
  mouse_ = px;
  pointer_.push_back({PointerEvent::Kind::Move, px, -1});
}

void Input::MouseUp(Vec2 px) {
  mouse_ = px;
  mouseDown_ = false;
  mouseReleasedThisFrame_ = true;
  pointer_.push_back({PointerEvent::Kind::Up, px, -1});
}

void Input::KeyDown(Key k) {
  if (!GetKey(k)) keysHeld_.push_back(k);
  keysPressed_.push_back(k);
}

void Input::KeyUp(Key k) { std::erase(keysHeld_, k); }

}  // namespace eng
