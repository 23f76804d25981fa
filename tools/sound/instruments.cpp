// Sample synthesis for the module instruments: keys, mallets, plucked strings, sustained pads and
// strings (looped), soft drums and the night and morning creatures of the ambience.
#include "instruments.h"

#include "voices.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace velmora::sound {

namespace {

constexpr int kMidiOfXmNote1 = 12; // XM note 1 (C-0) is MIDI 12; C-4 = 49 is MIDI 60

// Holds how one instrument is made. render produces the raw sound, sample_hz and root_midi let
// MakeInstrument tune it, and envelope and fadeout are copied into the instrument as they are.
// Every preset below gives five values, so fadeout stays 0.
struct Preset {
    std::function<Mono()> render;
    double sample_hz;    // the fundamental as rendered
    int root_midi;       // the note that should sound at that fundamental
    // A non-negative start makes MakeInstrument loop from here to the last sample and skip the 10
    // ms fade-out that would otherwise leave a dip at the seam.
    int loop_start = -1; // in samples; -1 no loop (then the loop runs to the end)
    XmEnvelope envelope;
    int fadeout = 0;
};

// Key held at full level; after key-off it dies away within `release` ticks.
XmEnvelope Damper(int release) {
    // Points are (tick, level) pairs running from full level 64 at tick 0 down to 0 at tick
    // `release`, so Damper(8) reaches silence at tick 8.
    return {{{0, 64}, {release, 0}}, 0};
}
// Slow rise for pads and strings, held until key-off.
XmEnvelope Swell(int attack, int release) {
    // Three points: silent at tick 0, full at tick `attack`, silent again `release` ticks later.
    // For example, Swell(45, 40) peaks at tick 45 and ends at tick 85.
    return {{{0, 0}, {attack, 64}, {attack + release, 0}}, 1};
}

// Fades the end of a looped stretch into what precedes the loop start, so the jump back is
// inaudible. Needs `loop_start` ≥ the crossfade.
void BlendLoopEnd(Mono& sample, std::size_t loop_start, std::size_t crossfade) {
    const std::size_t end = sample.size();
    // Equal-power blend over the last `crossfade` samples. The weight on the original falls as cos
    // from 1 toward 0 while the weight on the stretch just before loop_start rises as sin. At the
    // final sample the value is almost sample[loop_start − 1], so the jump to loop_start continues
    // the waveform it came from.
    for (std::size_t i = 0; i < crossfade; ++i) {
        // x runs from 0 up to just below π/2, and cos² + sin² = 1 keeps the power steady for
        // uncorrelated material.
        const double x = 0.5 * kPi * double(i) / crossfade;
        const std::size_t at = end - crossfade + i;
        // Reads stay clear of the written range as long as loop_start ≤ end − crossfade, as with
        // the flute: 0.3 s start, 0.1 s fade, 1.3 s sample.
        sample[at] = static_cast<float>(sample[at] * std::cos(x) + sample[loop_start - crossfade + i] * std::sin(x));
    }
}

// Additive tone whose partials are whole hertz, so a one-second loop repeats exactly.
// `bright` sets how fast the upper partials fall off; `detune` adds a second voice 1 Hz higher.
Mono WholeHertzTone(int fundamental, double seconds, double bright, double detune, int vibrato_hz) {
    Mono out(Samples(seconds), 0.0f);
    // Partials stop below 9000 Hz. For 262 Hz that is n = 1…34 (34·262 = 8908), and for 523 Hz it
    // is n = 1…17.
    for (int n = 1; n * fundamental < 9000; ++n) {
        // Level falls as (1/n)^(1+1/bright), times an exponential roll-off scaled by 2500·bright
        // Hz. The pad (bright 0.5) gives its second partial 0.125·e^(−524/1250) ≈ 0.082.
        const double level = std::pow(1.0 / n, 1.0 + 1.0 / bright) * std::exp(-n * fundamental / (2500.0 * bright));
        for (int voice = 0; voice < 2; ++voice) {
            const double hz = n * fundamental + voice;
            // Voice 1 sits 1 Hz above voice 0 and is scaled by detune. The flute's detune of 0
            // makes it silent, and in the other presets the 1 Hz beat still repeats once a second.
            const double gain = voice ? level * detune : level;
            // The modulation index is chosen so that the peak frequency swing, depth·vibrato_hz,
            // is 0.003·hz, which is ±0.3% for every partial. vibrato_hz 0 switches vibrato off and
            // also avoids dividing by zero.
            const double depth = vibrato_hz ? 0.003 * hz / vibrato_hz : 0.0;
            // The offset is in cycles, since it is added to hz·t. It gives the detuned voice a
            // different start phase per partial, while voice 0 starts at phase 0.
            const double phase = voice * 0.37 * n;
            for (std::size_t i = 0; i < out.size(); ++i) {
                const double t = double(i) / kRate;
                // Every term has a whole-hertz frequency and a whole-hertz vibrato, so the sum is
                // the same at t and at t + 1 s. The peak is not limited here; MakeInstrument
                // normalises it.
                out[i] += static_cast<float>(
                    gain * std::sin(2 * kPi * (hz * t + phase) + depth * std::sin(2 * kPi * vibrato_hz * t)));
            }
        }
    }
    return out;
}

// Built once, on the first call, by the lambda and then shared. It is keyed by preset name, so
// lookups and InstrumentPresets see the same entries.
const std::map<std::string, Preset>& Presets() {
    static const std::map<std::string, Preset> presets = [] {
        std::map<std::string, Preset> p;
        // Keys and mallets are rendered at their own root note, so MakeInstrument only has to
        // correct for 44100 Hz against the 8363 Hz reference.
        p["epiano"] = {[] { return ElectricPiano(NoteHz(60), 2.2, 0.8); }, NoteHz(60), 60, -1, Damper(8)};
        p["vibes"] = {[] { return Vibraphone(NoteHz(72), 2.6); }, NoteHz(72), 72, -1, Damper(16)};
        p["marimba"] = {[] { return Marimba(NoteHz(72), 0.8); }, NoteHz(72), 72, -1, Damper(10)};
        p["celesta"] = {[] { return GlassBell(NoteHz(84), 1.6); }, NoteHz(84), 84, -1, Damper(20)};
        p["bass"] = {[] {
                         Random random(101);
                         Mono pluck = PluckedString(NoteHz(36), 1.6, 0.9, random);
                         Mono body = Tone(Wave::Sine, 1.6, NoteHz(36));
                         ApplyDecay(body, 0.006, 0.7);
                         MixAt(pluck, body, 0, 0.8);
                         Filter(pluck, FilterType::LowPass, 900);
                         return pluck;
                     },
                     NoteHz(36), 36, -1, Damper(6)};
        p["guitar"] = {[] {
                           Random random(102);
                           Mono string = PluckedString(NoteHz(48), 2.2, 0.4, random);
                           // Nylon strings are mellow: two passes keep the pluck's noise out of the
                           // top octaves even when chords are played an octave or two higher.
                           Filter(string, FilterType::LowPass, 3000);
                           Filter(string, FilterType::LowPass, 3000);
                           Filter(string, FilterType::Peak, 200, 1.0, 3);
                           return string;
                       },
                       NoteHz(48), 48, -1, Damper(10)};
        p["pizzicato"] = {[] {
                              Random random(103);
                              Mono string = PluckedString(NoteHz(60), 0.7, 0.8, random);
                              Filter(string, FilterType::LowPass, 2500);
                              ApplyDecay(string, 0.002, 0.15);
                              return string;
                          },
                          NoteHz(60), 60, -1, Damper(6)};
        // Pad and strings render exactly one second at 262 Hz, so loop_start 0 loops the whole
        // sample seamlessly. The relative note and finetune absorb any gap between 262 Hz and
        // NoteHz(60).
        p["pad"] = {[] { return WholeHertzTone(262, 1.0, 0.5, 0.8, 0); }, 262, 60, 0, Swell(45, 40)};
        p["strings"] = {[] { return WholeHertzTone(262, 1.0, 1.0, 0.6, 5); }, 262, 60, 0, Swell(20, 25)};
        p["flute"] = {[] {
                          Random random(104);
                          Mono tone = WholeHertzTone(523, 1.3, 0.25, 0.0, 5);
                          Mono breath = Noise(Color::Pink, 1.3, random);
                          Filter(breath, FilterType::BandPass, 1500, 1.0);
                          ApplyGain(breath, [](double t) { return 0.08 + 0.3 * std::exp(-t * 25); });
                          MixAt(tone, breath, 0, 0.5);
                          // The flute's breath noise does not repeat each second, so the seam from
                          // 1.3 s back to 0.3 s is blended, and the loop then covers the last 1.0
                          // s.
                          BlendLoopEnd(tone, Samples(0.3), Samples(0.1));
                          return tone;
                      },
                      523, 72, Samples(0.3), Damper(6)};
        // Unpitched hits are rendered at NoteHz(60) with root 60, so playing note 60 gives the
        // sample as rendered. The empty {} leaves the volume envelope default-constructed.
        p["kick"] = {[] {
                         Mono kick = Thump(120, 48, 0.4, 0.07);
                         Filter(kick, FilterType::LowPass, 800);
                         return kick;
                     },
                     NoteHz(60),
                     60,
                     -1,
                     {}};
        p["brush"] = {[] {
                          Random random(105);
                          Mono hit = Noise(Color::Pink, 0.35, random);
                          Filter(hit, FilterType::BandPass, 3500, 0.6);
                          ApplyDecay(hit, 0.008, 0.06);
                          return hit;
                      },
                      NoteHz(60),
                      60,
                      -1,
                      {}};
        p["sweep"] = {[] { // a brush stirred round the drum head
                          Random random(106);
                          Mono swirl = Noise(Color::Pink, 0.5, random);
                          FilterSweep(swirl, FilterType::BandPass, Glide(2000, 4500, 0.5), 1.2);
                          ApplyGain(swirl, [](double t) { return std::sin(kPi * std::min(1.0, t / 0.5)); });
                          return swirl;
                      },
                      NoteHz(60),
                      60,
                      -1,
                      {}};
        p["hihat"] = {[] {
                          Random random(107);
                          Mono hat = Noise(Color::White, 0.12, random);
                          Filter(hat, FilterType::HighPass, 7000);
                          Filter(hat, FilterType::LowPass, 11000);
                          ApplyDecay(hat, 0.001, 0.02);
                          return hat;
                      },
                      NoteHz(60),
                      60,
                      -1,
                      {}};
        p["shaker"] = {[] {
                           Random random(108);
                           Mono shake = Noise(Color::White, 0.12, random);
                           Filter(shake, FilterType::BandPass, 6000, 1.2);
                           // The band-pass alone leaves a hiss up to the top of the range.
                           Filter(shake, FilterType::LowPass, 9000);
                           Filter(shake, FilterType::LowPass, 9000);
                           ApplyGain(shake, [](double t) { return std::sin(kPi * std::min(1.0, t / 0.12)); });
                           return shake;
                       },
                       NoteHz(60),
                       60,
                       -1,
                       {}};
        p["rim"] = {[] {
                        Mono click = Bell(1700, 0.1, {{1, 1, 0.012}, {2.4, 0.4, 0.006}}, 0.0005);
                        MixAt(click, Thump(500, 300, 0.05, 0.008), 0, 0.5);
                        return click;
                    },
                    NoteHz(60),
                    60,
                    -1,
                    {}};
        p["sleigh"] = {
            [] {
                Random random(109);
                Mono jingle(Samples(0.4), 0.0f);
                for (int i = 0; i < 8; ++i) {
                    const double hz = random.Range(4500, 7500);
                    MixAt(jingle, Bell(hz, 0.3, {{1, 1, 0.05}, {1.41, 0.5, 0.03}}, 0.001), random.Range(0, 0.03), 0.3);
                }
                Filter(jingle, FilterType::LowPass, 10000);
                return jingle;
            },
            NoteHz(60),
            60,
            -1,
            {}};
        p["bird"] = {[] { // three quick rising chirps and a trill
                         Mono call(Samples(0.5), 0.0f);
                         for (int i = 0; i < 3; ++i) {
                             Mono chirp = Tone(Wave::Sine, 0.06, Glide(2600, 4200, 0.06));
                             ApplyGain(chirp, [](double t) { return std::sin(kPi * std::min(1.0, t / 0.06)); });
                             MixAt(call, chirp, i * 0.09);
                         }
                         Mono trill = Tone(Wave::Sine, 0.18, Vibrato(Constant(3400), 28, 0.08));
                         ApplyGain(trill, [](double t) { return std::sin(kPi * std::min(1.0, t / 0.18)); });
                         MixAt(call, trill, 0.3, 0.7);
                         return call;
                     },
                     NoteHz(60),
                     60,
                     -1,
                     {}};
        p["cricket"] = {[] { // three pulses of a 4.4 kHz chirp
                            Mono chirp = Tone(Wave::Sine, 0.16, 4400);
                            ApplyGain(chirp, [](double t) {
                                // pulse is the time within each 50 ms period, and only its first
                                // 30 ms carry a sine hump. The t < 0.15 test keeps three pulses,
                                // starting at 0, 0.05 and 0.10 s, and leaves the last 10 ms of the
                                // 0.16 s tone silent.
                                const double pulse = std::fmod(t, 0.05);
                                return t < 0.15 && pulse < 0.03 ? std::sin(kPi * pulse / 0.03) : 0.0;
                            });
                            return chirp;
                        },
                        NoteHz(60),
                        60,
                        -1,
                        {}};
        return p;
    }();
    return presets;
}

// Clamps to [−1, 1], scales by 32767 and rounds to nearest. For example, 0.5 becomes 16384
// (16383.5 rounded away from zero) and −1 becomes −32767, so −32768 never appears.
std::vector<std::int16_t> ToPcm16(const Mono& sound) {
    std::vector<std::int16_t> pcm(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(sound[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

} // namespace

XmInstrument MakeInstrument(const std::string& preset) {
    const auto found = Presets().find(preset);
    // Unknown names throw before anything is rendered.
    if (found == Presets().end()) throw std::invalid_argument("unknown instrument preset: " + preset);
    const Preset& p = found->second;
    Mono sound = p.render();
    // Every preset leaves at a −1 dBFS peak, however loud its render was.
    NormalizePeak(sound, -1.0);
    // Only unlooped sounds get the 10 ms fade-out, since fading a loop's tail would put a dip at
    // every repeat.
    if (p.loop_start < 0) FadeOut(sound, 0.01);

    XmInstrument instrument;
    instrument.name = preset;
    instrument.volume = p.envelope;
    instrument.fadeout = p.fadeout;
    XmSample& sample = instrument.sample;
    sample.data = ToPcm16(sound);
    if (p.loop_start >= 0) {
        sample.loop = true;
        sample.loop_start = static_cast<std::uint32_t>(p.loop_start);
        // The loop runs from loop_start to the end, which for the flute is 1.3 s − 0.3 s = 1.0 s
        // of samples.
        sample.loop_length = static_cast<std::uint32_t>(sound.size() - p.loop_start);
    }
    // Playing note n at relative note r and finetune f runs the sample at 8363·2^((n−49+r+f/128)/12) Hz;
    // choose r and f so the root note sounds at its own pitch.
    const double wanted_hz = NoteHz(p.root_midi);
    // Example: root 60 gives XM note 60 − 12 + 1 = 49.
    const int root_note = p.root_midi - kMidiOfXmNote1 + 1;
    // Solves the formula above for r + f/128 with n = root_note, because the sample must run at
    // wanted_hz·kRate/sample_hz Hz. For epiano that ratio is 44100/8363 ≈ 5.273, and 12·log2 of it
    // is ≈ 28.78. When root_note equals kXmMiddleC, that is the whole shift.
    const double shift = 12 * std::log2(wanted_hz * kRate / (p.sample_hz * 8363.0)) - (root_note - kXmMiddleC);
    sample.relative_note = static_cast<int>(std::lround(shift));
    // shift is split into the nearest whole semitone and a remainder in 128ths, so the remainder
    // stays within half a semitone. For example, 28.78 gives relative_note 29 and finetune
    // round(−0.22·128) = −28.
    sample.finetune = static_cast<int>(std::lround((shift - sample.relative_note) * 128));
    return instrument;
}

std::vector<std::string> InstrumentPresets() {
    std::vector<std::string> names;
    // std::map iterates its keys in sorted order, so the names come back alphabetically ("bass",
    // "bird", "brush", …), not in the order Presets defines them.
    for (const auto& [name, preset] : Presets())
        names.push_back(name);
    return names;
}

} // namespace velmora::sound
