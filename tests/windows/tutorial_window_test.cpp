// The tutorial in frmManager on Qt's offscreen platform, with the game's screen being that window: real
// clicks on "Weiter" and on the button that ends the tutorial, while the tutorial itself speaks through
// the same window.
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "base/message_style.h"
#include "core/game.h"
#include "guidance/tutorial.h"
#include "sim/recording_frontend.h"
#include "sim/virtual_clock.h"
#include "windows/manager_window.h"

#include "support/game_rig.h"

namespace velmora {
namespace {

// The game's manager is the window under test; everything else is recorded.
struct ManagerWindowFrontend : RecordingFrontend {
    FrmManager* window = nullptr;
    void ShowManager(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit) override {
        RecordingFrontend::ShowManager(text, mood, button, showExit);
        window->ShowManager(text, mood, button, showExit);
    }
    void CloseManager() override {
        RecordingFrontend::CloseManager();
        window->CloseManager();
    }
};

class TutorialWindowTest : public ::testing::Test, protected testing::GameRig<ManagerWindowFrontend> {
protected:
    std::unique_ptr<QWidget> mainWindow;
    FrmManager* manager = nullptr; // owned by the main window
    int closedCount = 0;

    void SetUp() override {
        game.folders.programFolder = VELMORA_PROGRAM_DIR;
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setGeometry(60, 40, 700, 250);
        mainWindow->show();
        manager = new FrmManager(game, mainWindow.get());
        manager->onClosed = [this] { ++closedCount; };
        frontend.window = manager;
    }

    template <class Control> Control* Find(const char* name) {
        auto* control = manager->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    // What the text box shows for a text of the game (line breaks as the box keeps them).
    static QString Shown(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }
    void ExpectStepShown(int step) {
        EXPECT_TRUE(manager->isVisible());
        EXPECT_EQ(Find<QTextEdit>("txtInfotext")->toPlainText(), Shown(TutorialStepPage(step).text));
        EXPECT_EQ(Find<QPushButton>("cmdWeiter")->isEnabled(),
                  TutorialStepPage(step).button == ManagerButton::NextStep);
        EXPECT_TRUE(Find<QPushButton>("cmdTutExit")->isVisible());
    }
};

TEST_F(TutorialWindowTest, WeiterLeadsThroughTheStepsInTheSameWindowAndEndsIt) {
    StartTutorial(game);
    ExpectStepShown(1);
    Click("cmdWeiter");
    EXPECT_EQ(game.tutorialStep, 2);
    ExpectStepShown(2);
    Click("cmdWeiter"); // locked until a hotel exists
    EXPECT_EQ(game.tutorialStep, 2);

    game.tutorialStep = 7;
    TutorialUpdate(game);
    ExpectStepShown(7);
    Click("cmdWeiter");
    ExpectStepShown(8);
    EXPECT_EQ(closedCount, 0);
    Click("cmdWeiter");
    EXPECT_EQ(game.tutorialStep, 0);
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(closedCount, 1);
}

TEST_F(TutorialWindowTest, EndingItEarlyAsksFirst) {
    StartTutorial(game);
    Click("cmdWeiter");
    for (int answer : {kResultNo, kResultYes}) {
        SCOPED_TRACE(answer);
        frontend.messages.clear();
        frontend.forcedAnswer = answer;
        Click("cmdTutExit");
        ASSERT_EQ(frontend.messages.size(), 1u);
        EXPECT_EQ(frontend.messages[0].text, "Soll das Tutorial wirklich beendet werden?");
        EXPECT_EQ(frontend.messages[0].title, "Tutorial");
        EXPECT_EQ(frontend.messages[0].styleOrMood, 292);
        const bool yes = answer == kResultYes;
        EXPECT_EQ(game.tutorialStep, yes ? 0 : 2);
        EXPECT_EQ(manager->isVisible(), !yes);
        EXPECT_EQ(closedCount, yes ? 1 : 0);
    }
    // The menu entry starts a new tutorial from its first step.
    StartTutorial(game);
    ExpectStepShown(1);
}

} // namespace
} // namespace velmora
