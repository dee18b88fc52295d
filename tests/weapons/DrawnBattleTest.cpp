// The picture of a battle tells the truth: once the boats rock, every block
// of both boats is drawn where its body is, turned as its body is (the enemy's
// mirror only flips the picture), and a turned enemy gun's shot leaves along
// the barrel drawn on its block.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "blocks/BlockScript.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Render.h"
#include "engine/RendererInternal.h"
#include "flow/GameStatus.h"
#include "support/FlowFixture.h"

namespace {

using eng::Vec2;
namespace render = eng::render;

// Level index 11 as the built-in player plays it: the boats rock from 30 s
// into the battle, which starts a little after frame 1300.
constexpr int kLevel = 11;
constexpr int kRockingFrom = 3300;
constexpr int kUntil = 4400;

// How far a block's picture may be turned from a quarter turn and still
// count as unturned.
constexpr float kTurnedDeg = 1.0f;

float QuarterTurnOff(float deg) {
  const float r = std::fmod(std::fabs(deg), 90.0f);
  return std::min(r, 90.0f - r);
}

// A world point in the drawn local frame of `pl` (the inverse of Apply).
Vec2 ToDrawnLocal(const render::Placement& pl, Vec2 world) {
  const Vec2 p = eng::Rotate(world - pl.origin, -pl.angle);
  return {p.x / pl.scale.x, p.y / pl.scale.y};
}

class DrawnBattle : public FlowTest {
 protected:
  DrawnBattle() { autoplay = true; }
  void SetUp() override {
    FlowTest::SetUp();
    eng::E().settings().SetInt(GameControllerScript::LEVEL, kLevel);
    eng::E().settings().SetInt(GameControllerScript::COIN, 0);
    Load();
  }
  void Frame() {
    RunFrames(1);
    ++frame;
  }
  bool Fighting() { return Gcs().IsActionStart() && Gcs().GetGameStatus() != GameStatus::DECIDED_LOSE; }
  static std::vector<eng::Object*> Blocks() {
    std::vector<eng::Object*> out;
    for (eng::Object* o : eng::E().scene().AllObjects())
      if (o->Get<BlockScript>() && o->body() && o->sprite() && o->activeInHierarchy() && !o->destroyPending())
        out.push_back(o);
    return out;
  }

  int frame = 0;
};

// The block's own solid box as the physics holds it.
std::vector<Vec2> SolidOutline(const eng::Object& block) {
  for (eng::Collider* c : block.colliders())
    if (&c->object() == &block && !c->isTrigger()) {
      const auto outlines = c->WorldOutlines();
      if (outlines.size() == 1) return outlines.front();
    }
  return {};
}

TEST_F(DrawnBattle, EveryBlockOfBothBoatsIsDrawnOnItsBodyWhileTheBoatsRock) {
  int compared = 0;
  std::map<bool, int> turned;  // enemy or not: blocks seen turned off a quarter turn
  while (frame < kUntil) {
    Frame();
    if (frame < kRockingFrom || frame % 30 != 0) continue;
    ASSERT_TRUE(Fighting()) << "the battle ended at frame " << frame;
    for (eng::Object* block : Blocks()) {
      const std::vector<Vec2> body = SolidOutline(*block);
      if (body.size() != 4) continue;  // not in the physics at the moment
      const bool enemy = block->Get<BlockScript>()->IsEnemyBlock();
      SCOPED_TRACE(block->Path() + (enemy ? " (enemy)" : " (player)") + " at frame " + std::to_string(frame));
      // The quad the renderer is given has the body's four corners.
      const std::array<Vec2, 4> drawn = render::SpriteCorners(*block->sprite());
      for (const Vec2& d : drawn) {
        float nearest = 1e9f;
        for (const Vec2& b : body) nearest = std::min(nearest, (d - b).Length());
        EXPECT_LT(nearest, 2e-3f) << "drawn corner " << d.x << "," << d.y;
      }
      ++compared;
      if (QuarterTurnOff(render::PlacementOf(*block).angle) > kTurnedDeg) ++turned[enemy];
    }
    if (HasFailure()) return;
  }
  EXPECT_GT(compared, 500);
  // The check meant something: blocks of both boats were turned by the swell.
  EXPECT_GT(turned[true], 20);
  EXPECT_GT(turned[false], 20);
}

TEST_F(DrawnBattle, ATurnedEnemyGunShootsOutOfItsDrawnBarrel) {
  // The weapons seated in enemy blocks, by the block that holds them.
  struct Seat {
    eng::Ref<eng::Object> block;
    Vec2 local;
  };
  std::map<long, Seat> seats;
  int shots = 0;
  while (frame < kUntil && shots < 3) {
    Frame();
    for (eng::Object* o : eng::E().scene().AllObjects()) {
      const std::string& name = o->name();
      if (name.rfind("BulletWeaponPref", 0) != 0 && name.rfind("LaserWeaponPref", 0) != 0) continue;
      eng::Object* parent = o->parent();
      if (parent && parent->Get<BlockScript>()) {
        if (parent->Get<BlockScript>()->IsEnemyBlock()) seats[o->id()] = {parent->ref(), o->localPosition()};
        continue;
      }
      // Launched this frame from an enemy block that is still there.
      const auto seat = seats.find(o->id());
      if (seat == seats.end() || !o->body()) continue;
      eng::Object* block = seat->second.block.get();
      const Vec2 local = seat->second.local;
      seats.erase(seat);
      if (!block) continue;
      const render::Placement pl = render::PlacementOf(*block);
      if (QuarterTurnOff(pl.angle) <= kTurnedDeg || frame < kRockingFrom) continue;
      SCOPED_TRACE(o->name() + " from " + block->Path() + " turned " + std::to_string(pl.angle) + " at frame " +
                   std::to_string(frame));
      // In the block's drawn frame the barrel runs along +x from the weapon's
      // seat to the picture's edge: the shot flies that way...
      const Vec2 at = ToDrawnLocal(pl, o->position());
      const Vec2 ahead = ToDrawnLocal(pl, o->position() + o->body()->velocity() * 0.01f) - at;
      EXPECT_GT(ahead.x, 0.0f);
      EXPECT_NEAR(eng::AngleOf(ahead), 0.0f, 0.5f);
      // ...and came out of the muzzle: back along its path, it crosses the
      // picture's front edge at the seat's height.
      const float edge = block->sprite()->size().x * 0.5f;
      const float yAtEdge = at.y + (edge - at.x) * ahead.y / ahead.x;
      EXPECT_NEAR(yAtEdge, local.y, 0.02f);
      ++shots;
    }
  }
  EXPECT_GE(shots, 1) << "no enemy gun fired from a turned block";
}

}  // namespace
