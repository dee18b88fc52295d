/*
 * Plays a level headless in this process and measures it, as whole runs, as runs in forked
 * children, or as windows of frames set against a bare Box2D copy of the battle. StartLevel comes
 * first, since it sets up the engine, loads the level and marks the frame from which Frame()
 * counts. RunOneFrame then moves the game on, and the measuring loops read status, scene and
 * physics world between frames. For the comparison, SnapshotWorld clones the game's world, and
 * GameAgainstRaw replays into the clone the bodies made and destroyed in each game frame. The
 * engine is one shared instance, so each StartLevel replaces the battle that an earlier call left
 * standing.
 */
#include "Battle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <variant>

#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/FramePass.h"
#include "engine/Physics.h"
#include "engine/PhysicsImpl.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "flow/GameControllerScript.h"

#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

// Looked up by name on each call, not kept, because a screen change can replace the scene and its
// objects. Null when the current scene has no such object or the object lacks the script.
GameControllerScript* Controller() {
  eng::Object* gc = eng::E().scene().FindByName("GameController");
  return gc ? gc->Get<GameControllerScript>() : nullptr;
}

// The world belongs to the current scene, so callers fetch it again rather than hold the reference
// over a screen change.
b2World& GameWorld() { return eng::E().scene().physics().impl()->world; }

// Engine frame count at the moment StartLevel finished. Frame() subtracts it: with 1000 stored
// here and the engine at 1250, the level is at frame 250.
long levelStartFrame = 0;

}  // namespace

void SetUpEngine() {
  static bool done = false;
  // Engine setup happens once per process. A child forked before the first call still finds this
  // false and sets up its own engine, with a folder named after its own process id.
  if (done) return;
  done = true;
  eng::Options o;
  o.headless = true;
  o.play = true;
  o.autoplay = true;
  o.mute = true;
  o.lang = "en";
  // A folder of this process's own: two benchmark runs at once on one
  // machine must not share (and empty) each other's store.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("blockboat-bench-" + std::to_string(getpid()));
  // Process ids are used again by the system, so a folder left by an earlier run may bear this
  // name; emptying it keeps the store fresh.
  std::filesystem::remove_all(dir);
  o.dataDir = dir.string();
  eng::E().Configure(o);
  eng::Platform::Get().Init(o);
  RegisterGame();
}

void StartLevel(int level) {
  SetUpEngine();
  auto& s = eng::E().settings();
  // The wipe has to come before the level is written, or it would take the chosen level with it.
  // Clearing everything also keeps results of an earlier run from reaching this one.
  s.DeleteAll();
  s.SetInt(GameControllerScript::LEVEL, level);
  s.Save();
  GameControllerScript::sRestart = true;
  eng::E().LoadScreenNow("GameScene");
  // Taken after the load, so that the first RunOneFrame afterwards is frame 1 of the level.
  levelStartFrame = eng::E().frameCount();
}

void RunOneFrame() { eng::RunFramePass(eng::kFixedStep); }

// With no controller in the scene, as on a screen without one, this reports ORIGINAL_START instead
// of failing.
GameStatus Status() {
  const GameControllerScript* gcs = Controller();
  return gcs ? gcs->GetGameStatus() : GameStatus::ORIGINAL_START;
}

namespace {

// Tests a range of enum values, both ends included, so it depends on the order in GameStatus: a
// status inserted between these two counts as battle, and moving either end changes what is
// measured.
bool InBattle() {
  const int v = static_cast<int>(Status());
  return v >= static_cast<int>(GameStatus::START_ACTION) && v <= static_cast<int>(GameStatus::MADE_PLAYER_HELP);
}

}  // namespace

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
  // Box2D keeps a contact for each pair of fixtures whose bounding boxes overlap, so this includes
  // pairs that do not actually touch.
  c.contacts = w.GetContactCount();
  return c;
}

LevelRun PlayWholeLevel(int level, long frameCap) {
  using Clock = std::chrono::steady_clock;
  LevelRun run;
  StartLevel(level);
  // The clock starts after StartLevel, so setup and the first load stay out of wallSeconds. The
  // counting between frames is inside it, which makes it slightly more than the sum of
  // frameSeconds.
  const auto start = Clock::now();
  const eng::Scene* screen = nullptr;  // the first frame of the level is a screen's first
  // The cap ends a run that never reaches DISPLAY_WIN; such a run keeps won as false.
  while (Frame() < frameCap) {
    const eng::Scene* before = &CurrentScene();
    const auto frameStart = Clock::now();
    RunOneFrame();
    run.frameSeconds.push_back(std::chrono::duration<double>(Clock::now() - frameStart).count());
    // Marks two frames around a screen change. If frame 40 replaces scene A by B, frame 40 is
    // marked because the scene differs afterwards, and frame 41 because it began in B while the
    // previous one began in A. One entry is pushed per frame, so the indices match frameSeconds.
    run.screenStart.push_back(before != screen || &CurrentScene() != before);
    screen = before;
    if (InBattle()) {
      const WorldCount c = CountWorld();
      // Strict comparisons keep the earliest of equally busy frames. If no battle frame is seen,
      // busiestFrame stays at -1.
      if (c.bodies > run.busiest.bodies || (c.bodies == run.busiest.bodies && c.contacts > run.busiest.contacts)) {
        run.busiest = c;
        run.busiestFrame = Frame();
      }
    }
    // The status says only that the battle has ended, so the winner is read from winSide.
    if (Status() == GameStatus::DISPLAY_WIN) {
      const GameControllerScript* gcs = Controller();
      run.won = gcs && gcs->winSide == WinSide::PLAYER;
      break;
    }
  }
  run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.frames = Frame();
  return run;
}

namespace {

// Plain values through a pipe, child to parent; `io` is ::read or ::write.
template <class Byte, class Io>
bool Transfer(Io io, int fd, Byte* p, size_t bytes) {
  // A pipe may move fewer bytes than asked, so the loop goes on from where the last call stopped.
  // A result of 0 while reading means the writer closed its end early, which counts as failure. A
  // request for zero bytes succeeds at once.
  while (bytes > 0) {
    const ssize_t n = io(fd, p, bytes);
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}
template <class T>
bool WriteAll(int fd, const T* data, size_t count) {
  return Transfer(::write, fd, reinterpret_cast<const char*>(data), count * sizeof(T));
}
template <class T>
bool ReadAll(int fd, T* data, size_t count) {
  return Transfer(::read, fd, reinterpret_cast<char*>(data), count * sizeof(T));
}

}  // namespace

std::optional<LevelRun> PlayWholeLevelApart(int level, long frameCap) {
  // Text still buffered here would be copied into the child by the fork and could then be printed
  // by both processes.
  std::fflush(nullptr);
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(fds[0]);
    const LevelRun run = PlayWholeLevel(level, frameCap);
    // The order and types of these writes are the whole format; the reads in the parent must
    // mirror them exactly. The last value is the number of frames, from which the parent sizes
    // both arrays that follow.
    const long head[] = {run.busiestFrame, run.frames, run.won ? 1L : 0L, static_cast<long>(run.frameSeconds.size())};
    const int counts[] = {run.busiest.bodies, run.busiest.awakeBodies, run.busiest.fixtures, run.busiest.joints,
                          run.busiest.contacts};
    // vector<bool> packs its values and has no plain array to write from, so the flags travel as
    // one char each.
    std::vector<char> starts(run.screenStart.begin(), run.screenStart.end());
    const bool ok = WriteAll(fds[1], head, 4) && WriteAll(fds[1], counts, 5) && WriteAll(fds[1], &run.wallSeconds, 1) &&
                    WriteAll(fds[1], run.frameSeconds.data(), run.frameSeconds.size()) &&
                    WriteAll(fds[1], starts.data(), starts.size());
    // No destructors, no buffers flushed twice: the parent owns all of that.
    ::_exit(ok ? 0 : 1);
  }
  ::close(fds[1]);
  LevelRun run;
  long head[4] = {};
  int counts[5] = {};
  // Reading comes before waitpid, because a long run can send more than the pipe holds: the child
  // would block in write while the parent waited for its exit. The parent's write end is closed by
  // now, so a child that dies gives end of file here instead of an endless wait.
  bool ok = ReadAll(fds[0], head, 4) && ReadAll(fds[0], counts, 5) && ReadAll(fds[0], &run.wallSeconds, 1);
  if (ok) {
    run.busiestFrame = head[0];
    run.frames = head[1];
    run.won = head[2] != 0;
    run.busiest = {counts[0], counts[1], counts[2], counts[3], counts[4]};
    run.frameSeconds.resize(static_cast<size_t>(head[3]));
    std::vector<char> starts(static_cast<size_t>(head[3]));
    ok = ReadAll(fds[0], run.frameSeconds.data(), run.frameSeconds.size()) &&
         ReadAll(fds[0], starts.data(), starts.size());
    run.screenStart.assign(starts.begin(), starts.end());
  }
  ::close(fds[0]);
  // The child is waited for even when reading failed, so it does not linger as a zombie. A run
  // counts only if all data arrived and the child left normally with code 0.
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return run;
}

// A frame of 0 or less leaves the level just loaded, with no frame played.
void PlayTo(int level, long frame) {
  StartLevel(level);
  while (Frame() < frame) RunOneFrame();
}

// Reads everything through getters and leaves the game's body untouched. No user data is copied,
// so the copy has no tie to game objects.
BodyCopy CopyBody(const b2Body& b) {
  BodyCopy c;
  b2BodyDef& d = c.def;
  d.type = b.GetType();
  d.position = b.GetPosition();
  d.angle = b.GetAngle();
  d.linearVelocity = b.GetLinearVelocity();
  d.angularVelocity = b.GetAngularVelocity();
  d.linearDamping = b.GetLinearDamping();
  d.angularDamping = b.GetAngularDamping();
  d.allowSleep = b.IsSleepingAllowed();
  d.awake = b.IsAwake();
  d.fixedRotation = b.IsFixedRotation();
  d.bullet = b.IsBullet();
  d.enabled = b.IsEnabled();
  d.gravityScale = b.GetGravityScale();
  for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
    BodyCopy::Fixture fc;
    b2FixtureDef& fd = fc.def;
    fd.friction = f->GetFriction();
    fd.restitution = f->GetRestitution();
    fd.restitutionThreshold = f->GetRestitutionThreshold();
    fd.density = f->GetDensity();
    fd.isSensor = f->IsSensor();
    // The game filters pairs by its layer matrix; the same as bits.
    if (const eng::Collider* col = eng::PhysicsWorld::Impl::ColliderOf(f)) {
      const int layer = col->impl()->layer;
      // Box2D has 16 category bits, hence the mask to 0..15. Layer 3, for instance, gives 1 << 3 =
      // 8, and its mask holds the low 16 bits of that layer's row. A fixture without a collider
      // keeps Box2D's default filter.
      fd.filter.categoryBits = static_cast<uint16_t>(1u << (layer & 15));
      fd.filter.maskBits = static_cast<uint16_t>(eng::LayerCollisionMask(layer) & 0xffffu);
    }
    // The game makes circles and polygons only.
    if (f->GetType() == b2Shape::e_circle)
      fc.shape = *static_cast<const b2CircleShape*>(f->GetShape());
    else if (f->GetType() == b2Shape::e_polygon)
      fc.shape = *static_cast<const b2PolygonShape*>(f->GetShape());
    else
      continue;
    c.fixtures.push_back(fc);
  }
  // Only dynamic bodies have mass in Box2D, so for other types the field stays empty and MakeBody
  // skips it.
  if (b.GetType() == b2_dynamicBody) {
    b2MassData m;
    b.GetMassData(&m);
    c.mass = m;
  }
  return c;
}

b2Body* MakeBody(b2World& world, const BodyCopy& c) {
  b2Body* body = world.CreateBody(&c.def);
  for (const BodyCopy::Fixture& fc : c.fixtures) {
    b2FixtureDef fd = fc.def;
    // The shape pointer is filled in here, not in CopyBody, because copying or moving a BodyCopy
    // would leave it pointing at the old place. Box2D clones the shape in CreateFixture, so it
    // need only last for the call.
    fd.shape = std::visit([](const auto& shape) -> const b2Shape* { return &shape; }, fc.shape);
    body->CreateFixture(&fd);
  }
  // This must follow the fixtures: adding one with density makes Box2D work the mass out again and
  // would overwrite the copied value.
  if (c.mass) body->SetMassData(&*c.mass);
  return body;
}

RawWorld SnapshotWorld() {
  b2World& src = GameWorld();
  RawWorld raw;
  raw.world = std::make_unique<b2World>(src.GetGravity());
  b2World* dst = raw.world.get();
  dst->SetAllowSleeping(src.GetAllowSleeping());
  dst->SetContinuousPhysics(src.GetContinuousPhysics());
  dst->SetWarmStarting(src.GetWarmStarting());
  dst->SetSubStepping(src.GetSubStepping());
  std::map<const b2Body*, b2Body*>& copies = raw.copies;
  // Bodies come first, since each joint below finds its two ends through this map. The map also
  // leaves with the result, so that GameAgainstRaw can find the copy of a body that the game
  // destroys later.
  for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) copies[b] = MakeBody(*dst, CopyBody(*b));
  for (b2Joint* j = src.GetJointList(); j; j = j->GetNext()) {
    b2Body* a = copies[j->GetBodyA()];
    b2Body* b = copies[j->GetBodyB()];
    // Definitions are filled from the joint's own local anchors and reference angle, not with
    // Initialize, which would derive them from the current poses and so turn any present strain
    // into the new rest position.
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
  return raw;
}

// Uses the game's step length and iteration counts; with others the solver would do a different
// amount of work and the ratio would mean little.
void StepRaw(b2World& world) {
  world.Step(eng::kFixedStep, eng::physics_tuning::kVelocityIterations, eng::physics_tuning::kPositionIterations);
}

namespace {

// Hears of every body the game destroys (Box2D says goodbye to each of its
// fixtures), and passes everything on to the game's own listener.
class GoneBodies : public b2DestructionListener {
 public:
  explicit GoneBodies(b2World& world) : world_(world), game_(eng::E().scene().physics().impl()) {
    // A Box2D world has a single destruction listener. This object takes the place while it lives,
    // and the destructor gives it back to the game's.
    world_.SetDestructionListener(this);
  }
  ~GoneBodies() override { world_.SetDestructionListener(game_); }
  void SayGoodbye(b2Joint* joint) override { game_->SayGoodbye(joint); }
  void SayGoodbye(b2Fixture* fixture) override {
    gone.insert(fixture->GetBody());
    game_->SayGoodbye(fixture);
  }
  std::set<const b2Body*> gone;

 private:
  b2World& world_;
  b2DestructionListener* game_;
};

// What changed in the game's world over one frame.
struct FrameChanges {
  // These pointers may refer to freed bodies: they serve as keys into RawWorld::copies and must
  // not be dereferenced.
  std::vector<const b2Body*> destroyed;
  std::vector<std::pair<const b2Body*, BodyCopy>> made;
};

}  // namespace

std::vector<WindowPair> GameAgainstRaw(int pairs, int frames) {
  using Clock = std::chrono::steady_clock;
  std::vector<WindowPair> out;
  // The battle is checked before each window, and every window takes a new snapshot, so
  // differences between the two worlds do not build up from one window to the next.
  for (int p = 0; p < pairs && InBattle(); ++p) {
    RawWorld raw = SnapshotWorld();
    StepRaw(*raw.world);  // broad-phase pairs and contacts, as the game's world has them
    const eng::Scene* screen = &CurrentScene();

    // The game's window, timed frame by frame; what it made and destroyed is noted between frames.
    WindowPair pair;
    std::vector<FrameChanges> changes(static_cast<size_t>(frames));
    // Game bodies alive at the end of the previous frame; comparing with it gives each frame's
    // changes.
    std::set<const b2Body*> present;
    for (b2Body* b = GameWorld().GetBodyList(); b; b = b->GetNext()) present.insert(b);
    double gameSeconds = 0.0;
    int played = 0;
    for (; played < frames; ++played) {
      GoneBodies listener(GameWorld());
      const auto t0 = Clock::now();
      RunOneFrame();
      // Only the frame itself is timed; the bookkeeping below falls between the clock readings.
      gameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
      if (&CurrentScene() != screen) break;  // the battle is over
      FrameChanges& c = changes[static_cast<size_t>(played)];
      // Destroyed bodies are taken out before new ones are looked for, because Box2D may give a
      // freed body's address to a new one within the same frame. In this order such an address
      // counts as both destroyed and made. A body made and destroyed inside one frame was never in
      // the set and is left out.
      for (const b2Body* b : listener.gone)
        if (present.erase(b)) c.destroyed.push_back(b);
      for (b2Body* b = GameWorld().GetBodyList(); b; b = b->GetNext())
        if (present.insert(b).second) c.made.emplace_back(b, CopyBody(*b));
      pair.made += static_cast<int>(c.made.size());
      pair.destroyed += static_cast<int>(c.destroyed.size());
    }
    // A window cut short is dropped whole, since its mean would cover fewer frames than the
    // others.
    if (played < frames) break;

    // The same window in raw Box2D.
    const auto t0 = Clock::now();
    // Destroy, make, step: the same order as the changes were noted, so an address used twice in a
    // frame loses its old copy before it gets the new one.
    for (const FrameChanges& c : changes) {
      for (const b2Body* b : c.destroyed) {
        if (auto it = raw.copies.find(b); it != raw.copies.end()) {
          raw.world->DestroyBody(it->second);
          raw.copies.erase(it);
        }
      }
      for (const auto& [b, copy] : c.made) raw.copies[b] = MakeBody(*raw.world, copy);
      StepRaw(*raw.world);
    }
    const double rawSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
    pair.gameFrame = gameSeconds / frames;
    pair.rawStep = rawSeconds / frames;
    out.push_back(pair);
  }
  return out;
}

// Takes its own copy because nth_element reorders it. For an even count the lower middle value is
// the largest of the front part: {4, 1, 3, 2} has 3 at index 2 and 2 as the largest before it,
// giving 2.5. An empty list gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const size_t mid = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(mid), values.end());
  if (values.size() % 2) return values[mid];
  const double upper = values[mid];
  return (upper + *std::max_element(values.begin(), values.begin() + static_cast<long>(mid))) / 2.0;
}

// Slides a window along, adding the new frame and dropping the oldest, so the time does not grow
// with length. For {1, 2, 5, 4, 1} and length 2 the sums are 3, 7, 9, 5: the best ends at i = 3,
// so first is 3 + 1 - 2 = 2 and the mean 4.5. Ties keep the earlier stretch, and too few frames
// give the zero default.
Stretch WorstStretch(const std::vector<double>& seconds, int length) {
  Stretch worst;
  if (length <= 0 || seconds.size() < static_cast<size_t>(length)) return worst;
  double sum = 0.0;
  for (int i = 0; i < length; ++i) sum += seconds[static_cast<size_t>(i)];
  double best = sum;
  for (size_t i = static_cast<size_t>(length); i < seconds.size(); ++i) {
    sum += seconds[i] - seconds[i - static_cast<size_t>(length)];
    if (sum > best) {
      best = sum;
      worst.first = static_cast<long>(i) + 1 - length;
    }
  }
  worst.meanSeconds = best / length;
  return worst;
}

}  // namespace bench
