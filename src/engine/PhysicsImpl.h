#pragma once
// Inside of the physics layer: the Box2D side of bodies, colliders and joints,
// and the world that keeps them in step with the scene objects. Included only
// by the engine's physics and particle sources.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/Physics.h"

namespace eng {

// Tuning of the physics layer (world units, seconds, degrees).
namespace physics_tuning {
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;
inline constexpr float kGravityY = -9.81f;
// Code must move an object farther than this before its body is teleported;
// smaller differences are rounding from our own write-back.
inline constexpr float kTeleportDistance = 1e-5f;  // units
inline constexpr float kTeleportAngle = 1e-3f;     // degrees
// Shapes thinner than this (half extent, radius or edge) are not made; the
// collider keeps the last shape it could make (a flicker to scale 0 does not
// end and restart its contacts).
inline constexpr float kMinShapeExtent = b2_linearSlop;  // units
// Rotational inertia per kilogram of a body without shapes: a 0.5 square's.
inline constexpr float kBareInertiaPerKg = (0.5f * 0.5f + 0.5f * 0.5f) / 12.0f;
// Lightest mass a body takes, kilograms.
inline constexpr float kMinMass = 1e-4f;
// A dynamic body uses continuous collision against other moving bodies while
// one step carries it farther than this share of its smallest extent.
inline constexpr float kAutoBulletShare = 0.5f;
// The most the engine hands Box2D; anything larger (or not finite) is refused
// with an error line and the call that would carry it is skipped. Far past any
// playing field, yet small enough that Box2D's float sums and squares of
// these stay finite.
inline constexpr float kMaxCoordinate = 1e5f;    // positions, offsets, extents, anchors: units
inline constexpr float kMaxAngle = 1e7f;         // degrees
inline constexpr float kMaxSpeed = 1e5f;         // units/s
inline constexpr float kMaxAngularSpeed = 1e7f;  // degrees/s
inline constexpr float kMaxForce = 1e9f;         // forces and torques (kg, units, s)
inline constexpr float kMaxFactor = 1e6f;        // masses (kg), gravity scales, damping, scales
// Refusals logged per world; further ones are counted in one last line.
inline constexpr int kLoggedRefusals = 20;
}  // namespace physics_tuning

// True when v is finite and |v| <= limit (a NaN compares false, so the one
// test covers it).
inline bool Within(float v, float limit) { return std::fabs(v) <= limit; }
inline bool Within(Vec2 v, float limit) { return Within(v.x, limit) && Within(v.y, limit); }

// Splits a simple outline (either way round) into convex pieces Box2D takes
// (at most 8 corners each, none too small): itself when it is convex, else
// ear triangles. Appends them to `out`; a degenerate outline gives none.
void ConvexPieces(std::vector<b2Vec2> outline, std::vector<std::vector<b2Vec2>>& out);

// Bumped by every change of the layer matrix.
unsigned LayerMatrixVersion();

// 2D affine map p -> M p + t, M = [a c; b d].
struct Affine {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
  Vec2 t;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
  Vec2 ApplyLinear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // this ∘ o
  Affine Then(const Affine& o) const;
  Affine Inverse() const;
};
// Local-to-parent map of one object, and local-to-world through its parents.
Affine LocalAffine(const Object& o);
Affine WorldAffine(const Object& o);

// Stamp of an object's place in the hierarchy and of every transform change
// of it and its ancestors; it changes whenever the world transform may have.
struct ChainStamp {
  uint64_t sig = 0;
  int depth = 0;
  bool active = true;
};
ChainStamp StampOf(const Object& o);

// What a Box2D joint's user data points at.
struct JointTag {
  bool constraint = false;
  void* owner = nullptr;
};

struct Body::Impl {
  Body* self = nullptr;
  PhysicsWorld::Impl* world = nullptr;
  b2Body* b2 = nullptr;
  uint32_t serial = 0;
  int index = -1;  // in the world's body list
  int depth = 0;
  uint64_t sig = 0;     // chain stamp at the last sync or write-back
  b2Transform written;  // body pose at the last sync or write-back
  JointTag tag;
  b2Joint* constraint = nullptr;  // the joint to the ground that holds the frozen axes
  bool inRefresh = false;         // listed for mass and constraints before the next step
  float minExtent = 0.0f;         // smallest side of the shapes' box, units
  // Values kept until the Box2D body exists.
  Vec2 pendingVelocity;
  float pendingAngularVelocity = 0.0f;  // degrees per second
  Vec2 pendingForce;
  float pendingTorque = 0.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  // Kinematic moves for the next step.
  bool moving = false, turning = false;
  Vec2 moveTarget;
  float turnTarget = 0.0f;  // degrees
  b2Vec2 savedVelocity;
  float savedAngularVelocity = 0.0f;

  // Reads and writes the owner's private settings.
  static BodyType Type(const Body& b) { return b.type_; }
  static float Mass(const Body& b) { return b.mass_; }
  static unsigned Constraints(const Body& b) { return b.constraints_; }
  static bool Bullet(const Body& b) { return b.bullet_; }
  static float GravityScale(const Body& b) { return b.gravityScale_; }
};

struct Collider::Impl {
  Collider* self = nullptr;
  PhysicsWorld::Impl* world = nullptr;
  uint32_t serial = 0;
  int index = -1;
  std::vector<b2Fixture*> fixtures;
  b2Body* ownStatic = nullptr;  // static body of a collider with no body above it
  uint32_t attachedSerial = 0;  // serial of the body holding the fixtures; 0 own static
  bool attached = false;        // fixtures (or the decision to have none) are current
  uint64_t relSig = 0;          // stamp of the objects between the collider and its body
  Vec2 scale{1.0f, 1.0f};       // world scale the geometry was made for
  int layer = 0;
  bool geomDirty = true;
};

struct Joint::Impl {
  Joint* self = nullptr;
  PhysicsWorld::Impl* world = nullptr;
  uint32_t serial = 0;
  int index = -1;
  b2Joint* joint = nullptr;
  JointTag tag;
  bool dirty = false;  // settings changed since it was made
  bool dead = false;   // its body or connected body went away
  Vec2 autoAnchor;     // connected anchor computed when it was made

  static void StoreConnectedAnchor(Joint& j, Vec2 a) { j.connectedAnchor_ = a; }
};

struct PhysicsWorld::Impl : public b2ContactListener, public b2DestructionListener, public b2ContactFilter {
  explicit Impl(Scene& scene);
  ~Impl() override;

  void Register(Body& b);
  void Register(Collider& c);
  void Register(Joint& j);
  void ForgetBody(Body::Impl& bi);
  void ForgetCollider(Collider::Impl& ci);
  void ForgetJoint(Joint::Impl& ji);

  void Step(float dt);
  void Dispatch();

  // Mass, fixed rotation and frozen-axis joint of a body from its settings.
  void RefreshDynamics(Body::Impl& bi);
  void ApplyMass(Body::Impl& bi);
  // Runs fn with contact ends held for a while (a change that remakes
  // contacts of the same colliders reports no new begin).
  template <class F>
  void Quietly(F&& fn) {
    const bool was = quiet_;
    quiet_ = true;
    fn();
    quiet_ = was;
  }

  // Pairs of this body found by the kinematic overlap pass count as still
  // touching for the next steps (a type change hands them over to Box2D).
  void HoldOverlapPairs(b2Body* b);
  // Dynamic bodies travelling far in one step use continuous collision.
  void UpdateBullet(Body::Impl& bi, float dt);
  // The check at the boundary to Box2D: false when `usable` holds; otherwise
  // logs "physics: refused WHAT of OBJECT" as an error (the first few of the
  // world) and returns true, and the caller skips the Box2D call.
  bool Refuse(bool usable, const Object& o, std::string_view what);

  // Box2D callbacks.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  static Collider* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
  }
  static Body::Impl* BodyOf(const b2Body* b) {
    return reinterpret_cast<Body::Impl*>(const_cast<b2Body*>(b)->GetUserData().pointer);
  }

  Scene& scene;
  b2World world;
  b2Body* ground = nullptr;

 private:
  struct Event {
    std::weak_ptr<Object> a, b;
    Collider* ca = nullptr;
    Collider* cb = nullptr;
    bool trigger = false;
    Vec2 point;
    Vec2 velA, velB;
  };
  struct PairState {
    int contacts = 0;
    // Ended quietly: a touch again up to this step is no begin.
    uint32_t holdUntil = 0;
  };
  struct Candidate {
    uint64_t key;
    b2Fixture* fa;
    b2Fixture* fb;
  };

  void Compact();
  void SyncBodies(float dt);
  void SyncColliders();
  void SyncJoints();
  void CreateBody(Body::Impl& bi, const ChainStamp& st);
  void AttachCollider(Collider& c);
  void BuildFixtures(Collider& c, b2Body* target, Vec2 relPos, float relRot, Vec2 scale);
  void DropFixtures(Collider::Impl& ci);
  void MarkRefresh(b2Body* b);
  void MakeJoint(Joint& j, b2Body* a, b2Body* b);
  void DestroyJoint(Joint::Impl& ji);
  void WriteBack();
  void FindKinematicOverlaps();
  void QueueEvent(b2Fixture* fa, b2Fixture* fb, b2Contact* contact);
  bool Touching(uint64_t key) const;
  void Hold(uint64_t key);
  static uint64_t PairKey(const Collider* a, const Collider* b);

  std::vector<Body*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
  bool holes_ = false;
  bool orderDirty_ = false;
  uint32_t nextSerial_ = 1;
  unsigned layerVersion_ = 0;
  bool quiet_ = false;
  bool inStep_ = false;
  uint32_t stepIndex_ = 1;
  int refusals_ = 0;

  std::vector<Body::Impl*> refresh_;
  std::vector<Body::Impl*> moves_;
  std::vector<Event> events_, dispatching_;
  std::unordered_map<uint64_t, PairState> pairs_;
  std::vector<uint64_t> heldKeys_;
  std::vector<uint64_t> manualPrev_, manualNow_;
  std::vector<Candidate> candidates_;
  std::vector<b2Fixture*> queryScratch_;
  std::vector<uint64_t> queryScratchKeys_;
};

}  // namespace eng
