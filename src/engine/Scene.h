#pragma once
// One loaded screen: its objects (in creation order), the main camera, the
// physics world, delayed calls and frame timing. Objects are created through
// Instantiate/CreateObject and removed through Destroy, which takes effect at
// the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace eng {

class PhysicsWorld;

// Fixed physics step in seconds; headless every frame is exactly this long.
inline constexpr float kFixedStep = 1.0f / 60.0f;
// Longest frame time a window frame may count, seconds: a stall cannot
// throw bodies through each other.
inline constexpr float kMaxFrameTime = 0.1f;
// In a browser a late frame counts at most two physics steps: a phone that
// cannot keep up plays a little slower instead of running ever more steps to
// catch up, which would make every following frame late too.
inline constexpr float kMaxBrowserFrameTime = 2.0f * kFixedStep;
// A displayed frame this close to a whole number of physics steps, seconds,
// counts as exactly that many: the time between two displayed frames wavers
// around the display's period, and without this a 60 Hz display would
// sometimes run no step in a frame and two in the next (a frame that costs
// twice as much, and a picture that stands still and then jumps).
inline constexpr float kDisplayStepSnap = 0.05f * kFixedStep;
// In a browser a displayed frame that took less than this, seconds, makes one
// more picture ahead of its first draw (most take 0.1 to 4 ms to paint).
inline constexpr float kPictureAheadBudget = 0.5f * kFixedStep;

class Scene {
 public:
  explicit Scene(std::string screenName);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& screenName() const { return screenName_; }

  // A new empty object (for screen and template builders). Hooks of
  // behaviours added afterwards run as usual: OnCreate when Awaken() is
  // called (Instantiate does it for the whole copy) or, for screen objects,
  // right after the screen builder returns.
  Object& CreateObject(std::string name, Object* parent = nullptr);

  // A copy of the named template, named name + "(Clone)". With a parent the
  // template's own position, rotation and scale are local to the parent;
  // without, they are world values. The creation hooks of the whole copy run
  // before it returns. An unknown name logs an error and returns nullptr.
  Object* Instantiate(std::string_view templateName, Object* parent = nullptr);
  // Same, then placed at a world position and rotation.
  Object* Instantiate(std::string_view templateName, Vec2 worldPos, float worldRot, Object* parent = nullptr);
  // Runs the OnCreate hooks of obj and its descendants that have not run yet.
  void Awaken(Object& obj);

  // Destroys the object and everything under it at the end of this frame
  // (or the end of the frame in which `delaySeconds` have passed).
  void Destroy(Object* obj, float delaySeconds = 0.0f);

  // First shown object whose path from the root is `path` ("Canvas/Gauge").
  Object* Find(std::string_view path) const;
  // First object (shown or hidden) with this exact name.
  Object* FindByName(std::string_view name) const;
  // Every live object, in creation order.
  std::vector<Object*> AllObjects() const;
  int liveObjectCount() const { return static_cast<int>(objects_.size()); }

  // --- time ---
  float deltaTime() const { return dt_; }        // this frame (or fixed step inside physics); 0 while paused
  float timeSinceLoad() const { return time_; }  // seconds of play since the screen loaded
  long frame() const { return frame_; }          // frames of play run on this screen (paused ones not counted)

  // --- pause ---
  // A paused screen's frames run no physics step, no particles and no
  // delayed calls; of the behaviours only those marked SetRunsWhilePaused get
  // their first-frame and per-frame hooks (with deltaTime 0). Its time since
  // load and frame count stand still, and its sounds are held. The frame
  // loop's UI routing still runs before each frame, so buttons take presses.
  // A pause asked before a frame (by the routing of its input) holds that
  // frame; one asked inside a frame lets the rest of that frame run. A resume
  // holds the frame in which it is asked either way, so the press or key
  // that resumed reaches nothing else; play goes on from the next frame.
  void Pause();
  void Resume();
  bool paused() const { return paused_; }

  Camera& camera() { return camera_; }
  const Camera& camera() const { return camera_; }
  PhysicsWorld& physics() { return *physics_; }

  // One frame of `dt` seconds (see Behaviour.h for the order).
  void RunFrame(float dt);

  // Delayed calls, serviced once a frame after the per-frame steps.
  struct DelayedCall {
    std::weak_ptr<Object> owner;
    Behaviour* behaviour = nullptr;
    std::string name;
    float due = 0.0f;
    long seq = 0;
  };
  void ScheduleCall(Behaviour& b, std::string name, float seconds);
  void CancelCalls(Behaviour& b, std::string_view name);
  bool HasCall(const Behaviour& b, std::string_view name) const;

  // Remembers an object whose components wait for removal at the end of the frame.
  void MarkRemovals(Object* o) { removals_.push_back(o->weak_from_this()); }

  // For the renderer and the input routing.
  const std::vector<std::shared_ptr<Object>>& objects() const { return objects_; }

 private:
  friend class Object;
  // Both Instantiate forms: the copy is placed in the world when worldPos is given.
  Object* InstantiatePlaced(std::string_view templateName, Object* parent, const Vec2* worldPos, float worldRot);
  void FlushDestroyed();
  void RunFirstFrames();
  void RunPausedFrame();
  // The per-frame steps (of the behaviours that run while paused only).
  void RunFrameSteps(bool onlyWhilePaused);
  void CollectSubtree(Object* o, std::vector<Object*>& out);
  // Runs fn on each object live when called, in creation order (not on
  // those made meanwhile).
  template <class F>
  void ForEachAtPassStart(F&& fn);

  std::string screenName_;
  std::vector<std::shared_ptr<Object>> objects_;
  std::vector<std::pair<std::weak_ptr<Object>, float>> pendingDestroy_;
  std::vector<DelayedCall> calls_;
  // Objects with behaviours whose first frame has not run (creation order).
  std::vector<std::weak_ptr<Object>> pendingStart_;
  std::vector<std::weak_ptr<Object>> removals_;
  long callSeq_ = 0;
  float dt_ = kFixedStep;
  float time_ = 0.0f;
  long frame_ = 0;
  float physicsCarry_ = 0.0f;
  Camera camera_;
  std::unique_ptr<PhysicsWorld> physics_;
  bool inFrame_ = false;
  bool paused_ = false;
  long runs_ = 0;         // RunFrame calls, paused ones included
  long resumeAtRun_ = 0;  // the run from which a requested resume holds (0: none)
};

}  // namespace eng
