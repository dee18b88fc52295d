// The built-in player: it wins the first level through the buttons, puts
// every shape where the level's answer has it, presses start once; the other
// player models each do what defines them, the same again for a seed; and
// the throw and turn arithmetic it plays by.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>

#include "controls/AutoPlayScript.h"
#include "controls/ButtonScript.h"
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
      {{-6.0f, -1.7f}, {6.0f, -1.7f}, 10.0f, 4.905f},  // level ground, engine to engine
      {{-6.0f, -1.7f}, {5.5f, 0.5f}, 10.0f, 4.905f},   // target above
      {{-6.0f, -1.0f}, {4.0f, -2.5f}, 10.0f, 4.905f},  // target below
      {{6.0f, -1.7f}, {-6.0f, -1.7f}, 10.0f, 4.905f},  // thrown leftwards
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
      {0, 0, 0},   {0, 90, 1},        {0, 180, 2},  {0, 270, -1}, {0, -90, -1}, {90, 0, -1},
      {270, 0, 1}, {0, 84.99999f, 1}, {360, 90, 1}, {-180, 0, 2}, {0, 450, 1},  {2.0f, 90, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AutoPlayScript::QuarterTurnsTo(c.current, c.wanted), c.turns) << c.current << " -> " << c.wanted;
}

// The aim's arithmetic on a picture of the enemy boat: boxes on their own
// axes, the enemy's engine worth 10000 a shell and 1500 a pellet, a shield
// block worth 100 a shell (and nothing a pellet).
AutoPlayScript::Obstacle Box(eng::Vec2 centre, eng::Vec2 half, bool engine) {
  AutoPlayScript::Obstacle o;
  o.centre = centre;
  o.half = half;
  o.engine = engine;
  o.shellScore = engine ? 10000.0f : 100.0f;
  o.pelletScore = engine ? 1500.0f : 0.0f;
  return o;
}

AutoPlayScript::Field FieldOf(std::vector<AutoPlayScript::Obstacle> obstacles, float gravity) {
  AutoPlayScript::Field f;
  f.obstacles = std::move(obstacles);
  f.engineCentre = f.obstacles.front().centre;
  f.gravity = gravity;
  return f;
}

TEST(AutoPlayAim, AThrowMeetsWhatIsOnItsArcWhenItGetsThere) {
  // A box on the arc, met when the arc reaches it; the same box moved away by
  // the boat's drift, or a weapon in flight crossing the arc.
  const float g = 4.9f;
  const eng::Vec2 from{-5.0f, 0.0f}, v{10.0f, 2.0f};
  const float t = 0.8f;
  const eng::Vec2 at = AutoPlayScript::PathPoint(FieldOf({Box({}, {1, 1}, true)}, g), from, v, t);
  EXPECT_NEAR(at.x, 3.0f, 1e-4f);
  EXPECT_NEAR(at.y, 1.6f - 0.5f * g * t * (t + 1.0f / 60.0f), 1e-4f);
  AutoPlayScript::Field f = FieldOf({Box(at, {0.25f, 0.25f}, true)}, g);
  float when = 0.0f;
  ASSERT_EQ(AutoPlayScript::FirstHit(f, from, v, 0.0f, 0.15f, when), 0);
  EXPECT_NEAR(when, t - (0.25f + 0.15f) / v.x, 0.03f);  // at its near face
  f.drift = {0.0f, 2.0f};                               // it rises 2 units a second: over the arc by then
  EXPECT_EQ(AutoPlayScript::FirstHit(f, from, v, 0.0f, 0.15f, when), -1);
  AutoPlayScript::Obstacle star =
      Box(AutoPlayScript::PathPoint(f, from, v, 0.2f) + eng::Vec2{2.0f, 0.0f}, {0.1f, 0.1f}, false);
  star.flying = true;
  star.velocity = {-10.0f, 0.0f};  // meets the shell 0.2 s later, half-way
  f.obstacles.push_back(star);
  ASSERT_EQ(AutoPlayScript::FirstHit(f, from, v, 0.0f, 0.15f, when), 1);
  EXPECT_NEAR(when, 0.2f, 0.03f);
}

TEST(AutoPlayAim, WholeWhenTheWayIsClearElseTheFanWhereItCoversTheEngine) {
  const AutoPlayScript::Obstacle engine = Box({6.0f, 0.0f}, {0.5f, 0.5f}, true);
  const struct {
    const char* what;
    eng::Vec2 from;
    std::vector<AutoPlayScript::Obstacle> others;
    float score;
    bool burst;
  } cases[] = {
      {"clear", {0.0f, 0.0f}, {}, 10000.0f, false},
      // A low shield in front: the ±5 degree pellets pass it and meet the engine.
      {"shielded", {0.0f, 0.0f}, {Box({5.0f, 0.0f}, {0.1f, 0.2f}, false)}, 3000.0f, true},
      // Flying past above it: the two pellets fanned downwards meet it.
      {"passing over", {0.0f, 0.8f}, {}, 3000.0f, true},
  };
  for (const auto& c : cases) {
    std::vector<AutoPlayScript::Obstacle> all{engine};
    all.insert(all.end(), c.others.begin(), c.others.end());
    const AutoPlayScript::Field f = FieldOf(all, 0.0f);
    const AutoPlayScript::Throw t = AutoPlayScript::BestThrow(f, c.from, {10.0f, 0.0f}, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(t.score, c.score) << c.what;
    EXPECT_EQ(t.burstAfter >= 0.0f, c.burst) << c.what;
  }
}

TEST(AutoPlayAim, AnIndexedPictureGivesTheSameAnswersAsTryingEveryObstacle) {
  // A crowded, drifting picture: turned boxes of every size (a long hull
  // among them), circles, and weapons flying both ways, some over the arcs.
  std::mt19937 random(7);
  auto between = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  std::vector<AutoPlayScript::Obstacle> all{Box({6.0f, -1.0f}, {0.5f, 0.5f}, true),
                                            Box({5.0f, -2.5f}, {3.5f, 0.4f}, false)};
  for (int i = 0; i < 60; ++i) {
    AutoPlayScript::Obstacle o =
        Box({between(0.5f, 9.5f), between(-3.5f, 2.0f)}, {between(0.02f, 0.6f), between(0.02f, 0.6f)}, false);
    o.axis = eng::Rotate({1.0f, 0.0f}, between(-180.0f, 180.0f));
    o.round = i % 7 == 0;
    o.pelletScore = between(0.0f, 200.0f);
    o.shellScore = between(0.0f, 500.0f);
    if (i % 9 == 0) {
      o.flying = true;
      o.velocity = {between(-12.0f, 12.0f), between(-3.0f, 6.0f)};
      o.fall = i % 2 ? 4.9f : 0.0f;
    }
    all.push_back(o);
  }
  AutoPlayScript::Field plain = FieldOf(all, 4.9f);
  plain.drift = {0.03f, -0.02f};
  AutoPlayScript::Field indexed = plain;
  AutoPlayScript::IndexObstacles(indexed, 0.15f);
  ASSERT_TRUE(indexed.index.built);
  int hits = 0;
  for (float angle = -20.0f; angle <= 80.0f; angle += 0.5f)
    for (const eng::Vec2 from : {eng::Vec2{-5.0f, -1.0f}, eng::Vec2{2.0f, 1.0f}}) {
      const eng::Vec2 v = eng::Rotate({11.0f, 0.0f}, angle);
      for (float radius : {0.075f, 0.15f}) {
        float whenPlain = -1.0f, whenIndexed = -1.0f;
        const int hit = AutoPlayScript::FirstHit(plain, from, v, 0.4f, radius, whenPlain);
        ASSERT_EQ(AutoPlayScript::FirstHit(indexed, from, v, 0.4f, radius, whenIndexed), hit) << angle;
        ASSERT_EQ(whenIndexed, whenPlain) << angle;
        hits += hit >= 0;
      }
      const AutoPlayScript::Throw a = AutoPlayScript::BestThrow(plain, from, v, 0.4f, 0.0f);
      const AutoPlayScript::Throw b = AutoPlayScript::BestThrow(indexed, from, v, 0.4f, 0.0f);
      ASSERT_EQ(a.score, b.score) << angle;
      ASSERT_EQ(a.burstAfter, b.burstAfter) << angle;
    }
  EXPECT_GT(hits, 100);  // the picture is met, not flown past
}

TEST(AutoPlayAim, LeadsAMovingEngineAndKeepsClearOfAnglesShellsDoNotComeThrough) {
  const eng::Vec2 from{-5.0f, -1.0f};
  const float speed = 10.0f, g = 4.9f, wait = 1.0f;
  AutoPlayScript::Field still = FieldOf({Box({7.0f, -1.0f}, {0.5f, 0.5f}, true)}, g);
  AutoPlayScript::Field sinking = still;
  sinking.drift = {0.0f, -1.0f};  // the bow goes down with the rocking
  auto hits = [&](const AutoPlayScript::Field& f, float angle) {
    float when = 0.0f;
    return AutoPlayScript::FirstHit(f, from, eng::Rotate({speed, 0.0f}, angle), wait, 0.15f, when) == 0;
  };
  const float straight = AutoPlayScript::BestAngle(still, from, speed, wait);
  const float led = AutoPlayScript::BestAngle(sinking, from, speed, wait);
  EXPECT_TRUE(hits(still, straight));
  EXPECT_TRUE(hits(sinking, led));
  EXPECT_FALSE(hits(sinking, straight)) << "the engine has gone from where it was";
  EXPECT_LT(led, straight);

  // No shell came through near the best angle: another that reaches it.
  std::vector<float> survival(static_cast<std::size_t>(AutoPlayScript::AimAngleCount()), 1.0f);
  for (std::size_t i = 0; i < survival.size(); ++i)
    if (std::fabs(AutoPlayScript::AIM_MIN_ANGLE + i * AutoPlayScript::AIM_SCAN_STEP - straight) < 3.0f)
      survival[i] = 0.0f;
  const float other = AutoPlayScript::BestAngle(still, from, speed, wait, &survival);
  EXPECT_GE(std::fabs(other - straight), 3.0f);
  EXPECT_TRUE(hits(still, other));  // the steep arc

  // A plan thought over several frames (a share of the angles each, as in a
  // browser) picks what one frame's plan picks.
  const int count = AutoPlayScript::AimAngleCount();
  for (const int frames : {2, 4, 7}) {
    std::vector<float> worth(static_cast<std::size_t>(count), -1.0f);
    const int share = (count + frames - 1) / frames;
    for (int first = 0; first < count; first += share)
      AutoPlayScript::ScanAngles(sinking, from, speed, wait, &survival, first, std::min(count, first + share), worth);
    EXPECT_EQ(AutoPlayScript::PickAngle(sinking, from, speed, wait, worth),
              AutoPlayScript::BestAngle(sinking, from, speed, wait, &survival))
        << frames << " frames";
  }
}

// On the deck: above its top and within its length, in the boat's frame.
TEST(AutoPlayDeck, ABlockIsOnTheDeckAboveItsTopAndWithinItsEnds) {
  const struct {
    eng::Vec2 local;
    bool on;
  } cases[] = {
      {{0.0f, 0.65f}, true},   {{-3.5f, 0.65f}, true}, {{3.75f, 3.0f}, true},  // a low row, at an end, high up
      {{0.0f, 0.35f}, false},  {{0.0f, -2.0f}, false},                         // dropped through, sunk
      {{-3.9f, 0.65f}, false}, {{4.2f, 0.2f}, false},                          // slid off an end
  };
  for (const auto& c : cases) EXPECT_EQ(AutoPlayScript::OnDeck(c.local), c.on) << c.local.x << ", " << c.local.y;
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

// A short headless run of level 11 (an add offer before the battle) by a
// player model; the trace's events.
std::vector<nlohmann::json> PlayLevel11(const std::vector<std::string>& model, long frames) {
  std::vector<std::string> args{
      "--headless", "--play",   "--autoplay",           "--mute",  "--level", "11",         "--coins",
      "500",        "--frames", std::to_string(frames), "--trace", "-",       "--data-dir", MakeTempDir("model")};
  args.insert(args.end(), model.begin(), model.end());
  const ProgramResult r = RunBlockboat(args);
  EXPECT_EQ(r.status, 0) << r.err;
  return ParseTrace(r.out);
}

// Frames of the built-in player's events of this value (and button path), and the battle's start.
struct Seen {
  std::vector<long> presses, taps, placed;
  std::vector<nlohmann::json> placedEvents;
  long battle = -1;
};
Seen Look(const std::vector<nlohmann::json>& trace, const std::string& path = "") {
  Seen s;
  for (const nlohmann::json& e : trace) {
    const long frame = e.value("frame", 0L);
    if (e.value("event", "") == "status" && e.value("value", "") == "START_ACTION" && s.battle < 0) s.battle = frame;
    if (e.value("event", "") != "autoplay") continue;
    const std::string v = e.value("value", "");
    if (v == "press" && e.value("path", "") == path) s.presses.push_back(frame);
    if (v == "tap") s.taps.push_back(frame);
    if (v == "placed") s.placedEvents.push_back(e);
  }
  return s;
}

constexpr const char* BUY = "AddBoardPref(Clone)/Canvas/AddOkButton";
constexpr const char* CLOSE = "AddBoardPref(Clone)/Canvas/CloseButton";
constexpr long BATTLE_FRAMES = 1200;  // of a run's battle looked at

TEST(AutoPlayModels, CarelessClosesTheOfferAndLeavesTheBattleAlone) {
  const auto trace = PlayLevel11({"--player", "careless"}, 1200 + BATTLE_FRAMES);
  const Seen close = Look(trace, CLOSE);
  ASSERT_GE(close.battle, 0);
  EXPECT_GE(close.presses.size(), 1u);
  EXPECT_TRUE(Look(trace, BUY).presses.empty());  // though 500 coins buy the offer
  EXPECT_TRUE(close.taps.empty());
  for (const nlohmann::json& p : close.placedEvents) {  // dropped where it appeared, unturned
    EXPECT_DOUBLE_EQ(p.value("x", 0.0), p.value("targetX", 99.0)) << p.dump();
    EXPECT_NEAR(p.value("angle", 99.0), 0.0, 1.0) << p.dump();
  }
}

TEST(AutoPlayModels, TapperTapsTheEnemyEngineOnItsBeatInTheBattle) {
  const auto trace = PlayLevel11({"--player", "tapper"}, 1200 + BATTLE_FRAMES);
  const Seen s = Look(trace, BUY);
  ASSERT_GE(s.battle, 0);
  EXPECT_TRUE(s.presses.empty());
  ASSERT_GE(s.taps.size(), static_cast<std::size_t>(BATTLE_FRAMES / AutoPlayScript::TAP_PERIOD_FRAMES - 2));
  EXPECT_EQ(s.taps.front() - s.battle, AutoPlayScript::TAP_PERIOD_FRAMES);
  for (std::size_t i = 1; i < s.taps.size(); ++i)
    EXPECT_EQ(s.taps[i] - s.taps[i - 1], AutoPlayScript::TAP_PERIOD_FRAMES) << "tap " << i;
}

// The answer player told not to buy and not to aim: it closes the offer it
// could pay for and never touches the battle; 5 s into the battle it counts
// its blocks on the deck.
TEST(AutoPlayModels, AnswerWithoutBuyingOrAimingAndItsDeckCount) {
  const auto trace = PlayLevel11({"--buy", "no", "--aim", "no"}, 1200 + BATTLE_FRAMES);
  const Seen s = Look(trace, CLOSE);
  ASSERT_GE(s.battle, 0);
  EXPECT_GE(s.presses.size(), 1u);
  EXPECT_TRUE(Look(trace, BUY).presses.empty());
  EXPECT_TRUE(s.taps.empty());
  int decks = 0;
  for (const nlohmann::json& e : trace) {
    if (e.value("event", "") != "autoplay" || e.value("value", "") != "deck") continue;
    ++decks;
    EXPECT_EQ(e.value("frame", 0L) - s.battle, AutoPlayScript::DECK_CHECK_FRAMES);
    EXPECT_GT(e.value("blocks", 0), 10) << e.dump();  // the level's own shapes, without the engine
    EXPECT_GE(e.value("off", -1), 0) << e.dump();
    EXPECT_LE(e.value("off", 99), e.value("blocks", 0)) << e.dump();
  }
  EXPECT_EQ(decks, 1);
}

// Edge (seed 1: the right end) and random (twice with one seed, once with
// another); the start delay holds the start button back by its frames.
TEST(AutoPlayModels, EdgeAndRandomSteerWhereTheyChoseAndASeedGivesOneGame) {
  const auto edge = PlayLevel11({"--player", "edge", "--seed", "1", "--start-delay", "21"}, 1200);
  const auto random = PlayLevel11({"--player", "random", "--seed", "5"}, 1200);
  const auto again = PlayLevel11({"--player", "random", "--seed", "5"}, 1200);
  const auto other = PlayLevel11({"--player", "random", "--seed", "6"}, 1200);
  // The same game but for the process's memory figures.
  const auto play = [](std::vector<nlohmann::json> trace) {
    for (nlohmann::json& e : trace)
      for (const char* k : {"rss", "heap"}) e.erase(k);
    return trace;
  };
  EXPECT_EQ(play(random), play(again));
  EXPECT_NE(play(random), play(other));

  const Seen e = Look(edge, "Canvas/StartingButton"), r = Look(random, "Canvas/StartingButton");
  ASSERT_EQ(e.presses.size(), 1u);
  ASSERT_EQ(r.presses.size(), 1u);
  EXPECT_EQ(e.presses[0] - r.presses[0], 21);
  ASSERT_GE(e.placedEvents.size(), 3u);
  // At the end of the moves' reach, or beyond it where a shape was served
  // there (or landed on the pile there before it could move).
  for (const nlohmann::json& p : e.placedEvents)
    EXPECT_GE(p.value("x", 0.0), ButtonScript::RIGHT_BOUND - 1e-3) << p.dump();
  ASSERT_GE(r.placedEvents.size(), 3u);
  std::set<double> xs;
  for (const nlohmann::json& p : r.placedEvents) {
    xs.insert(p.value("x", 0.0));
    EXPECT_NEAR(p.value("x", 0.0), p.value("targetX", 99.0), 1e-3) << p.dump();
    EXPECT_NEAR(eng::WrapAngle(static_cast<float>(p.value("angle", 0.0) - p.value("targetAngle", 99.0))), 0.0, 1.0)
        << p.dump();
  }
  EXPECT_GE(xs.size(), 2u);
}

}  // namespace
