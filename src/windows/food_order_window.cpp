/*
 * Builds the food order dialog: a frame with one row per food kind (picture, slider, amount box)
 * beside a frame of each row's stock, then the proposal buttons, the space and cost texts, and the
 * send and cancel buttons. Each player action reaches FoodOrderForm through Handle; afterwards
 * ShowView copies the form's view back into the controls with the sliders' signals blocked, and
 * hides the window once the view reports it unloaded. An event filter swallows keys the amount
 * boxes refuse and reports a left-button release on a slider. Escape, the close box and turning to
 * another window all go through the form instead of closing the window directly.
 */
#include "windows/food_order_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "windows/window_support_qt.h"

namespace velmora {

namespace {

constexpr const char* kWindowName = "frmBestellen";
constexpr const char* kCaption = "Nahrung bestellen";

// The kinds' pictures in row order (slots 2, 3, 1, 5): drinks go twice as fast in summer, fruit in spring.
constexpr std::array<const char*, FoodOrderForm::kRows> kRowPictures = {"Food/drinks.png", "Food/meals.png",
                                                                        "Food/bakery.png", "Food/fruit.png"};
// Rows of both frames share one height, so a stock stands beside its own slider.
constexpr int kRowHeight = 36;
constexpr int kSliderWidth = 240;
// Room for the amounts of the largest stores ("3.150.000") and a little more.
const QString kWidestAmount = "00.000.000";
constexpr int kBoxPadding = 16;
constexpr int kPageSteps = 10; // a click beside the handle moves a tenth of the way

// RowName("sldBestell", 2) gives "sldBestell2".
QString RowName(const char* name, int row) {
    return QString("%1%2").arg(name).arg(row);
}

// The colour goes into the palette's window text role, so only the text changes colour.
void Paint(QLabel* label, LabelColour colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour == LabelColour::Red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    label->setPalette(palette);
}

// A label of two lines, so the window keeps its size while the texts change.
QLabel* TwoLineLabel(const char* name, Qt::Alignment alignment, QWidget* parent) {
    auto* label = PlainLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Two line spacings as the minimum height keep the window's size when a text takes one line or
    // two.
    label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
    return label;
}

// The keys an amount box lets through; keys without a text (arrows, Delete) always move or edit.
bool AmountKeysAccepted(const QString& text) {
    for (QChar character : text) {
        // Characters above 0xFF are refused outright, so TxtBestellAccepts only sees codes 0 to
        // 255. One refused character refuses the whole key, and an empty text passes.
        if (character.unicode() > 0xFF || !FoodOrderForm::TxtBestellAccepts(character.unicode())) return false;
    }
    return true;
}

} // namespace

FrmBestellen::FrmBestellen(Game& game, QWidget* mainWindow) : GameDialog(game, kWindowName, mainWindow), form_(game) {
    SetWindowRole(WindowRole::Transient);
    setWindowTitle(kCaption);
    // Being non-modal, the window simply stays hidden when the activation model refuses to show it
    // (see GameDialog::setVisible), rather than being rejected.
    setModal(false);

    cmdMaxBestell_ = BuildButton("cmdMaxBestell", "Maximum bestellen", "Es wird so viel wie möglich Nahrung bestellt.");
    cmdGeschicktBestell_ =
        BuildButton("cmdGeschicktBestell", "Geschickt bestellen", "Es wird versucht, geschickt zu bestellen.");
    cmdBestell_ = BuildButton("cmdBestell", "Bestellung abschicken", "Die Bestellung wird bearbeitet.");
    cmdCancel_ = BuildButton("cmdCancel", "Bestellung abbrechen", "Es wird keine Nahrung bestellt.");
    connect(cmdMaxBestell_, &QPushButton::clicked, this, [this] { Handle([&] { form_.CmdMaxBestellClick(); }); });
    connect(cmdGeschicktBestell_, &QPushButton::clicked, this,
            [this] { Handle([&] { form_.CmdGeschicktBestellClick(); }); });
    connect(cmdBestell_, &QPushButton::clicked, this, [this] { Handle([&] { form_.CmdBestellClick(); }); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { Handle([&] { form_.CmdCancelClick(); }); });

    auto* frames = new QHBoxLayout;
    // The order frame takes any extra width; the stock frame keeps its own.
    frames->addWidget(BuildOrderFrame(), 1);
    frames->addWidget(BuildStockFrame());
    auto* proposals = new QHBoxLayout;
    proposals->addWidget(cmdMaxBestell_);
    proposals->addWidget(cmdGeschicktBestell_);
    proposals->addStretch();
    lblPlatz_ = TwoLineLabel("lblPlatz", Qt::AlignLeft, this);
    lblKosten_ = TwoLineLabel("lblKosten", Qt::AlignRight, this);
    auto* figures = new QHBoxLayout;
    figures->addWidget(lblPlatz_, 1);
    figures->addWidget(lblKosten_);
    auto* sending = new QHBoxLayout;
    sending->addStretch();
    sending->addWidget(cmdBestell_);
    sending->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(proposals);
    layout->addLayout(figures);
    layout->addLayout(sending);
    // The window takes its layout's size; the two-line labels keep that size steady.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Rows are connected only after both frames have filled rows_, since ConnectRow uses their
    // controls.
    for (int row = 0; row < FoodOrderForm::kRows; ++row)
        ConnectRow(row);
}

QWidget* FrmBestellen::BuildOrderFrame() {
    auto* frame = new QGroupBox("Bestellen", this);
    frame->setObjectName("fraBestellen");
    auto* grid = new QGridLayout(frame);
    for (int row = 0; row < FoodOrderForm::kRows; ++row) {
        auto* icon = PlainLabel(frame);
        icon->setObjectName(RowName("imgIcons", row));
        icon->setPixmap(GamePicture(game_, kRowPictures[static_cast<std::size_t>(row)]));
        auto* slider = new QSlider(Qt::Horizontal, frame);
        slider->setObjectName(RowName("sldBestell", row));
        slider->setMinimumWidth(kSliderWidth);
        auto* box = new QLineEdit(frame);
        box->setObjectName(RowName("txtBestell", row));
        // The form's own length limit also bounds what can be typed or pasted.
        box->setMaxLength(FoodOrderForm::kAmountMaxLength);
        box->setAlignment(Qt::AlignRight);
        // The box fits the widest amount plus padding, so large stores do not scroll within it.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(kWidestAmount) + kBoxPadding);
        // The stock frame uses the same minimum row height, keeping both grids' rows level.
        grid->setRowMinimumHeight(row, kRowHeight);
        grid->addWidget(icon, row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(box, row, 2);
        rows_[static_cast<std::size_t>(row)].sldBestell = slider;
        rows_[static_cast<std::size_t>(row)].txtBestell = box;
    }
    return frame;
}

QWidget* FrmBestellen::BuildStockFrame() {
    auto* frame = new QGroupBox("Besitz", this);
    frame->setObjectName("frmBesitz");
    auto* grid = new QGridLayout(frame);
    for (int row = 0; row < FoodOrderForm::kRows; ++row) {
        auto* stock = PlainLabel(frame);
        stock->setObjectName(RowName("lblBesitz", row));
        stock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        stock->setMinimumWidth(stock->fontMetrics().horizontalAdvance(kWidestAmount));
        grid->setRowMinimumHeight(row, kRowHeight);
        grid->addWidget(stock, row, 0);
        rows_[static_cast<std::size_t>(row)].lblBesitz = stock;
    }
    return frame;
}

QPushButton* FrmBestellen::BuildButton(const char* name, const char* caption, const char* toolTip) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    return button;
}

// The window shows its figures with the signals of the controls blocked, so only the player's own moves and
// typing reach the form.
void FrmBestellen::ConnectRow(int row) {
    RowControls& controls = rows_[static_cast<std::size_t>(row)];
    // valueChanged comes from drags, keys and clicks beside the handle; the values ShowRow sets
    // are blocked and do not come back here.
    connect(controls.sldBestell, &QSlider::valueChanged, this,
            [this, row](int value) { Handle([&] { form_.SldBestellChange(row, value); }); });
    // editingFinished comes on Return or when the box loses focus; the text is read at that moment
    // and passed on as a string.
    connect(controls.txtBestell, &QLineEdit::editingFinished, this, [this, row] {
        const std::string text = FromQt(rows_[static_cast<std::size_t>(row)].txtBestell->text());
        Handle([&] { form_.TxtBestellLostFocus(row, text); });
    });
    // Both controls of the row are watched by this window's eventFilter, which finds the row again
    // with RowOf.
    controls.sldBestell->installEventFilter(this);
    controls.txtBestell->installEventFilter(this);
}

int FrmBestellen::RowOf(QObject* control) const {
    // A plain search over the rows; an object that belongs to no row gives −1.
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (control == rows_[row].sldBestell || control == rows_[row].txtBestell) return static_cast<int>(row);
    return -1;
}

void FrmBestellen::ShowFoodOrder() {
    // FormActivate runs only when the window was hidden; a second call just raises it.
    if (!isVisible()) Handle([&] { form_.FormActivate(); });
    ShowWindow();
}

void FrmBestellen::ShowView() {
    const FoodOrderView& view = form_.View();
    // An unloaded form hides the window and leaves the controls as they are.
    if (view.unloaded) {
        hide();
        return;
    }
    for (std::size_t row = 0; row < rows_.size(); ++row)
        ShowRow(view.rows[row], rows_[row]);
    lblPlatz_->setText(MessageText(view.lblPlatz));
    Paint(lblPlatz_, view.lblPlatzColour);
    lblKosten_->setText(MessageText(view.lblKosten));
    Paint(lblKosten_, view.lblKostenColour);
    cmdBestell_->setEnabled(view.cmdBestellEnabled);
    // As the default button, cmdBestell is pressed by Return when the view asks for it.
    cmdBestell_->setDefault(view.cmdBestellDefault);
    cmdMaxBestell_->setEnabled(view.cmdMaxBestellEnabled);
    cmdGeschicktBestell_->setEnabled(view.cmdGeschicktBestellEnabled);
    cmdCancel_->setText(ToQt(view.cmdCancelCaption));
}

void FrmBestellen::ShowRow(const FoodOrderRow& view, RowControls& row) {
    {
        const QSignalBlocker quiet(row.sldBestell);
        // The maximum is set before the value, so a value above the old maximum is not cut short.
        row.sldBestell->setMaximum(view.sldBestellMax);
        row.sldBestell->setValue(view.sldBestell);
        // A tenth of the range, at least 1: a maximum of 250 gives steps of 25, a maximum of 7
        // gives 1.
        row.sldBestell->setPageStep(std::max(1, view.sldBestellMax / kPageSteps));
    }
    row.sldBestell->setEnabled(view.sldBestellEnabled);
    // Setting the same text again would put the cursor back to the end while the player edits.
    const QString amount = ToQt(view.txtBestell);
    if (row.txtBestell->text() != amount) row.txtBestell->setText(amount);
    // The amount box is enabled together with its slider, by the same flag.
    row.txtBestell->setEnabled(view.sldBestellEnabled);
    row.lblBesitz->setText(ToQt(view.lblBesitz));
}

bool FrmBestellen::eventFilter(QObject* watched, QEvent* event) {
    const int row = RowOf(watched);
    if (row < 0) return GameDialog::eventFilter(watched, event);
    const RowControls& controls = rows_[static_cast<std::size_t>(row)];
    // For the amount box a refused key is consumed here (true) and never reaches the box.
    if (watched == controls.txtBestell && event->type() == QEvent::KeyPress)
        return !AmountKeysAccepted(static_cast<QKeyEvent*>(event)->text()); // other keys are swallowed
    // A left-button release on an enabled slider reports the end of a move; the event then goes on
    // to the base class like any other.
    if (watched == controls.sldBestell && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && controls.sldBestell->isEnabled())
        Handle([&] { form_.SldBestellClick(); });
    return GameDialog::eventFilter(watched, event);
}

void FrmBestellen::keyPressEvent(QKeyEvent* event) {
    // Escape acts like the cancel button rather than QDialog's own reject.
    if (event->key() == Qt::Key_Escape) {
        Handle([&] { form_.CmdCancelClick(); });
        return;
    }
    GameDialog::keyPressEvent(event);
}

// Every activation shows the figures of that moment: the guests keep eating while the window is open.
void FrmBestellen::changeEvent(QEvent* event) {
    // FormActivate follows the base class's handling and only while the window is shown, so an
    // activation change as it hides loads nothing.
    GameDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Handle([&] { form_.FormActivate(); });
}

void FrmBestellen::reject() {
    // The window is not hidden here: FormUnload marks the view unloaded, and the ShowView that
    // Handle runs afterwards hides it.
    Handle([&] { form_.FormUnload(); });
}

void FrmBestellen::Deactivated() {
    // LeftByPlayer already wraps this call in Handle, whose ShowView then hides the window.
    form_.FormUnload();
}

} // namespace velmora
