/*
 * Builds the credits dialog around a fixed-size CreditsScrollWidget and ties its visible time to
 * the game. ShowCredits pauses the game and starts the credits only when the window was hidden,
 * and reject undoes both only while it is visible, so repeated calls neither stack pauses nor
 * resume twice.
 */
#include "windows/credits_window.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "business/speed.h"
#include "core/game.h"
#include "guidance/credits.h"
#include "windows/credits_scroll_widget.h"

namespace velmora {
namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 320;
constexpr int kLogoSize = 64;

} // namespace

FrmCredits::FrmCredits(Game& game, QWidget* mainWindow) : GameDialog(game, "frmCredits", mainWindow) {
    OpensWithoutHotel();
    setWindowTitle("Credits");
    // A missing picture leaves the logo null and unscaled, and the widget then keeps no space for
    // it.
    const QPixmap logo = GamePicture(game_, "Icon/velmora-256.png");
    picCredits_ = new CreditsScrollWidget(
        game_.clock,
        logo.isNull() ? logo : logo.scaled(kLogoSize, kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation), this);
    picCredits_->setFixedSize(kWidth, kHeight);
    connect(picCredits_, &CreditsScrollWidget::clicked, this, &FrmCredits::reject);

    auto* cmdClose = new QPushButton("Schließen", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        Handle([&] { PlayCloseClick(game_); });
        reject();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picCredits_);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmCredits::ShowCredits() {
    if (!isVisible()) {
        Handle([&] {
            PauseForDialog(game_, false);
            CreditsOpened(game_);
        });
        // Each opening puts the scroll back to its start.
        picCredits_->Restart();
    }
    ShowWindow();
}

void FrmCredits::reject() {
    // Only a visible window ends the credits; a reject on a hidden one leaves the game as it is.
    if (isVisible())
        Handle([&] {
            CreditsClosed(game_);
            ResumeFromDialog(game_, false);
        });
    GameDialog::reject();
}

} // namespace velmora
