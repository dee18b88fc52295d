/*
 * Turns the events fed during a frame into state the game can poll and an ordered pointer list for
 * the UI to route. BeginFrame closes the frame: it drops what counted for one frame and carries
 * out the releases held back because they came in the same frame as their press. Taken marks are
 * kept beside the touches and the mouse, so the polling queries skip a pointer while its events
 * stay in the list.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace eng {

namespace {
struct KeyNameRow {
  Key key;
  const char* name;
};
// The size must match the rows: a spare row would hold a null name, which KeyFromName would then
// compare against.
constexpr std::array<KeyNameRow, 32> kKeyNames{{
    {Key::Left, "left"},     {Key::Right, "right"}, {Key::Up, "up"},         {Key::Down, "down"},
    {Key::Z, "z"},           {Key::X, "x"},         {Key::Enter, "enter"},   {Key::Space, "space"},
    {Key::Escape, "escape"}, {Key::F11, "f11"},     {Key::Delete, "delete"}, {Key::Backspace, "backspace"},
    {Key::R, "r"},           {Key::W, "w"},         {Key::Q, "q"},           {Key::E, "e"},
    {Key::A, "a"},           {Key::D, "d"},         {Key::S, "s"},           {Key::Num0, "0"},
    {Key::Num1, "1"},        {Key::Num2, "2"},      {Key::Num3, "3"},        {Key::Num4, "4"},
    {Key::Num5, "5"},        {Key::Num6, "6"},      {Key::Num7, "7"},        {Key::Num8, "8"},
    {Key::Num9, "9"},        {Key::Minus, "minus"}, {Key::Plus, "plus"},     {Key::Back, "back"},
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

// The index counts down on untaken touches alone, since a taken one stops the test before i--.
// With touches taken, free, free, index 1 gives the third. The pointer holds until touches_
// changes.
const Input::TouchState* Input::VisibleTouch(int i) const {
  for (const TouchState& t : touches_)
    if (!t.taken && i-- == 0) return &t;
  return nullptr;
}

int Input::touchCount() const {
  return static_cast<int>(
      std::count_if(touches_.begin(), touches_.end(), [](const TouchState& t) { return !t.taken; }));
}

Touch Input::GetTouch(int i) const {
  const TouchState* t = VisibleTouch(i);
  if (!t) throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(i));
  return t->touch;
}

void Input::BeginFrame() {
  // Ended touches leave; one that ended in the frame it began ends now; the
  // rest become stationary until they move.
  std::erase_if(touches_, [](const TouchState& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
  });
  // Must follow the removal above: a touch whose end is due turns Ended here and is erased by the
  // next call, so the game gets one frame to see it.
  for (auto& t : touches_) {
    t.touch.phase = t.endDue ? TouchPhase::Ended : TouchPhase::Stationary;
    t.endDue = false;
  }
  mousePressedThisFrame_ = false;
  mouseReleasedThisFrame_ = false;
  for (Key k : keysReleaseDue_) std::erase(keysHeld_, k);
  keysReleaseDue_.clear();
  keysPressed_.clear();
  pointer_.clear();
  focusLost_ = false;
}

void Input::TouchDown(int finger, Vec2 px) {
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [&](const TouchState& t) { return t.touch.fingerId == finger; });
  // A finger still listed starts afresh in its old slot, which also clears its taken and endDue
  // marks and keeps one entry per finger.
  if (it != touches_.end())
    *it = {{finger, px, TouchPhase::Began}};
  else
    touches_.push_back({{finger, px, TouchPhase::Began}});
  pointer_.push_back({PointerEvent::Kind::Down, px, finger});
}

void Input::TouchMove(int finger, Vec2 px) {
  for (auto& t : touches_)
    if (t.touch.fingerId == finger) {
      t.touch.position = px;
      // A touch that moves in its first frame still reads Began, or the game would miss its start.
      if (t.touch.phase != TouchPhase::Began) t.touch.phase = TouchPhase::Moved;
    }
  pointer_.push_back({PointerEvent::Kind::Move, px, finger});
}

void Input::TouchUp(int finger, Vec2 px) {
  for (auto& t : touches_)
    if (t.touch.fingerId == finger) {
      t.touch.position = px;
      if (t.touch.phase == TouchPhase::Began)
        t.endDue = true;  // this frame it has begun
      else
        t.touch.phase = TouchPhase::Ended;
    }
  pointer_.push_back({PointerEvent::Kind::Up, px, finger});
}

void Input::MouseDown(Vec2 px) {
  mouse_ = px;
  mouseDown_ = true;
  mousePressedThisFrame_ = true;
  // This press has not been routed yet, so the UI's claim on the previous one must not hide it.
  mouseTaken_ = false;
  pointer_.push_back({PointerEvent::Kind::Down, px, -1});
}

void Input::MouseMove(Vec2 px) {
  mouse_ = px;
  pointer_.push_back({PointerEvent::Kind::Move, px, -1});
}

// The taken mark is left alone, so GetMouseButtonUp also hides the release of a press that went to
// the UI.
void Input::MouseUp(Vec2 px) {
  mouse_ = px;
  mouseDown_ = false;
  mouseReleasedThisFrame_ = true;
  pointer_.push_back({PointerEvent::Kind::Up, px, -1});
}

void Input::KeyDown(Key k) {
  if (!GetKey(k)) keysHeld_.push_back(k);
  // Pressed again after a release in the same frame: the key is down once more, so the release due
  // is called off.
  std::erase(keysReleaseDue_, k);
  keysPressed_.push_back(k);
}

void Input::KeyUp(Key k) {
  // Released in the frame it went down: it stays held to the frame's end.
  if (GetKeyDown(k)) {
    if (GetKey(k) && std::find(keysReleaseDue_.begin(), keysReleaseDue_.end(), k) == keysReleaseDue_.end())
      keysReleaseDue_.push_back(k);
    return;
  }
  std::erase(keysHeld_, k);
}

void Input::SetPointerTaken(int pointerId, bool taken) {
  if (pointerId < 0) {
    mouseTaken_ = taken;
    return;
  }
  for (auto& t : touches_)
    if (t.touch.fingerId == pointerId) t.taken = taken;
}

bool Input::PointerTaken(int pointerId) const {
  if (pointerId < 0) return mouseTaken_;
  for (const auto& t : touches_)
    if (t.touch.fingerId == pointerId) return t.taken;
  return false;
}

// Both inputs must already hold the presses, as a mark for an unlisted finger is dropped. Call it
// before other's BeginFrame, which empties the list read here.
void Input::AdoptTakenPointers(const Input& other) {
  for (const PointerEvent& ev : other.pointerEvents())
    if (ev.kind == PointerEvent::Kind::Down) SetPointerTaken(ev.pointerId, other.PointerTaken(ev.pointerId));
}

}  // namespace eng
