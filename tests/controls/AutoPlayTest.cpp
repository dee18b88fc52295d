// The built-in player: it wins the first level through the buttons, puts
// every shape where the level's answer has it, presses start once; and the
// throw and turn arithmetic it plays by.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "controls/AutoPlayScript.h"
#include "support/RunProgram.h"

namespace {

// Where a body thrown at `angle` degrees from `from` is when it has come to
// x = to.x (a downward acceleration g).
eng::Vec2 LandingAtX(eng::Vec2 from, eng::Vec2 to, float speed, float g, float angle) {
  const float r = angle * eng::kDegToRad;
  const float vx = speed * std::cos(r), vy = speed * std::sin(r);
  const float t = (to.x - from.x) / vx;
  return {to.x, from.y + vy * t - 0.5f * g * t * t};
}

TEST(AutoPlayThrow, EitherArcPassesThroughTheTarget) {
  const struct {
    eng::Vec2 from, to;
    float speed, g;
  } cases[] = {
      {{-6.0f, -1.7f}, {6.0f, -1.7f}, 10.0f, 4.905f},   // level ground, engine to engine
      {{-6.0f, -1.7f}, {5.5f, 0.5f}, 10.0f, 4.905f},    // target above
      {{-6.0f, -1.0f}, {4.0f, -2.5f}, 10.0f, 4.905f},   // target below
      {{6.0f, -1.7f}, {-6.0f, -1.7f}, 10.0f, 4.905f},   // thrown leftwards
      {{0.0f, 0.0f}, {3.0f, 1.0f}, 7.0f, 9.81f},
  };
  for (const auto& c : cases) {
    for (bool high : {false, true}) {
      const float a = AutoPlayScript::BallisticAngle(c.from, c.to, c.speed, c.g, high);
      const eng::Vec2 at = LandingAtX(c.from, c.to, c.speed, c.g, a);
      EXPECT_NEAR(at.y, c.to.y, 1e-3f) << "from " << c.from.x << "," << c.from.y << " high " << high;
    }
    // The flat arc rises less above the horizontal than the steep one.
    const auto rise = [](float a) { return a > 90.0f ? 180.0f - a : a; };
    EXPECT_LT(rise(AutoPlayScript::BallisticAngle(c.from, c.to, c.speed, c.g, false)),
              rise(AutoPlayScript::BallisticAngle(c.from, c.to, c.speed, c.g, true)));
  }
  // Without gravity the throw points straight at the target.
  EXPECT_NEAR(AutoPlayScript::BallisticAngle({0, 0}, {1, 1}, 5.0f, 0.0f), 45.0f, 1e-4f);
  // Out of reach: the farthest throw, about 45 degrees over level ground.
  EXPECT_NEAR(AutoPlayScript::BallisticAngle({0, 0}, {100, 0}, 5.0f, 9.81f), 45.0f, 1e-3f);
}

TEST(AutoPlayTurns, FewestQuarterTurnsAndTheirWay) {
  const struct {
    float current, wanted;
    int turns;
  } cases[] = {
      {0, 0, 0},     {0, 90, 1},      {0, 180, 2},    {0, 270, -1},   {0, -90, -1},
      {90, 0, -1},   {270, 0, 1},     {0, 84.99999f, 1}, {360, 90, 1}, {-180, 0, 2},
      {0, 450, 1},   {2.0f, 90, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AutoPlayScript::QuarterTurnsTo(c.current, c.wanted), c.turns) << c.current << " -> " << c.wanted;
}

// The first level, played by the built-in player in the real program.
TEST(AutoPlayGame, WinsTheFirstLevelWithEveryShapeOnItsAnswer) {
  const std::string dir = MakeTempDir("autoplay");
  const ProgramResult r = RunBlockboat({"--headless", "--play", "--autoplay", "--until", "DISPLAY_WIN", "--frames",
                                        "40000", "--trace", "-", "--data-dir", dir});
  ASSERT_EQ(r.status, 0) << r.err;
  int starts = 0, placed = 0, taps = 0;
  nlohmann::json end;
  for (const nlohmann::json& e : ParseTrace(r.out)) {
    const std::string ev = e.value("event", "");
    if (ev == "end") end = e;
    if (ev != "autoplay") continue;
    const std::string v = e.value("value", "");
    if (v == "press" && e.value("path", "") == "Canvas/StartingButton") ++starts;
    if (v == "tap") ++taps;
    if (v == "placed") {
      ++placed;
      EXPECT_NEAR(e.value("x", 0.0), e.value("answerX", 99.0), 1e-3) << e.dump();
      EXPECT_NEAR(eng::WrapAngle(static_cast<float>(e.value("angle", 0.0) - e.value("answerAngle", 99.0))), 0.0, 1.0)
          << e.dump();
    }
  }
  EXPECT_EQ(starts, 1);
  EXPECT_GE(placed, 3);  // the level's own shapes
  EXPECT_GE(taps, 1);    // the engine shell was aimed
  EXPECT_EQ(end.value("status", ""), "DISPLAY_WIN");
  EXPECT_EQ(end.value("winSide", ""), "PLAYER");
  EXPECT_EQ(end.value("level", -1), 1);  // the win stored the next level
}

}  // namespace
