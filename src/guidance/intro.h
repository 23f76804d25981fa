// The intro at start-up: a logo that drops in and bounces, the game's name and the manager sliding in, then
// a fade to black, about three and a half seconds in all, to a cheerful whistle with a "boing" when the
// logo lands. What is seen at each moment is IntroFrameAt; IntroSequence plays the sounds on the way.
#pragma once

namespace velmora {

class Game;

inline constexpr int kIntroLengthMs = 3600;
// The logo touches the ground.
inline constexpr int kIntroLandingMs = 700;

struct IntroFrame {
    double logoDrop = 0;    // 0 resting, 1 a whole logo height above its place
    double logoSquashX = 1; // the logo's width and height as parts of its own size
    double logoSquashY = 1;
    double titleOpacity = 0; // "Velmora"
    double subtitleOpacity = 0;
    double managerSlide = 1; // 0 in place, 1 just outside the window's right edge
    double fade = 0;         // darkness laid over everything at the end, 0..1
    bool finished = false;
};

IntroFrame IntroFrameAt(int elapsedMs);

class IntroSequence {
public:
    explicit IntroSequence(Game& game) : game_(game) {}

    // The whistle starts.
    void Start();
    // The frame of this moment; the "boing" plays once when the logo lands.
    IntroFrame Advance(int elapsedMs);
    // Ended or skipped: the whistle fades away. Once.
    void Finish();

private:
    Game& game_;
    bool started_ = false;
    bool landed_ = false;
    bool finished_ = false;
};

} // namespace velmora
