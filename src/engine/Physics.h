#pragma once
// Rigid bodies, colliders, joints and collision layers on top of Box2D.
//
// Components belong to an object (Object::AddBody, AddBoxCollider, ...).
// The Box2D side is made lazily: before each step the world creates what is
// missing, teleports bodies whose object transform was changed by code, and
// after the step writes body poses back to the objects. A collider belongs to
// the body of its own object or else of the nearest ancestor with one; a
// collider with no body anywhere above it gets a static body of its own.
//
// Contacts are queued during the step and dispatched to the behaviours of
// both objects after it (never from inside Box2D's callbacks). Kinematic
// bodies touching static or kinematic ones are found by overlap queries,
// since Box2D reports no such contacts. A begin is reported once per pair of
// colliders: a pair that keeps touching while its shapes are remade (a
// rescale, a change of body type, a move to another body) begins nothing again.
// A collider scaled to nothing keeps the last shape it had.
//
// Hidden objects' bodies are disabled. Fast small dynamic bodies switch to
// continuous collision (Box2D's bullet flag) by themselves.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace eng {

class Object;
class Scene;

// --- collision layers ---------------------------------------------------
// Layers by name; up to 32. "Default", "PlayerBlock", "EnemyBlock",
// "PlayerWeapon", "EnemyWeapon" and "UI" exist from the start.
int LayerFromName(std::string_view name);  // -1 when unknown
std::string LayerName(int layer);          // "" when unknown
// The layer of that name, added (colliding with every layer but "UI") when
// new; -1 once all 32 are taken or for an empty name.
int DefineLayer(std::string_view name);
// Bit 1 << layer for each known name; unknown names are logged and skipped.
unsigned LayerMask(std::initializer_list<std::string_view> names);
// The layer-versus-layer matrix (symmetric). By default every pair collides
// except PlayerWeapon-PlayerBlock, EnemyWeapon-EnemyBlock and anything with "UI".
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);
// Bit mask of the layers that collide with `layer`.
unsigned LayerCollisionMask(int layer);
// Puts the matrix back to its defaults (for tests).
void ResetLayerCollisions();

enum class BodyType { Static, Kinematic, Dynamic };

// Constraint flags, combinable.
enum Constraint : unsigned {
  kFreezeNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezeAll = 7,
};

class Body {
 public:
  explicit Body(Object& owner);
  ~Body();
  Object& object() const { return *owner_; }

  BodyType type() const { return type_; }
  void SetType(BodyType t);
  // Mass in kilograms, applied after Box2D recomputes it from the fixtures,
  // and again whenever the fixtures change.
  float mass() const { return mass_; }
  void SetMass(float kg);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degPerSec);
  // Constraints hold inside the solver (joints to the ground body); they act
  // while the body is dynamic and are kept for when it becomes dynamic.
  unsigned constraints() const { return constraints_; }
  void SetConstraints(unsigned flags);
  // Kinematic move: reaches `worldPos` over the next step with a velocity, so
  // it pushes what it meets (a plain transform change teleports instead).
  // The velocity it had before comes back after that step.
  void MovePosition(Vec2 worldPos);
  void MoveRotation(float worldDeg);
  void AddForce(Vec2 force);
  void AddTorque(float torque);
  // Continuous collision for fast small bodies.
  void SetBullet(bool on);
  bool bullet() const { return bullet_; }
  void SetLinearDamping(float d);
  void SetAngularDamping(float d);

  // Internal to the engine.
  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  Object* owner_;
  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  unsigned constraints_ = kFreezeNone;
  bool bullet_ = false;
  std::unique_ptr<Impl> impl_;
};

class Collider {
 public:
  Collider(Object& owner, ColliderShape shape);
  ~Collider();
  Object& object() const { return *owner_; }
  ColliderShape shape() const { return shape_; }
  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool on);
  // Geometry in the object's local space (scaled by its world scale).
  Vec2 offset() const { return offset_; }
  Vec2 size() const { return size_; }                          // box
  float radius() const { return radius_; }                     // circle
  const std::vector<Vec2>& points() const { return points_; }  // polygon, counter-clockwise
  void SetBox(Vec2 size, Vec2 offset = {});
  void SetCircle(float radius, Vec2 offset = {});
  void SetPolygon(std::vector<Vec2> points);
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);
  // The body it is attached to (own or an ancestor's), or nullptr.
  Body* attachedBody() const;
  // The world corners of each convex piece the physics holds for a box or
  // polygon collider at this moment (counter-clockwise); a circle or a
  // collider not yet made in the physics gives none.
  std::vector<std::vector<Vec2>> WorldOutlines() const;
  bool removePending() const { return removePending_; }

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  friend class Object;
  Object* owner_;
  ColliderShape shape_;
  bool trigger_ = false;
  bool removePending_ = false;
  Vec2 offset_;
  Vec2 size_{0.5f, 0.5f};
  float radius_ = 0.25f;
  std::vector<Vec2> points_;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  std::unique_ptr<Impl> impl_;
};

class Joint {
 public:
  enum class Kind { Fixed, Hinge };
  Joint(Object& owner, Kind kind);
  virtual ~Joint();
  Object& object() const { return *owner_; }
  Kind kind() const { return kind_; }
  // The other body; none joins to the world at the connected anchor.
  Ref<Object> connectedBody() const { return connected_; }
  void SetConnectedBody(Object* other);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);
  // Anchors in each body's local space (scaled by the object's world
  // scale, like collider geometry); with no connected body the connected
  // anchor is a world point. A joint whose connected object or body goes
  // away goes with it and is not remade (set a connected body again to).
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 a);
  // With automatic configuration on (the default) the connected anchor is
  // computed when the joint is made so that the bodies keep their relative
  // place; reading it returns that value.
  Vec2 connectedAnchor() const;
  void SetConnectedAnchor(Vec2 a);
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool on) { autoConfigure_ = on; }
  bool removePending() const { return removePending_; }

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 protected:
  Object* owner_;
  Kind kind_;
  Ref<Object> connected_;
  bool enableCollision_ = false;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConfigure_ = true;
  bool removePending_ = false;
  std::unique_ptr<Impl> impl_;

 private:
  friend class Object;
};

// Keeps the relative place and rotation the bodies have when it is made.
class FixedJoint : public Joint {
 public:
  explicit FixedJoint(Object& owner) : Joint(owner, Kind::Fixed) {}
};

// Lets the bodies turn about the anchor.
class HingeJoint : public Joint {
 public:
  explicit HingeJoint(Object& owner) : Joint(owner, Kind::Hinge) {}
};

// One result of an overlap query.
struct OverlapHit {
  Object* object = nullptr;
  Collider* collider = nullptr;
};

// The physics world of one screen.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  Vec2 gravity() const;
  void SetGravity(Vec2 g);

  // One fixed step: creates what is missing, syncs transforms into bodies,
  // steps Box2D, writes poses back, and queues contact events.
  void Step(float dt);
  // Delivers the events queued by the last Step to the behaviours.
  void DispatchEvents();
  // Removes everything Box2D holds for this object (called by the scene when
  // the object or one of its components goes away).
  void Forget(Object& obj);
  void Forget(Body& b);
  void Forget(Collider& c);
  void Forget(Joint& j);

  // Colliders (solid or trigger) whose shapes contain the point / overlap the
  // box; only layers in mask; as of the last step. For particles and picking.
  std::vector<OverlapHit> OverlapPoint(Vec2 p, unsigned layerMask) const;
  std::vector<OverlapHit> OverlapBox(Vec2 min, Vec2 max, unsigned layerMask) const;
  // Calls fn for each collider whose AABB overlaps [min,max]; cheap broad phase.
  void QueryAabb(Vec2 min, Vec2 max, unsigned layerMask, const std::function<bool(const OverlapHit&)>& fn) const;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  // Object internals the sync needs (this class is a friend of Object).
  static bool BodyRemovePending(const Object& o);
  static void WriteLocalPose(Object& o, Vec2 localPos, float localRot);
  static const std::vector<std::unique_ptr<Collider>>& AllColliders(const Object& o);
  static const std::vector<std::unique_ptr<Joint>>& AllJoints(const Object& o);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
