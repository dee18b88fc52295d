#pragma once
// Every sound clip of the game, made in code at start-up: the effects of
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

// The clip of that name, or none when the game has no clip of that name.
// Names are matched exactly (case and spelling as the game loads them).
// The same name always gives the same samples.
std::optional<SoundClip> SynthesizeClip(std::string_view name);

// Writes the clip as a 16-bit mono PCM WAV file; false when it cannot be written.
bool SaveWav(const SoundClip& clip, const std::string& path);

}  // namespace eng::assets
