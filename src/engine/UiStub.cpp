// Placeholder until the UI layer lands.
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace eng {
void UiText::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  E().Trace("text", {{"path", owner_->Path()}, {"value", text_}});
}
bool UiButton::Contains(Vec2 world) const {
  const Vec2 c = owner_->position();
  const Vec2 s = owner_->lossyScale();
  // Half extents, made positive so a mirrored object can still be hit: size 2 by 1 at scale -0.5
  // gives 0.5 and 0.25. Rotation is not considered.
  const float hw = std::abs(size_.x * s.x) * 0.5f, hh = std::abs(size_.y * s.y) * 0.5f;
  return world.x >= c.x - hw && world.x <= c.x + hw && world.y >= c.y - hh && world.y <= c.y + hh;
}
void UiButton::Press() {
  pressed_ = true;
  if (onPress) onPress();
}
void UiButton::Release(bool inside) {
  // Remembered before the flag is cleared, so the callbacks already see the button as up.
  const bool was = pressed_;
  pressed_ = false;
  if (onRelease) onRelease();
  if (was && inside && onClick) onClick();
}
void RoutePointerEvents(Scene&, const Input&) {}
UiButton* FindButton(Scene& scene, std::string_view path) {
  for (Object* o : scene.AllObjects()) {
    if (!o->button() || !o->activeInHierarchy()) continue;
    const std::string p = o->Path();
    // The slash test keeps matches to whole names: "Ok" finds "Panel/Ok" but not "Panel/NotOk".
    // The first match in scene order wins.
    if (p == path || (p.size() > path.size() && p.ends_with(path) && p[p.size() - path.size() - 1] == '/'))
      return o->button();
  }
  return nullptr;
}
}  // namespace eng
