/*
 * Forwards delayed calls to the scene, which is given only the behaviour and a name; the function
 * itself stays in calls_ and is looked up when CallByName runs. Some Run* drivers add a once-only
 * or enabled check before their hook.
 */
#include "engine/Behaviour.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace eng {

Scene& Behaviour::scene() const { return object_->scene(); }

void Behaviour::RegisterCall(std::string name, std::function<void()> fn) { calls_[std::move(name)] = std::move(fn); }

void Behaviour::Invoke(std::string_view name, float seconds) {
  scene().ScheduleCall(*this, std::string(name), seconds);
}

void Behaviour::CancelInvoke(std::string_view name) { scene().CancelCalls(*this, name); }

bool Behaviour::IsInvoking(std::string_view name) const { return scene().HasCall(*this, name); }

bool Behaviour::CallByName(std::string_view name) {
  auto it = calls_.find(std::string(name));
  if (it == calls_.end()) {
    LogError("no operation \"" + std::string(name) + "\" on " + object_->name());
    return false;
  }
  auto fn = it->second;  // the call may register or replace operations
  fn();
  return true;
}

void Behaviour::RunCreate() {
  if (created_) return;
  // Set before the hook, so a RunCreate reached again from inside OnCreate returns at once.
  created_ = true;
  OnCreate();
}

void Behaviour::RunFirstFrame() {
  if (started_) return;
  started_ = true;
  OnFirstFrame();
}

void Behaviour::RunFrame() {
  if (!started_) RunFirstFrame();
  OnFrame();
}

void Behaviour::RunPhysicsStep() { OnPhysicsStep(); }
void Behaviour::RunCollisionBegin(const Collision& c) {
  // Tested at delivery, so a hook that disables this behaviour also stops contacts delivered after
  // it; RunFrame and RunPhysicsStep make no such test.
  if (enabled_) OnCollisionBegin(c);
}
void Behaviour::RunTriggerEnter(Collider& other) {
  if (enabled_) OnTriggerEnter(other);
}
void Behaviour::RunParticleHit(Object& other) {
  if (enabled_) OnParticleHit(other);
}

}  // namespace eng
