#pragma once
// A scene object: name, shown/hidden, collision layer, parent and children,
// a 2D transform, optional engine components and any number of behaviours.
//
// Transform: local position, rotation (degrees about z) and scale relative
// to the parent. World position goes through the parents' full transforms,
// so a negative x scale of a parent mirrors its children's places. World
// rotation is the sum of the rotations up the chain and right()/up() follow
// rotation only, never the mirroring. The world scale (lossyScale) is the
// product of the scales.
//
// Objects are created and destroyed through the Scene only; destruction
// takes effect at the end of the frame, after which every Ref to the object
// or into it reads as absent.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {

class Scene;
class Body;
class Collider;
class Joint;
class FixedJoint;
class HingeJoint;
class Sprite;
class LineRenderer;
class Emitter;
class AudioPlayer;
class UiText;
class UiImage;
class UiButton;
class Canvas;

enum class ColliderShape : int { Box, Circle, Polygon };

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  // "Canvas/StartingButton": the names from the root down.
  std::string Path() const;
  // Unique, increasing with creation order.
  long id() const { return id_; }

  // --- shown / hidden ---
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // --- collision layer ---
  int layer() const { return layer_; }
  void SetLayer(int layer);
  void SetLayer(std::string_view layerName);  // unknown names are logged and ignored
  std::string LayerName() const;

  // --- hierarchy ---
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Re-parents; with keepWorld the world position, rotation and scale stay.
  void SetParent(Object* parent, bool keepWorld = true);
  // A descendant by path of names ("EyePref/EyeWhite"), hidden ones too.
  Object* FindChild(std::string_view path) const;
  bool IsDescendantOf(const Object* ancestor) const;
  // True once Destroy was requested for this object or an ancestor.
  bool destroyPending() const;

  // --- transform ---
  Vec2 localPosition() const { return localPos_; }
  float localRotation() const { return localRot_; }
  Vec2 localScale() const { return localScale_; }
  void SetLocalPosition(Vec2 p);
  void SetLocalRotation(float deg);
  void SetLocalScale(Vec2 s);
  Vec2 position() const;
  float rotation() const;
  Vec2 lossyScale() const;
  void SetPosition(Vec2 world);
  void SetRotation(float worldDeg);
  void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(float deg) { SetLocalRotation(localRot_ + deg); }
  Vec2 right() const;
  Vec2 up() const;
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  // Bumped by every transform change of this object; used by the physics
  // layer to tell a teleport from its own write-back.
  unsigned transformVersion() const { return transformVersion_; }

  // --- behaviours ---
  template <class T, class... Args>
  T& Add(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto b = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *b;
    AttachBehaviour(std::move(b));
    return ref;
  }
  // The first behaviour of this object that is a T, or nullptr.
  template <class T>
  T* Get() const {
    for (auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  template <class T>
  Ref<T> GetRef() {
    return Ref<T>(weak_from_this(), Get<T>());
  }
  Ref<Object> ref() { return Ref<Object>(weak_from_this(), this); }
  // A Ref to a component or behaviour living on this object.
  template <class T>
  Ref<T> RefTo(T* part) {
    return Ref<T>(weak_from_this(), part);
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  // --- physics (see Physics.h) ---
  Body* body() const { return body_.get(); }
  Body& AddBody();
  // Removes the rigid body at the end of the frame.
  void RemoveBody();
  Collider& AddBoxCollider(Vec2 size, Vec2 offset = {}, bool trigger = false);
  Collider& AddCircleCollider(float radius, Vec2 offset = {}, bool trigger = false);
  Collider& AddPolygonCollider(std::vector<Vec2> points, bool trigger = false);
  std::vector<Collider*> colliders() const;
  // The first collider of the given shape, or nullptr.
  Collider* FindCollider(ColliderShape shape) const;
  // Removals take effect at the end of the frame.
  void RemoveCollider(Collider* c);
  void RemoveAllColliders();
  FixedJoint& AddFixedJoint();
  HingeJoint& AddHingeJoint();
  std::vector<Joint*> joints() const;
  void RemoveJoint(Joint* j);
  void RemoveAllJoints();

  // --- drawing, sound, UI ---
  Sprite* sprite() const { return sprite_.get(); }
  Sprite& AddSprite(std::string spriteName, Vec2 size);
  LineRenderer* line() const { return line_.get(); }
  LineRenderer& AddLine();
  Emitter* emitter() const { return emitter_.get(); }
  Emitter& AddEmitter();
  AudioPlayer* audio() const { return audio_.get(); }
  AudioPlayer& AddAudio();
  UiText* text() const { return text_.get(); }
  UiText& AddText();
  UiImage* image() const { return image_.get(); }
  UiImage& AddImage(std::string spriteName, Vec2 size);
  UiButton* button() const { return button_.get(); }
  UiButton& AddButton(Vec2 size);
  Canvas* canvas() const { return canvas_.get(); }
  Canvas& AddCanvas();

 private:
  friend class Scene;
  friend class PhysicsWorld;
  void AttachBehaviour(std::unique_ptr<Behaviour> b);
  void Touch() { ++transformVersion_; }
  void FlushRemovals();

  Scene* scene_;
  std::string name_;
  long id_;
  bool active_ = true;
  bool destroyRequested_ = false;
  int layer_ = 0;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  Vec2 localPos_;
  float localRot_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
  unsigned transformVersion_ = 0;

  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  std::unique_ptr<Body> body_;
  bool removeBody_ = false;
  std::vector<std::unique_ptr<Collider>> colliders_;
  std::vector<std::unique_ptr<Joint>> joints_;
  std::unique_ptr<Sprite> sprite_;
  std::unique_ptr<LineRenderer> line_;
  std::unique_ptr<Emitter> emitter_;
  std::unique_ptr<AudioPlayer> audio_;
  std::unique_ptr<UiText> text_;
  std::unique_ptr<UiImage> image_;
  std::unique_ptr<UiButton> button_;
  std::unique_ptr<Canvas> canvas_;
};

// The behaviour of type T on an object a behaviour asks about every frame
// (its parent, say), looked up once for as long as it is the same object
// (behaviours are never taken off a living object, so the first one of a
// type stays the first).
template <class T>
class PartOf {
 public:
  T* On(Object* o) {
    if (!o) return nullptr;
    if (owner_.get() == o) return part_;
    T* t = o->Get<T>();
    if (t) {
      owner_ = o->ref();
      part_ = t;
    }
    return t;
  }

 private:
  Ref<Object> owner_;
  T* part_ = nullptr;
};

}  // namespace eng
