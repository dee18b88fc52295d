/*
 * Runs a block's life: creation inside a shape, the weapon reload cycle, landing, damage, sleep
 * and death. OnCreate picks the side, lets the kind fill in its values through
 * SetIndividualSetting, then derives mass, full hit points and the first weapon from them.
 * DecreaseHP only changes numbers and the eye; the next OnFrame notices 0 hit points and takes the
 * block out of its joints. The refill timer is shared between reloading and sleep, with a negative
 * value meaning asleep.
 */
#include "blocks/BlockScript.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "balance/CompatibilityScript.h"
#include "blocks/BlockTuning.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"
#include "shapes/ShapeScript.h"
#include "shapes/ShipScript.h"
#include "weapons/WeaponScript.h"

using namespace block_tuning;

namespace {

constexpr const char* kEyeWhitePath = "EyePref/EyeWhite";
constexpr const char* kEyePath = "EyePref";

// Every fixed joint of `root` and its descendants.
void CollectFixedJoints(eng::Object& root, std::vector<eng::Joint*>& out) {
  // Joints already waiting for removal are skipped, so a repeated search does not hand them out
  // again. Results are appended to `out`, which lets the recursion gather the whole tree in one
  // list.
  for (eng::Joint* j : root.joints())
    if (j->kind() == eng::Joint::Kind::Fixed && !j->removePending()) out.push_back(j);
  for (eng::Object* child : root.children()) CollectFixedJoints(*child, out);
}

void MakeFreeFalling(eng::Object& block) {
  if (eng::Body* body = block.body()) {
    body->SetGravityScale(1.0f);
    body->SetType(eng::BodyType::Dynamic);
  }
}

}  // namespace

// --- creation ---------------------------------------------------------------

void BlockScript::OnCreate() {
  Gcs = FindGameController(scene());
  Scs = FindSceneController(scene());

  blockAudioSource = object().audio() ? object().audio() : &object().AddAudio();
  damageAudioClip = eng::LoadClip("DamageSound");
  powerUpAudioClip = eng::LoadClip("PowerUpSound");

  eng::Body* body = object().body();
  if (eng::Object* parent = object().parent()) {
    // The side comes from the parent shape, and enemyBlock must be settled before the body type is
    // chosen below. A block without a parent keeps the side and layer it already has.
    shapeScript = parent->Get<ShapeScript>();
    if (shapeScript && shapeScript->IsEnemyShape())
      MakeEnemyBlock();
    else
      MakePlayerBlock();
    // Sideways movement stays locked until OnFrame sees the battle start and frees the body.
    if (body) body->SetConstraints(eng::kFreezePositionX);
  } else {
    shapeScript = nullptr;
  }

  if (body) body->SetGravityScale(1.0f);
  if (enemyBlock) {
    if (body) body->SetType(eng::BodyType::Dynamic);
  } else {
    if (body) body->SetType(eng::BodyType::Kinematic);
    makeBlockCompulsoryRigidInd = false;
  }

  // Must come after the body setup, so that a kind can override the body type as the engine block
  // does, and before the next three lines, which read the mass, hit points and weapon template it
  // sets.
  SetIndividualSetting();
  if (eng::Body* b = object().body()) b->SetMass(mass);
  originalHitPoint = hitPoint;
  SetWeapon();

  if (eng::Object* eye = object().FindChild(kEyeWhitePath)) eyeObject = eye->ref();
  // Stripping a dummy comes late because it removes the body that the earlier steps configure.
  if (shapeScript && shapeScript->IsDummyShape()) MakeDummyBlock();

  isBlockRead = true;
  // The full eye width is the reference from which DecreaseHP scales the eye.
  if (eyeObject) originalEyeLocalScaleX = eyeObject->localScale().x;
}

// --- per-frame step ---------------------------------------------------------

void BlockScript::OnFrame() {
  if (dummyBlock) return;

  // Runs once, on the first frame at or past START_ACTION, and lifts the position lock set at
  // creation.
  if (stableOnce && Gcs && Gcs->gameStatus >= GameStatus::START_ACTION) {
    stableOnce = false;
    if (eng::Body* body = object().body()) body->SetConstraints(eng::kFreezeNone);
  }

  // Time counts only after a launch. With timeRefill 1, a sum starting at 0 reloads once more than
  // 1 s has passed; one starting at -5 needs more than 6 s, which is how sleep delays the next
  // weapon.
  if (weaponLaunched) deltaTimeSumRefill += scene().deltaTime();
  if (deltaTimeSumRefill > timeRefill) {
    SetWeapon();
    deltaTimeSumRefill = 0.0f;
    weaponLaunched = false;
  }

  if (Gcs && Gcs->allObjectDestroyInd) scene().Destroy(&object());

  HandleOutOfRange();
  HandleDeath();

  // Repeats the switch to a dynamic body until one is found, for a request made while the block
  // had no body.
  if (makeBlockCompulsoryInd && !makeBlockCompulsoryRigidInd) MakeBlockCompulsory();
}

// --- weapon cycle -----------------------------------------------------------

void BlockScript::SetWeapon() {
  // Kinds with an empty template never load a weapon. If the template cannot be instantiated,
  // weaponObject keeps its previous reference.
  if (weaponObjectPref.empty()) return;
  if (eng::Object* weapon = scene().Instantiate(weaponObjectPref, &object())) weaponObject = weapon->ref();
}

void BlockScript::SetWeaponLaunched() {
  weaponLaunched = true;
  weaponLacunchedTime += 1;
}

// --- landing ----------------------------------------------------------------

void BlockScript::OnTriggerEnter(eng::Collider& other) {
  // Landing counts only for a finished player block whose shape is the one being steered right
  // now; contacts of other shapes are ignored.
  if (!Scs) return;
  eng::Object* steered = Scs->GetMovingBlock();
  if (steered == nullptr) return;
  eng::Object* parent = object().parent();
  if (parent == nullptr) return;
  if (!isBlockRead || enemyBlock) return;
  if (steered != parent) return;
  eng::Object& met = other.object();
  if (met.Get<ShipScript>() || met.Get<BlockScript>() || met.name() == "SafetyNet") MakeBlockDynamic(other);
}

void BlockScript::MakeBlockDynamic(eng::Collider& collision) {
  eng::Object* parent = object().parent();
  eng::Object* metParent = collision.object().parent();
  // Neighbours in the same shape touch each other constantly and must not count as a landing. An
  // object without a parent can never be a neighbour, so it passes.
  if (metParent != nullptr && metParent == parent) return;  // a block of the same shape

  if (shapeScript) shapeScript->SetChildCollide();

  if (parent == nullptr) {
    MakeFreeFalling(object());
  } else {
    // One touching block releases the whole shape, so all its parts begin to fall together.
    const std::vector<eng::Object*> blocks = parent->children();
    for (eng::Object* block : blocks) MakeFreeFalling(*block);
  }
}

void BlockScript::MakeBlockCompulsory() {
  // The request is remembered even when there is no body yet, so OnFrame can try again.
  makeBlockCompulsoryInd = true;
  if (eng::Body* body = object().body()) {
    body->SetGravityScale(1.0f);
    body->SetType(eng::BodyType::Dynamic);
    makeBlockCompulsoryRigidInd = true;
  } else {
    makeBlockCompulsoryRigidInd = false;
  }
}

// --- sides ------------------------------------------------------------------

void BlockScript::MakeEnemyBlock() {
  enemyBlock = true;
  object().SetLayer("EnemyBlock");
  if (eng::Object* eye = object().FindChild(kEyeWhitePath))
    if (eng::Sprite* sprite = eye->sprite()) sprite->SetColor(kEnemyEyeColor);
}

void BlockScript::MakePlayerBlock() { object().SetLayer("PlayerBlock"); }

// --- playing box ------------------------------------------------------------

void BlockScript::HandleOutOfRange() {
  if (!InPlayingBox(object().position())) scene().Destroy(&object());
}

// --- damage and healing -----------------------------------------------------

int BlockScript::GetCompatibilityRate(BlockId block, WeaponId weapon) {
  return CompatibilityScript::GetCompatibilityRate(block, weapon);
}

// Applies a hit or a heal. At rate 10, an impact of 30 takes 300, so 1000 hit points become 700
// and the eye shrinks to 0.7 of its full width. An impact of -20 at 900 would give 1100 and is
// capped at the starting 1000.
void BlockScript::DecreaseHP(int minusHp, WeaponId weaponId) {
  const int rate = GetCompatibilityRate(blockId, weaponId);
  const int amount = rate * minusHp;
  // Widened so that a huge hit cannot wrap around; the clamps are the game's.
  const long long left = static_cast<long long>(hitPoint) - amount;
  hitPoint = left > 0 ? static_cast<int>(std::min<long long>(left, INT_MAX)) : 0;
  hitPoint = std::min(hitPoint, originalHitPoint);

  if (eyeObject) {
    const eng::Vec2 s = eyeObject->localScale();
    const float x = originalHitPoint != 0
                        ? originalEyeLocalScaleX * static_cast<float>(hitPoint) / static_cast<float>(originalHitPoint)
                        : 0.0f;
    eyeObject->SetLocalScale({x, s.y});
  }

  ChangeEyeShape(amount, rate);
  OnHitPointSet();
}

// Takes the amount after the rate was applied, so its sign tells healing from damage; 0 also shows
// the healing effect. Effects hang on the eye if there is one, otherwise on the block.
void BlockScript::ChangeEyeShape(int minusHp, int compatibilityRate) {
  eng::Object* eye = object().FindChild(kEyePath);
  if (minusHp <= 0) {
    scene().Instantiate("DamageHealParticleEffectPref", eye ? eye : &object());
    eng::Log("Heal");
    if (blockAudioSource && powerUpAudioClip) blockAudioSource->PlayOneShot(powerUpAudioClip);
    return;
  }
  eng::Object* mark = scene().Instantiate("EyeDamagePref", eye ? eye : &object());
  if (mark == nullptr) return;
  float factor = 1.0f;
  // The mark's size shows how well the weapon suits the block: larger from kStrongRate up, smaller
  // below kNeutralRate, unchanged in between.
  if (compatibilityRate >= kStrongRate)
    factor = kStrongMarkScale;
  else if (compatibilityRate <= kNeutralRate - 1)
    factor = kWeakMarkScale;
  mark->SetLocalScale(mark->localScale() * factor);
}

// --- death ------------------------------------------------------------------

void BlockScript::HandleDeath() {
  // Called every frame, so it repeats while the block stays at 0; the pending-removal checks keep
  // it from removing the same joint or collider twice.
  if (hitPoint > 0) return;
  eng::Object& self = object();
  std::vector<eng::Joint*> joints;
  // The search starts at the parent because a joint holding this block may be owned by a
  // neighbour. Gathering first and removing afterwards keeps the walk over the joints undisturbed.
  if (eng::Object* parent = self.parent())
    CollectFixedJoints(*parent, joints);
  else
    CollectFixedJoints(self, joints);
  for (eng::Joint* joint : joints) {
    // A joint is cut if this block is at either end, and removed through the object that owns it.
    // Joints between two other blocks stay.
    if (&joint->object() == &self || joint->connectedBody().get() == &self) joint->object().RemoveJoint(joint);
  }
  if (eng::Collider* box = self.FindCollider(eng::ColliderShape::Box); box && !box->removePending())
    self.RemoveCollider(box);
}

// --- sleep ------------------------------------------------------------------

void BlockScript::MakeSleepBlock() {
  // Overwrites any refill progress made so far; the block counts as asleep until OnFrame has
  // brought the sum back to 0. A loaded weapon is told separately.
  deltaTimeSumRefill = kSleepTime;
  if (weaponObject)
    if (WeaponScript* weapon = weaponObject->Get<WeaponScript>()) weapon->MakeSleepWeapon();
}

// --- dummy blocks -----------------------------------------------------------

void BlockScript::MakeDummyBlock() {
  // The flag makes OnFrame return at once, so a dummy never reloads, leaves the box or dies.
  dummyBlock = true;
  eng::Object& self = object();
  self.RemoveAllColliders();
  self.RemoveAllJoints();
  if (self.body()) self.RemoveBody();
  // The landing trigger belongs to the block as well, though it hangs on a child.
  if (eng::Object* trigger = self.FindChild(kLandingTriggerChild)) trigger->RemoveAllColliders();
}

// --- landing trigger --------------------------------------------------------

void BlockLandingTrigger::OnTriggerEnter(eng::Collider& other) {
  // The sensor sits on a child object, so it passes its contacts on to the block above it, which
  // decides whether they are a landing.
  eng::Object* blockObject = object().parent();
  if (blockObject == nullptr) return;
  if (&other.object() == blockObject) return;  // the block's own body
  if (BlockScript* block = blockObject->Get<BlockScript>()) block->TriggerFromSensor(other);
}
