/*
 * Tests the sound clips the game makes in code: which names exist, how long, loud and clean each
 * clip is, which way its pitch moves, and how it is written to a WAV file. Clips() makes the whole
 * catalogue once, and the tests of sound quality measure those shared clips through Seconds, Peak
 * and SwingRate. The tests on repeatability, counting and speed call SynthesizeClip themselves,
 * because they need a clip made anew. The WAV tests write to a temporary file that their fixture
 * removes afterwards.
 */
#include "engine/assets/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <unistd.h>

namespace {

using eng::assets::AllClipNames;
using eng::assets::SaveWav;
using eng::assets::SoundClip;
using eng::assets::SynthesizeClip;

// Magnitude of the lowest 16-bit sample. The level limits below are fractions of it: 0.01 is about
// 328 steps, 0.3 about 9830 and 0.9 about 29491.
constexpr double kFullScale = 32768.0;

// Every clip the game loads by name, spelled exactly as it loads them.
const std::set<std::string> kGameClips = {
    "ConstructBgm", "WarBgm",           "WinSound",           "LoseSound",          "DamageSound",
    "PowerUpSound", "ThrowSound",       "BulletCollide",      "RockCollide",        "LaserLaunchSound",
    "LaserCollide", "NinjaLaunchSound", "MissileLaunchSound", "BombBurst",          "EggCollide",
    "EggBirth",     "FireLaunch",       "PoisonLaunchSounnd", "OctopasLaunchSound", "ButtonClick"};
// Each name here must also be in the catalogue, since the seam test looks it up with at(), which
// throws on a missing key.
const std::set<std::string> kMusic = {"ConstructBgm", "WarBgm"};

// Each clip made once for the whole file; a name that fails stays empty.
const std::map<std::string, std::optional<SoundClip>>& Clips() {
  // A local static is filled on the first call and kept until the process ends, so whichever test
  // runs first pays for the synthesis and the later ones get the same map.
  static const auto clips = [] {
    std::map<std::string, std::optional<SoundClip>> all;
    for (const std::string& name : AllClipNames()) all[name] = SynthesizeClip(name);
    return all;
  }();
  return clips;
}

// The cast comes before the division, so fractions survive: 11025 samples at 22050 per second give
// 0.5, where whole-number division would give 0.
double Seconds(const SoundClip& c) { return static_cast<double>(c.samples.size()) / c.sampleRate; }

int Peak(const SoundClip& c) {
  int peak = 0;
  // Widened to int before taking the magnitude, because 32768, the magnitude of the lowest sample,
  // does not fit in 16 bits.
  for (int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Upward swings through zero per second, ignoring wiggles below 2 % of the
// peak: the rough pitch (or, for noise, brightness) of a stretch of the clip.
double SwingRate(const SoundClip& c, size_t from, size_t to) {
  // Taken from the peak of the whole clip, not of the stretch, so stretches of one clip are
  // measured against the same level. A peak of 20000 gives 400.
  const int threshold = Peak(c) / 50;
  int swings = 0;
  // Set once the wave has gone clearly below zero. A swing counts only after that, so jitter
  // around the upper threshold is not counted twice.
  bool low = false;
  for (size_t i = from; i < to; ++i) {
    if (c.samples[i] < -threshold) {
      low = true;
    } else if (c.samples[i] > threshold && low) {
      ++swings;
      low = false;
    }
  }
  // Scales the count to one second: 10 swings in 2205 samples at 22050 per second give 100. The
  // stretch must not be empty, as its length is the divisor.
  return swings * static_cast<double>(c.sampleRate) / static_cast<double>(to - from);
}

TEST(SoundCatalogue, HoldsExactlyTheClipsTheGameLoads) {
  const std::vector<std::string>& names = AllClipNames();
  const std::set<std::string> unique(names.begin(), names.end());
  // The set drops repeats, so a smaller set means a name was listed twice. The comparison after it
  // catches both missing and extra names.
  EXPECT_EQ(unique.size(), names.size()) << "a clip name is listed twice";
  EXPECT_EQ(unique, kGameClips);
}

TEST(SoundCatalogue, UnknownOrMisspelledNamesGiveNoClip) {
  // Lookup is exact in case, spaces and spelling. The properly spelled "PoisonLaunchSound" is
  // refused because the game asks for "PoisonLaunchSounnd", so such a spelling can only change in
  // both places together.
  for (const char* name : {"", "Unknown", "warbgm", "WARBGM", "WarBgm ", " WarBgm", "PoisonLaunchSound",
                           "OctopusLaunchSound", "ButtonClic"}) {
    EXPECT_FALSE(SynthesizeClip(name).has_value()) << '"' << name << '"';
    EXPECT_FALSE(eng::assets::DescribeClip(name).has_value()) << '"' << name << '"';
  }
}

TEST(SoundClips, EveryNameGivesAMonoClipAtTheGameRate) {
  for (const auto& [name, clip] : Clips()) {
    // An ASSERT leaves the test at once, which keeps the lines below from reading through an empty
    // optional.
    ASSERT_TRUE(clip.has_value()) << name;
    EXPECT_EQ(clip->sampleRate, 22050) << name;
    EXPECT_FALSE(clip->samples.empty()) << name;
  }
}

TEST(SoundClips, EffectsAreShortAndOnlyTheMusicLoops) {
  for (const auto& [name, clip] : Clips()) {
    ASSERT_TRUE(clip.has_value()) << name;
    if (kMusic.contains(name)) {
      EXPECT_TRUE(clip->loops) << name;
      // Both bounds are inclusive. At 22050 samples per second, 8 to 20 seconds is 176400 to
      // 441000 samples.
      EXPECT_GE(Seconds(*clip), 8.0) << name;
      EXPECT_LE(Seconds(*clip), 20.0) << name;
    } else {
      EXPECT_FALSE(clip->loops) << name;
      EXPECT_GE(Seconds(*clip), 0.05) << name;
      EXPECT_LE(Seconds(*clip), 1.5) << name;
    }
  }
}

TEST(SoundClips, LevelsStayClearOfClippingSilenceAndOffset) {
  for (const auto& [name, clip] : Clips()) {
    ASSERT_TRUE(clip.has_value()) << name;
    EXPECT_LT(Peak(*clip), 0.9 * kFullScale) << name;
    EXPECT_GT(Peak(*clip), 0.3 * kFullScale) << name << " is nearly silent";
    // The mean of all samples shows a constant offset: a wave centred on zero averages close to 0,
    // whatever its loudness.
    double sum = 0.0;
    for (int16_t s : clip->samples) sum += s;
    EXPECT_LT(std::abs(sum / static_cast<double>(clip->samples.size())), 0.01 * kFullScale) << name << " sits off zero";
  }
}

// A hit must sound with the hit, and a clip cut off loud clicks.
TEST(SoundClips, EffectsStartAtOnceAndEndInSilence) {
  for (const auto& [name, clip] : Clips()) {
    ASSERT_TRUE(clip.has_value()) << name;
    // Music has no silent end to check; its join from end to start has a test of its own below.
    if (clip->loops) continue;
    const auto& s = clip->samples;
    EXPECT_LT(std::abs(s.front()), 0.01 * kFullScale) << name;
    EXPECT_LT(std::abs(s.back()), 0.01 * kFullScale) << name;
    // Loud means above a tenth of the clip's own peak, so quiet and loud effects are judged alike.
    const int loud = Peak(*clip) / 10;
    const auto audible =
        std::find_if(s.begin(), s.end(), [&](int16_t v) { return std::abs(static_cast<int>(v)) > loud; });
    // A fiftieth of a second, 441 samples at 22050. If no sample were loud, the search would
    // return the end and the distance would be the whole length.
    EXPECT_LT(std::distance(s.begin(), audible), clip->sampleRate / 50) << name << " starts late";
  }
}

// Played over and over, the step from the last sample back to the first must
// be no bigger than a typical step inside the music.
TEST(SoundClips, MusicLoopsWithoutAClickAtTheSeam) {
  for (const std::string& name : kMusic) {
    const std::optional<SoundClip>& clip = Clips().at(name);
    ASSERT_TRUE(clip.has_value()) << name;
    const auto& s = clip->samples;
    std::vector<int> steps;
    // The subtraction is done in int, so even a jump from -32768 to 32767 gives 65535 without
    // wrapping.
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Puts the median in the middle without a full sort. It shuffles the steps, which is harmless
    // as their order in time is no longer needed.
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    // The median is hardly moved by a few big jumps: steps of 1, 2, 3 and 900 give 3, while their
    // average would be over 226.
    const int typical = steps[steps.size() / 2];
    EXPECT_LE(std::abs(s.back() - s.front()), typical) << name;
  }
}

TEST(SoundClips, PitchMovesTheWayTheEffectIsMeantTo) {
  struct Case {
    const char* name;
    bool rising;
  };
  // Clips whose pitch has no single direction to check are simply not listed. Each name must be in
  // the catalogue, because at() throws otherwise.
  const Case cases[] = {
      {"LaserLaunchSound", false},   // falling sweep
      {"LoseSound", false},          // falling phrase
      {"BombBurst", false},          // boom closing down
      {"PowerUpSound", true},        // rising arpeggio
      {"EggBirth", true},            // chirps climbing
      {"ThrowSound", true},          // whoosh opening up
      {"MissileLaunchSound", true},  // roar building
  };
  for (const Case& c : cases) {
    const std::optional<SoundClip>& clip = Clips().at(c.name);
    ASSERT_TRUE(clip.has_value()) << c.name;
    // Compare the first and last thirds of the part that is clearly audible.
    const auto& s = clip->samples;
    // A twentieth of the peak. Quiet lead-in and fading tail are trimmed first, or the thirds
    // would be taken partly from near silence, where hardly any swings count.
    const int floor = Peak(*clip) / 20;
    size_t from = 0, to = s.size();
    while (from < to && std::abs(s[from]) < floor) ++from;
    while (to > from && std::abs(s[to - 1]) < floor) --to;
    // Rounded down, so up to two samples more stay in the middle. An audible part from 100 to
    // 10100 gives thirds of 3333: 100 to 3433 and 6767 to 10100.
    const size_t third = (to - from) / 3;
    const double early = SwingRate(*clip, from, from + third);
    const double late = SwingRate(*clip, to - third, to);
    if (c.rising) {
      // A tenth of margin keeps a flat pitch from passing: an early rate of 400 needs a late one
      // above 440 here, or below 360 for a falling clip.
      EXPECT_GT(late, 1.1 * early) << c.name;
    } else {
      EXPECT_LT(late, 0.9 * early) << c.name;
    }
  }
}

TEST(SoundSynthesis, SameNameGivesTheSameSamples) {
  for (const auto& [name, clip] : Clips()) {
    // Made again and compared sample by sample with the shared clip, so synthesis must not depend
    // on a changing random seed or on which clips were made before.
    const std::optional<SoundClip> again = SynthesizeClip(name);
    ASSERT_TRUE(clip.has_value() && again.has_value()) << name;
    EXPECT_EQ(again->samples, clip->samples) << name;
    EXPECT_EQ(again->loops, clip->loops) << name;
  }
}

// What a clip is said to be before it is made is what it turns out to be;
// telling it makes nothing, making it is counted.
TEST(SoundSynthesis, ADescriptionMatchesTheMadeClipAndMakesNothing) {
  for (const auto& [name, clip] : Clips()) {
    // Read inside the loop, after Clips() has been filled, so making the shared clips does not
    // show up in the difference.
    const long before = eng::assets::SynthesizedClipCount();
    const std::optional<eng::assets::ClipInfo> info = eng::assets::DescribeClip(name);
    EXPECT_EQ(eng::assets::SynthesizedClipCount(), before) << name;
    ASSERT_TRUE(info.has_value() && clip.has_value()) << name;
    EXPECT_EQ(info->samples, static_cast<long>(clip->samples.size())) << name;
    EXPECT_EQ(info->sampleRate, clip->sampleRate) << name;
    EXPECT_EQ(info->loops, clip->loops) << name;
    // One sample lasts about 0.000045 seconds at 22050, so the tolerance covers rounding but not a
    // difference of three samples.
    EXPECT_NEAR(info->seconds(), Seconds(*clip), 1e-4) << name;
  }
  const long before = eng::assets::SynthesizedClipCount();
  ASSERT_TRUE(SynthesizeClip("ButtonClick").has_value());
  // Exactly one more, although this clip has been made before: a repeated request must be made and
  // counted again.
  EXPECT_EQ(eng::assets::SynthesizedClipCount(), before + 1);
}

// The game makes every clip when the audio device opens.
TEST(SoundSynthesis, AllClipsTogetherTakeUnderASecond) {
  // clock() measures processor time used by this process, so time spent waiting while other
  // programs run does not count against the limit.
  const std::clock_t start = std::clock();
  size_t samples = 0;
  for (const std::string& name : AllClipNames()) samples += SynthesizeClip(name)->samples.size();
  const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_GT(samples, 0u);
  EXPECT_LT(cpuSeconds, 1.0);
}

class SoundWavTest : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT too. Removing a file that was never written is no error, which
  // covers the test where saving is refused.
  void TearDown() override { std::filesystem::remove(path_); }
  // The process id keeps test processes running side by side from overwriting each other's file.
  const std::string path_ =
      (std::filesystem::temp_directory_path() / ("blockboat_sound_" + std::to_string(::getpid()) + ".wav")).string();
};

TEST_F(SoundWavTest, WritesA16BitMonoPcmFileWithTheSamples) {
  const std::optional<SoundClip> clip = SynthesizeClip("ButtonClick");
  ASSERT_TRUE(clip.has_value());
  ASSERT_TRUE(SaveWav(*clip, path_));

  std::ifstream file(path_, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration. Unsigned bytes
  // matter below, where a negative char would spoil the shifts.
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const size_t dataBytes = clip->samples.size() * 2;
  // 44 is 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header. It must hold
  // before the fixed offsets below are read.
  ASSERT_EQ(bytes.size(), 44 + dataBytes);
  // WAV numbers store the low byte first: 22050 is stored as 34, 86, and 34 + 86 x 256 gives it
  // back.
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(bytes[at] | (bytes[at + 1] << 8)); };
  auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  auto tag = [&](size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
  EXPECT_EQ(tag(0), "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes, hence 36 rather than 44.
  EXPECT_EQ(u32(4), 36 + dataBytes);
  EXPECT_EQ(tag(8), "WAVE");
  EXPECT_EQ(tag(12), "fmt ");
  EXPECT_EQ(u32(16), 16u);
  EXPECT_EQ(u16(20), 1u);      // PCM
  EXPECT_EQ(u16(22), 1u);      // mono
  EXPECT_EQ(u32(24), 22050u);  // sample rate
  EXPECT_EQ(u32(28), 44100u);  // bytes per second
  EXPECT_EQ(u16(32), 2u);      // bytes per frame
  EXPECT_EQ(u16(34), 16u);     // bits
  EXPECT_EQ(tag(36), "data");
  EXPECT_EQ(u32(40), dataBytes);
  for (size_t i = 0; i < clip->samples.size(); ++i) {
    // The cast restores the sign: 65436 read from the file becomes -100. ASSERT stops at the first
    // wrong sample instead of reporting thousands.
    ASSERT_EQ(static_cast<int16_t>(u16(44 + 2 * i)), clip->samples[i]) << "sample " << i;
  }
}

TEST_F(SoundWavTest, ReportsAFileItCannotWrite) {
  const SoundClip clip{22050, {0, 100, -100, 0}, false};
  EXPECT_FALSE(SaveWav(clip, "/nonexistent-folder/clip.wav"));
  // The path itself can be written, so the zero sample rate is what has to cause the refusal.
  EXPECT_FALSE(SaveWav(SoundClip{0, {0, 1}, false}, path_)) << "no sample rate";
}

}  // namespace
