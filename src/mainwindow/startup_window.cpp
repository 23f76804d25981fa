/*
 * Shows start-up steps as lines in a list under a header of icon, bold title and subtitle, and
 * also serves as the live update's screen. Open shows the connection panel and makes the window
 * taller, or, on the player's request, shows only the header and the panel. Close hides the panel
 * again and then either hides the whole window or gives it back its start-up height. Escape only
 * sets a flag that the live update reads through Aborted.
 */
#include "mainwindow/startup_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include "windows/update_connection_widget.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {
constexpr int kWidth = 520;
constexpr int kHeight = 300;
constexpr int kIconSize = 48;
// Room for the connection panel below the list while the live update runs at start-up.
constexpr int kHeightWithConnection = 360;
constexpr int kPlayerHeight = 130;
} // namespace

// A frameless top-level window of fixed size; with no primary screen it is not centred and stays
// where the system puts it.
FrmStartup::FrmStartup(Game& game) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("frmStartup");
    setWindowTitle("Velmora");
    setWindowIcon(GameIcon(game));
    setFixedSize(kWidth, kHeight);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout();
    auto* icon = PlainLabel(this);
    icon->setPixmap(GameIcon(game).pixmap(kIconSize, kIconSize));
    auto* title = PlainLabel("Velmora", this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    subtitle_ = PlainLabel("wird gestartet...", this);
    header->addWidget(icon);
    header->addWidget(title);
    // Stretch 1 gives the subtitle the width left over, set on the title's baseline side at the
    // bottom.
    header->addWidget(subtitle_, 1, Qt::AlignBottom);
    layout->addLayout(header);

    lstStatus_ = new QListWidget(this);
    lstStatus_->setObjectName("lstStatus");
    lstStatus_->setSelectionMode(QAbstractItemView::NoSelection);
    lstStatus_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(lstStatus_, 1);
    connection_ = new UpdateConnectionWidget(this);
    // The connection panel stays hidden until Open, so the plain start-up shows only the list.
    connection_->hide();
    layout->addWidget(connection_);

    // Subtracting rect().center() puts the window's middle on the middle of the screen's free
    // area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmStartup::AddLine(const std::string& line) {
    lstStatus_->addItem(ToQt(line));
    // Scrolling after each line keeps the newest step in sight once the list overflows.
    lstStatus_->scrollToBottom();
}

int FrmStartup::LineCount() const {
    return lstStatus_->count();
}

std::string FrmStartup::Line(int index) const {
    // The index must lie from 0 to LineCount() - 1; outside that range item() gives no item.
    return FromQt(lstStatus_->item(index)->text());
}

void FrmStartup::Open(bool player) {
    // Cleared so an Escape from an earlier update does not abort this one.
    aborted_ = false;
    connection_->ShowConnect("");
    connection_->ShowProgress(0, 0);
    connection_->show();
    connection_->StartAnimation();
    if (player) {
        setWindowTitle("Live-Update");
        subtitle_->setText("Live-Update");
        lstStatus_->hide();
        setFixedHeight(kPlayerHeight);
    } else {
        setFixedHeight(kHeightWithConnection);
    }
    show();
    raise();
    activateWindow();
    setFocus();
}

void FrmStartup::Close(bool player) {
    connection_->StopAnimation();
    connection_->hide();
    if (player) {
        hide();
        return;
    }
    setFixedHeight(kHeight);
}

void FrmStartup::ShowConnect(const std::string& text) {
    connection_->ShowConnect(text);
}

void FrmStartup::ShowProgress(int64_t received, int64_t total) {
    connection_->ShowProgress(received, total);
}

// Escape is not passed on; all other keys go to QWidget's handling.
void FrmStartup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        aborted_ = true;
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace velmora
