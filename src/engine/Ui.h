#pragma once
// UI on canvases bound to the main camera. UI objects live in world units
// like everything else (a canvas is drawn through the main camera, on top of
// the world), so the display fitting of the camera fits the UI too.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Render.h"

namespace eng {

class Object;

// Marks the root of a UI tree; its descendants draw after every world thing.
class Canvas {
 public:
  explicit Canvas(Object& owner) : owner_(&owner) {}
  Object& object() const { return *owner_; }
  // Binding to the main camera (the only camera); kept for the game's calls.
  void SetRenderCameraMain() { boundToMain_ = true; }
  bool boundToMain() const { return boundToMain_; }
  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int o) { sortOrder_ = o; }

 private:
  Object* owner_;
  bool boundToMain_ = true;
  int sortOrder_ = 0;
};

enum class TextAlign { Left, Center, Right };

class UiText {
 public:
  explicit UiText(Object& owner) : owner_(&owner) {}
  Object& object() const { return *owner_; }
  const std::string& text() const { return text_; }
  // Changing the text to a different value is a trace event ("text").
  void SetText(std::string t);
  // Height of a line in world units.
  float size() const { return size_; }
  void SetSize(float s) { size_ = s; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  TextAlign align() const { return align_; }
  void SetAlign(TextAlign a) { align_ = a; }
  bool outline() const { return outline_; }
  void SetOutline(bool o) { outline_ = o; }
  int order() const { return order_; }
  void SetOrder(int o) { order_ = o; }

 private:
  Object* owner_;
  std::string text_;
  float size_ = 0.4f;
  Color color_{1, 1, 1, 1};
  TextAlign align_ = TextAlign::Center;
  bool outline_ = true;
  int order_ = 0;
};

enum class FillMethod { Horizontal, Vertical };

// A picture on a canvas; an empty sprite name draws a plain rectangle of
// the image's colour. Board pictures with a slice border (Art.h) keep their
// corners at any size. A picture that blocks the pointer (a board's card, a
// panel's shade) takes every press on it while it is shown: the press reaches
// no button under it and nothing in the game (Input.h).
class UiImage {
 public:
  UiImage(Object& owner, std::string spriteName, Vec2 size)
      : owner_(&owner), name_(std::move(spriteName)), size_(size) {}
  Object& object() const { return *owner_; }
  const std::string& spriteName() const { return name_; }
  void SetSpriteName(std::string n) { name_ = std::move(n); }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // 0..1 of the picture shown, from the left (or bottom).
  float fillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  FillMethod fillMethod() const { return method_; }
  void SetFillMethod(FillMethod m) { method_ = m; }
  int order() const { return order_; }
  void SetOrder(int o) { order_ = o; }
  bool blocksPointer() const { return blocksPointer_; }
  void SetBlocksPointer(bool on) { blocksPointer_ = on; }
  // World-space hit test of the picture's rectangle, centred on its object.
  bool Contains(Vec2 world) const;

 private:
  Object* owner_;
  std::string name_;
  Vec2 size_;
  bool blocksPointer_ = false;
  Color color_{1, 1, 1, 1};
  float fill_ = 1.0f;
  FillMethod method_ = FillMethod::Horizontal;
  int order_ = 0;
};

// A rectangle centred on its object that reacts to mouse, touch and the
// headless script. Press fires when a pointer goes down on it, release when
// that pointer goes up (anywhere), click when it goes up still on it.
// A button draws nothing itself: its object's UiImage shows it, darker
// while held and dimmed while not interactable.
class UiButton {
 public:
  UiButton(Object& owner, Vec2 size) : owner_(&owner), size_(size) {}
  Object& object() const { return *owner_; }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool pressed() const { return pressed_; }

  std::function<void()> onPress;
  std::function<void()> onRelease;
  std::function<void()> onClick;

  // World-space hit test (takes the object's world position and scale).
  bool Contains(Vec2 world) const;
  // Input entry points, called by the engine's input routing.
  void Press();
  void Release(bool stillInside);

 private:
  Object* owner_;
  Vec2 size_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace eng

namespace eng {
class Scene;
class Input;
// Delivers this frame's pointer events to the shown, interactable buttons of
// the scene (topmost first): press on down, release on up, click when the up
// is still inside. A down that lands on such a button or on a shown picture
// that blocks the pointer (whichever is on top) is marked taken in `input`,
// so the game's queries leave that pointer out until it comes up. Called by
// the frame loop before the per-frame steps.
void RoutePointerEvents(Scene& scene, Input& input);
// Whether an object path is `tail` or ends with "/" + tail.
bool PathMatches(std::string_view path, std::string_view tail);
// The shown button whose object path is `path` or ends with "/" + path.
UiButton* FindButton(Scene& scene, std::string_view path);
}  // namespace eng
