/*
 * Keeps a tree of named objects with their transforms, active flags and attached parts. An object
 * stores its position, rotation and scale relative to its parent; world values are worked out on
 * request by walking the parent links, so moving a parent carries its subtree along. Parts are
 * owned through unique pointers, while parents and children are linked by plain ones. Joints,
 * colliders and bodies leave in two stages: a Remove call marks them and tells the scene, and
 * FlushRemovals later has the physics world forget them and destroys them.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace eng {

namespace {
long gNextObjectId = 1;

// The colliders or joints of a list that are not waiting to be removed.
template <typename Part>
std::vector<Part*> NotPendingRemoval(const std::vector<std::unique_ptr<Part>>& parts) {
  std::vector<Part*> out;
  for (auto& p : parts)
    if (!p->removePending()) out.push_back(p.get());
  return out;
}
}  // namespace

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), id_(gNextObjectId++) {}

// Defaulted here, where the parts' headers are included, because deleting through a unique pointer
// needs the complete type.
Object::~Object() = default;

// Starts from the object's own name and puts ancestors in front: "c", then "b/c", then "a/b/c".
std::string Object::Path() const {
  std::string p = name_;
  for (const Object* o = parent_; o; o = o->parent_) p.insert(0, o->name_ + '/');
  return p;
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool on) { active_ = on; }

void Object::SetLayer(int layer) { layer_ = layer; }

void Object::SetLayer(std::string_view layerName) {
  const int l = LayerFromName(layerName);
  // A negative index means no such layer; the object then keeps the one it had.
  if (l < 0) {
    LogError("unknown collision layer \"" + std::string(layerName) + "\" for " + name_);
    return;
  }
  layer_ = l;
}

std::string Object::LayerName() const { return eng::LayerName(layer_); }

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so making an object its own parent is refused too. A
  // loop in the tree would keep the parent walks in this file from ending.
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) {
      LogError("cannot make " + name_ + " a child of its own descendant");
      return;
    }
  // Read before parent_ changes; afterwards these would be worked out through the new parent.
  const Vec2 wp = position();
  const float wr = rotation();
  const Vec2 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Without keepWorld the local values stay as they are, so the object shifts to the same place
  // relative to its new parent.
  if (keepWorld) {
    if (parent_) {
      const Vec2 ps = parent_->lossyScale();
      // World scale 2 under a parent of scale 4 gives local 0.5. A parent scale of 0 cannot be
      // divided out, so the world value is used as it is.
      localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y};
    } else {
      localScale_ = ws;
    }
    SetRotation(wr);
    SetPosition(wp);
  }
  Touch();
}

Object* Object::FindChild(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    // The first child of that name is final: if a later one shares the name and alone has the rest
    // of the path, the search still fails.
    for (const Object* c : cur->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // An empty path never leaves this object, and that counts as not found.
  return cur == this ? nullptr : const_cast<Object*>(cur);
}

bool Object::IsDescendantOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// A request on an ancestor counts for its whole subtree.
bool Object::destroyPending() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->destroyRequested_) return true;
  return false;
}

// --- transform ---

void Object::SetLocalPosition(Vec2 p) {
  localPos_ = p;
  Touch();
}
void Object::SetLocalRotation(float deg) {
  localRot_ = deg;
  Touch();
}
void Object::SetLocalScale(Vec2 s) {
  localScale_ = s;
  Touch();
}

// Scales, turns, then shifts at each level, from this object up to the root. Local (1, 0) with
// scale 2, rotation 90 and position (5, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 Object::TransformPoint(Vec2 local) const {
  Vec2 p = local;
  for (const Object* o = this; o; o = o->parent_)
    p = o->localPos_ + eng::Rotate(p.Scaled(o->localScale_), o->localRot_);
  return p;
}

Vec2 Object::InverseTransformPoint(Vec2 world) const {
  // Undo the chain from the root down.
  std::vector<const Object*> chain;
  for (const Object* o = this; o; o = o->parent_) chain.push_back(o);
  Vec2 p = world;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Object* o = *it;
    p = eng::Rotate(p - o->localPos_, -o->localRot_);
    // Scale comes off last, the reverse of TransformPoint: (5, 2) in its example goes back through
    // (0, 2) and (2, 0) to (1, 0). An axis scaled to 0 has lost its value, so 0 is returned for
    // it.
    p = {o->localScale_.x != 0 ? p.x / o->localScale_.x : 0.0f, o->localScale_.y != 0 ? p.y / o->localScale_.y : 0.0f};
  }
  return p;
}

Vec2 Object::position() const { return parent_ ? parent_->TransformPoint(localPos_) : localPos_; }

// The sum is not wrapped: 350 under a parent at 20 gives 370.
float Object::rotation() const {
  float r = 0.0f;
  for (const Object* o = this; o; o = o->parent_) r += o->localRot_;
  return r;
}

// Multiplies axis by axis and ignores rotation: a child turned 90 degrees under a parent scaled
// (2, 1) still reports (2, 1).
Vec2 Object::lossyScale() const {
  Vec2 s{1.0f, 1.0f};
  for (const Object* o = this; o; o = o->parent_) s = s.Scaled(o->localScale_);
  return s;
}

void Object::SetPosition(Vec2 world) {
  localPos_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Touch();
}

void Object::SetRotation(float worldDeg) {
  localRot_ = parent_ ? worldDeg - parent_->rotation() : worldDeg;
  Touch();
}

Vec2 Object::right() const { return eng::Rotate({1.0f, 0.0f}, rotation()); }
Vec2 Object::up() const { return eng::Rotate({0.0f, 1.0f}, rotation()); }

// --- behaviours ---

void Object::AttachBehaviour(std::unique_ptr<Behaviour> b) {
  b->object_ = this;
  behaviours_.push_back(std::move(b));
}

// --- physics components ---

Body& Object::AddBody() {
  if (!body_) body_ = std::make_unique<Body>(*this);
  // Calls off a removal still waiting, so the existing body stays, settings included, instead of
  // going at the next flush.
  removeBody_ = false;
  return *body_;
}

void Object::RemoveBody() {
  if (body_) removeBody_ = true;
  scene_->MarkRemovals(this);
}

Collider& Object::AddBoxCollider(Vec2 size, Vec2 offset, bool trigger) {
  auto c = std::make_unique<Collider>(*this, ColliderShape::Box);
  c->SetBox(size, offset);
  c->SetTrigger(trigger);
  colliders_.push_back(std::move(c));
  return *colliders_.back();
}

Collider& Object::AddCircleCollider(float radius, Vec2 offset, bool trigger) {
  auto c = std::make_unique<Collider>(*this, ColliderShape::Circle);
  c->SetCircle(radius, offset);
  c->SetTrigger(trigger);
  colliders_.push_back(std::move(c));
  return *colliders_.back();
}

Collider& Object::AddPolygonCollider(std::vector<Vec2> points, bool trigger) {
  auto c = std::make_unique<Collider>(*this, ColliderShape::Polygon);
  c->SetPolygon(std::move(points));
  c->SetTrigger(trigger);
  colliders_.push_back(std::move(c));
  return *colliders_.back();
}

std::vector<Collider*> Object::colliders() const { return NotPendingRemoval(colliders_); }

Collider* Object::FindCollider(ColliderShape shape) const {
  for (auto& c : colliders_)
    if (!c->removePending_ && c->shape() == shape) return c.get();
  return nullptr;
}

// The pointer is only compared, so another object's collider marks nothing here. A marked one
// exists until FlushRemovals but no longer shows in colliders() or FindCollider.
void Object::RemoveCollider(Collider* c) {
  for (auto& own : colliders_)
    if (own.get() == c) own->removePending_ = true;
  scene_->MarkRemovals(this);
}

void Object::RemoveAllColliders() {
  for (auto& c : colliders_) c->removePending_ = true;
  scene_->MarkRemovals(this);
}

FixedJoint& Object::AddFixedJoint() {
  auto j = std::make_unique<FixedJoint>(*this);
  // Taken before the move empties j. It stays good as joints_ grows, because the vector moves the
  // owning pointers and not the joint.
  FixedJoint& r = *j;
  joints_.push_back(std::move(j));
  return r;
}

HingeJoint& Object::AddHingeJoint() {
  auto j = std::make_unique<HingeJoint>(*this);
  HingeJoint& r = *j;
  joints_.push_back(std::move(j));
  return r;
}

std::vector<Joint*> Object::joints() const { return NotPendingRemoval(joints_); }

void Object::RemoveJoint(Joint* j) {
  for (auto& own : joints_)
    if (own.get() == j) own->removePending_ = true;
  scene_->MarkRemovals(this);
}

void Object::RemoveAllJoints() {
  for (auto& j : joints_) j->removePending_ = true;
  scene_->MarkRemovals(this);
}

void Object::FlushRemovals() {
  PhysicsWorld& pw = scene_->physics();
  for (auto it = joints_.begin(); it != joints_.end();) {
    if ((*it)->removePending_) {
      // Forget needs the living part, so it comes before erase destroys it. Erase returns the next
      // element, so the loop must not advance as well.
      pw.Forget(**it);
      it = joints_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = colliders_.begin(); it != colliders_.end();) {
    if ((*it)->removePending_) {
      pw.Forget(**it);
      it = colliders_.erase(it);
    } else {
      ++it;
    }
  }
  if (removeBody_ && body_) {
    pw.Forget(*body_);
    body_.reset();
    removeBody_ = false;
  }
}

// --- drawing, sound, UI ---

Sprite& Object::AddSprite(std::string spriteName, Vec2 size) {
  // A second call destroys the earlier sprite, and references to it with it.
  sprite_ = std::make_unique<Sprite>(*this, std::move(spriteName), size);
  return *sprite_;
}
LineRenderer& Object::AddLine() {
  line_ = std::make_unique<LineRenderer>(*this);
  return *line_;
}
Emitter& Object::AddEmitter() {
  emitter_ = std::make_unique<Emitter>(*this);
  return *emitter_;
}
AudioPlayer& Object::AddAudio() {
  // An existing player is kept, unlike the drawing and UI parts around it, which a new call
  // replaces.
  if (!audio_) audio_ = std::make_unique<AudioPlayer>(*this);
  return *audio_;
}
UiText& Object::AddText() {
  text_ = std::make_unique<UiText>(*this);
  return *text_;
}
UiImage& Object::AddImage(std::string spriteName, Vec2 size) {
  image_ = std::make_unique<UiImage>(*this, std::move(spriteName), size);
  return *image_;
}
UiButton& Object::AddButton(Vec2 size) {
  button_ = std::make_unique<UiButton>(*this, size);
  return *button_;
}
Canvas& Object::AddCanvas() {
  canvas_ = std::make_unique<Canvas>(*this);
  return *canvas_;
}

}  // namespace eng
