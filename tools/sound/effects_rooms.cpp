// Recipes of the room sounds (doors, lounge, casino, car park, kiosk, wellness, cold store,
// cinema, gym, television), the intro's whistle and boing, and the New Year fireworks.
// Looping sounds keep their events on a circular buffer (so nothing is cut at the seam) and
// crossfade their noise beds into their own start.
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

// Adds a bed rendered `crossfade` seconds longer than the loop to the loop's events.
Mono LoopWithBed(Mono events, const Mono& bed, double crossfade, double bed_gain) {
    const double seconds = double(events.size()) / kRate;
    const Mono looped = SeamlessLoop(bed, seconds, crossfade);
    for (std::size_t i = 0; i < events.size(); ++i)
        events[i] += looped[i] * static_cast<float>(bed_gain);
    return events;
}

// A door: the handle's click, a slow creak of the hinge and the latch.
Mono DoorOpen() {
    Random random(20);
    Mono out = NoiseHit(2500, 2, 0.05, 0.008, random);
    Mono creak = Tone(Wave::Saw, 0.7, Vibrato(Glide(95, 140, 0.6), 13, 0.08));
    FilterSweep(creak, FilterType::BandPass, Glide(900, 1400, 0.6), 3);
    ApplyGain(creak, [](double t) { return std::sin(kPi * std::min(1.0, t / 0.7)) * (0.6 + 0.4 * std::sin(31 * t)); });
    MixAt(out, creak, 0.08, 0.5);
    MixAt(out, NoiseHit(1200, 1.5, 0.08, 0.015, random), 0.82, 0.7);
    MixAt(out, Thump(150, 90, 0.15, 0.03), 0.82, 0.5);
    out = WithReverb(out, 0.2, 0.4, 0.4);
    return Finish(out, kEventPeakDb - 2, 0.1);
}

// One spoken syllable far away: a voiced buzz through two gliding formants.
Mono Syllable(double pitch, double seconds, Random& random) {
    Mono voice =
        Tone(Wave::Saw, seconds, Glide(pitch * random.Range(0.95, 1.1), pitch * random.Range(0.85, 1.0), seconds));
    Mono first = voice, second = voice;
    FilterSweep(first, FilterType::BandPass, Glide(random.Range(300, 800), random.Range(300, 800), seconds), 5);
    FilterSweep(second, FilterType::BandPass, Glide(random.Range(900, 2200), random.Range(900, 2200), seconds), 7);
    for (std::size_t i = 0; i < voice.size(); ++i)
        voice[i] = first[i] + 0.5f * second[i];
    ApplyGain(voice, [seconds](double t) { return std::pow(std::sin(kPi * std::min(1.0, t / seconds)), 1.5); });
    return voice;
}

// The lounge: many guests talking at once, heard as a warm, wordless murmur.
Mono Treff() {
    constexpr double kLoop = 8.0;
    Random random(21);
    Mono voices(Samples(kLoop + 1.5), 0.0f);
    for (int speaker = 0; speaker < 14; ++speaker) {
        const double pitch = random.Range(0, 1) < 0.5 ? random.Range(100, 140) : random.Range(180, 240);
        double at = random.Range(0, kLoop);
        const double level = random.Range(0.3, 1.0);
        for (int phrase = 0; phrase < 3; ++phrase) {
            const int syllables = 3 + static_cast<int>(random.Range(0, 5));
            for (int s = 0; s < syllables; ++s) {
                const double length = random.Range(0.1, 0.25);
                MixAt(voices, Syllable(pitch, length, random), at, level);
                at += length + random.Range(0.0, 0.06);
            }
            at += random.Range(0.3, 1.2);
        }
    }
    Filter(voices, FilterType::LowPass, 2200, 0.7);
    voices = WithReverb(voices, 0.5, 0.6, 1.0);
    Mono loop(Samples(kLoop), 0.0f);
    MixWrapped(loop, voices, 0);
    NormalizePeak(loop, 0);
    Mono bed = Noise(Color::Pink, kLoop + 0.6, random);
    Filter(bed, FilterType::BandPass, 450, 0.8);
    Filter(bed, FilterType::LowPass, 1500);
    NormalizePeak(bed, 0);
    return Finish(LoopWithBed(loop, bed, 0.6, 0.2), kBedPeakDb, 0);
}

// Slot machine: reels ticking and slowing, then a three-bell win.
Mono Casino() {
    Random random(22);
    Mono out(Samples(2.2), 0.0f);
    double at = 0, gap = 0.035;
    while (at < 1.1) {
        MixAt(out, NoiseHit(3000, 3, 0.02, 0.003, random), at, 0.4);
        at += gap;
        gap *= 1.06;
    }
    MixAt(out, Thump(300, 150, 0.1, 0.02), at, 0.5);
    for (int i = 0; i < 6; ++i)
        MixAt(out, GlassBell(NoteHz(i % 2 ? 84 : 88), 0.5), at + 0.1 + i * 0.1, 0.35);
    out = WithReverb(out, 0.2, 0.5, 0.5);
    Filter(out, FilterType::LowPass, 9000);
    return Finish(out, kEventPeakDb - 2, 0.2);
}

// Car park: a starter turns the engine over, it catches and idles down.
Mono Engine() {
    Random random(23);
    Mono out(Samples(2.4), 0.0f);
    Mono starter = Tone(Wave::Saw, 0.6, Vibrato(Constant(180), 8, 0.15));
    Filter(starter, FilterType::LowPass, 700);
    ApplyGain(starter, [](double t) { return 0.6 + 0.4 * std::sin(2 * kPi * 8 * t); });
    FadeOut(starter, 0.05);
    MixAt(out, starter, 0, 0.4);
    Mono idle = Tone(Wave::Saw, 1.9, Vibrato(Glide(70, 32, 0.6), 9, 0.05));
    Mono grit = Noise(Color::Brown, 1.9, random);
    MixAt(idle, grit, 0, 0.5);
    Filter(idle, FilterType::LowPass, 350, 1.0);
    ApplyAdsr(idle, {0.05, 0.4, 0.7, 0.6}, 1.3);
    MixAt(out, idle, 0.5, 0.9);
    out = WithReverb(out, 0.25, 0.6, 0.6);
    return Finish(out, kEventPeakDb - 1, 0.2);
}

// Kiosk: pages rustling, then the little bell over the shop door.
Mono Kiosk() {
    Random random(24);
    Mono out(Samples(1.4), 0.0f);
    for (int i = 0; i < 7; ++i) {
        MixAt(out, NoiseHit(random.Range(2500, 5000), 1.2, 0.09, 0.025, random), i * 0.07, random.Range(0.2, 0.4));
    }
    for (int i = 0; i < 3; ++i)
        MixAt(out, GlassBell(NoteHz(93 - i), 0.8), 0.55 + i * 0.07, 0.4);
    out = WithReverb(out, 0.2, 0.4, 0.4);
    Filter(out, FilterType::LowPass, 9000);
    return Finish(out, kEventPeakDb - 3, 0.2);
}

// Wellness: two slow waves washing in and drawing back over pebbles.
Mono Wellen() {
    Random random(25);
    Mono surf = Noise(Color::Pink, 4.5, random);
    FilterSweep(surf, FilterType::LowPass, [](double t) { return 400 + 2200 * std::pow(std::sin(kPi * t / 2.25), 2); });
    ApplyGain(surf, [](double t) { return std::pow(std::sin(kPi * t / 2.25), 2) * (t < 2.25 ? 1.0 : 0.75); });
    for (int i = 0; i < 40; ++i) {
        const double at = 1.1 + random.Range(0, 1.1) + (i % 2) * 2.25;
        MixAt(surf, NoiseHit(random.Range(3000, 6000), 4, 0.03, 0.005, random), at, 0.05);
    }
    surf = WithReverb(surf, 0.3, 0.7, 0.6);
    surf.resize(Samples(4.5));
    return Finish(surf, kEventPeakDb - 4, 0.3);
}

// Cold store: compressor hum (whole-hertz partials, so they repeat exactly every second) over fan air.
Mono Kuehlraum() {
    constexpr double kLoop = 4.0;
    Random random(26);
    Mono hum(Samples(kLoop), 0.0f);
    const Partial partials[] = {{50, 0.5, 0},  {100, 1.0, 0},  {150, 0.45, 0},
                                {200, 0.3, 0}, {300, 0.12, 0}, {101, 0.3, 0}};
    for (const Partial& partial : partials)
        MixAt(hum, Tone(Wave::Sine, kLoop, partial.ratio), 0, partial.level);
    ApplyGain(hum, [](double t) { return 0.85 + 0.15 * std::sin(2 * kPi * 25 * t); });
    NormalizePeak(hum, 0);
    Mono fan = Noise(Color::Pink, kLoop + 0.5, random);
    Filter(fan, FilterType::LowPass, 900);
    Filter(fan, FilterType::HighPass, 80);
    NormalizePeak(fan, 0);
    return Finish(LoopWithBed(hum, fan, 0.5, 0.5), kBedPeakDb - 2, 0);
}

// Cinema: the projector's 24 frames a second and a distant swelling film score.
Mono Kino() {
    constexpr double kLoop = 8.0;
    Random random(27);
    Mono loop(Samples(kLoop), 0.0f);
    for (int frame = 0; frame < 8 * 24; ++frame) {
        MixWrapped(loop, NoiseHit(1800, 2, 0.02, 0.003, random), frame / 24.0, 0.12 + (frame % 2) * 0.05);
    }
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    Mono score(Samples(kLoop + 2.0), 0.0f);
    for (int c = 0; c < 4; ++c) {
        for (int midi : chords[c]) {
            Mono voice = Brass(NoteHz(midi), 2.4, 0.3);
            MixAt(score, voice, c * 2.0, 0.3);
        }
        MixAt(score, Brass(NoteHz(chords[c][0] - 12), 2.4, 0.2), c * 2.0, 0.3);
    }
    Filter(score, FilterType::LowPass, 700);
    score = WithReverb(score, 0.6, 0.8, 1.5);
    MixWrapped(loop, score, 0, 0.8);
    Mono whirr = Noise(Color::Pink, kLoop + 0.5, random);
    Filter(whirr, FilterType::BandPass, 300, 1.0);
    NormalizePeak(whirr, 0);
    NormalizePeak(loop, 0);
    return Finish(LoopWithBed(loop, whirr, 0.5, 0.15), kBedPeakDb, 0);
}

// Gym: a ball bouncing, a referee's whistle and a barbell set down.
Mono Sportmix() {
    Random random(28);
    Mono out(Samples(2.2), 0.0f);
    double at = 0, height = 1.0;
    for (int i = 0; i < 5; ++i) {
        MixAt(out, Thump(160, 90, 0.12, 0.02), at, 0.6 * height);
        MixAt(out, NoiseHit(700, 1.2, 0.05, 0.01, random), at, 0.3 * height);
        at += 0.32 * height;
        height *= 0.75;
    }
    Mono whistle = Whistle(Vibrato(Constant(2800), 28, 0.03), 0.35, random);
    ApplyAdsr(whistle, {0.02, 0.05, 0.9, 0.08}, 0.27);
    MixAt(out, whistle, 1.05, 0.25);
    MixAt(out, Bell(310, 0.6, {{1, 0.6, 0.12}, {2.2, 0.5, 0.08}, {3.9, 0.3, 0.05}}), 1.6, 0.5);
    MixAt(out, Thump(120, 60, 0.3, 0.05), 1.6, 0.6);
    out = WithReverb(out, 0.25, 0.7, 0.5);
    Filter(out, FilterType::LowPass, 8000);
    return Finish(out, kEventPeakDb - 1, 0.2);
}

// Television hiss between stations: soft-edged static with a faint line flicker.
Mono Rauschen() {
    constexpr double kLoop = 3.0;
    Random random(29);
    Mono hiss = Noise(Color::White, kLoop + 0.3, random);
    Filter(hiss, FilterType::HighPass, 250);
    Filter(hiss, FilterType::LowPass, 6500);
    Filter(hiss, FilterType::LowPass, 9000);
    ApplyGain(hiss, [](double t) { return 0.9 + 0.1 * std::sin(2 * kPi * 50 * t); });
    return Finish(SeamlessLoop(hiss, kLoop, 0.3), kBedPeakDb - 4, 0);
}

// Intro: a cartoon spring.
Mono Boing() {
    Mono spring = Tone(Wave::Sine, 0.8, [](double t) {
        return 220 * (1 + 0.25 * std::exp(-t * 4) * std::sin(2 * kPi * 14 * t)) * (1 + 0.5 * std::exp(-t * 12));
    });
    Mono body = Tone(Wave::Triangle, 0.8, 110);
    Filter(body, FilterType::LowPass, 600);
    MixAt(spring, body, 0, 0.3);
    ApplyDecay(spring, 0.005, 0.18);
    return Finish(spring, kEventPeakDb - 2, 0.1);
}

// Intro: someone whistling a cheerful phrase in G, four bars that go round and round.
Mono Pfeif() {
    constexpr double kBeat = 0.3;
    struct Note {
        int midi;
        double beats;
    };
    const Note tune[] = {{79, 1}, {83, 1}, {86, 1.5}, {84, 0.5}, {83, 1}, {81, 1},   {79, 2},  {81, 1}, {83, 1},
                         {84, 1}, {81, 1}, {83, 2},   {0, 2},    {86, 1}, {84, 0.5}, {83, .5}, {81, 1}, {79, 1},
                         {76, 1}, {78, 1}, {79, 2},   {74, 1},   {78, 1}, {81, 1},   {79, 1},  {78, 2}, {0, 2}};
    double total = 0;
    for (const Note& note : tune)
        total += note.beats * kBeat;
    Random random(30);
    Mono melody(Samples(total + 1.5), 0.0f);
    double at = 0;
    int previous = 79;
    for (const Note& note : tune) {
        const double length = note.beats * kBeat;
        if (note.midi != 0) {
            Mono voice = Whistle(Glide(NoteHz(previous), NoteHz(note.midi), 0.04), length, random);
            ApplyAdsr(voice, {0.03, 0.05, 0.85, 0.05}, length - 0.05);
            MixAt(melody, voice, at);
            previous = note.midi;
        }
        at += length;
    }
    Filter(melody, FilterType::LowPass, 5000);
    melody = WithReverb(melody, 0.25, 0.5, 1.2);
    Mono loop(Samples(total), 0.0f);
    MixWrapped(loop, melody, 0);
    return Finish(loop, kEventPeakDb - 4, 0);
}

// One rocket: a rising hiss, the bang with its low boom, and a spray of crackles.
void Rocket(Mono& sky, double at, double height, Random& random) {
    const double rise = random.Range(0.8, 1.3);
    Mono trail = Noise(Color::White, rise, random);
    FilterSweep(trail, FilterType::BandPass, Glide(1500, 1500 + 2500 * height, rise), 6);
    ApplyGain(trail, [rise](double t) { return 0.2 + 0.8 * t / rise; });
    MixAt(sky, trail, at, 0.1);
    at += rise;
    Mono bang = NoiseHit(600, 0.5, 1.5, 0.15, random, Color::Brown);
    MixAt(bang, Thump(70, 40, 1.2, 0.25), 0, 0.8);
    MixAt(sky, bang, at, 0.9);
    for (int i = 0; i < 25; ++i) {
        MixAt(sky, NoiseHit(random.Range(2000, 5000), 3, 0.02, 0.003, random), at + 0.3 + random.Range(0, 1.2),
              random.Range(0.05, 0.15));
    }
}

// New Year over the hotel: rockets at irregular times, echoing off the buildings.
Mono Firework() {
    constexpr double kLoop = 8.0;
    Random random(31);
    Mono sky(Samples(kLoop + 3.0), 0.0f);
    const double starts[] = {0.0, 1.4, 2.1, 3.9, 5.2, 6.3};
    for (double at : starts)
        Rocket(sky, at, random.Range(0.3, 1.0), random);
    Filter(sky, FilterType::LowPass, 8000);
    sky = WithReverb(sky, 0.4, 0.85, 2.0);
    Mono loop(Samples(kLoop), 0.0f);
    MixWrapped(loop, sky, 0);
    return Finish(loop, kEventPeakDb - 2, 0);
}

} // namespace

std::vector<EffectRecipe> RoomRecipes() {
    return {
        {"DoorOpen.ogg", false, DoorOpen},
        {"Treff.ogg", true, Treff},
        {"casino.ogg", false, Casino},
        {"engine.ogg", false, Engine},
        {"kiosk.ogg", false, Kiosk},
        {"Wellen.ogg", false, Wellen},
        {"K\u00fchlraum.ogg", true, Kuehlraum},
        {"kino.ogg", true, Kino},
        {"sportmix.ogg", false, Sportmix},
        {"rauschen.ogg", true, Rauschen},
        {"firework.ogg", true, Firework},
        {"Boing.ogg", false, Boing},
        {"Pfeif.wav", true, Pfeif},
    };
}

} // namespace velmora::sound
