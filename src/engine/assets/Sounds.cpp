#include "engine/assets/Sounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <numbers>

// Every clip is a sum of layers: one oscillator or noise source, swept in
// pitch, shaped by a filter and an envelope. Effects list their layers
// directly; tunes (the stings and the two music loops) are note patterns
// played by a voice of layers. All the sound design lives in the tables at
// the bottom of the anonymous namespace; the code above them only renders.

namespace eng::assets {
namespace {

// ---------------------------------------------------------------------------
// Tuning
// ---------------------------------------------------------------------------
namespace tuning {
constexpr double kRate = kClipSampleRate;        // Hz
constexpr double kEffectPeak = 0.80;             // loudest sample of an effect, fraction of full scale
constexpr double kStingPeak = 0.75;              // win, lose and power-up stings
constexpr double kUiPeak = 0.55;                 // the button click stays below the game sounds
constexpr double kMusicPeak = 0.55;              // background loops sit under the effects
constexpr double kMinReleaseS = 0.003;           // shortest fade at a layer's end (s): no clicks
constexpr double kMaxFilterHz = 0.45 * kRate;    // filter cutoffs are kept below Nyquist
constexpr int kFilterUpdateSamples = 16;         // a swept filter is re-tuned this often (samples)
constexpr int kStepsPerBeat = 4;                 // music is written in sixteenth notes
constexpr double kSoftHitGain = 0.55;            // drum hit "x" against accented "X"
constexpr double kA4Hz = 440.0;                  // tuning reference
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
  double startS = 0.0;     // onset within the clip (s); within the note for a voice
  double lengthS = 0.1;    // whole length including the release (s); a voice's is set per note
  double fromHz = 440.0;   // pitch at the onset (Hz); for a voice, a multiple of the note
  double toHz = 440.0;     // pitch at the end, reached by an exponential sweep
  double gain = 1.0;       // level before the clip is normalised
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
  double stepS = 0.1;                 // step length of the tracks (s)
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

// ---------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------
constexpr double kTwoPi = 2.0 * std::numbers::pi;

long ToSamples(double seconds) { return std::lround(seconds * tuning::kRate); }

// Correction for the step of a band-limited square or saw (2-sample polyBLEP).
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Zero-delay state-variable filter.
class Svf {
 public:
  void Tune(double hz, double q) {
    hz = std::clamp(hz, 10.0, tuning::kMaxFilterHz);
    const double g = std::tan(std::numbers::pi * hz / tuning::kRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  double Run(Filter mode, double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode) {
      case Filter::LowPass: return v2;
      case Filter::BandPass: return k_ * v1;  // unity gain at the centre
      case Filter::HighPass: return x - k_ * v1 - v2;
      case Filter::None: break;
    }
    return x;
  }

 private:
  double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// Adds one layer to the buffer; with wrap, samples past the end go to the start.
void RenderLayer(const Placed& placed, std::vector<float>& out, bool wrap) {
  const Layer& l = placed.layer;
  const long n = ToSamples(l.lengthS);
  const long size = static_cast<long>(out.size());
  if (n <= 0 || size == 0) return;

  const double fMul = std::pow(l.toHz / l.fromHz, 1.0 / static_cast<double>(n));
  double freq = l.fromHz;
  double phase = 0.0;

  const bool swept = l.filterFromHz != l.filterToHz;
  const double cutMul =
      std::pow(l.filterToHz / l.filterFromHz, static_cast<double>(tuning::kFilterUpdateSamples) /
                                                  static_cast<double>(n));
  double cutoff = l.filterFromHz;
  Svf svf;
  if (l.filter != Filter::None) svf.Tune(cutoff, l.q);

  uint32_t noise = l.seed != 0 ? l.seed : 0x9E3779B9u;

  const long attackN = std::max(1L, ToSamples(l.env.attackS));
  const long releaseN = std::max(1L, ToSamples(std::max(l.env.releaseS, tuning::kMinReleaseS)));
  const double decayMul =
      l.env.decayS > 0.0 ? std::exp(-1.0 / (l.env.decayS * tuning::kRate)) : 1.0;
  double decay = 1.0;

  long index = placed.startSample;
  if (wrap) index = ((index % size) + size) % size;
  for (long i = 0; i < n; ++i, ++index) {
    if (index >= size) {
      if (!wrap) break;
      index -= size;
    }

    double v = 0.0;
    const double dt = freq / tuning::kRate;
    switch (l.wave) {
      case Wave::Sine: v = std::sin(kTwoPi * phase); break;
      case Wave::Triangle: {
        double p = phase + 0.25;
        if (p >= 1.0) p -= 1.0;
        v = 1.0 - 4.0 * std::fabs(p - 0.5);
        break;
      }
      case Wave::Square: {
        double p2 = phase + 1.0 - l.duty;
        if (p2 >= 1.0) p2 -= 1.0;
        v = (phase < l.duty ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(p2, dt);
        v -= 2.0 * l.duty - 1.0;  // no offset whatever the pulse width
        break;
      }
      case Wave::Saw: v = 2.0 * phase - 1.0 - PolyBlep(phase, dt); break;
      case Wave::Noise:
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        v = static_cast<double>(noise >> 8) * (2.0 / 16777216.0) - 1.0;
        break;
    }
    phase += dt;
    if (phase >= 1.0) phase -= std::floor(phase);
    freq *= fMul;

    if (l.filter != Filter::None) {
      if (swept && i % tuning::kFilterUpdateSamples == 0 && i > 0) {
        cutoff *= cutMul;
        svf.Tune(cutoff, l.q);
      }
      v = svf.Run(l.filter, v);
    }

    double env;
    if (i < attackN) {
      env = static_cast<double>(i) / static_cast<double>(attackN);
    } else {
      env = l.env.sustain + (1.0 - l.env.sustain) * decay;
      decay *= decayMul;
    }
    if (i > n - releaseN) env *= static_cast<double>(n - i) / static_cast<double>(releaseN);

    out[static_cast<size_t>(index)] += static_cast<float>(l.gain * env * v);
  }
}

// MIDI number of a note name such as "C4", "F#3" or "Bb2".
std::optional<int> ParseNote(std::string_view s) {
  static constexpr int kLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return std::nullopt;
  int semitone = kLetter[s[0] - 'A'];
  size_t i = 1;
  if (s[i] == '#') {
    ++semitone;
    ++i;
  } else if (s[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i + 1 != s.size() || s[i] < '0' || s[i] > '8') return std::nullopt;
  return (s[i] - '0' + 1) * 12 + semitone;
}

double NoteHz(int midi) {
  return tuning::kA4Hz * std::pow(2.0, (midi - tuning::kA4Midi) / 12.0);
}

// Splits a pattern at spaces and bar lines.
std::vector<std::string_view> Tokens(std::string_view pattern) {
  auto separator = [](char c) { return c == ' ' || c == '|'; };
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < pattern.size()) {
    while (i < pattern.size() && separator(pattern[i])) ++i;
    size_t j = i;
    while (j < pattern.size() && !separator(pattern[j])) ++j;
    if (j > i) tokens.push_back(pattern.substr(i, j - i));
    i = j;
  }
  return tokens;
}

// Places the voice for every note or hit of the track. The pattern is
// played `repeats` times back to back. False when the pattern does not read.
bool PlaceTrack(const Track& track, double stepSamples, int repeats, std::vector<Placed>& out) {
  const std::vector<std::string_view> tokens = Tokens(track.pattern);
  if (tokens.empty()) return false;
  const long stepCount = static_cast<long>(tokens.size());

  auto startOf = [&](long step) { return std::lround(static_cast<double>(step) * stepSamples); };
  auto placeNote = [&](const std::vector<int>& chord, long step, long steps) {
    const double noteS = static_cast<double>(startOf(step + steps) - startOf(step)) / tuning::kRate;
    for (int midi : chord) {
      for (const Layer& v : track.voice) {
        Placed p{v, startOf(step) + ToSamples(v.startS)};
        p.layer.fromHz = v.fromHz * NoteHz(midi);
        p.layer.toHz = v.toHz * NoteHz(midi);
        p.layer.lengthS = noteS + v.env.releaseS;
        out.push_back(p);
      }
    }
  };

  for (int r = 0; r < repeats; ++r) {
    const long base = r * stepCount;
    std::vector<int> chord;
    long chordStart = 0;
    long chordSteps = 0;
    auto flush = [&] {
      if (!chord.empty()) placeNote(chord, base + chordStart, chordSteps);
      chord.clear();
    };
    for (long s = 0; s < stepCount; ++s) {
      const std::string_view t = tokens[static_cast<size_t>(s)];
      if (t == "-") {
        if (!track.pitched || chord.empty()) return false;
        ++chordSteps;
      } else if (t == ".") {
        flush();
      } else if (!track.pitched) {
        if (t != "X" && t != "x") return false;
        const double hit = t == "X" ? 1.0 : tuning::kSoftHitGain;
        for (const Layer& v : track.voice) {
          Placed p{v, startOf(base + s) + ToSamples(v.startS)};
          p.layer.gain *= hit;
          out.push_back(p);
        }
      } else {
        flush();
        chordStart = s;
        chordSteps = 1;
        size_t from = 0;
        while (from <= t.size()) {
          const size_t plus = std::min(t.find('+', from), t.size());
          const std::optional<int> midi = ParseNote(t.substr(from, plus - from));
          if (!midi) return false;
          chord.push_back(*midi);
          from = plus + 1;
        }
      }
    }
    flush();
  }
  return true;
}

SoundClip ToClip(const std::vector<float>& mix, double peak, bool loops) {
  float loudest = 0.0f;
  for (float v : mix) loudest = std::max(loudest, std::fabs(v));
  const double scale = loudest > 0.0f ? peak * 32767.0 / loudest : 0.0;
  SoundClip clip{kClipSampleRate, std::vector<int16_t>(mix.size()), loops};
  for (size_t i = 0; i < mix.size(); ++i) {
    const double v = std::clamp(std::round(mix[i] * scale), -32767.0, 32767.0);
    clip.samples[i] = static_cast<int16_t>(v);
  }
  return clip;
}

// Where every layer of a clip goes and how long the clip is, before any
// sample is rendered: cheap enough to tell a clip's length without making it.
struct Plan {
  std::vector<Placed> placed;
  long samples = 0;
  double peak = 0.0;
  bool loops = false;
};

std::optional<Plan> PlanEffect(const Effect& fx) {
  Plan plan{.placed = {}, .peak = fx.peak, .loops = false};
  for (const Layer& l : fx.layers) plan.placed.push_back({l, ToSamples(l.startS)});
  for (const Track& t : fx.tracks) {
    if (!PlaceTrack(t, fx.stepS * tuning::kRate, 1, plan.placed)) return std::nullopt;
  }
  for (const Placed& p : plan.placed) plan.samples = std::max(plan.samples, p.startSample + ToSamples(p.layer.lengthS));
  return plan;
}

std::optional<Plan> PlanSong(const Song& song) {
  const long steps = static_cast<long>(song.bars) * song.beatsPerBar * tuning::kStepsPerBeat;
  // Whole samples per step, so every bar starts on the same sample and the loop is exact.
  const long stepSamples = std::lround(tuning::kRate * 60.0 / (song.bpm * tuning::kStepsPerBeat));
  Plan plan{.placed = {}, .samples = steps * stepSamples, .peak = song.peak, .loops = true};
  for (const Track& t : song.tracks) {
    const long patternSteps = static_cast<long>(Tokens(t.pattern).size());
    if (patternSteps == 0 || steps % patternSteps != 0) return std::nullopt;
    if (!PlaceTrack(t, static_cast<double>(stepSamples), static_cast<int>(steps / patternSteps),
                    plan.placed)) {
      return std::nullopt;
    }
  }
  return plan;
}

SoundClip Render(const Plan& plan) {
  std::vector<float> mix(static_cast<size_t>(plan.samples), 0.0f);
  // A loop's notes that ring past its end carry on at its start.
  for (const Placed& p : plan.placed) RenderLayer(p, mix, plan.loops);
  return ToClip(mix, plan.peak, plan.loops);
}

// ---------------------------------------------------------------------------
// Sound design
// ---------------------------------------------------------------------------
using enum Wave;
using enum Filter;

const std::vector<Effect>& Effects() {
  // Never destroyed: the clip maker's thread may still read it while the process ends.
  static const std::vector<Effect>& kEffects = *new std::vector<Effect>{
      // Move and turn buttons: a short bright tick.
      {.name = "ButtonClick",
       .peak = tuning::kUiPeak,
       .layers = {
           {.wave = Sine, .lengthS = 0.06, .fromHz = 2000, .toHz = 1300,
            .env = {.attackS = 0.0005, .decayS = 0.008, .releaseS = 0.01}},
           {.wave = Noise, .lengthS = 0.02, .gain = 0.4,
            .env = {.attackS = 0.0003, .decayS = 0.003, .releaseS = 0.005},
            .filter = HighPass, .filterFromHz = 4000, .filterToHz = 4000, .seed = 3},
       }},
      // Bullet, rock and bomb throws: a whoosh of band-passed noise rising in pitch.
      {.name = "ThrowSound",
       .peak = 0.70,
       .layers = {
           {.wave = Noise, .lengthS = 0.34,
            .env = {.attackS = 0.10, .decayS = 0.08, .releaseS = 0.05},
            .filter = BandPass, .filterFromHz = 500, .filterToHz = 2400, .q = 1.4, .seed = 11},
           {.wave = Noise, .lengthS = 0.30, .gain = 0.5,
            .env = {.attackS = 0.03, .decayS = 0.10, .releaseS = 0.05},
            .filter = LowPass, .filterFromHz = 300, .filterToHz = 900, .seed = 12},
       }},
      // A bullet hitting: metallic clink over a small thud.
      {.name = "BulletCollide",
       .layers = {
           {.wave = Sine, .lengthS = 0.12, .fromHz = 2300, .toHz = 2250, .gain = 0.6,
            .env = {.attackS = 0.0005, .decayS = 0.025, .releaseS = 0.02}},
           {.wave = Sine, .lengthS = 0.12, .fromHz = 3520, .toHz = 3460, .gain = 0.35,
            .env = {.attackS = 0.0005, .decayS = 0.018, .releaseS = 0.02}},
           {.wave = Noise, .lengthS = 0.04, .gain = 0.8,
            .env = {.attackS = 0.0003, .decayS = 0.006, .releaseS = 0.01},
            .filter = BandPass, .filterFromHz = 3000, .filterToHz = 3000, .q = 1.0, .seed = 21},
           {.wave = Sine, .lengthS = 0.10, .fromHz = 180, .toHz = 90, .gain = 0.7,
            .env = {.attackS = 0.001, .decayS = 0.025, .releaseS = 0.02}},
       }},
      // A rock striking: a heavy low thud with some grit.
      {.name = "RockCollide",
       .layers = {
           {.wave = Sine, .lengthS = 0.35, .fromHz = 120, .toHz = 45,
            .env = {.attackS = 0.001, .decayS = 0.08, .releaseS = 0.05}},
           {.wave = Noise, .lengthS = 0.25, .gain = 0.8,
            .env = {.attackS = 0.0005, .decayS = 0.04, .releaseS = 0.05},
            .filter = LowPass, .filterFromHz = 900, .filterToHz = 150, .q = 0.8, .seed = 31},
           {.wave = Noise, .lengthS = 0.12, .gain = 0.25,
            .env = {.attackS = 0.0005, .decayS = 0.012, .releaseS = 0.02},
            .filter = BandPass, .filterFromHz = 1500, .filterToHz = 1500, .q = 1.2, .seed = 32},
       }},
      // Laser shot: a falling sine sweep with a faint buzz an octave below.
      {.name = "LaserLaunchSound",
       .peak = 0.65,
       .layers = {
           {.wave = Sine, .lengthS = 0.40, .fromHz = 2200, .toHz = 260,
            .env = {.attackS = 0.003, .decayS = 0.22, .releaseS = 0.06}},
           {.wave = Square, .lengthS = 0.40, .fromHz = 1100, .toHz = 130, .gain = 0.18,
            .env = {.attackS = 0.003, .decayS = 0.15, .releaseS = 0.06},
            .filter = LowPass, .filterFromHz = 3000, .filterToHz = 3000},
       }},
      // Laser passing through a block: a sizzle and a quick falling zap.
      {.name = "LaserCollide",
       .peak = 0.70,
       .layers = {
           {.wave = Noise, .lengthS = 0.18,
            .env = {.attackS = 0.001, .decayS = 0.04, .releaseS = 0.03},
            .filter = BandPass, .filterFromHz = 5000, .filterToHz = 2500, .q = 2.0, .seed = 41},
           {.wave = Sine, .lengthS = 0.16, .fromHz = 1600, .toHz = 500, .gain = 0.6,
            .env = {.attackS = 0.001, .decayS = 0.05, .releaseS = 0.03}},
       }},
      // Ninja star: a high, quick swish and a metal glint.
      {.name = "NinjaLaunchSound",
       .peak = 0.65,
       .layers = {
           {.wave = Noise, .lengthS = 0.22,
            .env = {.attackS = 0.07, .decayS = 0.04, .releaseS = 0.04},
            .filter = BandPass, .filterFromHz = 1800, .filterToHz = 5500, .q = 2.5, .seed = 51},
           {.wave = Sine, .startS = 0.02, .lengthS = 0.25, .fromHz = 3100, .toHz = 3100,
            .gain = 0.18, .env = {.attackS = 0.003, .decayS = 0.07, .releaseS = 0.04}},
           {.wave = Sine, .startS = 0.02, .lengthS = 0.25, .fromHz = 4650, .toHz = 4650,
            .gain = 0.10, .env = {.attackS = 0.003, .decayS = 0.05, .releaseS = 0.04}},
       }},
      // Missile: an ignition pop, then a rising rocket roar.
      {.name = "MissileLaunchSound",
       .peak = 0.75,
       .layers = {
           {.wave = Noise, .lengthS = 0.90,
            .env = {.attackS = 0.06, .decayS = 0.35, .releaseS = 0.20},
            .filter = LowPass, .filterFromHz = 250, .filterToHz = 2600, .q = 1.1, .seed = 61},
           {.wave = Saw, .lengthS = 0.80, .fromHz = 70, .toHz = 150, .gain = 0.25,
            .env = {.attackS = 0.03, .decayS = 0.30, .releaseS = 0.20},
            .filter = LowPass, .filterFromHz = 500, .filterToHz = 500},
           {.wave = Noise, .lengthS = 0.06, .gain = 0.5,
            .env = {.attackS = 0.0005, .decayS = 0.01, .releaseS = 0.02},
            .filter = BandPass, .filterFromHz = 1500, .filterToHz = 1500, .q = 1.0, .seed = 62},
       }},
      // Bomb and missile bursts: a noise boom closing down, a sub thump, crackle and debris.
      {.name = "BombBurst",
       .peak = 0.85,
       .layers = {
           {.wave = Noise, .lengthS = 1.20,
            .env = {.attackS = 0.002, .decayS = 0.30, .releaseS = 0.30},
            .filter = LowPass, .filterFromHz = 2200, .filterToHz = 110, .q = 0.9, .seed = 71},
           {.wave = Sine, .lengthS = 0.70, .fromHz = 90, .toHz = 32, .gain = 0.9,
            .env = {.attackS = 0.002, .decayS = 0.20, .releaseS = 0.20}},
           {.wave = Noise, .lengthS = 0.25, .gain = 0.35,
            .env = {.attackS = 0.0005, .decayS = 0.04, .releaseS = 0.05},
            .filter = BandPass, .filterFromHz = 3500, .filterToHz = 3500, .q = 1.0, .seed = 72},
           {.wave = Noise, .startS = 0.08, .lengthS = 0.50, .gain = 0.3,
            .env = {.attackS = 0.01, .decayS = 0.12, .releaseS = 0.15},
            .filter = BandPass, .filterFromHz = 900, .filterToHz = 300, .q = 0.8, .seed = 73},
       }},
      // An egg bouncing: a soft wooden tok.
      {.name = "EggCollide",
       .peak = 0.60,
       .layers = {
           {.wave = Sine, .lengthS = 0.12, .fromHz = 750, .toHz = 480,
            .env = {.attackS = 0.001, .decayS = 0.025, .releaseS = 0.03}},
           {.wave = Triangle, .lengthS = 0.05, .fromHz = 1500, .toHz = 1500, .gain = 0.25,
            .env = {.attackS = 0.0005, .decayS = 0.01, .releaseS = 0.01}},
           {.wave = Noise, .lengthS = 0.03, .gain = 0.2,
            .env = {.attackS = 0.0003, .decayS = 0.005, .releaseS = 0.01},
            .filter = LowPass, .filterFromHz = 2500, .filterToHz = 2500, .seed = 81},
       }},
      // An egg hatching: the shell cracks and a chick chirps three times, higher each time.
      {.name = "EggBirth",
       .peak = 0.70,
       .layers = {
           {.wave = Noise, .lengthS = 0.03, .gain = 0.4,
            .env = {.attackS = 0.0003, .decayS = 0.006, .releaseS = 0.01},
            .filter = BandPass, .filterFromHz = 2000, .filterToHz = 2000, .q = 1.0, .seed = 91},
           {.wave = Sine, .startS = 0.01, .lengthS = 0.09, .fromHz = 1100, .toHz = 1900,
            .env = {.attackS = 0.005, .decayS = 0.05, .releaseS = 0.02}},
           {.wave = Sine, .startS = 0.12, .lengthS = 0.09, .fromHz = 1300, .toHz = 2300,
            .env = {.attackS = 0.005, .decayS = 0.05, .releaseS = 0.02}},
           {.wave = Sine, .startS = 0.23, .lengthS = 0.16, .fromHz = 1500, .toHz = 2900,
            .env = {.attackS = 0.005, .decayS = 0.08, .releaseS = 0.04}},
           {.wave = Sine, .startS = 0.23, .lengthS = 0.16, .fromHz = 750, .toHz = 1450,
            .gain = 0.25, .env = {.attackS = 0.005, .decayS = 0.08, .releaseS = 0.04}},
       }},
      // Fire breath: a roaring whoosh with a hiss on top.
      {.name = "FireLaunch",
       .peak = 0.70,
       .layers = {
           {.wave = Noise, .lengthS = 0.60,
            .env = {.attackS = 0.08, .decayS = 0.22, .releaseS = 0.15},
            .filter = LowPass, .filterFromHz = 350, .filterToHz = 2800, .q = 0.9, .seed = 101},
           {.wave = Noise, .lengthS = 0.55, .gain = 0.3,
            .env = {.attackS = 0.02, .decayS = 0.20, .releaseS = 0.10},
            .filter = BandPass, .filterFromHz = 2500, .filterToHz = 4000, .q = 3.0, .seed = 102},
           {.wave = Sine, .lengthS = 0.30, .fromHz = 150, .toHz = 300, .gain = 0.25,
            .env = {.attackS = 0.03, .decayS = 0.10, .releaseS = 0.10}},
       }},
      // Poison: a squirt of liquid with bubbles popping up.
      {.name = "PoisonLaunchSounnd",
       .peak = 0.70,
       .layers = {
           {.wave = Noise, .lengthS = 0.45, .gain = 0.35,
            .env = {.attackS = 0.03, .decayS = 0.15, .releaseS = 0.10},
            .filter = LowPass, .filterFromHz = 700, .filterToHz = 700, .q = 2.0, .seed = 111},
           {.wave = Sine, .startS = 0.00, .lengthS = 0.07, .fromHz = 300, .toHz = 800,
            .env = {.attackS = 0.002, .decayS = 0.025, .releaseS = 0.02}},
           {.wave = Sine, .startS = 0.06, .lengthS = 0.07, .fromHz = 380, .toHz = 950,
            .env = {.attackS = 0.002, .decayS = 0.025, .releaseS = 0.02}},
           {.wave = Sine, .startS = 0.13, .lengthS = 0.07, .fromHz = 260, .toHz = 720,
            .env = {.attackS = 0.002, .decayS = 0.025, .releaseS = 0.02}},
           {.wave = Sine, .startS = 0.20, .lengthS = 0.07, .fromHz = 420, .toHz = 1100,
            .env = {.attackS = 0.002, .decayS = 0.025, .releaseS = 0.02}},
           {.wave = Sine, .startS = 0.28, .lengthS = 0.08, .fromHz = 340, .toHz = 900,
            .env = {.attackS = 0.002, .decayS = 0.03, .releaseS = 0.02}},
       }},
      // Octopus ink: a gurgling squirt and a falling bloop.
      {.name = "OctopasLaunchSound",
       .peak = 0.70,
       .layers = {
           {.wave = Noise, .lengthS = 0.40,
            .env = {.attackS = 0.02, .decayS = 0.12, .releaseS = 0.08},
            .filter = BandPass, .filterFromHz = 350, .filterToHz = 1100, .q = 4.0, .seed = 121},
           {.wave = Sine, .lengthS = 0.30, .fromHz = 260, .toHz = 110, .gain = 0.7,
            .env = {.attackS = 0.005, .decayS = 0.10, .releaseS = 0.06}},
           {.wave = Sine, .startS = 0.08, .lengthS = 0.20, .fromHz = 200, .toHz = 90, .gain = 0.4,
            .env = {.attackS = 0.005, .decayS = 0.07, .releaseS = 0.05}},
       }},
      // A block taking damage: a dull buzzing knock.
      {.name = "DamageSound",
       .layers = {
           {.wave = Square, .lengthS = 0.28, .fromHz = 260, .toHz = 120, .gain = 0.6,
            .env = {.attackS = 0.002, .decayS = 0.08, .releaseS = 0.05},
            .filter = LowPass, .filterFromHz = 1800, .filterToHz = 1800},
           {.wave = Noise, .lengthS = 0.12, .gain = 0.6,
            .env = {.attackS = 0.001, .decayS = 0.03, .releaseS = 0.03},
            .filter = LowPass, .filterFromHz = 1200, .filterToHz = 1200, .seed = 131},
           {.wave = Sine, .lengthS = 0.22, .fromHz = 150, .toHz = 70, .gain = 0.6,
            .env = {.attackS = 0.002, .decayS = 0.07, .releaseS = 0.05}},
       }},
      // A block healed: a quick rising arpeggio with a shimmer at the top.
      {.name = "PowerUpSound",
       .peak = tuning::kStingPeak,
       .layers = {
           {.wave = Sine, .startS = 0.33, .lengthS = 0.30, .fromHz = 2093, .toHz = 2093,
            .gain = 0.15, .env = {.attackS = 0.005, .decayS = 0.12, .releaseS = 0.10}},
       },
       .stepS = 0.065,
       .tracks = {
           {.voice = {
                {.wave = Square, .fromHz = 1, .toHz = 1, .gain = 0.5,
                 .env = {.attackS = 0.002, .decayS = 0.06, .sustain = 0.3, .releaseS = 0.05},
                 .filter = LowPass, .filterFromHz = 5000, .filterToHz = 5000, .duty = 0.25},
                {.wave = Sine, .fromHz = 2, .toHz = 2, .gain = 0.15,
                 .env = {.attackS = 0.002, .decayS = 0.05, .releaseS = 0.05}},
            },
            .pattern = "C5 E5 G5 C6 E6 G6 - - -"},
       }},
      // Won the battle: a bright fanfare ending on a full chord and a cymbal.
      {.name = "WinSound",
       .peak = tuning::kStingPeak,
       .layers = {
           {.wave = Noise, .startS = 0.30, .lengthS = 0.90, .gain = 0.12,
            .env = {.attackS = 0.002, .decayS = 0.30, .releaseS = 0.25},
            .filter = HighPass, .filterFromHz = 6000, .filterToHz = 6000, .seed = 141},
       },
       .stepS = 0.10,
       .tracks = {
           {.voice = {
                {.wave = Square, .fromHz = 1, .toHz = 1, .gain = 0.45,
                 .env = {.attackS = 0.004, .decayS = 0.20, .sustain = 0.5, .releaseS = 0.12},
                 .filter = LowPass, .filterFromHz = 3500, .filterToHz = 3500},
                {.wave = Triangle, .fromHz = 1, .toHz = 1, .gain = 0.4,
                 .env = {.attackS = 0.004, .decayS = 0.25, .sustain = 0.5, .releaseS = 0.12}},
            },
            .pattern = "G4 C5 E5 G5 - E5 G5 - C6 - - - ."},
           {.voice = {
                {.wave = Triangle, .fromHz = 1, .toHz = 1, .gain = 0.3,
                 .env = {.attackS = 0.01, .decayS = 0.40, .sustain = 0.4, .releaseS = 0.15}},
            },
            .pattern = ". . . C4+E4+G4 - - - C4+E4+G4+C5 - - - - ."},
       }},
      // Lost the battle: a slow falling phrase, each note sagging a little.
      {.name = "LoseSound",
       .peak = tuning::kStingPeak,
       .stepS = 0.11,
       .tracks = {
           {.voice = {
                {.wave = Square, .fromHz = 1, .toHz = 0.97, .gain = 0.35,
                 .env = {.attackS = 0.01, .decayS = 0.30, .sustain = 0.5, .releaseS = 0.08},
                 .filter = LowPass, .filterFromHz = 1200, .filterToHz = 1200},
                {.wave = Triangle, .fromHz = 1, .toHz = 0.97, .gain = 0.5,
                 .env = {.attackS = 0.01, .decayS = 0.30, .sustain = 0.5, .releaseS = 0.08}},
            },
            .pattern = "G4 - F#4 - F4 - E4 - - - - ."},
       }},
  };
  return kEffects;
}

const std::vector<Song>& Songs() {
  // Drum voices shared by the loops.
  static const std::vector<Layer> kSoftKick = {
      {.wave = Sine, .lengthS = 0.18, .fromHz = 130, .toHz = 45, .gain = 0.7,
       .env = {.attackS = 0.001, .decayS = 0.07, .releaseS = 0.04}},
  };
  static const std::vector<Layer> kKick = {
      {.wave = Sine, .lengthS = 0.20, .fromHz = 160, .toHz = 45, .gain = 0.8,
       .env = {.attackS = 0.0008, .decayS = 0.07, .releaseS = 0.04}},
      {.wave = Noise, .lengthS = 0.015, .gain = 0.2,
       .env = {.attackS = 0.0003, .decayS = 0.004, .releaseS = 0.005},
       .filter = LowPass, .filterFromHz = 1800, .filterToHz = 1800, .seed = 201},
  };
  static const std::vector<Layer> kSnare = {
      {.wave = Noise, .lengthS = 0.18, .gain = 0.5,
       .env = {.attackS = 0.0008, .decayS = 0.05, .releaseS = 0.05},
       .filter = BandPass, .filterFromHz = 1900, .filterToHz = 1900, .q = 0.7, .seed = 202},
      {.wave = Triangle, .lengthS = 0.10, .fromHz = 200, .toHz = 160, .gain = 0.35,
       .env = {.attackS = 0.0008, .decayS = 0.03, .releaseS = 0.03}},
  };
  static const std::vector<Layer> kHat = {
      {.wave = Noise, .lengthS = 0.05, .gain = 0.14,
       .env = {.attackS = 0.0005, .decayS = 0.012, .releaseS = 0.02},
       .filter = HighPass, .filterFromHz = 7500, .filterToHz = 7500, .seed = 203},
  };

  // Never destroyed, as the effects.
  static const std::vector<Song>& kSongs = *new std::vector<Song>{
      // Building the boat: calm and bouncy, C major, C Am F G C Am Dm G.
      {.name = "ConstructBgm",
       .bpm = 105,
       .bars = 8,
       .tracks = {
           {.voice = {
                {.wave = Square, .fromHz = 1, .toHz = 1, .gain = 0.5,
                 .env = {.attackS = 0.004, .decayS = 0.12, .sustain = 0.45, .releaseS = 0.04},
                 .filter = LowPass, .filterFromHz = 650, .filterToHz = 650, .q = 0.8},
                {.wave = Triangle, .fromHz = 1, .toHz = 1, .gain = 0.35,
                 .env = {.attackS = 0.004, .decayS = 0.12, .sustain = 0.45, .releaseS = 0.04}},
            },
            .pattern = "C2 - . . G2 - . . C3 - . . G2 - . . | A1 - . . E2 - . . A2 - . . E2 - . . |"
                       "F1 - . . C2 - . . F2 - . . C2 - . . | G1 - . . D2 - . . G2 - . . B1 - . . |"
                       "C2 - . . G2 - . . C3 - . . G2 - . . | A1 - . . E2 - . . A2 - . . E2 - . . |"
                       "D2 - . . A2 - . . D3 - . . A2 - . . | G1 - . . D2 - . . G2 - . . A2 - B2 - |"},
           {.voice = {
                {.wave = Triangle, .fromHz = 1, .toHz = 1, .gain = 0.16,
                 .env = {.attackS = 0.002, .decayS = 0.06, .sustain = 0.15, .releaseS = 0.04}},
            },
            .pattern = ". . C4+E4+G4 . . . C4+E4+G4 . . . C4+E4+G4 . . . C4+E4+G4 . |"
                       ". . A3+C4+E4 . . . A3+C4+E4 . . . A3+C4+E4 . . . A3+C4+E4 . |"
                       ". . A3+C4+F4 . . . A3+C4+F4 . . . A3+C4+F4 . . . A3+C4+F4 . |"
                       ". . B3+D4+G4 . . . B3+D4+G4 . . . B3+D4+G4 . . . B3+D4+G4 . |"
                       ". . C4+E4+G4 . . . C4+E4+G4 . . . C4+E4+G4 . . . C4+E4+G4 . |"
                       ". . A3+C4+E4 . . . A3+C4+E4 . . . A3+C4+E4 . . . A3+C4+E4 . |"
                       ". . A3+D4+F4 . . . A3+D4+F4 . . . A3+D4+F4 . . . A3+D4+F4 . |"
                       ". . B3+D4+G4 . . . B3+D4+G4 . . . B3+D4+G4 . . . B3+D4+G4 . |"},
           {.voice = {
                {.wave = Square, .fromHz = 1, .toHz = 1, .gain = 0.3,
                 .env = {.attackS = 0.008, .decayS = 0.18, .sustain = 0.55, .releaseS = 0.07},
                 .filter = LowPass, .filterFromHz = 3200, .filterToHz = 3200, .duty = 0.25},
                {.wave = Triangle, .fromHz = 1, .toHz = 1, .gain = 0.2,
                 .env = {.attackS = 0.008, .decayS = 0.18, .sustain = 0.55, .releaseS = 0.07}},
            },
            .pattern = "C5 - . E5 G5 - . E5 C6 - - - G5 - - . | A5 - . G5 E5 - . C5 E5 - - - . . . . |"
                       "F5 - . A5 C6 - . A5 G5 - F5 - E5 - . . | D5 - . E5 F5 - . D5 B4 - - - G4 - . . |"
                       "C5 - . E5 G5 - . E5 C6 - - - G5 - - . | A5 - . C6 B5 - . A5 G5 - - - E5 - . . |"
                       "F5 - . E5 D5 - . F5 A5 - - - G5 - F5 - | E5 - D5 - B4 - - - G4 - . . . . . . |"},
           {.voice = kSoftKick, .pattern = "X . . . . . . . X . . x . . . .", .pitched = false},
           {.voice = kHat, .pattern = ". . X . . . X . . . X . . . X .", .pitched = false},
       }},
      // The battle: driving, A minor, Am F G Em Am F G E.
      {.name = "WarBgm",
       .bpm = 150,
       .bars = 8,
       .tracks = {
           {.voice = {
                {.wave = Square, .fromHz = 1, .toHz = 1, .gain = 0.55,
                 .env = {.attackS = 0.002, .decayS = 0.08, .sustain = 0.5, .releaseS = 0.03},
                 .filter = LowPass, .filterFromHz = 1100, .filterToHz = 1100, .q = 1.2},
            },
            .pattern = "A2 . A2 . A3 . A2 . A2 . A2 . A3 . G2 . | F2 . F2 . F3 . F2 . F2 . F2 . F3 . E2 . |"
                       "G2 . G2 . G3 . G2 . G2 . G2 . G3 . G2 . | E2 . E2 . E3 . E2 . E2 . E2 . E3 . G2 . |"
                       "A2 . A2 . A3 . A2 . A2 . A2 . A3 . G2 . | F2 . F2 . F3 . F2 . F2 . F2 . F3 . E2 . |"
                       "G2 . G2 . G3 . G2 . G2 . G2 . G3 . G2 . | E2 . E2 . E3 . E2 . G#2 . E2 . B2 . G#2 . |"},
           {.voice = {
                {.wave = Triangle, .fromHz = 1, .toHz = 1, .gain = 0.18,
                 .env = {.attackS = 0.002, .decayS = 0.05, .sustain = 0.2, .releaseS = 0.03}},
            },
            .pattern = "A3 . C4 . E4 . A4 . E4 . C4 . A3 . C4 . | F3 . A3 . C4 . F4 . C4 . A3 . F3 . A3 . |"
                       "G3 . B3 . D4 . G4 . D4 . B3 . G3 . B3 . | E3 . G3 . B3 . E4 . B3 . G3 . E3 . G3 . |"
                       "A3 . C4 . E4 . A4 . E4 . C4 . A3 . C4 . | F3 . A3 . C4 . F4 . C4 . A3 . F3 . A3 . |"
                       "G3 . B3 . D4 . G4 . D4 . B3 . G3 . B3 . | E3 . G#3 . B3 . E4 . B3 . G#3 . E3 . G#3 . |"},
           {.voice = {
                {.wave = Square, .fromHz = 1, .toHz = 1, .gain = 0.3,
                 .env = {.attackS = 0.004, .decayS = 0.15, .sustain = 0.65, .releaseS = 0.05},
                 .filter = LowPass, .filterFromHz = 3800, .filterToHz = 3800},
                {.wave = Square, .fromHz = 1.005, .toHz = 1.005, .gain = 0.12,
                 .env = {.attackS = 0.004, .decayS = 0.15, .sustain = 0.65, .releaseS = 0.05},
                 .filter = LowPass, .filterFromHz = 3800, .filterToHz = 3800, .duty = 0.25},
            },
            .pattern = "E5 - . E5 . E5 D5 - C5 - . A4 - - . . | C5 - . C5 . C5 D5 - E5 - - - . . . . |"
                       "D5 - . D5 . D5 E5 - F5 - E5 - D5 - B4 - | E5 - - - . . B4 - G4 - - - . . . . |"
                       "A5 - . A5 . G5 E5 - C5 - . E5 - - . . | F5 - . F5 . E5 C5 - A4 - . C5 - - . . |"
                       "D5 - . D5 . E5 F5 - G5 - F5 - E5 - D5 - | B4 - - - G#4 - - - E4 - - - . . . . |"},
           {.voice = kKick, .pattern = "X . . . X . . . X . . . X . . . | X . . . X . . . X . . . X . x .",
            .pitched = false},
           {.voice = kSnare,
            .pattern = ". . . . X . . . . . . . X . . . | . . . . X . . . . . . . X . . x |"
                       ". . . . X . . . . . . . X . . . | . . . . X . . . . . X . X x X X",
            .pitched = false},
           {.voice = kHat, .pattern = "x x X x x x X x x x X x x x X x", .pitched = false},
       }},
  };
  return kSongs;
}

}  // namespace

const std::vector<std::string>& AllClipNames() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const Effect& fx : Effects()) names.emplace_back(fx.name);
    for (const Song& song : Songs()) names.emplace_back(song.name);
    return names;
  }();
  return kNames;
}

namespace {

std::atomic<long> synthesized{0};

std::optional<Plan> PlanClip(std::string_view name) {
  for (const Effect& fx : Effects()) {
    if (fx.name == name) return PlanEffect(fx);
  }
  for (const Song& song : Songs()) {
    if (song.name == name) return PlanSong(song);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ClipInfo> DescribeClip(std::string_view name) {
  const std::optional<Plan> plan = PlanClip(name);
  if (!plan) return std::nullopt;
  return ClipInfo{kClipSampleRate, plan->samples, plan->loops};
}

std::optional<SoundClip> SynthesizeClip(std::string_view name) {
  const std::optional<Plan> plan = PlanClip(name);
  if (!plan) return std::nullopt;
  synthesized.fetch_add(1, std::memory_order_relaxed);
  return Render(*plan);
}

long SynthesizedClipCount() { return synthesized.load(std::memory_order_relaxed); }

bool SaveWav(const SoundClip& clip, const std::string& path) {
  if (clip.sampleRate <= 0) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  auto put16 = [&](uint32_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    file.write(b, 2);
  };
  auto put32 = [&](uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  const auto rate = static_cast<uint32_t>(clip.sampleRate);
  file.write("RIFF", 4);
  put32(36 + dataBytes);
  file.write("WAVEfmt ", 8);
  put32(16);        // format chunk size
  put16(1);         // PCM
  put16(1);         // mono
  put32(rate);
  put32(rate * 2);  // bytes per second
  put16(2);         // bytes per sample frame
  put16(16);        // bits per sample
  file.write("data", 4);
  put32(dataBytes);
  for (int16_t s : clip.samples) put16(static_cast<uint16_t>(s));
  file.close();
  return !file.fail();
}

}  // namespace eng::assets
