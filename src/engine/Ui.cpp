// UI behaviour that needs no drawing: text changes, button hit tests and
// the routing of this frame's pointer events to the buttons.
#include "engine/Ui.h"

#include <cmath>
#include <map>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/RendererInternal.h"
#include "engine/Scene.h"

namespace eng {

void UiText::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  E().Trace("text", {{"path", owner_->Path()}, {"value", text_}});
}

namespace {

// Whether a world point lies in the rectangle of `size` centred on `o`
// (its world position, rotation and scale taken).
bool RectContains(const Object& o, Vec2 size, Vec2 world) {
  const Vec2 s = o.lossyScale();
  if (s.x == 0.0f || s.y == 0.0f) return false;
  const Vec2 local = o.InverseTransformPoint(world);
  return std::fabs(local.x) <= std::fabs(size.x) * 0.5f && std::fabs(local.y) <= std::fabs(size.y) * 0.5f;
}

}  // namespace

bool UiButton::Contains(Vec2 world) const { return RectContains(*owner_, size_, world); }
bool UiImage::Contains(Vec2 world) const { return RectContains(*owner_, size_, world); }

void UiButton::Press() {
  if (pressed_) return;
  pressed_ = true;
  if (onPress) onPress();
}

void UiButton::Release(bool stillInside) {
  if (!pressed_) return;
  pressed_ = false;
  if (onRelease) onRelease();
  if (stillInside && onClick) onClick();
}

namespace {

// The button each pointer holds down, by pointer id (-1 the mouse).
std::map<int, Ref<UiButton>>& Holds() {
  static std::map<int, Ref<UiButton>> holds;
  return holds;
}

bool Shown(const Object& o) { return o.activeInHierarchy() && !o.destroyPending(); }

bool Usable(const UiButton& b) { return b.interactable() && Shown(b.object()); }

// A button is as high as the picture that shows it.
int ButtonOrder(const Object& o) {
  if (o.image()) return o.image()->order();
  if (o.text()) return o.text()->order();
  if (o.sprite()) return o.sprite()->order();
  return 0;
}

// What is on top under a world point: a usable button, a shown picture that
// blocks the pointer, or nothing.
struct UiHit {
  UiButton* button = nullptr;
  bool taken = false;
};

UiHit TopUiAt(const Scene& scene, Vec2 world) {
  UiHit best;
  render::DrawKey bestKey;
  for (const auto& holder : scene.objects()) {
    UiButton* b = holder->button();
    const bool onButton = b && Usable(*b) && b->Contains(world);
    const UiImage* img = holder->image();
    const bool onBlocker = !onButton && img && img->blocksPointer() && Shown(*holder) && img->Contains(world);
    if (!onButton && !onBlocker) continue;
    const render::DrawKey key = render::KeyOf(*holder, ButtonOrder(*holder), 3);
    if (!best.taken || bestKey < key) {
      best = {onButton ? b : nullptr, true};
      bestKey = key;
    }
  }
  return best;
}

void ReleaseHold(int pointer, Vec2 world, bool mayClick) {
  auto& holds = Holds();
  auto it = holds.find(pointer);
  if (it == holds.end()) return;
  Ref<UiButton> held = it->second;
  holds.erase(it);
  if (UiButton* b = held.get()) b->Release(mayClick && Usable(*b) && b->Contains(world));
}

}  // namespace

void RoutePointerEvents(Scene& scene, Input& input) {
  for (const PointerEvent& ev : input.pointerEvents()) {
    const Vec2 world = scene.camera().ScreenToWorld(ev.position);
    switch (ev.kind) {
      case PointerEvent::Kind::Down: {
        // A pointer that went down again without coming up lets go first.
        ReleaseHold(ev.pointerId, world, false);
        const UiHit hit = TopUiAt(scene, world);
        input.SetPointerTaken(ev.pointerId, hit.taken);
        UiButton* b = hit.button;
        if (!b || b->pressed()) break;  // one pointer per press
        Holds()[ev.pointerId] = b->object().RefTo(b);
        b->Press();
        break;
      }
      case PointerEvent::Kind::Up: ReleaseHold(ev.pointerId, world, true); break;
      case PointerEvent::Kind::Move: break;
    }
  }
}

bool PathMatches(std::string_view path, std::string_view tail) {
  return path == tail ||
         (path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/');
}

UiButton* FindButton(Scene& scene, std::string_view path) {
  if (path.empty()) return nullptr;
  for (const auto& holder : scene.objects()) {
    Object& o = *holder;
    if (!o.button() || !o.activeInHierarchy()) continue;
    if (PathMatches(o.Path(), path)) return o.button();
  }
  return nullptr;
}

}  // namespace eng
