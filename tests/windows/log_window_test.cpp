/*
 * Drives the event log window against a test game. Entries added with AddLogEntryStamped show as
 * rows of time, text and position, with an optional picture, under a German count label. SetUp
 * runs the game at speed 2 with pausing dialogs, and places a play field named picSpielfeld in the
 * shown main window. Open creates the window once and shows it on every call, so reopening tests
 * reuse the same window. The tests check the layout, that the newest row is in sight, that a row
 * click moves the view, trimming, clearing, the remembered size in twips, closing, help and
 * missing pictures.
 */
#include "windows/log_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "base/message_style.h"
#include "business/speed.h"
#include "support/qt_test_support.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace velmora {
namespace {

constexpr int kWaitMs = 2000;
// 8 columns and 10 floors of the grid fit on this play field.
constexpr QSize kPlayField{1000, 415};

class LogWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    Game& game = t.game;
    QWidget mainWindow;
    // SetUp gives this field its size; the row-click test expects the view placed by half the
    // floors and columns that fit on it.
    QWidget* picSpielfeld = new QWidget(&mainWindow);
    std::unique_ptr<FrmLogWindow> window;

    void SetUp() override {
        // killLog 0 leaves the trim box unchecked and the list whole. pauseDialogs 1 makes opening
        // the window stop the game, which the tests read as speedLevel falling from 2 to 0.
        game.settings.killLog = 0;
        game.settings.pauseDialogs = 1;
        SetSpeed(game, 2);
        picSpielfeld->setObjectName("picSpielfeld");
        picSpielfeld->setGeometry(QRect(QPoint(0, 0), kPlayField));
        testing::ShowAsMainWindow(t.game, mainWindow, QSize(1100, 500));
    }

    FrmLogWindow& Open() {
        // Created only once, so a later Open shows the same window with its rows, as the close
        // test needs.
        if (!window) window = std::make_unique<FrmLogWindow>(game, &mainWindow);
        window->ShowLog();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    template <class Widget> Widget* Find(const char* name) { return testing::FindChild<Widget>(window.get(), name); }
    QTreeView* List() { return Find<QTreeView>("lstLogfile"); }
    // Column 0 holds the time, 1 the event and 2 the position; this reads a cell's display text.
    QString Cell(int row, int column) { return List()->model()->index(row, column).data().toString(); }
    bool HasPicture(int row) {
        // A row counts as having a picture when its first column carries a non-null icon in the
        // decoration role.
        return !List()->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull();
    }
    QString CountLabel() { return Find<QLabel>("lblLogEntries")->text(); }
    void ClickRow(int row) {
        QTreeView* list = List();
        // Aims at the event column after scrolling the row into sight, so the click lands on that
        // row's visible rectangle.
        const QModelIndex index = list->model()->index(row, 1);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }
    // Texts are the indexes 0 upward, so after trimming, the first remaining text tells how many
    // of the oldest were dropped.
    void AddNumbered(int count) {
        for (int i = 0; i < count; ++i)
            AddLogEntryStamped(game, std::to_string(i), "01.03.2024 12:00", 0);
    }
    bool WaitUntilClosed() {
        return QTest::qWaitFor([&] { return !window->isVisible(); }, kWaitMs);
    }
    long Played(const std::string& name) const { return std::ranges::count(t.sound.played, name); }
};

TEST_F(LogWindowTest, ShowsTheRowsWithTheirPicturesAndTheCount) {
    // After the time stamp come the picture number and, optionally, floor and column. Row 0 gives
    // no position and shows an empty cell. Floor -1 shows as U1, so row 1 reads "U1 / 7".
    AddLogEntryStamped(game, "Die Gäste ziehen ein... 3 neue Gäste.", "05.03.2024 11:00", 6);
    AddLogEntryStamped(game, "Kiosk wurde gebaut.", "", 7, -1, 7);
    AddLogEntryStamped(game, "Monatsabrechnung", "05.03.2024 12:00", 0);
    AddLogEntryStamped(game, "aus einem fremden Spielstand", "05.03.2024 12:02", 42, 3, 12);
    Open();

    EXPECT_EQ(window->windowTitle(), "Ereignisse");
    EXPECT_FALSE(window->isModal());
    QAbstractItemModel* model = List()->model();
    ASSERT_EQ(model->rowCount(), 4);
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Zeit");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Ereignis");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Position");
    EXPECT_EQ(Cell(0, 0), "05.03.2024 11:00");
    EXPECT_EQ(Cell(0, 1), "Die Gäste ziehen ein... 3 neue Gäste.");
    EXPECT_EQ(Cell(0, 2), "");
    EXPECT_EQ(Cell(1, 0), "");
    EXPECT_EQ(Cell(1, 2), "U1 / 7");
    EXPECT_EQ(Cell(3, 2), "3 / 12");
    EXPECT_TRUE(HasPicture(0));
    EXPECT_TRUE(HasPicture(1));
    EXPECT_FALSE(HasPicture(2));
    EXPECT_FALSE(HasPicture(3));
    EXPECT_EQ(CountLabel(), "4 Einträge");
    EXPECT_EQ(Find<QLabel>("lblInfo")->text(),
              "Tipp: Sofern eine Position in der letzen Spalte angegeben ist, kannst du auf die Zeile klicken, um "
              "zum angegebenen Ort zu gelangen.");
    // With pauseDialogs set, opening stops the game: speed 2 from SetUp drops to 0.
    EXPECT_EQ(game.state.speedLevel, 0);
}

// A long entry wraps in the event column at the window's first size instead of being cut short.
TEST_F(LogWindowTest, ALongEntryIsShownWhole) {
    const std::string text = "Der Nahrungsmittel-LKW ist angekommen und hat 12.000 Einheiten Getränke, 8.000 Einheiten "
                             "Fleisch, 6.000 Einheiten Gemüse und 4.000 Einheiten Süßwaren in das Lager gebracht.";
    AddLogEntryStamped(game, text, "05.03.2024 11:00", 8);
    QTreeView* list = Open().findChild<QTreeView*>("lstLogfile");
    ASSERT_NE(list, nullptr);
    const QModelIndex index = list->model()->index(0, 1);
    const QRect cell = list->visualRect(index);
    ASSERT_GT(cell.width(), 0);
    // Measures the wrapped text 8 pixels narrower than the cell; the row must be at least as tall
    // as that text.
    const QRect needed =
        list->fontMetrics().boundingRect(QRect(0, 0, cell.width() - 8, 1000), Qt::TextWordWrap, ToQt(text));
    EXPECT_GE(cell.height(), needed.height()) << "the row is " << cell.height() << " pixels high";
}

TEST_F(LogWindowTest, OpensWithTheNewestRowInSightAndTheTrimSettingUnclicked) {
    // killLog -1 also shows a checked box. Opening must leave the setting as it is, and setting
    // the box must not play the click sound.
    game.settings.killLog = -1;
    AddNumbered(100);
    Open();
    QTreeView* list = List();
    const QRect last = list->visualRect(list->model()->index(99, 0));
    // The last of 100 rows must overlap the visible area, so the list opens scrolled to its end.
    EXPECT_TRUE(list->viewport()->rect().intersects(last));
    EXPECT_TRUE(Find<QCheckBox>("chkTrimLogfile")->isChecked());
    EXPECT_EQ(game.settings.killLog, -1);
    EXPECT_EQ(Played("Mouseover.wav"), 0);
}

TEST_F(LogWindowTest, NewEntriesAppearWhileItIsOpen) {
    AddNumbered(1);
    Open();
    EXPECT_EQ(CountLabel(), "Ein Eintrag");
    AddLogEntryStamped(game, "neu", "02.03.2024 10:00", 5);
    window->EventLogChanged();
    ASSERT_EQ(List()->model()->rowCount(), 2);
    EXPECT_EQ(Cell(1, 1), "neu");
    EXPECT_EQ(CountLabel(), "2 Einträge");
}

TEST_F(LogWindowTest, ClickOnARowWithAPositionMovesTheView) {
    AddLogEntryStamped(game, "Kein Ort", "05.03.2024 11:00", 6);
    // A position of 0 / 0 counts like none at all: clicking it and the row without a place moves
    // nothing, renders no scene and plays no sound.
    AddLogEntryStamped(game, "Außerhalb", "05.03.2024 11:00", 7, 0, 0);
    AddLogEntryStamped(game, "Kiosk wurde gebaut.", "05.03.2024 11:02", 7, 30, 12);
    game.viewFloor = 7;
    game.viewColumn = 9;
    Open();

    for (int row : {0, 1}) {
        ClickRow(row);
        EXPECT_EQ(game.viewFloor, 7) << row;
        EXPECT_EQ(game.viewColumn, 9) << row;
    }
    EXPECT_EQ(t.frontend.scenesRendered, 0);
    EXPECT_EQ(Played("Klick.wav"), 0);

    ClickRow(2);
    // The clicked place lands in the middle: floor 30 minus half of the 10 floors that fit gives
    // 25, and column 12 minus half of the 8 columns gives 8.
    EXPECT_EQ(game.viewFloor, 30 - 5);
    EXPECT_EQ(game.viewColumn, 12 - 4);
    EXPECT_EQ(t.frontend.scenesRendered, 1);
    EXPECT_EQ(Played("Klick.wav"), 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(LogWindowTest, TrimBoxTrimsTheListAndKeepsTheSetting) {
    AddNumbered(150);
    Open();
    QCheckBox* box = Find<QCheckBox>("chkTrimLogfile");
    ASSERT_FALSE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(game.settings.killLog, 1);
    // Checking the box drops the oldest entries: of 150, indexes 50 to 149 stay, so the first row
    // reads 50.
    ASSERT_EQ(List()->model()->rowCount(), 100);
    EXPECT_EQ(Cell(0, 1), "50");
    EXPECT_EQ(CountLabel(), "100 Einträge");
    EXPECT_EQ(Played("Mouseover.wav"), 1);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    // Unchecking only resets the setting to 0; the dropped rows do not come back.
    EXPECT_EQ(game.settings.killLog, 0);
    EXPECT_EQ(List()->model()->rowCount(), 100);
}

TEST_F(LogWindowTest, ClearingTakesAYes) {
    AddNumbered(3);
    Open();
    QPushButton* clear = Find<QPushButton>("cmdClearList");
    // A forced No leaves the three rows; only a Yes empties both the list and the game's event
    // log.
    t.frontend.forcedAnswer = kResultNo;
    QTest::mouseClick(clear, Qt::LeftButton);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].title, "Ereignisse");
    EXPECT_EQ(t.frontend.messages[0].text, "Wirkliche alle Einträge in der Liste löschen?");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleYesNo | kStyleQuestion);
    EXPECT_EQ(List()->model()->rowCount(), 3);

    t.frontend.forcedAnswer = kResultYes;
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_EQ(game.eventLog.Count(), 0u);
    EXPECT_EQ(CountLabel(), "Keine Einträge");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(LogWindowTest, OpensAtTheRememberedSizeAndRemembersANewOne) {
    // At 15 twips per pixel, 9000 x 6000 twips open as 600 x 400 pixels.
    game.session.twipsPerPixelX = 15;
    game.session.twipsPerPixelY = 15;
    game.settings.logfileWidth = 9000;
    game.settings.logfileHeight = 6000;
    Open();
    EXPECT_EQ(window->size(), QSize(600, 400));
    const int eventColumn = List()->header()->sectionSize(1);
    const int listWidth = List()->width();

    window->resize(900, 500);
    // 900 x 500 pixels are stored as 13500 x 7500 twips. The test waits because the setting
    // changes only once the resize has been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.settings.logfileWidth == 13500; }, 2000));
    EXPECT_FLOAT_EQ(game.settings.logfileWidth, 13500);
    EXPECT_FLOAT_EQ(game.settings.logfileHeight, 7500);
    // The columns keep their share of the list.
    EXPECT_NEAR(List()->header()->sectionSize(1), eventColumn * List()->width() / double(listWidth), 1.0);

    // Never below 7000 x 4000 twips.
    window->resize(100, 100);
    // 7000 / 15 rounds up to 467 and 4000 / 15 to 267, so a 100 x 100 request ends at least that
    // large, and the stored twips follow the size actually reached.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.settings.logfileWidth < 13500; }, 2000));
    EXPECT_GE(window->width(), 467);
    EXPECT_GE(window->height(), 267);
    EXPECT_FLOAT_EQ(game.settings.logfileWidth, window->width() * 15.0f);
    EXPECT_FLOAT_EQ(game.settings.logfileHeight, window->height() * 15.0f);
}

TEST_F(LogWindowTest, CloseButtonHidesItAndTheGameGoesOn) {
    Open();
    QTest::mouseClick(Find<QPushButton>("cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    // The close button restores speed 2 and plays one click sound.
    EXPECT_EQ(game.state.speedLevel, 2);
    EXPECT_EQ(Played("Klick.wav"), 1);

    // Still loaded: it opens again with its rows.
    AddNumbered(2);
    window->EventLogChanged();
    Open();
    EXPECT_EQ(List()->model()->rowCount(), 2);
    EXPECT_EQ(game.state.speedLevel, 0);
}

TEST_F(LogWindowTest, TurningToAnotherWindowHidesIt) {
    Open();
    // Leaving for the main window hides the log silently and lets the game run at speed 2 again.
    testing::ClickInto(mainWindow);
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_EQ(game.state.speedLevel, 2);
    EXPECT_TRUE(t.sound.played.empty());
}

TEST_F(LogWindowTest, F1OpensTheReadme) {
    Open();
    QTest::keyClick(List(), Qt::Key_F1);
    ASSERT_EQ(t.shell.opened.size(), 1u);
    // F1 on the list opens the readme in the program folder, not a page of its own.
    EXPECT_EQ(t.shell.opened[0], (game.folders.programFolder / "Readme" / "_Readme.htm").string());
}

TEST_F(LogWindowTest, MissingPicturesAreLoggedAndTheWindowStillWorks) {
    const testing::ScratchFolder folder("velmora-log-window-test-");
    // An empty scratch folder as the program folder leaves no picture file. The error line names
    // the window and the missing file, and the row still shows, without an icon.
    game.folders.programFolder = folder.path();
    std::vector<std::string> lines;
    game.startupLog.SetWindowSink([&](const std::string& line) { lines.push_back(line); });
    AddLogEntryStamped(game, "Kiosk wurde gebaut.", "05.03.2024 11:02", 7, 3, 12);
    Open();
    EXPECT_NE(std::ranges::find(lines, "error in frmLogWindow: 0: Das Bild \"logs/7.gif\" fehlt."), lines.end());
    EXPECT_EQ(List()->model()->rowCount(), 1);
    EXPECT_FALSE(HasPicture(0));
}

TEST_F(LogWindowTest, EveryCaptionFitsItsControl) {
    AddNumbered(100);
    // Floor -2 and column 100 make a long position text, and the late time stamp a wide one, to
    // stretch columns 0 and 2.
    AddLogEntryStamped(game, "Kiosk wurde gebaut.", "28.12.2024 23:58", 7, -2, 100);
    Open();
    for (const char* name : {"cmdClearList", "cmdClose"}) {
        QPushButton* button = Find<QPushButton>(name);
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
    }
    QCheckBox* box = Find<QCheckBox>("chkTrimLogfile");
    EXPECT_GE(box->width(), box->sizeHint().width());
    QLabel* count = Find<QLabel>("lblLogEntries");
    EXPECT_GE(count->width(), count->sizeHint().width());
    QLabel* tip = Find<QLabel>("lblInfo");
    // The tip label wraps, so its height is checked against heightForWidth instead of its width
    // against a size hint.
    EXPECT_GE(tip->height(), tip->heightForWidth(tip->width()));
    QHeaderView* header = List()->header();
    for (int column = 0; column < header->count(); ++column)
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
    // The time stamps with their pictures and the positions show in full.
    const QAbstractItemView* rows = List();
    for (int column : {0, 2})
        EXPECT_GE(header->sectionSize(column), rows->sizeHintForColumn(column)) << column;
}

} // namespace
} // namespace velmora
