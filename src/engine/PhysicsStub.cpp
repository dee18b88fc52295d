// Placeholder until the Box2D layer lands: components keep their values, nothing moves.
#include "engine/Physics.h"

#include <map>

namespace eng {

namespace {
// Built on first use, so it is ready even for callers that run during static initialisation. An
// entry's position is its layer number, which makes the order part of the mask values: "UI" is 5
// and owns bit 32.
std::vector<std::string>& Layers() {
  static std::vector<std::string> l{"Default", "PlayerBlock", "EnemyBlock", "PlayerWeapon", "EnemyWeapon", "UI"};
  return l;
}
}  // namespace

// Compares whole names, case included. An unknown name gives -1, which LayerMask() skips.
int LayerFromName(std::string_view name) {
  for (size_t i = 0; i < Layers().size(); ++i)
    if (Layers()[i] == name) return static_cast<int>(i);
  return -1;
}
// The range check covers -1 too, so the result of a failed LayerFromName() can be passed in and
// gives an empty string.
std::string LayerName(int layer) { return layer >= 0 && layer < (int)Layers().size() ? Layers()[layer] : ""; }
// ORs one bit per known name: {"EnemyBlock", "UI"} gives 4 | 32 = 36. A repeated name changes
// nothing, and an empty list or only unknown names give 0.
unsigned LayerMask(std::initializer_list<std::string_view> names) {
  unsigned m = 0;
  for (auto n : names)
    if (int l = LayerFromName(n); l >= 0) m |= 1u << l;
  return m;
}
bool LayersCollide(int, int) { return true; }
void SetLayersCollide(int, int, bool) {}

struct Body::Impl {
  Vec2 v;
};
Body::Body(Object& owner) : owner_(&owner), impl_(std::make_unique<Impl>()) {}
// Defaulted here because Impl must be a complete type where it is deleted.
Body::~Body() = default;
void Body::SetType(BodyType t) { type_ = t; }
void Body::SetMass(float kg) { mass_ = kg; }
void Body::SetGravityScale(float s) { gravityScale_ = s; }
Vec2 Body::velocity() const { return impl_->v; }
// Kept only for velocity() to hand back; Step() does not turn it into movement.
void Body::SetVelocity(Vec2 v) { impl_->v = v; }
float Body::angularVelocity() const { return 0; }
void Body::SetAngularVelocity(float) {}
void Body::SetConstraints(unsigned f) { constraints_ = f; }
// Takes effect at once on the owner, without waiting for a Step().
void Body::MovePosition(Vec2 p) { owner_->SetPosition(p); }
void Body::MoveRotation(float d) { owner_->SetRotation(d); }
void Body::AddForce(Vec2) {}
void Body::AddTorque(float) {}
void Body::SetBullet(bool on) { bullet_ = on; }
void Body::SetLinearDamping(float) {}
void Body::SetAngularDamping(float) {}

struct Collider::Impl {};
Collider::Collider(Object& owner, ColliderShape shape) : owner_(&owner), shape_(shape) {}
Collider::~Collider() = default;
void Collider::SetTrigger(bool on) { trigger_ = on; }
void Collider::SetBox(Vec2 s, Vec2 o) { size_ = s; offset_ = o; }
void Collider::SetCircle(float r, Vec2 o) { radius_ = r; offset_ = o; }
void Collider::SetPolygon(std::vector<Vec2> p) { points_ = std::move(p); }
void Collider::SetFriction(float f) { friction_ = f; }
void Collider::SetBounciness(float b) { bounciness_ = b; }
// Climbs from the owner through its parents and takes the nearest body, the owner's own first.
// Gives null when nothing up to the root has one.
Body* Collider::attachedBody() const {
  for (Object* o = owner_; o; o = o->parent())
    if (o->body()) return o->body();
  return nullptr;
}

struct Joint::Impl {};
Joint::Joint(Object& owner, Kind kind) : owner_(&owner), kind_(kind) {}
Joint::~Joint() = default;
// Null clears the connection.
void Joint::SetConnectedBody(Object* other) { connected_ = other ? other->ref() : Ref<Object>(); }
void Joint::SetEnableCollision(bool on) { enableCollision_ = on; }
void Joint::SetAnchor(Vec2 a) { anchor_ = a; }
Vec2 Joint::connectedAnchor() const { return connectedAnchor_; }
void Joint::SetConnectedAnchor(Vec2 a) { connectedAnchor_ = a; }

struct PhysicsWorld::Impl {};
PhysicsWorld::PhysicsWorld(Scene&) {}
PhysicsWorld::~PhysicsWorld() = default;
// Constant, whatever SetGravity() was given.
Vec2 PhysicsWorld::gravity() const { return {0, -9.81f}; }
void PhysicsWorld::SetGravity(Vec2) {}
void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchEvents() {}
void PhysicsWorld::Forget(Object&) {}
void PhysicsWorld::Forget(Body&) {}
void PhysicsWorld::Forget(Collider&) {}
void PhysicsWorld::Forget(Joint&) {}
std::vector<OverlapHit> PhysicsWorld::OverlapPoint(Vec2, unsigned) const { return {}; }
std::vector<OverlapHit> PhysicsWorld::OverlapBox(Vec2, Vec2, unsigned) const { return {}; }
// The callback is never run, matching the empty lists of the overlap queries.
void PhysicsWorld::QueryAabb(Vec2, Vec2, unsigned, const std::function<bool(const OverlapHit&)>&) const {}

}  // namespace eng
