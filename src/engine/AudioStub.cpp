// Placeholder until the mixer layer lands: silent.
#include <map>
#include <memory>

#include "engine/Audio.h"
#include "engine/Platform.h"

namespace eng {
// Makes a clip on the first request for a name and returns the same one afterwards, so an unknown
// name never gives nullptr here. The map owns the clips through unique_ptr, so returned pointers
// stay valid as it grows.
AudioClip* LoadClip(std::string_view name) {
  static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
  auto it = clips.find(name);
  if (it == clips.end()) it = clips.emplace(std::string(name), std::make_unique<AudioClip>(std::string(name))).first;
  return it->second.get();
}
AudioPlayer::~AudioPlayer() = default;
void AudioPlayer::Play() {}
void AudioPlayer::Stop() {}
bool AudioPlayer::isPlaying() const { return false; }
void AudioPlayer::PlayOneShot(AudioClip*, float) {}
bool OpenAudio() { return false; }
void CloseAudio() {}
void SetAudioMuted(bool) {}
}  // namespace eng
