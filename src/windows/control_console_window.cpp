/*
 * Wires the developer console's Qt controls to ControlConsoleForm. The constructor lays out one
 * grid row per label with its boxes, slider or list beside it, and every player action goes
 * through Handle to a form handler. Typing reaches the form through textEdited, leaving a box
 * through the event filter's FocusOut, and Enter or Escape through FormKeyPress from either the
 * filter or keyPressEvent. ShowView writes the form's view back into the controls with their
 * signals blocked, so filling them never counts as the player's input; a view marked unloaded
 * hides the window instead.
 */
#include "windows/control_console_window.h"
#include "windows/window_support_qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

namespace velmora {
namespace {

// Fixed box widths in pixels; the year box is wider than the day, month, hour, minute and mishap
// boxes.
constexpr int kShortBox = 36;
constexpr int kYearBox = 52;
constexpr int kMoneyBox = 140;
// Row labels in grid order: row i is named lblDescN after its index, and the constructor puts the
// matching control in column 1 of the same row, so this order must follow the rows used below.
constexpr std::array<const char*, 6> kLabels = {"TT.MM.JJJJ:", "HH:MM:", "$", "Sterne", "Pannen", "Schwierigkeit"};

// Keys that move around or edit (select all, copy, paste) instead of typing a character; pasted text keeps
// only its digits.
bool Navigates(const QKeyEvent& key) {
    // Any Ctrl chord passes untouched, whatever its key.
    if (key.modifiers() & Qt::ControlModifier) return true;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

// Turns a key into the character code the form's handlers take: 8 for Backspace, 13 for Return or
// Enter, 27 for Escape, otherwise the code of the one typed character, and 0 when the key types
// nothing or more than one character, such as a bare Shift.
int KeyAscii(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace) return 8;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return 13;
    if (key.key() == Qt::Key_Escape) return 27;
    const QString text = key.text();
    return text.size() == 1 ? text.at(0).unicode() : 0;
}

// Writes the game's text into a box with its signals blocked, and keeps the cursor where it was,
// clipped to the new length; a cursor at 4 over the new text "12" ends at 2.
void ShowText(QLineEdit* box, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    // Text that is already shown is left alone, so the cursor and selection stay put while the
    // player types.
    if (box->text() == shown) return;
    const QSignalBlocker quiet(box);
    const int cursor = box->cursorPosition();
    box->setText(shown);
    box->setCursorPosition(std::min<int>(cursor, static_cast<int>(shown.size())));
}

} // namespace

FrmControlConsole::FrmControlConsole(Game& game, QWidget* mainWindow)
    : GameDialog(game, "frmControlConsole", mainWindow), form_(game) {
    setWindowTitle(ToQt(kConsoleCaption));
    auto* grid = new QGridLayout(this);
    for (std::size_t row = 0; row < kLabels.size(); ++row) {
        auto* label = PlainLabel(kLabels[row], this);
        label->setObjectName(QString("lblDesc%1").arg(row));
        grid->addWidget(label, static_cast<int>(row), 0);
    }
    auto* date = new QHBoxLayout;
    for (std::size_t i = 0; i < txtDate_.size(); ++i) {
        // Left to right: the day box, the month box, then the wider year box at index 2.
        txtDate_[i] = AddBox(i == 0 ? "txtDate0" : i == 1 ? "txtDate1" : "txtDate2", i == 2 ? kYearBox : kShortBox);
        date->addWidget(txtDate_[i]);
    }
    date->addStretch();
    grid->addLayout(date, 0, 1);
    auto* time = new QHBoxLayout;
    for (std::size_t i = 0; i < txtTime_.size(); ++i) {
        txtTime_[i] = AddBox(i == 0 ? "txtTime0" : "txtTime1", kShortBox);
        time->addWidget(txtTime_[i]);
    }
    time->addStretch();
    grid->addLayout(time, 1, 1);
    txtMoney_ = AddBox("txtMoney", kMoneyBox);
    grid->addWidget(txtMoney_, 2, 1, Qt::AlignLeft);

    sldSterne_ = new QSlider(Qt::Horizontal, this);
    sldSterne_->setObjectName("sldSterne");
    sldSterne_->setRange(0, 5);
    sldSterne_->setPageStep(1);
    sldSterne_->setTickPosition(QSlider::TicksBelow);
    connect(sldSterne_, &QSlider::valueChanged, this,
            [this](int value) { Handle([&] { form_.SldSterneChange(value); }); });
    connect(sldSterne_, &QSlider::sliderPressed, this, [this] { Handle([&] { form_.SldSterneClick(); }); });
    grid->addWidget(sldSterne_, 3, 1);

    txtPannen_ = AddBox("txtPannen", kShortBox);
    grid->addWidget(txtPannen_, 4, 1, Qt::AlignLeft);

    cmbSchwierigkeit_ = new QComboBox(this);
    cmbSchwierigkeit_->setObjectName("cmbSchwierigkeit");
    cmbSchwierigkeit_->addItems({"Leicht", "Mittel", "Schwer"});
    // Only the player's choice counts: filling the list from the game does not choose anything.
    connect(cmbSchwierigkeit_, &QComboBox::activated, this,
            [this](int index) { Handle([&] { form_.CmbSchwierigkeitClick(index); }); });
    grid->addWidget(cmbSchwierigkeit_, 5, 1, Qt::AlignLeft);
    // The window takes exactly the size its rows need and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* FrmControlConsole::AddBox(const char* name, int width) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setFixedWidth(width);
    // The window filters each box's events; this is how eventFilter sees their key presses and
    // their loss of focus.
    box->installEventFilter(this);
    // textEdited comes from typing and pasting only, never from the console filling the box.
    connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) { BoxEdited(box, text); });
    return box;
}

void FrmControlConsole::ShowConsole() {
    // Only a hidden console reloads its values from the game; a visible one is just raised,
    // keeping what the player is typing.
    if (!isVisible()) Handle([&] { form_.FormLoad(); });
    ShowWindow();
}

void FrmControlConsole::BoxEdited(QLineEdit* box, const QString& text) {
    const std::string typed = FromQt(text);
    // The sending box is found by comparison and its index within its row is passed along, left to
    // right, with the raw text.
    Handle([&] {
        for (int i = 0; i < static_cast<int>(txtDate_.size()); ++i)
            if (box == txtDate_[static_cast<std::size_t>(i)]) form_.TxtDateChange(i, typed);
        for (int i = 0; i < static_cast<int>(txtTime_.size()); ++i)
            if (box == txtTime_[static_cast<std::size_t>(i)]) form_.TxtTimeChange(i, typed);
        if (box == txtMoney_) form_.TxtMoneyChange(typed);
        if (box == txtPannen_) form_.TxtPannenChange(typed);
    });
}

// Any box that is not the money, the mishaps or a date box is taken as a time box, so a further
// box added through AddBox needs its own case here.
void FrmControlConsole::BoxLeft(QLineEdit* box) {
    Handle([&] {
        if (box == txtMoney_) return form_.TxtMoneyLostFocus();
        if (box == txtPannen_) return form_.TxtPannenLostFocus();
        for (QLineEdit* date : txtDate_)
            if (box == date) return form_.TxtDateLostFocus();
        form_.TxtTimeLostFocus();
    });
}

bool FrmControlConsole::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return GameDialog::eventFilter(watched, event);
    // Focus lost while the console is not visible tells the form nothing.
    if (event->type() == QEvent::FocusOut && isVisible()) {
        BoxLeft(box);
    } else if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const int ascii = KeyAscii(key);
        // Enter and Escape are consumed here and never reach the box; the form alone decides what
        // they do.
        if (ascii == 13 || ascii == 27) {
            Handle([&] { form_.FormKeyPress(ascii); });
            return true;
        }
        // Digits and Backspace type; other characters are swallowed.
        if (!Navigates(key) && !ControlConsoleForm::TxtAcceptsKey(ascii)) return true;
    }
    // Everything else, FocusOut included, goes on to the box as usual.
    return GameDialog::eventFilter(watched, event);
}

void FrmControlConsole::keyPressEvent(QKeyEvent* event) {
    const int ascii = KeyAscii(*event);
    // The same handling as in the filter, for these keys when they reach the window from the
    // slider or the list.
    if (ascii == 13 || ascii == 27) {
        Handle([&] { form_.FormKeyPress(ascii); });
        return;
    }
    GameDialog::keyPressEvent(event);
}

void FrmControlConsole::ShowView() {
    const ControlConsoleView& view = form_.View();
    // An unloaded view only hides the window; none of the controls are refilled.
    if (view.unloaded) {
        hide();
        return;
    }
    for (std::size_t i = 0; i < txtDate_.size(); ++i)
        ShowText(txtDate_[i], view.txtDate[i]);
    for (std::size_t i = 0; i < txtTime_.size(); ++i)
        ShowText(txtTime_[i], view.txtTime[i]);
    ShowText(txtMoney_, view.txtMoney);
    ShowText(txtPannen_, view.txtPannen);
    // The blocker keeps setValue from firing valueChanged back into SldSterneChange; the list
    // listens only to activated, which setCurrentIndex does not emit.
    const QSignalBlocker quietSlider(sldSterne_);
    sldSterne_->setValue(view.sldSterne);
    const QSignalBlocker quietList(cmbSchwierigkeit_);
    cmbSchwierigkeit_->setCurrentIndex(view.cmbSchwierigkeit);
}

// The base reject is not called, so the window closes only through ShowView hiding it when the
// form's view is unloaded.
void FrmControlConsole::reject() {
    Handle([&] { form_.FormUnload(); });
}

} // namespace velmora
