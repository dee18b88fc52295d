// Pausing a game: the battle stands still under the pause panel, resume,
// retry, sound and back to the title do what they say, and when a pause may
// begin at all.
#include <fstream>
#include <map>
#include <set>

#include "blocks/BlockScript.h"
#include "engine/Audio.h"
#include "engine/Ui.h"
#include "screens/PauseScript.h"
#include "support/FlowFixture.h"

namespace {

constexpr const char* PANEL = "PausePanelPref(Clone)";

class PauseFlowTest : public FlowTest {
 protected:
  void Key(eng::Key k) {
    eng::E().input().KeyDown(k);
    RunFrames(1);
    eng::E().input().KeyUp(k);
  }
  // A click on a shown button, as the headless script makes it.
  bool Click(std::string_view path) {
    eng::UiButton* b = eng::FindButton(S(), path);
    if (!b) return false;
    const eng::Vec2 px = S().camera().WorldToScreen(b->object().position());
    eng::E().input().MouseDown(px);
    eng::E().input().MouseUp(px);
    RunFrames(1);
    return true;
  }
  bool Shown(std::string_view path) { return S().Find(path) != nullptr; }
  PauseScript& Pause() { return *FindPauseScript(S()); }

  // The level at `level` with `coins`, up to the enemy boat standing.
  void StartLevel(int level, int coins) {
    eng::E().settings().SetInt(GameControllerScript::LEVEL, level);
    eng::E().settings().SetInt(GameControllerScript::COIN, coins);
    Load();
    for (int i = 0; i < 10 && Gcs().GetGameStatus() != GameStatus::MADE_ENEMY; ++i) RunFrames(1);
    ASSERT_EQ(Gcs().GetGameStatus(), GameStatus::MADE_ENEMY);
  }
  // Into the battle with the boats as they stand, then `frames` of it.
  void Fight(int frames) {
    Gcs().TestStartActionTrue();
    RunFrames(frames);
    ASSERT_TRUE(Gcs().IsActionStart());
  }

  // What the world is: every body's place and every block's hit points.
  struct Snapshot {
    std::map<long, std::pair<float, float>> places;
    std::map<long, int> hitPoints;
    float time = 0;
    long frame = 0;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    Snapshot s;
    for (eng::Object* o : S().AllObjects()) {
      if (o->body()) s.places[o->id()] = {o->position().x, o->position().y};
      if (BlockScript* b = o->Get<BlockScript>()) s.hitPoints[o->id()] = b->hitPoint;
    }
    s.time = S().timeSinceLoad();
    s.frame = S().frame();
    return s;
  }
  // Paths of the shown objects, with their counts.
  std::multiset<std::string> Shown() {
    std::multiset<std::string> out;
    for (eng::Object* o : S().AllObjects())
      if (!o->destroyPending() && o->activeInHierarchy()) out.insert(o->Path());
    return out;
  }
};

TEST_F(PauseFlowTest, PausedBattleStandsStillFor600FramesAndGoesOnAfterResume) {
  StartLevel(5, 200);
  TakeTrace();
  Fight(600);
  ASSERT_FALSE(TakeTrace("hp").empty()) << "hit points change in this battle";
  Key(eng::Key::Escape);  // read in this frame's steps: the next frame is paused
  ASSERT_TRUE(Pause().IsPaused());
  EXPECT_TRUE(S().paused());
  EXPECT_TRUE(Shown(std::string(PANEL) + "/Canvas/ResumeButton"));
  EXPECT_FALSE(Shown("Canvas/PauseButton"));
  const Snapshot before = Take();
  ASSERT_FALSE(before.hitPoints.empty());
  TakeTrace();
  RunFrames(600);
  EXPECT_TRUE(Take() == before);
  EXPECT_TRUE(TakeTrace("hp").empty());
  EXPECT_TRUE(TakeTrace("status").empty());

  // Escape again resumes: the frame of the key stays paused, then the
  // battle moves on.
  Key(eng::Key::Escape);
  EXPECT_FALSE(Pause().IsPaused());
  EXPECT_TRUE(Take() == before);
  RunFrames(60);
  EXPECT_FALSE(S().paused());
  EXPECT_FALSE(Take() == before);
  EXPECT_EQ(S().Find(PANEL), nullptr);
  EXPECT_TRUE(Shown("Canvas/PauseButton"));
}

TEST_F(PauseFlowTest, ButtonBackKeyAndFocusLossPauseAndThePanelResumes) {
  StartLevel(0, 200);
  EXPECT_TRUE(Shown("Canvas/PauseButton"));
  ASSERT_TRUE(Click("Canvas/PauseButton"));
  EXPECT_TRUE(Pause().IsPaused());
  const Snapshot before = Take();
  ASSERT_TRUE(Click("ResumeButton"));
  EXPECT_TRUE(Take() == before) << "the frame of the resume press stays paused";
  RunFrames(1);
  EXPECT_FALSE(S().paused());

  Key(eng::Key::Back);
  EXPECT_TRUE(Pause().IsPaused());
  Key(eng::Key::Back);
  EXPECT_FALSE(Pause().IsPaused());

  // A lost focus pauses, and losing it again does not resume.
  for (int i = 0; i < 2; ++i) {
    eng::E().input().FocusLost();
    RunFrames(1);
    EXPECT_TRUE(Pause().IsPaused()) << i;
  }
  // Presses on what lies under the panel reach nothing.
  ASSERT_TRUE(Click("Canvas/StartingButton"));
  EXPECT_EQ(Gcs().GetGameStatus(), GameStatus::MADE_ENEMY);
}

TEST_F(PauseFlowTest, NoPauseOnTheTitleNorOnceTheBattleIsDecided) {
  GameControllerScript::sRestart = false;
  Load();
  RunFrames(2);
  EXPECT_FALSE(Shown("Canvas/PauseButton"));
  Key(eng::Key::Escape);
  EXPECT_FALSE(S().paused());
  EXPECT_EQ(S().Find(PANEL), nullptr);

  GameControllerScript::sRestart = true;
  StartLevel(0, 200);
  Gcs().winSide = WinSide::PLAYER;
  Gcs().SetGameStatus(GameStatus::DECIDED_LOSE);
  RunFrames(1);
  EXPECT_FALSE(Shown("Canvas/PauseButton"));
  Key(eng::Key::Escape);
  EXPECT_FALSE(S().paused());
}

// Retry in construction and in battle: the same stored level is built again
// with the coins as they are (a purchase of this attempt stays spent), with
// nothing of the abandoned attempt left and no after-game step.
TEST_F(PauseFlowTest, RetryRebuildsTheStoredLevelWithTheCoinsAsTheyAre) {
  StartLevel(2, 500);
  const std::multiset<std::string> fresh = Shown();
  struct Case {
    const char* name;
    bool battle;
  };
  for (const Case& c : {Case{"construction", false}, Case{"battle", true}}) {
    SCOPED_TRACE(c.name);
    const int coins = eng::E().settings().GetInt(GameControllerScript::COIN);
    ASSERT_TRUE(Click("Canvas/StartingButton"));
    RunFrames(90);
    Gcs().SaveCoin(-25);  // as a purchase takes it
    if (c.battle) Fight(300);
    ASSERT_TRUE(Click("Canvas/PauseButton"));
    TakeTrace();
    ASSERT_TRUE(Click("RetryButton"));
    RunFrames(GameControllerScript::DESTROY_WAIT_FRAMES + 3);
    const std::vector<std::string> statuses = TakeStatuses();
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.front(), "REQUEST_NEXT");
    EXPECT_EQ(Gcs().GetGameStatus(), GameStatus::MADE_ENEMY);
    EXPECT_EQ(eng::E().settings().GetInt(GameControllerScript::LEVEL), 2);
    EXPECT_EQ(eng::E().settings().GetInt(GameControllerScript::COIN), coins - 25);
    EXPECT_EQ(S().Find("DiamondDisplay/CanvasPref/CoinCount")->text()->text(), std::to_string(coins - 25));
    EXPECT_EQ(S().Find("Canvas/LevelText")->text()->text(), "Level:3");
    EXPECT_TRUE(TakeTrace("ad").empty());
    RunFrames(60);  // particles of the last attempt run out
    EXPECT_EQ(Shown(), fresh);
  }
}

// The instruction overlay of the first levels goes with the start button,
// and a retry leaves exactly the one the rebuilt level puts up.
TEST_F(PauseFlowTest, InstructionOverlaysGoWithStartAndRetryLeavesOne) {
  const auto overlays = [this](std::string_view name) { return Shown().count(std::string(name)); };
  StartLevel(0, 200);
  EXPECT_EQ(overlays("InstObjectE(Clone)"), 1u);
  ASSERT_TRUE(Click("Canvas/StartingButton"));
  RunFrames(1);
  EXPECT_EQ(overlays("InstObjectE(Clone)"), 0u);

  StartLevel(1, 200);
  EXPECT_EQ(overlays("InstObject3E(Clone)"), 1u);
  ASSERT_TRUE(Click("Canvas/PauseButton"));
  ASSERT_TRUE(Click("RetryButton"));
  RunFrames(GameControllerScript::DESTROY_WAIT_FRAMES + 3);
  ASSERT_EQ(Gcs().GetGameStatus(), GameStatus::MADE_ENEMY);
  EXPECT_EQ(overlays("InstObject3E(Clone)"), 1u);
}

TEST_F(PauseFlowTest, SoundChoiceIsStoredAndKeptThroughAReset) {
  StartLevel(0, 200);
  ASSERT_TRUE(Click("Canvas/PauseButton"));
  const std::string sound = std::string(PANEL) + "/Canvas/SoundButton";
  ASSERT_TRUE(Click("SoundButton"));
  EXPECT_FALSE(eng::SoundOn());
  EXPECT_EQ(S().Find(sound)->image()->spriteName(), "ButtonSoundOff");
  EXPECT_EQ(S().Find(sound + "/Label")->text()->text(), "SOUND OFF");
  eng::SettingsStore reread(eng::E().dataDir() + "settings.json");
  reread.Load();
  EXPECT_EQ(reread.GetInt(eng::kSoundKey, -1), 0);

  // The next pause shows the stored choice; a reset of the progress keeps it.
  ASSERT_TRUE(Click("ResumeButton"));
  RunFrames(1);
  ASSERT_TRUE(Click("Canvas/PauseButton"));
  EXPECT_EQ(S().Find(sound)->image()->spriteName(), "ButtonSoundOff");
  Gcs().ResetSettingsStore();
  EXPECT_FALSE(eng::E().settings().HasKey(GameControllerScript::LEVEL));
  EXPECT_FALSE(eng::SoundOn());
  ASSERT_TRUE(Click("SoundButton"));
  EXPECT_TRUE(eng::SoundOn());
  EXPECT_EQ(S().Find(sound + "/Label")->text()->text(), "SOUND ON");
}

TEST_F(PauseFlowTest, TitleButtonLeavesForTheTitleWithTheProgressKept) {
  StartLevel(4, 321);
  ASSERT_TRUE(Click("Canvas/PauseButton"));
  ASSERT_TRUE(Click("TitleButton"));
  EXPECT_FALSE(GameControllerScript::sRestart);
  RunFrames(1);
  EXPECT_FALSE(S().paused());
  EXPECT_EQ(Gcs().GetGameStatus(), GameStatus::OPENING);
  EXPECT_TRUE(Shown("Canvas/PlayButton"));
  EXPECT_EQ(eng::E().settings().GetInt(GameControllerScript::LEVEL), 4);
  EXPECT_EQ(eng::E().settings().GetInt(GameControllerScript::COIN), 321);
  ASSERT_TRUE(Click("Canvas/PlayButton"));
  RunFrames(1);
  EXPECT_EQ(Gcs().GetGameStatus(), GameStatus::MADE_ENEMY);
  EXPECT_EQ(S().Find("Canvas/LevelText")->text()->text(), "Level:5");
}

// The program as a player runs it: the built-in player plays level 1 once
// straight through and once with a pause by the button while building and
// one by Escape in the battle. The paused run is the straight one shifted by
// the paused frames, with nothing happening in them.
TEST(PauseProgramTest, PausedRunIsTheStraightRunShiftedByThePauses) {
  const auto run = [](const std::string& script) {
    const std::string dir = MakeTempDir("pauseprog");
    std::vector<std::string> args{"--headless",  "--play",     "--autoplay", "--level", "0", "--until",
                                  "DISPLAY_WIN", "--data-dir", dir,          "--trace", "-"};
    if (!script.empty()) {
      std::ofstream(dir + "/script.txt") << script;
      args.insert(args.end(), {"--script", dir + "/script.txt"});
    }
    const ProgramResult r = RunBlockboat(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return ParseTrace(r.out);
  };
  // What the game did: statuses, hit points and new objects, by frame.
  const auto events = [](const std::vector<nlohmann::json>& trace) {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& e : trace) {
      const std::string kind = e.value("event", "");
      if (kind == "spawn" && e.value("value", "") == std::string(PANEL)) continue;
      if (kind == "status" || kind == "hp" || kind == "spawn" || kind == "script-miss") out.push_back(e);
    }
    return out;
  };
  const std::vector<nlohmann::json> straight = events(run(""));
  long battle = 0;
  for (const auto& e : straight)
    if (e["event"] == "status" && e["value"] == "START_ACTION") battle = e["frame"];
  ASSERT_GT(battle, 0);
  // Paused frames, first to last: the button's press pauses its own frame and
  // the resume press holds its frame too; Escape is read in the frame's steps,
  // so the pause begins with the next frame and its resume holds its frame.
  const long escapeAt = battle + 200;
  struct Held {
    long first, last;
  };
  const Held held[] = {{10, 20}, {escapeAt + 1, escapeAt + 600}};
  const std::string script = "10 click Canvas/PauseButton\n20 click ResumeButton\n" + std::to_string(escapeAt) +
                             " key escape\n" + std::to_string(escapeAt + 600) + " key escape\n";
  std::vector<nlohmann::json> shifted;
  for (nlohmann::json e : events(run(script))) {
    const long frame = e["frame"];
    long shift = 0;
    for (const Held& h : held) {
      EXPECT_FALSE(frame >= h.first && frame <= h.last) << "while paused: " << e.dump();
      if (frame > h.last) shift += h.last - h.first + 1;
    }
    e["frame"] = frame - shift;
    shifted.push_back(e);
  }
  EXPECT_EQ(shifted, straight);
}

}  // namespace
