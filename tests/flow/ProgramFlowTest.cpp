// The game as the program runs it: --play builds a level on the first frame,
// the title keeps the controller idle, a finished game opens the ending; and
// the safety net of the game screen.
#include "engine/Templates.h"
#include "screens/GameSceneLayout.h"
#include "support/FlowFixture.h"

namespace {

std::vector<nlohmann::json> RunGame(std::vector<std::string> args) {
  args.insert(args.end(), {"--headless", "--trace", "-", "--data-dir", MakeTempDir("flowprog")});
  ProgramResult r = RunBlockboat(args);
  EXPECT_EQ(r.status, 0) << r.err;
  return ParseTrace(r.out);
}

std::vector<std::string> Statuses(const std::vector<nlohmann::json>& trace, long frame) {
  std::vector<std::string> out;
  for (auto& l : trace)
    if (l["event"] == "status" && l["frame"] == frame) out.push_back(l["value"]);
  return out;
}

TEST(ProgramFlowTest, PlayBuildsTheLevelOnTheFirstFrame) {
  auto trace = RunGame({"--play", "--frames", "2"});
  EXPECT_EQ(Statuses(trace, 1),
            (std::vector<std::string>{"RE_START", "REQUEST_MAKE_SCENE", "MAKING_ENEMY", "MADE_ENEMY"}));
  const nlohmann::json& end = trace.back();
  EXPECT_EQ(end["status"], "MADE_ENEMY");
  EXPECT_EQ(end["level"], 0);
  EXPECT_EQ(end["coins"], 200);
  EXPECT_EQ(end["winSide"], "YET");
}

TEST(ProgramFlowTest, WithoutPlayTheControllerStaysIdle) {
  auto trace = RunGame({"--frames", "3", "--level", "5", "--coins", "40"});
  for (auto& l : trace) {
    if (l["event"] == "status") {
      EXPECT_EQ(l["value"], "OPENING");  // only the title's own
    }
  }
  const nlohmann::json& end = trace.back();
  EXPECT_EQ(end["level"], 5);
  EXPECT_EQ(end["coins"], 40);
  EXPECT_EQ(end["screen"], "GameScene");
}

TEST(ProgramFlowTest, LevelPastTheLastOpensTheEnding) {
  auto trace = RunGame({"--level", "26", "--play", "--frames", "2"});
  EXPECT_EQ(Statuses(trace, 1), std::vector<std::string>{"RE_START"});
  EXPECT_EQ(trace.back()["screen"], "EndingScene");
  EXPECT_EQ(trace.back()["level"], 26);
}

// Drops a 0.5-unit block of `layer` at `at`; where it is two seconds later.
float DropBlock(eng::Scene& s, eng::Vec2 at, const char* layer) {
  eng::Object& block = s.CreateObject("Probe");
  block.SetPosition(at);
  block.SetLayer(layer);
  block.AddBody().SetType(eng::BodyType::Dynamic);
  block.AddBoxCollider({0.5f, 0.5f});
  eng::Ref<eng::Object> ref = block.ref();
  RunFrames(120);
  return ref ? ref->position().y : -100.0f;
}

TEST(SafetyNetTest, NothingRestsOnIt) {
  eng::RegisterScreen("NetOnly", [](eng::Scene& scene) { BuildSafetyNet(scene); });
  eng::Scene& s = eng::E().LoadScreenNow("NetOnly");
  // A block that falls into the gap between the boats, left of the player's
  // boat or under a boat, and a weapon: all on to the bottom.
  for (float x : {-1.0f, 2.2f, -8.5f, -5.0f, 5.0f}) EXPECT_LT(DropBlock(s, {x, -2.0f}, "PlayerBlock"), -5.0f) << x;
  EXPECT_LT(DropBlock(s, {1.0f, -2.0f}, "EnemyBlock"), -5.0f);
  EXPECT_LT(DropBlock(s, {-1.0f, -2.0f}, "PlayerWeapon"), -5.0f);
}

}  // namespace
