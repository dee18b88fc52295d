#pragma once
// Sound: clips found by name (synthesised at start-up, engine/assets/Sounds.h)
// and sound players on objects. With no audio device, --headless or --mute,
// everything here works and stays silent.
//
// A player sounds one clip through Play (looping when loop() is set or the
// clip itself loops, as the background music does) and any number of clips
// through PlayOneShot. Stop ends everything this player started and nothing
// of other players; a destroyed player takes its looping sound with it, while
// one-shots already started ring out. Clips that loop by themselves are the
// music: they go through the one music channel, so starting music on one
// player ends the music of any other.
//
// isPlaying() tells whether the clip started by Play still sounds. Without a
// device it is kept by frame time: a looping clip plays until Stop, a single
// clip for its length.
#include <string>
#include <string_view>

namespace eng {

class Object;

// A loaded clip; owned by the audio system for the whole run.
class AudioClip {
 public:
  explicit AudioClip(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  float lengthSeconds = 0.0f;
  bool loops = false;
  void* chunk = nullptr;  // engine-internal

 private:
  std::string name_;
};

// The clip of that name, or nullptr (logged once per name) for an unknown one.
// Its length and looping are known at once; its samples are made when an
// audio device opens (on a worker thread), never when muted or headless.
AudioClip* LoadClip(std::string_view name);

struct AudioInternals;

class AudioPlayer {
 public:
  explicit AudioPlayer(Object& owner) : owner_(&owner) {}
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;
  Object& object() const { return *owner_; }
  AudioClip* clip() const { return clip_; }
  void SetClip(AudioClip* c) { clip_ = c; }
  // Background players loop their clip.
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  float volume() const { return volume_; }
  // 0..1; also changes the sound of a clip that is playing through Play.
  void SetVolume(float v);
  // Starts the clip from its beginning (restarts it when it already plays).
  void Play();
  void Stop();
  bool isPlaying() const;
  void PlayOneShot(AudioClip* c, float volumeScale = 1.0f);

 private:
  friend struct AudioInternals;
  // Puts the Play sound on the mixer, or, for a looping sound whose clip is
  // still being made, has it start once the clip is collected.
  void SoundOnMixer();
  Object* owner_;
  AudioClip* clip_ = nullptr;
  bool loop_ = false;
  float volume_ = 1.0f;
  int channel_ = -1;      // engine-internal: mixer channel of the Play sound
  bool music_ = false;    // engine-internal: the Play sound is the music
  bool playing_ = false;  // engine-internal: Play started and not stopped
  bool looping_ = false;  // engine-internal: the Play sound loops
  double startedAt_ = 0;  // engine-internal: process time of Play, seconds
  float length_ = 0;      // engine-internal: length of the Play clip, seconds
};

// --- the player's sound choice ---
// Kept in the settings store under kSoundKey: 1 on, 0 off, absent on. The
// --mute option silences a run without touching it.
inline constexpr const char* kSoundKey = "SOUND";
bool SoundOn();
// Stores the choice (and saves the store), and applies it at once.
void SetSoundOn(bool on);

// Holds every sound where it is (a paused screen), or lets them go on.
void HoldSounds(bool hold);

// --- device state, for the platform layer and tests ---
// True between a successful OpenAudio and CloseAudio.
bool AudioDeviceOpen();
// Mixer channels sounding right now (0 without a device).
int SoundingChannels();
// Mixer channels held by HoldSounds (0 without a device).
int HeldChannels();
// True while the device sounds at volume 0 (--mute or the sound choice off).
bool AudioSilenced();

}  // namespace eng
