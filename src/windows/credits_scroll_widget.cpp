/*
 * Paints the credits as a strip that scrolls upwards over a gradient sky. The constructor adds the
 * heights of the logo and of every line into contentHeight_ once. Each paint asks
 * CreditsScrollOffset how far the strip has moved for the ticks since startTick_, then draws the
 * logo and the lines from that point. The timer only schedules repaints, so the position follows
 * the clock rather than the number of frames; it runs from showEvent to hideEvent.
 */
#include "windows/credits_scroll_widget.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "windows/window_support_qt.h"

namespace velmora {
namespace {

// A repaint every 30 ms, about 33 a second.
constexpr int kFrameMs = 30;
// A Gap line draws nothing and only takes this many pixels.
constexpr int kGapHeight = 22;
constexpr int kLogoGap = 12;

struct LineLook {
    int points;
    bool bold;
    bool italic;
    QColor color;
};

// Note falls through to the small italic look after the switch; Gap gets it too, but Gap lines are
// never drawn.
LineLook Look(CreditStyle style) {
    switch (style) {
    case CreditStyle::Title:
        return {24, true, false, Qt::white};
    case CreditStyle::Heading:
        return {12, true, false, QColor(255, 214, 102)};
    case CreditStyle::Name:
        return {11, false, false, Qt::white};
    case CreditStyle::Note:
    case CreditStyle::Gap:
        break;
    }
    return {9, false, true, QColor(190, 205, 225)};
}

QFont FontOf(const LineLook& look) {
    QFont font;
    font.setPointSize(look.points);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    return font;
}

} // namespace

CreditsScrollWidget::CreditsScrollWidget(Clock& clock, QPixmap logo, QWidget* parent)
    : QWidget(parent), clock_(clock), lines_(CreditLines()), logo_(std::move(logo)) {
    setObjectName("picCredits");
    setCursor(Qt::PointingHandCursor);
    // The logo and its gap count only when a picture was loaded. These heights must match the ones
    // paintEvent steps by, or the offset would not fit what is drawn.
    contentHeight_ = logo_.isNull() ? 0 : logo_.height() + kLogoGap;
    for (const CreditLine& line : lines_)
        contentHeight_ += LineHeight(line);
    timer_.setInterval(kFrameMs);
    // The timer only asks for a repaint; the distance comes from the clock in paintEvent.
    connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    startTick_ = clock_.TickCount();
}

int CreditsScrollWidget::LineHeight(const CreditLine& line) const {
    if (line.style == CreditStyle::Gap) return kGapHeight;
    return QFontMetrics(FontOf(Look(line.style))).lineSpacing();
}

void CreditsScrollWidget::Restart() {
    startTick_ = clock_.TickCount();
    update();
}

void CreditsScrollWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    timer_.start();
}

void CreditsScrollWidget::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

void CreditsScrollWidget::mousePressEvent(QMouseEvent*) {
    emit clicked();
}

void CreditsScrollWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(12, 28, 64));
    sky.setColorAt(1, QColor(30, 70, 130));
    painter.fillRect(rect(), sky);

    const double offset =
        CreditsScrollOffset(static_cast<double>(clock_.TickCount() - startTick_), contentHeight_, height());
    // The strip starts the offset's distance above the top edge.
    int y = static_cast<int>(-offset);
    if (!logo_.isNull()) {
        painter.drawPixmap((width() - logo_.width()) / 2, y, logo_);
        y += logo_.height() + kLogoGap;
    }
    for (const CreditLine& line : lines_) {
        const int lineHeight = LineHeight(line);
        // Lines wholly above or below the widget are not drawn, but they still move y on, so the
        // lines after them keep their places.
        if (line.style != CreditStyle::Gap && y + lineHeight > 0 && y < height()) {
            const LineLook look = Look(line.style);
            painter.setFont(FontOf(look));
            painter.setPen(look.color);
            painter.drawText(QRect(0, y, width(), lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, ToQt(line.text));
        }
        y += lineHeight;
    }
}

} // namespace velmora
