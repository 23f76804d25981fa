// Oscillators, noise, envelopes, filters and reverb of the sound synthesiser.
#include "dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora::sound {

// Rounds to the nearest sample and clamps negative durations to 0 samples.
int Samples(double seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * kRate)));
}

// One xorshift step of the stored state, then its upper bits are scaled to a fraction from 0 up to
// 1.
double Random::Uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) * (1.0 / 9007199254740992.0);
}

// Stretches Uniform's range to −1 up to 1.
double Random::Bipolar() {
    return Uniform() * 2.0 - 1.0;
}

Curve Constant(double value) {
    return [value](double) { return value; };
}

// Exponential glide from·(to/from)^(t/seconds). For example, 100 to 400 Hz over 2 s gives 200 Hz
// at 1 s. From `seconds` on, and for a non-positive length, it holds `to`.
Curve Glide(double from, double to, double seconds) {
    return [=](double t) {
        if (t >= seconds || seconds <= 0) return to;
        return from * std::pow(to / from, t / seconds);
    };
}

// Scales the base curve by 1 + depth·sin, so a depth_ratio of 0.02 swings 2% either way at `rate`
// Hz.
Curve Vibrato(Curve base, double rate, double depth_ratio) {
    return [=](double t) { return base(t) * (1.0 + depth_ratio * std::sin(2 * kPi * rate * t)); };
}

namespace {

// The polyBLEP correction that rounds off a unit step at phase 0 of a cycle.
double PolyBlep(double phase, double step) {
    // Within one step after the wrap, x runs 0..1 and the correction rises from −1 to 0.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    // Within one step before the wrap, x runs −1..0 and the correction rises from 0 to 1.
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

} // namespace

Mono Tone(Wave wave, double seconds, const Curve& frequency, double phase) {
    Mono out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Phase advances by frequency/kRate cycles per sample. The step is capped at 0.49 so that
        // no sample skips half a cycle. The curve is read anew at each sample's time.
        const double step = std::min(0.49, frequency(static_cast<double>(i) / kRate) / kRate);
        double value = 0;
        switch (wave) {
        case Wave::Sine:
            value = std::sin(2 * kPi * phase);
            break;
        case Wave::Saw:
            // The plain ramp jumps from +1 to −1 at the wrap. Subtracting the correction rounds
            // that jump.
            value = 2 * phase - 1 - PolyBlep(phase, step);
            break;
        case Wave::Square:
            // A square wave jumps at phase 0 and at phase 0.5. The second correction, shifted by
            // half a cycle, treats the fall.
            value = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5, 1.0), step);
            break;
        case Wave::Triangle:
            // The triangle has no jumps, so it needs no correction.
            value = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
            break;
        }
        out[i] = static_cast<float>(value);
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

Mono Tone(Wave wave, double seconds, double frequency) {
    return Tone(wave, seconds, Constant(frequency));
}

Mono Noise(Color color, double seconds, Random& random) {
    Mono out(Samples(seconds));
    // Filter state starts at zero on each call, while `random` carries on, so successive calls
    // give different noise.
    std::array<double, 7> pink{};
    double brown = 0;
    for (float& sample : out) {
        const double white = random.Bipolar();
        switch (color) {
        case Color::White:
            sample = static_cast<float>(white);
            break;
        case Color::Pink: // Paul Kellet's filter bank
            pink[0] = 0.99886 * pink[0] + white * 0.0555179;
            pink[1] = 0.99332 * pink[1] + white * 0.0750759;
            pink[2] = 0.96900 * pink[2] + white * 0.1538520;
            pink[3] = 0.86650 * pink[3] + white * 0.3104856;
            pink[4] = 0.55000 * pink[4] + white * 0.5329522;
            pink[5] = -0.7616 * pink[5] - white * 0.0168980;
            sample = static_cast<float>(
                (pink[0] + pink[1] + pink[2] + pink[3] + pink[4] + pink[5] + pink[6] + white * 0.5362) * 0.11);
            // Updated after the sum, so pink[6] enters the next sample: a one-sample delay.
            pink[6] = white * 0.115926;
            break;
        case Color::Brown:
            // Leaky integration of white noise. Dividing by 1.02 pulls it back towards 0 so that
            // it cannot drift away.
            brown = (brown + 0.02 * white) / 1.02;
            sample = static_cast<float>(brown * 3.5);
            break;
        }
    }
    return out;
}

void ApplyAdsr(Mono& signal, const Adsr& adsr, double hold_seconds) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double level;
        // The comparisons are strict, so a zero attack or decay skips its branch rather than
        // dividing by zero.
        if (t < adsr.attack) {
            level = t / adsr.attack;
        } else if (t < adsr.attack + adsr.decay) {
            level = 1.0 - (1.0 - adsr.sustain) * (t - adsr.attack) / adsr.decay;
        } else {
            level = adsr.sustain;
        }
        if (t > hold_seconds) {
            const double held = std::min(level, adsr.sustain);
            // The release falls linearly from the level, capped at sustain. With sustain 0.5, hold
            // 0.3 s and release 0.2 s, t = 0.4 s gives 0.25, and 0.5 s or later gives 0.
            level = std::max(0.0, held * (1.0 - (t - hold_seconds) / adsr.release));
        }
        signal[i] *= static_cast<float>(level);
    }
}

void ApplyDecay(Mono& signal, double attack_seconds, double half_life_seconds) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double rise = attack_seconds > 0 ? std::min(1.0, t / attack_seconds) : 1.0;
        // Halves every half_life_seconds after the attack. With no attack and a 0.5 s half-life,
        // the gain at 1 s is 0.25.
        const double fall = std::exp2(-std::max(0.0, t - attack_seconds) / half_life_seconds);
        signal[i] *= static_cast<float>(rise * fall);
    }
}

void ApplyGain(Mono& signal, const Curve& gain) {
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= static_cast<float>(gain(double(i) / kRate));
}

void FadeIn(Mono& signal, double seconds) {
    // The fade is limited to the signal's length. Its quarter sine starts at 0, so sample 0 is
    // silenced.
    const std::size_t n = std::min(signal.size(), static_cast<std::size_t>(Samples(seconds)));
    for (std::size_t i = 0; i < n; ++i)
        signal[i] *= static_cast<float>(std::sin(0.5 * kPi * double(i) / n));
}

void FadeOut(Mono& signal, double seconds) {
    const std::size_t n = std::min(signal.size(), static_cast<std::size_t>(Samples(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        // Mirrored from the end, so the last sample is multiplied by sin(0) and becomes silent.
        signal[signal.size() - 1 - i] *= static_cast<float>(std::sin(0.5 * kPi * double(i) / n));
    }
}

Biquad::Biquad(FilterType type, double frequency, double q, double gain_db) {
    Set(type, frequency, q, gain_db);
}

// Coefficients from the audio-EQ cookbook.
void Biquad::Set(FilterType type, double frequency, double q, double gain_db) {
    // Clamping to 10 Hz up to 0.45·kRate keeps w below π, so sin(w) stays positive.
    const double w = 2 * kPi * std::clamp(frequency, 10.0, 0.45 * kRate) / kRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    double a0 = 1 + alpha;
    switch (type) {
    case FilterType::LowPass:
        b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2, a1_ = -2 * c, a2_ = 1 - alpha;
        break;
    case FilterType::HighPass:
        b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2, a1_ = -2 * c, a2_ = 1 - alpha;
        break;
    case FilterType::BandPass: // 0 dB peak gain
        b0_ = alpha, b1_ = 0, b2_ = -alpha, a1_ = -2 * c, a2_ = 1 - alpha;
        break;
    case FilterType::Peak: {
        // A gain of +6 dB gives a ≈ 1.41. Only Peak changes a0.
        const double a = std::pow(10.0, gain_db / 40);
        b0_ = 1 + alpha * a, b1_ = -2 * c, b2_ = 1 - alpha * a;
        a0 = 1 + alpha / a, a1_ = -2 * c, a2_ = 1 - alpha / a;
        break;
    }
    }
    // Dividing through by a0 lets Process run without an a0 term. The sample history x1_..y2_ is
    // left alone, so FilterSweep keeps it across changes.
    b0_ /= a0, b1_ /= a0, b2_ /= a0, a1_ /= a0, a2_ /= a0;
}

float Biquad::Process(float x) {
    // Direct form I, using the last two inputs and the last two outputs.
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return static_cast<float>(y);
}

void Filter(Mono& signal, FilterType type, double frequency, double q, double gain_db) {
    // A new filter for each call, so no state carries over between signals.
    Biquad filter(type, frequency, q, gain_db);
    for (float& sample : signal)
        sample = filter.Process(sample);
}

void FilterSweep(Mono& signal, FilterType type, const Curve& frequency, double q) {
    Biquad filter(type, frequency(0), q);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Coefficients are recomputed only every 32 samples, while the filter history runs on
        // unbroken.
        if (i % 32 == 0) filter.Set(type, frequency(double(i) / kRate), q);
        signal[i] = filter.Process(signal[i]);
    }
}

Mono Reverb(const Mono& dry, double room_size, double damping, double tail_seconds) {
    static constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
    // A room size from 0 to 1 sets comb feedback from 0.70 to 0.98. For example, 0.5 gives 0.84.
    const double feedback = 0.7 + 0.28 * room_size;
    // The output is longer than the input by the tail. Only silence is fed in during the tail, and
    // only the wet signal is returned.
    Mono wet(dry.size() + Samples(tail_seconds), 0.0f);
    for (int length : kCombs) {
        std::vector<float> buffer(length, 0.0f);
        double store = 0;
        // `at` circles the buffer, so each comb delays by its length in samples.
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = (at + 1) % length) {
            const float input = i < dry.size() ? dry[i] : 0.0f;
            const float out = buffer[at];
            // `store` is a one-pole low-pass of the comb's output. Higher damping dulls the
            // feedback more.
            store = out * (1 - damping) + store * damping;
            buffer[at] = static_cast<float>(input + store * feedback);
            // Eight parallel combs, each scaled by 1/8, are summed before the allpasses run in
            // series.
            wet[i] += out * 0.125f;
        }
    }
    for (int length : kAllpasses) {
        std::vector<float> buffer(length, 0.0f);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = (at + 1) % length) {
            const float delayed = buffer[at];
            buffer[at] = wet[i] + delayed * 0.5f;
            wet[i] = delayed - wet[i];
        }
    }
    return wet;
}

Mono WithReverb(const Mono& dry, double wet, double room_size, double tail_seconds) {
    // Damping is fixed at 0.4. The dry signal is added back unscaled, and the tail carries only
    // the wet signal.
    Mono out = Reverb(dry, room_size, 0.4, tail_seconds);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = out[i] * static_cast<float>(wet) + (i < dry.size() ? dry[i] : 0);
    return out;
}

void Echo(Mono& signal, double delay_seconds, double feedback, double mix) {
    const std::size_t delay = Samples(delay_seconds);
    Mono line(signal.size(), 0.0f);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // line[i] is still 0 when read with a zero delay, so a zero delay gives no echo.
        const float back = i >= delay ? line[i - delay] : 0.0f;
        line[i] = signal[i] + back * static_cast<float>(feedback);
        // The length stays fixed, so echoes falling past the end are cut off.
        signal[i] += back * static_cast<float>(mix);
    }
}

void MixAt(Mono& target, const Mono& source, double at_seconds, double gain) {
    const std::size_t start = Samples(at_seconds);
    // The target grows with silence as needed, so a source placed past its end still fits.
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[start + i] += source[i] * static_cast<float>(gain);
}

void MixWrapped(Mono& loop, const Mono& source, double at_seconds, double gain) {
    const std::size_t start = Samples(at_seconds);
    for (std::size_t i = 0; i < source.size(); ++i) {
        // The loop never grows: a source running over the end wraps to the start. With a
        // 100-sample loop, start 90 and 20 samples, the last 10 land on 0..9.
        loop[(start + i) % loop.size()] += source[i] * static_cast<float>(gain);
    }
}

double Peak(const Mono& signal) {
    double peak = 0;
    for (float sample : signal)
        peak = std::max(peak, static_cast<double>(std::fabs(sample)));
    return peak;
}

void NormalizePeak(Mono& signal, double peak_db) {
    const double peak = Peak(signal);
    // Silence is left unchanged, avoiding a division by zero.
    if (peak <= 0) return;
    // Example: peak 0.5 and peak_db 0 give a gain of 2, while −6 dB gives about 1.
    const auto gain = static_cast<float>(std::pow(10.0, peak_db / 20) / peak);
    for (float& sample : signal)
        sample *= gain;
}

void SoftClip(Mono& signal, double drive) {
    for (float& sample : signal)
        sample = static_cast<float>(std::tanh(sample * drive) / std::tanh(drive));
}

Mono SeamlessLoop(const Mono& rendered, double loop_seconds, double crossfade_seconds) {
    const std::size_t length = Samples(loop_seconds);
    const std::size_t fade = Samples(crossfade_seconds);
    // The first loop_seconds are taken, and padded with silence if the render is shorter.
    Mono loop(rendered.begin(), rendered.begin() + static_cast<std::ptrdiff_t>(std::min(length, rendered.size())));
    loop.resize(length, 0.0f);
    for (std::size_t i = 0; i < fade && length + i < rendered.size(); ++i) {
        const double x = 0.5 * kPi * double(i) / fade;
        // At i = 0 the weights are sin 0 and cos 0, so loop[0] becomes rendered[length]. The wrap
        // from the loop's end therefore continues as the render did, fading back to the loop's own
        // start. This needs rendered material beyond the loop length.
        loop[i] = static_cast<float>(loop[i] * std::sin(x) + rendered[length + i] * std::cos(x));
    }
    return loop;
}

} // namespace velmora::sound
