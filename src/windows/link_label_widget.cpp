/*
 * Makes a label look and act like a link. The label is underlined, takes the palette's link colour
 * as its text colour and shows the game's hand cursor. It emits clicked when the left button is
 * released over it.
 */
#include "windows/link_label_widget.h"

#include <QCursor>
#include <QMouseEvent>

#include "base/ini_file.h"
#include "core/game.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

// The hand of the game's cursors with its hot spot; the system's hand when the picture is missing.
QCursor HandCursor(const Game& game) {
    // cursors.ini names the hand's picture and its hot spot; the defaults apply where it gives
    // none.
    const auto ini = game.folders.programFolder / "Data" / "Images" / "cursors.ini";
    const QPixmap picture = GamePicture(game, IniRead(ini, "hand", "file", "Cursors/hand.png"));
    if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, IniReadInt(ini, "hand", "hotx", 0), IniReadInt(ini, "hand", "hoty", 0));
}

} // namespace

LinkLabelWidget::LinkLabelWidget(const Game& game, const QString& text, QWidget* parent) : QLabel(text, parent) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette linkColour = palette();
    linkColour.setColor(QPalette::WindowText, linkColour.color(QPalette::Link));
    setPalette(linkColour);
    setCursor(HandCursor(game));
}

void LinkLabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release inside the label counts, so dragging out before releasing cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace velmora
