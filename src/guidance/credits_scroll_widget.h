// The credits' scrolling picture: the lines of CreditLines over a dark blue sky, moved up by a timer that
// runs only while the picture is shown. A click on it is reported.
#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "guidance/credits.h"

namespace velmora {

class CreditsScrollWidget : public QWidget {
    Q_OBJECT

public:
    CreditsScrollWidget(QPixmap logo, QWidget* parent);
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
    QElapsedTimer clock_;
    QTimer timer_;
};

} // namespace velmora
