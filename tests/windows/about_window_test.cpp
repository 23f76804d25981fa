// The about window: the game's name, version, marks of the run modes and the licences; OK and Escape close
// it and the game goes on.
#include "windows/about_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "business/speed.h"
#include "shell/startup_sequence.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Each test gets a fresh game, a shown 640 × 480 parent and no window until Open runs, so a test
// can set the run-mode flags first; the window reads them when it is built.
class AboutWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    QWidget mainWindow;
    std::unique_ptr<FrmInfo> window;

    void SetUp() override {
        t.Found(1);
        // With this setting the tests expect speed 0 while the window is active and kNormalSpeed
        // once it has closed.
        t.game.settings.pauseDialogs = 1;
        mainWindow.resize(640, 480);
        mainWindow.show();
    }
    // Builds the window over mainWindow, shows it and waits until it is active, so that key and
    // mouse events reach it. A failed ASSERT here ends only this helper, not the calling test.
    void Open() {
        window = std::make_unique<FrmInfo>(t.game, &mainWindow);
        window->ShowInfo();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Looks a label up by its object name and returns its text.
    QString Text(const char* name) { return testing::FindChild<QLabel>(window.get(), name)->text(); }
};

TEST_F(AboutWindowTest, ShowsNameVersionBuildPlatformAndLicences) {
    Open();
    EXPECT_EQ(t.game.state.speedLevel, 0);
    EXPECT_EQ(Text("lblTitel"), "Velmora");
    // Only the start is compared, because a build number may follow the version.
    EXPECT_TRUE(Text("lblVersion").startsWith(QString::fromStdString("Version " + VersionText())));
    EXPECT_TRUE(Text("lblBuild").startsWith("Erstellt am ")) << "the test program's own date";
    EXPECT_TRUE(Text("lblPlattform").contains("Linux"));
    for (const char* licence : {"Qt 6 (LGPLv3)", "libopenmpt (BSD-3-Clause)", "SDL2 (zlib)", "libsndfile (LGPL-2.1)"})
        EXPECT_TRUE(Text("lblLizenzen").contains(licence)) << licence;
    // Without the run modes the marks are not created at all, rather than hidden, so findChild
    // finds nothing.
    EXPECT_EQ(window->findChild<QLabel*>("lblLinux"), nullptr);
    EXPECT_EQ(window->findChild<QLabel*>("lblPortable"), nullptr);
}

TEST_F(AboutWindowTest, TheMarksShowTheRunModes) {
    // Both flags are set before Open, because the window builds its marks when it is created.
    t.game.folders.linuxMode = true;
    t.game.folders.portableMode = true;
    Open();
    EXPECT_EQ(Text("lblLinux"), "Linux-Kompatibel");
    EXPECT_EQ(Text("lblPortable"), "Portable");
}

// The build number of this build, and links that open our home page and a mail to us with a click.
TEST_F(AboutWindowTest, TheBuildNumberAndTheLinksOpenWithAClick) {
    // Opening the window resets no earlier state here; each test starts from its own fixture.
    Open();
    // A checkout numbers its builds; a source without its history shows the version alone.
    const QRegularExpression version("^Version " + QRegularExpression::escape(QString::fromStdString(VersionText())) +
                                     "( \\(Build [0-9]+\\))?$");
    // The pattern is anchored at both ends, so nothing may follow the optional build part.
    EXPECT_TRUE(version.match(Text("lblVersion")).hasMatch()) << Text("lblVersion").toStdString();
    EXPECT_EQ(Text("lblHomepage"), "www.velmora-spiel.de");
    EXPECT_EQ(Text("lblEMail"), "info@velmora-spiel.de");
    QTest::mouseClick(testing::FindChild<QLabel>(window.get(), "lblHomepage"), Qt::LeftButton);
    QTest::mouseClick(testing::FindChild<QLabel>(window.get(), "lblEMail"), Qt::LeftButton);
    EXPECT_EQ(t.shell.opened,
              (std::vector<std::string>{"http://www.velmora-spiel.de/", "mailto:info@velmora-spiel.de"}));
    // Following a link leaves the window open.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(AboutWindowTest, OkClosesAndTheGameGoesOn) {
    Open();
    QTest::mouseClick(testing::FindChild<QPushButton>(window.get(), "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(t.game.state.speedLevel, kNormalSpeed);
    // The OK button plays one click and nothing else.
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
}

TEST_F(AboutWindowTest, EscapeCloses) {
    Open();
    // Escape reaches the window itself, not a button, and still resumes the game.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(t.game.state.speedLevel, kNormalSpeed);
}

TEST_F(AboutWindowTest, EveryCaptionFitsItsControl) {
    // Both marks are switched on so that their labels exist and are measured as well.
    t.game.folders.linuxMode = true;
    t.game.folders.portableMode = true;
    Open();
    for (QPushButton* button : window->findChildren<QPushButton*>())
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    for (QLabel* label : window->findChildren<QLabel*>())
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
}

} // namespace
} // namespace velmora
