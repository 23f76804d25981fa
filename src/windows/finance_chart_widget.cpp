/*
 * Draws a finance chart into a cached image and shows the tooltip of the column under the pointer.
 * DrawChart stores the table and the peak setting; Recompute, also run on every resize, asks
 * ComputeChart for the geometry at the widget's current size using this font's measures, then
 * renders bars, grid lines and rotated labels into picture_, which paintEvent only copies. Each
 * mouse move places the info label and restarts a repeating timer that hides it once the pointer
 * is outside the widget.
 */
#include "windows/finance_chart_widget.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "windows/window_support_qt.h"

namespace velmora {
namespace {

// The timer repeats every 10 ms until CheckPointerLeft finds the pointer outside; each move
// restarts it.
constexpr int kMouseOutMs = 10;
constexpr int kLabelPointSize = 8;
// A text pixel counts when at least half covered; the labels are drawn without smoothing anyway.
constexpr int kInkAlpha = 128;

QColor ToColor(ChartColor color) {
    return QColor(color.red, color.green, color.blue);
}

ChartColor FromRgb(QRgb rgb) {
    return {static_cast<uint8_t>(qRed(rgb)), static_cast<uint8_t>(qGreen(rgb)), static_cast<uint8_t>(qBlue(rgb))};
}

} // namespace

FinanceChartWidget::FinanceChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("chtTabelle");
    // Tracking sends moves without a pressed button to mouseMoveEvent, so the tooltip follows the
    // bare pointer.
    setMouseTracking(true);
    QFont labelFont = font();
    labelFont.setPointSize(kLabelPointSize);
    // Without smoothing a text pixel is almost always fully inked or empty, so the alpha threshold
    // in DrawLabel keeps the text's shape.
    labelFont.setStyleStrategy(QFont::NoAntialias);
    setFont(labelFont);

    lblInfo_ = PlainLabel(this);
    lblInfo_->setObjectName("lblInfo");
    // The label can lie under the pointer; moves over it must still reach the chart.
    lblInfo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblInfo_->setStyleSheet("background: rgb(255, 255, 225); color: black; border: 1px solid black; padding: 2px;");
    lblInfo_->hide();

    tmrMouseOut_.setInterval(kMouseOutMs);
    connect(&tmrMouseOut_, &QTimer::timeout, this, [this] { CheckPointerLeft(); });
}

void FinanceChartWidget::DrawChart(const ChartTable& table, bool onlyPeak) {
    table_ = table;
    onlyPeak_ = onlyPeak;
    Recompute();
}

void FinanceChartWidget::Recompute() {
    const QFontMetrics metrics(font());
    const ChartFont chartFont{metrics.height(),
                              [metrics](const std::string& text) { return metrics.horizontalAdvance(ToQt(text)); }};
    geometry_ = ComputeChart(table_, width(), height(), onlyPeak_, chartFont);
    picture_ = Render();
    update();
}

void FinanceChartWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Recompute();
}

void FinanceChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

QImage FinanceChartWidget::Render() const {
    // The image takes the geometry's size; paintEvent draws it at the widget's top-left corner.
    QImage image(geometry_.width, geometry_.height, QImage::Format_RGB32);
    image.fill(ToColor(kChartBackground));
    QPainter painter(&image);
    for (const ChartBar& bar : geometry_.bars)
        painter.fillRect(QRect(QPoint(bar.x1, bar.top), QPoint(bar.x2, geometry_.height - 1)), ToColor(bar.color));
    painter.setPen(ToColor(kChartGridColor));
    for (int x : geometry_.verticalLines)
        painter.drawLine(x, 0, x, geometry_.height - 1);
    for (int y : geometry_.horizontalLines)
        painter.drawLine(0, y, geometry_.width - 1, y);
    // The painter must end before DrawLabel reads and sets the image's pixels directly.
    painter.end();
    for (const ChartLabel& label : geometry_.labels)
        DrawLabel(image, label);
    return image;
}

// The label is written into a picture of its own and copied onto the chart pixel by pixel, turned to read
// upwards, each pixel in the colour the chart beneath it asks for.
void FinanceChartWidget::DrawLabel(QImage& image, const ChartLabel& label) const {
    const QFontMetrics metrics(font());
    const QString text = ToQt(label.text);
    QImage picPeak(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_ARGB32);
    picPeak.fill(Qt::transparent);
    {
        QPainter painter(&picPeak);
        painter.setFont(font());
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), text);
    }
    for (int u = 0; u < picPeak.width(); ++u) {
        for (int v = 0; v < picPeak.height(); ++v) {
            // Pixels under half covered are skipped.
            if (qAlpha(picPeak.pixel(u, v)) < kInkAlpha) continue;
            const int x = label.left + v;
            // Text pixel (u, v) lands at (left + v, bottom − u), so the text reads upwards from
            // label.bottom; the pixel at u = 5, v = 0 goes 5 rows above the bottom.
            const int y = label.bottom - u;
            // Parts of a label outside the chart are cut off.
            if (!image.rect().contains(x, y)) continue;
            image.setPixel(x, y, ToColor(LabelPixelColor(FromRgb(image.pixel(x, y)), label.color)).rgb());
        }
    }
}

void FinanceChartWidget::mouseMoveEvent(QMouseEvent* event) {
    ShowInfo(event->position().toPoint());
    tmrMouseOut_.start();
    QWidget::mouseMoveEvent(event);
}

void FinanceChartWidget::ShowInfo(QPoint pointer) {
    // An empty tooltip means the pointer's column has nothing to show, and the label is hidden.
    const std::string tooltip = TooltipAt(geometry_, pointer.x());
    if (tooltip.empty()) {
        lblInfo_->hide();
        return;
    }
    lblInfo_->setText(MessageText(tooltip));
    // The label is sized to its new text before InfoLabelPosition places it within the chart by
    // that size.
    lblInfo_->adjustSize();
    const ChartPoint at =
        InfoLabelPosition({pointer.x(), pointer.y()}, lblInfo_->width(), lblInfo_->height(), width(), height());
    lblInfo_->move(at.x, at.y);
    lblInfo_->show();
    lblInfo_->raise();
}

void FinanceChartWidget::CheckPointerLeft() {
    // While the pointer is inside, the label and the timer stay.
    if (rect().contains(mapFromGlobal(QCursor::pos()))) return;
    lblInfo_->hide();
    tmrMouseOut_.stop();
}

} // namespace velmora
