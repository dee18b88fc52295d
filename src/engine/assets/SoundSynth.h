#pragma once
// The synthesiser the game's sound clips are made with. Every clip is a sum
// of layers: one oscillator or noise source, swept in pitch, shaped by a
// filter and an envelope. Effects list their layers directly; tunes (the
// stings and the two music loops) are note patterns played by a voice of
// layers. The clips themselves, the sound design, are in Sounds.cpp; this
// only plans and renders them.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Sounds.h"

namespace eng::assets::synth {

// ---------------------------------------------------------------------------
// Tuning
// ---------------------------------------------------------------------------
namespace tuning {
constexpr double kRate = kClipSampleRate;      // Hz
constexpr double kEffectPeak = 0.80;           // loudest sample of an effect, fraction of full scale
constexpr double kStingPeak = 0.75;            // win, lose and power-up stings
constexpr double kUiPeak = 0.55;               // the button click stays below the game sounds
constexpr double kMusicPeak = 0.55;            // background loops sit under the effects
constexpr double kMinReleaseS = 0.003;         // shortest fade at a layer's end (s): no clicks
constexpr double kMaxFilterHz = 0.45 * kRate;  // filter cutoffs are kept below Nyquist
constexpr int kFilterUpdateSamples = 16;       // a swept filter is re-tuned this often (samples)
constexpr int kStepsPerBeat = 4;               // music is written in sixteenth notes
constexpr double kSoftHitGain = 0.55;          // drum hit "x" against accented "X"
constexpr double kA4Hz = 440.0;                // tuning reference
constexpr int kA4Midi = 69;
}  // namespace tuning

// ---------------------------------------------------------------------------
// Data model
// ---------------------------------------------------------------------------
enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

struct Envelope {
  double attackS = 0.002;  // linear rise from silence (s)
  double decayS = 0.1;     // time constant of the fall towards the sustain level (s)
  double sustain = 0.0;    // level the decay settles at, fraction of the peak
  double releaseS = 0.01;  // linear fade to silence over the end of the layer (s)
};

struct Layer {
  Wave wave = Wave::Sine;
  double startS = 0.0;    // onset within the clip (s); within the note for a voice
  double lengthS = 0.1;   // whole length including the release (s); a voice's is set per note
  double fromHz = 440.0;  // pitch at the onset (Hz); for a voice, a multiple of the note
  double toHz = 440.0;    // pitch at the end, reached by an exponential sweep
  double gain = 1.0;      // level before the clip is normalised
  Envelope env;
  Filter filter = Filter::None;
  double filterFromHz = 1000.0;  // cutoff (low/high pass) or centre (band pass) at the onset (Hz)
  double filterToHz = 1000.0;    // ... and at the end, swept exponentially (Hz)
  double q = 0.707;              // filter resonance
  double duty = 0.5;             // pulse width of a square, fraction of the period
  uint32_t seed = 1;             // noise seed
};

// A note pattern played by a voice. Tokens, separated by spaces:
//   "C4", "F#3", "Bb2"  a note (a chord joins notes with '+': "C4+E4+G4")
//   "-"                 the previous note or chord goes on for another step
//   "."                 silence
//   "X" / "x"           a drum hit, accented or soft (drum tracks only)
//   "|"                 bar line, ignored
// Pitched tracks take the voice's frequencies as multiples of the note;
// drum tracks play the voice as written on every hit.
struct Track {
  std::vector<Layer> voice{};
  std::string_view pattern{};
  bool pitched = true;
};

struct Effect {
  std::string_view name;
  double peak = tuning::kEffectPeak;  // fraction of full scale
  std::vector<Layer> layers{};
  double stepS = 0.1;  // step length of the tracks (s)
  std::vector<Track> tracks{};
};

// A background loop: every track is repeated to fill the bars, and notes
// that ring past the end carry on at the start, so the loop has no seam.
struct Song {
  std::string_view name;
  double bpm = 120.0;
  int bars = 8;
  int beatsPerBar = 4;
  double peak = tuning::kMusicPeak;
  std::vector<Track> tracks{};
};

// A layer at its place in the clip, with absolute pitch and level.
struct Placed {
  Layer layer;
  long startSample = 0;
};

// Where every layer of a clip goes and how long the clip is, before any
// sample is rendered: cheap enough to tell a clip's length without making it.
struct Plan {
  std::vector<Placed> placed;
  long samples = 0;
  double peak = 0.0;
  bool loops = false;
};

// The plan of an effect, or none when one of its patterns does not read.
std::optional<Plan> PlanEffect(const Effect& fx);
// The plan of a background loop, or none when a pattern does not read or
// does not fill the bars a whole number of times.
std::optional<Plan> PlanSong(const Song& song);
// The clip's samples, normalised to its peak.
SoundClip Render(const Plan& plan);

}  // namespace eng::assets::synth
