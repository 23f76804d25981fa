// The info bar's mouse: status texts per region, what a click on each field or button does, the buttons'
// hover states, moving the view with the small map, sliding the bar with its sound, and the room
// information panel with its lock box.
#include "graphics/info_bar_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/game.h"
#include "core/random.h"
#include "core/shell_open.h"
#include "hotel/build_mode.h"
#include "hotel/room_locks.h"
#include "mainwindow/play_field_input.h"
#include "sim/recording_frontend.h"
#include "sim/virtual_clock.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// Resize gets this field size, and the small map expectations derive from it: 800 / 120 gives 6
// columns and 600 / 40 gives 15 floors.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The bar's status texts are compared word for word, so these strings must match what it emits
// exactly.
const std::string kMapStatus =
    "Klicke auf die Karte, um an den angeklickten Ort zu gelangen. Rechtsklick = Mini-Map öffnen";
const std::string kLockStatus = "Klicke hier, um den gewählten Raum zu sperren.";
const std::string kPanelStatus = "Klicke hier, um diese Information wieder verschwinden zu lassen.";
const std::string kPauseStatus = "Klicke hier, um das Spiel zu pausieren oder um fortzufahren.";

// Six pixels per character whatever the weight, so panel sizes are the same on every machine and
// need no font.
int FakeWidth(const std::string& text, bool) {
    return static_cast<int>(text.size()) * 6;
}
const TextMetrics kMetrics{FakeWidth, 13};

class InfoBarInputTest : public ::testing::Test {
protected:
    // Founding gives a playable hotel, and a zero offset starts the bar shown. Resize must come
    // before any mouse call, since it places the regions the coordinates below hit.
    InfoBarInputTest() {
        t.Found();
        t.game.settings.infobarHidden = 0;
        t.frontend.statusTexts.clear(); // founding the hotel said something
        bar.Resize(kWidth, kHeight);
    }
    // A move carries the held button with the move flag set; a press sends the button number; a
    // release sends it negated. mapDrag goes by reference, so a small map drag lasts from one call
    // to the next.
    InfoBarResult Move(int x, int y, int held = 0) { return bar.Mouse({x, y, held, true}, mapDrag); }
    InfoBarResult Press(int x, int y, int button = 1) { return bar.Mouse({x, y, button, false}, mapDrag); }
    InfoBarResult Release(int x, int y, int button = 1) { return bar.Mouse({x, y, -button, false}, mapDrag); }
    // A press and its release; the action of whichever asked for one.
    InfoBarResult Click(int x, int y, int button = 1) {
        // When the press already gave an action, the release is never sent, so it cannot act a
        // second time.
        InfoBarResult pressed = Press(x, y, button);
        if (pressed.action != InfoBarAction::None) return pressed;
        return Release(x, y, button);
    }
    // Gives an empty string when nothing was said, so a comparison needs no emptiness check first.
    std::string LastStatus() const { return t.frontend.statusTexts.empty() ? "" : t.frontend.statusTexts.back(); }
    // Each frame advances the virtual clock by 10 ms, as the window's timer would, until
    // SlideFrame reports the slide finished.
    void RunSlide() {
        while (bar.SlideFrame())
            t.clock.Advance(10);
    }
    // Opening a panel on a hidden bar asks for a slide in; running it here leaves the bar at rest
    // before the test goes on.
    void ShowPanel(int floor, int column) {
        RunSlideOf(bar.ShowRoomInfo(ShowRoomInfo(t.game, floor, column), kMetrics));
    }
    void RunSlideOf(const InfoBarResult& r) {
        if (r.slide) RunSlide();
    }

    TestGame t;
    // Declared after t, so the game it is bound to is constructed first.
    InfoBar bar{t.game};
    // Stands in for the play field's drag flag; the bar sets it on a small map press, and a test
    // clears it to end the drag.
    bool mapDrag = false;
};

TEST_F(InfoBarInputTest, StatusTextsPerRegion) {
    struct Case {
        const char* name;
        std::function<void(Game&)> setUp;
        int x, y;
        std::string status;
        bool hand;
    };
    const auto date = [](Game& g) {
        g.state.gameDay = 5;
        g.state.gameMonth = 3;
        g.state.gameYear = 2004;
        g.state.gameHour = 9;
        g.state.gameMinute = 4;
    };
    // One case per region: its coordinates, the status shown while hovering, and whether the
    // pointer becomes a hand. The date text at x 60 and the clock face at x 30 say the same thing,
    // but only the clock face shows the hand. The mishap count picks the singular "Panne" for one.
    const Case cases[] = {
        {"small map", [](Game& g) { g.settings.smallMap = 1; }, 80, 250, kMapStatus, true},
        {"date", date, 60, 90, "Aktuelles Datum: 05.03.2004, 09:04", false},
        {"clock face", date, 30, 90, "Aktuelles Datum: 05.03.2004, 09:04", true},
        {"one star", [](Game& g) { g.state.stars = 1; }, 50, 40, "Dein Hotel hat 1 Sterne", true},
        {"no mishaps", [](Game& g) { g.state.mishapCount = 0; }, 50, 160, "Aktueller Pannenstand: 0 Pannen", true},
        {"one mishap", [](Game& g) { g.state.mishapCount = 1; }, 50, 160, "Aktueller Pannenstand: 1 Panne", true},
        {"tutorial", [](Game& g) { g.tutorialStep = 1; }, 50, kHeight - 46, "Zeigt das Tutorial an", true},
        {"arrow, shown", [](Game&) {}, 170, kHeight - 28, "Klicke hier, um die Infoleiste zu verstecken.", true},
        {"arrow, hidden", [](Game& g) { g.settings.infobarHidden = kInfoBarHiddenOffset; }, 170, kHeight - 28,
         "Klicke hier, um die Infoleiste wieder zu zeigen.", true},
        {"minimap button", [](Game& g) { g.settings.smallMap = 0; }, 100, 210, "Mini-Map öffnen", true},
        {"pause button", [](Game&) {}, 150, 85, kPauseStatus, true},
    };
    // A fresh game and bar per case keep one case's settings from leaking into the next.
    for (const Case& c : cases) {
        TestGame fresh;
        fresh.Found();
        fresh.game.settings.infobarHidden = 0;
        c.setUp(fresh.game);
        // Cleared after setUp, so the last status can only come from the hover below.
        fresh.frontend.statusTexts.clear();
        InfoBar freshBar(fresh.game);
        freshBar.Resize(kWidth, kHeight);
        bool drag = false;
        // A move with no button held, the way a plain hover arrives.
        const InfoBarResult r = freshBar.Mouse({c.x, c.y, 0, true}, drag);
        ASSERT_FALSE(fresh.frontend.statusTexts.empty()) << c.name;
        EXPECT_EQ(fresh.frontend.statusTexts.back(), c.status) << c.name;
        EXPECT_EQ(r.handPointer, c.hand) << c.name;
    }
}

TEST_F(InfoBarInputTest, FieldsOutsideTheirConditionSayNothing) {
    // Turning the small map off and ending the tutorial removes their regions, so moves over the
    // spots they held must stay silent.
    t.game.settings.smallMap = 0;
    t.game.tutorialStep = 0;
    Move(80, 250);          // where the small map would be
    Move(50, kHeight - 46); // where the tutorial button would be
    Move(41, 250);          // the regions are open: their edges belong to nobody
    EXPECT_TRUE(t.frontend.statusTexts.empty());
}

TEST_F(InfoBarInputTest, EveryButtonGivesItsAction) {
    struct Case {
        const char* name;
        std::function<void(Game&)> setUp;
        int x, y, button;
        InfoBarAction action;
        GameWindow window;
        const char* sound;
    };
    const auto smallMap = [](Game& g) { g.settings.smallMap = 1; };
    const auto noSmallMap = [](Game& g) { g.settings.smallMap = 0; };
    // Each case's press comes first, then its release only if the press gave no action. The window
    // field is checked only for OpenWindow, and a null sound means no sound is checked.
    // Right-button cases act on the press.
    const Case cases[] = {
        {"stars", [](Game&) {}, 50, 40, 1, InfoBarAction::OpenWindow, GameWindow::Administration, "Mouseover.wav"},
        {"mishaps", [](Game&) {}, 50, 160, 1, InfoBarAction::OpenWindow, GameWindow::Administration, "Mouseover.wav"},
        {"map caption", smallMap, 80, 315, 1, InfoBarAction::OpenWindow, GameWindow::Minimap, "Klick.wav"},
        {"small map, right", smallMap, 80, 250, 2, InfoBarAction::OpenWindow, GameWindow::Minimap, nullptr},
        {"minimap button", noSmallMap, 100, 210, 1, InfoBarAction::OpenWindow, GameWindow::Minimap, "Klick.wav"},
        {"tutorial", [](Game& g) { g.tutorialStep = 2; }, 50, kHeight - 46, 1, InfoBarAction::ShowManager,
         GameWindow::Minimap, "Klick.wav"},
        {"clock, right", [](Game&) {}, 30, 90, 2, InfoBarAction::SpeedMenuAtMouse, GameWindow::Minimap, nullptr},
    };
    for (const Case& c : cases) {
        TestGame fresh;
        fresh.Found();
        fresh.game.settings.infobarHidden = 0;
        c.setUp(fresh.game);
        InfoBar freshBar(fresh.game);
        freshBar.Resize(kWidth, kHeight);
        bool drag = false;
        fresh.sound.played.clear();
        InfoBarResult r = freshBar.Mouse({c.x, c.y, c.button, false}, drag);
        // Same order as Click: the release is sent only when the press asked for nothing.
        if (r.action == InfoBarAction::None) r = freshBar.Mouse({c.x, c.y, -c.button, false}, drag);
        EXPECT_EQ(r.action, c.action) << c.name;
        if (c.action == InfoBarAction::OpenWindow) {
            EXPECT_EQ(r.window, c.window) << c.name;
        }
        if (c.sound) {
            ASSERT_FALSE(fresh.sound.played.empty()) << c.name;
            EXPECT_EQ(fresh.sound.played.back(), c.sound) << c.name;
        }
    }
}

TEST_F(InfoBarInputTest, RightClickOnTheClockStopsTheCatchUp) {
    // Starts from 0 so the right press is seen to set the value to -1 as well as open the speed
    // menu.
    t.game.state.suppressCatchUp = 0;
    EXPECT_EQ(Press(30, 90, 2).action, InfoBarAction::SpeedMenuAtMouse);
    EXPECT_EQ(t.game.state.suppressCatchUp, -1);
}

TEST_F(InfoBarInputTest, ReleasingOnTheClockStepsThroughTheSpeeds) {
    // Pairs of speed before and after one left release on the clock: 0→1→2→3→0. The out-of-range
    // levels 7 and -4 fall back to 0.
    const std::tuple<int, int> steps[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {7, 0}, {-4, 0}};
    for (const auto& [from, to] : steps) {
        t.game.state.speedLevel = from;
        // No press comes first: the clock acts on a release alone.
        Release(30, 90);
        EXPECT_EQ(t.game.state.speedLevel, to) << from;
    }
}

TEST_F(InfoBarInputTest, TheClockLeavesBuildModeBeforeItChangesTheSpeed) {
    // Having the demolish flag set stands for build mode; one release on the clock must clear it.
    t.game.build.demolishFlag = true;
    Release(30, 90);
    EXPECT_FALSE(t.game.build.demolishFlag);
}

TEST_F(InfoBarInputTest, PauseButtonActsOnAReleaseAfterAPressOnIt) {
    // Founding leaves speed level 2, the level the second click must restore.
    ASSERT_EQ(t.game.state.speedLevel, 2);
    // The hover light goes from Normal to Over on the move, to Pressed on the press, and back to
    // Normal on the release; each change needs a redraw.
    EXPECT_TRUE(Move(150, 85).redrawBar);
    EXPECT_EQ(bar.State().Hover(BarButton::Pause), kHoverOver);
    Press(150, 85);
    EXPECT_EQ(bar.State().Hover(BarButton::Pause), kHoverPressed);
    Release(150, 85);
    EXPECT_EQ(bar.State().Hover(BarButton::Pause), kHoverNormal);
    // The release pauses with level 0, and the next click brings back the level from before the
    // pause, 2.
    EXPECT_EQ(t.game.state.speedLevel, 0);
    EXPECT_EQ(t.sound.played.back(), "Klick.wav");
    Click(150, 85);
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

TEST_F(InfoBarInputTest, APressDraggedOffAButtonDoesNothing) {
    t.game.settings.smallMap = 0;
    // Covers both the pause button and the minimap button, the latter shown because the small map
    // is off.
    for (auto [x, y] : {std::pair{150, 85}, std::pair{100, 210}}) {
        Press(x, y);
        // Leaving the button with the button held drops its hover light, hence the redraw.
        EXPECT_TRUE(Move(60, 300, 1).redrawBar); // off the button, held
        // Releasing back on the button does nothing, because the press was dragged off it.
        const InfoBarResult r = Release(x, y);
        EXPECT_EQ(r.action, InfoBarAction::None);
    }
    EXPECT_EQ(t.game.state.speedLevel, 2);
    EXPECT_EQ(bar.State().Hover(BarButton::Pause), kHoverNormal);
}

TEST_F(InfoBarInputTest, ClearingHoverRedrawsOnlyWhenSomethingWasLit) {
    // Nothing is lit yet, so clearing has nothing to redraw.
    EXPECT_FALSE(bar.ClearHover(0).redrawBar);
    Move(170, kHeight - 28);
    EXPECT_EQ(bar.State().Hover(BarButton::Arrow), kHoverOver);
    EXPECT_TRUE(bar.ClearHover(0).redrawBar);
    EXPECT_EQ(bar.State().Hover(BarButton::Arrow), kHoverNormal);
}

TEST_F(InfoBarInputTest, ArrowClicksOnThePressAndSlidesOnTheRelease) {
    t.sound.played.clear();
    Move(170, kHeight - 28);
    EXPECT_TRUE(t.sound.played.empty()); // only a button held over it clicks on a move
    // The arrow clicks on the press but starts the slide only on the release.
    const InfoBarResult pressed = Press(170, kHeight - 28);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
    EXPECT_FALSE(pressed.slide);
    const InfoBarResult released = Release(170, kHeight - 28);
    ASSERT_TRUE(released.slide);
    EXPECT_EQ(released.slide->name, "infobar-out.ogg");
    RunSlide();
    // After the slide the bar sits at the hidden offset, and a click at the same screen point
    // still reaches the arrow and slides it back to 0.
    EXPECT_EQ(bar.Offset(), kInfoBarHiddenOffset);
    // Slid out, the arrow is still where the bar-relative coordinates say.
    ASSERT_TRUE(Click(170, kHeight - 28).slide);
    RunSlide();
    EXPECT_EQ(bar.Offset(), 0);
}

TEST_F(InfoBarInputTest, SmallMapMovesTheViewWhileTheLeftButtonDrags) {
    t.game.settings.smallMap = 1;
    const int renders = t.frontend.scenesRendered;
    // The press starts the drag and moves the view straight away.
    Press(62, 250);
    EXPECT_TRUE(mapDrag);
    // The clicked cell comes to the middle: 800 x 600 pixels show 6 columns and 15 floors.
    EXPECT_EQ(t.game.viewColumn, (62 - 42) - 3);
    // Floor: 250 - 201 is 49 rows below the map's top, so floor 100 - 49 = 51, less 7 for half of
    // 15 floors, so 44.
    EXPECT_EQ(t.game.viewFloor, (100 - 7) - (250 - 201));
    // A held move to (72, 260) gives (72 - 42) - 3 = 27 and 93 - 59 = 34.
    Move(72, 260, 1);
    EXPECT_EQ(t.game.viewColumn, 27);
    EXPECT_EQ(t.game.viewFloor, 34);
    // One scene render for each view change, the press and the move.
    EXPECT_EQ(t.frontend.scenesRendered, renders + 2);
    mapDrag = false; // the play field ended the drag
    // With the drag ended, a held move over the map leaves the view where it was.
    Move(90, 280, 1);
    EXPECT_EQ(t.game.viewColumn, 27);
}

TEST_F(InfoBarInputTest, SmallMapKeepsTheViewInsideTheGrid) {
    t.game.settings.smallMap = 1;
    // Unclamped, the map's top-right cell would give column 99 - 3 = 96 and floor 100 - 7 = 93.
    // The view is pulled back to 95 and 86 so its full width and height stay on the grid.
    Press(141, 201);
    EXPECT_EQ(t.game.viewColumn, 101 - kWidth / 120);
    EXPECT_EQ(t.game.viewFloor, 101 - kHeight / 40);
}

TEST_F(InfoBarInputTest, NothingHappensWhileTheGameIsBlocked) {
    // kNoGameMoney marks a blocked game: clicks give no action or hand, and hovering says nothing.
    t.game.state.money = kNoGameMoney;
    const InfoBarResult r = Click(50, 40);
    EXPECT_EQ(r.action, InfoBarAction::None);
    EXPECT_FALSE(r.handPointer);
    Move(150, 85);
    EXPECT_TRUE(t.frontend.statusTexts.empty());
}

// ---------------------------------------------------------------- room information

TEST_F(InfoBarInputTest, LockBoxLocksAndOpensTheWholeCinema) {
    // The cinema fills floors 4 and 5 and columns 10 and 11. The panel is opened for just one of
    // its cells, yet the lock box must act on all four.
    t.Fill(kCinema, 4, 5, 10, 11);
    ShowPanel(5, 11);
    // The lock box is the strip 10 pixels above the panel's bottom edge.
    const int b = bar.PanelTop() + bar.PanelHeight();
    Move(50, b - 10);
    EXPECT_EQ(LastStatus(), kLockStatus);
    const InfoBarResult r = Click(50, b - 10);
    EXPECT_TRUE(r.redrawBar);
    EXPECT_EQ(t.sound.played.back(), "Mouseover.wav");
    for (int floor : {4, 5})
        for (int column : {10, 11})
            EXPECT_EQ(t.game.grid.lockedGrid(floor, column), kLock) << floor << "," << column;
    // A second click unlocks every cell again, and the panel stays open throughout.
    Click(50, b - 10);
    for (int floor : {4, 5})
        for (int column : {10, 11})
            EXPECT_EQ(t.game.grid.lockedGrid(floor, column), kUnlock) << floor << "," << column;
    EXPECT_FALSE(t.game.infoSubject.empty());
}

TEST_F(InfoBarInputTest, AClickOnThePanelClosesIt) {
    // A click on the panel's body, away from the lock strip, closes it with a click sound and a
    // fade recorded on the sound slots. The panel then takes no more height.
    t.Fill(kSingleRoom, 2, 2, 5, 5);
    ShowPanel(2, 5);
    Move(100, bar.PanelTop() + 30);
    EXPECT_EQ(LastStatus(), kPanelStatus);
    Click(100, bar.PanelTop() + 30);
    EXPECT_TRUE(t.game.infoSubject.empty());
    EXPECT_EQ(t.sound.played.back(), "Klick.wav");
    EXPECT_EQ(t.sound.slotCalls.back(), "fade:7:200");
    EXPECT_EQ(bar.PanelHeight(), 0);
}

// Where a lock box would be, a panel without one takes no mouse at all; above that strip it closes.
TEST_F(InfoBarInputTest, ThePanelOfARoomWithoutLockBoxIgnoresItsLockStrip) {
    // An entrance gets no lock box, so that strip takes no hover, click, sound or lock, and the
    // cell stays unlocked.
    t.Fill(kEntrance, 0, 0, 3, 3);
    ShowPanel(0, 3);
    const int b = bar.PanelTop() + bar.PanelHeight();
    t.sound.played.clear();
    EXPECT_FALSE(Move(50, b - 10).handPointer);
    EXPECT_EQ(LastStatus(), "");
    const InfoBarResult r = Click(50, b - 10);
    EXPECT_FALSE(r.handPointer);
    EXPECT_FALSE(r.redrawBar);
    EXPECT_FALSE(t.game.infoSubject.empty());
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(t.game.grid.lockedGrid(0, 3), kUnlock);

    // Twenty pixels above the bottom is the panel's body again, which closes it.
    Move(50, b - 30);
    EXPECT_EQ(LastStatus(), kPanelStatus);
    Click(50, b - 30);
    EXPECT_TRUE(t.game.infoSubject.empty());
}

TEST_F(InfoBarInputTest, APanelSlidesAHiddenBarInAndOutAgain) {
    t.Fill(kSingleRoom, 2, 2, 5, 5);
    // The bar starts hidden, so opening a panel has to slide it in first.
    t.game.settings.infobarHidden = kInfoBarHiddenOffset;
    const InfoBarResult shown = bar.ShowRoomInfo(ShowRoomInfo(t.game, 2, 5), kMetrics);
    ASSERT_TRUE(shown.slide);
    EXPECT_EQ(shown.slide->name, "infobar-in.ogg");
    // The faster in-sound rate; autoShown records that the panel, not the player, brought the bar
    // out.
    EXPECT_DOUBLE_EQ(shown.slide->sampleRate, 36750);
    EXPECT_TRUE(bar.State().autoShown);
    RunSlide();
    EXPECT_EQ(bar.Offset(), 0);
    // The panel's top, measured once the bar has fully slid in.
    EXPECT_EQ(bar.PanelTop(), 342);

    // Closing a panel that brought the bar out slides it away again and clears autoShown.
    const InfoBarResult closed = bar.CloseRoomInfo();
    ASSERT_TRUE(closed.slide);
    EXPECT_EQ(closed.slide->name, "infobar-out.ogg");
    RunSlide();
    EXPECT_EQ(bar.Offset(), kInfoBarHiddenOffset);
    EXPECT_FALSE(bar.State().autoShown);
}

TEST_F(InfoBarInputTest, APanelOnAShownBarLeavesItShown) {
    t.Fill(kSingleRoom, 2, 2, 5, 5);
    // The bar is already shown, so no slide happens either way. With the small map off, the panel
    // starts higher, at 250.
    t.game.settings.smallMap = 0;
    EXPECT_FALSE(bar.ShowRoomInfo(ShowRoomInfo(t.game, 2, 5), kMetrics).slide);
    EXPECT_EQ(bar.PanelTop(), 250);
    EXPECT_FALSE(bar.CloseRoomInfo().slide);
    EXPECT_EQ(bar.Offset(), 0);
}

TEST_F(InfoBarInputTest, APanelClosedElsewhereLeavesTheBarAndSlidesItBack) {
    t.Fill(kSingleRoom, 2, 2, 5, 5);
    t.game.settings.infobarHidden = kInfoBarHiddenOffset;
    ShowPanel(2, 5);
    // While the subject still stands, RoomInfoClosed has nothing to undo and gives no slide.
    EXPECT_FALSE(bar.RoomInfoClosed().slide); // the subject still stands
    EnterDemolishMode(t.game);                // closes the room information itself
    ASSERT_TRUE(t.game.infoSubject.empty());
    // Once the subject is gone, the auto-shown bar slides back out and its panel is dropped.
    const InfoBarResult r = bar.RoomInfoClosed();
    ASSERT_TRUE(r.slide);
    RunSlide();
    EXPECT_EQ(bar.Offset(), kInfoBarHiddenOffset);
    EXPECT_EQ(bar.PanelHeight(), 0);
}

TEST_F(InfoBarInputTest, ThePanelAndItsHighlightAreDrawnWhileTheSubjectStands) {
    t.Fill(kSingleRoom, 2, 2, 5, 5);
    ShowPanel(2, 5);
    // The lock line is the last item drawn, and the room's highlight makes a single selection
    // entry.
    const auto drawn = bar.Layout(FakeWidth);
    EXPECT_EQ(drawn.back().text, "Raum ist gesperrt");
    EXPECT_EQ(bar.Selection().size(), 1u);
    CloseRoomInfo(t.game); // the room information closed without the bar
    // The bar notices the closed subject on its next query, with no call of its own needed.
    EXPECT_EQ(bar.PanelHeight(), 0);
    EXPECT_TRUE(bar.Selection().empty());
    EXPECT_NE(bar.Layout(FakeWidth).back().text, "Raum ist gesperrt");
    // Its old lock box no longer answers.
    t.frontend.statusTexts.clear();
    // The spot where the old lock box sat, 40 pixels below the panel top of 342.
    Move(50, 342 + 40);
    EXPECT_TRUE(t.frontend.statusTexts.empty());
}

TEST_F(InfoBarInputTest, TheKitchenTakesAnOpenPanelAway) {
    t.Fill(kSingleRoom, 2, 2, 5, 5);
    // The kitchen covers floors 0 to 6 and columns 0 to 6.
    t.Fill(kKitchen, 0, 0, 6, 6);
    t.game.settings.infobarHidden = kInfoBarHiddenOffset;
    ShowPanel(2, 5);
    // Asking for the kitchen's information removes the open panel, and the bar it brought out
    // slides away.
    const InfoBarResult r = bar.ShowRoomInfo(ShowRoomInfo(t.game, 0, 6), kMetrics);
    ASSERT_TRUE(r.slide);
    EXPECT_EQ(r.slide->name, "infobar-out.ogg");
    EXPECT_EQ(bar.PanelHeight(), 0);
}

TEST_F(InfoBarInputTest, SlidingOutClosesTheRoomInformation) {
    t.Fill(kSingleRoom, 2, 2, 5, 5);
    ShowPanel(2, 5);
    // Sliding the bar out by hand ends the room information along with its panel.
    const InfoBarResult r = bar.SlideInfoBar(300);
    ASSERT_TRUE(r.slide);
    EXPECT_TRUE(t.game.infoSubject.empty());
    EXPECT_EQ(bar.PanelHeight(), 0);
}

// ---------------------------------------------------------------- the slide and its sound

struct SoundCall {
    std::string name;
    int flags, slot;
    bool play;
};

// Keeps every PlaySound call, name, flags, slot and play flag, before passing it on, so a test can
// count them and check the play flag.
class CountingSound : public RecordingSound {
public:
    std::vector<SoundCall> calls;
    int PlaySound(const std::string& name, int flags, int slot, bool play) override {
        calls.push_back({name, flags, slot, play});
        return RecordingSound::PlaySound(name, flags, slot, play);
    }
};

// Builds the Game from its own ports rather than a TestGame, so CountingSound fills the sound
// port. The clock starts at noon on a fixed day.
class InfoBarSlideTest : public ::testing::Test {
protected:
    InfoBarSlideTest() { bar.Resize(kWidth, kHeight); }
    // Runs the slide as the window does, a frame every 10 ms; the offsets the frames showed.
    std::vector<int> Frames() {
        std::vector<int> offsets;
        // The offset is stored before the clock moves, so the first entry is where the slide
        // began.
        while (bar.SlideFrame()) {
            offsets.push_back(bar.Offset());
            clock.Advance(10);
        }
        return offsets;
    }

    RecordingFrontend frontend;
    CountingSound sound;
    VirtualClock clock{{2024, 3, 1}, 12 * 3600.0};
    SeededRandom random{1};
    RecordingShellOpen shell;
    Game game{Ports{frontend, sound, clock, random, shell}};
    InfoBar bar{game};
};

TEST_F(InfoBarSlideTest, SlidingOutReachesItsEndAndPreparesItsSoundOnce) {
    game.settings.infobarHidden = 0;
    game.settings.volumeBackground = 40;
    // A 300 ms slide out plays slot 3, panned left, at volume 0.4 (volumeBackground 40 of 100) and
    // rate 22050.
    const InfoBarResult r = bar.SlideInfoBar(300);
    ASSERT_TRUE(r.slide);
    EXPECT_EQ(r.slide->name, "infobar-out.ogg");
    EXPECT_EQ(r.slide->slot, 3);
    EXPECT_EQ(r.slide->pan, -0.9);
    EXPECT_DOUBLE_EQ(r.slide->volume, 0.4);
    EXPECT_DOUBLE_EQ(r.slide->sampleRate, 22050);
    const std::vector<int> offsets = Frames();
    ASSERT_GE(offsets.size(), 30u);
    EXPECT_EQ(offsets.front(), 0);
    // 30 or more frames at 10 ms each; entry 15 is 150 ms in. The offsets never rise.
    EXPECT_EQ(offsets[15], -82); // half way at 150 ms
    EXPECT_TRUE(std::is_sorted(offsets.rbegin(), offsets.rend()));
    EXPECT_EQ(bar.Offset(), kInfoBarHiddenOffset);
    EXPECT_FALSE(bar.Sliding());
    // Once finished, further frames return false and leave the offset where it ended.
    EXPECT_FALSE(bar.SlideFrame());
    EXPECT_EQ(bar.Offset(), kInfoBarHiddenOffset);
    // The sound is prepared once with play false, not once per frame.
    ASSERT_EQ(sound.calls.size(), 1u);
    EXPECT_EQ(sound.calls[0].name, "infobar-out.ogg");
    EXPECT_EQ(sound.calls[0].slot, 3);
    EXPECT_FALSE(sound.calls[0].play); // the window starts it with its pan, volume and rate
}

TEST_F(InfoBarSlideTest, AQuickSlideInPlaysHigherAndEndsShown) {
    game.settings.infobarHidden = kInfoBarHiddenOffset;
    // A 100 ms slide in plays at 36750, above the 22050 of the 300 ms slide. Entry 5 is its half
    // way point at 50 ms.
    const InfoBarResult r = bar.SlideInfoBar(100);
    ASSERT_TRUE(r.slide);
    EXPECT_EQ(r.slide->name, "infobar-in.ogg");
    EXPECT_DOUBLE_EQ(r.slide->sampleRate, 36750);
    const std::vector<int> offsets = Frames();
    EXPECT_EQ(offsets.front(), kInfoBarHiddenOffset);
    EXPECT_EQ(offsets[5], -82);
    EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
    EXPECT_EQ(bar.Offset(), 0);
    EXPECT_EQ(sound.calls.size(), 1u);
}

TEST_F(InfoBarSlideTest, AClockThatStandsStillCannotHoldTheSlide) {
    game.settings.infobarHidden = 0;
    // The clock is never advanced here; the 1000-frame cap only keeps a slide that never ends from
    // hanging the test.
    ASSERT_TRUE(bar.SlideInfoBar(100).slide);
    int frames = 0;
    while (bar.SlideFrame() && frames < 1000)
        ++frames;
    EXPECT_EQ(frames, 11); // a frame every 10 ms, and the first at once
    EXPECT_EQ(bar.Offset(), kInfoBarHiddenOffset);
}

TEST_F(InfoBarSlideTest, EverySlideForgetsTheArrowsHoverAndAnOddDurationEndsAtOnce) {
    game.settings.infobarHidden = 0;
    // Button 1 is the arrow; any slide drops its hover light.
    bar.SetHover(1, kHoverOver);
    // A zero duration has no frames to run, so the bar lands at the hidden offset at once.
    bar.SlideInfoBar(0);
    EXPECT_EQ(bar.State().Hover(BarButton::Arrow), kHoverNormal);
    EXPECT_FALSE(bar.SlideFrame());
    EXPECT_EQ(bar.Offset(), kInfoBarHiddenOffset);
    const InfoBarResult slow = bar.SlideInfoBar(1200);
    EXPECT_GT(slow.slide->sampleRate, 0); // a long slide still plays at a rate the audio accepts
}

} // namespace
} // namespace velmora
