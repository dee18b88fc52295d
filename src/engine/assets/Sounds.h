#pragma once
// Every sound clip of the game, made in code when the audio device opens: the effects of
// weapons and blocks, the win and lose stings, the UI click and the two
// background loops. The audio layer turns a clip into whatever its mixer
// needs; nothing here touches the platform.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::assets {

// One mono clip of 16-bit samples.
struct SoundClip {
  int sampleRate = 0;
  std::vector<int16_t> samples;
  bool loops = false;  // background music: played over and over without a seam
};

// Sample rate of every clip made here, in Hz.
inline constexpr int kClipSampleRate = 22050;

// Names of all clips the game can load, effects first, then the music.
const std::vector<std::string>& AllClipNames();

// What a clip will be, told without making its samples.
struct ClipInfo {
  int sampleRate = 0;
  long samples = 0;  // the length SynthesizeClip gives it
  bool loops = false;
  float seconds() const { return sampleRate > 0 ? static_cast<float>(samples) / static_cast<float>(sampleRate) : 0.0f; }
};
std::optional<ClipInfo> DescribeClip(std::string_view name);

// The clip of that name, or none when the game has no clip of that name.
// Names are matched exactly (case and spelling as the game loads them).
// The same name always gives the same samples. Safe to call from any
// thread; the music takes tens of milliseconds, so the audio layer makes
// clips on a worker thread, never inside a frame.
std::optional<SoundClip> SynthesizeClip(std::string_view name);

// How many clips SynthesizeClip has made in this process (any thread).
long SynthesizedClipCount();

// Writes the clip as a 16-bit mono PCM WAV file; false when it cannot be written.
bool SaveWav(const SoundClip& clip, const std::string& path);

}  // namespace eng::assets
