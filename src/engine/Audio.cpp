// Sound on SDL_mixer. Clips are synthesised once (engine/assets/Sounds.h) and,
// while the device is open, converted into mixer chunks in the device's own
// format. Every sound runs on a mixer channel; a table of which player started
// what on each channel lets a player stop exactly its own sounds, even after
// the mixer has handed a finished channel to someone else.
//
// Channel 0 is kept for the music (clips that loop by themselves); effects
// share the others, and more are allocated when all of them sound at once.
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/assets/Sounds.h"

namespace eng {

namespace {

// Device and mixer set-up.
constexpr int kDeviceRate = 44100;       // Hz
constexpr int kDeviceChannels = 2;       // stereo; clips are mono and sound in the middle
constexpr int kDeviceBufferFrames = 1024;  // sample frames per buffer (~23 ms)
constexpr int kMixChannels = 32;         // mixer channels at start
constexpr int kMaxMixChannels = 256;     // never more than this many at once
constexpr int kMusicChannel = 0;         // reserved for the background music

// Who started the sound on one mixer channel.
struct Slot {
  const AudioPlayer* owner = nullptr;
  bool loops = false;
};

// A loaded clip with its synthesised samples, kept so that a device opened
// later (or opened again) converts them without synthesising anew.
struct ClipEntry {
  std::unique_ptr<AudioClip> clip;
  assets::SoundClip data;
  bool converted = false;  // a chunk was made, or tried and failed, for this device
};

struct AudioState {
  std::map<std::string, ClipEntry, std::less<>> clips;
  std::set<std::string, std::less<>> unknown;
  bool open = false;
  bool weInitedSdlAudio = false;
  bool muted = false;
  bool warnedFull = false;
  int deviceRate = 0;
  Uint16 deviceFormat = 0;
  int deviceChannels = 0;
  std::vector<Slot> slots;
  AudioPlayer* musicOwner = nullptr;
};

// Never destroyed: players may go away during the process's own teardown.
AudioState& S() {
  static AudioState* s = new AudioState;
  return *s;
}

double Now() { return Engine::Get().realTime(); }

int ToMixVolume(float v) {
  const float c = std::clamp(v, 0.0f, 1.0f);
  return static_cast<int>(c * MIX_MAX_VOLUME + 0.5f);
}

bool Silent() { return S().muted || !SoundOn(); }

void ApplyMute() {
  if (S().open) Mix_MasterVolume(Silent() ? 0 : MIX_MAX_VOLUME);
}

// The synthesised clip in the device's format, or nullptr when it cannot be converted.
Mix_Chunk* MakeChunk(const assets::SoundClip& clip) {
  AudioState& s = S();
  if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, s.deviceFormat,
                        static_cast<Uint8>(s.deviceChannels), s.deviceRate) < 0) {
    LogError(std::string("Sound conversion impossible: ") + SDL_GetError());
    return nullptr;
  }
  const int bytes = static_cast<int>(clip.samples.size() * sizeof(int16_t));
  cvt.len = bytes;
  cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(bytes) * std::max(1, cvt.len_mult)));
  if (!cvt.buf) return nullptr;
  std::memcpy(cvt.buf, clip.samples.data(), static_cast<size_t>(bytes));
  int outLen = bytes;
  if (cvt.needed) {
    if (SDL_ConvertAudio(&cvt) < 0) {
      SDL_free(cvt.buf);
      return nullptr;
    }
    outLen = cvt.len_cvt;
  }
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!chunk) {
    SDL_free(cvt.buf);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the buffer too
  chunk->abuf = cvt.buf;
  chunk->alen = static_cast<Uint32>(outLen);
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

void AttachChunk(ClipEntry& e) {
  if (!S().open || e.converted) return;
  e.clip->chunk = MakeChunk(e.data);
  e.converted = true;
}

Mix_Chunk* ChunkOf(const AudioClip* c) { return c ? static_cast<Mix_Chunk*>(c->chunk) : nullptr; }

bool OwnsChannel(const AudioPlayer* p, int ch) {
  const auto& slots = S().slots;
  return ch >= 0 && ch < static_cast<int>(slots.size()) && slots[ch].owner == p;
}

// Starts a chunk on a free effect channel (growing the mixer when every one
// sounds); -1 when none could be had.
int PlayOnFreeChannel(Mix_Chunk* chunk, int loops) {
  AudioState& s = S();
  int ch = Mix_PlayChannel(-1, chunk, loops);
  if (ch < 0) {
    const int have = static_cast<int>(s.slots.size());
    if (have < kMaxMixChannels) {
      const int want = std::min(have * 2, kMaxMixChannels);
      Mix_AllocateChannels(want);
      s.slots.resize(static_cast<size_t>(want));
      ch = Mix_PlayChannel(-1, chunk, loops);
    }
  }
  if (ch < 0 && !s.warnedFull) {
    s.warnedFull = true;
    Log("Every sound channel is busy; a sound was dropped");
  }
  return ch;
}

}  // namespace

// --- device ---

bool OpenAudio() {
  AudioState& s = S();
  if (s.open) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      LogError(std::string("No audio device, the game plays silently: ") + SDL_GetError());
      return false;
    }
    s.weInitedSdlAudio = true;
  }
  if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) != 0) {
    LogError(std::string("Audio device cannot be opened, the game plays silently: ") + Mix_GetError());
    if (s.weInitedSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.weInitedSdlAudio = false;
    return false;
  }
  int channels = 0;
  Mix_QuerySpec(&s.deviceRate, &s.deviceFormat, &channels);
  s.deviceChannels = channels;
  s.open = true;
  s.warnedFull = false;
  Mix_AllocateChannels(kMixChannels);
  Mix_ReserveChannels(1);  // channel 0: music only
  s.slots.assign(kMixChannels, Slot{});
  if (Engine::Get().options().mute) s.muted = true;
  ApplyMute();
  for (auto& [name, entry] : s.clips) AttachChunk(entry);
  Log("Audio device open: " + std::to_string(s.deviceRate) + " Hz, " + std::to_string(channels) + " channels");
  return true;
}

void CloseAudio() {
  AudioState& s = S();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  for (auto& [name, entry] : s.clips) {
    if (entry.clip->chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(entry.clip->chunk));
    entry.clip->chunk = nullptr;
    entry.converted = false;
  }
  Mix_CloseAudio();
  if (s.weInitedSdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.weInitedSdlAudio = false;
  s.open = false;
  s.slots.clear();
}

void SetAudioMuted(bool muted) {
  S().muted = muted;
  ApplyMute();
}

bool AudioDeviceOpen() { return S().open; }

int SoundingChannels() { return S().open ? Mix_Playing(-1) : 0; }

int HeldChannels() { return S().open ? Mix_Paused(-1) : 0; }

bool AudioSilenced() { return S().open && Silent(); }

// --- the sound choice and holding ---

bool SoundOn() { return Engine::Get().settings().GetInt(kSoundKey, 1) != 0; }

void SetSoundOn(bool on) {
  SettingsStore& store = Engine::Get().settings();
  store.SetInt(kSoundKey, on ? 1 : 0);
  store.Save();
  ApplyMute();
}

void HoldSounds(bool hold) {
  if (!S().open) return;
  if (hold)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

// --- clips ---

AudioClip* LoadClip(std::string_view name) {
  AudioState& s = S();
  if (auto it = s.clips.find(name); it != s.clips.end()) return it->second.clip.get();
  if (s.unknown.count(name)) return nullptr;
  auto data = assets::SynthesizeClip(name);
  if (!data) {
    s.unknown.emplace(name);
    LogError("Unknown sound clip: " + std::string(name));
    return nullptr;
  }
  ClipEntry entry;
  entry.clip = std::make_unique<AudioClip>(std::string(name));
  entry.clip->loops = data->loops;
  entry.clip->lengthSeconds =
      data->sampleRate > 0 ? static_cast<float>(data->samples.size()) / static_cast<float>(data->sampleRate) : 0.0f;
  entry.data = std::move(*data);
  auto& stored = s.clips.emplace(std::string(name), std::move(entry)).first->second;
  AttachChunk(stored);
  return stored.clip.get();
}

// --- players ---

AudioPlayer::~AudioPlayer() {
  AudioState& s = S();
  for (int ch = 0; ch < static_cast<int>(s.slots.size()); ++ch) {
    Slot& slot = s.slots[ch];
    if (slot.owner != this) continue;
    if (slot.loops && Mix_Playing(ch)) Mix_HaltChannel(ch);
    slot = Slot{};  // a one-shot rings out, owned by nobody
  }
  if (s.musicOwner == this) s.musicOwner = nullptr;
}

void AudioPlayer::SetVolume(float v) {
  volume_ = v;
  if (playing_ && OwnsChannel(this, channel_) && channel_ >= 0) Mix_Volume(channel_, ToMixVolume(volume_));
}

void AudioPlayer::Play() {
  AudioState& s = S();
  // A restart: the earlier Play sound of this player ends first.
  if (playing_ && OwnsChannel(this, channel_) && Mix_Playing(channel_)) Mix_HaltChannel(channel_);
  if (OwnsChannel(this, channel_)) s.slots[channel_] = Slot{};
  channel_ = -1;
  playing_ = false;
  if (!clip_) return;

  music_ = clip_->loops;
  looping_ = loop_ || clip_->loops;
  length_ = clip_->lengthSeconds;
  startedAt_ = Now();
  playing_ = true;

  if (music_ && s.musicOwner && s.musicOwner != this) {
    // One music at a time: the other player's music ends.
    s.musicOwner->Stop();
  }
  if (music_) s.musicOwner = this;

  if (!s.open) return;
  Mix_Chunk* chunk = ChunkOf(clip_);
  if (!chunk) return;
  const int loops = looping_ ? -1 : 0;
  int ch = -1;
  if (music_) {
    Mix_HaltChannel(kMusicChannel);
    ch = Mix_PlayChannel(kMusicChannel, chunk, loops);
  } else {
    ch = PlayOnFreeChannel(chunk, loops);
  }
  if (ch < 0) return;
  Mix_Volume(ch, ToMixVolume(volume_));
  s.slots[ch] = Slot{this, looping_};
  channel_ = ch;
}

void AudioPlayer::Stop() {
  AudioState& s = S();
  for (int ch = 0; ch < static_cast<int>(s.slots.size()); ++ch) {
    if (s.slots[ch].owner != this) continue;
    if (Mix_Playing(ch)) Mix_HaltChannel(ch);
    s.slots[ch] = Slot{};
  }
  channel_ = -1;
  playing_ = false;
  if (s.musicOwner == this) s.musicOwner = nullptr;
}

bool AudioPlayer::isPlaying() const {
  if (!playing_) return false;
  if (S().open && channel_ >= 0) return OwnsChannel(this, channel_) && Mix_Playing(channel_) != 0;
  if (looping_) return true;
  return Now() < startedAt_ + static_cast<double>(length_);
}

void AudioPlayer::PlayOneShot(AudioClip* c, float volumeScale) {
  AudioState& s = S();
  if (!c || !s.open) return;
  Mix_Chunk* chunk = ChunkOf(c);
  if (!chunk) return;
  const int ch = PlayOnFreeChannel(chunk, 0);
  if (ch < 0) return;
  Mix_Volume(ch, ToMixVolume(volume_ * volumeScale));
  s.slots[ch] = Slot{this, false};
}

}  // namespace eng
