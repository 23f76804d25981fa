// The game itself, started as a player starts it, on the X server of the tests: one instance at a
// time, and a hotel that survives quitting and starting again.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "base/text.h"
#include "core/game.h"
#include "graphics/play_field_surface_window.h"
#include "graphics/scene_layout.h"
#include "persistence/savegame_format.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kStartMs = 60000;
constexpr int kEndMs = 30000;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameProcessTest : public ::testing::Test {
protected:
    testing::TemporaryHome home;

    void SetUp() override {
        if (!testing::DisplayAvailable()) GTEST_SKIP() << "no X server";
    }
    fs::path StartLog() const { return home.DataFolder() / "start.log"; }
    fs::path Autosave() const { return home.DataFolder() / "Save" / "autosave.sav"; }

    void Start(QProcess& game) {
        fs::remove(StartLog()); // the last run's lines must not pass for this one's
        game.setProgram(QString::fromStdString((fs::path(VELMORA_PROGRAM_DIR) / "velmora").string()));
        game.setArguments({"NOCHECK", "NOSOUND"});
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start();
        ASSERT_TRUE(game.waitForStarted(kEndMs));
    }
    // Until the start-up's last line stands in start.log.
    bool Loaded(QProcess& game) {
        return QTest::qWaitFor(
            [&] {
                return game.state() == QProcess::Running &&
                       ReadText(StartLog()).find("Velmora wurde erfolgreich geladen.") != std::string::npos;
            },
            kStartMs);
    }
    // Ended as the desktop ends a program when the player logs out.
    static void EndBySignal(QProcess& game) {
        game.terminate();
        ASSERT_TRUE(game.waitForFinished(kEndMs));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
    }
    void WriteAutosave(const std::string& hotelName) {
        testing::TestGame t;
        t.game.folders.dataFolder = home.DataFolder();
        t.game.folders.saveFolder = home.DataFolder() / "Save";
        fs::create_directories(t.game.folders.saveFolder);
        t.Found(2, 1, hotelName);
        ASSERT_TRUE(SaveGame(t.game, Autosave()));
    }
    std::string AutosaveHotel() {
        testing::TestGame t;
        t.game.folders.saveFolder = home.DataFolder() / "Save";
        if (!LoadGame(t.game, Autosave()).ok) return "";
        return Trim(t.game.state.hotelName);
    }
};

TEST_F(GameProcessTest, ASecondGameEndsAtOnceAndTheFirstPlaysOn) {
    QProcess first, second;
    Start(first);
    ASSERT_TRUE(Loaded(first));
    // The main window writes its own lines while it loads, between the start-up's.
    const std::string log = ReadText(StartLog());
    std::size_t at = 0;
    for (const char* line :
         {"Programmoberfläche wird vorbereitet...", "Mausrad aktivieren...", "Bereite Icons vor...",
          "Lade Logfile-Fenster...", "OpenGL wird initialisiert...", "Velmora wurde erfolgreich geladen."}) {
        at = log.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << " missing or out of order in:\n" << log;
    }
    EXPECT_EQ(log.find("error in "), std::string::npos) << log; // the helper library and every picture loaded
    Start(second);
    ASSERT_TRUE(second.waitForFinished(kEndMs));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EndBySignal(first);
    EXPECT_NE(ReadText(home.DataFolder() / "settings.ini").find("AppStarted=1"), std::string::npos);
}

TEST_F(GameProcessTest, QuittingSavesTheHotelAndTheNextStartRestoresIt) {
    WriteAutosave("Haus Test");
    const auto written = fs::last_write_time(Autosave());
    for (int run = 0; run < 2; ++run) {
        QProcess game;
        Start(game);
        ASSERT_TRUE(Loaded(game));
        EndBySignal(game);
        // Only a restored hotel is written again at the end.
        EXPECT_GT(fs::last_write_time(Autosave()), written) << "run " << run << ":\n" << ReadText(StartLog());
        EXPECT_EQ(AutosaveHotel(), "Haus Test") << "run " << run;
        EXPECT_TRUE(fs::exists(home.DataFolder() / "settings.ini"));
    }
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// The same hotel at the same moment gives the same picture: pixel for pixel between two runs, and within a
// small tolerance of the picture stored with the tests (an evening at 22:40, so the night shade shows).
class GameScreenshotTest : public GameProcessTest {
protected:
    QImage Shoot(const std::string& name) {
        const auto file = home.path() / name;
        QProcess game;
        game.setProgram(QString::fromStdString((fs::path(VELMORA_PROGRAM_DIR) / "velmora").string()));
        game.setArguments({"--seed", "5", "--load",
                           QString::fromStdString((fs::path(VELMORA_TEST_FIXTURES) / "hotel_evening.sav").string()),
                           "--screenshot", QString::fromStdString(file.string()), "--size", "1000x640", "NOCHECK",
                           "NOSOUND"});
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start();
        EXPECT_TRUE(game.waitForFinished(kStartMs));
        EXPECT_EQ(game.exitCode(), 0);
        return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
    }
};

// Where the play field lies in the shot of a 1000 x 640 window, and the hotel of the shot.
const QRect kField(0, 84, 986, 507);

QColor Darkened(const QColor& colour, double brightness) {
    return QColor::fromRgbF(static_cast<float>(colour.redF() * brightness),
                            static_cast<float>(colour.greenF() * brightness),
                            static_cast<float>(colour.blueF() * brightness));
}

void ExpectNear(const QColor& actual, const QColor& expected, const char* what) {
    EXPECT_NEAR(actual.red(), expected.red(), 3) << what;
    EXPECT_NEAR(actual.green(), expected.green(), 3) << what;
    EXPECT_NEAR(actual.blue(), expected.blue(), 3) << what;
}

long PixelsUnlike(const QImage& a, const QImage& b, const QRect& area) {
    long differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 24)
                ++differing;
        }
    return differing;
}

QImage StoredShot() {
    return QImage(QString::fromStdString((fs::path(VELMORA_TEST_FIXTURES) / "hotel_evening.png").string()))
        .convertToFormat(QImage::Format_RGB32);
}

// Where the window's top-left corner lies on the screen: the place where the window's menu bar and toolbar,
// which look the same whatever the hotel, match the stored picture's. Without a window manager that is the
// screen's corner; a window manager puts a frame around the window and may place it anywhere.
std::optional<QPoint> FindWindow(const QImage& screen, const QImage& stored) {
    const QRect bars(0, 0, 400, 80);
    const auto unlikeIn = [&](QPoint at, int step, long enough) {
        long unlike = 0;
        for (int y = bars.top(); y <= bars.bottom() && unlike <= enough; y += step) {
            const auto* a = reinterpret_cast<const QRgb*>(screen.constScanLine(at.y() + y)) + at.x();
            const auto* b = reinterpret_cast<const QRgb*>(stored.constScanLine(y));
            for (int x = bars.left(); x <= bars.right(); x += step)
                if (std::abs(qGray(a[x]) - qGray(b[x])) > 24) ++unlike;
        }
        return unlike;
    };
    for (int dy = 0; dy + stored.height() <= screen.height(); ++dy)
        for (int dx = 0; dx + stored.width() <= screen.width(); ++dx) {
            // A coarse look first (a pixel in 400 of the bars), the close one only where that matches.
            if (unlikeIn({dx, dy}, 20, 4) > 4) continue;
            if (unlikeIn({dx, dy}, 2, 200) <= 200) return QPoint(dx, dy);
        }
    return std::nullopt;
}

// The hotel restored at start is drawn in the window the player sees, without a click: the screen itself,
// read back from the X server, shows the stored picture's play field.
TEST_F(GameScreenshotTest, TheLiveWindowShowsTheRestoredHotelAtOnce) {
    fs::create_directories(Autosave().parent_path());
    fs::copy_file(fs::path(VELMORA_TEST_FIXTURES) / "hotel_evening.sav", Autosave());
    std::ofstream(home.DataFolder() / "settings.ini") << "[Velmora]\r\nAppStarted=1\r\n";
    QProcess game;
    game.setProgram(QString::fromStdString((fs::path(VELMORA_PROGRAM_DIR) / "velmora").string()));
    game.setArguments({"--seed", "5", "--size", "1000x640", "NOCHECK", "NOSOUND"});
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    fs::remove(StartLog());
    game.start();
    ASSERT_TRUE(game.waitForStarted(kEndMs));
    ASSERT_TRUE(Loaded(game));
    const QImage stored = StoredShot();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    long differing = 0;
    const bool drawn = QTest::qWaitFor(
        [&] {
            const QImage screenShot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            // Without a window manager the window stands at the screen's top-left corner; a window manager
            // puts its frame around it.
            const std::optional<QPoint> at = FindWindow(screenShot, stored);
            if (!at) return false;
            const QImage shown = screenShot.copy(QRect(*at, stored.size()));
            differing = PixelsUnlike(shown, stored, kField);
            return differing < kField.width() * kField.height() / 200;
        },
        kStartMs / 3);
    EXPECT_TRUE(drawn) << differing << " pixels of the field unlike the stored picture";
    EndBySignal(game);
}

TEST_F(GameScreenshotTest, AKnownHotelLooksTheSameEveryTime) {
    const QImage first = Shoot("first.png");
    ASSERT_FALSE(first.isNull());
    const QImage second = Shoot("second.png");
    EXPECT_EQ(first, second);

    const QImage stored = StoredShot();
    ASSERT_EQ(first.size(), stored.size());
    const long differing = PixelsUnlike(first, stored, first.rect());
    EXPECT_LT(differing, first.width() * first.height() / 200) << "pixels unlike the stored picture";

    testing::TestGame hotel;
    ASSERT_TRUE(LoadGame(hotel.game, fs::path(VELMORA_TEST_FIXTURES) / "hotel_evening.sav").ok);
    const Game& game = hotel.game;
    const SceneView view = ClampSceneView(hotel.game, kField.width(), kField.height());
    const double brightness = 1 - NightShade(game.state, game.tables);
    ASSERT_LT(brightness, 0.6) << "the shot is taken at night";
    // A cell's pixel in the shot, dx and dy from its top-left corner.
    const auto at = [&](int floor, int column, int dx, int dy) {
        return first.pixelColor(kField.left() + (column - game.viewColumn) * kCellWidth + dx,
                                kField.top() + view.baseY - (floor - game.viewFloor + 1) * kCellHeight + dy);
    };
    const QColor sky(kSkyRed, kSkyGreen, kSkyBlue);
    const int high = game.viewFloor + view.visibleFloors - 2;
    ExpectNear(at(high, 3, 60, 20), Darkened(sky, brightness), "the sky under the night shade");

    // The single and double rooms of the first floor, drawn from their pictures: a free one under the night
    // shade, an occupied one with its lights on, brighter than the shade would leave it.
    const std::map<int32_t, std::string> pictures{{kSingleRoom, "single"}, {kDoubleRoom, "double"}};
    int lit = 0;
    const int lastShown = std::min<int>(game.state.landWidth, game.viewColumn + view.visibleColumns - 1);
    for (int column = 1; column <= lastShown; ++column) {
        if (!pictures.count(game.grid.roomGrid(1, column))) continue;
        const bool occupied = game.grid.occupiedGrid(1, column) != 0;
        const std::string name =
            pictures.at(game.grid.roomGrid(1, column)) + (occupied ? "_occupied" : "_free") + ".png";
        const QImage room(
            QString::fromStdString((fs::path(VELMORA_PROGRAM_DIR) / "Data/Images/Rooms" / name).string()));
        ASSERT_FALSE(room.isNull()) << name;
        for (const QPoint spot : {QPoint(30, 25), QPoint(90, 12), QPoint(60, 35)}) {
            const QColor shown = at(1, column, spot.x(), spot.y());
            const QColor shaded = Darkened(room.pixelColor(spot), brightness);
            if (occupied)
                EXPECT_GT(shown.lightness(), shaded.lightness() * 13 / 10) << name << " in column " << column;
            else
                ExpectNear(shown, shaded, name.c_str());
        }
        lit += occupied ? 1 : 0;
    }
    EXPECT_GT(lit, 0) << "the hotel has guests on the first floor";

    // The money, right-aligned at 160 pixels in the bar with its baseline at 130: its dark pixels end there.
    int rightmost = 0;
    for (int y = kField.top() + 116; y <= kField.top() + 134; ++y)
        for (int x = 10; x < 180; ++x)
            if (first.pixelColor(x, y).lightness() < 100) rightmost = std::max(rightmost, x);
    EXPECT_GE(rightmost, 152);
    EXPECT_LE(rightmost, 160);
}

} // namespace
} // namespace velmora
