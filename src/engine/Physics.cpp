// Collision layers, the rigid body / collider / joint components and the
// public face of the physics world. The Box2D work is in PhysicsImplWorld.cpp.
#include "engine/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Log.h"
#include "engine/PhysicsImpl.h"
#include "engine/Scene.h"

namespace eng {

// --- collision layers ----------------------------------------------------

namespace {

// Keeps the settings of bodies, colliders and joints and carries them over to Box2D. Components
// register with their scene's physics world when built and are forgotten by it when destroyed.
// While no Box2D object exists, setters store values in the component or its Impl; later they also
// write to the live object, or raise a dirty flag so that it gets remade. A single process-wide
// layer table supplies the collision masks, with a version number that tells worlds of a change.
// The overlap queries ask Box2D for fixtures and lead back from those to colliders.
constexpr int kMaxLayers = 32;

// Bit b of rows[a] tells whether layers a and b collide, which is why kMaxLayers must not exceed
// the 32 bits of a row. Names are valid up to count, but the rows of unnamed slots are filled too,
// ready for layers defined later.
struct LayerTable {
  std::array<std::string, kMaxLayers> names;
  int count = 0;
  std::array<uint32_t, kMaxLayers> rows{};
  unsigned version = 1;
};

// Layers that exist from the start, in index order.
constexpr std::array<const char*, 6> kBuiltInLayers = {"Default",      "PlayerBlock", "EnemyBlock",
                                                       "PlayerWeapon", "EnemyWeapon", "UI"};
// Pairs that never touch: a weapon never touches its own side's blocks.
constexpr std::array<std::array<const char*, 2>, 2> kApartByDefault = {
    {{"PlayerWeapon", "PlayerBlock"}, {"EnemyWeapon", "EnemyBlock"}}};
constexpr const char* kNothingLayer = "UI";  // touches no layer at all

bool ValidLayer(int l) { return l >= 0 && l < kMaxLayers; }

// Writes both rows so that the matrix stays symmetric: turning on 1 and 3 sets bit 3 in row 1 and
// bit 1 in row 3. The version is left to the callers, which raise it once after their whole
// change.
void SetPair(LayerTable& t, int a, int b, bool on) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;  // not a layer: no pair to set
  if (on) {
    t.rows[a] |= 1u << b;
    t.rows[b] |= 1u << a;
  } else {
    t.rows[a] &= ~(1u << b);
    t.rows[b] &= ~(1u << a);
  }
}

int FindLayer(const LayerTable& t, std::string_view name) {
  for (int i = 0; i < t.count; ++i)
    if (t.names[i] == name) return i;
  return -1;
}

// Needs the names in the table first, since the exceptions are looked up by name; a name not found
// gives -1, which SetPair ignores.
void FillDefaults(LayerTable& t) {
  t.rows.fill(0xFFFFFFFFu);
  const int ui = FindLayer(t, kNothingLayer);
  // Runs over all 32 slots and not just the named ones, so a layer defined later is already kept
  // apart from this one.
  for (int i = 0; i < kMaxLayers; ++i) SetPair(t, ui, i, false);
  for (auto& p : kApartByDefault) SetPair(t, FindLayer(t, p[0]), FindLayer(t, p[1]), false);
  ++t.version;
}

// Process-wide, like the project's layer settings: outlives screen loads.
LayerTable& Layers() {
  // Built once, on the first call. The names go in before FillDefaults, which searches for them.
  static LayerTable t = [] {
    LayerTable n;
    for (const char* name : kBuiltInLayers) n.names[n.count++] = name;
    FillDefaults(n);
    return n;
  }();
  return t;
}

LayerTable& Matrix() { return Layers(); }

}  // namespace

int LayerFromName(std::string_view name) { return FindLayer(Layers(), name); }

std::string LayerName(int layer) {
  const LayerTable& t = Layers();
  return layer >= 0 && layer < t.count ? t.names[layer] : std::string();
}

int DefineLayer(std::string_view name) {
  if (name.empty()) return -1;
  LayerTable& t = Matrix();
  // A known name is answered before the room check, so asking again for an existing layer works
  // even when the table is full.
  if (int l = FindLayer(t, name); l >= 0) return l;
  if (t.count >= kMaxLayers) {
    LogError("no room for collision layer \"" + std::string(name) + "\"");
    return -1;
  }
  // The matrix and its version need no update here: the row of this slot was filled by
  // FillDefaults, along with any pair set by index since then.
  t.names[t.count] = std::string(name);
  return t.count++;
}

// For "Default" and "EnemyBlock", layers 0 and 2, the result is 1 | 4 = 5. If no name is known the
// mask is 0, which matches no layer.
unsigned LayerMask(std::initializer_list<std::string_view> names) {
  unsigned m = 0;
  for (auto n : names) {
    const int l = LayerFromName(n);
    if (l < 0)
      LogError("unknown collision layer \"" + std::string(n) + "\" in a layer mask");
    else
      m |= 1u << l;
  }
  return m;
}

// Only the range is checked, not whether the layer has a name: an unnamed index below 32 is
// answered from its row.
bool LayersCollide(int a, int b) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (Matrix().rows[a] >> b) & 1u;
}

void SetLayersCollide(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  LayerTable& t = Matrix();
  SetPair(t, a, b, collide);
  ++t.version;
}

unsigned LayerCollisionMask(int layer) { return ValidLayer(layer) ? Matrix().rows[layer] : 0u; }

// Layer names and their indices survive; only the pairs are reset, and the version goes up so that
// worlds refilter.
void ResetLayerCollisions() { FillDefaults(Matrix()); }

// Version of the matrix, so that worlds refilter their fixtures after a change.
unsigned LayerMatrixVersion() { return Matrix().version; }

// --- transforms ------------------------------------------------------------

Affine Affine::Then(const Affine& o) const {
  // The result applies o first and this one second. With this a move by (1, 0) and o a scale of 2,
  // the point (3, 0) goes to (6, 0) and then to (7, 0).
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.t = Apply(o.t);
  return r;
}

Affine Affine::Inverse() const {
  const float det = a * d - b * c;
  Affine r;
  // An axis scaled to zero makes the determinant zero, and dividing by it would spread infinities
  // or NaN into every later position. This fallback is finite but does not undo the transform.
  if (std::fabs(det) < 1e-12f) {
    r.a = r.d = 0.0f;
    r.t = -t;
    return r;
  }
  const float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Undoing p * M + t means taking t away before the linear part is inverted, so the new
  // translation is the inverted linear part applied to t, negated. The four factors above must be
  // set first. A scale of 2 with t = (4, 0) inverts to a scale of 0.5 with t = (-2, 0).
  r.t = -r.ApplyLinear(t);
  return r;
}

// Scales first, then rotates, then moves. The pairs (a, b) and (c, d) are where the x and y axes
// land: at 90 degrees with scale (2, 1), the point (1, 0) goes to (0, 2) before the move.
Affine LocalAffine(const Object& o) {
  const float rad = o.localRotation() * kDegToRad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const Vec2 s = o.localScale();
  Affine m;
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.t = o.localPosition();
  return m;
}

Affine WorldAffine(const Object& o) {
  Affine m = LocalAffine(o);
  // Each parent is applied after what has been gathered below it, so the order of Then matters.
  // Working with matrices also keeps the skew that a turned child gets under an unevenly scaled
  // parent.
  for (const Object* p = o.parent(); p; p = p->parent()) m = LocalAffine(*p).Then(m);
  return m;
}

namespace {
inline uint64_t Mix(uint64_t h, uint64_t v) {
  h = (h ^ v) * 0x9E3779B97F4A7C15ull;
  // Multiplication carries changes only towards the higher bits; the shift folds them back into
  // the lower ones before the next value is mixed in.
  return h ^ (h >> 29);
}
}  // namespace

// Boils the chain from the object up to its root down to one value, built from addresses and
// transform versions in order. Moving an ancestor or changing a parent therefore gives a different
// stamp without comparing any matrices. One inactive object anywhere on the chain makes the whole
// stamp inactive.
ChainStamp StampOf(const Object& o) {
  ChainStamp s;
  s.sig = 0x51ED270B27AB1ull;
  for (const Object* x = &o; x; x = x->parent()) {
    s.sig = Mix(Mix(s.sig, reinterpret_cast<uintptr_t>(x)), x->transformVersion());
    if (!x->activeSelf()) s.active = false;
    ++s.depth;
  }
  return s;
}

// --- Body ------------------------------------------------------------------

namespace {
b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
  }
  // Reached only by a value outside the enumeration.
  return b2_dynamicBody;
}
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

namespace pt = physics_tuning;

// The boundary check for a setting of a body or collider: true (and logged)
// when the value is refused.
template <class Impl>
bool Refused(const Impl& impl, bool usable, const Object& o, std::string_view what) {
  if (usable) return false;
  if (impl.world) return impl.world->Refuse(false, o, what);
  LogError("physics: refused " + std::string(what) + " of \"" + o.name() + "\"");
  return true;
}
}  // namespace

Body::Body(Object& owner) : owner_(&owner), impl_(std::make_unique<Impl>()) {
  // The back pointer is set before Register hands the body to the world.
  impl_->self = this;
  owner.scene().physics().impl()->Register(*this);
}

Body::~Body() {
  // Runs while impl_ is still alive, since members are destroyed only after the destructor's body
  // has finished.
  if (impl_ && impl_->world) impl_->world->ForgetBody(*impl_);
}

void Body::SetType(BodyType t) {
  if (t == type_) return;
  type_ = t;
  if (b2Body* b = impl_->b2) {
    // A type change remakes the body's contacts; touching pairs stay touching.
    impl_->world->HoldOverlapPairs(b);
    impl_->world->Quietly([&] { b->SetType(ToB2(t)); });
    // Box2D recomputes the mass from the fixtures during SetType, and constraints act only on a
    // dynamic body, so this has to come after the change of type.
    impl_->world->RefreshDynamics(*impl_);
  }
}

void Body::SetMass(float kg) {
  if (Refused(*impl_, Within(kg, pt::kMaxFactor), *owner_, "mass")) return;
  // An accepted value below kMinMass is raised to it, so mass() may return more than was passed
  // in.
  mass_ = std::max(kg, physics_tuning::kMinMass);
  if (impl_->b2) impl_->world->ApplyMass(*impl_);
}

void Body::SetGravityScale(float s) {
  if (Refused(*impl_, Within(s, pt::kMaxFactor), *owner_, "gravity scale")) return;
  gravityScale_ = s;
  if (b2Body* b = impl_->b2) {
    b->SetGravityScale(s);
    // A sleeping body is not integrated, so without this the new gravity would show no effect
    // until something else woke it.
    b->SetAwake(true);
  }
}

// Falls back to the pending value, so a velocity set before the Box2D body exists can be read back
// at once.
Vec2 Body::velocity() const { return impl_->b2 ? FromB2(impl_->b2->GetLinearVelocity()) : impl_->pendingVelocity; }

void Body::SetVelocity(Vec2 v) {
  if (Refused(*impl_, Within(v, pt::kMaxSpeed), *owner_, "velocity")) return;
  if (b2Body* b = impl_->b2)
    b->SetLinearVelocity(ToB2(v));
  else
    impl_->pendingVelocity = v;
}

float Body::angularVelocity() const {
  // Box2D works in radians while the pending value stays in degrees, so only the live branch
  // converts.
  return impl_->b2 ? impl_->b2->GetAngularVelocity() * kRadToDeg : impl_->pendingAngularVelocity;
}

void Body::SetAngularVelocity(float degPerSec) {
  if (Refused(*impl_, Within(degPerSec, pt::kMaxAngularSpeed), *owner_, "angular velocity")) return;
  if (b2Body* b = impl_->b2)
    b->SetAngularVelocity(degPerSec * kDegToRad);
  else
    impl_->pendingAngularVelocity = degPerSec;
}

void Body::SetConstraints(unsigned flags) {
  // Drops unknown bits before the comparison: 12 becomes 4, and if rotation alone was already
  // frozen nothing is refreshed.
  flags &= kFreezeAll;
  if (flags == constraints_) return;
  constraints_ = flags;
  if (impl_->b2) impl_->world->RefreshDynamics(*impl_);
}

// Only records the target; the object does not move until a step takes it up. A second call before
// that step replaces the first.
void Body::MovePosition(Vec2 worldPos) {
  if (Refused(*impl_, Within(worldPos, pt::kMaxCoordinate), *owner_, "move target")) return;
  impl_->moving = true;
  impl_->moveTarget = worldPos;
}

void Body::MoveRotation(float worldDeg) {
  if (Refused(*impl_, Within(worldDeg, pt::kMaxAngle), *owner_, "turn target")) return;
  impl_->turning = true;
  impl_->turnTarget = worldDeg;
}

// Forces add up until the next step, both in Box2D and in the pending sum. The true argument wakes
// a sleeping body, and Box2D ignores the force unless the body is dynamic.
void Body::AddForce(Vec2 force) {
  if (Refused(*impl_, Within(force, pt::kMaxForce), *owner_, "force")) return;
  if (b2Body* b = impl_->b2)
    b->ApplyForceToCenter(ToB2(force), true);
  else
    impl_->pendingForce += force;
}

void Body::AddTorque(float torque) {
  if (Refused(*impl_, Within(torque, pt::kMaxForce), *owner_, "torque")) return;
  if (b2Body* b = impl_->b2)
    b->ApplyTorque(torque, true);
  else
    impl_->pendingTorque += torque;
}

void Body::SetBullet(bool on) {
  bullet_ = on;
  if (b2Body* b = impl_->b2) b->SetBullet(on);
}

void Body::SetLinearDamping(float d) {
  if (Refused(*impl_, Within(d, pt::kMaxFactor), *owner_, "linear damping")) return;
  // Kept in the Impl as well, so the value is there when the Box2D body is made later.
  impl_->linearDamping = d;
  if (b2Body* b = impl_->b2) b->SetLinearDamping(d);
}

void Body::SetAngularDamping(float d) {
  if (Refused(*impl_, Within(d, pt::kMaxFactor), *owner_, "angular damping")) return;
  impl_->angularDamping = d;
  if (b2Body* b = impl_->b2) b->SetAngularDamping(d);
}

// --- Collider ----------------------------------------------------------------

Collider::Collider(Object& owner, ColliderShape shape)
    : owner_(&owner), shape_(shape), impl_(std::make_unique<Impl>()) {
  impl_->self = this;
  owner.scene().physics().impl()->Register(*this);
}

Collider::~Collider() {
  if (impl_ && impl_->world) impl_->world->ForgetCollider(*impl_);
}

void Collider::SetTrigger(bool on) {
  if (on == trigger_) return;
  trigger_ = on;
  // A different kind of contact: remade from scratch, so a begin follows.
  impl_->geomDirty = true;
}

// Also changes the kind, so a circle collider becomes a box. Only a flag is raised: the existing
// fixtures, and with them WorldOutlines and the overlap queries, keep the old shape until the
// world remakes them.
void Collider::SetBox(Vec2 size, Vec2 offset) {
  shape_ = ColliderShape::Box;
  size_ = size;
  offset_ = offset;
  impl_->geomDirty = true;
}

void Collider::SetCircle(float radius, Vec2 offset) {
  shape_ = ColliderShape::Circle;
  radius_ = radius;
  offset_ = offset;
  impl_->geomDirty = true;
}

void Collider::SetPolygon(std::vector<Vec2> points) {
  shape_ = ColliderShape::Polygon;
  points_ = std::move(points);
  impl_->geomDirty = true;
}

void Collider::SetFriction(float f) {
  if (Refused(*impl_, Within(f, pt::kMaxFactor), *owner_, "friction")) return;
  friction_ = f;
  // A collider may own several fixtures, as a concave polygon is split into convex pieces, or none
  // yet. Contacts that already exist keep the friction Box2D mixed for them when they were
  // created.
  for (b2Fixture* fx : impl_->fixtures) fx->SetFriction(f);
}

void Collider::SetBounciness(float b) {
  if (Refused(*impl_, Within(b, pt::kMaxFactor), *owner_, "bounciness")) return;
  bounciness_ = b;
  for (b2Fixture* fx : impl_->fixtures) fx->SetRestitution(b);
}

// The search starts at the collider's own object, so its own body wins over an ancestor's.
Body* Collider::attachedBody() const {
  for (Object* o = owner_; o; o = o->parent())
    if (o->body()) return o->body();
  return nullptr;
}

std::vector<std::vector<Vec2>> Collider::WorldOutlines() const {
  std::vector<std::vector<Vec2>> out;
  for (const b2Fixture* f : impl_->fixtures) {
    if (f->GetType() != b2Shape::e_polygon) continue;
    const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
    std::vector<Vec2>& corners = out.emplace_back();
    // Fixture corners are stored in the body's space, which may belong to an ancestor, so the
    // body's transform is applied and not the owner's.
    for (int i = 0; i < poly->m_count; ++i) corners.push_back(FromB2(f->GetBody()->GetWorldPoint(poly->m_vertices[i])));
  }
  return out;
}

// --- Joint -------------------------------------------------------------------

Joint::Joint(Object& owner, Kind kind) : owner_(&owner), kind_(kind), impl_(std::make_unique<Impl>()) {
  impl_->self = this;
  owner.scene().physics().impl()->Register(*this);
}

Joint::~Joint() {
  if (impl_ && impl_->world) impl_->world->ForgetJoint(*impl_);
}

void Joint::SetConnectedBody(Object* other) {
  connected_ = other ? other->ref() : Ref<Object>();
  impl_->dirty = true;
  // Lets a joint that went away with its former partner be made again.
  impl_->dead = false;
}

void Joint::SetEnableCollision(bool on) {
  if (on == enableCollision_) return;
  enableCollision_ = on;
  impl_->dirty = true;
}

void Joint::SetAnchor(Vec2 a) {
  anchor_ = a;
  impl_->dirty = true;
}

namespace {
// An axis with zero scale yields 0 instead of infinity or NaN: (6, 4) divided by (2, 0) gives (3,
// 0).
Vec2 SafeDivide(Vec2 v, Vec2 s) { return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f}; }
}  // namespace

Vec2 Joint::connectedAnchor() const {
  if (!autoConfigure_) return connectedAnchor_;
  if (impl_->joint) return impl_->autoAnchor;
  // Not made yet: where the anchor would land on the connected body now.
  const Vec2 world = owner_->position() + Rotate(anchor_.Scaled(owner_->lossyScale()), owner_->rotation());
  const Object* other = connected_.get();
  if (!other) return world;
  // Undoes the other object's move, turn and scale in that order. With the other at (10, 0),
  // turned 90 degrees and scaled by 2, the world point (10, 4) becomes (0, 4), then (4, 0), then
  // (2, 0).
  return SafeDivide(Rotate(world - other->position(), -other->rotation()), other->lossyScale());
}

void Joint::SetConnectedAnchor(Vec2 a) {
  connectedAnchor_ = a;
  // While automatic configuration is on, the value is stored but plays no part, so there is no
  // need to remake the joint.
  if (!autoConfigure_) impl_->dirty = true;
}

// --- PhysicsWorld ------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const { return FromB2(impl_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 g) {
  if (!Within(g, physics_tuning::kMaxSpeed)) {
    LogError("physics: refused gravity");
    return;
  }
  impl_->world.SetGravity(ToB2(g));
}

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }

void PhysicsWorld::DispatchEvents() { impl_->Dispatch(); }

// Joints and colliders go before the body, because destroying a Box2D body also destroys its
// fixtures and joints and would leave their pointers dangling.
void PhysicsWorld::Forget(Object& obj) {
  for (auto& j : obj.joints_) Forget(*j);
  for (auto& c : obj.colliders_) Forget(*c);
  if (obj.body_) Forget(*obj.body_);
}

void PhysicsWorld::Forget(Body& b) {
  if (b.impl() && b.impl()->world) b.impl()->world->ForgetBody(*b.impl());
}

void PhysicsWorld::Forget(Collider& c) {
  if (c.impl() && c.impl()->world) c.impl()->world->ForgetCollider(*c.impl());
}

void PhysicsWorld::Forget(Joint& j) {
  if (j.impl() && j.impl()->world) j.impl()->world->ForgetJoint(*j.impl());
}

bool PhysicsWorld::BodyRemovePending(const Object& o) { return o.removeBody_; }

void PhysicsWorld::WriteLocalPose(Object& o, Vec2 localPos, float localRot) {
  o.localPos_ = localPos;
  o.localRot_ = localRot;
  o.Touch();
}

const std::vector<std::unique_ptr<Collider>>& PhysicsWorld::AllColliders(const Object& o) { return o.colliders_; }
const std::vector<std::unique_ptr<Joint>>& PhysicsWorld::AllJoints(const Object& o) { return o.joints_; }

// --- queries -------------------------------------------------------------------

namespace {

// Lets a lambda serve as Box2D's callback; returning true continues the query and false ends it.
// It keeps only a reference, so the function object must outlive the query.
class AabbQuery : public b2QueryCallback {
 public:
  explicit AabbQuery(const std::function<bool(b2Fixture*)>& fn) : fn_(fn) {}
  bool ReportFixture(b2Fixture* f) override { return fn_(f); }

 private:
  const std::function<bool(b2Fixture*)>& fn_;
};

bool InMask(const Collider* c, unsigned mask) { return c && ((mask >> c->impl()->layer) & 1u); }

// Box2D reports each fixture separately, so a collider made of several pieces would otherwise be
// listed more than once.
void AddUnique(std::vector<OverlapHit>& out, Collider* c) {
  for (const auto& h : out)
    if (h.collider == c) return;
  out.push_back({&c->object(), c});
}

}  // namespace

std::vector<OverlapHit> PhysicsWorld::OverlapPoint(Vec2 p, unsigned layerMask) const {
  std::vector<OverlapHit> out;
  if (!Within(p, physics_tuning::kMaxCoordinate)) return out;  // nothing lies out there
  const b2Vec2 bp = ToB2(p);
  b2AABB box;
  box.lowerBound = bp - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = bp + b2Vec2(1e-4f, 1e-4f);
  // Held in a named std::function because AabbQuery stores a reference; a lambda passed straight
  // in would be converted to a temporary that is gone before the query runs.
  const std::function<bool(b2Fixture*)> fn = [&](b2Fixture* f) {
    Collider* c = Impl::ColliderOf(f);
    // The query box only finds candidates by their bounds; TestPoint then decides on the true
    // shape.
    if (InMask(c, layerMask) && f->TestPoint(bp)) AddUnique(out, c);
    return true;
  };
  AabbQuery q(fn);
  impl_->world.QueryAABB(&q, box);
  return out;
}

std::vector<OverlapHit> PhysicsWorld::OverlapBox(Vec2 min, Vec2 max, unsigned layerMask) const {
  std::vector<OverlapHit> out;
  if (!Within(min, physics_tuning::kMaxCoordinate) || !Within(max, physics_tuning::kMaxCoordinate)) return out;
  b2AABB box;
  // The corners may come in any order: (5, 1) and (2, 3) give the box from (2, 1) to (5, 3).
  box.lowerBound = ToB2(Vec2{std::min(min.x, max.x), std::min(min.y, max.y)});
  box.upperBound = ToB2(Vec2{std::max(min.x, max.x), std::max(min.y, max.y)});
  const b2Vec2 half = 0.5f * (box.upperBound - box.lowerBound);
  b2PolygonShape probe;
  // A box without width or height would be a degenerate polygon, so each half extent has a small
  // minimum.
  probe.SetAsBox(std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), box.GetCenter(), 0.0f);
  b2Transform identity;
  identity.SetIdentity();
  const std::function<bool(b2Fixture*)> fn = [&](b2Fixture* f) {
    Collider* c = Impl::ColliderOf(f);
    // The probe is already in world coordinates and takes the identity, while the fixture's shape
    // is in its body's space and needs that body's transform.
    if (InMask(c, layerMask) && b2TestOverlap(&probe, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
      AddUnique(out, c);
    return true;
  };
  AabbQuery q(fn);
  impl_->world.QueryAABB(&q, box);
  return out;
}

void PhysicsWorld::QueryAabb(Vec2 min, Vec2 max, unsigned layerMask,
                             const std::function<bool(const OverlapHit&)>& fn) const {
  if (!Within(min, physics_tuning::kMaxCoordinate) || !Within(max, physics_tuning::kMaxCoordinate)) return;
  b2AABB box;
  box.lowerBound = ToB2(Vec2{std::min(min.x, max.x), std::min(min.y, max.y)});
  box.upperBound = ToB2(Vec2{std::max(min.x, max.x), std::max(min.y, max.y)});
  const std::function<bool(b2Fixture*)> each = [&](b2Fixture* f) {
    Collider* c = Impl::ColliderOf(f);
    // Returns true to pass over this fixture; false would end the whole query.
    if (!InMask(c, layerMask)) return true;
    // There is no exact shape test and no removal of duplicates, so fn can get the same collider
    // once for each of its fixtures. Its return value goes straight to Box2D, and false stops the
    // search.
    return fn(OverlapHit{&c->object(), c});
  };
  AabbQuery q(each);
  impl_->world.QueryAABB(&q, box);
}

}  // namespace eng
