#include "windows/bug_report_window.h"
#include "windows/window_support_qt.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace velmora {
namespace {

constexpr const char* kWindowName = "frmBugreport";
constexpr int kTextWidth = 420;
constexpr int kMessageLines = 4;

QLabel* Note(const char* text, const char* name) {
    auto* label = PlainLabel(QString::fromUtf8(text));
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    // Its wrapped lines are the least it needs: a window made smaller would cut them or lay them over the boxes.
    label->setMinimumHeight(label->heightForWidth(kTextWidth));
    return label;
}

} // namespace

FrmBugreport::FrmBugreport(Game& game, TcpSocketFactory& sockets, SystemFacts facts, QWidget* mainWindow)
    : GameDialog(game, kWindowName, mainWindow), form_(game), sockets_(sockets), facts_(std::move(facts)) {
    OpensWithoutHotel();
    setWindowTitle(kBugReportTitle);
    setModal(false);
    SetWindowRole(WindowRole::Transient);
    BuildControls();
    txtName_->setText(ToQt(form_.Remembered().name));
    txtEMail_->setText(ToQt(form_.Remembered().email));
}

void FrmBugreport::BuildControls() {
    txtName_ = new QLineEdit;
    txtName_->setObjectName("txtName");
    txtEMail_ = new QLineEdit;
    txtEMail_->setObjectName("txtEMail");
    txtNachricht_ = new QPlainTextEdit;
    txtNachricht_->setObjectName("txtNachricht");
    txtNachricht_->setTabChangesFocus(true);
    // A few lines at least; the box grows with the window. Any more would push the window past a small
    // (or doubly scaled) screen, and its window manager would squeeze the controls over each other.
    txtNachricht_->setMinimumHeight(txtNachricht_->fontMetrics().lineSpacing() * kMessageLines +
                                    2 * txtNachricht_->frameWidth() +
                                    static_cast<int>(2 * txtNachricht_->document()->documentMargin()));

    auto* fields = new QFormLayout;
    fields->addRow("Name:", txtName_);
    fields->addRow("E-Mail:", txtEMail_);
    fields->addRow("Nachricht:", txtNachricht_);

    cmdSend_ = new QPushButton("Absenden");
    cmdSend_->setObjectName("cmdSend");
    cmdSend_->setAutoDefault(false);
    connect(cmdSend_, &QPushButton::clicked, this, [this] { Handle([&] { Send(); }); });
    cmdAbort_ = new QPushButton("Abbrechen");
    cmdAbort_->setObjectName("cmdAbort");
    cmdAbort_->setAutoDefault(false);
    connect(cmdAbort_, &QPushButton::clicked, this, [this] {
        Handle([&] { form_.CmdAbortClick(); });
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSend_);
    buttons->addWidget(cmdAbort_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Note(kBugReportDescription, "lblDescription"));
    layout->addWidget(PlainLabel("Formular:"));
    layout->addLayout(fields, 1);
    layout->addWidget(Note(kDisclaimer, "lblDisclaimer"));
    layout->addLayout(buttons);
}

void FrmBugreport::ShowBugReport() {
    // Sized by its wrapped texts before it is placed, so that it is placed where all of it fits.
    if (!isVisible()) adjustSize();
    ShowWindow();
    (txtName_->text().isEmpty() ? static_cast<QWidget*>(txtName_) : txtNachricht_)->setFocus();
}

BugReportFields FrmBugreport::Fields() const {
    return {FromQt(txtName_->text()), FromQt(txtEMail_->text()), FromQt(txtNachricht_->toPlainText())};
}

void FrmBugreport::Send() {
    cmdSend_->setEnabled(false);
    const BugReportForm::SendOutcome outcome = form_.CmdSendClick(Fields(), facts_, sockets_);
    cmdSend_->setEnabled(true);
    if (outcome.sent) {
        accept();
        return;
    }
    switch (outcome.focus) {
    case FocusBox::Name:
        txtName_->setFocus();
        break;
    case FocusBox::Email:
        txtEMail_->setFocus();
        break;
    case FocusBox::Message:
        txtNachricht_->setFocus();
        break;
    case FocusBox::None:
        break;
    }
}

// The game pauses while the player writes, and runs on when the player turns to it.
void FrmBugreport::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Handle([&] { form_.Activate(); });
    GameDialog::changeEvent(event);
}

void FrmBugreport::Deactivated() {
    form_.Deactivate();
}

void FrmBugreport::done(int result) {
    Handle([&] { form_.Close(Fields()); });
    GameDialog::done(result);
}

void FrmBugreport::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        Handle([&] { form_.Help(); });
        return;
    }
    GameDialog::keyPressEvent(event);
}

} // namespace velmora
