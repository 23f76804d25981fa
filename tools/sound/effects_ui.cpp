// Recipes of the interface sounds and the game events: clicks, building, errors, notices, money,
// the fanfare, the cheat sparkle, the info bar slides and the shutdown chime.
#include "effects.h"
#include "voices.h"

#include <cmath>

namespace velmora::sound {

namespace {

Mono Finish(Mono sound, double peak_db, double fade_out = 0.01) {
    NormalizePeak(sound, peak_db);
    FadeOut(sound, fade_out);
    return sound;
}

// A short wooden tick: a high damped sine with a breath of noise on the attack.
Mono Klick() {
    Random random(1);
    Mono tick = Bell(1900, 0.045, {{1, 1, 0.008}, {2.3, 0.3, 0.004}}, 0.0005);
    MixAt(tick, NoiseHit(4000, 1.2, 0.01, 0.002, random), 0, 0.25);
    Filter(tick, FilterType::LowPass, 7000);
    return Finish(tick, kUiPeakDb, 0.005);
}

Mono Mouseover() {
    Mono tick = Tone(Wave::Sine, 0.03, Glide(2600, 2100, 0.03));
    ApplyDecay(tick, 0.001, 0.006);
    return Finish(tick, kUiPeakDb - 3, 0.004);
}

// Three hammer blows on wood with a short ratchet between them.
Mono Bauen() {
    Random random(2);
    Mono out(Samples(0.95), 0.0f);
    const double blows[] = {0.0, 0.28, 0.56};
    for (double at : blows) {
        Mono blow = Thump(260, 140, 0.25, 0.03);
        MixAt(blow, NoiseHit(1800, 1.5, 0.08, 0.012, random), 0, 0.6);
        MixAt(blow, Bell(520, 0.25, {{1, 0.4, 0.05}, {2.7, 0.2, 0.03}}), 0, 0.5);
        MixAt(out, blow, at);
    }
    for (int i = 0; i < 6; ++i)
        MixAt(out, NoiseHit(3200, 3, 0.02, 0.004, random), 0.72 + i * 0.03, 0.25);
    out = WithReverb(out, 0.15, 0.3, 0.3);
    Filter(out, FilterType::LowPass, 8000);
    return Finish(out, kEventPeakDb, 0.05);
}

// Buying land: a soft thud and two rising marimba notes.
Mono Build() {
    Random random(3);
    Mono out = Thump(180, 90, 0.3, 0.05);
    MixAt(out, NoiseHit(900, 1, 0.1, 0.02, random, Color::Pink), 0, 0.3);
    MixAt(out, Marimba(NoteHz(72), 0.5), 0.08, 0.7);
    MixAt(out, Marimba(NoteHz(79), 0.6), 0.2, 0.7);
    out = WithReverb(out, 0.2, 0.4, 0.4);
    return Finish(out, kEventPeakDb - 1, 0.08);
}

// Refused placement: two falling muted tones, short because dragging repeats it.
Mono Error1() {
    Mono out(Samples(0.3), 0.0f);
    for (int i = 0; i < 2; ++i) {
        Mono tone = Tone(Wave::Triangle, 0.14, 330.0 - i * 70);
        Filter(tone, FilterType::LowPass, 1200);
        ApplyDecay(tone, 0.004, 0.05);
        MixAt(out, tone, i * 0.12);
    }
    return Finish(out, kEventPeakDb - 3, 0.02);
}

// A breakdown: a clank and a sagging, buzzing tone running down.
Mono Error2() {
    Random random(4);
    Mono out = Bell(440, 0.6, {{1, 0.6, 0.1}, {2.41, 0.5, 0.08}, {3.77, 0.4, 0.05}, {5.9, 0.2, 0.03}});
    MixAt(out, NoiseHit(2500, 1, 0.15, 0.03, random), 0, 0.4);
    Mono sag = Tone(Wave::Saw, 1.2, Vibrato(Glide(220, 70, 1.1), 7, 0.02));
    Filter(sag, FilterType::LowPass, 900, 0.9);
    ApplyAdsr(sag, {0.02, 0.2, 0.7, 0.3}, 0.9);
    MixAt(out, sag, 0.08, 0.5);
    out = WithReverb(out, 0.2, 0.5, 0.5);
    return Finish(out, kEventPeakDb, 0.1);
}

// A friendly two-note notice.
Mono Info() {
    Mono out = GlassBell(NoteHz(88), 0.6);
    MixAt(out, GlassBell(NoteHz(83), 0.7), 0.13);
    out = WithReverb(out, 0.2, 0.5, 0.4);
    Filter(out, FilterType::LowPass, 9000);
    return Finish(out, kEventPeakDb - 2, 0.1);
}

// A little brass fanfare in C: a pickup triplet, the rising triad and a held chord with a timpani roll.
Mono Fanfare() {
    Random random(5);
    struct Note {
        int midi;
        double at, length;
    };
    const Note melody[] = {{67, 0.0, 0.14}, {67, 0.15, 0.14}, {67, 0.30, 0.14}, {72, 0.45, 0.42},
                           {67, 0.90, 0.2}, {72, 1.12, 0.2},  {76, 1.34, 0.2},  {79, 1.56, 1.6}};
    Mono out(Samples(4.0), 0.0f);
    for (const Note& note : melody)
        MixAt(out, Brass(NoteHz(note.midi), note.length + 0.1, 1.0), note.at, 0.5);
    for (int midi : {60, 64, 67})
        MixAt(out, Brass(NoteHz(midi), 1.6, 0.7), 1.56, 0.3);
    MixAt(out, Brass(NoteHz(48), 1.6, 0.6), 1.56, 0.35);
    for (int i = 0; i < 14; ++i)
        MixAt(out, Thump(90, 80, 0.2, 0.08), 1.56 + i * 0.06, 0.1 + 0.02 * (i % 2));
    MixAt(out, NoiseHit(5000, 0.8, 1.5, 0.4, random), 1.56, 0.05);
    out = WithReverb(out, 0.25, 0.7, 1.2);
    Filter(out, FilterType::LowPass, 9000);
    return Finish(out, kEventPeakDb + 1, 0.4);
}

// Magic: a fast rising glass arpeggio over a shimmering swell.
Mono Cheat() {
    Random random(6);
    Mono out(Samples(1.4), 0.0f);
    const int steps[] = {72, 76, 79, 84, 88, 91, 96};
    for (int i = 0; i < 7; ++i)
        MixAt(out, GlassBell(NoteHz(steps[i]), 0.6), i * 0.06, 0.5);
    Mono shimmer = Noise(Color::White, 1.2, random);
    FilterSweep(shimmer, FilterType::BandPass, Glide(3000, 9000, 1.0), 6);
    ApplyAdsr(shimmer, {0.3, 0.3, 0.5, 0.6}, 0.6);
    MixAt(out, shimmer, 0, 0.4);
    Echo(out, 0.11, 0.35, 0.4);
    out = WithReverb(out, 0.3, 0.6, 0.8);
    return Finish(out, kEventPeakDb - 1, 0.3);
}

// The delivery van pulls up: engine rumble rising and settling, then two short honks.
Mono Car() {
    Random random(7);
    Mono engine = Tone(Wave::Saw, 2.4, Vibrato(Glide(38, 52, 1.0), 11, 0.04));
    Mono rumble = Noise(Color::Brown, 2.4, random);
    MixAt(engine, rumble, 0, 0.6);
    Filter(engine, FilterType::LowPass, 260, 0.9);
    ApplyGain(engine,
              [](double t) { return std::min(1.0, t / 0.6) * (t < 1.6 ? 1.0 : std::max(0.0, (2.4 - t) / 0.8)); });
    Mono out = engine;
    for (double at : {1.45, 1.7}) {
        Mono honk = Tone(Wave::Square, 0.18, 392);
        MixAt(honk, Tone(Wave::Square, 0.18, 494), 0, 0.8);
        Filter(honk, FilterType::LowPass, 1500, 0.8);
        ApplyAdsr(honk, {0.01, 0.05, 0.8, 0.04}, 0.14);
        MixAt(out, honk, at, 0.35);
    }
    out = WithReverb(out, 0.15, 0.5, 0.4);
    return Finish(out, kEventPeakDb, 0.2);
}

// Cash register: drawer clack and the bell.
Mono Kasse1() {
    Random random(8);
    Mono out = NoiseHit(1500, 1.2, 0.12, 0.015, random);
    MixAt(out, Thump(200, 120, 0.1, 0.02), 0, 0.5);
    MixAt(out, Bell(2093, 0.9, {{1, 1, 0.25}, {1.5, 0.5, 0.2}, {2.61, 0.3, 0.1}, {4.2, 0.12, 0.05}}), 0.07, 0.6);
    MixAt(out, NoiseHit(900, 1, 0.2, 0.03, random, Color::Pink), 0.1, 0.5);
    out = WithReverb(out, 0.15, 0.4, 0.4);
    Filter(out, FilterType::LowPass, 9000);
    return Finish(out, kEventPeakDb - 3, 0.1);
}

// Coins dropping on the counter.
Mono Kasse2() {
    Random random(9);
    Mono out(Samples(0.9), 0.0f);
    double at = 0;
    for (int i = 0; i < 9; ++i) {
        const double hz = random.Range(2600, 4200);
        MixAt(out, Bell(hz, 0.3, {{1, 1, 0.06}, {1.73, 0.5, 0.04}, {2.9, 0.3, 0.02}}, 0.0005), at,
              0.6 * std::exp(-i * 0.15));
        at += random.Range(0.03, 0.09);
    }
    out = WithReverb(out, 0.15, 0.4, 0.3);
    Filter(out, FilterType::LowPass, 9000);
    return Finish(out, kEventPeakDb - 3, 0.1);
}

// Shutdown: a soft falling G - E - C chime.
Mono Ende() {
    Mono out(Samples(1.8), 0.0f);
    const int notes[] = {79, 76, 72};
    for (int i = 0; i < 3; ++i)
        MixAt(out, Vibraphone(NoteHz(notes[i]), 1.2), i * 0.22, 0.5);
    out = WithReverb(out, 0.25, 0.6, 0.6);
    out.resize(Samples(1.8));
    return Finish(out, kEventPeakDb - 2, 0.5);
}

// The info bar slides in (rising) or out (falling): a band of air sweeping past.
Mono Slide(double from, double to, std::uint64_t seed) {
    Random random(seed);
    Mono air = Noise(Color::Pink, 0.35, random);
    FilterSweep(air, FilterType::BandPass, Glide(from, to, 0.3), 2.5);
    ApplyGain(air, [](double t) { return std::sin(kPi * std::min(1.0, t / 0.35)); });
    return Finish(air, kEventPeakDb - 6, 0.02);
}

Mono InfobarIn() {
    return Slide(500, 2500, 10);
}
Mono InfobarOut() {
    return Slide(2500, 500, 11);
}

// The television switches off: a falling low thump with a puff of air.
Mono Fomp() {
    Random random(12);
    Mono out = Thump(180, 50, 0.3, 0.05);
    Mono puff = Noise(Color::Pink, 0.2, random);
    FilterSweep(puff, FilterType::LowPass, Glide(3000, 300, 0.15));
    ApplyDecay(puff, 0.003, 0.03);
    MixAt(out, puff, 0, 0.5);
    return Finish(out, kUiPeakDb + 2, 0.03);
}

} // namespace

std::vector<EffectRecipe> InterfaceRecipes() {
    return {
        {"Klick.wav", false, Klick}, {"Mouseover.wav", false, Mouseover},  {"Bauen.ogg", false, Bauen},
        {"Build.ogg", false, Build}, {"Error1.ogg", false, Error1},        {"Error2.ogg", false, Error2},
        {"info.ogg", false, Info},   {"fanfare.ogg", false, Fanfare},      {"Cheat.ogg", false, Cheat},
        {"Car.ogg", false, Car},     {"kasse1.ogg", false, Kasse1},        {"kasse2.ogg", false, Kasse2},
        {"Ende.ogg", false, Ende},   {"infobar-in.ogg", false, InfobarIn}, {"infobar-out.ogg", false, InfobarOut},
        {"Fomp.ogg", false, Fomp},
    };
}

} // namespace velmora::sound
