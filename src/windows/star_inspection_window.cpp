#include "windows/star_inspection_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/star_row_widget.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {
constexpr int kTextWidth = 297; // the inspectors' text is wrapped at this width
constexpr int kStarSize = 32;
} // namespace

FrmSternePruefer::FrmSternePruefer(Game& game, QWidget* mainWindow)
    : GameDialog(game, "frmSternePrüfer", mainWindow), form_(game) {
    // A title, but no close button and no system menu entry to close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    imgStern_ = new StarRowWidget(game_, kStarSize, this);

    lblInfoText_ = PlainLabel(this);
    lblInfoText_->setObjectName("lblInfoText");
    lblInfoText_->setWordWrap(true);
    lblInfoText_->setFixedWidth(kTextWidth);
    lblInfoText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdWeiter_ = new QPushButton("Weiter", this);
    cmdWeiter_->setObjectName("cmdWeiter");
    cmdWeiter_->setDefault(true);
    connect(cmdWeiter_, &QPushButton::clicked, this, [this] { Handle([&] { form_.ClickWeiter(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdWeiter_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgStern_, 0, Qt::AlignHCenter);
    layout->addWidget(lblInfoText_);
    layout->addLayout(buttons);
    // The window's height follows the text, the button stays below it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The inspectors' first words and stars show while they are still at work.
    form_.onShowInfo = [this](const std::string& title, const std::string& text) {
        setWindowTitle(ToQt(title));
        lblInfoText_->setText(MessageText(text));
        ShowView();
    };
    form_.onHide = [this] { hide(); };
}

void FrmSternePruefer::Run() {
    ShowWindow();
    // The inspectors' half hour runs with the window's events; the player's commands stay out meanwhile.
    Handle([&] { form_.Load(); });
    // Opened at any other moment the inspectors have nothing to say: the window simply goes.
    if (form_.Closed() || !form_.WeiterEnabled()) {
        hide();
        return;
    }
    exec();
}

void FrmSternePruefer::ShowView() {
    imgStern_->ShowStars(form_.StarsShown());
    cmdWeiter_->setEnabled(form_.WeiterEnabled());
    if (form_.Closed()) done(QDialog::Accepted);
}

void FrmSternePruefer::closeEvent(QCloseEvent* event) {
    if (!form_.Closed()) event->ignore();
}

} // namespace velmora
