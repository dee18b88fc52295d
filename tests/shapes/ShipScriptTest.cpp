// Boats: placing and mirroring, the rocking swing, the anchor's release after
// 30 s of battle, clearing and the playing box.
#include <gtest/gtest.h>

#include <cmath>

#include "shapes/ShapeTemplates.h"
#include "support/BlockWorld.h"

namespace {

class ShipScriptTest : public BlockWorld {
 protected:
  static bool Hinged(eng::Object* ship) {
    eng::Object* anchor = ship->FindChild("AnchorPref/Anchor");
    if (anchor == nullptr) return false;
    for (eng::Joint* j : anchor->joints())
      if (j->kind() == eng::Joint::Kind::Hinge && !j->removePending()) return true;
    return false;
  }
};

TEST_F(ShipScriptTest, BoatsStandOnTheirSides) {
  eng::Object* player = Ship(Side::Player);
  eng::Object* enemy = Ship(Side::Enemy);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->position(), (eng::Vec2{-5.0f, -2.65f}));
  EXPECT_EQ(player->localScale().x, 1.0f);
  EXPECT_EQ(player->LayerName(), "PlayerBlock");
  EXPECT_EQ(enemy->position(), (eng::Vec2{5.0f, -2.65f}));
  EXPECT_EQ(enemy->localScale().x, -1.0f);
  EXPECT_EQ(enemy->LayerName(), "EnemyBlock");
  EXPECT_EQ(enemy->FindChild("AnchorPref")->LayerName(), "Default");  // children keep theirs
  EXPECT_EQ(player->body()->type(), eng::BodyType::Kinematic);
  EXPECT_TRUE(Hinged(player));
  // The deck on which the stack stands: flat at y -2.25 across the boat.
  const float deck = player->TransformPoint({0.0f, ship_tuning::kDeckTop}).y;
  EXPECT_NEAR(deck, -2.25f, 1e-5f);
}

// One step of 0.1 degrees each time more than 0.1 s have gathered; the first
// swing is 51 steps, every later one 101; the enemy's boat mirrors it.
TEST_F(ShipScriptTest, RockingSwings) {
  eng::Object* player = Ship(Side::Player);
  eng::Object* enemy = Ship(Side::Enemy);
  gcs->gameStatus = GameStatus::OPENING;  // rocks from the first frame
  std::vector<float> angles;
  for (int i = 0; i < 51 + 101 + 101 + 5; ++i) {
    RunFrames(1, 0.11f);  // one step a frame
    angles.push_back(player->localRotation());
    EXPECT_NEAR(enemy->localRotation(), -player->localRotation(), 1e-3f);
  }
  EXPECT_NEAR(angles[0], -0.1f, 1e-4f);
  EXPECT_NEAR(angles[50], -5.1f, 1e-3f);  // after 51 steps
  EXPECT_NEAR(angles[51], -5.0f, 1e-3f);  // then back
  EXPECT_NEAR(angles[151], 5.0f, 1e-3f);  // 101 steps later
  EXPECT_NEAR(angles[152], 4.9f, 1e-3f);
  EXPECT_NEAR(angles[252], -5.1f, 1e-3f);  // and 101 back
  EXPECT_NEAR(angles[253], -5.0f, 1e-3f);
}

TEST_F(ShipScriptTest, StillDuringConstruction) {
  eng::Object* player = Ship(Side::Player);
  for (GameStatus gs : {GameStatus::MAKING_PLAYER, GameStatus::MADE_PLAYER_ADD, GameStatus::MADE_SCENE}) {
    gcs->gameStatus = gs;
    RunFrames(40, 0.5f);  // 20 s each
  }
  EXPECT_EQ(player->localRotation(), 0.0f);
  EXPECT_TRUE(Hinged(player));
  gcs->gameStatus = GameStatus::START_ACTION;  // the count starts only now
  RunFrames(59, 0.5f);                         // 29.5 s
  EXPECT_TRUE(Hinged(player));
}

// After exactly 30 s of battle nothing yet; the frame that passes 30 s
// releases the anchor and takes the first step.
TEST_F(ShipScriptTest, AnchorReleasedAfterThirtySeconds) {
  eng::Object* player = Ship(Side::Player);
  eng::Ref<eng::Object> anchor = player->FindChild("AnchorPref/Anchor")->ref();
  gcs->gameStatus = GameStatus::START_ACTION;
  RunFrames(60, 0.5f);  // 30.0 s exactly
  EXPECT_TRUE(Hinged(player));
  EXPECT_EQ(player->localRotation(), 0.0f);
  RunFrames(1, 0.5f);
  EXPECT_FALSE(Hinged(player));
  EXPECT_NEAR(player->localRotation(), -0.1f, 1e-5f);
  RunFrames(5, 0.5f);
  ASSERT_TRUE(anchor);                    // released, not removed
  anchor->SetPosition({-5.0f, -20.01f});  // once it has sunk out of the box it goes
  RunFrames(1);
  EXPECT_FALSE(anchor);
  ASSERT_NE(player->FindChild("AnchorPref"), nullptr);
}

TEST_F(ShipScriptTest, RemoveAnchorTakesTheWholePart) {
  eng::Object* ship = Ship(Side::Enemy);
  ship->Get<ShipScript>()->RemoveAnchor();
  RunFrames(1);
  EXPECT_EQ(ship->FindChild("AnchorPref"), nullptr);
  ship->Get<ShipScript>()->DropAnchor();  // finds nothing, does nothing
  gcs->gameStatus = GameStatus::OPENING;
  RunFrames(5, 0.11f);
  EXPECT_NEAR(ship->localRotation(), 0.5f, 1e-4f);  // the title's boats rock without anchors
}

TEST_F(ShipScriptTest, ClearedAndBoxed) {
  struct Case {
    eng::Vec2 at;
    bool stays;
  };
  for (const Case& c : {Case{{20.0f, -2.65f}, true}, Case{{20.01f, -2.65f}, false}, Case{{-5.0f, -20.0f}, true},
                        Case{{-5.0f, -20.01f}, false}}) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    eng::Object* ship = Ship(Side::Player);
    eng::Ref<eng::Object> ref = ship->ref();
    ship->SetPosition(c.at);
    RunFrames(1);
    EXPECT_EQ(static_cast<bool>(ref), c.stays);
    if (ref) scene().Destroy(ref.get());
    RunFrames(1);
  }
  eng::Ref<eng::Object> ship = Ship(Side::Enemy)->ref();
  gcs->allObjectDestroyInd = true;
  RunFrames(1);
  EXPECT_FALSE(ship);
  gcs->allObjectDestroyInd = false;
}

}  // namespace
