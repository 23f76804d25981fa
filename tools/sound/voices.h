// Ready-made voices built from the DSP blocks, shared by the effect recipes and the module
// instruments: struck bells, plucked strings, drums, brass, whistles and keys.
#pragma once

#include "dsp.h"

#include <initializer_list>

namespace velmora::sound {

struct Partial {
    double ratio;     // of the fundamental
    double level;     // relative amplitude
    double half_life; // seconds
};

// Sum of decaying sine partials with a soft attack.
Mono Bell(double frequency, double seconds, std::initializer_list<Partial> partials, double attack = 0.002);
Mono GlassBell(double frequency, double seconds); // bright, clear ding
Mono Marimba(double frequency, double seconds);
Mono Vibraphone(double frequency, double seconds);
Mono ElectricPiano(double frequency, double seconds, double brightness = 1.0);
// Karplus-Strong string; `damping` 0..1 darkens the tone.
Mono PluckedString(double frequency, double seconds, double damping, Random& random);
// Falling sine thump (kick drums, knocks, bumps).
Mono Thump(double from_hz, double to_hz, double seconds, double half_life);
// Band-passed noise burst (brushes, hits, rustles).
Mono NoiseHit(double centre_hz, double q, double seconds, double half_life, Random& random, Color color = Color::White);
// Soft brass note: detuned saws through an opening low-pass filter.
Mono Brass(double frequency, double seconds, double brightness = 1.0);
// Human whistle: sine with a little breath noise and vibrato.
Mono Whistle(const Curve& frequency, double seconds, Random& random);

double NoteHz(int midi_note); // 69 = A 440

} // namespace velmora::sound
