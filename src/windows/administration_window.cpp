/*
 * The administration window shows the chain picture, stars, money, the editable hotel name, a
 * read-only text of the rooms and the land text with a purchase box. It also has buttons that open
 * four other game windows. The land logic stays in the land_ object: the window passes it typed
 * text, focus loss, Enter and the buy button, then reads back its amount, maximum length, price
 * label and enabled states in ShowView. Activation pauses the game and refreshes land_, and
 * closing through reject resumes it. An action button first closes this window, then opens the
 * other through the WindowOpener.
 */
#include "windows/administration_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "business/speed.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "core/window_opener.h"
#include "hotel/build_mode.h"
#include "hotel/hotel_infos.h"
#include "windows/star_row_widget.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

constexpr int kStarSize = 24;
constexpr int kChainSize = 64;
constexpr int kRoomsWidth = 330;
constexpr int kRoomsHeight = 250;
constexpr int kLandHeight = 90;
constexpr int kAmountWidth = 48;

struct OtherWindow {
    const char* caption;
    GameWindow window;
};
// cmdActions_[i] is created from kActions[i], so a button's index selects both its caption and the
// window it opens.
constexpr std::array<OtherWindow, 4> kActions = {{{"Mini-Map", GameWindow::Minimap},
                                                  {"Finanzen", GameWindow::Finances},
                                                  {"Nahrung bestellen", GameWindow::FoodOrder},
                                                  {"Personal", GameWindow::Staff}}};

QPlainTextEdit* ReadOnlyText(QWidget* parent, const char* name) {
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    // Nothing to type here: no caret either.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return text;
}

} // namespace

FrmHotelInfos::FrmHotelInfos(Game& game, WindowOpener& opener, QWidget* mainWindow)
    : GameDialog(game, "frmHotelInfos", mainWindow), opener_(opener), land_(game) {
    setWindowTitle("Hotel-Informationen und Verwaltung");
    SetHelpPage("einstellungen.htm");
    SetWindowRole(WindowRole::Transient);

    picKette_ = PlainLabel(this);
    picKette_->setObjectName("picKette");
    picKette_->setFixedSize(kChainSize, kChainSize);
    imgStern_ = new StarRowWidget(game_, kStarSize, this);
    lblGeld_ = PlainLabel(this);
    lblGeld_->setObjectName("lblGeld");
    lblGeld_->setToolTip("Dein Geldstand");
    txtHotelname_ = new QLineEdit(this);
    txtHotelname_->setObjectName("txtHotelname");
    // Every keystroke renames the hotel; filling the box from the game does not.
    connect(txtHotelname_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Handle([&] { RenameHotel(game_, FromQt(text)); }); });

    auto* facts = new QGridLayout;
    facts->addWidget(imgStern_, 0, 0, 1, 2, Qt::AlignLeft);
    facts->addWidget(PlainLabel("Vermögen:", this), 1, 0);
    facts->addWidget(lblGeld_, 1, 1);
    facts->addWidget(PlainLabel("Hotel-Name:", this), 2, 0);
    facts->addWidget(txtHotelname_, 2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(picKette_, 0, Qt::AlignTop);
    top->addLayout(facts, 1);

    auto* actions = new QHBoxLayout;
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        cmdActions_[i] = new QPushButton(kActions[i].caption, this);
        cmdActions_[i]->setObjectName(QString("cmdActions%1").arg(i));
        // Each button's lambda keeps its own copy of i.
        connect(cmdActions_[i], &QPushButton::clicked, this, [this, i] { OpenOther(static_cast<int>(i)); });
        actions->addWidget(cmdActions_[i]);
    }
    actions->addStretch();
    auto* cmdClose = new QPushButton("Schließen", this);
    cmdClose->setObjectName("cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        // The click sound plays before the window closes through reject, which resumes the game.
        Handle([&] { game_.sound.PlaySound(kClickSound, 0, kClickSlot, true); });
        reject();
    });
    actions->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(BuildRoomsFrame());
    layout->addWidget(BuildLandFrame());
    layout->addLayout(actions);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* FrmHotelInfos::BuildRoomsFrame() {
    auto* frame = new QGroupBox("Räume", this);
    frame->setObjectName("frmInfos");
    txtHotelInfos_ = ReadOnlyText(frame, "txtHotelInfos");
    txtHotelInfos_->setMinimumSize(kRoomsWidth, kRoomsHeight);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(txtHotelInfos_);
    return frame;
}

QWidget* FrmHotelInfos::BuildLandFrame() {
    auto* frame = new QGroupBox("Land", this);
    frame->setObjectName("frmLand");
    txtLand_ = ReadOnlyText(frame, "txtLand");
    txtLand_->setMinimumSize(kRoomsWidth, kLandHeight);
    txtLand_->setMaximumHeight(kLandHeight);
    txtKauf_ = new QLineEdit(frame);
    txtKauf_->setObjectName("txtKauf");
    txtKauf_->setFixedWidth(kAmountWidth);
    // The filter handles Enter, refuses characters that are not allowed and reports focus loss to
    // land_.
    txtKauf_->installEventFilter(this);
    connect(txtKauf_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Handle([&] { land_.AmountChanged(FromQt(text)); }); });
    lblKaufpreis_ = PlainLabel("Felder dazukaufen:", frame);
    lblKaufpreis_->setObjectName("lblKaufpreis");
    cmdLandkaufen_ = new QPushButton("Dazukaufen", frame);
    cmdLandkaufen_->setObjectName("cmdLandkaufen");
    connect(cmdLandkaufen_, &QPushButton::clicked, this, [this] { Buy(); });
    auto* purchase = new QHBoxLayout;
    purchase->addWidget(txtKauf_);
    purchase->addWidget(lblKaufpreis_, 1);
    purchase->addWidget(cmdLandkaufen_);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(txtLand_);
    layout->addLayout(purchase);
    return frame;
}

void FrmHotelInfos::ShowAdministration() {
    // land_ is refreshed only when the window opens, since each later activation refreshes it in
    // changeEvent.
    if (!isVisible()) Handle([&] { land_.Refresh(); });
    ShowWindow();
}

// Each activation pauses the game (when the settings ask for it) and shows the figures of this moment.
void FrmHotelInfos::changeEvent(QEvent* event) {
    // Only gaining activation counts; losing it to another window does nothing here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Handle([&] {
            PauseForDialog(game_, false);
            land_.Refresh();
        });
    GameDialog::changeEvent(event);
}

void FrmHotelInfos::ShowView() {
    const AdministrationView view = RefreshAdministration(game_);
    picKette_->setPixmap(GamePicture(game_, "Misc/chain" + std::to_string(game_.state.hotelChain) + ".png")
                             .scaled(kChainSize, kChainSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The number of stars is the count of true entries. Example: {true, true, false} shows 2.
    imgStern_->ShowStars(static_cast<int>(std::count(view.fullStars.begin(), view.fullStars.end(), true)));
    lblGeld_->setText(ToQt(view.moneyText));
    lblGeld_->setStyleSheet(view.moneyNegative ? "color: rgb(255, 0, 0);" : "color: black;");
    // The name is not replaced while the box has focus, so a refresh cannot overwrite what is
    // being typed. The blocker keeps the box from signalling while it is filled.
    if (!txtHotelname_->hasFocus()) {
        const QSignalBlocker quiet(txtHotelname_);
        txtHotelname_->setText(ToQt(view.hotelName));
    }
    txtHotelInfos_->setPlainText(MessageText(view.roomsText));
    txtLand_->setPlainText(MessageText(land_.LandText()));
    {
        const QSignalBlocker quiet(txtKauf_);
        txtKauf_->setMaxLength(land_.AmountMaxLength());
        // The text is set only when land_'s amount differs, which leaves the cursor alone while
        // typing.
        if (txtKauf_->text() != ToQt(land_.Amount())) txtKauf_->setText(ToQt(land_.Amount()));
    }
    txtKauf_->setEnabled(!land_.AmountLocked());
    lblKaufpreis_->setText(ToQt(land_.PriceLabel()));
    cmdLandkaufen_->setEnabled(land_.BuyEnabled());
    for (std::size_t i = 0; i < kActions.size(); ++i)
        cmdActions_[i]->setEnabled(opener_.Available(kActions[i].window));
}

bool FrmHotelInfos::eventFilter(QObject* watched, QEvent* event) {
    // Focus loss counts only while the window is shown, so closing it does not report leaving the
    // amount.
    if (watched == txtKauf_ && event->type() == QEvent::FocusOut && isVisible()) {
        Handle([&] { land_.LeaveAmount(); });
    } else if (watched == txtKauf_ && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            if (cmdLandkaufen_->isEnabled()) Buy();
            // Enter is consumed even when buying is disabled, so it never reaches the dialog's own
            // key handling.
            return true;
        }
        const QString text = key.text();
        const bool typesACharacter = text.size() == 1 && text.at(0).isPrint();
        // Only single printable characters are checked, so keys such as Backspace still edit the
        // box. A refused character is swallowed.
        if (typesACharacter && !LandPurchase::AcceptsKey(static_cast<char>(text.at(0).unicode()))) return true;
    }
    return GameDialog::eventFilter(watched, event);
}

void FrmHotelInfos::Buy() {
    Handle([&] { land_.Buy(); });
    // The question took the focus: the window takes it back.
    if (isVisible()) activateWindow();
}

void FrmHotelInfos::OpenOther(int action) {
    const GameWindow window = kActions[static_cast<std::size_t>(action)].window;
    Handle([&] {
        game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
        // Opening the minimap first leaves any build mode.
        if (window == GameWindow::Minimap) ExitBuildModes(game_);
    });
    // This window closes and resumes the game before the other window opens.
    reject();
    Trapped(game_, "frmHotelInfos", [&] { opener_.Open(window); });
}

void FrmHotelInfos::reject() {
    // Every closing path through reject resumes the game, matching the pause taken on activation.
    Handle([&] { ResumeFromDialog(game_, false); });
    GameDialog::reject();
}

} // namespace velmora
