// The stored level and coins, their on-screen counters, the reset, and the
// engines' hit-point trace.
#include <climits>

#include "engine/Templates.h"
#include "engine/Ui.h"
#include "flow/EngineHpTrace.h"
#include "support/FlowFixture.h"

namespace {

// Checks the stored level and coins in three places at once: the key in the settings store, the
// controller's static copy and the text on screen. The fixture loads the game with restarting off,
// runs one frame so the counters fill in, and empties the trace. Most tests then plant a starting
// value straight in the store, call one controller method and compare the results.
class ProgressTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    GameControllerScript::sRestart = false;  // the counters, without a level
    // The coin effects are someone else's templates; stand-ins where missing.
    for (const char* name : {"GetDaimondParticlePref", "UseDaimondParticlePref"})
      if (!eng::HasTemplate(name)) eng::RegisterTemplate(name, [](eng::Object&) {});
    // Loading comes after the templates are registered and the restart flag is cleared. The frame
    // lets the counters write their text, and the last call throws away start-up events so that
    // tests see only their own.
    Load();
    RunFrames(1);
    TakeTrace();
  }
  std::string CoinText() { return S().Find("DiamondDisplay/CanvasPref/CoinCount")->text()->text(); }
  std::vector<std::string> Spawned() {
    std::vector<std::string> out;
    for (auto& line : TakeTrace("spawn")) out.push_back(line["value"]);
    return out;
  }
};

TEST_F(ProgressTest, FreshStoreReadsLevelZeroAndDefaultCoins) {
  EXPECT_EQ(CoinText(), "200");  // CoinScript on the first frame
  EXPECT_EQ(Gcs().GetLevel(), 0);
  EXPECT_EQ(S().Find("Canvas/LevelText")->text()->text(), "Level:1");
  EXPECT_EQ(Gcs().GetCoin(), GameControllerScript::DEFAULT_COIN);
}

// The sum is clamped, but the effect follows the sign of num and not the real change: 10 - 25
// stores 0, INT_MAX - 5 + 100 stores INT_MAX, and 0 + INT_MIN changes nothing yet still spawns the
// use effect.
TEST_F(ProgressTest, SaveCoinStaysWithinZeroAndTheIntRange) {
  struct Case {
    int owned, num, stored;
    const char* effect;  // "" for none
  } cases[] = {
      {10, -25, 0, "UseDaimondParticlePref(Clone)"},
      {10, -11, 0, "UseDaimondParticlePref(Clone)"},  // just below 0
      {10, -15, 0, "UseDaimondParticlePref(Clone)"},  // 5 below
      {100, 25, 125, "GetDaimondParticlePref(Clone)"},
      {40, 0, 40, ""},
      {INT_MAX - 5, 100, INT_MAX, "GetDaimondParticlePref(Clone)"},
      {0, INT_MIN, 0, "UseDaimondParticlePref(Clone)"},
  };
  for (const Case& c : cases) {
    // Only the store is set, not sCoin, so a result such as 100 + 25 = 125 shows that SaveCoin
    // adds to the stored value.
    eng::E().settings().SetInt("COIN", c.owned);
    TakeTrace();
    Gcs().SaveCoin(c.num);
    EXPECT_EQ(eng::E().settings().GetInt("COIN", -1), c.stored) << c.owned << " + " << c.num;
    EXPECT_EQ(CoinText(), std::to_string(c.stored));
    const std::vector<std::string> spawned = Spawned();
    EXPECT_EQ(spawned, *c.effect ? std::vector<std::string>{c.effect} : std::vector<std::string>{});
  }
  // Every write is saved at once: a new read of the file sees it.
  eng::SettingsStore reread(eng::E().settings().path());
  reread.Load();
  // The 0 is what the last row of the table leaves behind, so a row added after it changes this
  // value. The default of -1 would reveal a missing key.
  EXPECT_EQ(reread.GetInt("COIN", -1), 0);
}

TEST_F(ProgressTest, SaveNextLevelAdvancesStoreLabelAndCopy) {
  eng::E().settings().SetInt("LEVEL", 4);
  Gcs().SaveNextLevel();
  // The label counts from one and the store from zero: 4 advances to 5 and the label reads
  // "Level:6". At INT_MAX the level stays put instead of wrapping to a negative number.
  EXPECT_EQ(eng::E().settings().GetInt("LEVEL", -1), 5);
  EXPECT_EQ(GameControllerScript::sLevel, 5);
  EXPECT_EQ(S().Find("Canvas/LevelText")->text()->text(), "Level:6");
  eng::E().settings().SetInt("LEVEL", INT_MAX);
  Gcs().SaveNextLevel();
  EXPECT_EQ(eng::E().settings().GetInt("LEVEL", -1), INT_MAX);
}

TEST_F(ProgressTest, ResetDeletesBothKeys) {
  eng::E().settings().SetInt("LEVEL", 7);
  eng::E().settings().SetInt("COIN", 3);
  GameControllerScript::sLevel = 7;
  GameControllerScript::sCoin = 0;
  Gcs().ResetSettingsStore();
  // HasKey tells a deleted key from one rewritten with its default, which GetLevel and GetCoin
  // alone could not do.
  EXPECT_FALSE(eng::E().settings().HasKey("LEVEL"));
  EXPECT_FALSE(eng::E().settings().HasKey("COIN"));
  EXPECT_EQ(GameControllerScript::sLevel, 0);
  EXPECT_EQ(GameControllerScript::sCoin, 200);
  EXPECT_EQ(Gcs().GetLevel(), 0);
  EXPECT_EQ(Gcs().GetCoin(), 200);
}

TEST_F(ProgressTest, SetNextSceneRequestsTheNextLevel) {
  Gcs().SetNextScene();
  EXPECT_EQ(Gcs().gameStatus, GameStatus::REQUEST_NEXT);
  EXPECT_TRUE(Gcs().IsDestoryIndOn());
}

TEST_F(ProgressTest, EngineHpTraceReportsEachChangeOnce) {
  // The last reported values outlive a call, so they are cleared first; otherwise an earlier
  // report could swallow the first line expected here.
  ResetEngineHpTrace();
  TraceEngineHp(false, 100, 100);
  TraceEngineHp(false, 100, 100);  // unchanged: nothing
  TraceEngineHp(true, 100, 100);   // the other side has its own
  TraceEngineHp(false, 90, 100);
  ResetEngineHpTrace();  // a new level reports its start again
  TraceEngineHp(false, 90, 100);
  std::vector<std::string> got;
  for (auto& e : TakeTrace("hp"))
    got.push_back(e["side"].get<std::string>() + ":" + std::to_string(e["value"].get<int>()) + "/" +
                  std::to_string(e["max"].get<int>()));
  // Five calls give four lines: the repeated 100/100 is dropped, and the second 90/100 appears
  // only because of the reset before it.
  EXPECT_EQ(got, (std::vector<std::string>{"player:100/100", "enemy:100/100", "player:90/100", "player:90/100"}));
}

}  // namespace
