/*
 * These tests drive the food order window with real keys and clicks. Its four rows, each with a
 * slider, an amount box and a stock label, stand for four of the six food slots in an order of
 * their own. The free store space, the price and the delivery time follow the amounts, Maximum and
 * Smart order fill the rows, and Send books the order into the state, the event log and the
 * tutorial step. Every way of leaving resumes the game at speed 2 and drops the amounts. Open
 * creates the window once per test and reuses it, so each reopening reads the changed state
 * afresh.
 */
#include "windows/food_order_window.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "base/number_format.h"
#include "business/speed.h"
#include "core/room_types.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// Upper bound for waiting on a close that comes through the event loop.
constexpr int kWaitMs = 2000;
// Text colours of the space and cost labels: red warns, black is normal.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

class FoodOrderWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    Game& game = t.game;
    GameState& s = game.state;
    QWidget mainWindow;
    std::unique_ptr<FrmBestellen> window;

    void SetUp() override {
        t.Found(1); // 0 stars, difficulty 1, $ 20.000, 50 units of each kind: 74.800 units free
        // With this setting the tests expect speed 0 while the window is active, and speed 2 with
        // savedSpeed back at -1 after any close.
        game.settings.pauseDialogs = -1;
        // Sounds made during setup would otherwise count in the tests' click totals.
        t.sound.played.clear();
        testing::ShowAsMainWindow(t.game, mainWindow);
    }

    void Open() {
        // The same window is reused when reopened, which lets the last leaving test show that the
        // amounts of a closed window are reset.
        if (!window) window = std::make_unique<FrmBestellen>(game, &mainWindow);
        window->ShowFoodOrder();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    bool WaitUntilClosed() {
        return QTest::qWaitFor([&] { return !window->isVisible(); }, kWaitMs);
    }

    // A missing child is reported as a failure naming it, and the null pointer is returned.
    template <class Widget> Widget* Find(const QString& name) {
        auto* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // The row number, 0 to 3, is appended to the name; the box and stock helpers below follow the
    // same scheme.
    QSlider* Slider(int row) { return Find<QSlider>(QString("sldBestell%1").arg(row)); }
    QLineEdit* Box(int row) { return Find<QLineEdit>(QString("txtBestell%1").arg(row)); }
    QLabel* Stock(int row) { return Find<QLabel>(QString("lblBesitz%1").arg(row)); }
    QLabel* Label(const char* name) { return Find<QLabel>(name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

    // Replaces the box's amount the way a player does: to the end, rub out, type.
    void Type(int row, const QString& keys) {
        QLineEdit* box = Box(row);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        // The End key comes first, so one Backspace per character empties the box whatever the
        // cursor position was.
        for (qsizetype i = box->text().size(); i > 0; --i)
            QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
    }
    // The label's text colour as set in its palette.
    static QColor Colour(QLabel* label) { return label->palette().color(QPalette::WindowText); }
    // How many times the named sound has played.
    long Played(const std::string& name) const { return std::ranges::count(t.sound.played, name); }
};

TEST_F(FoodOrderWindowTest, ANewHotelShowsItsStoreAndOpeningOrdersNothing) {
    const double money = s.money;
    // Counters kept to show that only opening the window changes nothing.
    const std::size_t logEntries = game.eventLog.Count();
    const int foodFigureChanges = t.frontend.foodFigureChanges;
    Open();

    EXPECT_EQ(window->windowTitle(), "Nahrung bestellen");
    EXPECT_FALSE(window->isModal());
    // 74.800 units are free, and the figure is grouped with a dot.
    EXPECT_EQ(Label("lblPlatz")->text(), "Im Lager ist noch Platz für 74.800 Nahrungs-Einheiten.");
    EXPECT_EQ(Colour(Label("lblPlatz")), kBlack);
    EXPECT_EQ(Label("lblKosten")->text(), "$ 0");
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Stock(row)->text(), "50") << row;
        EXPECT_EQ(Box(row)->text(), "0") << row;
        // The amount box takes at most 16 characters.
        EXPECT_EQ(Box(row)->maxLength(), 16) << row;
        EXPECT_EQ(Slider(row)->value(), 0) << row;
        EXPECT_EQ(Slider(row)->maximum(), 25000) << row; // one kind's limit at 0 stars
        EXPECT_TRUE(Slider(row)->isEnabled()) << row;
        EXPECT_FALSE(Find<QLabel>(QString("imgIcons%1").arg(row))->pixmap().isNull()) << row;
    }
    EXPECT_FALSE(Button("cmdBestell")->isEnabled());
    EXPECT_TRUE(Button("cmdMaxBestell")->isEnabled());
    EXPECT_TRUE(Button("cmdGeschicktBestell")->isEnabled());
    EXPECT_EQ(Button("cmdBestell")->text(), "Bestellung abschicken");
    EXPECT_EQ(Button("cmdMaxBestell")->text(), "Maximum bestellen");
    EXPECT_EQ(Button("cmdGeschicktBestell")->text(), "Geschickt bestellen");
    EXPECT_EQ(Button("cmdCancel")->text(), "Bestellung abbrechen");
    EXPECT_EQ(Button("cmdMaxBestell")->toolTip(), "Es wird so viel wie möglich Nahrung bestellt.");
    EXPECT_EQ(Button("cmdGeschicktBestell")->toolTip(), "Es wird versucht, geschickt zu bestellen.");
    EXPECT_EQ(Button("cmdBestell")->toolTip(), "Die Bestellung wird bearbeitet.");
    EXPECT_EQ(Button("cmdCancel")->toolTip(), "Es wird keine Nahrung bestellt.");
    EXPECT_EQ(Find<QGroupBox>("fraBestellen")->title(), "Bestellen");
    EXPECT_EQ(Find<QGroupBox>("frmBesitz")->title(), "Besitz");

    // Showing the figures fed nothing back: the game is only paused.
    EXPECT_EQ(s.money, money);
    EXPECT_EQ(game.eventLog.Count(), logEntries);
    // None of the six slots has an order.
    EXPECT_EQ(s.foodOrdered, (std::array<int32_t, 6>{}));
    EXPECT_EQ(s.deliveryCountdown, 0);
    EXPECT_TRUE(t.sound.played.empty());
    // No food figures are pushed to the front end on opening.
    EXPECT_EQ(t.frontend.foodFigureChanges, foodFigureChanges);
    EXPECT_EQ(s.speedLevel, 0);
}

TEST_F(FoodOrderWindowTest, TheRowsShowTheKindsInTheirOwnOrder) {
    // The rows show slots 2, 3, 1 and 5 in that order; slots 0 and 4 have no row.
    s.foodStock = {0, 1000, 2000, 3000, 0, 5000};
    Open();
    EXPECT_EQ(Stock(0)->text(), "2.000");
    EXPECT_EQ(Stock(1)->text(), "3.000");
    EXPECT_EQ(Stock(2)->text(), "1.000");
    EXPECT_EQ(Stock(3)->text(), "5.000");
}

TEST_F(FoodOrderWindowTest, MovingASliderShowsItsAmountPriceAndDeliveryTime) {
    Open();
    Slider(0)->setFocus();
    // End moves the slider to its limit, 25.000.
    QTest::keyClick(Slider(0), Qt::Key_End);
    EXPECT_EQ(Slider(0)->value(), 25000);
    EXPECT_EQ(Box(0)->text(), "25.000");
    // 25.000 units cost $ 6.250, a quarter dollar each, and take 37 minutes to deliver.
    EXPECT_EQ(Label("lblKosten")->text(), "$ 6.250\n(Lieferzeit: 37m)");
    EXPECT_EQ(Colour(Label("lblKosten")), kBlack);
    EXPECT_TRUE(Button("cmdBestell")->isEnabled());
    // Once there is an amount, Send becomes the default button, so Return sends the order.
    EXPECT_TRUE(Button("cmdBestell")->isDefault());

    // A click on the slider's track moves it and clicks.
    QSlider* slider = Slider(1);
    // A click at three quarters of the track moves the slider, and the box mirrors its value with
    // thousands grouped.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() * 3 / 4, slider->height() / 2));
    EXPECT_GT(slider->value(), 0);
    EXPECT_EQ(Box(1)->text(), ToQt(FormatThousands(slider->value())));
    EXPECT_EQ(Played("Klick.wav"), 1);
    // Nothing is paid before Send.
    EXPECT_EQ(s.money, 20000);
}

TEST_F(FoodOrderWindowTest, APriceAboveTheMoneyIsRedAndAFullStoreOrdersNothing) {
    s.money = 100;
    Open();
    Slider(2)->setFocus();
    QTest::keyClick(Slider(2), Qt::Key_End);
    // $ 100 is below the price, so the cost turns red.
    EXPECT_EQ(Colour(Label("lblKosten")), kRed);
    // Closed and then reopened, so the full store below is read on showing.
    window->close();

    // 80.000 units in slot 1 leave no room at all.
    s.foodStock[1] = 80000;
    Open();
    EXPECT_EQ(Label("lblPlatz")->text(), "Im Lager ist kein Platz mehr!");
    EXPECT_EQ(Colour(Label("lblPlatz")), kRed);
    // Opening a full store resets the amounts, so the cost is black again.
    EXPECT_EQ(Colour(Label("lblKosten")), kBlack);
    for (int row = 0; row < 4; ++row) {
        EXPECT_FALSE(Slider(row)->isEnabled()) << row;
        EXPECT_EQ(Box(row)->text(), "0") << row;
    }
    EXPECT_FALSE(Button("cmdMaxBestell")->isEnabled());
    EXPECT_FALSE(Button("cmdGeschicktBestell")->isEnabled());
}

TEST_F(FoodOrderWindowTest, MaximumAndSendBookTheOrderAndTheWindowThenShowsTheLorry) {
    // The tutorial is placed one step before the order, to see it advance.
    t.game.tutorialStep = 6;
    Open();
    // Maximum shares the 74.800 free units equally over the four rows.
    Click("cmdMaxBestell");
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Box(row)->text(), "18.700") << row; // 74.800 shared equally, $ 1 a unit at 0 stars
    EXPECT_EQ(Label("lblKosten")->text(), "$ 18.700\n(Lieferzeit: 1h 41m)");
    EXPECT_EQ(s.money, 20000);

    // Paying happens only now: 20.000 − 18.700 = 1.300.
    Click("cmdBestell");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(s.money, 20000 - 18700);
    EXPECT_EQ(s.foodOrdered, (std::array<int32_t, 6>{0, 18700, 18700, 18700, 0, 18700}));
    // The countdown holds minutes: 101 is 1h 41m.
    EXPECT_EQ(s.deliveryCountdown, 101);
    EXPECT_EQ(game.eventLog.Entries().back().text,
              "Die Nahrungsmittel wurden bestellt. Kosten: $ 18.700 Lieferzeit: 1h 41m");
    EXPECT_EQ(game.tutorialStep, 7);
    EXPECT_EQ(s.speedLevel, 2);
    // One click for each of the two buttons.
    EXPECT_EQ(Played("Klick.wav"), 2);

    // Reopened while a delivery is on its way: only the remaining time shows, every control is
    // off, and Cancel reads Schließen.
    Open();
    EXPECT_EQ(Label("lblPlatz")->text(),
              "Eine Bestellung wurde bereits in Auftrag gegeben.\nRestliche Lieferzeit: 1h 41m");
    EXPECT_EQ(Button("cmdCancel")->text(), "Schließen");
    for (int row = 0; row < 4; ++row) {
        EXPECT_FALSE(Slider(row)->isEnabled()) << row;
        EXPECT_FALSE(Box(row)->isEnabled()) << row;
    }
    EXPECT_FALSE(Button("cmdBestell")->isEnabled());
    EXPECT_FALSE(Button("cmdMaxBestell")->isEnabled());
    EXPECT_FALSE(Button("cmdGeschicktBestell")->isEnabled());
    Click("cmdCancel");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(s.speedLevel, 2);
}

TEST_F(FoodOrderWindowTest, SmartOrderFillsTheEmptierKinds) {
    s.foodStock = {0, 0, 500, 0, 0, 0}; // row 0 holds 500, the others nothing; 74.500 free
    Open();
    Click("cmdGeschicktBestell");
    // The row that already holds food gets less than an empty one.
    EXPECT_LT(Slider(0)->value(), Slider(1)->value());
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Box(row)->text(), ToQt(FormatThousands(Slider(row)->value()))) << row;
}

TEST_F(FoodOrderWindowTest, ASecondOrderIsRefusedWhileOneIsOnItsWay) {
    Open();
    Slider(0)->setFocus();
    QTest::keyClick(Slider(0), Qt::Key_End);
    s.deliveryCountdown = 95; // ordered meanwhile: the window stays open while the game runs
    Click("cmdBestell");
    // The order is refused with a message instead: title, style 64, and the 95 minutes left
    // written as 1 hour and 35 minutes.
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].title, "Bestellung nicht angenommen");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, 64);
    EXPECT_EQ(t.frontend.messages[0].text, "Du hast bereits etwas bestellt. Bitte warte, bis diese Ladung angekommen "
                                           "ist.\r\nDas dauert noch 1 Stunden und 35 Minuten.");
    // The refusal closes the window and books nothing.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(s.money, 20000);
    EXPECT_EQ(s.foodOrdered, (std::array<int32_t, 6>{}));
    EXPECT_EQ(s.speedLevel, 2);
}

TEST_F(FoodOrderWindowTest, TypedAmountsKeepTheirDigitsAndMoveTheSlider) {
    // Keys to type, the box text while typing, the slider value after the box is left, and the
    // reformatted text.
    struct Case {
        QString typed;
        QString shownWhileTyping; // the swallowed keys never reach the box
        int32_t slider;
        QString shownAfter;
    };
    // Letters, signs, commas and spaces are swallowed while typing but dots stay; an amount beyond
    // the limit is clamped to 25.000 when the box is left.
    const Case cases[] = {
        {"12a3b4", "1234", 1234, "1.234"},
        {"1.500", "1.500", 1500, "1.500"},
        {"x-7,9 ", "79", 79, "79"},
        {"99999999", "99999999", 25000, "25.000"}, // above one kind's limit at 0 stars
    };
    Open();
    for (const Case& c : cases) {
        Type(1, c.typed);
        EXPECT_EQ(Box(1)->text(), c.shownWhileTyping) << c.typed.toStdString();
        // Leaving the box moves the slider and regroups the amount.
        QTest::keyClick(Box(1), Qt::Key_Tab); // the box loses the focus
        EXPECT_EQ(Slider(1)->value(), c.slider) << c.typed.toStdString();
        EXPECT_EQ(Box(1)->text(), c.shownAfter) << c.typed.toStdString();
    }
    EXPECT_TRUE(Button("cmdBestell")->isEnabled());
    // Typing, unlike a click on a slider, plays no sound.
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(s.money, 20000);
}

TEST_F(FoodOrderWindowTest, ReturnInAnAmountBoxSendsTheTypedOrder) {
    Open();
    Type(2, "400");
    // Return sends through the default button: 400 units at a quarter dollar cost $ 100.
    QTest::keyClick(Box(2), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(s.foodOrdered[1], 400); // row 2 holds slot 1
    EXPECT_EQ(s.money, 20000 - 100);
}

TEST_F(FoodOrderWindowTest, EscapeTheCloseBoxAndAnotherWindowCloseItAndResumeTheGame) {
    // How the window is left, and how many clicks that should sound.
    struct Case {
        const char* name;
        std::function<void()> leave;
        long clicks;
    };
    // Only Escape plays a click; the close box and the other window are silent.
    const Case cases[] = {
        {"escape", [&] { QTest::keyClick(Box(0), Qt::Key_Escape); }, 1},
        {"close box", [&] { window->close(); }, 0},
        {"another window", [&] { testing::ClickInto(mainWindow); }, 0},
    };
    for (const Case& c : cases) {
        // Cleared each round, so the clicks are counted for one way of leaving only.
        t.sound.played.clear();
        Open();
        ASSERT_EQ(s.speedLevel, 0) << c.name;
        Slider(0)->setFocus();
        QTest::keyClick(Slider(0), Qt::Key_End);
        c.leave();
        EXPECT_TRUE(WaitUntilClosed()) << c.name;
        EXPECT_EQ(s.speedLevel, 2) << c.name;
        // The saved speed is cleared again once it has been restored.
        EXPECT_EQ(s.savedSpeed, -1) << c.name;
        EXPECT_EQ(Played("Klick.wav"), c.clicks) << c.name;
        EXPECT_EQ(s.foodOrdered, (std::array<int32_t, 6>{})) << c.name;
    }
    // The amounts of a closed window are lost.
    Open();
    // Reopening shows no amount left over from the close.
    EXPECT_EQ(Slider(0)->value(), 0);
    EXPECT_EQ(Box(0)->text(), "0");
}

TEST_F(FoodOrderWindowTest, EveryCaptionFitsItsControl) {
    // A big hotel: 5 stars, forty cold stores and plenty of money give the longest figures.
    s.stars = 5;
    s.roomCount[RoomCountIndex(kColdStore)] = 40;
    // Money large enough to put no limit on the order.
    s.money = 1e9;
    // 3.150.000 units in slot 1 give row 2 the longest stock figure.
    s.foodStock = {0, 3150000, 0, 0, 0, 0};
    // Two states are measured: after Maximum, with the longest amounts and costs, and reopened
    // with 599 minutes of delivery left, with the longest waiting text.
    const std::function<void()> states[] = {
        [&] { Click("cmdMaxBestell"); },
        [&] {
            window->close();
            s.deliveryCountdown = 599;
            Open();
        },
    };
    Open();
    for (const auto& arrange : states) {
        arrange();
        // Lays the window out again, so the widths are current before they are compared.
        window->layout()->activate();
        for (const char* name : {"cmdBestell", "cmdMaxBestell", "cmdGeschicktBestell", "cmdCancel"})
            EXPECT_GE(Button(name)->width(), Button(name)->sizeHint().width()) << name;
        for (const char* name : {"lblPlatz", "lblKosten"})
            EXPECT_GE(Label(name)->width(), Label(name)->sizeHint().width()) << name;
        for (const char* name : {"fraBestellen", "frmBesitz"})
            EXPECT_GE(Find<QGroupBox>(name)->width(), Find<QGroupBox>(name)->sizeHint().width()) << name;
        for (int row = 0; row < 4; ++row) {
            EXPECT_GE(Stock(row)->width(), Stock(row)->sizeHint().width()) << row;
            QLineEdit* box = Box(row);
            // A line edit's size hint does not follow its text, so the box is compared with the
            // width of the text it shows.
            EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->text())) << row;
        }
    }
}

} // namespace
} // namespace velmora
