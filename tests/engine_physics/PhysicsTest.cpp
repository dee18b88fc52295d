// Rigid bodies, colliders, joints, layers and contact events of the engine's
// physics, driven through whole scene frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/PhysicsImpl.h"
#include "engine/Scene.h"
#include "support/LogLines.h"

namespace {

using eng::BodyType;
using eng::Object;
using eng::Vec2;

// Builds small scenes of boxes, triggers and joints, advances them in fixed steps of 1/60 s, and
// compares the outcome with numbers worked out from the geometry. The fixture supplies a scene and
// helpers that place objects in it; forces, moves and setting changes go in between frames, and
// results are read after enough frames have run. Recorder sits on objects and collects the contact
// hooks, so a test can count enters and look at them later. Some checks reach through impl() to
// the Box2D body or world, to see sleep, mass and joints directly. Layer collision settings are
// shared beyond one scene and are reset after each test.
constexpr float kFrame = 1.0f / 60.0f;

// Writes down every contact hook it gets, with what was true at that moment.
class Recorder : public eng::Behaviour {
 public:
  struct Hit {
    std::string other;
    bool trigger;
    // Box2D locks its world while it steps, and bodies cannot be created or destroyed then. A true
    // value here means the hook ran inside the step.
    bool worldLocked;
  };
  void OnCollisionBegin(const eng::Collision& c) override {
    hits.push_back({c.other->name(), false, Locked()});
    // The copy outlives the hook, but the collider pointers in it are good only while their
    // objects exist.
    lastCollision = c;
    // Destroying comes last, because the name has to be read from the other object first.
    if (destroyOther) scene().Destroy(c.other);
  }
  void OnTriggerEnter(eng::Collider& other) override {
    hits.push_back({other.object().name(), true, Locked()});
    if (destroyOther) scene().Destroy(&other.object());
  }
  // Counts by name, so objects that share a name add up: two objects called "Block" entering once
  // each give 2. Solid contacts and trigger contacts are counted apart.
  int Count(const std::string& name, bool trigger) const {
    int n = 0;
    for (const auto& h : hits) n += h.other == name && h.trigger == trigger;
    return n;
  }
  bool Locked() const { return scene().physics().impl()->world.IsLocked(); }

  std::vector<Hit> hits;
  eng::Collision lastCollision;
  bool destroyOther = false;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // The layer matrix is changed through free functions, not through the scene, so a pair switched
  // off in one test would stay off in the next without this reset.
  void TearDown() override { eng::ResetLayerCollisions(); }

  // Sizes are full widths, not halves: a box 0.5 high at y 0.25 stands exactly on a floor whose
  // top is at 0. The scene owns the object, so the reference is dead once the object is destroyed.
  Object& Box(const std::string& name, Vec2 pos, BodyType type, Vec2 size = {0.5f, 0.5f}) {
    Object& o = scene.CreateObject(name);
    o.SetPosition(pos);
    eng::Body& b = o.AddBody();
    b.SetType(type);
    o.AddBoxCollider(size);
    return o;
  }
  // A collider with no body anywhere above it: static scenery.
  Object& Scenery(const std::string& name, Vec2 pos, Vec2 size) {
    Object& o = scene.CreateObject(name);
    o.SetPosition(pos);
    o.AddBoxCollider(size);
    return o;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.RunFrame(kFrame);
  }
  // Gives null for a body that Box2D has not been given, such as one refused for its position. The
  // object must have an engine body, as body() is followed unchecked.
  static b2Body* B2(const Object& o) { return o.body()->impl()->b2; }

  eng::Scene scene{"PhysicsTest"};
};

// --- constraints -------------------------------------------------------------

TEST_F(PhysicsTest, FrozenXBlockKeepsItsPlaceUnderASidewaysHitAndIsFreedAtOnce) {
  Scenery("Floor", {0.0f, -0.25f}, {20.0f, 0.5f});
  Object& block = Box("Block", {0.0f, 0.25f}, BodyType::Dynamic);
  block.body()->SetConstraints(eng::kFreezePositionX);
  // The ram's right edge starts at -1.7 and the block's left edge is at -0.25, a gap of 1.45. At 6
  // units a second that takes about 15 frames, well inside the 90 that run.
  Object& ram = Box("Ram", {-2.0f, 0.3f}, BodyType::Dynamic, {0.6f, 0.6f});
  ram.body()->SetMass(100.0f);
  ram.body()->SetVelocity({6.0f, 0.0f});
  for (int i = 0; i < 90; ++i) {
    // Pushing again before each frame keeps the block loaded after the first blow: 800 on a mass
    // of 100 is an acceleration of 8.
    ram.body()->AddForce({800.0f, 0.0f});
    Run(1);
  }
  EXPECT_NEAR(block.position().x, 0.0f, 0.01f);
  // In contact the ram's centre is at -0.25 - 0.3 = -0.55. Without this check the block could pass
  // the test simply by not being hit.
  EXPECT_GT(ram.position().x, -0.7f) << "the ram reached the block";

  // The block has been at rest against the ram, so releasing the freeze has to take effect on a
  // body already in contact.
  block.body()->SetConstraints(eng::kFreezeNone);
  for (int i = 0; i < 30; ++i) {
    ram.body()->AddForce({800.0f, 0.0f});
    Run(1);
  }
  EXPECT_GT(block.position().x, 0.3f);
}

TEST_F(PhysicsTest, EachConstraintCombinationHoldsExactlyItsAxes) {
  // Without gravity, motion along y can come only from the force applied below, so both axes can
  // be judged alike.
  scene.physics().SetGravity({0.0f, 0.0f});
  // The flags are bits, so counting up to kFreezeAll visits each combination, from nothing frozen
  // to everything frozen.
  for (unsigned flags = 0; flags <= eng::kFreezeAll; ++flags) {
    SCOPED_TRACE("constraints " + std::to_string(flags));
    Object& o = Box("Free" + std::to_string(flags), {3.0f * static_cast<float>(flags), 0.0f}, BodyType::Dynamic);
    o.body()->SetConstraints(flags);
    const Vec2 start = o.position();
    for (int i = 0; i < 30; ++i) {
      o.body()->AddForce({20.0f, 20.0f});
      o.body()->AddTorque(2.0f);
      Run(1);
    }
    const Vec2 moved = o.position() - start;
    // Comparing two truth values tests both directions: a frozen axis must hold still, and a free
    // one must really move. A constraint that froze too much would fail as well.
    EXPECT_EQ(std::fabs(moved.x) < 1e-3f, (flags & eng::kFreezePositionX) != 0) << moved.x;
    EXPECT_EQ(std::fabs(moved.y) < 1e-3f, (flags & eng::kFreezePositionY) != 0) << moved.y;
    EXPECT_EQ(std::fabs(o.rotation()) < 0.1f, (flags & eng::kFreezeRotation) != 0) << o.rotation();
    scene.Destroy(&o);
    Run(1);
  }
}

TEST_F(PhysicsTest, ConstraintsWaitForADynamicBody) {
  // A steered block: kinematic with x frozen, then released to physics.
  Object& block = Box("Block", {0.0f, 2.0f}, BodyType::Kinematic);
  block.body()->SetConstraints(eng::kFreezePositionX);
  Run(2);
  // A frozen position shows up as a Box2D joint on the body. The empty list proves that none is
  // made while the body is kinematic.
  EXPECT_EQ(B2(block)->GetJointList(), nullptr);
  block.body()->SetType(BodyType::Dynamic);
  // Unchecked, this speed would carry the block 1.5 units sideways in the 30 frames that follow.
  block.body()->SetVelocity({3.0f, 0.0f});
  Run(30);
  EXPECT_NEAR(block.position().x, 0.0f, 1e-3f);
  EXPECT_LT(block.position().y, 1.0f) << "falls freely along y";
}

// --- mass ------------------------------------------------------------------------

TEST_F(PhysicsTest, MassStaysAsSetThroughFixtureAndTypeChanges) {
  Object& o = Box("Block", {0.0f, 0.0f}, BodyType::Dynamic);
  o.body()->SetMass(2.5f);
  Run(1);
  EXPECT_FLOAT_EQ(B2(o)->GetMass(), 2.5f);

  o.AddCircleCollider(1.0f, {1.0f, 0.0f});  // a big extra shape
  Object& child = scene.CreateObject("Part", &o);
  child.SetLocalPosition({0.0f, 1.0f});
  child.AddBoxCollider({1.0f, 1.0f});
  Run(1);
  EXPECT_FLOAT_EQ(B2(o)->GetMass(), 2.5f);
  // Weighted by area, the circle (3.14 at x 1) outweighs the box (0.25) and the child's box (1.0),
  // both at x 0, which puts the centre near 3.14 / 4.39 = 0.72. The set mass must not pull it back
  // to the origin.
  EXPECT_GT(B2(o)->GetLocalCenter().x, 0.1f) << "the mass is spread like the shapes";

  // With no shapes left there is no area to derive a mass from, so the set value has to be kept
  // apart from the fixtures.
  o.RemoveAllColliders();
  child.RemoveAllColliders();
  Run(2);
  EXPECT_FLOAT_EQ(B2(o)->GetMass(), 2.5f);

  // Box2D works the mass out again when a body's type changes, and a kinematic body has none. No
  // frame runs before the check, so the set mass must be back at once.
  o.body()->SetType(BodyType::Kinematic);
  o.body()->SetType(BodyType::Dynamic);
  EXPECT_FLOAT_EQ(B2(o)->GetMass(), 2.5f);
  o.body()->SetMass(0.1f);
  EXPECT_FLOAT_EQ(B2(o)->GetMass(), 0.1f);
}

// --- kinematic moves and teleports -------------------------------------------------

TEST_F(PhysicsTest, MovePositionPushesWhatItMeetsATeleportDoesNot) {
  // Runs the same push twice in scenes of its own, differing only in how the pusher is moved, and
  // returns the speed the box ends up with.
  auto trial = [&](bool move) {
    eng::Scene s("Push");
    s.physics().SetGravity({0.0f, 0.0f});
    Object& pusher = s.CreateObject("Pusher");
    pusher.SetPosition({-1.0f, 0.0f});
    pusher.AddBody().SetType(BodyType::Kinematic);
    pusher.AddBoxCollider({0.5f, 0.5f});
    Object& box = s.CreateObject("Box");
    box.AddBody().SetMass(1.0f);
    box.AddBoxCollider({0.5f, 0.5f});
    s.RunFrame(kFrame);
    // The gap between the two boxes is 0.5, so at 0.05 a frame they meet after 10 of the 20 moves
    // and the rest are spent pushing.
    for (int i = 0; i < 20; ++i) {
      const Vec2 next = pusher.position() + Vec2{0.05f, 0.0f};
      if (move)
        pusher.body()->MovePosition(next);
      else
        pusher.SetPosition(next);
      s.RunFrame(kFrame);
      EXPECT_NEAR(pusher.position().x, next.x, 1e-4f);
    }
    EXPECT_NEAR(pusher.body()->velocity().x, 0.0f, 1e-6f) << "the move's velocity lasts one step";
    return box.body()->velocity().x;
  };
  // A move of 0.05 in 1/60 s is a speed of 3, which the box takes on. A teleported pusher has no
  // speed to pass on, even where it overlaps the box.
  EXPECT_GT(trial(true), 2.0f);
  EXPECT_LT(trial(false), 0.1f);
}

TEST_F(PhysicsTest, CodeMovesTeleportAndPosesComeBackThroughTheParent) {
  Object& parent = scene.CreateObject("Shape");
  parent.SetPosition({1.0f, 2.0f});
  parent.SetRotation(90.0f);
  parent.SetLocalScale({-1.0f, 1.0f});
  Object& child = scene.CreateObject("Block", &parent);
  // The parent's mirroring turns (1, 0) into (-1, 0), its 90 degrees turn that into (0, -1), and
  // its position brings the child to (1, 1) in the world. It then falls straight down, so x stays
  // 1.
  child.SetLocalPosition({1.0f, 0.0f});
  child.AddBody();
  child.AddBoxCollider({0.5f, 0.5f});
  Run(10);
  // World pose of the object is the body's, expressed through the parent.
  EXPECT_NEAR(child.position().x, B2(child)->GetPosition().x, 1e-4f);
  EXPECT_NEAR(child.position().y, B2(child)->GetPosition().y, 1e-4f);
  EXPECT_LT(child.position().y, 2.0f);
  EXPECT_NEAR(child.position().x, 1.0f, 1e-4f);

  // Moving the parent by code takes the child's body along at once.
  parent.Translate({5.0f, 0.0f});
  // Read before the next frame, so it already contains the parent's move. Only x is compared
  // afterwards, since gravity changes y during that frame.
  const Vec2 expected = child.position();
  Run(1);
  EXPECT_NEAR(B2(child)->GetPosition().x, expected.x, 1e-4f);

  // Hidden objects' bodies stop.
  child.SetActive(false);
  Run(1);
  const Vec2 hidden = child.position();
  Run(10);
  EXPECT_EQ(child.position(), hidden);
  // The Box2D body is kept and disabled, not destroyed, while its object is hidden.
  EXPECT_FALSE(B2(child)->IsEnabled());
}

TEST_F(PhysicsTest, BlocksAsleepOnARockedBoatFollowIt) {
  Object& boat = Box("Boat", {0.0f, 0.0f}, BodyType::Kinematic, {4.0f, 0.5f});
  Object& block = Box("Block", {1.5f, 0.51f}, BodyType::Dynamic);
  Run(120);
  // The test is about a sleeping block, so it stops here if the block is still awake. Box2D leaves
  // a sleeping body where it is until something wakes it.
  ASSERT_FALSE(B2(block)->IsAwake());
  const float restY = block.position().y;
  for (int i = 0; i < 100; ++i) {
    // A hundred turns of 0.1 degrees make 10 degrees, which lifts the deck at x 1.5 by about 1.5 *
    // sin(10) = 0.26. The 0.15 asked for below leaves room for some sliding.
    boat.Rotate(0.1f);
    Run(1);
  }
  EXPECT_GT(block.position().y, restY + 0.15f);
}

TEST_F(PhysicsTest, FastSmallBodiesDoNotTunnelThroughThinOnes) {
  scene.physics().SetGravity({0.0f, 0.0f});
  // The wall is dynamic on purpose: Box2D sweeps fast bodies against static ones by itself, but
  // between two dynamic bodies it does so only for those marked as bullets.
  Object& wall = Box("Wall", {2.0f, 0.0f}, BodyType::Dynamic, {0.1f, 3.0f});
  // The shot carries a momentum of 0.1 * 200 = 20, which moves this wall at about 0.02 units a
  // second, so the wall stays near x 2 for the final check.
  wall.body()->SetMass(1000.0f);
  Object& shot = scene.CreateObject("Shot");
  shot.AddBody().SetMass(0.1f);
  shot.AddCircleCollider(0.05f);
  // At this speed a 1/60 s step asks for about 3.3 units, far more than the wall's thickness of
  // 0.1.
  shot.body()->SetVelocity({200.0f, 0.0f});
  Run(10);
  EXPECT_LT(shot.position().x, 2.0f);
}

// --- colliders -------------------------------------------------------------------------

TEST_F(PhysicsTest, AMirroredParentMirrorsChildColliders) {
  Object& parent = scene.CreateObject("Ship");
  parent.SetLocalScale({-1.0f, 1.0f});
  parent.AddBody().SetType(BodyType::Kinematic);
  // The parent's scale of -1 applies to the offset too, so this box belongs at x -2 and nothing
  // may be found at +2.
  parent.AddBoxCollider({0.2f, 0.2f}, {2.0f, 0.0f});
  Object& child = scene.CreateObject("Bow", &parent);
  child.SetLocalPosition({1.0f, 0.0f});
  // A right triangle pointing to +x in its own space.
  child.AddPolygonCollider({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}});
  Run(1);
  const unsigned all = 0xFFFFFFFFu;
  EXPECT_EQ(scene.physics().OverlapPoint({-2.0f, 0.0f}, all).size(), 1u) << "box offset mirrored";
  EXPECT_TRUE(scene.physics().OverlapPoint({2.0f, 0.0f}, all).empty());
  // Mirrored, the triangle has its corners at (-1, 0), (-1.5, 0) and (-1, 0.5), which contain this
  // point. Placed but not flipped, it would reach from -1 to -0.5 and contain (-0.7, 0.1), the
  // point that must be empty below.
  const auto tip = scene.physics().OverlapPoint({-1.3f, 0.1f}, all);
  ASSERT_EQ(tip.size(), 1u) << "triangle mirrored to -x";
  // The hit names the object that owns the collider, although the shape belongs to the parent's
  // body.
  EXPECT_EQ(tip[0].object, &child);
  EXPECT_TRUE(scene.physics().OverlapPoint({-0.7f, 0.1f}, all).empty());
  EXPECT_EQ(child.colliders()[0]->attachedBody(), parent.body());
}

TEST_F(PhysicsTest, ConcavePolygonsCollideOnlyWhereTheyAre) {
  Object& l = scene.CreateObject("L");
  // Box2D polygons are convex, so this outline cannot go in as a single shape. The first two
  // points tested lie in the foot and the upright of the L.
  l.AddPolygonCollider({{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}});
  Run(1);
  const unsigned all = 0xFFFFFFFFu;
  EXPECT_FALSE(scene.physics().OverlapPoint({1.5f, 0.25f}, all).empty());
  EXPECT_FALSE(scene.physics().OverlapPoint({0.25f, 1.5f}, all).empty());
  EXPECT_TRUE(scene.physics().OverlapPoint({1.5f, 1.5f}, all).empty()) << "the hollow of the L";
}

TEST_F(PhysicsTest, RemovedCollidersStopColliding) {
  Scenery("Floor", {0.0f, -0.25f}, {20.0f, 0.5f});
  Object& block = Box("Block", {0.0f, 0.3f}, BodyType::Dynamic);
  Run(30);
  EXPECT_NEAR(block.position().y, 0.25f, 0.02f);
  // The block is resting on the floor at this moment, so losing its shape must also set it
  // falling.
  block.RemoveCollider(block.FindCollider(eng::ColliderShape::Box));
  Run(30);
  EXPECT_LT(block.position().y, -1.0f) << "falls through once its box is gone";
}

// --- layers ----------------------------------------------------------------------------

TEST_F(PhysicsTest, LayerMatrixDefaultsAndSymmetry) {
  const int pb = eng::LayerFromName("PlayerBlock"), eb = eng::LayerFromName("EnemyBlock");
  const int pw = eng::LayerFromName("PlayerWeapon"), ew = eng::LayerFromName("EnemyWeapon");
  const int def = eng::LayerFromName("Default"), ui = eng::LayerFromName("UI");
  // An unknown name gives -1, and shifting by that in the mask check below would be undefined, so
  // the test ends here.
  ASSERT_TRUE(pb >= 0 && eb >= 0 && pw >= 0 && ew >= 0 && def >= 0 && ui >= 0);
  EXPECT_EQ(eng::LayerFromName("Nope"), -1);
  EXPECT_EQ(eng::LayerName(pw), "PlayerWeapon");
  struct Case {
    int a, b;
    bool collide;
  };
  for (const Case& c :
       {Case{pw, pb, false}, Case{ew, eb, false}, Case{pw, eb, true}, Case{ew, pb, true}, Case{pw, ew, true},
        Case{pb, eb, true}, Case{def, def, true}, Case{ui, def, false}, Case{ui, ui, false}}) {
    // Each pair is asked in both orders, because a setting must not depend on which layer is named
    // first.
    EXPECT_EQ(eng::LayersCollide(c.a, c.b), c.collide) << eng::LayerName(c.a) << "/" << eng::LayerName(c.b);
    EXPECT_EQ(eng::LayersCollide(c.b, c.a), c.collide);
  }
  // Written in one order and read in the other, to show that a change reaches both halves of the
  // matrix.
  eng::SetLayersCollide(pb, eb, false);
  EXPECT_FALSE(eng::LayersCollide(eb, pb));
  EXPECT_EQ(eng::LayerMask({"PlayerBlock", "EnemyBlock"}), (1u << pb) | (1u << eb));
  const int extra = eng::DefineLayer("Water");
  // Defining a name again returns the layer it already has and does not use up another. A new
  // layer collides with the block layers but not with UI.
  EXPECT_EQ(eng::DefineLayer("Water"), extra);
  EXPECT_TRUE(eng::LayersCollide(extra, pb));
  EXPECT_FALSE(eng::LayersCollide(extra, ui));
}

TEST_F(PhysicsTest, WeaponsPassTheirOwnSidesBlocksAndHitTheOthers) {
  struct Case {
    const char* weapon;
    const char* floor;
    bool stops;
  };
  float x = 0.0f;
  std::vector<std::pair<Object*, bool>> shots;
  for (const Case& c : {Case{"PlayerWeapon", "PlayerBlock", false}, Case{"PlayerWeapon", "EnemyBlock", true},
                        Case{"EnemyWeapon", "EnemyBlock", false}, Case{"EnemyWeapon", "PlayerBlock", true}}) {
    Object& floor = Scenery("Floor", {x, 0.0f}, {1.0f, 0.5f});
    floor.SetLayer(c.floor);
    // The floor's top is at 0.25, so a stopped shot rests with its centre near 0.35, while one
    // that passes is far below after a second. That is why y above 0 tells the two apart.
    Object& shot = Box("Shot", {x, 1.0f}, BodyType::Dynamic, {0.2f, 0.2f});
    shot.SetLayer(c.weapon);
    shots.emplace_back(&shot, c.stops);
    // Lanes 3 units apart keep each shot over its own floor.
    x += 3.0f;
  }
  Run(60);
  for (auto& [shot, stops] : shots) EXPECT_EQ(shot->position().y > 0.0f, stops) << shot->LayerName();

  // A layer changed at run time takes effect in the next step.
  shots[1].first->SetLayer("PlayerBlock");
  Run(60);
  EXPECT_GT(shots[1].first->position().y, 0.0f) << "blocks rest on blocks";
  // PlayerWeapon still hits EnemyBlock here, so the shot stays up after this line alone. It is the
  // matrix change that follows that lets it drop.
  shots[1].first->SetLayer("PlayerWeapon");
  eng::SetLayersCollide(eng::LayerFromName("PlayerWeapon"), eng::LayerFromName("EnemyBlock"), false);
  Run(60);
  EXPECT_LT(shots[1].first->position().y, 0.0f) << "the matrix changed under a resting body";
}

// --- contact events -------------------------------------------------------------------

TEST_F(PhysicsTest, CollisionAndTriggerEventsReachBothSidesAfterTheStep) {
  scene.physics().SetGravity({0.0f, 0.0f});
  Object& a = Box("A", {-1.0f, 0.0f}, BodyType::Dynamic);
  Object& b = Box("B", {1.0f, 0.0f}, BodyType::Dynamic);
  auto& ra = a.Add<Recorder>();
  auto& rb = b.Add<Recorder>();
  // The facing edges are 1.5 apart, so A reaches B after about half of the 60 frames.
  a.body()->SetVelocity({3.0f, 0.0f});
  Object& gate = Scenery("Gate", {0.0f, 3.0f}, {1.0f, 1.0f});
  gate.colliders()[0]->SetTrigger(true);
  auto& rg = gate.Add<Recorder>();
  Object& c = Box("C", {0.0f, 5.0f}, BodyType::Dynamic);
  auto& rc = c.Add<Recorder>();
  // C travels 3 units, from y 5 to 2. Its top ends at 2.25, below the gate's lower edge at 2.5, so
  // it has gone all the way through.
  c.body()->SetVelocity({0.0f, -3.0f});
  Run(60);

  EXPECT_EQ(ra.Count("B", false), 1);
  EXPECT_EQ(rb.Count("A", false), 1);
  EXPECT_EQ(rg.Count("C", true), 1) << "a trigger passed through once";
  EXPECT_EQ(rc.Count("Gate", true), 1);
  for (const Recorder* r : {&ra, &rb, &rg, &rc})
    for (const auto& h : r->hits) EXPECT_FALSE(h.worldLocked) << "delivered inside the step";
  // Each side sees the collision from its own end: collider is its own, otherCollider is the one
  // it met.
  EXPECT_EQ(ra.lastCollision.collider, a.colliders()[0]);
  EXPECT_EQ(ra.lastCollision.otherCollider, b.colliders()[0]);
  // The velocity is the other's minus one's own: B stands still and A moves at 3, so A sees about
  // 0 - 3 = -3.
  EXPECT_GT(ra.lastCollision.relativeVelocity.x, -3.5f);
  EXPECT_LT(ra.lastCollision.relativeVelocity.x, -1.0f) << "the other side came at us";
}

TEST_F(PhysicsTest, DestroyingInsideAContactHookIsSafe) {
  // Everything destroys whatever it touches: the floor and five drops land
  // in the same step, two of them joined by a hinge.
  Object& floor = Scenery("Floor", {0.0f, -0.25f}, {20.0f, 0.5f});
  floor.Add<Recorder>().destroyOther = true;
  std::vector<Object*> drops;
  // The drops are 0.5 wide and 0.6 apart, so they fall without touching and land together.
  for (int i = 0; i < 5; ++i) {
    Object& d = Box("Drop", {static_cast<float>(i) * 0.6f, 1.0f}, BodyType::Dynamic);
    // Each drop destroys the floor while the floor destroys each drop, so the same object can be
    // handed to Destroy several times in one round of hooks.
    d.Add<Recorder>().destroyOther = true;
    drops.push_back(&d);
  }
  // Both ends of this hinge are destroyed in the same batch, so the joint must not be taken down
  // twice.
  drops[0]->AddHingeJoint().SetConnectedBody(drops[1]);
  Run(60);
  EXPECT_EQ(scene.FindByName("Floor"), nullptr);
  EXPECT_EQ(scene.FindByName("Drop"), nullptr);
  Run(10);
}

// Box2D makes no contact between two bodies unless at least one is dynamic, so these enters cannot
// come from its own contact list and the engine has to find the pairs itself.
TEST_F(PhysicsTest, KinematicBlocksNoticeStaticAndKinematicNeighbours) {
  // A steered shape: kinematic blocks under a bodiless parent moved by code.
  Object& shape = scene.CreateObject("Shape");
  shape.SetPosition({0.0f, 3.0f});
  std::vector<Recorder*> blocks;
  for (int i = 0; i < 2; ++i) {
    Object& b = scene.CreateObject("Block", &shape);
    b.SetLocalPosition({0.5f * static_cast<float>(i), 0.0f});
    b.AddBody().SetType(BodyType::Kinematic);
    b.AddBoxCollider({0.5f, 0.5f});
    // The trigger reaches 0.025 beyond the solid box on each side, so each block can report a
    // trigger enter and a solid collision with the same neighbour.
    b.AddBoxCollider({0.55f, 0.55f}, {}, true);
    blocks.push_back(&b.Add<Recorder>());
  }
  Object& net = Scenery("SafetyNet", {0.0f, 0.0f}, {1.0f, 0.5f});
  auto& rn = net.Add<Recorder>();
  Object& boat = Box("Boat", {0.5f, 0.0f}, BodyType::Kinematic, {1.0f, 0.5f});
  auto& rboat = boat.Add<Recorder>();
  // Steps of 0.1 bring the shape from 3 to about 0.4, where the blocks' undersides at 0.15 overlap
  // the net and boat tops at 0.25. The count of 60 ends the loop even if the shape does not move.
  for (int i = 0; i < 60 && shape.position().y > 0.45f; ++i) {
    shape.Translate({0.0f, -0.1f});
    Run(1);
  }
  Run(20);  // resting in contact: no repeats
  EXPECT_EQ(blocks[0]->Count("SafetyNet", true), 1);
  EXPECT_EQ(blocks[1]->Count("SafetyNet", true), 1);
  EXPECT_EQ(blocks[0]->Count("Boat", true), 1);
  // The blocks cover x -0.25 to 0.25 and 0.25 to 0.75. Both lie over the net and the boat, so each
  // of those hears from two blocks.
  EXPECT_EQ(rn.Count("Block", true), 2);
  EXPECT_EQ(rboat.Count("Block", true), 2);
  EXPECT_GE(blocks[0]->Count("Boat", false), 1) << "solid against solid is a collision";

  // Landing: the blocks turn dynamic while touching; no second enter.
  for (Recorder* r : blocks) r->object().body()->SetType(BodyType::Dynamic);
  // From here Box2D has contacts of its own for these pairs, and they must be taken as the ones
  // already reported.
  Run(20);
  EXPECT_EQ(blocks[0]->Count("SafetyNet", true), 1);
  EXPECT_EQ(rboat.Count("Block", true), 2);

  // Leaving and coming back is a new enter.
  boat.Translate({10.0f, 0.0f});
  Run(2);
  boat.Translate({-10.0f, 0.0f});
  Run(2);
  // The count keeps running: two enters from the first landing and two from the boat's return.
  EXPECT_EQ(rboat.Count("Block", true), 4);
}

TEST_F(PhysicsTest, RescalingATriggerKeepsItsContactsGoing) {
  // A swelling trigger (or one flickering to scale 0) does not enter again.
  Object& target = Box("Target", {0.0f, 0.0f}, BodyType::Kinematic);
  Object& cloud = scene.CreateObject("Cloud");
  cloud.AddCircleCollider(0.5f, {}, true);
  cloud.AddBody().SetType(BodyType::Dynamic);
  cloud.body()->SetGravityScale(0.0f);
  auto& r = cloud.Add<Recorder>();
  Run(2);
  ASSERT_EQ(r.Count("Target", true), 1);
  // Scale 0 leaves the circle with no area at all, and 2 gives it a radius of 1. A shape rebuilt
  // for a new size starts without contacts in Box2D, so passing those on as new would raise the
  // count.
  for (float s : {1.5f, 2.0f, 0.0f, 2.0f, 0.0f, 1.0f}) {
    cloud.SetLocalScale({s, s});
    Run(2);
  }
  EXPECT_EQ(r.Count("Target", true), 1);
  (void)target;
}

TEST_F(PhysicsTest, ASwellingTriggerOnARestingBodyFindsItsNeighbour) {
  // The crab swells around its block: the growing trigger of a child without
  // a body of its own must meet a block resting beside it, although nothing moves.
  Scenery("Floor", {0.0f, -0.5f}, {6.0f, 0.5f});
  Object& block = Box("Block", {0.0f, 0.0f}, BodyType::Dynamic);
  Object& claws = scene.CreateObject("Claws", &block);
  claws.AddCircleCollider(0.2f, {}, true);
  Object& neighbour = Box("Neighbour", {1.0f, 0.0f}, BodyType::Dynamic);
  auto& r = claws.Add<Recorder>();
  Run(180);  // long enough for both to fall asleep
  // Box2D does not update a contact whose bodies are both asleep. If either were awake, the enter
  // could come about without the growing shape having woken anything.
  ASSERT_FALSE(B2(block)->IsAwake());
  ASSERT_FALSE(B2(neighbour)->IsAwake());
  ASSERT_EQ(r.Count("Neighbour", true), 0);
  // The radius grows from 0.2 to 0.8 and the neighbour's near edge is at 0.75, so they overlap by
  // just 0.05.
  claws.SetLocalScale({4.0f, 4.0f});
  Run(3);
  EXPECT_EQ(r.Count("Neighbour", true), 1);
}

// --- joints ------------------------------------------------------------------------------

TEST_F(PhysicsTest, FixedJointHoldsBodiesTogetherUnderGravity) {
  Object& anchor = Box("Boat", {0.0f, 0.0f}, BodyType::Kinematic);
  Object& hang = Box("Block", {1.0f, 0.5f}, BodyType::Dynamic);
  hang.SetRotation(30.0f);
  hang.body()->SetMass(5.0f);
  eng::FixedJoint& j = anchor.AddFixedJoint();
  j.SetConnectedBody(&hang);
  j.SetEnableCollision(true);
  // Read the automatic anchor, switch it off and write it back (it stays put).
  const Vec2 read = j.connectedAnchor();
  // Seen from the block, the boat's centre lies at (-1, -0.5). Turned back by the block's 30
  // degrees, that is about (-1.12, 0.07) in the block's own space.
  const Vec2 expect = eng::Rotate(Vec2{-1.0f, -0.5f}, -30.0f);
  EXPECT_NEAR(read.x, expect.x, 1e-4f);
  EXPECT_NEAR(read.y, expect.y, 1e-4f);
  j.SetAutoConfigureConnectedAnchor(false);
  j.SetConnectedAnchor(read);
  Run(120);
  EXPECT_NEAR(hang.position().x, 1.0f, 0.02f);
  EXPECT_NEAR(hang.position().y, 0.5f, 0.02f);
  EXPECT_NEAR(hang.rotation(), 30.0f, 1.0f);

  // A chain of welded blocks sagging from a kinematic boat stays a chain.
  Object* prev = &anchor;
  std::vector<Object*> chain;
  for (int i = 1; i <= 4; ++i) {
    // Each link is 0.5 wide and 0.5 further left, so the chain lies edge to edge and its last link
    // starts at x -2.
    Object& b = Box("Link", {-0.5f * static_cast<float>(i), 0.0f}, BodyType::Dynamic);
    prev->AddFixedJoint().SetConnectedBody(&b);
    chain.push_back(&b);
    prev = &b;
  }
  Run(120);
  EXPECT_NEAR(chain.back()->position().x, -2.0f, 0.05f);
  EXPECT_NEAR(chain.back()->position().y, 0.0f, 0.1f);
}

TEST_F(PhysicsTest, JointsGoWithTheirBodies) {
  float x = 0.0f;
  // Makes a kinematic object with a dynamic one welded to its side. The weld alone holds the
  // second up, so whether it falls tells whether the joint still works.
  auto make = [&](const std::string& tag) {
    Object& a = Box("A" + tag, {x, 0.0f}, BodyType::Kinematic);
    Object& b = Box("B" + tag, {x + 0.5f, 0.0f}, BodyType::Dynamic);
    a.AddFixedJoint().SetConnectedBody(&b);
    x += 3.0f;
    return std::pair<Object*, Object*>{&a, &b};
  };
  auto [a1, b1] = make("1");  // connected object destroyed
  auto [a2, b2] = make("2");  // owner object destroyed
  auto [a3, b3] = make("3");  // owner's body removed
  auto [a4, b4] = make("4");  // joint removed
  Run(10);
  // Shows that all four joints were holding before they are broken in four different ways.
  for (Object* b : {b1, b2, b3, b4}) EXPECT_NEAR(b->position().y, 0.0f, 0.01f);

  scene.Destroy(b1);
  scene.Destroy(a2);
  a3->RemoveBody();
  a4->RemoveJoint(a4->joints()[0]);
  Run(30);
  EXPECT_EQ(a1->joints().size(), 1u);
  // Box2D destroys a joint together with either of its bodies. The engine's joint object stays
  // with its owner, so its pointer must be cleared and not left dangling.
  EXPECT_EQ(a1->joints()[0]->impl()->joint, nullptr);
  for (Object* b : {b2, b3, b4}) EXPECT_LT(b->position().y, -0.5f) << b->name();
  EXPECT_TRUE(a4->joints().empty());
  // The count comes from Box2D itself, so a joint left behind in the world would show even if the
  // engine had forgotten it.
  EXPECT_EQ(scene.physics().impl()->world.GetJointCount(), 0);
  // Building more joints after all that is fine.
  auto [a5, b5] = make("5");
  Run(10);
  EXPECT_NEAR(b5->position().y, 0.0f, 0.01f);
  (void)a5;
}

TEST_F(PhysicsTest, HingeTurnsAboutItsAnchor) {
  Object& post = Box("Post", {0.0f, 0.0f}, BodyType::Static);
  Object& arm = Box("Arm", {1.0f, 0.0f}, BodyType::Dynamic, {2.0f, 0.1f});
  eng::HingeJoint& h = arm.AddHingeJoint();
  // The arm is 2 long with its centre at x 1, so this local point is its left end and falls on the
  // post's centre.
  h.SetAnchor({-1.0f, 0.0f});
  h.SetConnectedBody(&post);
  float lowest = 0.0f;
  for (int i = 0; i < 90; ++i) {
    Run(1);
    lowest = std::min(lowest, arm.position().y);
    // The pinned end stays on the post while the arm swings.
    const Vec2 pin = arm.position() + eng::Rotate({-1.0f, 0.0f}, arm.rotation());
    // Turning the local anchor by the arm's rotation and adding its centre gives the pinned end in
    // the world. It is checked in each frame because drift in mid-swing could be gone by the end.
    ASSERT_NEAR(pin.x, 0.0f, 0.02f) << i;
    ASSERT_NEAR(pin.y, 0.0f, 0.02f) << i;
  }
  // The arm's centre is 1 unit from the pin, so -1 is as low as it can hang.
  EXPECT_LT(lowest, -0.9f) << "swung down about the post";
}

}  // namespace

// --- the boundary to Box2D -----------------------------------------------------

// Whatever a caller hands the physics, Box2D never sees a value it cannot
// hold: the call is skipped with an error line, and the world steps on.
TEST_F(PhysicsTest, ValuesBox2DCannotHoldAreRefusedAndTheWorldStepsOn) {
  // The lambdas capture nothing, which lets them turn into plain function pointers. What they act
  // on is passed in as the block and its scene.
  const struct {
    const char* name;
    void (*apply)(Object& block, eng::Scene& scene);
  } cases[] = {
      {"teleport to infinity",
       [](Object& b, eng::Scene&) {
         b.SetPosition({INFINITY, 0.0f});
       }},
      {"teleport far out",
       [](Object& b, eng::Scene&) {
         // This number is finite, so a test for infinity and NaN alone would let it through, yet
         // its square overflows a float.
         b.SetPosition({0.0f, 1e37f});
       }},
      {"turn to NaN", [](Object& b, eng::Scene&) { b.SetRotation(std::nanf("")); }},
      {"velocity NaN",
       [](Object& b, eng::Scene&) {
         b.body()->SetVelocity({std::nanf(""), 0.0f});
       }},
      {"velocity far too fast",
       [](Object& b, eng::Scene&) {
         b.body()->SetVelocity({1e37f, 1e37f});
       }},
      {"spin infinite", [](Object& b, eng::Scene&) { b.body()->SetAngularVelocity(INFINITY); }},
      {"force infinite",
       [](Object& b, eng::Scene&) {
         b.body()->AddForce({0.0f, -INFINITY});
       }},
      {"torque NaN", [](Object& b, eng::Scene&) { b.body()->AddTorque(std::nanf("")); }},
      {"mass NaN", [](Object& b, eng::Scene&) { b.body()->SetMass(std::nanf("")); }},
      {"gravity scale infinite", [](Object& b, eng::Scene&) { b.body()->SetGravityScale(INFINITY); }},
      {"kinematic move far out",
       [](Object& b, eng::Scene&) {
         b.body()->SetType(BodyType::Kinematic);
         // A kinematic move becomes a velocity for one step, and 1e37 * 60 is beyond what a float
         // holds, so a finite target would still turn into infinity.
         b.body()->MovePosition({1e37f, 0.0f});
       }},
      {"box far too big",
       [](Object& b, eng::Scene&) {
         b.AddBoxCollider({1e37f, 1.0f});
       }},
      {"circle offset infinite",
       [](Object& b, eng::Scene&) {
         b.AddCircleCollider(0.2f, {INFINITY, 0.0f});
       }},
      {"polygon corner NaN",
       [](Object& b, eng::Scene&) {
         // A single bad corner among good ones must be enough to refuse the shape.
         b.AddPolygonCollider({{0, 0}, {1, 0}, {std::nanf(""), 1}});
       }},
      {"scaled far too big",
       [](Object& b, eng::Scene&) {
         // The scale reaches Box2D through the collider: a box 0.5 wide would become 5e36 wide.
         b.SetLocalScale({1e37f, 1.0f});
       }},
      {"joint anchor infinite",
       [](Object& b, eng::Scene& s) {
         Object& other = s.CreateObject("Other");
         other.AddBody();
         other.AddBoxCollider({0.5f, 0.5f});
         eng::FixedJoint& j = b.AddFixedJoint();
         j.SetConnectedBody(&other);
         j.SetAnchor({INFINITY, 0.0f});
       }},
      {"a new body placed at NaN",
       [](Object&, eng::Scene& s) {
         Object& o = s.CreateObject("Late");
         o.SetPosition({std::nanf(""), 0.0f});
         // The bad position is set before there is a body, so the refusal has to happen when the
         // body is made.
         o.AddBody();
         o.AddBoxCollider({0.5f, 0.5f});
       }},
      {"scenery placed far out",
       [](Object&, eng::Scene& s) {
         Object& o = s.CreateObject("Far");
         o.SetPosition({1e37f, 1e37f});
         o.AddBoxCollider({0.5f, 0.5f});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a scene of its own, so what one leaves behind cannot affect the next.
    eng::Scene s{"Boundary"};
    Object& floor = s.CreateObject("Floor");
    floor.SetPosition({0.0f, -0.25f});
    floor.AddBoxCollider({20.0f, 0.5f});
    Object& block = s.CreateObject("Block");
    block.SetPosition({0.0f, 2.0f});
    block.AddBody();
    block.AddBoxCollider({0.5f, 0.5f});
    // One ordinary frame comes first, so the cases that act on the block change something already
    // being simulated.
    s.RunFrame(kFrame);
    LogLines log;
    c.apply(block, s);
    for (int i = 0; i < 30; ++i) s.RunFrame(kFrame);
    // The first error is printed only if there is one, because front() on an empty list is
    // undefined.
    EXPECT_TRUE(log.HasErrorWith({"physics: refused"})) << (log.errors.empty() ? "" : log.errors.front());
    // Objects without a body, and bodies that Box2D was not given, have no position to check and
    // are passed over.
    for (Object* o : s.AllObjects())
      if (o->body() && o->body()->impl()->b2) {
        const b2Vec2 p = o->body()->impl()->b2->GetPosition();
        EXPECT_TRUE(p.IsValid() && std::fabs(p.x) < 1e5f && std::fabs(p.y) < 1e5f) << o->name();
      }
  }
}

// A body refused for where it stands is made once it stands somewhere usable.
TEST_F(PhysicsTest, ABodyRefusedForItsPlaceIsMadeOnceThePlaceIsUsable) {
  LogLines log;
  Object& block = Box("Block", {std::nanf(""), 1.0f}, BodyType::Dynamic);
  Run(2);
  // The engine's body exists, but after two frames there is still no Box2D body behind it.
  EXPECT_EQ(B2(block), nullptr);
  EXPECT_TRUE(log.HasErrorWith({"physics: refused position", "Block"}));
  // The refusals so far are counted, so the end of the test can tell whether more were logged
  // after the position was put right.
  const size_t refusals = log.errors.size();
  // Moving the object is all it takes: the body is not added again, so the engine must try once
  // more by itself.
  block.SetPosition({0.0f, 1.0f});
  Run(30);
  ASSERT_NE(B2(block), nullptr);
  EXPECT_LT(block.position().y, 1.0f);  // falling
  EXPECT_EQ(log.errors.size(), refusals) << "nothing refused once the place is usable";
}
