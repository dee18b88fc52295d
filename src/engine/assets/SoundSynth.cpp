/*
 * Turns layer and pattern tables into 16-bit mono clips in two stages. PlanEffect and PlanSong
 * resolve each note or hit into a Placed layer with its own start sample, pitch and gain, and fix
 * the clip's length. Render then adds the layers one by one into a float buffer of that length and
 * scales the sum to the wanted peak. Oscillator, filter and noise state are local to each layer's
 * rendering, so layers share nothing but the buffer. SaveWav stands apart and writes a finished
 * clip to disk.
 */
#include "engine/assets/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace eng::assets {
namespace synth {
namespace {

// ---------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------
constexpr double kTwoPi = 2.0 * std::numbers::pi;

long ToSamples(double seconds) { return std::lround(seconds * tuning::kRate); }

// Correction for the step of a band-limited square or saw (2-sample polyBLEP).
double PolyBlep(double t, double dt) {
  // Just after the step the correction climbs from -1 to 0 over one sample. The branch below
  // mirrors it, climbing from 0 to 1 in the last sample before the wrap.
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
    // The upper limit keeps the tangent's argument at or below 0.45 pi, short of the pole at pi /
    // 2 where g would blow up.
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
  // The filter's memory. Tune leaves it alone, so a sweep can change the cutoff in mid-layer
  // without a jump in the output.
  double ic1_ = 0.0, ic2_ = 0.0;
};

// Adds one layer to the buffer; with wrap, samples past the end go to the start.
void RenderLayer(const Placed& placed, std::vector<float>& out, bool wrap) {
  const Layer& l = placed.layer;
  const long n = ToSamples(l.lengthS);
  const long size = static_cast<long>(out.size());
  if (n <= 0 || size == 0) return;

  // Multiplying by this n times takes fromHz to toHz, so equal times cover equal musical
  // intervals. Both pitches must be above zero, for noise layers too.
  const double fMul = std::pow(l.toHz / l.fromHz, 1.0 / static_cast<double>(n));
  double freq = l.fromHz;
  double phase = 0.0;

  const bool swept = l.filterFromHz != l.filterToHz;
  const double cutMul = std::pow(l.filterToHz / l.filterFromHz,
                                 static_cast<double>(tuning::kFilterUpdateSamples) / static_cast<double>(n));
  double cutoff = l.filterFromHz;
  Svf svf;
  if (l.filter != Filter::None) svf.Tune(cutoff, l.q);

  // Xorshift can never leave zero, so a zero seed is replaced by a fixed non-zero one.
  uint32_t noise = l.seed != 0 ? l.seed : 0x9E3779B9u;

  const long attackN = std::max(1L, ToSamples(l.env.attackS));
  const long releaseN = std::max(1L, ToSamples(std::max(l.env.releaseS, tuning::kMinReleaseS)));
  const double decayMul = l.env.decayS > 0.0 ? std::exp(-1.0 / (l.env.decayS * tuning::kRate)) : 1.0;
  double decay = 1.0;

  long index = placed.startSample;
  // The remainder of a negative number is negative in C++, so size is added before the second
  // remainder: -3 in a loop of 100 gives 97.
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
        // p2 is the phase counted from the falling edge: it wraps to 0 when phase reaches duty,
        // which places the second correction on that edge.
        double p2 = phase + 1.0 - l.duty;
        if (p2 >= 1.0) p2 -= 1.0;
        v = (phase < l.duty ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(p2, dt);
        // A pulse's mean is 2 * duty - 1, for example -0.5 at a duty of 0.25.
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
    // The fade multiplies whatever level the envelope has reached. When the release is longer than
    // the layer, it acts from the first sample and the layer never reaches full level.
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
  // The size test comes first, so "C#", which ends before its octave, is refused without reading
  // past the end.
  if (i + 1 != s.size() || s[i] < '0' || s[i] > '8') return std::nullopt;
  // C4 gives (4 + 1) * 12 + 0 = 60 and Bb2 gives (2 + 1) * 12 + 10 = 46.
  return (s[i] - '0' + 1) * 12 + semitone;
}

double NoteHz(int midi) { return tuning::kA4Hz * std::pow(2.0, (midi - tuning::kA4Midi) / 12.0); }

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

  // Each start is rounded from the step's own number, not summed from rounded steps, so the error
  // stays within half a sample however long the pattern is.
  auto startOf = [&](long step) { return std::lround(static_cast<double>(step) * stepSamples); };
  auto placeNote = [&](const std::vector<int>& chord, long step, long steps) {
    const double noteS = static_cast<double>(startOf(step + steps) - startOf(step)) / tuning::kRate;
    for (int midi : chord) {
      for (const Layer& v : track.voice) {
        Placed p{v, startOf(step) + ToSamples(v.startS)};
        p.layer.fromHz = v.fromHz * NoteHz(midi);
        p.layer.toHz = v.toHz * NoteHz(midi);
        // The release is added after the held steps, so a note keeps its level until its last step
        // ends and then fades under whatever follows.
        p.layer.lengthS = noteS + v.env.releaseS;
        out.push_back(p);
      }
    }
  };

  for (int r = 0; r < repeats; ++r) {
    const long base = r * stepCount;
    // The chord starts empty in every repeat, so a pattern cannot open with "-" to hold a note
    // over from the previous pass.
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
        // The test is <= so that a trailing '+' is seen: "C4+" leaves an empty last name, which
        // ParseNote refuses.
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
  // A silent mix gets a scale of 0 instead of a division by zero.
  const double scale = loudest > 0.0f ? peak * 32767.0 / loudest : 0.0;
  SoundClip clip{kClipSampleRate, std::vector<int16_t>(mix.size()), loops};
  for (size_t i = 0; i < mix.size(); ++i) {
    const double v = std::clamp(std::round(mix[i] * scale), -32767.0, 32767.0);
    clip.samples[i] = static_cast<int16_t>(v);
  }
  return clip;
}

}  // namespace

std::optional<Plan> PlanEffect(const Effect& fx) {
  Plan plan{.placed = {}, .peak = fx.peak, .loops = false};
  for (const Layer& l : fx.layers) plan.placed.push_back({l, ToSamples(l.startS)});
  for (const Track& t : fx.tracks) {
    if (!PlaceTrack(t, fx.stepS * tuning::kRate, 1, plan.placed)) return std::nullopt;
  }
  // The clip lasts until its last layer ends, so closing "." steps add no length.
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
    // Eight bars of four beats make 128 steps: a 32-step pattern runs four times, while one of 31
    // steps is refused.
    if (patternSteps == 0 || steps % patternSteps != 0) return std::nullopt;
    if (!PlaceTrack(t, static_cast<double>(stepSamples), static_cast<int>(steps / patternSteps), plan.placed)) {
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

}  // namespace synth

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
  // The size counts everything after this field: 4 bytes for WAVE, 24 for the format chunk and 8
  // for the data chunk's header, then the samples.
  put32(36 + dataBytes);
  file.write("WAVEfmt ", 8);
  put32(16);  // format chunk size
  put16(1);   // PCM
  put16(1);   // mono
  put32(rate);
  put32(rate * 2);  // bytes per second
  put16(2);         // bytes per sample frame
  put16(16);        // bits per sample
  file.write("data", 4);
  put32(dataBytes);
  for (int16_t s : clip.samples) put16(static_cast<uint16_t>(s));
  // Closing flushes the buffered bytes, so the check below also catches a write that fails only at
  // the end.
  file.close();
  return !file.fail();
}

}  // namespace eng::assets
