#include "guidance/intro.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/sound_names.h"

namespace velmora {
namespace {

constexpr int kWhistleFadeMs = 333;
constexpr double kPi = 3.14159265358979323846;

// The squash after landing, then the rest of the show.
constexpr int kSquashMs = 350;
constexpr double kSquash = 0.18;
constexpr int kTitleFrom = 800;
constexpr int kTitleMs = 600;
constexpr int kSubtitleFrom = 1200;
constexpr int kSubtitleMs = 600;
constexpr int kManagerFrom = 1100;
constexpr int kManagerMs = 700;
constexpr int kFadeMs = 600;

// 0 before `from`, 1 after `from + length`, smooth in between.
double Progress(int elapsedMs, int from, int length) {
    const double t = std::clamp(static_cast<double>(elapsedMs - from) / length, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Falling faster and faster, as a dropped thing does.
double Drop(int elapsedMs) {
    const double t = std::clamp(static_cast<double>(elapsedMs) / kIntroLandingMs, 0.0, 1.0);
    return 1 - t * t;
}

// A damped wobble after the landing: flat and wide first, then tall and narrow, then still.
double Wobble(int elapsedMs) {
    const int since = elapsedMs - kIntroLandingMs;
    if (since < 0 || since >= kSquashMs) return 0;
    const double t = static_cast<double>(since) / kSquashMs;
    return kSquash * std::exp(-3 * t) * std::cos(2 * kPi * 1.5 * t);
}

} // namespace

IntroFrame IntroFrameAt(int elapsedMs) {
    IntroFrame frame;
    frame.logoDrop = Drop(elapsedMs);
    const double wobble = Wobble(elapsedMs);
    frame.logoSquashX = 1 + wobble;
    frame.logoSquashY = 1 - wobble;
    frame.titleOpacity = Progress(elapsedMs, kTitleFrom, kTitleMs);
    frame.subtitleOpacity = Progress(elapsedMs, kSubtitleFrom, kSubtitleMs);
    frame.managerSlide = 1 - Progress(elapsedMs, kManagerFrom, kManagerMs);
    frame.fade = Progress(elapsedMs, kIntroLengthMs - kFadeMs, kFadeMs);
    frame.finished = elapsedMs >= kIntroLengthMs;
    return frame;
}

void IntroSequence::Start() {
    if (started_) return;
    started_ = true;
    game_.sound.PlaySound(kWhistleSound, kLoopFlag, kClickSlot, true);
}

IntroFrame IntroSequence::Advance(int elapsedMs) {
    if (!landed_ && !finished_ && elapsedMs >= kIntroLandingMs) {
        landed_ = true;
        game_.sound.PlaySound(kBoingSound, 0, kEffectSlot, true);
    }
    return IntroFrameAt(elapsedMs);
}

void IntroSequence::Finish() {
    if (finished_) return;
    finished_ = true;
    if (started_) game_.sound.FadeOutSlot(kClickSlot, kWhistleFadeMs);
}

} // namespace velmora
