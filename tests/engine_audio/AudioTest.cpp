#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/assets/Sounds.h"
#include "support/Frames.h"
#include "support/LogLines.h"
#include "support/RunProgram.h"
#include "support/TraceCapture.h"

namespace {

using eng::AudioPlayer;
using eng::LoadClip;

AudioPlayer& NewPlayer(eng::Scene& scene, const char* name) { return scene.CreateObject(name).AddAudio(); }

// No device: SDL is pointed at an audio driver that does not exist.
class SilentAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogLines logs;
    EXPECT_FALSE(eng::OpenAudio());
    EXPECT_GE(logs.ErrorsWith("silently"), 1);
    EXPECT_FALSE(eng::AudioDeviceOpen());
    scene = &FreshScreen();
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  eng::Scene* scene = nullptr;
};

TEST_F(SilentAudioTest, ClipsLoadOnceByNameAndUnknownNamesAreLoggedOnce) {
  eng::AudioClip* bgm = LoadClip("ConstructBgm");
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm, LoadClip("ConstructBgm"));
  EXPECT_TRUE(bgm->loops);
  EXPECT_GT(bgm->lengthSeconds, 1.0f);
  eng::AudioClip* click = LoadClip("ButtonClick");
  ASSERT_NE(click, nullptr);
  EXPECT_FALSE(click->loops);
  EXPECT_EQ(click->name(), "ButtonClick");
  for (const std::string& name : eng::assets::AllClipNames()) EXPECT_NE(LoadClip(name), nullptr) << name;

  // A name never asked for before in this run (tests may repeat in one process).
  static int round = 0;
  const std::string unknown = "NoSuchSound" + std::to_string(++round);
  LogLines logs;
  EXPECT_EQ(LoadClip(unknown), nullptr);
  EXPECT_EQ(LoadClip(unknown), nullptr);
  EXPECT_EQ(logs.ErrorsWith(unknown), 1);
}

// Without a device nothing is synthesised: clips know their length all the same.
TEST_F(SilentAudioTest, NothingIsSynthesisedWithoutADevice) {
  const long before = eng::assets::SynthesizedClipCount();
  for (const std::string& name : eng::assets::AllClipNames()) {
    eng::AudioClip* clip = LoadClip(name);
    ASSERT_NE(clip, nullptr) << name;
    const auto info = eng::assets::DescribeClip(name);
    EXPECT_FLOAT_EQ(clip->lengthSeconds, info->seconds()) << name;
    AudioPlayer& p = NewPlayer(*scene, name.c_str());
    p.SetClip(clip);
    p.Play();
    p.PlayOneShot(clip);
  }
  eng::UpdateAudio();
  RunFrames(2);
  EXPECT_EQ(eng::assets::SynthesizedClipCount(), before);
  EXPECT_FALSE(eng::MakingClips());
}

TEST_F(SilentAudioTest, PlayersKeepTheirStateByFrameTime) {
  AudioPlayer& music = NewPlayer(*scene, "SoundController");
  music.SetClip(LoadClip("ConstructBgm"));
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  RunFrames(600);
  EXPECT_TRUE(music.isPlaying()) << "music loops until stopped";
  music.Stop();
  EXPECT_FALSE(music.isPlaying());

  // A looping player loops a clip that does not loop by itself.
  AudioPlayer& hum = NewPlayer(*scene, "Hum");
  hum.SetClip(LoadClip("ButtonClick"));
  hum.SetLoop(true);
  hum.Play();
  RunFrames(120);
  EXPECT_TRUE(hum.isPlaying());

  // A single clip plays for its length.
  AudioPlayer& sting = NewPlayer(*scene, "Sting");
  eng::AudioClip* win = LoadClip("WinSound");
  sting.SetClip(win);
  sting.Play();
  EXPECT_TRUE(sting.isPlaying());
  RunFrames(static_cast<int>(win->lengthSeconds * 60.0f) + 2);
  EXPECT_FALSE(sting.isPlaying());

  // One-shots, no clip, an unknown clip: nothing breaks, nothing plays.
  sting.PlayOneShot(LoadClip("BombBurst"));
  sting.PlayOneShot(nullptr);
  EXPECT_FALSE(sting.isPlaying());
  sting.SetClip(LoadClip("MissingClip"));
  sting.Play();
  EXPECT_FALSE(sting.isPlaying());
  sting.Stop();
}

TEST_F(SilentAudioTest, StartingMusicEndsTheMusicOfAnotherPlayer) {
  AudioPlayer& a = NewPlayer(*scene, "A");
  AudioPlayer& b = NewPlayer(*scene, "B");
  a.SetClip(LoadClip("ConstructBgm"));
  b.SetClip(LoadClip("WarBgm"));
  a.Play();
  b.Play();
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying());
  // The same player changes its music by setting the clip and playing.
  b.SetClip(LoadClip("ConstructBgm"));
  b.Play();
  EXPECT_TRUE(b.isPlaying());
}

// The mixer path, on SDL's dummy audio driver (no sound card needed).
class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    early = LoadClip("LaserLaunchSound");  // loaded before the device opens
    ASSERT_TRUE(eng::OpenAudio());
    ASSERT_TRUE(eng::AudioDeviceOpen());
    eng::FinishMakingClips();
    scene = &FreshScreen();
  }
  void TearDown() override {
    FreshScreen();  // every player of the test goes
    eng::CloseAudio();
    unsetenv("SDL_AUDIODRIVER");
  }
  eng::Scene* scene = nullptr;
  eng::AudioClip* early = nullptr;
};

TEST_F(MixerAudioTest, EachPlayerStopsOnlyItsOwnSounds) {
  EXPECT_NE(early->chunk, nullptr) << "clips loaded earlier are converted when the device opens";
  AudioPlayer& music = NewPlayer(*scene, "SoundController");
  AudioPlayer& hum = NewPlayer(*scene, "Hum");
  music.SetClip(LoadClip("ConstructBgm"));
  hum.SetClip(LoadClip("ButtonClick"));
  hum.SetLoop(true);
  music.Play();
  hum.Play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(hum.isPlaying());
  EXPECT_EQ(eng::SoundingChannels(), 2);

  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_TRUE(hum.isPlaying());
  EXPECT_EQ(eng::SoundingChannels(), 1);

  // Stop also ends the one-shots of that player, and only those.
  music.PlayOneShot(LoadClip("WinSound"));
  EXPECT_EQ(eng::SoundingChannels(), 2);
  hum.Stop();
  EXPECT_EQ(eng::SoundingChannels(), 1);
  music.Stop();
  EXPECT_EQ(eng::SoundingChannels(), 0);

  // Restarting music on the same player keeps one channel busy.
  music.Play();
  music.SetClip(LoadClip("WarBgm"));
  music.Play();
  EXPECT_EQ(eng::SoundingChannels(), 1);
  EXPECT_TRUE(music.isPlaying());
}

// The clips are made on a worker once a device opens, and once a process:
// music started before its clip is made begins when it is.
TEST(ClipMakingTest, MusicStartedBeforeItsClipIsMadeBeginsWhenItIs) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const long before = eng::assets::SynthesizedClipCount();
  ASSERT_TRUE(eng::OpenAudio());
  eng::Scene& scene = FreshScreen();
  AudioPlayer& music = NewPlayer(scene, "SoundController");
  music.SetClip(LoadClip("WarBgm"));
  music.Play();
  AudioPlayer& gone = NewPlayer(scene, "Gone");
  gone.SetClip(LoadClip("FireLaunch"));
  gone.SetLoop(true);
  gone.Play();
  scene.Destroy(&gone.object());
  RunFrames(1);  // gone before any clip may have been made
  eng::FinishMakingClips();
  EXPECT_FALSE(eng::MakingClips());
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(eng::SoundingChannels(), 1) << "the music, and not the destroyed player's loop";
  for (const std::string& name : eng::assets::AllClipNames()) EXPECT_NE(LoadClip(name)->chunk, nullptr) << name;
  const long made = eng::assets::SynthesizedClipCount() - before;
  EXPECT_LE(made, static_cast<long>(eng::assets::AllClipNames().size()));

  // A device opened again converts what was made: nothing is synthesised anew.
  FreshScreen();
  eng::CloseAudio();
  ASSERT_TRUE(eng::OpenAudio());
  EXPECT_FALSE(eng::MakingClips());
  EXPECT_NE(LoadClip("WarBgm")->chunk, nullptr);
  EXPECT_EQ(eng::assets::SynthesizedClipCount() - before, made);
  eng::CloseAudio();
  unsetenv("SDL_AUDIODRIVER");
}

TEST_F(MixerAudioTest, ADestroyedPlayerTakesItsLoopAlong) {
  eng::Object& weapon = scene->CreateObject("SoundEffectObject");
  AudioPlayer& p = weapon.AddAudio();
  p.SetClip(LoadClip("FireLaunch"));
  p.SetLoop(true);
  p.Play();
  ASSERT_EQ(eng::SoundingChannels(), 1);
  scene->Destroy(&weapon);
  RunFrames(1);
  EXPECT_EQ(eng::SoundingChannels(), 0);
}

TEST_F(MixerAudioTest, ManySoundsAtOnceGetMoreChannels) {
  AudioPlayer& p = NewPlayer(*scene, "Busy");
  eng::AudioClip* clip = LoadClip("ConstructBgm");
  ASSERT_NE(clip, nullptr);
  // Looping plays on many players so none ends while counting.
  std::vector<AudioPlayer*> players;
  for (int i = 0; i < 40; ++i) {
    AudioPlayer& q = NewPlayer(*scene, "Loop");
    q.SetClip(LoadClip("DamageSound"));
    q.SetLoop(true);
    q.Play();
    players.push_back(&q);
  }
  EXPECT_EQ(eng::SoundingChannels(), 40);
  for (AudioPlayer* q : players) EXPECT_TRUE(q->isPlaying());
  p.SetClip(clip);
  p.Play();
  EXPECT_EQ(eng::SoundingChannels(), 41) << "the music has its own channel";
}

TEST_F(MixerAudioTest, ClosingTheDeviceLeavesPlayersWorkingSilently) {
  AudioPlayer& music = NewPlayer(*scene, "SoundController");
  music.SetClip(LoadClip("WarBgm"));
  music.Play();
  eng::CloseAudio();
  EXPECT_FALSE(eng::AudioDeviceOpen());
  EXPECT_EQ(LoadClip("WarBgm")->chunk, nullptr);
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  music.Play();
  music.PlayOneShot(LoadClip("ButtonClick"));
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(eng::SoundingChannels(), 0);
  // Open again for the teardown; the clip gets its chunk back.
  ASSERT_TRUE(eng::OpenAudio());
  EXPECT_NE(LoadClip("WarBgm")->chunk, nullptr);
}

// The sound choice is stored and silences the device; a paused screen holds
// its sounds and lets them go on when it resumes or goes away.
TEST_F(MixerAudioTest, SoundChoiceIsStoredAndAPauseHoldsTheSounds) {
  eng::Options o;
  o.headless = true;
  o.dataDir = MakeTempDir("sound");
  eng::E().Configure(o);
  EXPECT_TRUE(eng::SoundOn()) << "absent means on";
  eng::SetSoundOn(false);
  EXPECT_TRUE(eng::AudioSilenced());
  eng::SettingsStore reread(eng::E().dataDir() + "settings.json");
  reread.Load();
  EXPECT_EQ(reread.GetInt(eng::kSoundKey, -1), 0);
  eng::SetSoundOn(true);
  EXPECT_FALSE(eng::AudioSilenced());

  AudioPlayer& music = NewPlayer(*scene, "SoundController");
  music.SetClip(LoadClip("WarBgm"));
  music.Play();
  scene->Pause();
  EXPECT_EQ(eng::HeldChannels(), 1);
  scene->Resume();  // from outside a frame: the next frame stays paused
  RunFrames(1);
  EXPECT_EQ(eng::HeldChannels(), 1);
  RunFrames(1);
  EXPECT_EQ(eng::HeldChannels(), 0);
  EXPECT_TRUE(music.isPlaying());
  scene->Pause();
  music.PlayOneShot(LoadClip("WinSound"));  // rings out after the screen goes
  FreshScreen();
  EXPECT_EQ(eng::HeldChannels(), 0);
}

}  // namespace
