// Voices shared by the effects and the module instruments.
#include "voices.h"

#include <algorithm>
#include <cmath>

namespace velmora::sound {

double NoteHz(int midi_note) {
    // Equal temperament around A4: note 69 gives 440 Hz, 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0 * std::exp2((midi_note - 69) / 12.0);
}

Mono Bell(double frequency, double seconds, std::initializer_list<Partial> partials, double attack) {
    Mono out(Samples(seconds), 0.0f);
    for (const Partial& partial : partials) {
        const double hz = frequency * partial.ratio;
        // Drops any partial above 0.45 of the sample rate, keeping every mixed sine below half the
        // rate with some margin.
        if (hz > 0.45 * kRate) continue;
        Mono tone = Tone(Wave::Sine, seconds, hz);
        ApplyDecay(tone, attack, partial.half_life);
        MixAt(out, tone, 0, partial.level);
    }
    return out;
}

Mono GlassBell(double frequency, double seconds) {
    // Each triple is {ratio, level, half-life}. Non-integer ratios make the overtones inharmonic,
    // and the higher partials die away faster than the fundamental.
    return Bell(frequency, seconds, {{1, 1, 0.35}, {2.76, 0.35, 0.12}, {5.4, 0.12, 0.05}, {8.93, 0.05, 0.03}});
}

Mono Marimba(double frequency, double seconds) {
    return Bell(frequency, seconds, {{1, 1, 0.18}, {3.93, 0.25, 0.04}, {9.2, 0.06, 0.015}}, 0.001);
}

Mono Vibraphone(double frequency, double seconds) {
    Mono out = Bell(frequency, seconds, {{1, 1, 0.9}, {4.0, 0.3, 0.2}, {10.0, 0.05, 0.05}}, 0.002);
    // Tremolo at 5.5 Hz: the gain swings between 1.0 and 0.75.
    ApplyGain(out, [](double t) { return 1.0 - 0.25 * (0.5 - 0.5 * std::cos(2 * kPi * 5.5 * t)); });
    return out;
}

// Two-operator FM: a tine-like modulator at the same frequency whose index falls quickly.
Mono ElectricPiano(double frequency, double seconds, double brightness) {
    Mono out(Samples(seconds));
    double carrier = 0, modulator = 0, bell = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The modulation index starts at 2 × brightness and decays at 6 per second toward 0.3 ×
        // brightness.
        const double index = brightness * (0.3 + 1.7 * std::exp(-t * 6.0));
        const double body = std::sin(2 * kPi * carrier + index * std::sin(2 * kPi * modulator));
        const double tine = std::sin(2 * kPi * bell) * std::exp(-t * 14.0) * 0.18 * brightness;
        // A linear attack over 3 ms, after which the amplitude halves every 0.9 s.
        const double level = std::min(1.0, t / 0.003) * std::exp2(-t / 0.9);
        out[i] = static_cast<float>((body + tine) * level);
        carrier += frequency / kRate;
        modulator += frequency / kRate;
        // The tine runs at 7 × the frequency, capped at 0.4 × kRate so it stays below half the
        // rate.
        bell += std::min(frequency * 7.0, 0.4 * kRate) / kRate;
        // Phases are kept in [0, 1), so precision does not fade on long notes.
        carrier -= std::floor(carrier), modulator -= std::floor(modulator), bell -= std::floor(bell);
    }
    // The low-pass cutoff is 14 × the frequency, capped at 9000 Hz.
    Filter(out, FilterType::LowPass, std::min(9000.0, frequency * 14), 0.6);
    return out;
}

Mono PluckedString(double frequency, double seconds, double damping, Random& random) {
    const double period = kRate / frequency;
    const int length = std::max(2, static_cast<int>(period));
    // The delay line holds the whole samples of one period, and the leftover fraction is tuned by
    // a first-order allpass. A period of 100.4 gives length 100, fraction 0.4 and a coefficient of
    // 0.6 / 1.4 ≈ 0.43.
    const double fraction = period - length; // allpass tuning of the fractional delay
    const double tune = (1 - fraction) / (1 + fraction);
    std::vector<double> line(length);
    double smoothed = 0;
    for (double& value : line) { // soft pick: low-passed noise
        // One-pole low-pass over the noise: each value is half the previous one plus half a new
        // random value.
        smoothed = 0.5 * smoothed + 0.5 * random.Bipolar();
        value = smoothed;
    }
    Mono out(Samples(seconds));
    double allpass_in = 0, allpass_out = 0;
    // Damping 0 gives blend 0.5, a plain two-point average. Damping 1 gives 0.275, weighting the
    // current sample at 0.725.
    const double blend = 0.5 - 0.45 * damping * 0.5;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t at = i % length;
        const double current = line[at];
        const double next = line[(at + 1) % length];
        const double averaged = (1 - blend) * current + blend * next;
        const double tuned = tune * averaged + allpass_in - tune * allpass_out;
        allpass_in = averaged, allpass_out = tuned;
        // Besides the averaging, each pass through the line loses 0.2 %, so the string decays.
        line[at] = tuned * 0.998;
        // The output is the line's value before this pass overwrites it.
        out[i] = static_cast<float>(current);
    }
    FadeOut(out, 0.02);
    return out;
}

Mono Thump(double from_hz, double to_hz, double seconds, double half_life) {
    Mono out = Tone(Wave::Sine, seconds, Glide(from_hz, to_hz, seconds * 0.4));
    ApplyDecay(out, 0.001, half_life);
    return out;
}

Mono NoiseHit(double centre_hz, double q, double seconds, double half_life, Random& random, Color color) {
    Mono out = Noise(color, seconds, random);
    Filter(out, FilterType::BandPass, centre_hz, q);
    ApplyDecay(out, 0.001, half_life);
    NormalizePeak(out, 0);
    return out;
}

Mono Brass(double frequency, double seconds, double brightness) {
    Mono out = Tone(Wave::Saw, seconds, Vibrato(Constant(frequency), 5.0, 0.003));
    // Two extra saws detuned by ±0.4 %, each at 0.7 of the centre saw, which has a 5 Hz vibrato.
    MixAt(out, Tone(Wave::Saw, seconds, frequency * 1.004), 0, 0.7);
    MixAt(out, Tone(Wave::Saw, seconds, frequency * 0.996), 0, 0.7);
    FilterSweep(out, FilterType::LowPass, [=](double t) {
        const double open = std::min(1.0, t / 0.08);
        // Over the first 80 ms the cutoff opens from 1.5 × the frequency toward 6 × (at brightness
        // 1). It then falls back toward 1.5 × at a rate of 0.8 per second.
        return frequency * (1.5 + 4.5 * brightness * open * std::exp(-t * 0.8));
    });
    ApplyAdsr(out, {0.04, 0.15, 0.75, 0.25}, seconds - 0.25);
    return out;
}

Mono Whistle(const Curve& frequency, double seconds, Random& random) {
    Mono out = Tone(Wave::Sine, seconds, Vibrato(frequency, 5.5, 0.006));
    Mono breath = Noise(Color::White, seconds, random);
    // The breath noise is band-passed only at the curve's starting frequency, so it does not
    // follow later changes in pitch.
    Filter(breath, FilterType::BandPass, frequency(0) * 1.0, 4.0);
    MixAt(out, breath, 0, 0.06);
    return out;
}

} // namespace velmora::sound
