// Shapes: every kind and variant built at its offsets, turned and joined,
// mirrored and turned for the enemy, as a dummy and as a design test; the
// scale rule; the join lines; the steered fall and the landing report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "blocks/BlockTemplates.h"
#include "engine/Render.h"
#include "shapes/ShapeKinds.h"
#include "shapes/ShapeLayouts.h"
#include "support/BlockWorld.h"

namespace {

constexpr float kTol = 1e-4f;

// A variant character that the kind does not list (its default layout), or
// the layout's own variant.
char VariantFor(const shapes::ShapeLayout& layout) {
  if (layout.variant != shapes::kAnyVariant) return layout.variant;
  for (char v : std::string("0123456789abcdefghijklmnopqrstuvwz"))
    if (shapes::FindShapeLayout(layout.kind, v) == &layout) return v;
  return '?';
}

class ShapeScriptTest : public BlockWorld {
 protected:
  // A shape of the kind and variant of `layout`: an instance of a template of
  // that kind, named as the variant before it is made.
  ShapeScript* ShapeOfLayout(const shapes::ShapeLayout& layout, eng::Vec2 at, Side side, float angle = 0.0f) {
    std::string templateName;
    for (std::string_view name : shapes::AllShapeTemplateNames())
      if (name[5] == layout.kind) templateName = std::string(name);
    eng::Object* go = scene().Instantiate(templateName);
    if (go == nullptr) return nullptr;
    go->SetName(shapes::ShapeTemplateName(layout.kind, VariantFor(layout)) + "(Clone)");
    go->SetPosition(at);
    ShapeScript* shape = go->Get<ShapeScript>();
    if (side == Side::Enemy)
      shape->MakeEnemyShape(angle);
    else
      shape->MakePlayerShape();
    return shape;
  }

  static bool Near(eng::Vec2 a, eng::Vec2 b) { return (a - b).Length() < kTol; }
};

// Each layout of the catalogue: its blocks in order, of the right template
// and kind, at the shape's position plus the offset, turned; joins at once
// made during MakeShape, deferred ones on the first physics step.
TEST_F(ShapeScriptTest, EveryLayoutIsBuiltAsCatalogued) {
  const eng::Vec2 at{-4.0f, 1.0f};
  for (const shapes::ShapeLayout& layout : shapes::AllShapeLayouts()) {
    const std::string name = shapes::ShapeTemplateName(layout.kind, VariantFor(layout));
    SCOPED_TRACE(name);
    Reload();
    ShapeScript* shape = ShapeOfLayout(layout, at, Side::Player);
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->shapeDone);
    const shapes::ShapeKind* kind = shapes::FindShapeKind(layout.kind);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(dynamic_cast<IdleLayoutShapeScript*>(shape) != nullptr, kind->idleFrameStep);
    const eng::Vec2 origin = kind->placedBySide ? eng::Vec2{-6.0f, -1.5f} : at;
    EXPECT_TRUE(Near(shape->object().position(), origin));

    const std::vector<eng::Object*>& children = shape->object().children();
    ASSERT_EQ(children.size(), layout.blocks.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
      const shapes::BlockEntry& entry = layout.blocks[i];
      SCOPED_TRACE(testing::Message() << "entry " << i + 1 << " " << entry.blockTemplate);
      eng::Object* block = children[i];
      EXPECT_EQ(block->name(), std::string(entry.blockTemplate) + "(Clone)");
      EXPECT_TRUE(Near(block->position(), origin + eng::Vec2{entry.x, entry.y}));
      EXPECT_FLOAT_EQ(block->localRotation(), entry.turn);
      BlockScript* b = block->Get<BlockScript>();
      ASSERT_NE(b, nullptr);
      const BlockTemplateInfo* info = FindBlockTemplateInfo(entry.blockTemplate);
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(FindBlockKind(b->blockId)->className, info->kindClass);
      EXPECT_FALSE(b->IsEnemyBlock());
      const bool drops = kind->dropsAtOnce || b->blockId == BlockId::ENGINE_BLOCK;
      EXPECT_EQ(block->body()->type(), drops ? eng::BodyType::Dynamic : eng::BodyType::Kinematic);
    }
    for (const shapes::JoinEntry& join : layout.joins)
      EXPECT_EQ(Joined(*children[join.a], *children[join.b]), join.timing == shapes::JoinTiming::AtOnce)
          << "before the first physics step: " << join.a + 1 << " -> " << join.b + 1;
    RunFrames(1);
    int joints = 0;
    for (eng::Object* child : children) joints += FixedJoints(*child);
    EXPECT_EQ(joints, static_cast<int>(layout.joins.size()));
    for (const shapes::JoinEntry& join : layout.joins)
      EXPECT_TRUE(Joined(*children[join.a], *children[join.b])) << join.a + 1 << " -> " << join.b + 1;
  }
}

// An enemy shape is mirrored about its own x, then turned counter-clockwise;
// the blocks of the finished layout move with it, and the deferred joins are
// made after both.
TEST_F(ShapeScriptTest, EnemyShapesAreMirroredThenTurned) {
  struct Case {
    const char* shape;
    float angle;
  };
  const Case cases[] = {{"ShapeT1Pref", 0},   {"ShapeT1Pref", 90}, {"ShapeJ1Pref", 180},
                        {"ShapeX2Pref", -90}, {"ShapeB1Pref", 0},  {"ShapeL4Pref", 90}};
  const eng::Vec2 at{5.0f, 0.5f};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shape << " at " << c.angle);
    Reload();
    ShapeScript* shape = Shape(c.shape, at, Side::Enemy, c.angle);
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->IsEnemyShape());
    EXPECT_FLOAT_EQ(shape->object().localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(shape->object().rotation(), c.angle);
    const shapes::ShapeLayout* layout = shapes::FindShapeLayout(c.shape);
    const std::vector<eng::Object*>& children = shape->object().children();
    ASSERT_EQ(children.size(), layout->blocks.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
      const shapes::BlockEntry& e = layout->blocks[i];
      const eng::Vec2 expected = at + eng::Rotate({-e.x, e.y}, c.angle);
      EXPECT_TRUE(Near(children[i]->position(), expected)) << "entry " << i + 1;
      EXPECT_EQ(children[i]->LayerName(), "EnemyBlock");
      EXPECT_EQ(children[i]->body()->type(), eng::BodyType::Dynamic);
    }
    RunFrames(1);
    for (const shapes::JoinEntry& join : layout->joins) EXPECT_TRUE(Joined(*children[join.a], *children[join.b]));
  }
}

TEST_F(ShapeScriptTest, EngineShapesStandOnTheirSide) {
  ShapeScript* player = Shape("ShapeE1Pref", {1, 1}, Side::Player);
  ShapeScript* enemy = Shape("ShapeE1Pref", {1, 1}, Side::Enemy);
  EXPECT_TRUE(Near(player->object().position(), {-6.0f, -1.5f}));
  EXPECT_FLOAT_EQ(player->object().localScale().x, 1.0f);
  EXPECT_TRUE(Near(enemy->object().position(), {6.0f, -1.5f}));
  EXPECT_FLOAT_EQ(enemy->object().localScale().x, -1.0f);
  EXPECT_NE(enemy->object().FindChild("EngineBlockPref(Clone)"), nullptr);
}

TEST_F(ShapeScriptTest, ScaleRule) {
  struct Case {
    eng::Vec2 scale, expected;
  };
  const Case cases[] = {{{0.969f, 1.0f}, {0.95f, 1.0f}},
                        {{0.97f, 0.97f}, {0.97f, 0.97f}},
                        {{0.96f, 0.5f}, {0.95f, 0.95f}},
                        {{1.0f, 1.2f}, {1.0f, 1.2f}}};
  for (const Case& c : cases) {
    const eng::Vec2 s = c.scale;
    eng::RegisterTemplate("ShapeTzPref", [s](eng::Object& o) {
      o.SetLocalScale(s);
      o.Add<ShapeTScript>();
    });
    eng::Object* go = scene().Instantiate("ShapeTzPref");
    EXPECT_FLOAT_EQ(go->localScale().x, c.expected.x);
    EXPECT_FLOAT_EQ(go->localScale().y, c.expected.y);
  }
}

TEST_F(ShapeScriptTest, DummyShapesAreInertAndKeepStill) {
  ShapeScript* dummy = Shape("ShapeH1Pref", {-3, 2}, Side::Dummy);  // joins are deferred
  ShapeScript* hy = nullptr;
  {
    eng::Object* go = scene().Instantiate("ShapeH1Pref");
    go->SetName("ShapeHyPref(Clone)");  // joins at once
    hy = go->Get<ShapeScript>();
    hy->MakeDummyShape();
    hy->MakePlayerShape();
  }
  RunFrames(3);
  for (ShapeScript* s : {dummy, hy}) {
    for (BlockScript* b : Blocks(s)) {
      EXPECT_TRUE(b->IsDummyBlock());
      EXPECT_EQ(b->object().body(), nullptr);
      EXPECT_EQ(FixedJoints(b->object()), 0);
      EXPECT_TRUE(b->object().colliders().empty());
    }
  }
  EXPECT_TRUE(Near(dummy->object().position(), {-3, 2}));
  EXPECT_TRUE(Near(Blocks(dummy)[1]->object().position(), {-2.5f, 2}));

  // Asked for after the blocks exist, a dummy changes nothing.
  ShapeScript* ordinary = Shape("ShapeT1Pref", {2, 2});
  ordinary->MakeDummyShape();
  RunFrames(1);
  for (BlockScript* b : Blocks(ordinary)) {
    EXPECT_FALSE(b->IsDummyBlock());
    EXPECT_NE(b->object().body(), nullptr);
  }
}

// The layout viewer's design test: a dummy built on the first frame, shown
// mirrored while it stands right of x = 0.
TEST_F(ShapeScriptTest, DesignTestMirrorsRightOfTheMiddle) {
  struct Case {
    float x;
    float scaleX;
  };
  for (const Case& c : {Case{0.0f, 1.0f}, Case{0.01f, -1.0f}, Case{-2.0f, 1.0f}, Case{4.0f, -1.0f}}) {
    SCOPED_TRACE(c.x);
    eng::Object* go = scene().Instantiate("ShapeL1Pref");
    ShapeScript* shape = go->Get<ShapeScript>();
    shape->DESIGN_TEST = true;
    go->SetPosition({c.x, 1.0f});
    RunFrames(1);
    EXPECT_FALSE(shape->DESIGN_TEST);
    EXPECT_TRUE(shape->IsDummyShape());
    EXPECT_EQ(Blocks(shape).size(), 4u);
    EXPECT_TRUE(Blocks(shape)[0]->IsDummyBlock());
    EXPECT_FLOAT_EQ(go->localScale().x, c.scaleX);
    go->SetPosition({c.scaleX < 0 ? -1.0f : 1.0f, 1.0f});  // moved to the other side: follows
    RunFrames(1);
    EXPECT_FLOAT_EQ(go->localScale().x, -c.scaleX);
    scene().Destroy(go);
  }
}

TEST_F(ShapeScriptTest, JoinLinesAndLateJoins) {
  scs->LineMode = true;
  ShapeScript* shape = Shape("ShapeH1Pref", {4, 1}, Side::Enemy);  // three deferred joins
  std::vector<eng::Object*> lines;
  for (eng::Object* o : scene().AllObjects())
    if (o->name() == "TestLinePref(Clone)") lines.push_back(o);
  ASSERT_EQ(lines.size(), 3u);
  // Drawn between the block places before the mirroring: entry 1 at the shape, entry 2 right of it.
  EXPECT_TRUE(Near(lines[0]->line()->point(0), {4, 1}));
  EXPECT_TRUE(Near(lines[0]->line()->point(1), {4.5f, 1}));
  scs->LineMode = false;

  RunFrames(1);
  std::vector<BlockScript*> b = Blocks(shape);
  ASSERT_FALSE(Joined(b[1]->object(), b[3]->object()));
  shape->ConnectBody(&b[1]->object(), &b[3]->object());  // after the first physics step: lost
  RunFrames(2);
  EXPECT_FALSE(Joined(b[1]->object(), b[3]->object()));
}

TEST_F(ShapeScriptTest, SingleBlockShapeDropsAtOnce) {
  for (const char* name : {"ShapeS1Pref", "ShapeS3Pref"}) {
    ShapeScript* shape = Shape(name, {0, 2}, Side::Enemy);
    BlockScript* b = Blocks(shape).at(0);
    EXPECT_TRUE(b->makeBlockCompulsoryInd);
    EXPECT_EQ(b->object().body()->type(), eng::BodyType::Dynamic);
  }
}

// --- the steered shape ---------------------------------------------------------

// Waits one second, then sinks 0.6 units a second, 3.0 in fast mode; the same
// per second at 30 frames a second. Shapes that are not steered stay put.
TEST_F(ShapeScriptTest, SteeredShapeWaitsThenSinks) {
  struct Case {
    float dt;
    bool fast;
    float unitsPerSecond;
  };
  for (const Case& c : {Case{1 / 60.0f, false, 0.6f}, Case{1 / 60.0f, true, 3.0f}, Case{1 / 30.0f, false, 0.6f},
                        Case{1 / 30.0f, true, 3.0f}}) {
    SCOPED_TRACE(testing::Message() << "dt " << c.dt << (c.fast ? " fast" : ""));
    Reload();
    ShapeScript* bystander = Shape("ShapeT1Pref", {3, 3});
    ShapeScript* steered = Serve();
    ASSERT_NE(steered, nullptr);
    scs->SetMoveFast(c.fast);
    const float y0 = steered->object().position().y;
    const int waitFrames = static_cast<int>(std::lround(1.0f / c.dt));
    RunFrames(waitFrames - 1, c.dt);
    EXPECT_FLOAT_EQ(steered->object().position().y, y0) << "still waiting";
    RunFrames(2, c.dt);
    const float y1 = steered->object().position().y;
    EXPECT_LT(y1, y0);
    RunFrames(waitFrames, c.dt);  // one second of falling
    EXPECT_NEAR(y1 - steered->object().position().y, c.unitsPerSecond, 1e-3f);
    EXPECT_TRUE(Near(bystander->object().position(), {3, 3}));
  }
}

TEST_F(ShapeScriptTest, FastModeOffReturnsToTheSlowFall) {
  ShapeScript* steered = Serve();
  RunFrames(61);
  scs->SetMoveFast(true);
  float y = steered->object().position().y;
  RunFrames(1);
  EXPECT_NEAR(y - steered->object().position().y, 0.05f, 1e-5f);
  scs->SetMoveFast(false);
  y = steered->object().position().y;
  RunFrames(1);
  EXPECT_NEAR(y - steered->object().position().y, 0.01f, 1e-5f);
}

// The landing test of the steered shape's blocks, contact by contact.
TEST_F(ShapeScriptTest, WhatLandsTheSteeredShape) {
  enum class Met { Boat, OtherBlock, SafetyNet, OtherThing, OwnBlock, FromAnEnemyBlock };
  struct Case {
    const char* what;
    Met met;
    bool lands;
  };
  const Case cases[] = {
      {"a boat", Met::Boat, true},
      {"a block of another shape", Met::OtherBlock, true},
      {"the safety net", Met::SafetyNet, true},
      {"anything else", Met::OtherThing, false},
      {"a block of the same shape", Met::OwnBlock, false},
      {"an enemy block never reacts", Met::FromAnEnemyBlock, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reload();
    ShapeScript* steered = Serve();
    ASSERT_NE(steered, nullptr);
    std::vector<BlockScript*> own = Blocks(steered);
    eng::Collider* other = nullptr;
    BlockScript* toucher = own[0];
    switch (c.met) {
      case Met::Boat: other = Ship(Side::Player)->colliders()[0]; break;
      case Met::OtherBlock: other = LoneBlock("WoodBlockPref", {3, 0}, Side::Enemy)->object().colliders()[0]; break;
      case Met::SafetyNet: other = &scene().CreateObject("SafetyNet").AddBoxCollider({10, 1}); break;
      case Met::OtherThing: other = &scene().CreateObject("Rock").AddBoxCollider({10, 1}); break;
      case Met::OwnBlock: other = own[1]->object().colliders()[0]; break;
      case Met::FromAnEnemyBlock:
        other = Ship(Side::Player)->colliders()[0];
        toucher->MakeEnemyBlock();
        break;
    }
    toucher->TriggerFromSensor(*other);
    EXPECT_EQ(steered->childCollide, c.lands);
    EXPECT_EQ(scs->GetMovingBlock() != &steered->object(), c.lands) << "the next shape is served";
    EXPECT_EQ(PlayerShapes(), c.lands ? 2 : 1);
    for (BlockScript* b : own)
      EXPECT_EQ(b->object().body()->type(), c.lands ? eng::BodyType::Dynamic : eng::BodyType::Kinematic);
    if (c.lands) {
      EXPECT_FLOAT_EQ(scs->tmpHeght, std::max(0.0f, steered->object().position().y));
      // More contacts of the landed shape serve nothing more.
      own[1]->TriggerFromSensor(*other);
      steered->SetChildCollide();
      EXPECT_EQ(PlayerShapes(), 2);
    }
  }
}

}  // namespace
