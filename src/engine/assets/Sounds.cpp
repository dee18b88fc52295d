/*
 * Holds the game's sound tables and answers requests for a clip by name. Effects and Songs build
 * their tables on first use, and PlanClip looks a name up in them and has the synthesiser lay out
 * its layers. DescribeClip stops at that plan to report length and looping, while SynthesizeClip
 * goes on to render the samples and adds one to a shared counter. Both start from the same plan,
 * so the length reported for a clip is the length it is rendered with. No plan or clip is kept
 * here: each request works it out again.
 */
#include "engine/assets/Sounds.h"

#include <atomic>

#include "engine/assets/SoundSynth.h"

// The sound design: every clip of the game as a table of layers and note
// patterns, made into samples by the synthesiser (SoundSynth.h).

namespace eng::assets {
namespace {

using namespace synth;

// ---------------------------------------------------------------------------
// Sound design
// ---------------------------------------------------------------------------
using enum Wave;
using enum Filter;

// The sound design is a table, a sound or a layer a line: laid out by hand.
// clang-format off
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
  // Fields a row leaves out take the defaults in SoundSynth.h, so BulletCollide gets the common
  // effect peak. Designated initialisers must follow the order in which the struct declares its
  // fields. Gains only set the balance inside one clip, as the whole mix is scaled to the peak
  // afterwards. Tracks and layers share one clock: in WinSound the last chord starts at step 7, is
  // held for 5 steps of 0.10 s and rings for 0.15 s more, so the clip lasts 1.35 s although the
  // cymbal ends at 1.20 s.
  return kEffects;
}

// The drum voices come before the song table because its rows copy them as it is built. Each track
// owns its copy of the layers, so the table does not depend on the drum vectors afterwards.
// Changing a drum here changes it in every song that names it, and kHat is used by both. Unlike
// the voices of pitched tracks, these give real frequencies in Hz and real lengths, since a hit is
// played as written and has no note to scale it.
const std::vector<Song>& Songs() {
  // Drum voices shared by the loops.
  static const std::vector<Layer> kSoftKick = {
      {.wave = Sine, .lengthS = 0.18, .fromHz = 130, .toHz = 45, .gain = 0.7,
       .env = {.attackS = 0.001, .decayS = 0.07, .releaseS = 0.04}},
  };
  // Both layers have the default onset of 0, so one hit starts the body and the click together. A
  // soft "x" scales every layer by the same 0.55, here 0.8 to 0.44 and 0.2 to 0.11, which keeps
  // the balance between them. The length is the layer's own and does not depend on the steps after
  // the hit: at 150 bpm a step is 60 / (150 * 4) = 0.1 s, so the kick rings over two steps.
  static const std::vector<Layer> kKick = {
      {.wave = Sine, .lengthS = 0.20, .fromHz = 160, .toHz = 45, .gain = 0.8,
       .env = {.attackS = 0.0008, .decayS = 0.07, .releaseS = 0.04}},
      {.wave = Noise, .lengthS = 0.015, .gain = 0.2,
       .env = {.attackS = 0.0003, .decayS = 0.004, .releaseS = 0.005},
       .filter = LowPass, .filterFromHz = 1800, .filterToHz = 1800, .seed = 201},
  };
  // The snare can overlap itself. The battle loop ends on four hits in a row, 0.1 s apart, while
  // the noise layer lasts 0.18 s, so each tail is added under the next hit. The noise starts again
  // from its seed at every hit, so hits of the same strength are identical. Here, too, the two
  // filter frequencies are equal, which means the filter is tuned once and not swept.
  static const std::vector<Layer> kSnare = {
      {.wave = Noise, .lengthS = 0.18, .gain = 0.5,
       .env = {.attackS = 0.0008, .decayS = 0.05, .releaseS = 0.05},
       .filter = BandPass, .filterFromHz = 1900, .filterToHz = 1900, .q = 0.7, .seed = 202},
      {.wave = Triangle, .lengthS = 0.10, .fromHz = 200, .toHz = 160, .gain = 0.35,
       .env = {.attackS = 0.0008, .decayS = 0.03, .releaseS = 0.03}},
  };
  // At 0.05 s this is shorter than a step in either song, about 0.143 s at 105 bpm and 0.1 s at
  // 150 bpm, so hits on neighbouring steps stay separate even in the battle loop, which has one on
  // every step. The low gain is measured against the song's other layers: an accented hit enters
  // the mix at 0.14 and a soft one at 0.077.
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
  // Both songs have 8 bars of 16 steps, 128 in all, and each pattern must divide that number or
  // the song gets no plan. The pitched tracks are written out in full, while the drums use 16, 32
  // or 64 steps and repeat. The bar line closing a row of a long pattern is also what separates it
  // from the next row: adjacent literals join without a space, so dropping it after the bass's
  // first row would turn "." and "F1" into ".F1", which does not read as a note.
  return kSongs;
}
// clang-format on

}  // namespace

// The order is that of the tables, effects first and then songs, so it starts with "ButtonClick"
// and ends with "WarBgm". A new row in either table appears here without further work. The caller
// gets a reference to one shared list that stays unchanged once built.
const std::vector<std::string>& AllClipNames() {
  // The lambda runs once, on the first call. The language makes other threads that arrive
  // meanwhile wait until the list is complete, so no lock is needed.
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    // The tables hold string views, and a std::string can only be made from a view explicitly.
    // emplace_back does that, where push_back would not compile.
    for (const Effect& fx : Effects()) names.emplace_back(fx.name);
    for (const Song& song : Songs()) names.emplace_back(song.name);
    return names;
  }();
  return kNames;
}

namespace {

// Counts the renders started in this process, not the different clips: asking for the same name
// twice adds two. It is atomic so that clips may be made on several threads at once without losing
// a count.
std::atomic<long> synthesized{0};

// Finds the row with exactly this name, case included, and returns its plan. The search goes
// through the tables in order, which is cheap for lists this short. An empty result has two
// possible causes that the caller cannot tell apart: no row has the name, or the row was found but
// one of its patterns was refused.
std::optional<Plan> PlanClip(std::string_view name) {
  for (const Effect& fx : Effects()) {
    // The first match decides. If an effect and a song shared a name, the song could never be
    // reached, and an effect whose pattern is refused ends the search with no plan instead of
    // trying the songs. Names therefore have to be unique across both tables.
    if (fx.name == name) return PlanEffect(fx);
  }
  for (const Song& song : Songs()) {
    // A song's length comes from its bars and tempo, not from its last note as for an effect.
    // ConstructBgm has 128 steps of 60 / (105 * 4) s, about 18.3 s, and a note that rings longer
    // is wrapped to the start when rendered.
    if (song.name == name) return PlanSong(song);
  }
  return std::nullopt;
}

}  // namespace

// Costs one plan: the layers are copied and their positions worked out, but no sample buffer is
// allocated and the render counter does not move. This suits a caller that needs the length
// before, or without, making the sound.
std::optional<ClipInfo> DescribeClip(std::string_view name) {
  const std::optional<Plan> plan = PlanClip(name);
  if (!plan) return std::nullopt;
  // The length is in samples, and as clips are mono that is also the number of frames. For
  // ButtonClick it is 0.06 s times the sample rate, rounded, because its longest layer sets the
  // end.
  return ClipInfo{kClipSampleRate, plan->samples, plan->loops};
}

// Makes the clip from scratch on every call and hands it to the caller by value. The work grows
// with the summed length of all placed layers, so a song with hundreds of notes costs far more
// than a short effect. A caller that plays a clip often should keep the result.
std::optional<SoundClip> SynthesizeClip(std::string_view name) {
  const std::optional<Plan> plan = PlanClip(name);
  // Leaving before the counter is touched means that a failed request is not counted.
  if (!plan) return std::nullopt;
  // Relaxed order is enough because the number stands alone: no thread uses it to decide whether
  // other data is ready. It goes up before the rendering, so a clip still being made is already
  // included.
  synthesized.fetch_add(1, std::memory_order_relaxed);
  // Rendering reads only the plan, which holds its own copies of the layers, and works in a local
  // buffer, so calls on different threads do not disturb each other. The noise seeds are part of
  // the table, so the same name gives the same samples each time.
  return Render(*plan);
}

// The value is a snapshot: with other threads at work it may be out of date as soon as it is
// returned. Comparing it before and after some work shows whether that work rendered anything,
// provided no other thread was rendering meanwhile.
long SynthesizedClipCount() { return synthesized.load(std::memory_order_relaxed); }

}  // namespace eng::assets
