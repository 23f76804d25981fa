/*
 * Runs the founding of a new hotel as a modal dialog with two panels in one layout. The first
 * panel holds three chain columns and a "differences" link; the second holds the name box, the
 * difficulty options, the landscape list and "Weiter". Every click and keystroke goes through
 * Handle to dialog_, which decides each step, and the window copies back what it answers (caption,
 * chosen difficulty, landscapes). A chain that dialog_ accepts switches to the second panel, and a
 * name that dialog_ confirms sets founded_ and accepts. Run then opens the administration window
 * if it can.
 */
#include "windows/new_hotel_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/game.h"
#include "core/game_state.h"
#include "core/window_opener.h"
#include "windows/difficulty_options_widget.h"
#include "windows/link_label_widget.h"
#include "windows/window_support_qt.h"

namespace velmora {

namespace {

// Serves both as the dialog's object name and as the window name that Handle passes to Trapped.
constexpr const char* kWindowName = "frmNewHotel";
// The title of the dialog's own questions and notices.
constexpr const char* kDialogTitle = "Neues Spiel";
// Wide enough for a long hotel name to show whole.
constexpr int kNameBoxWidth = 380;

// Takes the font by value, so the caller's widget changes only when it sets the result back.
QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

QLabel* CentredLabel(const QString& text, const QString& name) {
    auto* label = PlainLabel(text);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

// Routes every slot through Trapped under this window's name, so all player actions share one
// path.
template <class Handler> void FrmNewHotel::Handle(Handler&& handler) {
    Trapped(game_, kWindowName, std::forward<Handler>(handler));
}

FrmNewHotel::FrmNewHotel(Game& game, WindowOpener& opener, QWidget* mainWindow)
    : QDialog(mainWindow), game_(game), opener_(opener), dialog_(game) {
    setObjectName(kWindowName);
    setModal(true);
    setWindowTitle(kDialogTitle);
    setWindowIcon(GameIcon(game));
    // dialog_ is loaded before lblCaption_ below reads dialog_.Caption, so the caption is taken
    // after loading.
    Handle([&] { dialog_.Load(); });

    lblCaption_ = PlainLabel(ToQt(dialog_.Caption()));
    lblCaption_->setObjectName("lblCaption");
    lblCaption_->setFont(BoldFont(lblCaption_->font()));
    picStep1_ = CreateStep1();
    picStep2_ = CreateStep2();
    // Both panels stay in the layout; with the fixed size constraint, the hidden one takes no
    // room.
    picStep2_->hide();

    auto* layout = new QVBoxLayout(this);
    // The dialog always takes the size of the step it shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lblCaption_);
    layout->addWidget(picStep1_);
    layout->addWidget(picStep2_);
}

// index is 0-based for object names but 1-based for the chain data and picture: index 0 gives
// ChainInfo(1), "Misc/chain1.png" and "picKette0".
QWidget* FrmNewHotel::CreateChainColumn(int index) {
    const HotelChainInfo& chain = ChainInfo(index + 1);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    // A reference into picKette_, so assigning the new button also fills the array slot.
    QPushButton*& button = picKette_[static_cast<std::size_t>(index)];
    button = new QPushButton;
    button->setObjectName(QString("picKette%1").arg(index));
    const QPixmap picture = GamePicture(game_, "Misc/chain" + std::to_string(index + 1) + ".png");
    button->setIcon(picture);
    // The icon is shown at the picture's logical size instead of the button's default icon size.
    button->setIconSize(picture.deviceIndependentSize().toSize());
    button->setToolTip(ToQt(chain.tooltip));
    // Without auto-default, a focused chain button does not become the dialog's default button, so
    // Enter does not click it.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, index] { Handle([&] { ChainClicked(index); }); });

    QLabel* name = CentredLabel(ToQt(chain.name), QString("lblKettenName%1").arg(index));
    name->setFont(BoldFont(name->font()));
    QLabel* bonus = CentredLabel(ToQt(chain.bonus), QString("lblKetteninfo%1").arg(index));
    // The bonus line shows the same tooltip as the chain picture.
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

    lblUnterschiede_ = new LinkLabelWidget(game_, "Was sind die Unterschiede?");
    lblUnterschiede_->setObjectName("lblUnterschiede");
    connect(lblUnterschiede_, &LinkLabelWidget::clicked, this, [this] { Handle([&] { dialog_.ShowDifferences(); }); });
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
    txtHotelname_->setMaxLength(kHotelNameLength);
    txtHotelname_->setMinimumWidth(kNameBoxWidth);
    // Every edit, including the clear in ShowStep2, is passed to dialog_.
    connect(txtHotelname_, &QLineEdit::textChanged, this,
            [this](const QString& text) { Handle([&] { dialog_.NameChanged(FromQt(text)); }); });
    // Enter in the name box is "Weiter".
    connect(txtHotelname_, &QLineEdit::returnPressed, this, [this] { cmdBuildHotel_->click(); });
    layout->addWidget(txtHotelname_);

    optSchwierigkeit_ = new DifficultyOptionsWidget;
    connect(optSchwierigkeit_, &DifficultyOptionsWidget::chosen, this,
            [this](int index) { Handle([&] { dialog_.SelectDifficulty(index); }); });
    connect(optSchwierigkeit_, &DifficultyOptionsWidget::released, this,
            [this] { Handle([&] { dialog_.DifficultyOptionReleased(); }); });
    layout->addWidget(optSchwierigkeit_);

    auto* bottom = new QHBoxLayout;
    cmbGrafikset_ = new QComboBox;
    cmbGrafikset_->setObjectName("cmbGrafikset");
    // activated fires only on the player's choice, not on setCurrentIndex, which is why
    // FillLandscapes reports its own selection.
    connect(cmbGrafikset_, &QComboBox::activated, this,
            [this](int index) { Handle([&] { dialog_.SelectLandscape(index); }); });
    cmdBuildHotel_ = new QPushButton("Weiter");
    cmdBuildHotel_->setObjectName("cmdBuildHotel");
    cmdBuildHotel_->setToolTip("Los geht's!");
    cmdBuildHotel_->setAutoDefault(false);
    connect(cmdBuildHotel_, &QPushButton::clicked, this, [this] { Handle([&] { BuildHotelClicked(); }); });
    bottom->addWidget(cmbGrafikset_);
    bottom->addStretch();
    bottom->addWidget(cmdBuildHotel_);
    layout->addLayout(bottom);
    return panel;
}

void FrmNewHotel::ChainClicked(int index) {
    // When dialog_ refuses the chain, the dialog stays on the first panel.
    if (dialog_.ChooseChain(index)) ShowStep2();
}

// Runs on each accepted chain: the caption and landscapes are refilled from dialog_, the name box
// starts empty and takes the focus.
void FrmNewHotel::ShowStep2() {
    lblCaption_->setText(ToQt(dialog_.Caption()));
    txtHotelname_->clear();
    picStep1_->hide();
    picStep2_->show();
    FillLandscapes();
    optSchwierigkeit_->ShowChosen(dialog_.SelectedDifficultyIndex());
    txtHotelname_->setFocus();
}

void FrmNewHotel::FillLandscapes() {
    cmbGrafikset_->clear();
    const LandscapeList& list = dialog_.Landscapes();
    for (const LandscapeEntry& entry : list.entries)
        cmbGrafikset_->addItem(ToQt(entry.title));
    // A negative selected leaves the combo on its own current item and tells dialog_ nothing.
    if (list.selected < 0) return;
    cmbGrafikset_->setCurrentIndex(list.selected);
    // The list's own selection: it stores the set without a click.
    dialog_.SelectLandscape(list.selected);
}

// founded_ is set before accept, because accept ends exec in Run, which then reads it. On refusal
// the name box gets the focus back.
void FrmNewHotel::BuildHotelClicked() {
    if (dialog_.Confirm(FromQt(txtHotelname_->text()))) {
        founded_ = true;
        accept();
    } else {
        txtHotelname_->setFocus();
    }
}

// The base class closes first; dialog_ is then told on accept, Escape and a window-manager close
// alike.
void FrmNewHotel::done(int result) {
    QDialog::done(result);
    Handle([&] { dialog_.Closed(); });
}

// The administration window is opened only after exec has returned, and only when the opener
// reports it available.
bool FrmNewHotel::Run() {
    exec();
    if (founded_ && opener_.Available(GameWindow::Administration))
        Handle([&] { opener_.Open(GameWindow::Administration); });
    return founded_;
}

} // namespace velmora
