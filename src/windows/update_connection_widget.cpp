/*
 * A connection panel for the update shows a text label beside three dots, with a download progress
 * bar below. A 400 ms timer moves the visible dot back and forth, and StartAnimation and
 * StopAnimation control that timer. The progress widget keeps the ProgressBar computed for the
 * latest byte counts and paints the bar with its percentage centred on it.
 */
#include "windows/update_connection_widget.h"
#include "windows/window_support_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {
namespace {

constexpr int kAnimationMs = 400;
constexpr int kDotSize = 12;
const QColor kBarColour(0, 0, 192);

// The circle is inset by one pixel on a transparent pixmap, so antialiasing does not clip its
// edge.
QPixmap Dot() {
    QPixmap dot(kDotSize, kDotSize);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kBarColour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, kDotSize - 2, kDotSize - 2);
    return dot;
}

} // namespace

UpdateProgressWidget::UpdateProgressWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("picprogress");
    setFixedHeight(20);
}

void UpdateProgressWidget::Show(int64_t received, int64_t total) {
    // The bar is computed for the widget's width at this call, so a later resize keeps the old
    // fill until Show is called again.
    bar_ = ProgressFor(received, 0, total, width());
    update();
}

void UpdateProgressWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().mid().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // An empty bar shows the frame and no percentage.
    if (bar_.fillWidth <= 0) return;
    painter.fillRect(0, 0, bar_.fillWidth, height(), kBarColour);
    const QString text = QString::number(bar_.percent) + " %";
    // This is the left edge of the centred text. For example, with a width of 200 and text 40
    // wide, left is 80, so the text is white when at least 80 pixels are filled.
    const int left = (width() - painter.fontMetrics().horizontalAdvance(text)) / 2;
    // White on the bar, black beside it.
    painter.setPen(left <= bar_.fillWidth ? Qt::white : Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, text);
}

UpdateConnectionWidget::UpdateConnectionWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("picConnectPanel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    const QPixmap dot = Dot();
    // Each dot sits in a fixed-size slot, so hiding it keeps its place in the row. Only dot 0
    // starts visible, which matches shown_ = 0.
    for (std::size_t i = 0; i < picConnect_.size(); ++i) {
        picConnect_[i] = PlainLabel();
        picConnect_[i]->setObjectName(QString("picConnect%1").arg(i));
        picConnect_[i]->setFixedSize(kDotSize, kDotSize);
        picConnect_[i]->setPixmap(dot);
        picConnect_[i]->setVisible(i == 0);
        auto* slot = new QWidget;
        slot->setFixedSize(kDotSize, kDotSize);
        picConnect_[i]->setParent(slot);
        row->addWidget(slot);
    }
    lblConnect_ = PlainLabel();
    lblConnect_->setObjectName("lblConnect");
    row->addWidget(lblConnect_, 1);
    layout->addLayout(row);
    picprogress_ = new UpdateProgressWidget;
    layout->addWidget(picprogress_);
    tmrUpdate_ = new QTimer(this);
    tmrUpdate_->setInterval(kAnimationMs);
    connect(tmrUpdate_, &QTimer::timeout, this, &UpdateConnectionWidget::NextPicture);
}

void UpdateConnectionWidget::ShowConnect(const std::string& text) {
    lblConnect_->setText(QString::fromStdString(text));
}

void UpdateConnectionWidget::StartAnimation() {
    tmrUpdate_->start();
}

void UpdateConnectionWidget::StopAnimation() {
    tmrUpdate_->stop();
}

// Back and forth over the three pictures: 0, 1, 2, 1, 0, 1, ...
void UpdateConnectionWidget::NextPicture() {
    // The direction flips before it would leave the range. At dot 2, moving 2 + 1 = 3 would reach
    // the array's size, so step_ becomes -1 and dot 1 is shown next.
    if (shown_ + step_ < 0 || shown_ + step_ >= static_cast<int>(picConnect_.size())) step_ = -step_;
    shown_ += step_;
    for (std::size_t i = 0; i < picConnect_.size(); ++i)
        picConnect_[i]->setVisible(static_cast<int>(i) == shown_);
}

} // namespace velmora
