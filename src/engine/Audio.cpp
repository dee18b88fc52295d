// Sound on SDL_mixer. Clips are synthesised once (engine/assets/Sounds.h) and,
// while the device is open, converted into mixer chunks in the device's own
// format. Both happen on a worker thread started when the device opens (the
// music takes tens of milliseconds), never inside a frame and never without
// a device: a clip loaded before its samples are ready knows its length at
// once and sounds as soon as the main thread collects it (UpdateAudio); a
// looping sound started meanwhile begins then. Every sound runs on a mixer channel; a table of which player started
// what on each channel lets a player stop exactly its own sounds, even after
// the mixer has handed a finished channel to someone else.
//
// Channel 0 is kept for the music (clips that loop by themselves); effects
// share the others, and more are allocated when all of them sound at once.
#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/assets/Sounds.h"

namespace eng {

namespace {

// Device and mixer set-up.
constexpr int kDeviceRate = 44100;         // Hz
constexpr int kDeviceChannels = 2;         // stereo; clips are mono and sound in the middle
constexpr int kDeviceBufferFrames = 1024;  // sample frames per buffer (~23 ms)
constexpr int kMixChannels = 32;           // mixer channels at start
constexpr int kMaxMixChannels = 256;       // never more than this many at once
constexpr int kMusicChannel = 0;           // reserved for the background music

// Who started the sound on one mixer channel.
struct Slot {
  const AudioPlayer* owner = nullptr;
  bool loops = false;
};

// A loaded clip with its synthesised samples (once made), kept so that a
// device opened again converts them without synthesising anew.
struct ClipEntry {
  std::unique_ptr<AudioClip> clip;
  assets::SoundClip data;
  bool converted = false;  // a chunk was made, or tried and failed, for this device
};

// The device's sample format, which chunks are converted into.
struct DeviceFormat {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
};

// The synthesised clip in the device's format, or nullptr (and `error`) when
// it cannot be converted. Touches no shared state: the clip maker calls it.
Mix_Chunk* MakeChunk(const assets::SoundClip& clip, const DeviceFormat& device, std::string& error) {
  if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, device.format, static_cast<Uint8>(device.channels),
                        device.rate) < 0) {
    error = std::string("Sound conversion impossible: ") + SDL_GetError();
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

// Synthesises the named clips and converts them for the device, one after
// another on its own thread. The thread touches nothing but its own lists;
// the main thread takes what is finished (Collect) and owns it from then on.
// A browser page has no threads: there each Collect makes the next clip itself
// (every one that is left when it waits), one clip a frame.
class ClipMaker {
 public:
  struct Made {
    std::string name;
    std::optional<assets::SoundClip> data;
    Mix_Chunk* chunk = nullptr;
    std::string error;  // logged by whoever collects it
  };

  ClipMaker(std::vector<std::string> names, DeviceFormat device) : names_(std::move(names)), device_(device) {
#ifndef __EMSCRIPTEN__
    thread_ = std::thread([this] { Run(); });
#endif
  }
  // Stops after the clip in hand; what was made and not collected is freed.
  ~ClipMaker() {
    cancel_ = true;
    if (thread_.joinable()) thread_.join();
    for (Made& m : made_)
      if (m.chunk) Mix_FreeChunk(m.chunk);
  }
  ClipMaker(const ClipMaker&) = delete;
  ClipMaker& operator=(const ClipMaker&) = delete;

  // What is finished since the last call; with `wait`, after every clip is.
  std::vector<Made> Collect(bool wait) {
#ifdef __EMSCRIPTEN__
    while (MakeNext() && wait) {
    }
#endif
    std::unique_lock lock(mutex_);
    if (wait) doneChanged_.wait(lock, [this] { return done_; });
    std::vector<Made> out;
    out.swap(made_);
    return out;
  }
  bool done() {
    std::lock_guard lock(mutex_);
    return done_ && made_.empty();
  }

 private:
  // Makes the next clip; false (and done) once every clip is made or making was cancelled.
  bool MakeNext() {
    if (cancel_ || next_ >= names_.size()) {
      std::lock_guard lock(mutex_);
      done_ = true;
      doneChanged_.notify_all();
      return false;
    }
    const std::string& name = names_[next_++];
    Made m{name, assets::SynthesizeClip(name), nullptr, {}};
    if (m.data) m.chunk = MakeChunk(*m.data, device_, m.error);
    std::lock_guard lock(mutex_);
    made_.push_back(std::move(m));
    return true;
  }
  void Run() {
    while (MakeNext()) {
    }
  }

  const std::vector<std::string> names_;
  const DeviceFormat device_;
  size_t next_ = 0;  // the next of names_ to make; the maker's own
  std::atomic<bool> cancel_{false};
  std::mutex mutex_;
  std::condition_variable doneChanged_;
  std::vector<Made> made_;  // guarded by mutex_
  bool done_ = false;       // guarded by mutex_
  std::thread thread_;      // started once everything above is set up
};

struct AudioState {
  std::map<std::string, ClipEntry, std::less<>> clips;
  std::set<std::string, std::less<>> unknown;
  bool open = false;
  bool weInitedSdlAudio = false;
  bool muted = false;
  bool warnedFull = false;
  DeviceFormat device;
  std::vector<Slot> slots;
  AudioPlayer* musicOwner = nullptr;
  // Players whose looping sound waits for its clip to be made.
  std::vector<AudioPlayer*> waiting;
  std::unique_ptr<ClipMaker> maker;  // while the device is open and clips are being made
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

// Converts the samples of a clip made before (a device opened again).
void AttachChunk(ClipEntry& e) {
  if (!S().open || e.converted || e.data.samples.empty()) return;
  std::string error;
  e.clip->chunk = MakeChunk(e.data, S().device, error);
  if (!error.empty()) LogError(error);
  e.converted = true;
}

// The entry of a clip the game has: its length and looping known without its samples.
ClipEntry* EntryOf(std::string_view name) {
  AudioState& s = S();
  if (auto it = s.clips.find(name); it != s.clips.end()) return &it->second;
  const std::optional<assets::ClipInfo> info = assets::DescribeClip(name);
  if (!info) return nullptr;
  ClipEntry entry;
  entry.clip = std::make_unique<AudioClip>(std::string(name));
  entry.clip->loops = info->loops;
  entry.clip->lengthSeconds = info->seconds();
  return &s.clips.emplace(std::string(name), std::move(entry)).first->second;
}

void Forget(std::vector<AudioPlayer*>& players, const AudioPlayer* p) {
  players.erase(std::remove(players.begin(), players.end(), p), players.end());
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
  Mix_QuerySpec(&s.device.rate, &s.device.format, &channels);
  s.device.channels = channels;
  s.open = true;
  s.warnedFull = false;
  Mix_AllocateChannels(kMixChannels);
  Mix_ReserveChannels(1);  // channel 0: music only
  s.slots.assign(kMixChannels, Slot{});
  if (Engine::Get().options().mute) s.muted = true;
  ApplyMute();
  // Clips made before (a device opened again) are converted now; the rest
  // are made on the clip maker's thread.
  std::vector<std::string> toMake;
  for (const std::string& name : assets::AllClipNames()) {
    ClipEntry* e = EntryOf(name);
    if (e && e->data.samples.empty()) toMake.push_back(name);
  }
  for (auto& [name, entry] : s.clips) AttachChunk(entry);
  if (!toMake.empty()) s.maker = std::make_unique<ClipMaker>(std::move(toMake), s.device);
  Log("Audio device open: " + std::to_string(s.device.rate) + " Hz, " + std::to_string(channels) + " channels");
  return true;
}

struct AudioInternals {
  static void SoundOnMixer(AudioPlayer& p) { p.SoundOnMixer(); }
};

namespace {

// Takes what the clip maker finished; starts the looping sounds that waited for it.
void TakeMadeClips(bool wait) {
  AudioState& s = S();
  if (!s.maker) return;
  for (ClipMaker::Made& m : s.maker->Collect(wait)) {
    if (!m.error.empty()) LogError(m.error);
    ClipEntry* e = EntryOf(m.name);
    if (!e || !m.data) {
      if (m.chunk) Mix_FreeChunk(m.chunk);
      continue;
    }
    e->data = std::move(*m.data);
    if (e->clip->chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(e->clip->chunk));
    e->clip->chunk = m.chunk;
    e->converted = true;
  }
  if (s.maker->done()) s.maker.reset();
  const std::vector<AudioPlayer*> waiting = s.waiting;
  for (AudioPlayer* p : waiting) AudioInternals::SoundOnMixer(*p);
}

}  // namespace

void UpdateAudio() { TakeMadeClips(false); }

void FinishMakingClips() { TakeMadeClips(true); }

bool MakingClips() { return S().maker != nullptr; }

void CloseAudio() {
  AudioState& s = S();
  if (!s.open) return;
  // What is made so far is kept; the rest is made when a device opens again.
  s.waiting.clear();
  TakeMadeClips(false);
  s.maker.reset();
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
  if (s.unknown.count(name)) return nullptr;
  ClipEntry* e = EntryOf(name);
  if (!e) {
    s.unknown.emplace(name);
    LogError("Unknown sound clip: " + std::string(name));
    return nullptr;
  }
  return e->clip.get();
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
  Forget(s.waiting, this);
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
  Forget(s.waiting, this);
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
  SoundOnMixer();
}

void AudioPlayer::SoundOnMixer() {
  AudioState& s = S();
  Forget(s.waiting, this);
  if (!s.open || !playing_ || channel_ >= 0) return;
  Mix_Chunk* chunk = ChunkOf(clip_);
  if (!chunk) {
    // Not made yet: a looping sound starts when it is (a single one would be late).
    if (looping_ && s.maker) s.waiting.push_back(this);
    return;
  }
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
  Forget(s.waiting, this);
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
