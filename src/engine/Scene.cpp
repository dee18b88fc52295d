#include "engine/Scene.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Templates.h"

namespace eng {

Scene::Scene(std::string screenName)
    : screenName_(std::move(screenName)), physics_(std::make_unique<PhysicsWorld>(*this)) {}

Scene::~Scene() {
  if (paused_) HoldSounds(false);  // held one-shots would never ring out
  for (auto& o : objects_) physics_->Forget(*o);
  // Children before parents, so nothing reaches a freed parent.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->children_.clear();
  objects_.clear();
  physics_.reset();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
  auto o = std::make_shared<Object>(*this, std::move(name));
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o.get());
  }
  objects_.push_back(o);
  return *o;
}

Object* Scene::Instantiate(std::string_view templateName, Object* parent) {
  return InstantiatePlaced(templateName, parent, nullptr, 0.0f);
}

Object* Scene::Instantiate(std::string_view templateName, Vec2 worldPos, float worldRot, Object* parent) {
  return InstantiatePlaced(templateName, parent, &worldPos, worldRot);
}

Object* Scene::InstantiatePlaced(std::string_view templateName, Object* parent, const Vec2* worldPos, float worldRot) {
  const TemplateBuilder* builder = FindTemplate(templateName);
  if (!builder) {
    LogError("no object template \"" + std::string(templateName) + "\"");
    return nullptr;
  }
  Object& o = CreateObject(std::string(templateName) + "(Clone)", parent);
  (*builder)(o);
  if (worldPos) {
    o.SetPosition(*worldPos);
    o.SetRotation(worldRot);
  }
  E().Trace("spawn", {{"value", o.name()}});
  Awaken(o);
  return &o;
}

void Scene::Awaken(Object& obj) {
  std::weak_ptr<Object> keep = obj.weak_from_this();
  if (!obj.behaviours_.empty()) pendingStart_.push_back(keep);
  for (size_t i = 0; i < obj.behaviours_.size(); ++i) obj.behaviours_[i]->RunCreate();
  if (keep.expired()) return;
  const std::vector<Object*> kids = obj.children_;
  for (Object* c : kids) {
    // A creation hook may have re-parented or destroyed a child.
    if (c->parent_ == &obj) Awaken(*c);
  }
}

void Scene::Destroy(Object* obj, float delaySeconds) {
  if (!obj) return;
  if (delaySeconds <= 0.0f) {
    obj->destroyRequested_ = true;
    pendingDestroy_.emplace_back(obj->weak_from_this(), time_);
  } else {
    pendingDestroy_.emplace_back(obj->weak_from_this(), time_ + delaySeconds);
  }
}

namespace {
bool NameMatches(const Object* o, std::string_view path) {
  // Matches the path's segments against the object and its ancestors, last first.
  while (true) {
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!o || o->name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    o = o->parent();
  }
}
}  // namespace

Object* Scene::Find(std::string_view path) const {
  for (auto& o : objects_) {
    if (o->destroyRequested_) continue;
    if (NameMatches(o.get(), path) && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

Object* Scene::FindByName(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name() == name && !o->destroyRequested_) return o.get();
  return nullptr;
}

std::vector<Object*> Scene::AllObjects() const {
  std::vector<Object*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_) out.push_back(o.get());
  return out;
}

void Scene::ScheduleCall(Behaviour& b, std::string name, float seconds) {
  calls_.push_back({b.object().weak_from_this(), &b, std::move(name), time_ + std::max(0.0f, seconds), ++callSeq_});
}

void Scene::CancelCalls(Behaviour& b, std::string_view name) {
  std::erase_if(calls_, [&](const DelayedCall& c) { return c.behaviour == &b && c.name == name; });
}

bool Scene::HasCall(const Behaviour& b, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const DelayedCall& c) { return c.behaviour == &b && c.name == name && !c.owner.expired(); });
}

void Scene::RunFirstFrames() {
  if (pendingStart_.empty()) return;
  // In creation order; a first-frame hook may create objects, which then
  // start in this pass too.
  for (size_t pass = 0; pass < 4 && !pendingStart_.empty(); ++pass) {
    std::vector<std::weak_ptr<Object>> todo;
    todo.swap(pendingStart_);
    std::stable_sort(todo.begin(), todo.end(), [](const std::weak_ptr<Object>& a, const std::weak_ptr<Object>& b) {
      auto pa = a.lock(), pb = b.lock();
      return (pa ? pa->id() : 0) < (pb ? pb->id() : 0);
    });
    std::vector<std::weak_ptr<Object>> waiting;  // hidden, or with behaviours not yet created
    for (auto& w : todo) {
      std::shared_ptr<Object> o = w.lock();
      if (!o) continue;
      bool allStarted = true;
      if (!o->destroyRequested_ && o->activeInHierarchy()) {
        for (size_t k = 0; k < o->behaviours_.size(); ++k) {
          Behaviour& b = *o->behaviours_[k];
          if (b.created_ && !b.started_ && b.enabled_ && (!paused_ || b.runsWhilePaused_)) b.RunFirstFrame();
          allStarted = allStarted && b.started_;
        }
      } else {
        allStarted = o->destroyRequested_;
      }
      if (!allStarted) waiting.push_back(w);
    }
    const bool spawned = !pendingStart_.empty();
    pendingStart_.insert(pendingStart_.end(), waiting.begin(), waiting.end());
    if (!spawned) break;
  }
}

template <class F>
void Scene::ForEachAtPassStart(F&& fn) {
  // Objects made during the pass are only appended, and none is removed
  // before the end-of-frame flush: the first n are the pass's, by index
  // (the list may grow and move meanwhile).
  for (size_t i = 0, n = objects_.size(); i < n; ++i) fn(objects_[i].get());
}

void Scene::Pause() {
  resumeAtRun_ = 0;
  if (paused_) return;
  paused_ = true;
  HoldSounds(true);
}

void Scene::Resume() {
  if (!paused_) return;
  // Asked inside a frame: the next run plays. Asked before a frame (the
  // routing of its input): that frame stays paused, the one after plays.
  resumeAtRun_ = runs_ + (inFrame_ ? 1 : 2);
}

void Scene::RunFrameSteps(bool onlyWhilePaused) {
  // Everything that existed when the pass began.
  ForEachAtPassStart([&](Object* o) {
    if (o->behaviours_.empty() || !o->activeInHierarchy()) return;
    const size_t count = o->behaviours_.size();
    for (size_t k = 0; k < count && k < o->behaviours_.size(); ++k) {
      Behaviour& b = *o->behaviours_[k];
      if (b.enabled_ && b.started_ && (!onlyWhilePaused || b.runsWhilePaused_)) b.RunFrame();
    }
  });
}

void Scene::RunPausedFrame() {
  dt_ = 0.0f;
  RunFirstFrames();
  RunFrameSteps(true);
  FlushDestroyed();  // destroys due now; delayed ones wait, as time stands still
}

void Scene::RunFrame(float dt) {
  inFrame_ = true;
  ++runs_;
  if (paused_ && resumeAtRun_ > 0 && runs_ >= resumeAtRun_) {
    paused_ = false;
    resumeAtRun_ = 0;
    HoldSounds(false);
  }
  if (paused_) {
    RunPausedFrame();
    inFrame_ = false;
    return;
  }
  ++frame_;
  time_ += dt;
  dt_ = dt;
  RunFirstFrames();

  // Fixed physics steps. Headless frames are exactly one step long.
  physicsCarry_ += dt;
  int steps = 0;
  while (physicsCarry_ >= kFixedStep - 1e-6f && steps < 8) {
    physicsCarry_ -= kFixedStep;
    ++steps;
    dt_ = kFixedStep;
    // Objects are freed only at the end of the frame, so plain pointers
    // taken now stay good for the whole pass.
    ForEachAtPassStart([](Object* o) {
      if (o->behaviours_.empty() || !o->activeInHierarchy()) return;
      for (size_t k = 0; k < o->behaviours_.size(); ++k) {
        Behaviour& b = *o->behaviours_[k];
        if (b.enabled_ && b.started_) b.RunPhysicsStep();
      }
    });
    physics_->Step(kFixedStep);
    physics_->DispatchEvents();
  }
  if (physicsCarry_ < 0.0f) physicsCarry_ = 0.0f;
  dt_ = dt;
  RunFirstFrames();

  RunFrameSteps(false);

  // Particles.
  ForEachAtPassStart([dt](Object* o) {
    if (o->emitter_ && o->activeInHierarchy()) o->emitter_->Simulate(dt);
  });

  // Delayed calls that have come due, in due order.
  if (!calls_.empty()) {
    std::vector<DelayedCall> due;
    for (auto it = calls_.begin(); it != calls_.end();) {
      if (it->owner.expired()) {
        it = calls_.erase(it);
      } else if (it->due <= time_ + 1e-5f) {
        due.push_back(*it);
        it = calls_.erase(it);
      } else {
        ++it;
      }
    }
    std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
      return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& c : due) {
      auto keep = c.owner.lock();
      if (keep) c.behaviour->CallByName(c.name);
    }
  }

  FlushDestroyed();
  inFrame_ = false;
}

void Scene::CollectSubtree(Object* o, std::vector<Object*>& out) {
  out.push_back(o);
  for (Object* c : o->children_) CollectSubtree(c, out);
}

void Scene::FlushDestroyed() {
  // Delayed destructions that have come due.
  bool any = false;
  for (auto it = pendingDestroy_.begin(); it != pendingDestroy_.end();) {
    auto o = it->first.lock();
    if (!o) {
      it = pendingDestroy_.erase(it);
      continue;
    }
    if (it->second <= time_ + 1e-5f) {
      o->destroyRequested_ = true;
      any = true;
      it = pendingDestroy_.erase(it);
    } else {
      ++it;
    }
  }
  // Component removals on live objects.
  if (!removals_.empty()) {
    std::vector<std::weak_ptr<Object>> marked;
    marked.swap(removals_);
    for (auto& w : marked)
      if (auto o = w.lock()) o->FlushRemovals();
  }
  if (!any) return;

  std::vector<Object*> doomed;
  for (auto& o : objects_)
    if (o->destroyRequested_ && !(o->parent_ && o->parent_->destroyPending())) CollectSubtree(o.get(), doomed);
  if (doomed.empty()) return;
  for (Object* o : doomed) {
    o->destroyRequested_ = true;
    physics_->Forget(*o);
  }
  for (Object* o : doomed) {
    if (o->parent_ && !o->parent_->destroyRequested_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    }
  }
  for (Object* o : doomed) o->children_.clear();
  std::vector<std::shared_ptr<Object>> dying;
  dying.reserve(doomed.size());
  std::erase_if(objects_, [&](std::shared_ptr<Object>& o) {
    if (!o->destroyRequested_) return false;
    dying.push_back(std::move(o));
    return true;
  });
  // Everything is unlinked; freeing them now makes every Ref read as absent.
  dying.clear();
}

}  // namespace eng
