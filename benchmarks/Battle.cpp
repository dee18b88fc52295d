#include "Battle.h"

#include <chrono>
#include <filesystem>
#include <map>

#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/PhysicsImpl.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "flow/GameControllerScript.h"

namespace bench {

namespace {

GameControllerScript* Controller() {
  eng::Object* gc = eng::E().scene().FindByName("GameController");
  return gc ? gc->Get<GameControllerScript>() : nullptr;
}

b2World& GameWorld() { return eng::E().scene().physics().impl()->world; }

long levelStartFrame = 0;

}  // namespace

void SetUpEngine() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::Options o;
  o.headless = true;
  o.play = true;
  o.autoplay = true;
  o.mute = true;
  o.lang = "en";
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "blockboat-bench";
  std::filesystem::remove_all(dir);
  o.dataDir = dir.string();
  eng::E().Configure(o);
  eng::Platform::Get().Init(o);
  RegisterGame();
}

void StartLevel(int level) {
  SetUpEngine();
  auto& s = eng::E().settings();
  s.DeleteAll();
  s.SetInt(GameControllerScript::LEVEL, level);
  s.Save();
  GameControllerScript::sRestart = true;
  eng::E().LoadScreenNow("GameScene");
  levelStartFrame = eng::E().frameCount();
}

void RunOneFrame() {
  eng::Engine& e = eng::E();
  const float dt = eng::kFixedStep;
  e.BeginFrame(dt);
  e.input().BeginFrame();
  eng::Scene& scene = e.scene();
  scene.camera().SetScreenSize(eng::Platform::Get().windowWidth(), eng::Platform::Get().windowHeight());
  eng::RoutePointerEvents(scene, e.input());
  scene.RunFrame(dt);
  e.ApplyPendingScreen();
}

GameStatus Status() {
  const GameControllerScript* gcs = Controller();
  return gcs ? gcs->GetGameStatus() : GameStatus::ORIGINAL_START;
}

long Frame() { return eng::E().frameCount() - levelStartFrame; }

eng::Scene& CurrentScene() { return eng::E().scene(); }

WorldCount CountWorld() {
  WorldCount c;
  b2World& w = GameWorld();
  for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) {
    ++c.bodies;
    if (b->IsAwake()) ++c.awakeBodies;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++c.fixtures;
  }
  c.joints = w.GetJointCount();
  c.contacts = w.GetContactCount();
  return c;
}

LevelRun PlayWholeLevel(int level, long frameCap) {
  LevelRun run;
  StartLevel(level);
  const auto start = std::chrono::steady_clock::now();
  while (Frame() < frameCap) {
    RunOneFrame();
    const GameStatus gs = Status();
    const int v = static_cast<int>(gs);
    if (v >= static_cast<int>(GameStatus::START_ACTION) && v <= static_cast<int>(GameStatus::MADE_PLAYER_HELP)) {
      const WorldCount c = CountWorld();
      if (c.bodies > run.busiest.bodies || (c.bodies == run.busiest.bodies && c.contacts > run.busiest.contacts)) {
        run.busiest = c;
        run.busiestFrame = Frame();
      }
    }
    if (gs == GameStatus::DISPLAY_WIN) {
      const GameControllerScript* gcs = Controller();
      run.won = gcs && gcs->winSide == WinSide::PLAYER;
      break;
    }
  }
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.frames = Frame();
  return run;
}

void PlayTo(int level, long frame) {
  StartLevel(level);
  while (Frame() < frame) RunOneFrame();
}

std::unique_ptr<b2World> SnapshotWorld() {
  b2World& src = GameWorld();
  auto dst = std::make_unique<b2World>(src.GetGravity());
  dst->SetAllowSleeping(src.GetAllowSleeping());
  dst->SetContinuousPhysics(src.GetContinuousPhysics());
  dst->SetWarmStarting(src.GetWarmStarting());
  dst->SetSubStepping(src.GetSubStepping());
  std::map<const b2Body*, b2Body*> copies;
  for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef d;
    d.type = b->GetType();
    d.position = b->GetPosition();
    d.angle = b->GetAngle();
    d.linearVelocity = b->GetLinearVelocity();
    d.angularVelocity = b->GetAngularVelocity();
    d.linearDamping = b->GetLinearDamping();
    d.angularDamping = b->GetAngularDamping();
    d.allowSleep = b->IsSleepingAllowed();
    d.awake = b->IsAwake();
    d.fixedRotation = b->IsFixedRotation();
    d.bullet = b->IsBullet();
    d.enabled = b->IsEnabled();
    d.gravityScale = b->GetGravityScale();
    b2Body* copy = dst->CreateBody(&d);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.density = f->GetDensity();
      fd.isSensor = f->IsSensor();
      // The game filters pairs by its layer matrix; the same as bits.
      if (const eng::Collider* c = eng::PhysicsWorld::Impl::ColliderOf(f)) {
        const int layer = c->impl()->layer;
        fd.filter.categoryBits = static_cast<uint16_t>(1u << (layer & 15));
        fd.filter.maskBits = static_cast<uint16_t>(eng::LayerCollisionMask(layer) & 0xffffu);
      }
      copy->CreateFixture(&fd);
    }
    if (b->GetType() == b2_dynamicBody) {
      b2MassData m;
      b->GetMassData(&m);
      copy->SetMassData(&m);
    }
    copies[b] = copy;
  }
  for (b2Joint* j = src.GetJointList(); j; j = j->GetNext()) {
    b2Body* a = copies[j->GetBodyA()];
    b2Body* b = copies[j->GetBodyB()];
    switch (j->GetType()) {
      case e_weldJoint: {
        auto* w = static_cast<b2WeldJoint*>(j);
        b2WeldJointDef d;
        d.bodyA = a;
        d.bodyB = b;
        d.localAnchorA = w->GetLocalAnchorA();
        d.localAnchorB = w->GetLocalAnchorB();
        d.referenceAngle = w->GetReferenceAngle();
        d.stiffness = w->GetStiffness();
        d.damping = w->GetDamping();
        d.collideConnected = j->GetCollideConnected();
        dst->CreateJoint(&d);
        break;
      }
      case e_revoluteJoint: {
        auto* r = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef d;
        d.bodyA = a;
        d.bodyB = b;
        d.localAnchorA = r->GetLocalAnchorA();
        d.localAnchorB = r->GetLocalAnchorB();
        d.referenceAngle = r->GetReferenceAngle();
        d.enableLimit = r->IsLimitEnabled();
        d.lowerAngle = r->GetLowerLimit();
        d.upperAngle = r->GetUpperLimit();
        d.enableMotor = r->IsMotorEnabled();
        d.motorSpeed = r->GetMotorSpeed();
        d.maxMotorTorque = r->GetMaxMotorTorque();
        d.collideConnected = j->GetCollideConnected();
        dst->CreateJoint(&d);
        break;
      }
      case e_prismaticJoint: {
        auto* p = static_cast<b2PrismaticJoint*>(j);
        b2PrismaticJointDef d;
        d.bodyA = a;
        d.bodyB = b;
        d.localAnchorA = p->GetLocalAnchorA();
        d.localAnchorB = p->GetLocalAnchorB();
        d.localAxisA = p->GetLocalAxisA();
        d.referenceAngle = p->GetReferenceAngle();
        d.enableLimit = p->IsLimitEnabled();
        d.lowerTranslation = p->GetLowerLimit();
        d.upperTranslation = p->GetUpperLimit();
        d.enableMotor = p->IsMotorEnabled();
        d.motorSpeed = p->GetMotorSpeed();
        d.maxMotorForce = p->GetMaxMotorForce();
        d.collideConnected = j->GetCollideConnected();
        dst->CreateJoint(&d);
        break;
      }
      case e_wheelJoint: {
        auto* w = static_cast<b2WheelJoint*>(j);
        b2WheelJointDef d;
        d.bodyA = a;
        d.bodyB = b;
        d.localAnchorA = w->GetLocalAnchorA();
        d.localAnchorB = w->GetLocalAnchorB();
        d.localAxisA = w->GetLocalAxisA();
        d.enableLimit = w->IsLimitEnabled();
        d.lowerTranslation = w->GetLowerLimit();
        d.upperTranslation = w->GetUpperLimit();
        d.enableMotor = w->IsMotorEnabled();
        d.motorSpeed = w->GetMotorSpeed();
        d.maxMotorTorque = w->GetMaxMotorTorque();
        d.stiffness = w->GetStiffness();
        d.damping = w->GetDamping();
        d.collideConnected = j->GetCollideConnected();
        dst->CreateJoint(&d);
        break;
      }
      default: break;  // the game makes no other kind
    }
  }
  return dst;
}

void StepRaw(b2World& world) {
  world.Step(eng::kFixedStep, eng::physics_tuning::kVelocityIterations, eng::physics_tuning::kPositionIterations);
}

}  // namespace bench
