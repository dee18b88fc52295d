#pragma once
// Base of every game behaviour. A behaviour is attached to one scene object
// and is driven by the scene through the public Run* drivers, which own the
// order of the lifecycle; subclasses override the protected On* hooks.
//
// Order within one frame (see Scene::RunFrame): first-frame hooks of new
// behaviours, physics steps (OnPhysicsStep before each step, then the queued
// contact events), per-frame steps, particle hits, delayed calls, and last the
// end-of-frame flush of destroyed objects and a requested screen load. Within
// each pass behaviours run in creation order, so runs are deterministic. A
// paused screen (Scene::Pause) runs only the first-frame and per-frame hooks
// of behaviours marked to run while paused, and the flush. What the game
// loop does around a screen's frame is in engine/FramePass.h.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {

class Object;
class Scene;
class Collider;

// A contact between two solid colliders, as seen from one side.
struct Collision {
  Object* other = nullptr;  // the object of the other collider
  Collider* otherCollider = nullptr;
  Collider* collider = nullptr;  // this side's collider
  Vec2 point;                    // a world contact point
  Vec2 relativeVelocity;         // other's velocity minus ours at the contact
};

class Behaviour {
 public:
  virtual ~Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  Object& object() const { return *object_; }
  Scene& scene() const;

  // A disabled behaviour gets no hooks at all (its object still exists).
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool started() const { return started_; }
  // A behaviour that keeps working while its screen is paused (the pause
  // panel's own): its first-frame and per-frame hooks still run then, with
  // deltaTime 0. Every other hook waits for the resume.
  bool runsWhilePaused() const { return runsWhilePaused_; }
  void SetRunsWhilePaused(bool on) { runsWhilePaused_ = on; }

  // Calls the operation registered under `name` after `seconds` of frame
  // time. The call is dropped when this behaviour's object is gone. An
  // unregistered name is logged as an error when it comes due.
  void Invoke(std::string_view name, float seconds);
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;
  // Runs a registered operation at once; false when the name is unknown.
  bool CallByName(std::string_view name);

  // Drivers, called by the engine only.
  void RunCreate();
  void RunFirstFrame();
  void RunFrame();
  void RunPhysicsStep();
  void RunCollisionBegin(const Collision& c);
  void RunTriggerEnter(Collider& other);
  void RunParticleHit(Object& other);

 protected:
  Behaviour() = default;

  // Registers an operation that delayed calls can reach by name.
  void RegisterCall(std::string name, std::function<void()> fn);

  // Runs inside instantiation, once the whole copy (with its children and
  // their behaviours) is built and parented, before Instantiate returns.
  // May instantiate and destroy objects; must not assume its first frame ran.
  virtual void OnCreate() {}
  // Runs once, before the object's first per-frame step and first physics
  // step, on the first frame in which the object is shown.
  virtual void OnFirstFrame() {}
  // Runs every frame while the object is shown and the behaviour enabled;
  // while the screen is paused only for behaviours that run while paused
  // (which must not move the game world on then: deltaTime reads 0).
  virtual void OnFrame() {}
  // Runs before every fixed physics step. May change bodies, joints and
  // colliders; they take effect in the step that follows.
  virtual void OnPhysicsStep() {}
  // Runs after a physics step for each contact of two solid colliders that
  // began in it, on both objects. Destroying objects here is safe (it takes
  // effect at the end of the frame).
  virtual void OnCollisionBegin(const Collision&) {}
  // Runs after a physics step when a trigger and any other collider began to
  // overlap, on both objects; `other` is the collider of the other object.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // Runs when a particle of this object's emitter hits `other`.
  virtual void OnParticleHit(Object& /*other*/) {}

 private:
  friend class Object;
  friend class Scene;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool created_ = false;
  bool runsWhilePaused_ = false;
  std::unordered_map<std::string, std::function<void()>> calls_;
};

}  // namespace eng
