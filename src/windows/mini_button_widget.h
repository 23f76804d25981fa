// The manager window's small hide button: a flat picture button whose picture sinks by one pixel to the
// right and down while it is pressed, as the window's own picture buttons do.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace velmora {

class MiniButtonWidget : public QAbstractButton {
    Q_OBJECT
public:
    explicit MiniButtonWidget(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Where the picture stands now: its resting place, or one pixel further while pressed.
    QPoint PictureOffset() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace velmora
