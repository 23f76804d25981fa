// The credits' scrolling picture: the lines of CreditLines over a dark blue sky, moved up by a timer that
// runs only while the picture is shown. A click on it is reported.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "core/clock.h"
#include "guidance/credits.h"

namespace velmora {

class CreditsScrollWidget : public QWidget {
    Q_OBJECT

public:
    // The scroll position follows the clock (the game's, so tests can move it).
    CreditsScrollWidget(Clock& clock, QPixmap logo, QWidget* parent);
    // Back to the beginning: the first line enters at the bottom.
    void Restart();
    bool Scrolling() const { return timer_.isActive(); }
    int ContentHeight() const { return contentHeight_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int LineHeight(const CreditLine& line) const;

    std::vector<CreditLine> lines_;
    QPixmap logo_;
    int contentHeight_ = 0;
    Clock& clock_;
    uint32_t startTick_ = 0;
    QTimer timer_;
};

} // namespace velmora
