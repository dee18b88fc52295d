#pragma once
// What is drawn: sprites, two-point lines, particles (Particles.h) and UI
// (Ui.h), seen through the main camera. Pictures are generated at start-up
// (engine/assets/Art.h) and found by sprite name.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Object;

// Drawing order: lower first. World things use kOrderWorld + order, UI
// always comes after every world thing.
inline constexpr int kOrderBackground = -1000;
inline constexpr int kOrderWorld = 0;
inline constexpr int kOrderEffects = 500;
inline constexpr int kOrderUi = 10000;

class Sprite {
 public:
  Sprite(Object& owner, std::string spriteName, Vec2 size)
      : owner_(&owner), name_(std::move(spriteName)), size_(size) {}
  Object& object() const { return *owner_; }
  // An empty name draws a plain rectangle of the sprite's colour.
  const std::string& spriteName() const { return name_; }
  void SetSpriteName(std::string n) { name_ = std::move(n); }
  // Size in world units at scale 1. The object stands at the picture's
  // pivot (engine/assets/Art.h), the centre for most pictures.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  int order() const { return order_; }
  void SetOrder(int o) { order_ = o; }
  // The material's texture window in texture coordinates (0..1, v up from
  // the bottom of the picture), for sprite sheets and scrolling.
  Vec2 textureOffset() const { return texOffset_; }
  Vec2 textureScale() const { return texScale_; }
  void SetTextureOffset(Vec2 o) { texOffset_ = o; }
  void SetTextureScale(Vec2 s) { texScale_ = s; }
  bool visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  // A front layer (the sea's water before the battle): every world thing of
  // a higher order that reaches into the box around the front layers'
  // pictures is drawn just before them, so they cover whatever is in them
  // and the part above their picture's edge still shows. Particles are
  // sorted one by one. All front layers of a scene act as one, at the
  // lowest order among them.
  bool frontLayer() const { return front_; }
  void SetFrontLayer(bool on) { front_ = on; }

 private:
  Object* owner_;
  std::string name_;
  Vec2 size_;
  Color color_;
  int order_ = 0;
  Vec2 texOffset_{0.0f, 0.0f};
  Vec2 texScale_{1.0f, 1.0f};
  bool visible_ = true;
  bool front_ = false;
};

// A straight line between two world points.
class LineRenderer {
 public:
  explicit LineRenderer(Object& owner) : owner_(&owner) {}
  Object& object() const { return *owner_; }
  Vec2 point(int i) const { return points_[i & 1]; }
  void SetPoint(int i, Vec2 worldPos) { points_[i & 1] = worldPos; }
  float width() const { return width_; }
  void SetWidth(float w) { width_ = w; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  int order() const { return order_; }
  void SetOrder(int o) { order_ = o; }

 private:
  Object* owner_;
  Vec2 points_[2];
  float width_ = 0.05f;
  Color color_{1.0f, 0.2f, 0.2f, 1.0f};
  int order_ = kOrderEffects;
};

// The main camera: orthographic, centred on `position`, showing `halfHeight`
// world units above and below the centre, into the viewport rectangle
// (normalised 0..1 of the window, origin bottom-left).
class Camera {
 public:
  Vec2 position() const { return position_; }
  void SetPosition(Vec2 p) { position_ = p; }
  float halfHeight() const { return halfHeight_; }
  void SetHalfHeight(float h) {
    halfHeight_ = h;
    NoteSetup();
  }
  Rect viewport() const { return viewport_; }
  void SetViewport(Rect r) {
    viewport_ = r;
    NoteSetup();
  }
  Color background() const { return background_; }
  void SetBackground(Color c) { background_ = c; }

  // Window size in pixels, kept by the engine.
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  void SetScreenSize(int w, int h) {
    screenW_ = w;
    screenH_ = h;
  }

  // The shape (width / height) the picture keeps when the window changes:
  // that of the viewport in pixels when the screen last set the camera up
  // (SetViewport or SetHalfHeight, at the screen size of that moment);
  // 16:9 until then.
  float pictureAspect() const { return pictureAspect_; }
  // Letterboxing by the platform layer: moves the viewport without changing
  // the picture's shape.
  void SetFittedViewport(Rect r) { viewport_ = r; }

  // Pixels (origin top-left, y down, whole window) to world and back.
  Vec2 ScreenToWorld(Vec2 px) const;
  Vec2 WorldToScreen(Vec2 world) const;
  // World units per pixel inside the viewport.
  float UnitsPerPixel() const;
  // Half-width of the view in world units (from the viewport's aspect).
  float halfWidth() const;

 private:
  Vec2 position_{0.0f, 0.0f};
  float halfHeight_ = 5.0f;
  Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
  Color background_{0.0f, 0.0f, 0.0f, 1.0f};
  int screenW_ = 1280;
  int screenH_ = 720;
  float pictureAspect_ = 16.0f / 9.0f;
  void NoteSetup() {
    const float w = viewport_.w * static_cast<float>(screenW_), h = viewport_.h * static_cast<float>(screenH_);
    if (w > 0.0f && h > 0.0f) pictureAspect_ = w / h;
  }
};

// Writes the window size into the camera and letterboxes its viewport to
// the largest centred rectangle of the picture's shape; returns the new
// viewport. Called by the platform layer every frame and on resizes.
Rect FitCameraToScreen(Camera& camera, int screenWidth, int screenHeight);

}  // namespace eng
