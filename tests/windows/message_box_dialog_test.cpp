// The game's message box as a window: the buttons, icon and focus of every style the game uses, Enter,
// Escape, the access keys and clicks, its place over the owner, and its layout with short and long texts.
#include "windows/message_box_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_game.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// Looks up cmdButtons1, cmdButtons2 and so on, stopping at the first missing number. The count is
// therefore the number of consecutively numbered buttons.
std::vector<QPushButton*> Buttons(const FrmMyMsgBox& box) {
    std::vector<QPushButton*> buttons;
    while (auto* button = box.findChild<QPushButton*>(QString("cmdButtons%1").arg(buttons.size() + 1)))
        buttons.push_back(button);
    return buttons;
}

QLabel* Icon(const FrmMyMsgBox& box) {
    return box.findChild<QLabel*>("imgBoxIcon");
}

QLabel* Message(const FrmMyMsgBox& box) {
    return box.findChild<QLabel*>("lblMessage");
}

int Count(const std::vector<std::string>& played, const std::string& name) {
    return static_cast<int>(std::count(played.begin(), played.end(), name));
}

// One row per style the game uses, giving what the box must show and what each way of closing it
// answers.
struct StyleCase {
    int style;
    std::vector<std::string> captions;
    const char* icon; // the picture under Data/Images, nullptr for none
    int focused;      // the button that has the focus
    int enterAnswer;
    int closedAnswer; // Escape and the window manager's close
};

// The two Yes/No styles differ in where the focus starts, and so in what Enter answers. Closing a
// Yes/No box without a button always answers No.
const StyleCase kStyles[] = {
    {0, {"&OK"}, nullptr, 0, kResultOk, kResultOk},
    {16, {"&OK"}, "MsgBox/critical.png", 0, kResultOk, kResultOk},
    {36, {"&Ja", "&Nein"}, "MsgBox/question.png", 0, kResultYes, kResultNo},
    {48, {"&OK"}, "MsgBox/exclamation.png", 0, kResultOk, kResultOk},
    {64, {"&OK"}, "MsgBox/information.png", 0, kResultOk, kResultOk},
    {80, {"&OK"}, "MsgBox/information.png", 0, kResultOk, kResultOk},
    {256, {"&OK"}, nullptr, 0, kResultOk, kResultOk}, // the second button does not exist: the first has the focus
    {292, {"&Ja", "&Nein"}, "MsgBox/question.png", 1, kResultNo, kResultNo},
    {324, {"&Ja", "&Nein"}, "MsgBox/information.png", 1, kResultNo, kResultNo},
    {530, {"&Abbrechen", "&Wiederholen", "&Ignorieren"}, "MsgBox/critical.png", 2, kResultIgnore, kResultIgnore},
};

class MessageBoxWindow : public ::testing::Test {
protected:
    // A box shown and active, as the player sees it.
    std::unique_ptr<FrmMyMsgBox> Open(int style, const std::string& prompt = "Wirklich?", QWidget* owner = nullptr,
                                      const std::string& title = "Neues Spiel") {
        auto box = std::make_unique<FrmMyMsgBox>(t.game, owner, prompt, style, title);
        box->show();
        box->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box.get()));
        return box;
    }

    TestGame t;
};

TEST_F(MessageBoxWindow, ShowsTheButtonsIconAndFocusOfTheStyle) {
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(c.style);
        const auto box = Open(c.style);
        const auto buttons = Buttons(*box);
        // Stops this style on a count mismatch, since the loop below indexes captions by button.
        ASSERT_EQ(buttons.size(), c.captions.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(FromQt(buttons[i]->text()), c.captions[i]);
            EXPECT_TRUE(buttons[i]->isVisible());
        }
        // The icon label always exists; a style without an icon only hides it.
        ASSERT_NE(Icon(*box), nullptr);
        EXPECT_EQ(Icon(*box)->isVisible(), c.icon != nullptr);
        if (c.icon != nullptr) {
            const QImage expected = GamePicture(t.game, c.icon).toImage();
            // A null expected image would mean the game picture itself is missing, so the
            // comparison would prove nothing.
            ASSERT_FALSE(expected.isNull());
            EXPECT_EQ(Icon(*box)->pixmap().toImage(), expected);
        }
        // focused indexes into the buttons, so a style's starting focus must be one of its own
        // buttons.
        EXPECT_EQ(QApplication::focusWidget(), buttons[static_cast<std::size_t>(c.focused)]);
    }
}

TEST_F(MessageBoxWindow, EnterPressesTheFocusedButtonWithTheClick) {
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(c.style);
        t.sound.played.clear();
        const auto box = Open(c.style);
        // The key goes to whichever widget has the focus, so the answer follows the starting focus
        // in the table.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(box->Answer(), c.enterAnswer);
        // Answer() and QDialog's result() must agree, so callers using either get the same value.
        EXPECT_EQ(box->result(), c.enterAnswer);
        EXPECT_FALSE(box->isVisible());
        // Exactly one click, so Enter does not also trigger a second button or play twice.
        EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
    }
}

TEST_F(MessageBoxWindow, EscapeAndTheWindowManagerGiveTheClosedAnswerSilently) {
    for (const StyleCase& c : kStyles) {
        SCOPED_TRACE(c.style);
        t.sound.played.clear();
        const auto escaped = Open(c.style);
        // Escape and a window-manager close both give closedAnswer and play no sound, unlike a
        // button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(escaped->Answer(), c.closedAnswer);
        EXPECT_FALSE(escaped->isVisible());
        // A fresh box is needed, since the escaped one is already hidden.
        const auto closed = Open(c.style);
        // close() returning true means the box accepted the close and did not ignore it.
        EXPECT_TRUE(closed->close());
        EXPECT_EQ(closed->Answer(), c.closedAnswer);
        EXPECT_TRUE(t.sound.played.empty());
    }
}

TEST_F(MessageBoxWindow, HasNoCloseButtonAndStaysOnTopOfItsOwner) {
    QWidget owner;
    owner.show();
    const auto box = Open(64, "Hinweis", &owner);
    const Qt::WindowFlags flags = box->windowFlags();
    // Without a close button the player must pick a button or use Escape.
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(box->isModal());
    // The owner becomes the box's parent widget, which ties the box to that window.
    EXPECT_EQ(box->parentWidget(), &owner);
}

TEST_F(MessageBoxWindow, TypedAccessKeysPressTheirButtons) {
    struct Case {
        int style;
        char key;
        int answer; // kResultNone: no button has that key, the box stays open
    };
    // Keys match without regard to case, so 'J' works like 'j'. '&' only marks an access key in a
    // caption and is no key itself. Styles 1, 3 and 5 are not in kStyles but are accepted here.
    const Case cases[] = {
        {36, 'j', kResultYes},    {36, 'n', kResultNo},     {36, 'J', kResultYes},     {292, 'j', kResultYes},
        {530, 'a', kResultAbort}, {530, 'w', kResultRetry}, {530, 'i', kResultIgnore}, {1, 'o', kResultOk},
        {1, 'a', kResultCancel},  {3, 'a', kResultCancel},  {5, 'w', kResultRetry},    {0, 'o', kResultOk},
        {36, 'o', kResultNone},   {0, 'x', kResultNone},    {530, '&', kResultNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.style << " " << c.key);
        t.sound.played.clear();
        const auto box = Open(c.style);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(box->Answer(), c.answer);
        // A key that matches no button leaves the box open and plays nothing.
        EXPECT_EQ(box->isVisible(), c.answer == kResultNone);
        EXPECT_EQ(Count(t.sound.played, "Klick.wav"), c.answer == kResultNone ? 0 : 1);
    }
}

TEST_F(MessageBoxWindow, AClickAnswersWithItsButton) {
    const auto box = Open(530);
    const auto buttons = Buttons(*box);
    ASSERT_EQ(buttons.size(), 3u);
    // The second button of style 530 is "&Wiederholen", so the click answers Retry.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(box->Answer(), kResultRetry);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
}

TEST_F(MessageBoxWindow, TitleAndLineBreaks) {
    // An empty title falls back to "Velmora". Each "\r\n" becomes "\n", so the empty middle line
    // stays.
    const auto untitled = Open(0, "Erste Zeile\r\n\r\nDritte Zeile", nullptr, "");
    EXPECT_EQ(FromQt(untitled->windowTitle()), "Velmora");
    EXPECT_EQ(FromQt(Message(*untitled)->text()), "Erste Zeile\n\nDritte Zeile");
    // The markup tags and the ampersand must reach the screen literally.
    const auto titled = Open(0, "<b>Zimmer & Suiten</b>", nullptr, "Neues Spiel");
    EXPECT_EQ(FromQt(titled->windowTitle()), "Neues Spiel");
    // Shown as typed, not as markup.
    EXPECT_EQ(Message(*titled)->textFormat(), Qt::PlainText);
    EXPECT_EQ(FromQt(Message(*titled)->text()), "<b>Zimmer & Suiten</b>");
}

// Where the pieces of a shown box lie: everything inside, the icon at the upper left with the text to
// its right, the row below both, the buttons side by side and centred, the text shown whole (or, when it
// is too tall, in a scrolling window of the box).
void ExpectSoundLayout(const FrmMyMsgBox& box) {
    // Local coordinates of the box; every piece must lie inside them.
    const QRect inside = box.rect();
    const QLabel* message = Message(box);
    const QLabel* icon = Icon(box);
    const auto* scrolling = box.findChild<QScrollArea*>("scrMessage");
    // When the text scrolls, its scroll area is the text's place in the box, not the label itself.
    const QRect text = scrolling != nullptr ? scrolling->geometry() : message->geometry();
    EXPECT_TRUE(inside.contains(text)) << FromQt(message->text());
    // A label at least as large as its size hint is not clipped.
    EXPECT_GE(message->width(), message->sizeHint().width());
    EXPECT_GE(message->height(), message->sizeHint().height());
    int contentBottom = text.bottom();
    if (icon->isVisible()) {
        EXPECT_TRUE(inside.contains(icon->geometry()));
        EXPECT_LT(icon->geometry().right(), text.x());
        // The icon may not start below the middle of the text, so it stays beside the text and
        // does not hang below it.
        EXPECT_LE(icon->y(), text.center().y());
        contentBottom = std::max(contentBottom, icon->geometry().bottom());
    }
    const auto buttons = Buttons(box);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QRect button = buttons[i]->geometry();
        EXPECT_TRUE(inside.contains(button)) << i;
        // Buttons start strictly below both the text and the icon.
        EXPECT_GT(button.top(), contentBottom) << i;
        EXPECT_EQ(button.top(), buttons[0]->y()) << i;
        EXPECT_GE(button.width(), buttons[i]->sizeHint().width()) << i;
        if (i > 0) {
            EXPECT_GT(button.left(), buttons[i - 1]->geometry().right()) << i;
        }
    }
    const int leftMargin = buttons.front()->x();
    const int rightMargin = inside.right() - buttons.back()->geometry().right();
    // Centring is checked by comparing the outer margins, allowing 7 pixels for uneven sizes and
    // rounding.
    EXPECT_LE(std::abs(leftMargin - rightMargin), 7) << leftMargin << " " << rightMargin;
}

TEST_F(MessageBoxWindow, ShortAndLongTextsAreLaidOutSoundly) {
    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "Die Gäste beschweren sich über das Essen. ";
    // A long path with no blanks cannot be wrapped at word boundaries, which tests the layout with
    // an unbreakable word.
    const std::string longWord = "/home/spieler/.local/share/Velmora/" + std::string(150, 'x') + ".sav";
    // Each style is combined with a short text, a long wrapping text and an unbreakable word.
    for (const StyleCase& c : kStyles)
        for (const std::string& prompt : {std::string("Ok?"), longText, longWord}) {
            SCOPED_TRACE(::testing::Message() << c.style << " " << prompt.size());
            const auto box = Open(c.style, prompt);
            ExpectSoundLayout(*box);
        }
}

TEST_F(MessageBoxWindow, ALongTextWrapsWithinTheScreen) {
    std::string longText;
    for (int i = 0; i < 60; ++i)
        longText += "Wort" + std::to_string(i) + " ";
    const auto box = Open(64, longText + "\r\nEnde");
    const int screenWidth = box->screen()->availableGeometry().width();
    // The box may be at most 60 % of the available width plus 2 pixels. For example, a 1920-pixel
    // screen allows 1154.
    EXPECT_LE(box->width(), screenWidth * 6 / 10 + 2);
    const QString shown = Message(*box)->text();
    // More than one break means wrapping added breaks beyond the single one that was typed.
    EXPECT_GT(shown.count('\n'), 1);
    // Every word is shown, in its order; only blanks became line breaks.
    EXPECT_EQ(FromQt(QString(shown).replace('\n', ' ').simplified()),
              FromQt(MessageText(longText + "\r\nEnde").replace('\n', ' ').simplified()));
    // The short box is only as wide as its row.
    const auto small = Open(530, "Ok?");
    // Even with three buttons, a box with a short text is narrower than the wrapped one.
    EXPECT_LT(small->width(), box->width());
}

// The bug report's question with a long message: the box stays on the screen with its buttons, and the
// text scrolls to its last line.
TEST_F(MessageBoxWindow, AHundredLinesScrollAndTheButtonsStayOnTheScreen) {
    std::string prompt = "Folgender Text wird an www.velmora-spiel.de gesendet:";
    for (int i = 1; i <= 100; ++i)
        prompt += "\r\nZeile " + std::to_string(i) + " der Nachricht";
    // Style 292 starts its focus on "&Nein", so no key pressed here can answer Yes by accident.
    const auto box = Open(292, prompt + "\r\n\r\nJetzt absenden?");
    ExpectSoundLayout(*box);
    const QRect screen = box->screen()->availableGeometry();
    // The whole box, with its frame geometry, must fit in the available screen area.
    EXPECT_TRUE(screen.contains(box->geometry())) << box->height() << " of " << screen.height();
    for (QPushButton* button : Buttons(*box)) {
        EXPECT_TRUE(button->isVisible());
        // The buttons are mapped to global coordinates, because the box may be placed anywhere.
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
    }
    auto* scrolling = box->findChild<QScrollArea*>("scrMessage");
    ASSERT_NE(scrolling, nullptr);
    QScrollBar* bar = scrolling->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // Page Down scrolls the text while the focus stays on the button; at the end the last line shows.
    QWidget* focused = QApplication::focusWidget();
    // Each Page Down must move the bar forward. The ASSERT stops the test if a press does nothing,
    // so the loop cannot spin forever.
    while (bar->value() < bar->maximum()) {
        const int before = bar->value();
        QTest::keyClick(focused, Qt::Key_PageDown);
        ASSERT_GT(bar->value(), before);
    }
    EXPECT_EQ(QApplication::focusWidget(), focused);
    const QLabel* message = Message(*box);
    // Maps the label's bottom row into viewport coordinates, to check that the last line is in
    // view.
    const QPoint lastLine = message->mapTo(scrolling->viewport(), QPoint(0, message->height() - 1));
    EXPECT_TRUE(scrolling->viewport()->rect().contains(lastLine));
    EXPECT_TRUE(box->isVisible()) << "paging answers nothing";
    // A short text has no scrolling window.
    EXPECT_EQ(Open(292, "Ok?")->findChild<QScrollArea*>("scrMessage"), nullptr);
}

TEST_F(MessageBoxWindow, SitsOverItsOwnerOrTheScreen) {
    QWidget owner;
    owner.setGeometry(60, 80, 500, 360);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    {
        const auto box = Open(36, "Frage?", &owner);
        // Compares frame centres and allows a Manhattan distance of 4 for rounding and frame
        // sizes.
        const QPoint offset = box->frameGeometry().center() - owner.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
    }
    // With the owner minimized, the box centres on the available screen area instead of the owner.
    owner.showMinimized();
    {
        const auto box = Open(36, "Frage?", &owner);
        const QPoint offset = box->frameGeometry().center() - box->screen()->availableGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
    }
}

// Through the entry point the frontend uses: modal, with the player's answer.
TEST_F(MessageBoxWindow, ShowGameMessageBoxReturnsThePlayersAnswer) {
    struct Case {
        int style;
        int key;
        int answer;
    };
    // Return on style 292 answers No because the focus starts on "&Nein". Escape on style 530
    // answers Ignore, its closed answer.
    for (const Case c : {Case{36, Qt::Key_N, kResultNo}, Case{292, Qt::Key_Return, kResultNo},
                         Case{530, Qt::Key_Escape, kResultIgnore}}) {
        SCOPED_TRACE(c.style);
        bool sawBox = false;
        // The zero-delay timer fires inside the modal loop of ShowGameMessageBox, once the box is
        // the active modal widget. It records that the box is shown and presses the key that
        // answers it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<FrmMyMsgBox*>(QApplication::activeModalWidget());
            sawBox = box != nullptr && box->isVisible();
            if (box != nullptr) QTest::keyClick(box->focusWidget(), static_cast<Qt::Key>(c.key));
        });
        // The call blocks until the key closes the box and returns the player's answer.
        EXPECT_EQ(ShowGameMessageBox(t.game, nullptr, "Frage?", c.style, ""), c.answer);
        EXPECT_TRUE(sawBox);
    }
    // The box is gone afterwards.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<FrmMyMsgBox*>(widget), nullptr);
}

} // namespace
} // namespace velmora
