// The game's windows handing over to each other as a player meets them, with real clicks and keys on the
// real windows: the game opening a window while another closes, the player clicking from one window into
// another, double clicks on the toolbar, the manager beside it all, a lost game. Each handover runs ten
// times in a row; ctest runs this suite on the X server of the tests and once more under a window manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "audio/sound_system.h"
#include "business/mishaps.h"
#include "business/speed.h"
#include "graphics/info_bar_layout.h"
#include "graphics/play_field_surface_window.h"
#include "graphics/scene_layout.h"
#include "hotel/new_hotel.h"
#include "mainwindow/game_windows_qt.h"
#include "mainwindow/main_window.h"
#include "support/fake_audio_library.h"
#include "support/qt_test_support.h"
#include "support/windowed_game.h"
#include "windows/window_activation_qt.h"

namespace velmora {
namespace {

constexpr int kRounds = 10;
constexpr int kWaitMs = 5000;
constexpr int kAskAgainMs = 200; // how long the main window waits for the keyboard before it asks again
constexpr int kSettleMs = 1000;  // what a window manager may take to hand the focus over

// Answers the game's questions as a player who agrees, and plays the new-hotel dialog through: the first
// chain, a name, "Weiter". It looks for them while a test waits.
class Player : public QObject {
public:
    explicit Player(QObject* parent) : QObject(parent) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
        timer_.start();
    }

private:
    static QPushButton* Button(QWidget* window, const QString& name) { return window->findChild<QPushButton*>(name); }
    // The click comes from the event loop, not from the timer's own call: a question the click opens waits in
    // a loop of its own, and a timer whose call has not returned does not fire again.
    void Click(QPushButton* button) {
        if (!button) return;
        clicking_ = true;
        QTimer::singleShot(0, button, [this, button] {
            clicking_ = false;
            button->click();
        });
    }
    void Act() {
        QWidget* modal = QApplication::activeModalWidget();
        if (clicking_ || !modal || !modal->isVisible()) return;
        if (modal->objectName() == "frmMyMsgBox") {
            // The first button agrees: "Ja" or "OK".
            Click(Button(modal, "cmdButtons1"));
        } else if (modal->objectName() == "frmNewHotel") {
            auto* name = modal->findChild<QLineEdit*>("txtHotelname");
            if (name && name->isVisible()) {
                name->setText("Haus am See");
                Click(Button(modal, "cmdBuildHotel"));
            } else {
                Click(Button(modal, "picKette0"));
            }
        }
    }
    QTimer timer_;
    bool clicking_ = false;
};

class WindowHandoverTest : public ::testing::Test {
protected:
    testing::WindowedGame shown;
    Game& game = shown.game;
    FakeAudioLibrary library;
    SoundSystem sound{library};
    std::unique_ptr<GameWindows> windows;
    FrmSpielfeld* main = nullptr;

    void SetUp() override {
        if (!testing::DisplayAvailable()) GTEST_SKIP() << "no X server";
        sound.Attach(game);
        sound.LoadSoundConfig();
        sound.InitAudio();
        game.settings.pauseDialogs = 1;
        ASSERT_EQ(shown.Show(QSize(1000, 640)), "");
        main = shown.window.get();
        windows = std::make_unique<GameWindows>(GameWindows::Places{game, *main, shown.frontend, &sound, nullptr, {}});
        shown.opener.target = windows.get();
        shown.frontend.SetWindowOpener(windows.get());
        game.state.hotelName = "Haus Test";
        game.state.hotelChain = 1;
        game.state.difficulty = 1;
        NewHotel(game);
        main->RefreshCommandStates();
        // The window system may still be busy with the window just shown (or a test's window just gone): the
        // main window asks for the keyboard until it has it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (QApplication::activeWindow() == main) return true;
                main->activateWindow();
                return QTest::qWaitFor([&] { return QApplication::activeWindow() == main; }, kAskAgainMs);
            },
            kWaitMs));
    }
    void TearDown() override {
        shown.opener.target = nullptr;
        shown.frontend.SetWindowOpener(nullptr);
        windows.reset();
    }

    QToolButton* ToolbarButton(const QString& caption) {
        auto* toolbar = main->findChild<QToolBar*>("tbToolbar");
        for (QAction* action : toolbar->actions())
            if (action->text() == caption) return qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }
    QWidget* Made(GameWindow window) { return windows->Made(window); }
    // Without a window manager the game hands the keyboard from window to window itself, and the window
    // system's activation is checked too. Under one (ctest's run with openbox) the manager decides where the
    // keyboard goes and may refuse a request made by a test's synthetic clicks: the game's own model of the
    // active window is checked there.
    const bool underWindowManager = qEnvironmentVariableIsSet("VELMORA_TEST_WINDOW_MANAGER");
    bool Active(QWidget* window) {
        if (underWindowManager) return game.windows.Active() == GameWindowId(*window);
        return QApplication::activeWindow() == window;
    }
    // The window is open and active; under a window manager it has also had the time to take the focus: any
    // late handover has arrived, and it is still open.
    bool OpenAndActive(GameWindow window) {
        const bool open = QTest::qWaitFor(
            [&] {
                QWidget* made = Made(window);
                return made && made->isVisible() && Active(made);
            },
            kWaitMs);
        if (!open || !underWindowManager) return open;
        QTest::qWaitFor([&] { return QApplication::activeWindow() == Made(window); }, kSettleMs);
        return Made(window)->isVisible() && Active(Made(window));
    }
    bool Closed(GameWindow window) {
        return QTest::qWaitFor([&] { return !Made(window) || !Made(window)->isVisible(); }, kWaitMs);
    }
    bool MainActive() {
        return QTest::qWaitFor([&] { return Active(main); }, kWaitMs);
    }
    void Escape(GameWindow window) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && focus->window() == Made(window) ? focus : Made(window);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(Closed(window));
        EXPECT_TRUE(MainActive()) << "active: "
                                  << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                                   : QString("none"))
                                         .toStdString();
    }
    void ClickToolbar(const QString& caption) { QTest::mouseClick(ToolbarButton(caption), Qt::LeftButton); }
    // A double click as the window system delivers it: press, release, press (a double click), release, the
    // four close together in time and place; the first click already opens what the button opens.
    void DoubleClick(QWidget* control) {
        QWindow* window = control->window()->windowHandle();
        QTest::mouseDClick(window, Qt::LeftButton, {},
                           window->mapFromGlobal(control->mapToGlobal(control->rect().center())));
    }
    // A click into the play field's sky, where nothing of the hotel is.
    void ClickPlayField() {
        QWindow* field = &main->Surface();
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 60, 40));
    }
    static QWidget* Manager() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "frmManager") return window;
        return nullptr;
    }
    void ShowManager() {
        shown.frontend.ShowManager("Ich bin da.", ManagerMood::Happy, ManagerButton::Close, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Manager() && Manager()->isVisible(); }, kWaitMs));
    }
    // Opens the administration and clicks its button; the window it names comes and stays.
    void AdministrationButtonOpens(int button, GameWindow window) {
        ClickToolbar("Verwaltung");
        ASSERT_TRUE(OpenAndActive(GameWindow::Administration));
        QTest::mouseClick(
            Made(GameWindow::Administration)->findChild<QPushButton*>(QString("cmdActions%1").arg(button)),
            Qt::LeftButton);
        ASSERT_TRUE(OpenAndActive(window)) << "button " << button;
        EXPECT_FALSE(Made(GameWindow::Administration)->isVisible());
        Escape(window);
    }
};

TEST_F(WindowHandoverTest, FoundingAHotelShowsTheAdministration) {
    new Player(main);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        ClickToolbar("Neu");
        ASSERT_TRUE(OpenAndActive(GameWindow::Administration));
        EXPECT_EQ(QString::fromStdString(game.state.hotelName).trimmed(), "Haus am See");
        Escape(GameWindow::Administration);
    }
}

TEST_F(WindowHandoverTest, TheAdministrationsButtonsOpenTheirWindows) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        AdministrationButtonOpens(0, GameWindow::Minimap);
        AdministrationButtonOpens(1, GameWindow::Finances);
        AdministrationButtonOpens(2, GameWindow::FoodOrder);
        AdministrationButtonOpens(3, GameWindow::Staff);
    }
}

TEST_F(WindowHandoverTest, WithTheManagerShownTheHandoversWorkTheSame) {
    ShowManager();
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        AdministrationButtonOpens(1, GameWindow::Finances);
        AdministrationButtonOpens(3, GameWindow::Staff);
        // The options' sound button opens the sound configuration on its page of volumes.
        windows->Open(GameWindow::Options);
        ASSERT_TRUE(OpenAndActive(GameWindow::Options));
        QTest::mouseClick(Made(GameWindow::Options)->findChild<QPushButton*>("cmdSoundEinstellungen"), Qt::LeftButton);
        ASSERT_TRUE(OpenAndActive(GameWindow::SoundVolumes));
        EXPECT_FALSE(Made(GameWindow::Options)->isVisible());
        Escape(GameWindow::SoundVolumes);
    }
}

TEST_F(WindowHandoverTest, ADoubleClickOnAToolbarButtonLeavesItsWindowOpen) {
    const std::pair<const char*, GameWindow> buttons[] = {{"Ereignisse", GameWindow::EventLog},
                                                          {"Bestellen", GameWindow::FoodOrder},
                                                          {"Finanzen", GameWindow::Finances},
                                                          {"Mini-Map", GameWindow::Minimap}};
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [caption, window] : buttons) {
            SCOPED_TRACE(std::string(caption) + " " + std::to_string(round));
            DoubleClick(ToolbarButton(caption));
            ASSERT_TRUE(OpenAndActive(window));
            Escape(window);
        }
    }
}

TEST_F(WindowHandoverTest, AClickIntoTheMainWindowClosesTheSavegameDialogAndEndsItsPause) {
    SetSpeed(game, 2);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        ClickToolbar("Speichern");
        ASSERT_TRUE(OpenAndActive(GameWindow::SaveGame));
        EXPECT_EQ(game.state.speedLevel, 0);
        ClickPlayField();
        EXPECT_TRUE(Closed(GameWindow::SaveGame));
        EXPECT_EQ(game.state.speedLevel, 2);
    }
}

TEST_F(WindowHandoverTest, EnterAndEscapeCloseTheConsoleFromAnyControl) {
    for (int round = 0; round < kRounds; ++round) {
        for (const char* control : {"sldSterne", "cmbSchwierigkeit", "txtMoney"}) {
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
                SCOPED_TRACE(std::string(control) + " " + std::to_string(round));
                windows->Open(GameWindow::Console);
                ASSERT_TRUE(OpenAndActive(GameWindow::Console));
                auto* widget = Made(GameWindow::Console)->findChild<QWidget*>(control);
                widget->setFocus();
                QTest::keyClick(widget, key);
                EXPECT_TRUE(Closed(GameWindow::Console));
            }
        }
    }
}

TEST_F(WindowHandoverTest, TheGamesKeysActWhereverTheFocusIsInTheMainWindow) {
    auto* slider = main->findChild<QSlider*>("sldSpeed");
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        for (QWidget* control : {static_cast<QWidget*>(slider), static_cast<QWidget*>(ToolbarButton("Neu")),
                                 main->findChild<QWidget*>("VScroll1")}) {
            control->setFocus();
            QTest::keyClick(control, Qt::Key_3);
            EXPECT_EQ(game.state.speedLevel, 3) << control->objectName().toStdString();
            QTest::keyClick(control, Qt::Key_Space);
            EXPECT_EQ(game.state.speedLevel, 0) << control->objectName().toStdString();
        }
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_H); // the event list
        ASSERT_TRUE(OpenAndActive(GameWindow::EventLog));
        Escape(GameWindow::EventLog);
    }
}

// Escape, N and the focus going close the room information the way its own click does: the panel goes, and
// the bar the panel had slid in slides out again.
TEST_F(WindowHandoverTest, TheRoomInformationClosesWithItsPanelAndTheBarSlidesBack) {
    QWindow* field = &main->Surface();
    const auto entrance = [&] {
        const int height = field->height();
        return QPoint((2 - game.viewColumn) * kCellWidth + kCellWidth / 2,
                      height - (0 - game.viewFloor) * kCellHeight - kCellHeight / 2);
    };
    QTest::keyClick(main, Qt::Key_I); // the bar out of sight: the room information slides it in
    ASSERT_EQ(game.settings.infobarHidden, kInfoBarHiddenOffset);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [&] { QTest::keyClick(field, Qt::Key_Escape); }},
        {"N", [&] { QTest::keyClick(field, Qt::Key_N); }},
        {"another window", [&] { ClickToolbar("Ereignisse"); }},
    };
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [way, close] : ways) {
            SCOPED_TRACE(std::string(way) + " " + std::to_string(round));
            QTest::mouseClick(field, Qt::LeftButton, {}, entrance());
            ASSERT_TRUE(QTest::qWaitFor([&] { return main->Bar().Panel() != nullptr; }, kWaitMs));
            EXPECT_EQ(game.settings.infobarHidden, 0);
            close();
            EXPECT_TRUE(QTest::qWaitFor([&] { return main->Bar().Panel() == nullptr; }, kWaitMs));
            EXPECT_TRUE(game.infoSubject.empty());
            EXPECT_TRUE(QTest::qWaitFor([&] { return game.settings.infobarHidden == kInfoBarHiddenOffset; }, kWaitMs));
        }
    }
}

// Windows the play field opens: the kitchen's room information opens the food order, a right click on the
// small map opens the minimap; the press into the main window that opens them closes neither.
TEST_F(WindowHandoverTest, ThePlayFieldOpensTheFoodOrderAndTheMinimap) {
    QWindow* field = &main->Surface();
    const auto cell = [&](int floor, int column) {
        return QPoint((column - game.viewColumn) * kCellWidth + kCellWidth / 2,
                      field->height() - (floor - game.viewFloor) * kCellHeight - kCellHeight / 2);
    };
    game.settings.smallMap = 1;
    main->RenderScene(true);
    const QPoint smallMap((41 + 142) / 2, (200 + 304) / 2); // the small map in the info bar, shown
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        QTest::mouseClick(field, Qt::LeftButton, {}, cell(0, 3)); // the kitchen
        ASSERT_TRUE(OpenAndActive(GameWindow::FoodOrder));
        QTest::mouseClick(field, Qt::RightButton, {}, smallMap); // from one window straight to the next
        ASSERT_TRUE(OpenAndActive(GameWindow::Minimap));
        EXPECT_TRUE(Closed(GameWindow::FoodOrder));
        Escape(GameWindow::Minimap);
    }
}

TEST_F(WindowHandoverTest, ALostGameClosesItsWindowsAndOpensNoMore) {
    windows->Open(GameWindow::FoodOrder);
    ASSERT_TRUE(OpenAndActive(GameWindow::FoodOrder));
    ShowManager();
    GameOver(game);
    EXPECT_TRUE(Closed(GameWindow::FoodOrder));
    EXPECT_FALSE(Manager()->isVisible());
    for (int round = 0; round < kRounds; ++round) {
        for (const GameWindow window : {GameWindow::FoodOrder, GameWindow::Administration, GameWindow::EventLog}) {
            windows->Open(window);
            EXPECT_TRUE(!Made(window) || !Made(window)->isVisible());
        }
    }
    // Loading stays possible: the file dialog opens.
    windows->Open(GameWindow::LoadGame);
    EXPECT_TRUE(OpenAndActive(GameWindow::LoadGame));
}

} // namespace
} // namespace velmora
