// The new-hotel dialog as a window, played with real clicks and typing: the chain, then name,
// difficulty and landscape, founding the hotel; a blank name, Escape, the link and the step sizes.
#include "windows/new_hotel_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/message_style.h"
#include "base/text.h"
#include "business/speed.h"
#include "core/window_opener.h"
#include "support/test_game.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// Remembers the windows the dialog opened.
class RecordingOpener final : public WindowOpener {
public:
    // When false, Available reports every window as unavailable.
    bool available = true;
    // The windows asked for through Open, in call order.
    std::vector<GameWindow> opened;
    bool Available(GameWindow) const override { return available; }
    void Open(GameWindow window) override { opened.push_back(window); }
};

// If the child is missing, the test fails with its name, and the null pointer is still returned.
template <class Widget> Widget* Find(const QWidget& dialog, const QString& name) {
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << FromQt(name);
    return widget;
}

// Counts how often a sound name appears in the played list.
int Count(const std::vector<std::string>& played, const std::string& name) {
    return static_cast<int>(std::count(played.begin(), played.end(), name));
}

// Plays the player's part once the modal dialog runs; whatever happens, the dialog does not stay open.
void PlayWhileRunning(QDialog& dialog, std::function<void()> play) {
    // A zero-delay timer fires only once an event loop runs, which for this modal dialog means
    // inside Run, so play acts while Run blocks. play is captured by value, and the timer is
    // parented to the dialog captured by reference.
    QTimer::singleShot(0, &dialog, [&dialog, play] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        play();
        // Rejecting ends the modal loop, so a failing test returns from Run instead of hanging.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog.reject();
        }
    });
}

// The key goes where the player's keys go: the focused control, else the active window.
void PressKey(Qt::Key key) {
    // Keys go to the focused control first, so handlers on the control and on the dialog are
    // reached as a real key press would reach them.
    QWidget* target =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
}

class NewHotelWindow : public ::testing::Test {
protected:
    // Shows the dialog without its modal loop, so the test body can click it directly.
    void Show() {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QLabel* Caption() const { return Find<QLabel>(dialog, "lblCaption"); }
    QPushButton* Chain(int index) const { return Find<QPushButton>(dialog, QString("picKette%1").arg(index)); }
    QLineEdit* NameBox() const { return Find<QLineEdit>(dialog, "txtHotelname"); }
    QRadioButton* Difficulty(int index) const {
        return Find<QRadioButton>(dialog, QString("optSchwierigkeit%1").arg(index));
    }
    QComboBox* Landscapes() const { return Find<QComboBox>(dialog, "cmbGrafikset"); }
    QPushButton* Weiter() const { return Find<QPushButton>(dialog, "cmdBuildHotel"); }
    QWidget* Step(int step) const { return Find<QWidget>(dialog, QString("picStep%1").arg(step)); }
    void ClickChain(int index) { QTest::mouseClick(Chain(index), Qt::LeftButton); }

    TestGame t;
    RecordingOpener opener;
    // Declared after t and opener, which it is built from, so both exist first and outlive it.
    FrmNewHotel dialog{t.game, opener, nullptr};
};

TEST_F(NewHotelWindow, OpensAtTheChoiceOfChainAndPauses) {
    SetSpeed(t.game, 2);
    // Just constructing a dialog drops the speed to 0, before anything is shown.
    FrmNewHotel fresh{t.game, opener, nullptr};
    EXPECT_EQ(t.game.state.speedLevel, 0);
    Show();
    EXPECT_EQ(FromQt(Caption()->text()), "Bitte eine Hote-Kette auswählen:");
    EXPECT_TRUE(Step(1)->isVisible());
    EXPECT_FALSE(Step(2)->isVisible());
    // Indexed by chain buttons 0 to 2.
    const char* names[] = {"Bella Vista", "Paradiso", "Superbe"};
    const char* bonuses[] = {"$ 10.000", "Gesellschaftsraum", "Ein Stern"};
    const char* tooltips[] = {"Du erhältst zusätzlich $ 10.000.",
                              "Dein Hotel hat schon zu Beginn einen Gesellschaftsraum.", "Du erhältst einen Stern."};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FromQt(Find<QLabel>(dialog, QString("lblKettenName%1").arg(i))->text()), names[i]);
        QLabel* bonus = Find<QLabel>(dialog, QString("lblKetteninfo%1").arg(i));
        EXPECT_EQ(FromQt(bonus->text()), bonuses[i]);
        EXPECT_EQ(FromQt(Chain(i)->toolTip()), tooltips[i]);
        // The bonus label carries the same tooltip as its chain button.
        EXPECT_EQ(bonus->toolTip(), Chain(i)->toolTip());
        // The chain's picture shows on its button.
        EXPECT_FALSE(Chain(i)->icon().isNull());
        // The icon is drawn at the picture's own size, not scaled.
        EXPECT_EQ(Chain(i)->iconSize(), GamePicture(t.game, "Misc/chain" + std::to_string(i + 1) + ".png").size());
    }
}

// The whole founding through the window's own controls: the chain question answered Yes by the
// frontend, a name typed, "Schwer" clicked, the next landscape chosen with the keyboard, Enter.
TEST_F(NewHotelWindow, FoundsAHotelThroughBothSteps) {
    PlayWhileRunning(dialog, [&] {
        // Chain button 1 ends up stored as hotelChain 2.
        ClickChain(1);
        ASSERT_EQ(t.frontend.messages.size(), 1u);
        EXPECT_EQ(t.frontend.messages[0].text, "Wirklich die Paradiso-Kette (Bonus: Gesellschaftsraum) wählen?");
        EXPECT_EQ(FromQt(Caption()->text()), "Wie soll das Hotel heißen?");
        EXPECT_FALSE(Step(1)->isVisible());
        EXPECT_TRUE(Step(2)->isVisible());
        // Step 2 focuses the name box, so typing goes straight into it.
        EXPECT_EQ(QApplication::focusWidget(), NameBox());
        EXPECT_TRUE(Difficulty(0)->isChecked()); // the first start proposes "Einfach"
        EXPECT_EQ(FromQt(Weiter()->toolTip()), "Los geht's!");

        QTest::keyClicks(NameBox(), "Haus am See");
        // Option 2 ends up stored as difficulty 3.
        QTest::mouseClick(Difficulty(2), Qt::LeftButton);
        ASSERT_GE(Landscapes()->count(), 2);
        const int before = Landscapes()->currentIndex();
        // Down if there is a next entry, otherwise Up, so the choice changes either way.
        QTest::keyClick(Landscapes(), before + 1 < Landscapes()->count() ? Qt::Key_Down : Qt::Key_Up);
        // Cleared so the single click counted below belongs to founding, not to the earlier steps.
        t.sound.played.clear();
        // Return in the name box founds the hotel, just as the button does.
        QTest::keyClick(NameBox(), Qt::Key_Return);
    });
    // Blocks in the modal loop and returns true only when a hotel was founded.
    EXPECT_TRUE(dialog.Run());
    EXPECT_FALSE(dialog.isVisible());
    const GameState& s = t.game.state;
    EXPECT_EQ(Trim(s.hotelName), "Haus am See");
    EXPECT_EQ(s.hotelChain, 2);
    EXPECT_EQ(s.difficulty, 3);
    // Cell (0, 5) holds the lounge, which is the bonus of the chosen chain.
    EXPECT_EQ(t.game.grid.roomGrid(0, 5), kLounge);
    EXPECT_FALSE(NoGameLoaded(s));
    // The frontend was asked to load the landscape picked in the list.
    EXPECT_EQ(s.landscapeSet, t.frontend.landscapeLoaded);
    EXPECT_EQ(Count(t.sound.played, "Klick.wav"), 1);
    // After founding, the administration window is the only one requested.
    EXPECT_EQ(opener.opened, std::vector<GameWindow>{GameWindow::Administration});
}

TEST_F(NewHotelWindow, TheLandscapeListOffersTheShippedSetsAndClicksOnlyForThePlayer) {
    Show();
    ClickChain(0);
    ASSERT_GE(Landscapes()->count(), 2);
    EXPECT_EQ(Count(t.sound.played, "Klick.wav"), 1); // the chain button's, not the list's own choice
    // Moving the selection with a key is the player's choice, so it clicks.
    QTest::keyClick(Landscapes(), Landscapes()->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(Count(t.sound.played, "Klick.wav"), 2);
    const std::string chosen = FromQt(Landscapes()->currentText());
    QTest::keyClicks(NameBox(), "Berghof");
    QTest::mouseClick(Weiter(), Qt::LeftButton);
    ASSERT_TRUE(dialog.Founded());
    // Reading the sets again with the stored landscapeSet selects the entry chosen in the list,
    // which shows that founding stored that choice.
    const LandscapeList sets =
        ListLandscapeSets(t.game.folders.programFolder / "Data" / "Images" / "Rooms", t.game.state.landscapeSet);
    ASSERT_GE(sets.selected, 0);
    EXPECT_EQ(sets.entries[static_cast<std::size_t>(sets.selected)].title, chosen);
}

TEST_F(NewHotelWindow, AnsweringNoKeepsTheChoiceOfChain) {
    Show();
    // With No forced, step 1 and its caption stay as they were.
    t.frontend.forcedAnswer = kResultNo;
    ClickChain(2);
    EXPECT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_TRUE(Step(1)->isVisible());
    EXPECT_FALSE(Step(2)->isVisible());
    EXPECT_EQ(FromQt(Caption()->text()), "Bitte eine Hote-Kette auswählen:");
}

TEST_F(NewHotelWindow, ABlankNameIsRefused) {
    Show();
    ClickChain(0);
    // A name of spaces only counts as blank.
    QTest::keyClicks(NameBox(), "   ");
    // Removes the chain question, so only the refusal is counted.
    t.frontend.messages.clear();
    QTest::mouseClick(Weiter(), Qt::LeftButton);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].text, "Bitte gib deinem Hotel einen Namen!");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleExclamation);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Founded());
    // Focus returns to the name box for another try.
    EXPECT_EQ(QApplication::focusWidget(), NameBox());
    EXPECT_TRUE(NoGameLoaded(t.game.state));
}

TEST_F(NewHotelWindow, TheNameBoxTakesSixtyCharactersAndTheSecretPhrase) {
    Show();
    ClickChain(0);
    QTest::keyClicks(NameBox(), QString(70, QChar('x')));
    // Seventy characters typed, sixty kept: the box caps the name's length.
    EXPECT_EQ(NameBox()->text().size(), 60);
    NameBox()->clear();
    t.sound.played.clear();
    // Typing the phrase plays that one sound and nothing else.
    QTest::keyClicks(NameBox(), "Bonus Glow");
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Cheat.ogg"});
    QTest::keyClick(NameBox(), Qt::Key_Return);
    ASSERT_TRUE(dialog.Founded());
    // Founding after the phrase gives 5 stars and 1000000000 money.
    EXPECT_EQ(t.game.state.stars, 5);
    EXPECT_EQ(t.game.state.money, 1000000000);
}

// Escape at either step closes the dialog; the previous hotel stays as it was, paused.
TEST_F(NewHotelWindow, EscapeFoundsNothing) {
    // At step 1, Escape is pressed at once. At step 2, chain 0 is picked and a name typed first.
    for (int step : {1, 2}) {
        SCOPED_TRACE(step);
        // A fresh game for each step, so one run's pause or founding cannot carry into the next.
        TestGame g;
        // An existing hotel whose chain, name and stars Escape must leave unchanged.
        g.Found(3, 2, "Altes Haus");
        RecordingOpener windows;
        FrmNewHotel escaped{g.game, windows, nullptr};
        PlayWhileRunning(escaped, [&] {
            if (step == 2) {
                // escaped is not the fixture's dialog, so its children are looked up directly.
                QTest::mouseClick(escaped.findChild<QPushButton*>("picKette0"), Qt::LeftButton);
                QTest::keyClicks(escaped.findChild<QLineEdit*>("txtHotelname"), "Neues Haus");
            }
            PressKey(Qt::Key_Escape);
        });
        EXPECT_FALSE(escaped.Run());
        EXPECT_FALSE(escaped.isVisible());
        EXPECT_EQ(Trim(g.game.state.hotelName), "Altes Haus");
        EXPECT_EQ(g.game.state.hotelChain, 3);
        EXPECT_EQ(g.game.state.stars, 1);
        // The pause set when the dialog was built is still in place after Escape.
        EXPECT_EQ(g.game.state.speedLevel, 0);
        EXPECT_TRUE(windows.opened.empty());
    }
}

TEST_F(NewHotelWindow, TheDifferencesLinkOpensTheHelpPageUnderTheHand) {
    Show();
    QLabel* link = Find<QLabel>(dialog, "lblUnterschiede");
    EXPECT_EQ(FromQt(link->text()), "Was sind die Unterschiede?");
    // A bitmap cursor with its hot spot at (10, 1) shows the label as a link.
    EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(link->cursor().hotSpot(), QPoint(10, 1));
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(t.shell.opened,
              std::vector<std::string>{(t.game.folders.programFolder / "Readme" / "schwierigkeit.htm").string()});
    // Opening the page leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NewHotelWindow, DifficultyOptionsSoundOnRelease) {
    Show();
    ClickChain(0);
    t.sound.played.clear();
    QTest::mouseClick(Difficulty(1), Qt::LeftButton);
    EXPECT_TRUE(Difficulty(1)->isChecked());
    // A press followed by a release plays exactly one sound.
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Mouseover.wav"});
}

// Every control of the shown step lies whole inside the dialog, and no two overlap.
void ExpectStepFits(const QWidget& dialog, const QWidget& step) {
    std::vector<QWidget*> controls;
    // Only visible, named controls are compared; unnamed widgets are left out.
    for (QWidget* child : step.findChildren<QWidget*>())
        if (child->isVisible() && !child->objectName().isEmpty()) controls.push_back(child);
    ASSERT_FALSE(controls.empty());
    const QRect inside = dialog.rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // The control's rectangle in dialog coordinates, so controls in different containers
        // compare on one grid.
        const QRect area(controls[i]->mapTo(&dialog, QPoint(0, 0)), controls[i]->size());
        EXPECT_TRUE(inside.contains(area)) << FromQt(controls[i]->objectName());
        // A control narrower than its minimum size hint would cut off its content.
        EXPECT_GE(controls[i]->width(), controls[i]->minimumSizeHint().width()) << FromQt(controls[i]->objectName());
        // j < i compares each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            const QRect other(controls[j]->mapTo(&dialog, QPoint(0, 0)), controls[j]->size());
            EXPECT_FALSE(area.intersects(other))
                << FromQt(controls[i]->objectName()) << " " << FromQt(controls[j]->objectName());
        }
    }
}

TEST_F(NewHotelWindow, TheDialogTakesTheSizeOfItsStep) {
    Show();
    ExpectStepFits(dialog, *Step(1));
    const QSize step1 = dialog.size();
    ClickChain(0);
    // Lets the dialog's resize for step 2 take effect before it is measured.
    QApplication::processEvents();
    EXPECT_NE(dialog.size(), step1);
    // Step 2 needs less height than the choice of chain.
    EXPECT_LT(dialog.height(), step1.height());
    ExpectStepFits(dialog, *Step(2));
}

} // namespace
} // namespace velmora
