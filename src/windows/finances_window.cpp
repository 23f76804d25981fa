/*
 * Builds the finances dialog: a fixed-size chart beside a frame of view options, with the summary,
 * the cash balance and the close button beneath, and hands every player action to FinancesForm
 * through Handle, which then calls ShowView to copy the form's view into the controls. The form
 * loads when the window is opened while hidden, redraws on each activation and on money changes
 * only while the window is active, and closes in reject, which the close button also passes
 * through after CloseClicked.
 */
#include "windows/finances_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "windows/finance_chart_widget.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

constexpr int kChartWidth = 520;
constexpr int kChartHeight = 260;
constexpr int kSummaryLines = 3;
constexpr std::array<const char*, kFinanceModeCount> kModeCaptions = {
    "Die letzten 7 Tage", "Die letzten 31 Tage", "Die letzten 12 Monate", "Geldstand der letzten 31 Tage"};

} // namespace

FrmFinanzen::FrmFinanzen(Game& game, QWidget* mainWindow) : GameDialog(game, "frmFinanzen", mainWindow), form_(game) {
    setWindowTitle("Finanzen");
    // As GameDialog sets it up, a transient window gets an input watch and closes once the player
    // turns to another window.
    SetWindowRole(WindowRole::Transient);

    chtTabelle_ = new FinanceChartWidget(this);
    // A fixed size keeps the chart's layout, which ComputeChart works out from width and height,
    // the same whatever the window does.
    chtTabelle_->setFixedSize(kChartWidth, kChartHeight);
    auto* top = new QHBoxLayout;
    top->addWidget(chtTabelle_);
    top->addWidget(BuildViewFrame(), 0, Qt::AlignTop);

    txtSummary_ = new QPlainTextEdit(this);
    txtSummary_->setObjectName("txtSummary");
    txtSummary_->setReadOnly(true);
    // A summary to read, not to edit: no caret.
    txtSummary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    txtSummary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics(txtSummary_->font());
    // Three text lines plus frame and document margin on both sides; a line spacing of 16, frame 1
    // and margin 4 give 48 + 2 + 8 = 58 pixels.
    txtSummary_->setFixedHeight(metrics.lineSpacing() * kSummaryLines + 2 * txtSummary_->frameWidth() +
                                2 * static_cast<int>(txtSummary_->document()->documentMargin()));

    lblGeld_ = PlainLabel(this);
    lblGeld_->setObjectName("lblGeld");
    auto* cash = new QVBoxLayout;
    cash->addWidget(PlainLabel("Aktueller Geldstand:", this));
    cash->addWidget(lblGeld_);
    cash->addStretch();

    auto* cmdClose = new QPushButton("Schließen", this);
    cmdClose->setObjectName("cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        Handle([&] { form_.CloseClicked(); });
        // Ending through reject lets the form's Close run here too, as for Escape and the close
        // box.
        reject();
    });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(txtSummary_, 1);
    bottom->addLayout(cash);
    bottom->addWidget(cmdClose, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* FrmFinanzen::BuildViewFrame() {
    auto* frame = new QGroupBox("Ansicht", this);
    auto* layout = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < kFinanceModeCount; ++i) {
        auto* option = new QRadioButton(kModeCaptions[static_cast<std::size_t>(i)], frame);
        option->setObjectName(QString("ViewMode%1").arg(i));
        // The group makes the four options exclusive; its ids match the mode indices 0 to 3.
        group->addButton(option, i);
        // Only the player's click counts; the view setting the option does not.
        connect(option, &QRadioButton::clicked, this, [this, i] { Handle([&] { form_.ViewModeClicked(i); }); });
        viewMode_[static_cast<std::size_t>(i)] = option;
        layout->addWidget(option);
    }
    chkOnlyPeak_ = new QCheckBox("Nur Höchstwerte beschriften", frame);
    chkOnlyPeak_->setObjectName("chkOnlyPeak");
    connect(chkOnlyPeak_, &QCheckBox::clicked, this,
            [this](bool checked) { Handle([&] { form_.OnlyPeakReleased(checked); }); });
    layout->addSpacing(layout->spacing());
    layout->addWidget(chkOnlyPeak_);
    return frame;
}

void FrmFinanzen::ShowFinances() {
    // Load runs only when the window was hidden, so a second call just raises it with its view
    // unchanged.
    if (!isVisible()) Handle([&] { form_.Load(); });
    ShowWindow();
}

void FrmFinanzen::FinancesChanged() {
    // Changes while another window is active are skipped; the next activation redraws in any case.
    if (isVisible() && isActiveWindow()) Handle([&] { form_.GenerateChart(); });
}

// Each activation pauses the game (when the settings ask for it) and draws the figures of this moment.
void FrmFinanzen::changeEvent(QEvent* event) {
    // The form is activated before the base class handles the event.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Handle([&] { form_.Activate(); });
    GameDialog::changeEvent(event);
}

void FrmFinanzen::ShowView() {
    const FinancesView& view = form_.View();
    // view.mode counts from 1, so mode 1 ticks ViewMode0; a mode outside 1 to 4 leaves every
    // option unticked, since 0 wraps around as an unsigned value.
    const auto mode = static_cast<std::size_t>(static_cast<int>(view.mode) - 1);
    for (std::size_t i = 0; i < viewMode_.size(); ++i)
        viewMode_[i]->setChecked(i == mode);
    chkOnlyPeak_->setChecked(view.onlyPeak);
    chtTabelle_->DrawChart(view.table, view.onlyPeak);
    txtSummary_->setPlainText(MessageText(view.txtSummary));
    lblGeld_->setText(ToQt(view.lblGeld));
    // The balance turns red when the view asks for it, and black otherwise.
    lblGeld_->setStyleSheet(view.lblGeldRed ? "color: rgb(255, 0, 0);" : "color: black;");
}

void FrmFinanzen::reject() {
    // The form closes before the base class hides the window.
    Handle([&] { form_.Close(); });
    GameDialog::reject();
}

} // namespace velmora
