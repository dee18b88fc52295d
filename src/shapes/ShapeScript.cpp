/*
 * Turns a shape object into a set of joined blocks and then steers it down until it lands. A Make
 * call runs the kind's MakeShape; the shared MakeLayoutShape looks up the layout by the object's
 * name, places and turns the blocks, and joins them either at once or through a queue that the
 * first physics step empties. Once shapeDone is set, the per-frame step lowers the shape for as
 * long as the scene controller names it as the moving block. SetChildCollide ends that fall by
 * setting childCollide.
 */
#include "shapes/ShapeScript.h"

#include <cstdio>
#include <string>
#include <vector>

#include "blocks/BlockScript.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"
#include "shapes/ShapeLayouts.h"

namespace {

// The scale rule: a template scaled below kShrinkBelow on an axis is drawn
// at kShrunkScale on that axis.
constexpr float kShrinkBelow = 0.97f;
constexpr float kShrunkScale = 0.95f;

// The steered fall: after a wait of kFallWait seconds the shape sinks by
// kFallStep units per 1/60 s, kFastFallExtra more in fast mode.
constexpr float kFallWait = 1.0f;         // s
constexpr float kFallStep = -0.01f;       // units per 1/60 s (0.6 units/s)
constexpr float kFastFallExtra = -0.04f;  // units per 1/60 s (3.0 units/s in all)
constexpr float kFramesPerSecond = 60.0f;

}  // namespace

// --- creation and first frame -----------------------------------------------

void ShapeScript::OnCreate() {
  Gcs = FindGameController(scene());
  Scs = FindSceneController(scene());
  eng::Vec2 s = object().localScale();
  // Each axis is judged alone: 0.9 becomes 0.95, while 0.97 and 1.0 stay. A negative scale would
  // also count as small and lose its sign, so this has to run before the enemy mirroring.
  if (s.x < kShrinkBelow) s.x = kShrunkScale;
  if (s.y < kShrinkBelow) s.y = kShrunkScale;
  object().SetLocalScale(s);
}

// The design test sets its scale from this stored value on each frame, so the sign of x depends on
// the side alone and does not flip back and forth.
void ShapeScript::OnFirstFrame() { originalScale = object().localScale(); }

// --- making -------------------------------------------------------------------

void ShapeScript::MakePlayerShape() {
  // Set before MakeShape, because MakeLayoutShape picks the engine shape's place by this flag.
  enemyShape = false;
  MakeShape();
  shapeDone = true;
}

void ShapeScript::MakeEnemyShape() {
  enemyShape = true;
  MakeShape();
  // Mirrors the finished layout. The blocks were placed with unmirrored world offsets, so a block
  // 0.5 to the right of the shape ends up 0.5 to its left.
  const eng::Vec2 s = object().localScale();
  object().SetLocalScale({-s.x, s.y});
  char y[32];
  std::snprintf(y, sizeof y, "%g", static_cast<double>(object().position().y));
  eng::Log(std::string("Y:") + y);
  shapeDone = true;
}

void ShapeScript::MakeEnemyShape(float angle) {
  MakeEnemyShape();
  object().Rotate(angle);
}

void ShapeScript::MakeLayoutShape() {
  const std::string& name = object().name();
  const shapes::ShapeLayout* layout = shapes::FindShapeLayout(name);
  if (layout == nullptr) return;
  const shapes::ShapeKind* kind = shapes::FindShapeKind(layout->kind);

  if (kind && kind->placedBySide) {
    const shapes::Offset place = enemyShape ? shapes::kEnemyEngineShapePosition : shapes::kPlayerEngineShapePosition;
    object().SetPosition({place.x, place.y});
  }

  std::vector<eng::Object*> blocks;
  blocks.reserve(layout->blocks.size());
  for (const shapes::BlockEntry& entry : layout->blocks) {
    eng::Object* block = scene().Instantiate(entry.blockTemplate, &object());
    if (block) block->SetPosition(block->position() + eng::Vec2{entry.x, entry.y});
    // A failed block is kept as a null entry, so that positions in this list still match the
    // layout's block list and the indexes used by the joins.
    blocks.push_back(block);
  }
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i] && layout->blocks[i].turn != 0.0f) blocks[i]->Rotate(layout->blocks[i].turn);

  const auto blockAt = [&](int index) -> eng::Object* {
    return index >= 0 && static_cast<std::size_t>(index) < blocks.size() ? blocks[static_cast<std::size_t>(index)]
                                                                         : nullptr;
  };
  for (const shapes::JoinEntry& join : layout->joins) {
    eng::Object* a = blockAt(join.a);
    eng::Object* b = blockAt(join.b);
    // A join with a missing block or an index outside the list is skipped, and the remaining joins
    // are still made.
    if (a == nullptr || b == nullptr) continue;
    if (join.timing == shapes::JoinTiming::AtOnce)
      JoinBlocks(a, b);
    else
      ConnectBody(a, b);
  }

  if (kind && kind->dropsAtOnce && !blocks.empty() && blocks.front())
    if (BlockScript* block = blocks.front()->Get<BlockScript>()) block->MakeBlockCompulsory();
}

// --- joins ----------------------------------------------------------------------

void ShapeScript::JoinBlocks(eng::Object* go1, eng::Object* go2) {
  // Deferred joins get here later than they were asked for, so either block may be gone or
  // awaiting destruction by now.
  if (go1 == nullptr || go2 == nullptr || go1->destroyPending() || go2->destroyPending()) return;
  // Dummy blocks have given up their bodies (or are giving them up this frame).
  for (eng::Object* go : {go1, go2}) {
    // This leaves the whole method, so one block without a body is enough to drop the join.
    if (go->body() == nullptr) return;
    if (BlockScript* block = go->Get<BlockScript>(); block && block->IsDummyBlock()) return;
  }
  go1->AddFixedJoint().SetConnectedBody(go2);
}

void ShapeScript::ConnectBody(eng::Object* go1, eng::Object* go2) {
  if (go1 == nullptr || go2 == nullptr) return;
  if (Scs && Scs->LineMode) {
    if (eng::Object* line = scene().Instantiate("TestLinePref")) {
      if (eng::LineRenderer* renderer = line->line()) {
        renderer->SetPoint(0, go1->position());
        renderer->SetPoint(1, go2->position());
      }
    }
  }
  // The queue holds refs and not raw pointers, because the blocks may be destroyed before the
  // physics step. They are resolved when the call runs, and JoinBlocks turns down a null.
  afterFixedUpdate.push_back([a = go1->ref(), b = go2->ref()] { JoinBlocks(a.get(), b.get()); });
}

void ShapeScript::OnPhysicsStep() {
  // The queue is run on one physics step only, so a join has to be queued before then to be made.
  if (!fixUpdateOnce) return;
  fixUpdateOnce = false;
  // Moving the queue into a local lets a call add to afterFixedUpdate without disturbing the loop
  // below.
  const std::vector<std::function<void()>> calls = std::move(afterFixedUpdate);
  afterFixedUpdate.clear();
  for (const auto& call : calls) call();
}

// --- landing report ---------------------------------------------------------------

void ShapeScript::SetChildCollide() {
  if (Scs) {
    Scs->PutHeight(object().position().y);
    // The height goes out on every call, but the callback only on the first, since childCollide
    // stays set afterwards.
    if (!childCollide) Scs->CallbackForStopAndNext();
  }
  childCollide = true;
}

// --- per-frame step -----------------------------------------------------------------

void ShapeScript::OnFrame() {
  // Design test: built as a display-only shape, mirrored while right of x = 0.
  if (DESIGN_TEST) {
    DESIGN_TEST = false;
    dummyShape = true;
    MakeShape();
    DESIGN_TEST2 = true;
  }
  if (DESIGN_TEST2) {
    if (object().position().x > 0.0f)
      object().SetLocalScale({-originalScale.x, originalScale.y});
    else
      object().SetLocalScale(originalScale);
  }

  // The steered fall.
  if (shapeDone && Scs && Scs->GetMovingBlock() != nullptr && Scs->GetMovingBlock() == &object() && !childCollide) {
    const float dt = scene().deltaTime();
    // Time counts only while this shape is the moving block and has not landed. The sum is not
    // reset here, so the wait is served once and not before each step.
    deltaTimeSumMoving += dt;
    if (deltaTimeSumMoving > kFallWait) {
      const float f = Scs->IsMoveFast() ? kFastFallExtra : 0.0f;
      // Scaling by dt * 60 makes the speed independent of the frame rate: at dt = 0.02 s the step
      // is -0.01 * 1.2 = -0.012 units, or -0.05 * 1.2 = -0.06 in fast mode.
      object().SetPosition(object().position() + eng::Vec2{0.0f, kFallStep + f} * (dt * kFramesPerSecond));
    }
  }

  // Clearing.
  if (Gcs && Gcs->IsDestoryIndOn()) scene().Destroy(&object());
}
