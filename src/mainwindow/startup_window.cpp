#include "mainwindow/startup_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include "mainwindow/window_support_qt.h"

namespace velmora {
namespace {
constexpr int kWidth = 520;
constexpr int kHeight = 300;
constexpr int kIconSize = 48;
} // namespace

FrmStartup::FrmStartup(Game& game) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("frmStartup");
    setWindowTitle("Velmora");
    setWindowIcon(GameIcon(game));
    setFixedSize(kWidth, kHeight);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout();
    auto* icon = new QLabel(this);
    icon->setPixmap(GameIcon(game).pixmap(kIconSize, kIconSize));
    auto* title = new QLabel("Velmora", this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* subtitle = new QLabel("wird gestartet...", this);
    header->addWidget(icon);
    header->addWidget(title);
    header->addWidget(subtitle, 1, Qt::AlignBottom);
    layout->addLayout(header);

    lstStatus_ = new QListWidget(this);
    lstStatus_->setObjectName("lstStatus");
    lstStatus_->setSelectionMode(QAbstractItemView::NoSelection);
    lstStatus_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(lstStatus_, 1);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmStartup::AddLine(const std::string& line) {
    lstStatus_->addItem(ToQt(line));
    lstStatus_->scrollToBottom();
}

int FrmStartup::LineCount() const {
    return lstStatus_->count();
}

std::string FrmStartup::Line(int index) const {
    return FromQt(lstStatus_->item(index)->text());
}

} // namespace velmora
