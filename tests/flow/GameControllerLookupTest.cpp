// The controllers are looked up on "GameController": behaviours take it only
// while it is shown, builders and outside readers shown or hidden.
#include <gtest/gtest.h>

#include "ads/AdsHandleScript.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "flow/GameControllerLookup.h"
#include "flow/GameControllerScript.h"
#include "levels/SceneControllerScript.h"

namespace {

TEST(GameControllerLookupTest, FindsEachControllerOnTheOneObject) {
  eng::Scene scene{"Lookup"};
  // Before the object exists, even the widest lookup gives null, so callers must check the result
  // before using it.
  EXPECT_EQ(FindGameControllerObject(scene, ControllerLookup::Any), nullptr);
  EXPECT_EQ(FindGameController(scene), nullptr);

  // An unrelated object comes first, so a lookup that took the scene's first object instead of
  // matching the name would fail below.
  scene.CreateObject("Canvas");
  eng::Object& gc = scene.CreateObject(GAME_CONTROLLER);
  GameControllerScript& gcs = gc.Add<GameControllerScript>();
  SceneControllerScript& scs = gc.Add<SceneControllerScript>();
  EXPECT_EQ(FindGameControllerObject(scene), &gc);
  EXPECT_EQ(FindGameController(scene), &gcs);
  EXPECT_EQ(FindSceneController(scene), &scs);
  EXPECT_EQ(FindAdsHandle(scene), nullptr) << "a missing behaviour reads as absent";
}

TEST(GameControllerLookupTest, AHiddenControllerIsFoundOnlyWhenAnyIsAsked) {
  eng::Scene scene{"Lookup"};
  eng::Object& gc = scene.CreateObject(GAME_CONTROLLER);
  AdsHandleScript& ads = gc.Add<AdsHandleScript>();
  // Hidden only after the behaviour is added: object and behaviour both still exist, so the nulls
  // below come from the lookup's mode, not from absence.
  gc.SetActive(false);
  // Leaving out the mode means shown only; code that must reach a hidden controller has to pass
  // Any explicitly.
  EXPECT_EQ(FindGameControllerObject(scene), nullptr);
  EXPECT_EQ(FindAdsHandle(scene), nullptr);
  EXPECT_EQ(FindGameControllerObject(scene, ControllerLookup::Any), &gc);
  EXPECT_EQ(FindAdsHandle(scene, ControllerLookup::Any), &ads);
}

}  // namespace
