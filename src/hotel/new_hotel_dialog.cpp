/*
 * The Qt window of the new-hotel dialog. It builds the widgets of both steps up front and passes
 * each control's signal to NewHotelDialog through Handle, which wraps the call in Trapped under
 * the window's name. Step 1 shows the three chain columns and the differences link. A confirmed
 * chain hides step 1, shows step 2, fills the landscape box and ticks the difficulty held by the
 * dialog. A successful Confirm sets founded_ and accepts; done reports every close to the dialog.
 * Run then opens the administration window after a founding, when the opener allows it.
 */
#include "hotel/new_hotel_dialog.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ini_file.h"
#include "core/game.h"
#include "core/game_state.h"
#include "mainwindow/window_opener.h"
#include "mainwindow/window_support_qt.h"

namespace velmora {

namespace {

constexpr const char* kWindowName = "frmNewHotel";
// The title of the dialog's own questions and notices.
constexpr const char* kDialogTitle = "Neues Spiel";
constexpr std::array<const char*, 3> kDifficultyCaptions = {"Einfach", "Mittel", "Schwer"};
// Wide enough for a long hotel name to show whole.
constexpr int kNameBoxWidth = 380;

// The font arrives by value, so the widget's own font is left unchanged until the caller sets this
// copy.
QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

QLabel* CentredLabel(const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// The hand of the game's cursors, with its hot spot, for what can be clicked like a link.
QCursor HandCursor(const Game& game) {
    // The file name and the hot spot come from cursors.ini, with defaults when the entries are
    // missing.
    const auto ini = game.folders.programFolder / "Data" / "Images" / "cursors.ini";
    const QPixmap picture = GamePicture(game, IniRead(ini, "hand", "file", "Cursors/hand.png"));
    // Without the picture, the system's pointing hand stands in, with its own hot spot.
    if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, IniReadInt(ini, "hand", "hotx", 0), IniReadInt(ini, "hand", "hoty", 0));
}

} // namespace

// Every signal handler of this window passes through here, so Trapped sees each call under the
// window's name.
template <class Handler> void FrmNewHotel::Handle(Handler&& handler) {
    Trapped(game_, kWindowName, std::forward<Handler>(handler));
}

FrmNewHotel::FrmNewHotel(Game& game, WindowOpener& opener, QWidget* mainWindow)
    : QDialog(mainWindow), game_(game), opener_(opener), dialog_(game) {
    setObjectName(kWindowName);
    setModal(true);
    setWindowTitle(kDialogTitle);
    setWindowIcon(GameIcon(game));
    // Load runs before the caption label is built, so the label shows step 1's caption.
    Handle([&] { dialog_.Load(); });

    lblCaption_ = new QLabel(ToQt(dialog_.Caption()));
    lblCaption_->setObjectName("lblCaption");
    lblCaption_->setFont(BoldFont(lblCaption_->font()));
    picStep1_ = CreateStep1();
    picStep2_ = CreateStep2();
    // Both panels sit in the layout; only one is shown at a time.
    picStep2_->hide();

    auto* layout = new QVBoxLayout(this);
    // The dialog always takes the size of the step it shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lblCaption_);
    layout->addWidget(picStep1_);
    layout->addWidget(picStep2_);
}

QWidget* FrmNewHotel::CreateChainColumn(int index) {
    const HotelChainInfo& chain = ChainInfo(index + 1);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    QPushButton*& button = picKette_[static_cast<std::size_t>(index)];
    button = new QPushButton;
    button->setObjectName(QString("picKette%1").arg(index));
    const QPixmap picture = GamePicture(game_, "Misc/chain" + std::to_string(index + 1) + ".png");
    button->setIcon(picture);
    // The icon keeps the picture's device-independent size, so a high-density picture is not drawn
    // larger.
    button->setIconSize(picture.deviceIndependentSize().toSize());
    button->setToolTip(ToQt(chain.tooltip));
    // Not an auto-default button, so Enter in the dialog never picks a chain.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, index] { Handle([&] { ChainClicked(index); }); });

    QLabel* name = CentredLabel(ToQt(chain.name), QString("lblKettenName%1").arg(index));
    name->setFont(BoldFont(name->font()));
    QLabel* bonus = CentredLabel(ToQt(chain.bonus), QString("lblKetteninfo%1").arg(index));
    // The bonus line explains itself with the same tooltip as the picture.
    bonus->setToolTip(button->toolTip());

    layout->addWidget(button, 0, Qt::AlignHCenter);
    layout->addWidget(name);
    layout->addWidget(bonus);
    return column;
}

QWidget* FrmNewHotel::CreateStep1() {
    auto* panel = new QWidget;
    panel->setObjectName("picStep1");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* chains = new QHBoxLayout;
    for (int index = 0; index < 3; ++index)
        chains->addWidget(CreateChainColumn(index));
    layout->addLayout(chains);

    lblUnterschiede_ = new QLabel("Was sind die Unterschiede?");
    lblUnterschiede_->setObjectName("lblUnterschiede");
    QFont underlined = lblUnterschiede_->font();
    underlined.setUnderline(true);
    lblUnterschiede_->setFont(underlined);
    QPalette palette = lblUnterschiede_->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    lblUnterschiede_->setPalette(palette);
    lblUnterschiede_->setCursor(HandCursor(game_));
    // The label has no click signal; eventFilter turns its left-button release into the help page.
    lblUnterschiede_->installEventFilter(this);
    layout->addWidget(lblUnterschiede_, 0, Qt::AlignRight);
    return panel;
}

QWidget* FrmNewHotel::CreateStep2() {
    auto* panel = new QWidget;
    panel->setObjectName("picStep2");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    txtHotelname_ = new QLineEdit;
    txtHotelname_->setObjectName("txtHotelname");
    // The same limit that LimitHotelName applies to what is typed.
    txtHotelname_->setMaxLength(kHotelNameLength);
    txtHotelname_->setMinimumWidth(kNameBoxWidth);
    connect(txtHotelname_, &QLineEdit::textChanged, this,
            [this](const QString& text) { Handle([&] { dialog_.NameChanged(FromQt(text)); }); });
    // Enter in the name box is "Weiter".
    connect(txtHotelname_, &QLineEdit::returnPressed, this, [this] { cmdBuildHotel_->click(); });
    layout->addWidget(txtHotelname_);

    auto* difficulties = new QHBoxLayout;
    for (int index = 0; index < 3; ++index) {
        QRadioButton*& option = optSchwierigkeit_[static_cast<std::size_t>(index)];
        option = new QRadioButton(kDifficultyCaptions[static_cast<std::size_t>(index)]);
        option->setObjectName(QString("optSchwierigkeit%1").arg(index));
        connect(option, &QRadioButton::toggled, this, [this, index](bool checked) {
            // toggled fires for the option losing its tick as well as for the one gaining it; only
            // the ticked one is passed on.
            if (checked) Handle([&] { dialog_.SelectDifficulty(index); });
        });
        connect(option, &QRadioButton::released, this, [this] { Handle([&] { dialog_.DifficultyOptionReleased(); }); });
        difficulties->addWidget(option);
    }
    difficulties->addStretch();
    layout->addLayout(difficulties);

    auto* bottom = new QHBoxLayout;
    cmbGrafikset_ = new QComboBox;
    cmbGrafikset_->setObjectName("cmbGrafikset");
    // activated fires only on a user's choice, not on setCurrentIndex, which is why FillLandscapes
    // stores the preselection itself.
    connect(cmbGrafikset_, &QComboBox::activated, this,
            [this](int index) { Handle([&] { dialog_.SelectLandscape(index); }); });
    cmdBuildHotel_ = new QPushButton("Weiter");
    cmdBuildHotel_->setObjectName("cmdBuildHotel");
    cmdBuildHotel_->setToolTip("Los geht's!");
    // Enter reaches this button only through the name box's returnPressed, not as the dialog's
    // default.
    cmdBuildHotel_->setAutoDefault(false);
    connect(cmdBuildHotel_, &QPushButton::clicked, this, [this] { Handle([&] { BuildHotelClicked(); }); });
    bottom->addWidget(cmbGrafikset_);
    bottom->addStretch();
    bottom->addWidget(cmdBuildHotel_);
    layout->addLayout(bottom);
    return panel;
}

void FrmNewHotel::ChainClicked(int index) {
    if (dialog_.ChooseChain(index)) ShowStep2();
}

void FrmNewHotel::ShowStep2() {
    lblCaption_->setText(ToQt(dialog_.Caption()));
    txtHotelname_->clear();
    picStep1_->hide();
    picStep2_->show();
    FillLandscapes();
    // ChooseChain kept the index within 0..2. Ticking the option fires toggled, which stores the
    // same index again.
    optSchwierigkeit_[static_cast<std::size_t>(dialog_.SelectedDifficultyIndex())]->setChecked(true);
    txtHotelname_->setFocus();
}

void FrmNewHotel::FillLandscapes() {
    cmbGrafikset_->clear();
    const LandscapeList& list = dialog_.Landscapes();
    for (const LandscapeEntry& entry : list.entries)
        cmbGrafikset_->addItem(ToQt(entry.title));
    // An empty list leaves the box empty and the game's landscape set as it was.
    if (list.selected < 0) return;
    cmbGrafikset_->setCurrentIndex(list.selected);
    // The list's own selection: it stores the set without a click.
    dialog_.SelectLandscape(list.selected);
}

void FrmNewHotel::BuildHotelClicked() {
    if (dialog_.Confirm(FromQt(txtHotelname_->text()))) {
        founded_ = true;
        accept();
    } else {
        // After the blank-name message, the focus returns to the box for another try.
        txtHotelname_->setFocus();
    }
}

bool FrmNewHotel::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on the label opens the help, and that event is consumed.
    if (watched == lblUnterschiede_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Handle([&] { dialog_.ShowDifferences(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmNewHotel::done(int result) {
    // Reached by accept, by Escape and by closing the window. The base call comes first, so the
    // main window takes the focus after this dialog has gone.
    QDialog::done(result);
    Handle([&] { dialog_.Closed(); });
}

bool FrmNewHotel::Run() {
    exec();
    // founded_ is set only by a successful Confirm, so a dialog closed without a new hotel opens
    // nothing.
    if (founded_ && opener_.Available(GameWindow::Administration))
        Handle([&] { opener_.Open(GameWindow::Administration); });
    return founded_;
}

} // namespace velmora
