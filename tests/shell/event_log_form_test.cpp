/*
 * Checks how the event log form turns log entries into rows, pauses the game while open and
 * resumes it on closing, moves the play field view on a row click, trims the log, asks before
 * clearing, and works out window and column sizes. Each test drives the form built over the
 * fixture's game and reads results through View, Row and RowCount, or from the game's settings and
 * state.
 */
#include "shell/event_log_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/message_style.h"
#include "business/speed.h"
#include "support/test_game.h"

namespace velmora {
namespace {

class EventLogFormTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, and both game and form are built from t, so t
    // must stay first.
    testing::TestGame t;
    Game& game = t.game;
    EventLogForm form{game};

    // Trimming is off, dialogs pause and the speed is 2, so a test sees the pause as speed 0 and
    // the resume as a return to 2.
    void SetUp() override {
        game.settings.killLog = 0;
        game.settings.pauseDialogs = 1;
        SetSpeed(game, 2);
    }
    // Entries read "0", "1", ... with icon 0, so the trim test can tell from the texts which ones
    // survive.
    void Add(int count) {
        for (int i = 0; i < count; ++i)
            AddLogEntryStamped(game, std::to_string(i), "01.03.2024 12:00", 0);
    }
    long Played(const std::string& name) const { return std::ranges::count(t.sound.played, name); }
};

TEST_F(EventLogFormTest, RowsShowTheEntriesWithTheirPictures) {
    AddLogEntryStamped(game, "Die Gäste ziehen ein... 3 neue Gäste.", "05.03.2024 11:00", 6);
    // The arguments after the icon are floor and column: floor -1 shows as "U1 / 7", and an empty
    // stamp stays empty.
    AddLogEntryStamped(game, "Kiosk wurde gebaut.", "", 7, -1, 7);
    AddLogEntryStamped(game, "ohne Ort", "05.03.2024 12:00", 0, -99, 5);
    AddLogEntryStamped(game, "aus einem fremden Spielstand", "05.03.2024 12:02", 11, 3, 12);
    AddLogEntryStamped(game, "negativ", "05.03.2024 12:04", -4, 4, -3);
    ASSERT_EQ(form.RowCount(), 5u);

    const LogRow first = form.Row(0);
    EXPECT_EQ(first.timeStamp, "05.03.2024 11:00");
    EXPECT_EQ(first.text, "Die Gäste ziehen ein... 3 neue Gäste.");
    EXPECT_EQ(first.position, "");
    EXPECT_EQ(first.picture, "logs/6.gif");

    const LogRow continuation = form.Row(1);
    EXPECT_EQ(continuation.timeStamp, "");
    EXPECT_EQ(continuation.position, "U1 / 7");
    EXPECT_EQ(continuation.picture, "logs/7.gif");

    // Icons 0, 11 and -4 give no picture; floor -99 gives no position, and column -3 is shown as
    // 0.
    EXPECT_EQ(form.Row(2).picture, "");
    EXPECT_EQ(form.Row(2).position, "");
    EXPECT_EQ(form.Row(3).picture, "") << "no picture beyond the ten";
    EXPECT_EQ(form.Row(3).position, "3 / 12");
    EXPECT_EQ(form.Row(4).picture, "");
    EXPECT_EQ(form.Row(4).position, "4 / 0");
}

TEST_F(EventLogFormTest, EveryPictureOfTheTenExists) {
    for (int icon = 1; icon <= kLogIconCount; ++icon) {
        const auto path = game.folders.programFolder / "Data" / "Images" / LogPicturePath(icon);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

TEST_F(EventLogFormTest, OpeningPausesAndShowsTheSettingAndTheCount) {
    // A setting of -1 still ticks the trim box: any nonzero value counts as checked.
    game.settings.killLog = -1;
    Add(1);
    form.Open();
    EXPECT_TRUE(form.View().open);
    EXPECT_TRUE(form.View().trimChecked);
    EXPECT_EQ(form.View().countLabel, "Ein Eintrag");
    EXPECT_EQ(game.state.speedLevel, 0);
    EXPECT_TRUE(t.sound.played.empty());

    // LogChanged raises rowsRevision so the view can tell its rows are stale; the count label
    // follows at once.
    const std::size_t revision = form.View().rowsRevision;
    Add(1);
    form.LogChanged();
    EXPECT_EQ(form.View().countLabel, "2 Einträge");
    EXPECT_GT(form.View().rowsRevision, revision);

    form.Deactivated();
    EXPECT_FALSE(form.View().open);
    EXPECT_EQ(game.state.speedLevel, 2);
}

// Open writes "Keine Einträge" for an empty log, while the trim box writes "0 Einträge" for the
// same case.
TEST_F(EventLogFormTest, EmptyLogSaysSo) {
    form.Open();
    EXPECT_EQ(form.View().countLabel, "Keine Einträge");
}

struct ClickCase {
    int16_t floor;
    int16_t column;
    bool moves;
};

// The field shows 8 columns and 10 floors, so centring subtracts 4 and 5: floor 3, column 12 puts
// the view at floor -2, column 8. The cases set the edges at floors -2 and 100 (taken) against -3
// and 101, and columns 1 and 101 against 0 and 102.
TEST_F(EventLogFormTest, ClickOnARowCentresThePlayFieldOnItsPosition) {
    // 8 columns and 10 floors visible.
    const PlayFieldSize playField{1000, 415};
    const ClickCase cases[] = {
        {3, 12, true},  {-2, 5, true},   {100, 101, true}, {0, 1, true},    {0, 0, false},
        {4, -3, false}, {101, 5, false}, {-3, 5, false},   {5, 102, false}, {-99, 7, false},
    };
    for (const ClickCase& c : cases) {
        // Each case starts from one entry and a view at 7 / 9, so an ignored click shows as an
        // unchanged view, no new scene and no sound.
        game.eventLog.Clear();
        AddLogEntryStamped(game, "Ort", "01.03.2024 12:00", 7, c.floor, c.column);
        game.viewFloor = 7;
        game.viewColumn = 9;
        const int scenes = t.frontend.scenesRendered;
        t.sound.played.clear();

        EXPECT_EQ(form.RowClicked(0, playField), c.moves) << c.floor << " / " << c.column;
        if (c.moves) {
            EXPECT_EQ(game.viewFloor, c.floor - 5);
            EXPECT_EQ(game.viewColumn, c.column - 4);
            EXPECT_EQ(t.frontend.scenesRendered, scenes + 1);
            EXPECT_EQ(Played("Klick.wav"), 1);
        } else {
            EXPECT_EQ(game.viewFloor, 7);
            EXPECT_EQ(game.viewColumn, 9);
            EXPECT_EQ(t.frontend.scenesRendered, scenes);
            EXPECT_TRUE(t.sound.played.empty());
        }
    }
}

TEST_F(EventLogFormTest, ClickBeyondTheRowsDoesNothing) {
    AddLogEntryStamped(game, "Ort", "01.03.2024 12:00", 7, 3, 12);
    game.viewFloor = 7;
    EXPECT_FALSE(form.RowClicked(1, {960, 400}));
    EXPECT_EQ(game.viewFloor, 7);
}

// From 150 entries, ticking keeps the newest hundred, "50" to "149", stores 1 and plays
// Mouseover.wav once.
TEST_F(EventLogFormTest, TrimBoxKeepsTheNewestHundredAndTheSetting) {
    Add(150);
    form.Open();
    form.TrimBoxClicked(true);
    EXPECT_EQ(game.settings.killLog, 1);
    EXPECT_TRUE(form.View().trimChecked);
    ASSERT_EQ(form.RowCount(), 100u);
    EXPECT_EQ(form.Row(0).text, "50");
    EXPECT_EQ(form.Row(99).text, "149");
    EXPECT_EQ(form.View().countLabel, "100 Einträge");
    EXPECT_EQ(Played("Mouseover.wav"), 1);

    // Unticking stores 0 and stops trimming, so five more entries bring the log to 105.
    form.TrimBoxClicked(false);
    EXPECT_EQ(game.settings.killLog, 0);
    Add(5);
    EXPECT_EQ(form.RowCount(), 105u);
}

TEST_F(EventLogFormTest, TrimBoxCountsFewRowsItsOwnWay) {
    const std::pair<int, const char*> cases[] = {{0, "0 Einträge"}, {1, "Ein Eintrag"}, {2, "2 Einträge"}};
    for (const auto& [rows, label] : cases) {
        game.eventLog.Clear();
        Add(rows);
        form.TrimBoxClicked(true);
        EXPECT_EQ(form.View().countLabel, label);
    }
}

TEST_F(EventLogFormTest, ClearingAsksAndClearsOnlyOnYes) {
    Add(3);
    form.Open();
    t.frontend.forcedAnswer = kResultNo;
    form.ClearButton();
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].title, "Ereignisse");
    EXPECT_EQ(t.frontend.messages[0].text, "Wirkliche alle Einträge in der Liste löschen?");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleYesNo | kStyleQuestion);
    EXPECT_EQ(form.RowCount(), 3u);
    EXPECT_EQ(form.View().countLabel, "3 Einträge");

    // Yes empties the log; Klick.wav is counted twice over the two presses.
    t.frontend.forcedAnswer = kResultYes;
    form.ClearButton();
    EXPECT_EQ(form.RowCount(), 0u);
    EXPECT_EQ(form.View().countLabel, "Keine Einträge");
    EXPECT_EQ(Played("Klick.wav"), 2);
}

TEST_F(EventLogFormTest, CloseButtonResumesTheGame) {
    form.Open();
    form.CloseButton();
    EXPECT_FALSE(form.View().open);
    EXPECT_EQ(game.state.speedLevel, 2);
    EXPECT_EQ(Played("Klick.wav"), 1);
}

// At 15 twips per pixel across and 12 down, the default 8805 by 6405 twips gives 587 by 533.75,
// shown as 534; the smallest, 7005 by 3996, gives 467 by 333.
TEST_F(EventLogFormTest, SizeIsRememberedInTwipsAndNeverBelowTheSmallest) {
    game.session.twipsPerPixelX = 15;
    game.session.twipsPerPixelY = 12;
    EXPECT_EQ(form.RememberedSize(), (WindowSize{587, 534})); // 8805 and 6405 twips
    EXPECT_EQ(form.SmallestSize(), (WindowSize{467, 333}));

    form.Resized({600, 500});
    EXPECT_FLOAT_EQ(game.settings.logfileWidth, 9000);
    EXPECT_FLOAT_EQ(game.settings.logfileHeight, 6000);
    EXPECT_EQ(form.RememberedSize(), (WindowSize{600, 500}));

    // A size below the smallest is stored as the smallest, 7005 by 3996 twips, and stored twips
    // below it are raised on reading too.
    form.Resized({100, 100});
    EXPECT_FLOAT_EQ(game.settings.logfileWidth, 7005);
    EXPECT_FLOAT_EQ(game.settings.logfileHeight, 3996);

    game.settings.logfileWidth = 10;
    game.settings.logfileHeight = 10;
    EXPECT_EQ(form.RememberedSize(), form.SmallestSize());
}

// With no minimum widths, doubling the first argument from 500 to 1000 doubles every column, 120,
// 347, 80 to 240, 693, 160.
TEST_F(EventLogFormTest, ColumnsKeepTheirShareOfTheList) {
    game.session.twipsPerPixelX = 15;
    const EventLogForm::ColumnSizes none{};
    const int wide = 10000;
    EXPECT_EQ(form.ColumnWidths(500, 500, wide, none), (EventLogForm::ColumnSizes{120, 347, 80}));
    EXPECT_EQ(form.ColumnWidths(1000, 500, wide, none), (EventLogForm::ColumnSizes{240, 693, 160}));
    EXPECT_EQ(form.ColumnWidths(300, 0, wide, none), (EventLogForm::ColumnSizes{120, 347, 80}));
    // A column never gets too narrow for its texts; the event column makes room for them while it can.
    EXPECT_EQ(form.ColumnWidths(250, 500, wide, {130, 0, 70}), (EventLogForm::ColumnSizes{130, 173, 70}));
    // With a third argument of 547 the widths fill it exactly, 135 + 332 + 80; with 300 the event
    // column stops at its minimum of 100, so the sum of 315 passes it.
    EXPECT_EQ(form.ColumnWidths(500, 500, 547, {135, 0, 60}), (EventLogForm::ColumnSizes{135, 332, 80}));
    EXPECT_EQ(form.ColumnWidths(500, 500, 300, {135, 100, 60}), (EventLogForm::ColumnSizes{135, 100, 80}));
}

} // namespace
} // namespace velmora
