// The Box2D world of a screen kept in step with its objects: lazy creation of
// bodies, fixtures and joints, teleports of bodies moved by code, write-back
// of poses, frozen axes, kinematic moves, and the contact events.
#include <algorithm>
#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/PhysicsImpl.h"
#include "engine/Scene.h"

namespace eng {

using namespace physics_tuning;

namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// A value outside the three enumerators falls through the switch and is treated as dynamic.
b2BodyType ToB2Type(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

// Compares bit for bit, without tolerance: `written` is a copy of the body's own transform, so a
// body the solver left alone matches exactly and the slightest drift counts as a move.
bool SameTransform(const b2Transform& a, const b2Transform& b) {
  return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

// Brings an angle into -pi to pi, so a turn takes the short way round: -340 degrees becomes +20.
float WrapRadians(float r) {
  r = std::remainder(r, 2.0f * kPi);
  return r;
}

// Folds one value into a running stamp. The result depends on the order of the values, so the same
// objects chained differently give another stamp.
inline uint64_t Mix(uint64_t h, uint64_t v) {
  h = (h ^ v) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

// Divides per axis and gives 0 on an axis whose divisor is 0, so a flattened object stores no
// infinity: (3, 4) by (2, 0) is (1.5, 0).
Vec2 SafeDivide(Vec2 v, Vec2 s) { return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f}; }

// Gathers the fixtures of a box query into a vector owned by the caller. Returning true keeps the
// query going; the precise tests happen afterwards, outside the callback.
class CollectQuery : public b2QueryCallback {
 public:
  explicit CollectQuery(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    out_.push_back(f);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

// Moves a body by code and wakes what touches it there (blocks resting on a
// rocked boat must follow it).
void Teleport(b2Body* body, Vec2 p, float deg) {
  body->SetTransform(ToB2(p), deg * kDegToRad);
  body->SetAwake(true);
  // These are the contacts Box2D already knows of. Without the wake-up, a sleeping neighbour would
  // keep its place after its support has moved away.
  for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) ce->other->SetAwake(true);
}

// Box2D lists a joint with both of its bodies, so walking the list of `a` alone is enough. The
// kinematic overlap pass needs this because it goes round Box2D's own rule for jointed bodies.
bool JointedWithoutCollision(const b2Body* a, const b2Body* b) {
  for (const b2JointEdge* e = a->GetJointList(); e; e = e->next)
    if (e->other == b && !e->joint->GetCollideConnected()) return true;
  return false;
}

}  // namespace

// --- life of the world ---------------------------------------------------------

PhysicsWorld::Impl::Impl(Scene& s) : scene(s), world(b2Vec2(0.0f, kGravityY)) {
  world.SetContactListener(this);
  world.SetDestructionListener(this);
  world.SetContactFilter(this);
  b2BodyDef def;
  // A static body at the origin without rotation, so its local coordinates are world coordinates;
  // MakeJoint relies on that. It carries no user data, so BodyOf gives null for it.
  ground = world.CreateBody(&def);
  layerVersion_ = LayerMatrixVersion();
}

PhysicsWorld::Impl::~Impl() {
  // Components may outlive the world: cut them loose before Box2D goes.
  for (Body* b : bodies_)
    if (b) {
      Body::Impl& i = *b->impl();
      i.world = nullptr;
      i.b2 = nullptr;
      i.constraint = nullptr;
    }
  for (Collider* c : colliders_)
    if (c) {
      Collider::Impl& i = *c->impl();
      i.world = nullptr;
      i.fixtures.clear();
      i.ownStatic = nullptr;
    }
  for (Joint* j : joints_)
    if (j) {
      j->impl()->world = nullptr;
      j->impl()->joint = nullptr;
    }
  // The Box2D world is a member and is destroyed after this body has run, so it must no longer
  // hold this object as its listener.
  world.SetContactListener(nullptr);
  world.SetDestructionListener(nullptr);
  world.SetContactFilter(nullptr);
}

// Only enters the body in the list. Its Box2D counterpart is made by the next SyncBodies, when the
// object's pose is known.
void PhysicsWorld::Impl::Register(Body& b) {
  Body::Impl& i = *b.impl();
  i.world = this;
  // Bodies, colliders and joints draw from one counter that starts at 1, which leaves 0 free to
  // mean "own static body" in a collider's attachedSerial.
  i.serial = nextSerial_++;
  i.tag = {true, &i};
  i.index = static_cast<int>(bodies_.size());
  bodies_.push_back(&b);
  // The new body may sit above bodies registered earlier, so the parents-first order has to be
  // made again.
  orderDirty_ = true;
}

void PhysicsWorld::Impl::Register(Collider& c) {
  Collider::Impl& i = *c.impl();
  i.world = this;
  i.serial = nextSerial_++;
  i.index = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
}

void PhysicsWorld::Impl::Register(Joint& j) {
  Joint::Impl& i = *j.impl();
  i.world = this;
  i.serial = nextSerial_++;
  i.tag = {false, &i};
  i.index = static_cast<int>(joints_.size());
  joints_.push_back(&j);
}

void PhysicsWorld::Impl::ForgetBody(Body::Impl& bi) {
  if (bi.b2) {
    // An explicit DestroyJoint does not call SayGoodbye, so the pointer is cleared by hand.
    if (bi.constraint) world.DestroyJoint(bi.constraint);
    bi.constraint = nullptr;
    b2Body* b = bi.b2;
    // Cleared before the body goes, so that nothing reached from the callbacks finds a body that
    // is being destroyed.
    bi.b2 = nullptr;
    // Box2D says goodbye to the joints and fixtures on it; their owners let go.
    world.DestroyBody(b);
  }
  if (bi.index >= 0 && bi.index < static_cast<int>(bodies_.size()) && bodies_[bi.index] == bi.self) {
    // The slot is emptied, not erased, which keeps the indices of the other bodies right until
    // Compact closes the gap.
    bodies_[bi.index] = nullptr;
    holes_ = true;
  }
  // Both work lists hold plain pointers to this Impl and would dangle if it stayed in them.
  if (bi.inRefresh) refresh_.erase(std::remove(refresh_.begin(), refresh_.end(), &bi), refresh_.end());
  moves_.erase(std::remove(moves_.begin(), moves_.end(), &bi), moves_.end());
  bi.inRefresh = false;
  bi.world = nullptr;
}

void PhysicsWorld::Impl::ForgetCollider(Collider::Impl& ci) {
  // Goes first: destroying the fixtures ends their contacts, and EndContact still needs the
  // collider's serial to find the pair.
  DropFixtures(ci);
  if (ci.index >= 0 && ci.index < static_cast<int>(colliders_.size()) && colliders_[ci.index] == ci.self) {
    colliders_[ci.index] = nullptr;
    holes_ = true;
  }
  const Collider* self = ci.self;
  events_.erase(
      std::remove_if(events_.begin(), events_.end(), [&](const Event& e) { return e.ca == self || e.cb == self; }),
      events_.end());
  // Dispatch may be walking this list by index, with this call coming from one of its handlers.
  // Entries are therefore blanked, not erased, and Dispatch tests for that before it goes on.
  for (Event& e : dispatching_)
    if (e.ca == self || e.cb == self) e.ca = e.cb = nullptr;
  ci.world = nullptr;
}

void PhysicsWorld::Impl::ForgetJoint(Joint::Impl& ji) {
  DestroyJoint(ji);
  if (ji.index >= 0 && ji.index < static_cast<int>(joints_.size()) && joints_[ji.index] == ji.self) {
    joints_[ji.index] = nullptr;
    holes_ = true;
  }
  ji.world = nullptr;
}

// Box2D calls this only for joints that die along with one of their bodies, not for those passed
// to DestroyJoint. The tag tells which kind of owner has to let go.
void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
  auto* tag = reinterpret_cast<JointTag*>(joint->GetUserData().pointer);
  if (!tag) return;
  if (tag->constraint) {
    static_cast<Body::Impl*>(tag->owner)->constraint = nullptr;
  } else {
    auto* ji = static_cast<Joint::Impl*>(tag->owner);
    ji->joint = nullptr;
    // Keeps SyncJoints from making the joint again, even if the component itself lives on.
    ji->dead = true;
  }
}

// Runs when a body is destroyed with fixtures still on it. Clearing `attached` makes the next
// AttachCollider build the shapes anew, on the next body up the hierarchy or on a static body of
// the collider's own.
void PhysicsWorld::Impl::SayGoodbye(b2Fixture* fixture) {
  Collider* c = ColliderOf(fixture);
  if (!c) return;
  auto& v = c->impl()->fixtures;
  v.erase(std::remove(v.begin(), v.end(), fixture), v.end());
  c->impl()->attached = false;
}

void PhysicsWorld::Impl::Compact() {
  // Must run before the sync passes, which use the list entries without a null test. Erasing keeps
  // the order, so only the indices need renewing.
  if (!holes_) return;
  holes_ = false;
  std::erase(bodies_, nullptr);
  std::erase(colliders_, nullptr);
  std::erase(joints_, nullptr);
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->impl()->index = static_cast<int>(i);
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->impl()->index = static_cast<int>(i);
  for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->impl()->index = static_cast<int>(i);
}

// --- one step ----------------------------------------------------------------------

void PhysicsWorld::Impl::Step(float dt) {
  inStep_ = true;
  Compact();
  if (layerVersion_ != LayerMatrixVersion()) {
    layerVersion_ = LayerMatrixVersion();
    // Box2D remembers its filter decision for existing contacts. Refilter makes it ask
    // ShouldCollide again, so a change of the matrix also reaches pairs that are already close.
    for (Collider* c : colliders_)
      for (b2Fixture* f : c->impl()->fixtures) f->Refilter();
  }
  // Bodies come first because colliders attach to them, and joints need both of their bodies.
  SyncBodies(dt);
  SyncColliders();
  SyncJoints();
  // Mass last: Box2D recomputes it whenever fixtures or the type change.
  for (size_t i = 0; i < refresh_.size(); ++i) {
    refresh_[i]->inRefresh = false;
    RefreshDynamics(*refresh_[i]);
    // Asked a second time because RefreshDynamics has just measured minExtent; the check in
    // SyncBodies still used the old size.
    UpdateBullet(*refresh_[i], dt);
  }
  refresh_.clear();

  // With dt 0 nothing is simulated and the divisions by dt are avoided. The `moving` and `turning`
  // flags stay set, so the targets wait for the next step that has a length.
  if (dt > 0.0f) {
    for (Body::Impl* bi : moves_) {
      b2Body* body = bi->b2;
      // The move borrows the body's velocity for a single step; what code had set comes back
      // afterwards.
      bi->savedVelocity = body->GetLinearVelocity();
      bi->savedAngularVelocity = body->GetAngularVelocity();
      // The velocity that covers the distance in this one step: from x = 1 to 1.5 with dt = 0.02
      // it is 25 units/s. Moving by velocity, unlike a teleport, lets the body push what it meets.
      if (bi->moving) body->SetLinearVelocity((1.0f / dt) * (ToB2(bi->moveTarget) - body->GetPosition()));
      // Wrapped so that going from 350 to 10 degrees turns by +20, not by -340.
      if (bi->turning) body->SetAngularVelocity(WrapRadians(bi->turnTarget * kDegToRad - body->GetAngle()) / dt);
      body->SetAwake(true);
    }
    world.Step(dt, kVelocityIterations, kPositionIterations);
    for (Body::Impl* bi : moves_) {
      if (bi->moving) bi->b2->SetLinearVelocity(bi->savedVelocity);
      if (bi->turning) bi->b2->SetAngularVelocity(bi->savedAngularVelocity);
      bi->moving = bi->turning = false;
    }
  }
  moves_.clear();

  // Poses go to the objects before the overlap pass.
  WriteBack();
  FindKinematicOverlaps();
  // Held pairs that did not touch again in time have ended.
  std::erase_if(heldKeys_, [&](uint64_t key) {
    auto it = pairs_.find(key);
    // Either the pair is gone altogether, or BeginContact saw it touch again and cleared the hold.
    if (it == pairs_.end() || it->second.holdUntil == 0) return true;
    if (it->second.holdUntil > stepIndex_) return false;
    if (it->second.contacts == 0)
      pairs_.erase(it);
    else
      it->second.holdUntil = 0;
    return true;
  });
  ++stepIndex_;
  inStep_ = false;
}

// Note the sense: true means refused. Refusals are counted even when they are not logged, and the
// 20th line is the last and says so.
bool PhysicsWorld::Impl::Refuse(bool usable, const Object& o, std::string_view what) {
  if (usable) return false;
  ++refusals_;
  if (refusals_ <= kLoggedRefusals)
    LogError("physics: refused " + std::string(what) + " of \"" + o.name() + "\"" +
             (refusals_ == kLoggedRefusals ? " (further refusals on this screen are not logged)" : ""));
  return true;
}

namespace {
// A pose Box2D can take.
bool UsablePose(Vec2 p, float deg) { return Within(p, kMaxCoordinate) && Within(deg, kMaxAngle); }
}  // namespace

void PhysicsWorld::Impl::SyncBodies(float dt) {
  // For each body this makes the Box2D body if there is none, or else compares chain stamps and
  // looks at the pose only when something in the chain has changed.
  for (Body* b : bodies_) {
    Body::Impl& bi = *b->impl();
    Object& o = b->object();
    const ChainStamp st = StampOf(o);
    if (!bi.b2) {
      // A body already on its way out is never made.
      if (PhysicsWorld::BodyRemovePending(o)) continue;
      // Made once the object stands somewhere Box2D can hold it.
      if (Refuse(UsablePose(o.position(), o.rotation()), o, "position or rotation")) continue;
      CreateBody(bi, st);
    } else if (st.sig != bi.sig) {
      // Stored before the pose is checked, so a refused pose of an existing body is reported once
      // per change and not in every step.
      bi.sig = st.sig;
      // The object was put under another parent, so its place in the parents-first order may be
      // wrong.
      if (st.depth != bi.depth) {
        bi.depth = st.depth;
        orderDirty_ = true;
      }
      // Code moved the object (or a parent): teleport.
      b2Body* body = bi.b2;
      const Vec2 p = o.position();
      const float r = o.rotation();
      const Vec2 d = p - FromB2(body->GetPosition());
      if (Refuse(UsablePose(p, r), o, "position or rotation")) {
        // The body stays where it was.
      } else if (d.Length() > kTeleportDistance ||
                 std::fabs(WrapAngle(r - body->GetAngle() * kRadToDeg)) > kTeleportAngle) {
        Teleport(body, p, r);
        // Without this WriteBack would take the teleport for a move by the solver and write a
        // rounded pose back over the one code has set.
        bi.written = body->GetTransform();
        // The joint that holds the frozen axes is anchored at the old place and would pull the
        // body back, so it has to be made again here.
        if (body->GetType() == b2_dynamicBody && Body::Impl::Constraints(*b) != kFreezeNone) MarkRefresh(body);
      }
    }
    b2Body* body = bi.b2;
    // Disabling a body ends its contacts without a hold, so touching again after it is enabled
    // counts as a new begin.
    if (body->IsEnabled() != st.active) body->SetEnabled(st.active);
    // The list is filled afresh in every step from the flags, which outlive it.
    if (bi.moving || bi.turning) moves_.push_back(&bi);
    UpdateBullet(bi, dt);
  }
  if (orderDirty_) {
    // Parents before children, so that write-back sees parents' new poses.
    orderDirty_ = false;
    // Done after the loop, because the loop runs over this very list and is also what raises the
    // flag. Equal depths go by serial, which keeps the order of registration.
    std::stable_sort(bodies_.begin(), bodies_.end(), [](const Body* x, const Body* y) {
      const Body::Impl& a = *x->impl();
      const Body::Impl& b = *y->impl();
      return a.depth != b.depth ? a.depth < b.depth : a.serial < b.serial;
    });
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->impl()->index = static_cast<int>(i);
  }
}

// Hands over everything that was set on the component before it had a Box2D body. The pose must
// have passed UsablePose.
void PhysicsWorld::Impl::CreateBody(Body::Impl& bi, const ChainStamp& st) {
  const Body& b = *bi.self;
  const Object& o = b.object();
  b2BodyDef def;
  def.type = ToB2Type(Body::Impl::Type(b));
  def.position = ToB2(o.position());
  def.angle = o.rotation() * kDegToRad;
  def.linearVelocity = ToB2(bi.pendingVelocity);
  def.angularVelocity = bi.pendingAngularVelocity * kDegToRad;
  def.linearDamping = bi.linearDamping;
  def.angularDamping = bi.angularDamping;
  def.gravityScale = Body::Impl::GravityScale(b);
  def.bullet = Body::Impl::Bullet(b);
  def.enabled = st.active;
  // Box2D keeps this address, so the Impl must stay where it is for as long as the body lives.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&bi);
  bi.b2 = world.CreateBody(&def);
  // Box2D only adds the force up here and uses it in the world step, by which time RefreshDynamics
  // has set the real mass.
  if (bi.pendingForce.x != 0.0f || bi.pendingForce.y != 0.0f) bi.b2->ApplyForceToCenter(ToB2(bi.pendingForce), true);
  if (bi.pendingTorque != 0.0f) bi.b2->ApplyTorque(bi.pendingTorque, true);
  // Cleared once handed over, so that a body made again later does not get the same push twice.
  bi.pendingVelocity = {};
  bi.pendingAngularVelocity = 0.0f;
  bi.pendingForce = {};
  bi.pendingTorque = 0.0f;
  bi.written = bi.b2->GetTransform();
  // Together with `written` this marks object and body as equal, so the next sync does not
  // teleport.
  bi.sig = st.sig;
  bi.depth = st.depth;
  orderDirty_ = true;
  // Needed even without colliders: mass and frozen axes are set nowhere else.
  MarkRefresh(bi.b2);
}

void PhysicsWorld::Impl::UpdateBullet(Body::Impl& bi, float dt) {
  b2Body* body = bi.b2;
  // A bullet flag set by code wins; only bodies without it are switched automatically.
  if (!body || body->GetType() != b2_dynamicBody || Body::Impl::Bullet(*bi.self)) return;
  const float travel = body->GetLinearVelocity().Length() * dt;
  // With a smallest side of 0.5 and dt = 0.02 the limit is 0.25 units per step, or 12.5 units/s. A
  // body without solid shapes has extent 0 and never counts as fast.
  const bool fast = bi.minExtent > 0.0f && travel > kAutoBulletShare * bi.minExtent;
  if (body->IsBullet() != fast) body->SetBullet(fast);
}

// Queues a body for RefreshDynamics, at most once. The ground and the colliders' own static bodies
// have no Impl and are passed over.
void PhysicsWorld::Impl::MarkRefresh(b2Body* b) {
  Body::Impl* bi = b ? BodyOf(b) : nullptr;
  if (!bi || bi->inRefresh) return;
  bi->inRefresh = true;
  refresh_.push_back(bi);
}

void PhysicsWorld::Impl::RefreshDynamics(Body::Impl& bi) {
  b2Body* body = bi.b2;
  if (!body) return;
  const Body& b = *bi.self;
  // The old joint goes in any case: a new one is anchored at the present centre, and the settings
  // may call for another kind or for none.
  if (bi.constraint) {
    world.DestroyJoint(bi.constraint);
    bi.constraint = nullptr;
  }
  const bool dynamic = Body::Impl::Type(b) == BodyType::Dynamic;
  const unsigned f = dynamic ? Body::Impl::Constraints(b) : kFreezeNone;
  // Only for rotation frozen alone; together with a frozen position the weld or prismatic joint
  // holds the angle. The call can make Box2D recompute the mass, so ApplyMass has to follow it.
  body->SetFixedRotation(f == kFreezeRotation);
  ApplyMass(bi);
  const bool fx = f & kFreezePositionX, fy = f & kFreezePositionY, fr = f & kFreezeRotation;
  if (!fx && !fy) return;
  // Frozen axes are joints to the ground, solved with the contacts.
  const b2Vec2 c = body->GetWorldCenter();
  const uintptr_t tag = reinterpret_cast<uintptr_t>(&bi.tag);
  if (fx && fy) {
    if (fr) {
      // Everything is frozen: the weld holds position and angle.
      b2WeldJointDef d;
      d.Initialize(ground, body, c);
      d.userData.pointer = tag;
      bi.constraint = world.CreateJoint(&d);
    } else {
      // The position is pinned at the centre of mass, and the body can still spin about it.
      b2RevoluteJointDef d;
      d.Initialize(ground, body, c);
      d.userData.pointer = tag;
      bi.constraint = world.CreateJoint(&d);
    }
    return;
  }
  const b2Vec2 axis = fx ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f);  // the free direction
  if (fr) {
    // Slides along the free axis and does not turn.
    b2PrismaticJointDef d;
    d.Initialize(ground, body, c, axis);
    d.userData.pointer = tag;
    bi.constraint = world.CreateJoint(&d);
  } else {
    b2WheelJointDef d;  // no spring: free along the axis, free to turn
    d.Initialize(ground, body, c, axis);
    d.stiffness = 0.0f;
    d.damping = 0.0f;
    d.userData.pointer = tag;
    bi.constraint = world.CreateJoint(&d);
  }
}

void PhysicsWorld::Impl::ApplyMass(Body::Impl& bi) {
  b2Body* body = bi.b2;
  if (!body) return;
  // Smallest extent of the solid shapes, for the automatic bullet flag.
  b2AABB box;
  bool any = false;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    b2AABB a;
    // Measured with an identity transform, in the body's own frame, so the size does not change as
    // the body turns.
    f->GetShape()->ComputeAABB(&a, b2Transform(b2Vec2_zero, b2Rot(0.0f)), 0);
    if (any)
      box.Combine(a);
    else
      box = a;
    any = true;
  }
  // The shorter side of the box around all solid shapes together: about 0.5 for a plank of 2 by
  // 0.5.
  bi.minExtent = any ? std::min(box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y) : 0.0f;

  if (body->GetType() != b2_dynamicBody) return;
  // Spread the set mass like the shapes (solid ones, else triggers).
  float m = 0.0f, inertia = 0.0f;
  b2Vec2 center(0.0f, 0.0f);
  // The second pass, over triggers, runs only if the solid shapes gave no mass.
  for (int pass = 0; pass < 2 && m <= 0.0f; ++pass) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      if (f->IsSensor() != (pass == 1)) continue;
      b2MassData d;
      // At density 1 the mass is simply the area, so larger shapes weigh more in the centre and
      // the inertia.
      f->GetShape()->ComputeMass(&d, 1.0f);
      m += d.mass;
      center += d.mass * d.center;
      inertia += d.I;
    }
  }
  const float target = std::max(Body::Impl::Mass(*bi.self), kMinMass);
  b2MassData md;
  md.mass = target;
  if (m > 0.0f) {
    md.center = (1.0f / m) * center;
    // Shapes with a total area of 4 on a body of mass 2 get half of the summed inertia.
    md.I = inertia * (target / m);  // about the body origin; scales with the mass
  } else {
    md.center.SetZero();
    md.I = target * kBareInertiaPerKg;
  }
  // Box2D subtracts mass times squared centre distance to get the inertia about the centre, and
  // that must stay positive. For mass 2 and centre (3, 0) the value must exceed 18; otherwise it
  // is set to about 18.08.
  if (md.I <= target * b2Dot(md.center, md.center)) md.I = target * (b2Dot(md.center, md.center) + kBareInertiaPerKg);
  body->SetMassData(&md);
}

// --- colliders ---------------------------------------------------------------------

void PhysicsWorld::Impl::SyncColliders() {
  for (Collider* c : colliders_) AttachCollider(*c);
}

void PhysicsWorld::Impl::AttachCollider(Collider& c) {
  Collider::Impl& ci = *c.impl();
  // Colliders about to be removed lose their shapes at once, not when the component finally goes.
  if (c.removePending()) {
    if (!ci.fixtures.empty() || ci.ownStatic) DropFixtures(ci);
    return;
  }
  const Object& o = c.object();
  // One walk up: shown or not, world scale, the body that holds the
  // collider, and a stamp of the objects in between.
  uint64_t rel = 0x2545F4914F6CDD1Dull;
  Vec2 scale{1.0f, 1.0f};
  bool active = true;
  Body* holder = nullptr;
  const Object* holderObj = nullptr;
  // The walk goes on to the root even after a body is found, since every ancestor counts for the
  // scale and for being active.
  for (const Object* x = &o; x; x = x->parent()) {
    if (!x->activeSelf()) active = false;
    scale = scale.Scaled(x->localScale());
    if (!holder) {
      Body* b = x->body();
      // A body that has no Box2D body yet is passed over, and its object goes into the stamp like
      // any other.
      if (b && b->impl()->b2) {
        holder = b;
        holderObj = x;
      } else {
        // The address catches a change of parent, the version a change of transform. The body's
        // object and those above it are left out, so moving the body does not rebuild its
        // colliders.
        rel = Mix(Mix(rel, reinterpret_cast<uintptr_t>(x)), x->transformVersion());
      }
    }
  }
  if (!active) {
    // Not quiet: being hidden ends the contacts, and being shown again may begin them anew.
    if (!ci.fixtures.empty() || ci.ownStatic) DropFixtures(ci);
    return;
  }
  if (o.layer() != ci.layer) {
    // Stored before Refilter, because ShouldCollide reads the layer from here.
    ci.layer = o.layer();
    for (b2Fixture* f : ci.fixtures) f->Refilter();
  }
  if (holder) {
    const Body::Impl& hi = *holder->impl();
    // The usual case: same body, same place on it, same scale and settings. The body is compared
    // by serial and not by address, since a new body may land where an old one was.
    if (ci.attached && !ci.ownStatic && ci.attachedSerial == hi.serial && ci.relSig == rel && ci.scale == scale &&
        !ci.geomDirty)
      return;
    if (ci.ownStatic) {
      // The collider moves from its own static body to a real one; pairs that go on touching
      // should not begin again.
      Quietly([&] { DropFixtures(ci); });
    }
    Vec2 relPos;
    float relRot = 0.0f;
    if (holderObj != &o) {
      // The offset in the body's frame. For a body at (1, 1) turned by 90 degrees and a collider
      // at (1, 3), the world offset (0, 2) becomes (2, 0).
      relPos = Rotate(o.position() - holderObj->position(), -holderObj->rotation());
      relRot = o.rotation() - holderObj->rotation();
    }
    BuildFixtures(c, hi.b2, relPos, relRot, scale);
    ci.attachedSerial = hi.serial;
  } else {
    // A mere change of position is no reason to rebuild: the static body is moved and keeps its
    // fixtures.
    bool rebuild = ci.geomDirty || ci.scale != scale;
    if (Refuse(UsablePose(o.position(), o.rotation()), o, "position or rotation")) {
      if (ci.ownStatic) return;  // stays where it was
      // Without an own static body these shapes still hang on a former body, where they no longer
      // belong.
      if (!ci.fixtures.empty()) Quietly([&] { DropFixtures(ci); });
      return;  // made once it stands somewhere usable
    }
    if (!ci.ownStatic || !ci.attached) {
      if (!ci.fixtures.empty() || ci.ownStatic) Quietly([&] { DropFixtures(ci); });
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(o.position());
      def.angle = o.rotation() * kDegToRad;
      // Has no user data, so MarkRefresh ignores it.
      ci.ownStatic = world.CreateBody(&def);
      // The new body is empty, whatever the settings say.
      rebuild = true;
    } else if (ci.relSig != rel) {
      const Vec2 p = o.position();
      const float r = o.rotation();
      b2Body* s = ci.ownStatic;
      if ((p - FromB2(s->GetPosition())).Length() > kTeleportDistance ||
          std::fabs(WrapAngle(r - s->GetAngle() * kRadToDeg)) > kTeleportAngle)
        Teleport(s, p, r);
    }
    if (rebuild) BuildFixtures(c, ci.ownStatic, {}, 0.0f, scale);
    ci.attachedSerial = 0;
  }
  // Recorded even if BuildFixtures refused or made nothing, so a bad size is tried and reported
  // once per change and not in every step.
  ci.relSig = rel;
  ci.scale = scale;
  ci.geomDirty = false;
  ci.attached = true;
}

// Works out and checks the new shape in full before touching the old one, so a refused or
// vanishing shape can leave the last good one in place.
void PhysicsWorld::Impl::BuildFixtures(Collider& c, b2Body* target, Vec2 relPos, float relRot, Vec2 scale) {
  Collider::Impl& ci = *c.impl();
  const Vec2 abs{std::fabs(scale.x), std::fabs(scale.y)};
  // Box2D bodies have no scale, so it is baked into the points: scaled, turned, then shifted. With
  // scale (2, 1), a turn of 90 degrees and relPos (0, 3), the point (1, 0) goes through (2, 0) and
  // (0, 2) to (0, 5).
  const auto place = [&](Vec2 p) { return ToB2(relPos + Rotate(p.Scaled(scale), relRot)); };

  b2PolygonShape box;
  b2CircleShape circle;
  std::vector<std::vector<b2Vec2>> pieces;
  bool usable = false;
  switch (c.shape()) {
    case ColliderShape::Box: {
      // A mirrored box is still the same box, so its extents drop the sign; the offset keeps it
      // and does change sides.
      const float hx = 0.5f * std::fabs(c.size().x) * abs.x, hy = 0.5f * std::fabs(c.size().y) * abs.y;
      if (hx >= kMinShapeExtent && hy >= kMinShapeExtent) {
        box.SetAsBox(hx, hy, place(c.offset()), relRot * kDegToRad);
        usable = true;
      }
      break;
    }
    case ColliderShape::Circle: {
      // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 under scale (2,
      // 3) gives 1.5.
      const float r = std::fabs(c.radius()) * std::max(abs.x, abs.y);
      if (r >= kMinShapeExtent) {
        circle.m_p = place(c.offset());
        circle.m_radius = r;
        usable = true;
      }
      break;
    }
    case ColliderShape::Polygon: {
      std::vector<b2Vec2> pts;
      pts.reserve(c.points().size());
      for (Vec2 p : c.points()) pts.push_back(place(p));
      // The outline is checked before it is cut into pieces (the cutting needs usable numbers).
      bool inRange = true;
      for (b2Vec2 q : pts) inRange = inRange && Within(FromB2(q), kMaxCoordinate);
      // Leaving the switch here keeps `usable` false, which leads to the branch that may keep the
      // last shape.
      if (Refuse(inRange, c.object(), "collider size, offset or scale")) break;
      // A mirror turns the outline clockwise; ConvexPieces puts it back.
      ConvexPieces(std::move(pts), pieces);
      usable = !pieces.empty();
      break;
    }
  }
  if (usable) {
    bool inRange = Within(relPos, kMaxCoordinate) && Within(relRot, kMaxAngle);
    switch (c.shape()) {
      case ColliderShape::Box:
        // The corners already include offset and rotation, so a small box placed too far away is
        // caught as well.
        for (int i = 0; i < box.m_count; ++i) inRange = inRange && Within(FromB2(box.m_vertices[i]), kMaxCoordinate);
        break;
      case ColliderShape::Circle:
        inRange = inRange && Within(FromB2(circle.m_p), kMaxCoordinate) && Within(circle.m_radius, kMaxCoordinate);
        break;
      case ColliderShape::Polygon: break;  // checked above
    }
    if (Refuse(inRange, c.object(), "collider size, offset or scale")) usable = false;
  }
  if (!usable) {
    // Scaled to nothing (or refused): keep the last shape on this body, else have none.
    if (!ci.fixtures.empty() && ci.fixtures.front()->GetBody() == target) return;
    for (b2Fixture* f : ci.fixtures) {
      // The old body may differ from the target and needs its mass spread anew. It is marked
      // first, because the fixture cannot be asked once it is destroyed.
      MarkRefresh(f->GetBody());
      f->GetBody()->DestroyFixture(f);
    }
    ci.fixtures.clear();
    return;
  }

  // Remade with the same kind of contact: pairs that keep touching report no new begin.
  const bool sameKind = !ci.fixtures.empty() && ci.fixtures.front()->IsSensor() == c.isTrigger();
  const auto drop = [&] {
    for (b2Fixture* f : ci.fixtures) {
      MarkRefresh(f->GetBody());
      f->GetBody()->DestroyFixture(f);
    }
  };
  // A switch between trigger and solid is not held, so the pair can begin again as the other kind
  // of event.
  if (sameKind)
    Quietly(drop);
  else
    drop();
  ci.fixtures.clear();

  b2FixtureDef fd;
  fd.density = 0.0f;  // the body's mass is set directly
  fd.friction = c.friction();
  fd.restitution = c.bounciness();
  fd.isSensor = c.isTrigger();
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  switch (c.shape()) {
    case ColliderShape::Box:
      fd.shape = &box;
      // Box2D copies the shape, so the local one may go out of scope.
      ci.fixtures.push_back(target->CreateFixture(&fd));
      break;
    case ColliderShape::Circle:
      fd.shape = &circle;
      ci.fixtures.push_back(target->CreateFixture(&fd));
      break;
    case ColliderShape::Polygon:
      // One fixture for each convex piece. Their contacts are counted per pair of colliders, so
      // the pieces still report a single begin.
      for (const auto& piece : pieces) {
        b2PolygonShape poly;
        poly.Set(piece.data(), static_cast<int32>(piece.size()));
        fd.shape = &poly;
        ci.fixtures.push_back(target->CreateFixture(&fd));
      }
      break;
  }
  // The smallest extent and the spread of the mass depend on the shapes.
  MarkRefresh(target);
  // A resting body would never notice its new shape (a swelling trigger finds
  // nothing until the body wakes).
  if (target->GetType() != b2_staticBody) target->SetAwake(true);
}

// Whether the ended contacts are forgotten or held for a while depends on the caller having
// wrapped this in Quietly.
void PhysicsWorld::Impl::DropFixtures(Collider::Impl& ci) {
  for (b2Fixture* f : ci.fixtures) {
    b2Body* b = f->GetBody();
    MarkRefresh(b);
    b->DestroyFixture(f);
  }
  ci.fixtures.clear();
  if (ci.ownStatic) {
    // The fixtures are already gone, so this does not call SayGoodbye for them.
    world.DestroyBody(ci.ownStatic);
    ci.ownStatic = nullptr;
  }
  ci.attached = false;
}

// --- joints ------------------------------------------------------------------------

void PhysicsWorld::Impl::SyncJoints() {
  for (Joint* j : joints_) {
    Joint::Impl& ji = *j->impl();
    if (j->removePending()) {
      DestroyJoint(ji);
      continue;
    }
    // A joint still waiting for a body, or one that was refused, has a null pointer and is tried
    // again in each step.
    if ((ji.joint && !ji.dirty) || ji.dead) continue;
    Body* own = j->object().body();
    b2Body* a = own ? own->impl()->b2 : nullptr;
    b2Body* b = ground;
    const Ref<Object> other = j->connectedBody();
    // A reference never set means the ground. One that is set but no longer resolves means the
    // connected object has gone.
    if (other.raw()) {
      Object* ob = other.get();
      if (!ob) {
        // The connected object is gone: so is the joint.
        DestroyJoint(ji);
        ji.dead = true;
        continue;
      }
      // The object exists but may have no body yet; null makes the joint wait below.
      b = ob->body() ? ob->body()->impl()->b2 : nullptr;
    }
    DestroyJoint(ji);  // changed settings: remade from the present poses
    ji.dirty = false;
    if (!a || !b || a == b) continue;  // waits for both bodies
    MakeJoint(*j, a, b);
  }
}

void PhysicsWorld::Impl::MakeJoint(Joint& j, b2Body* a, b2Body* b) {
  Joint::Impl& ji = *j.impl();
  // Anchors are given in the object's unscaled space while Box2D bodies know no scale, so it is
  // multiplied in.
  const Vec2 anchorA = j.anchor().Scaled(j.object().lossyScale());
  const bool manual = !j.autoConfigureConnectedAnchor();
  // An anchor on the ground is a world position and takes no scale.
  const Vec2 anchorB =
      manual ? j.connectedAnchor().Scaled(b == ground ? Vec2{1.0f, 1.0f} : j.connectedBody()->lossyScale()) : Vec2{};
  if (Refuse(Within(anchorA, kMaxCoordinate) && Within(anchorB, kMaxCoordinate), j.object(), "joint anchor")) return;
  const b2Vec2 localA = ToB2(anchorA);
  const b2Vec2 worldA = a->GetWorldPoint(localA);
  b2Vec2 localB;
  if (b == ground) {
    if (j.autoConfigureConnectedAnchor()) ji.autoAnchor = FromB2(worldA);
    localB = j.autoConfigureConnectedAnchor() ? worldA : ToB2(j.connectedAnchor());
  } else {
    const Vec2 sB = j.connectedBody()->lossyScale();
    if (j.autoConfigureConnectedAnchor()) {
      localB = b->GetLocalPoint(worldA);
      // Stored without the scale, so that multiplying by it gives the same point again: (3, 1)
      // under scale (2, 1) is kept as (1.5, 1).
      ji.autoAnchor = SafeDivide(FromB2(localB), sB);
    } else {
      localB = ToB2(j.connectedAnchor().Scaled(sB));
    }
  }
  // Written straight into the component's field, so code reads the anchor actually in use.
  if (j.autoConfigureConnectedAnchor()) Joint::Impl::StoreConnectedAnchor(j, ji.autoAnchor);
  // Makes the present angle between the bodies the joint's zero; otherwise a weld would pull them
  // to equal angles.
  const float reference = b->GetAngle() - a->GetAngle();
  const uintptr_t tag = reinterpret_cast<uintptr_t>(&ji.tag);
  if (j.kind() == Joint::Kind::Fixed) {
    b2WeldJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = localA;
    d.localAnchorB = localB;
    d.referenceAngle = reference;
    d.stiffness = 0.0f;  // rigid
    d.damping = 0.0f;
    d.collideConnected = j.enableCollision();
    d.userData.pointer = tag;
    ji.joint = world.CreateJoint(&d);
  } else {
    b2RevoluteJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = localA;
    d.localAnchorB = localB;
    d.referenceAngle = reference;
    d.collideConnected = j.enableCollision();
    d.userData.pointer = tag;
    ji.joint = world.CreateJoint(&d);
  }
}

// Leaves `dead` alone, so a joint destroyed in order to be remade can be.
void PhysicsWorld::Impl::DestroyJoint(Joint::Impl& ji) {
  if (ji.joint) world.DestroyJoint(ji.joint);
  ji.joint = nullptr;
}

// --- after the step ------------------------------------------------------------------

void PhysicsWorld::Impl::WriteBack() {
  // The list runs parents first, so a child's local pose is worked out against a parent that
  // already stands in its new place.
  for (Body* b : bodies_) {
    Body::Impl& bi = *b->impl();
    b2Body* body = bi.b2;
    if (!body || body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
    Object& o = b->object();
    const b2Transform& xf = body->GetTransform();
    if (SameTransform(xf, bi.written)) {
      // Unmoved; a child is put back where its body is if a parent's body moved it.
      if (!o.parent() || StampOf(o).sig == bi.sig) continue;
    }
    const Vec2 wp = FromB2(xf.p);
    // Taken from the angle and not from the sine and cosine of the transform, so full turns are
    // kept.
    const float wr = body->GetAngle() * kRadToDeg;
    Vec2 lp = wp;
    float lr = wr;
    if (const Object* parent = o.parent()) {
      // For a parent at (2, 0) with scale 2 and no rotation, world (6, 0) becomes local (2, 0).
      lp = WorldAffine(*parent).Inverse().Apply(wp);
      lr = wr - parent->rotation();
    }
    PhysicsWorld::WriteLocalPose(o, lp, lr);
    bi.written = xf;
    // Read after the write, which itself changes the stamp; the next SyncBodies would otherwise
    // take it for a move by code.
    bi.sig = StampOf(o).sig;
  }
}

// The smaller serial goes into the upper half, so both orders of a pair give one key.
uint64_t PhysicsWorld::Impl::PairKey(const Collider* a, const Collider* b) {
  const uint32_t x = a->impl()->serial, y = b->impl()->serial;
  return x < y ? (uint64_t(x) << 32) | y : (uint64_t(y) << 32) | x;
}

// A held pair counts as touching although it has no contacts at the moment.
bool PhysicsWorld::Impl::Touching(uint64_t key) const {
  const auto it = pairs_.find(key);
  return it != pairs_.end() && (it->second.contacts > 0 || it->second.holdUntil >= stepIndex_);
}

void PhysicsWorld::Impl::Hold(uint64_t key) {
  // Makes the entry if there is none, so a pair known only to the overlap pass can be held too.
  PairState& st = pairs_[key];
  if (st.holdUntil == 0) heldKeys_.push_back(key);
  // Box2D makes a contact at the end of one step and reports it in the next.
  st.holdUntil = stepIndex_ + 2;
}

void PhysicsWorld::Impl::HoldOverlapPairs(b2Body* b) {
  if (manualPrev_.empty()) return;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    const Collider* c = ColliderOf(f);
    if (!c) continue;
    const uint64_t s = c->impl()->serial;
    for (uint64_t key : manualPrev_)
      if ((key >> 32) == s || (key & 0xFFFFFFFFull) == s) Hold(key);
  }
}

// Box2D makes no contacts between two bodies of which neither is dynamic;
// kinematic bodies find theirs here: a begin is a pair overlapping now that
// did not overlap after the last step.
void PhysicsWorld::Impl::FindKinematicOverlaps() {
  manualNow_.clear();
  candidates_.clear();
  for (Body* b : bodies_) {
    const Body::Impl& bi = *b->impl();
    b2Body* body = bi.b2;
    if (!body || body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      queryScratch_.clear();
      CollectQuery q(queryScratch_);
      // Box2D keeps these boxes somewhat enlarged, so the query only yields candidates;
      // b2TestOverlap decides.
      world.QueryAABB(&q, f->GetAABB(0));
      for (b2Fixture* g : queryScratch_) {
        b2Body* other = g->GetBody();
        if (other == body || other->GetType() == b2_dynamicBody) continue;
        if (other->GetType() == b2_kinematicBody) {
          const Body::Impl* oi = BodyOf(other);
          if (oi && oi->serial < bi.serial) continue;  // that body's own pass has this pair
        }
        // This pass bypasses Box2D's filtering, so layers and joints are checked by hand.
        // ShouldCollide also turns away fixtures without a collider, which PairKey below could not
        // take.
        if (!ShouldCollide(f, g) || JointedWithoutCollision(body, other)) continue;
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform())) continue;
        const uint64_t key = PairKey(ColliderOf(f), ColliderOf(g));
        manualNow_.push_back(key);
        candidates_.push_back({key, f, g});
      }
    }
  }
  if (!candidates_.empty()) {
    // The binary searches here and in BeginContact need this list sorted once it has become
    // manualPrev_. Colliders of several pieces enter the same key more than once.
    std::sort(manualNow_.begin(), manualNow_.end());
    manualNow_.erase(std::unique(manualNow_.begin(), manualNow_.end()), manualNow_.end());
    std::vector<uint64_t>& reported = queryScratchKeys_;
    reported.clear();
    for (const Candidate& cand : candidates_) {
      // Touching covers a pair whose body was dynamic until now and whose contact is still counted
      // or held.
      if (std::binary_search(manualPrev_.begin(), manualPrev_.end(), cand.key) || Touching(cand.key)) continue;
      if (std::find(reported.begin(), reported.end(), cand.key) != reported.end()) continue;
      reported.push_back(cand.key);
      QueueEvent(cand.fa, cand.fb, nullptr);
    }
  }
  manualPrev_.swap(manualNow_);
}

// Takes the place of Box2D's own category filter. Layers 2 and 5 collide if bit 5 is set in the
// mask of layer 2.
bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider* ca = ColliderOf(a);
  const Collider* cb = ColliderOf(b);
  if (!ca || !cb) return false;
  return (LayerCollisionMask(ca->impl()->layer) >> cb->impl()->layer) & 1u;
}

void PhysicsWorld::Impl::QueueEvent(b2Fixture* fa, b2Fixture* fb, b2Contact* contact) {
  Collider* ca = ColliderOf(fa);
  Collider* cb = ColliderOf(fb);
  if (!ca || !cb) return;
  Event e;
  // Weak, because the objects may be gone by the time Dispatch runs.
  e.a = ca->object().weak_from_this();
  e.b = cb->object().weak_from_this();
  e.ca = ca;
  e.cb = cb;
  e.trigger = fa->IsSensor() || fb->IsSensor();
  b2Vec2 p;
  if (contact && !e.trigger && contact->GetManifold()->pointCount > 0) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    p = wm.points[0];
  } else {
    // Triggers and pairs from the overlap pass have no contact points, so the middle between the
    // closest points of the two shapes stands in.
    b2DistanceInput in;
    in.proxyA.Set(fa->GetShape(), 0);
    in.proxyB.Set(fb->GetShape(), 0);
    in.transformA = fa->GetBody()->GetTransform();
    in.transformB = fb->GetBody()->GetTransform();
    in.useRadii = true;
    b2SimplexCache cache;
    // Zero means there is no earlier result to start from; b2Distance reads this field.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    p = 0.5f * (out.pointA + out.pointB);
  }
  e.point = FromB2(p);
  // The velocity at the point itself, spin included. It is taken now, since the solver may change
  // it before Dispatch.
  e.velA = FromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(p));
  e.velB = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(p));
  events_.push_back(std::move(e));
}

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const Collider* ca = ColliderOf(fa);
  const Collider* cb = ColliderOf(fb);
  if (!ca || !cb) return;
  const uint64_t key = PairKey(ca, cb);
  PairState& st = pairs_[key];
  // Colliders of several pieces have several contacts; only the first of them can be a begin.
  if (++st.contacts != 1) return;
  if (st.holdUntil >= stepIndex_) {  // the same pair touching again after its contact was remade
    st.holdUntil = 0;
    return;
  }
  // The overlap pass had this pair after the last step, so its begin has been dealt with.
  if (std::binary_search(manualPrev_.begin(), manualPrev_.end(), key)) return;  // already touching
  QueueEvent(fa, fb, contact);
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
  const Collider* ca = ColliderOf(contact->GetFixtureA());
  const Collider* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb) return;
  const uint64_t key = PairKey(ca, cb);
  auto it = pairs_.find(key);
  // The pair ends only with its last contact; a piece parting while another still touches changes
  // nothing but the count.
  if (it == pairs_.end() || --it->second.contacts > 0) return;
  it->second.contacts = 0;
  if (quiet_)
    Hold(key);
  else
    pairs_.erase(it);
}

// --- events ----------------------------------------------------------------------------

namespace {
// Calls fn on the behaviours present at the start. One added by a handler does not get this event,
// and the second bound covers a list that shrinks meanwhile.
template <class F>
void Deliver(Object& o, F&& fn) {
  if (!o.activeInHierarchy()) return;
  const size_t n = o.behaviours().size();
  for (size_t i = 0; i < n && i < o.behaviours().size(); ++i) fn(*o.behaviours()[i]);
}
}  // namespace

void PhysicsWorld::Impl::Dispatch() {
  // Events queued by the handlers land in the other list and wait for the next Dispatch.
  dispatching_.swap(events_);
  events_.clear();
  for (size_t i = 0; i < dispatching_.size(); ++i) {
    // A copy, since ForgetCollider may blank the entry while the handlers run.
    const Event e = dispatching_[i];
    if (!e.ca || !e.cb) continue;
    // The locks keep both objects alive until their handlers are done.
    const auto a = e.a.lock();
    const auto b = e.b.lock();
    if (!a || !b) continue;
    if (e.trigger) {
      Deliver(*a, [&](Behaviour& h) { h.RunTriggerEnter(*e.cb); });
      // The handlers of the first object may have removed either collider. ForgetCollider blanks
      // both pointers, so testing one is enough.
      if (dispatching_[i].ca) Deliver(*b, [&](Behaviour& h) { h.RunTriggerEnter(*e.ca); });
    } else {
      // Each side gets the other's velocity as seen from itself: with A at (2, 0) and B at rest, A
      // receives (-2, 0) and B (2, 0).
      const Collision forA{b.get(), e.cb, e.ca, e.point, e.velB - e.velA};
      Deliver(*a, [&](Behaviour& h) { h.RunCollisionBegin(forA); });
      const Collision forB{a.get(), e.ca, e.cb, e.point, e.velA - e.velB};
      if (dispatching_[i].ca) Deliver(*b, [&](Behaviour& h) { h.RunCollisionBegin(forB); });
    }
  }
  dispatching_.clear();
}

}  // namespace eng
