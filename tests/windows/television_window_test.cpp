// frmFernseher on Qt's offscreen platform: the shaped set with its static and hiss, every shipped programme
// played to its end with its frames and caption, and switching off by the power button, by Escape and by
// turning to another window, each leaving the scratch folder empty.
#include "windows/television_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "guidance/tv_test_programmes.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using velmora::testing::FindChild;
using velmora::testing::FolderNames;
using velmora::testing::TemporaryHome;
using velmora::testing::TestGame;

// Timeout in milliseconds for each wait in these tests. WatchToTheEnd allows four times this, 20
// seconds, for a whole programme.
constexpr int kWaitMs = 5000;
// Passed to SetFrameDelayOverride so that both shipped programmes finish well inside
// WatchToTheEnd's 20-second limit.
constexpr int kQuickFrames = 20; // milliseconds per frame for whole programmes

// Each test gets a fresh game whose data folder is a temporary home, a shown main window, and a
// television parented to that window. The scratch "Movies" folder and every logged error line can
// then be checked per test.
class TelevisionWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder points at the temporary home, so the frames a programme unpacks land in
        // Movies() and can be checked for leftovers.
        t.game.folders.dataFolder = home.DataFolder();
        fs::create_directories(home.DataFolder());
        // Every line sent to the window sink is collected, so tests can assert that nothing was
        // logged.
        t.game.startupLog.SetWindowSink([this](const std::string& line) { log.push_back(line); });
        mainWindow = std::make_unique<QWidget>();
        testing::ShowAsMainWindow(t.game, *mainWindow);
        // Created after the main window is shown, with that window as its Qt parent. Destroying
        // mainWindow deletes it, so the test never deletes tv itself.
        tv = new FrmFernseher(t.game, mainWindow.get());
    }
    void Open() {
        tv->ShowTelevision();
        // A fatal assertion inside a void helper only returns from the helper, so a test calling
        // Open keeps running after a failure here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(tv));
    }
    QImage Screen() const { return FindChild<QLabel>(tv, "glotze")->pixmap().toImage(); }
    QString Caption() const { return FindChild<QLabel>(tv, "lblProgramm")->text(); }
    fs::path Movies() const { return home.DataFolder() / "Movies"; }
    fs::path Shipped(const char* name) const { return t.game.folders.DataFile("Images") / name; }
    // Counts how often a file name appears in the played list. Tests compare this against a
    // running count, for example one hiss on opening plus one per finished programme.
    int Played(const std::string& sound) const {
        return static_cast<int>(std::count(t.sound.played.begin(), t.sound.played.end(), sound));
    }
    // Matches one exact recorded call string, such as "stop:3".
    bool Called(const std::string& call) const {
        return std::find(t.sound.slotCalls.begin(), t.sound.slotCalls.end(), call) != t.sound.slotCalls.end();
    }
    // The distinct pictures the screen shows until the programme is over.
    int WatchToTheEnd() {
        std::vector<QImage> seen;
        // qWaitFor processes events between polls, so the programme's timer keeps advancing frames
        // while the lambda samples the screen.
        const bool ended = QTest::qWaitFor(
            [&] {
                const QImage now = Screen();
                // Only pictures shown while the programme is playing count, so the static that
                // returns afterwards is never added. Equal QImages compare by pixels, so a
                // repeated frame counts once.
                if (tv->ProgrammePlaying() && std::find(seen.begin(), seen.end(), now) == seen.end())
                    seen.push_back(now);
                return !tv->ProgrammePlaying();
            },
            kWaitMs * 4);
        // EXPECT rather than ASSERT, so the caller still receives the count when the end never
        // comes.
        EXPECT_TRUE(ended);
        return static_cast<int>(seen.size());
    }

    TemporaryHome home;
    TestGame t;
    std::vector<std::string> log;
    std::unique_ptr<QWidget> mainWindow;
    FrmFernseher* tv = nullptr; // owned by the main window
};

TEST_F(TelevisionWindowTest, OpensAsAShapedSetWithHissAndLivelyStatic) {
    Open();
    EXPECT_EQ(tv->size(), QSize(290, 180));
    EXPECT_EQ(FindChild<QWidget>(tv, "glotze")->geometry(), QRect(17, 33, 150, 100));
    EXPECT_EQ(FindChild<QWidget>(tv, "imgEnde")->geometry(), QRect(19, 140, 49, 17));
    // (92, 83) is the centre of the 150×100 screen at (17, 33). The corner (0, 0) lies outside the
    // shaped outline.
    const QRegion mask = tv->mask();
    EXPECT_TRUE(mask.contains(QPoint(92, 83)));
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    for (const char* name : {"glotze", "imgEnde", "lblProgramm"})
        EXPECT_TRUE(QRegion(FindChild<QWidget>(tv, name)->geometry()).subtracted(mask).isEmpty()) << name;

    EXPECT_EQ(t.sound.played, std::vector<std::string>{"rauschen.ogg"});
    // Opening starts only the hiss, in slot 3, and shows no caption.
    EXPECT_TRUE(t.sound.SlotIsPlaying(3));
    EXPECT_EQ(Caption(), "");
    const QImage first = Screen();
    ASSERT_EQ(first.size(), QSize(150, 100));
    // The static is animated, so within the timeout some later picture must differ from the first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Screen() != first; }, kWaitMs));
    // Gtest evaluates the streamed message only when the check fails. log.front() is therefore
    // read only when the log is not empty.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(TelevisionWindowTest, OddRowsOfTheStaticAreAThirdAsBright) {
    Open();
    // Grayscale8 has one byte per pixel. Even rows sum into sum[0] and odd rows into sum[1], so if
    // even rows average 150, odd rows should average about 50.
    const QImage screen = Screen().convertToFormat(QImage::Format_Grayscale8);
    double sum[2] = {0, 0};
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            sum[y % 2] += screen.constScanLine(y)[x];
    EXPECT_NEAR(sum[1] / sum[0], 1.0 / 3.0, 0.03);
}

TEST_F(TelevisionWindowTest, PlaysEachShippedProgrammeWithItsCaptionAndLeavesNothingBehind) {
    struct Case {
        const char* file;
        const char* firstFrame;
        const char* caption;
    };
    Open();
    tv->SetFrameDelayOverride(kQuickFrames);
    // Starts at 1, the hiss played on opening. After each programme it must have risen by exactly
    // one.
    int hisses = Played("rauschen.ogg");
    for (const Case& c : {Case{"Nachrichten.vid", "Nachrichten01.png", "Derzeitiges Programm: Nachrichten"},
                          Case{"Wetter.vid", "Wetter01.png", "Derzeitiges Programm: Wetterbericht"}}) {
        SCOPED_TRACE(c.file);
        // Cleared so that only the calls made by this programme are compared below.
        t.sound.slotCalls.clear();
        ASSERT_TRUE(tv->PlayProgramme(Shipped(c.file)));
        // The first frame is already unpacked into the scratch folder and on screen when
        // PlayProgramme returns.
        EXPECT_EQ(Screen(), QImage(QString::fromStdString((Movies() / c.firstFrame).string())));
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_EQ(t.sound.slotCalls, std::vector<std::string>{"fade:3:333"});
        // A second start while a programme is running is refused.
        EXPECT_FALSE(tv->PlayProgramme(Shipped(c.file)));

        EXPECT_GE(WatchToTheEnd(), 10);
        EXPECT_EQ(Caption(), "");
        // Ending the programme empties the scratch folder, and the hiss starts again.
        EXPECT_TRUE(FolderNames(Movies()).empty());
        EXPECT_EQ(Played("rauschen.ogg"), ++hisses);
        EXPECT_TRUE(t.sound.SlotIsPlaying(3));
        // Static again.
        const QImage after = Screen();
        EXPECT_EQ(after.size(), QSize(150, 100));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Screen() != after; }, kWaitMs));
    }
    EXPECT_TRUE(tv->isVisible());
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(TelevisionWindowTest, ThePowerButtonSwitchesOffInTheMiddleOfAProgramme) {
    t.Found();
    Open();
    // Opening the set gives speed level 0. Every way of switching off tested below leaves it at 2.
    EXPECT_EQ(t.game.state.speedLevel, 0);
    ASSERT_TRUE(tv->PlayProgramme(Shipped("Nachrichten.vid")));
    EXPECT_FALSE(FolderNames(Movies()).empty());
    QTest::mouseClick(FindChild<QPushButton>(tv, "imgEnde"), Qt::LeftButton);
    EXPECT_FALSE(tv->isVisible());
    EXPECT_FALSE(tv->ProgrammePlaying());
    EXPECT_EQ(Played("Fomp.ogg"), 1);
    EXPECT_TRUE(Called("stop:3"));
    EXPECT_TRUE(FolderNames(Movies()).empty());
    EXPECT_EQ(t.game.state.speedLevel, 2);
    // Once switched off, the set refuses programmes until it is opened again.
    EXPECT_FALSE(tv->PlayProgramme(Shipped("Nachrichten.vid")));
}

TEST_F(TelevisionWindowTest, TurningToAnotherWindowOrEscapeSwitchesOffWithoutAClick) {
    t.Found();
    // Both ways run in one fixture, so Open must reopen a set that has already been switched off
    // once.
    for (const char* how : {"another window", "Escape"}) {
        SCOPED_TRACE(how);
        Open();
        ASSERT_TRUE(tv->PlayProgramme(Shipped("Wetter.vid")));
        if (std::string(how) == "Escape") {
            QTest::keyClick(tv, Qt::Key_Escape);
        } else {
            testing::ClickInto(*mainWindow);
        }
        // Losing activation closes the window through events, not at once, so the test waits.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tv->isVisible(); }, kWaitMs));
        EXPECT_FALSE(tv->ProgrammePlaying());
        EXPECT_TRUE(FolderNames(Movies()).empty());
        EXPECT_FALSE(t.sound.SlotIsPlaying(3));
        EXPECT_EQ(t.game.state.speedLevel, 2);
    }
    // Only the power button plays "Fomp.ogg". Escape and turning to another window stay silent.
    EXPECT_EQ(Played("Fomp.ogg"), 0);
}

TEST_F(TelevisionWindowTest, ABrokenProgrammeIsLoggedAndTheStaticGoesOn) {
    Open();
    // Written outside the shipped Images folder, under the temporary home.
    velmora::testing::WriteFile(home.path() / "Kaputt.vid", "VP\x09Kaputt.in");
    EXPECT_FALSE(tv->PlayProgramme(home.path() / "Kaputt.vid"));
    EXPECT_FALSE(tv->ProgrammePlaying());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "error in frmFernseher: 0: Das Programm \"Kaputt.vid\" hat kein Drehbuch.");
    // A failed start makes no sound-slot calls at all, so the hiss is never faded.
    EXPECT_TRUE(t.sound.slotCalls.empty());
    const QImage now = Screen();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Screen() != now; }, kWaitMs));
}

TEST_F(TelevisionWindowTest, DraggedByTheCabinetOrTheScreen) {
    Open();
    const QPoint start = tv->pos();
    // (230, 100) is on the cabinet, right of the screen's 17..167 range. Dragging 20 right and 10
    // down moves the window by (20, 10).
    QTest::mousePress(tv, Qt::LeftButton, {}, QPoint(230, 100));
    QTest::mouseMove(tv, QPoint(250, 110));
    QTest::mouseRelease(tv, Qt::LeftButton, {}, QPoint(250, 110));
    EXPECT_EQ(tv->pos(), start + QPoint(20, 10));
    auto* screen = FindChild<QLabel>(tv, "glotze");
    // Drags on the screen label also move the set. Its move of (−10, +20) adds to the first,
    // giving start + (10, 30).
    QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(screen, QPoint(40, 70));
    QTest::mouseRelease(screen, Qt::LeftButton, {}, QPoint(40, 70));
    EXPECT_EQ(tv->pos(), start + QPoint(10, 30));
    EXPECT_TRUE(tv->isVisible());
}

} // namespace
} // namespace velmora
