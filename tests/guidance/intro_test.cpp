// The intro's course: the logo falls and lands, the texts and the manager come in, everything fades and
// the intro ends by itself; the whistle plays throughout, the "boing" once at the landing.
#include "guidance/intro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_game.h"

namespace velmora {
namespace {

TEST(IntroFrame, TheLogoFallsLandsAndSettles) {
    // logoDrop goes from 1 at the start to 0 at kIntroLandingMs.
    EXPECT_EQ(IntroFrameAt(0).logoDrop, 1);
    EXPECT_GT(IntroFrameAt(kIntroLandingMs / 2).logoDrop, 0);
    EXPECT_EQ(IntroFrameAt(kIntroLandingMs).logoDrop, 0);
    // Just after landing, the logo is wider and flatter than normal; a second later both scales
    // are back at 1.
    const IntroFrame squashed = IntroFrameAt(kIntroLandingMs + 1);
    EXPECT_GT(squashed.logoSquashX, 1) << "flat and wide when it lands";
    EXPECT_LT(squashed.logoSquashY, 1);
    const IntroFrame settled = IntroFrameAt(kIntroLandingMs + 1000);
    EXPECT_EQ(settled.logoSquashX, 1);
    EXPECT_EQ(settled.logoSquashY, 1);
}

TEST(IntroFrame, TextsAndManagerComeInThenAllFadesAndTheIntroEnds) {
    const IntroFrame start = IntroFrameAt(0);
    EXPECT_EQ(start.titleOpacity, 0);
    EXPECT_EQ(start.managerSlide, 1);
    EXPECT_EQ(start.fade, 0);
    EXPECT_FALSE(start.finished);
    // By 2500 ms both texts are fully visible, the manager has arrived, and nothing has faded yet.
    const IntroFrame middle = IntroFrameAt(2500);
    EXPECT_EQ(middle.titleOpacity, 1);
    EXPECT_EQ(middle.subtitleOpacity, 1);
    EXPECT_EQ(middle.managerSlide, 0);
    EXPECT_EQ(middle.fade, 0);
    // finished turns true only at kIntroLengthMs, which must lie between three and four seconds.
    EXPECT_FALSE(IntroFrameAt(kIntroLengthMs - 1).finished);
    const IntroFrame end = IntroFrameAt(kIntroLengthMs);
    EXPECT_EQ(end.fade, 1);
    EXPECT_TRUE(end.finished);
    EXPECT_GE(kIntroLengthMs, 3000);
    EXPECT_LE(kIntroLengthMs, 4000);
}

TEST(IntroSequence, TheWhistlePlaysThroughoutAndTheBoingOnceAtTheLanding) {
    testing::TestGame t;
    IntroSequence intro(t.game);
    // Start plays Pfeif.wav looping in slot 8.
    intro.Start();
    EXPECT_TRUE(t.sound.SlotIsPlaying(8)) << "the whistle loops";
    // Advancing in 16 ms steps up to the end passes the landing, and Boing.ogg plays exactly once.
    for (int ms = 0; ms <= kIntroLengthMs; ms += 16)
        intro.Advance(ms);
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Pfeif.wav", "Boing.ogg"}));
    // A second Finish adds no call, so slot 8 gets only one fade, recorded as 333.
    intro.Finish();
    intro.Finish();
    EXPECT_EQ(t.sound.slotCalls, std::vector<std::string>{"fade:8:333"}) << "the whistle fades once";
}

TEST(IntroSequence, SkippedBeforeTheLandingThereIsNoBoing) {
    testing::TestGame t;
    IntroSequence intro(t.game);
    intro.Start();
    intro.Advance(100);
    // Finishing at 100 ms, before the landing, means a later Advance past the landing plays no
    // boing, and the whistle is fading.
    intro.Finish();
    intro.Advance(kIntroLandingMs + 10);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Pfeif.wav"});
    EXPECT_TRUE(t.sound.SlotIsFading(8));
}

} // namespace
} // namespace velmora
