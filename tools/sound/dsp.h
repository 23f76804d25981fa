// Building blocks of the sound synthesiser: oscillators, noise, envelopes, filters, reverb and
// the helpers that turn a rendering into a seamless loop. Everything is mono float at 44100 Hz.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace velmora::sound {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

int Samples(double seconds);

// Deterministic noise source (xorshift); every sound seeds its own.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Uniform(); // [0, 1)
    double Bipolar(); // [-1, 1)
    double Range(double low, double high) { return low + (high - low) * Uniform(); }

private:
    std::uint64_t state_;
};

enum class Wave { Sine, Saw, Square, Triangle };

// Frequency in Hz as a function of time in seconds (for sweeps and vibrato).
using Curve = std::function<double(double)>;
Curve Constant(double value);
Curve Glide(double from, double to, double seconds); // exponential glide, then holds
Curve Vibrato(Curve base, double rate, double depth_ratio);

// Band-limited oscillator (polyBLEP edges), amplitude 1.
Mono Tone(Wave wave, double seconds, const Curve& frequency, double phase = 0.0);
Mono Tone(Wave wave, double seconds, double frequency);

enum class Color { White, Pink, Brown };
Mono Noise(Color color, double seconds, Random& random);

// Envelopes multiply the signal in place.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
};
void ApplyAdsr(Mono& signal, const Adsr& adsr, double hold_seconds);
void ApplyDecay(Mono& signal, double attack_seconds, double half_life_seconds);
void ApplyGain(Mono& signal, const Curve& gain);
void FadeIn(Mono& signal, double seconds);
void FadeOut(Mono& signal, double seconds);

enum class FilterType { LowPass, HighPass, BandPass, Peak };
class Biquad {
public:
    Biquad(FilterType type, double frequency, double q, double gain_db = 0.0);
    void Set(FilterType type, double frequency, double q, double gain_db = 0.0);
    float Process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
void Filter(Mono& signal, FilterType type, double frequency, double q = 0.707, double gain_db = 0.0);
// Cutoff following a curve; the coefficients are refreshed every 32 samples.
void FilterSweep(Mono& signal, FilterType type, const Curve& frequency, double q = 0.707);

// Room reverb (parallel combs into allpasses); returns the wet signal, `tail` seconds longer.
Mono Reverb(const Mono& dry, double room_size, double damping, double tail_seconds);
// Dry plus `wet` of the reverb, length grows by the tail.
Mono WithReverb(const Mono& dry, double wet, double room_size = 0.6, double tail_seconds = 1.0);
void Echo(Mono& signal, double delay_seconds, double feedback, double mix);

// Adds `source` × gain into `target` starting at `at_seconds`, growing the target as needed.
void MixAt(Mono& target, const Mono& source, double at_seconds, double gain = 1.0);
// Same, but wraps around the end of a loop of fixed length (for events in looping beds).
void MixWrapped(Mono& loop, const Mono& source, double at_seconds, double gain = 1.0);

double Peak(const Mono& signal);
void NormalizePeak(Mono& signal, double peak_db);
void SoftClip(Mono& signal, double drive);

// Turns a rendering of loop + crossfade seconds into a loop of `loop_seconds` whose end flows
// into its start: the part after the loop is faded (equal power) into the beginning.
Mono SeamlessLoop(const Mono& rendered, double loop_seconds, double crossfade_seconds);

} // namespace velmora::sound
