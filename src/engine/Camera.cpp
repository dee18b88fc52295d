/*
 * Converts between window pixels, with y down, and world units, with y up, both measured from the
 * viewport's centre, where the camera position lies. One scale, taken from the viewport's height,
 * serves both axes.
 */
#include "engine/Render.h"

namespace eng {

// The viewport in pixels: x, y from the window's top-left.
static Rect ViewportPixels(const Camera& c) {
  const Rect v = c.viewport();
  const float W = static_cast<float>(c.screenWidth()), H = static_cast<float>(c.screenHeight());
  // v.y counts up from the bottom: y 0 and h 0.5 in a 720-pixel window give a top edge at pixel
  // 360.
  return {v.x * W, (1.0f - v.y - v.h) * H, v.w * W, v.h * H};
}

float Camera::UnitsPerPixel() const {
  const Rect vp = ViewportPixels(*this);
  return vp.h > 0 ? 2.0f * halfHeight_ / vp.h : 0.0f;
}

float Camera::halfWidth() const {
  const Rect vp = ViewportPixels(*this);
  return vp.h > 0 ? halfHeight_ * vp.w / vp.h : halfHeight_;
}

Vec2 Camera::ScreenToWorld(Vec2 px) const {
  const Rect vp = ViewportPixels(*this);
  const float upp = UnitsPerPixel();
  const float cx = vp.x + vp.w * 0.5f, cy = vp.y + vp.h * 0.5f;
  return {position_.x + (px.x - cx) * upp, position_.y - (px.y - cy) * upp};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  const Rect vp = ViewportPixels(*this);
  const float upp = UnitsPerPixel();
  const float cx = vp.x + vp.w * 0.5f, cy = vp.y + vp.h * 0.5f;
  // A viewport without height has scale 0, which must not become a divisor.
  if (upp <= 0) return {cx, cy};
  return {cx + (world.x - position_.x) / upp, cy - (world.y - position_.y) / upp};
}

}  // namespace eng
