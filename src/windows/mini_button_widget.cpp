#include "windows/mini_button_widget.h"

#include <QPainter>

namespace velmora {
namespace {

// The picture rests 3 pixels from the left and 2 from the top of the button.
const QPoint kRestingOffset(3, 2);
constexpr int kPictureSize = 12;
const QSize kButtonSize(kPictureSize + 6, kPictureSize + 5);
// The colours of the window's outline and of the gold rim around the text panel.
const QColor kOutlineRed(0xa4, 0x34, 0x3a);
const QColor kRimGold(0xd9, 0xa9, 0x3a);

// A small rounded plate with a bar at its foot: the sign for putting a window out of the way.
QPixmap HidePicture() {
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kRimGold, 1));
    painter.setBrush(QColor(0xff, 0xfa, 0xf0));
    painter.drawRoundedRect(QRectF(0.5, 0.5, kPictureSize - 1, kPictureSize - 1), 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutlineRed);
    painter.drawRect(QRectF(3, kPictureSize - 5, kPictureSize - 6, 2));
    return picture;
}

} // namespace

MiniButtonWidget::MiniButtonWidget(QWidget* parent) : QAbstractButton(parent), picture_(HidePicture()) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

QSize MiniButtonWidget::sizeHint() const {
    return kButtonSize;
}

QPoint MiniButtonWidget::PictureOffset() const {
    return isDown() ? kRestingOffset + QPoint(1, 1) : kRestingOffset;
}

void MiniButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(PictureOffset(), picture_);
}

} // namespace velmora
