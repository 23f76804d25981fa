// A text that is clicked like a link ("Was sind die Unterschiede?"): underlined in the link colour, with
// the hand of the game's cursors.
#pragma once

#include <QLabel>

namespace velmora {

class Game;

class LinkLabelWidget : public QLabel {
    Q_OBJECT

public:
    LinkLabelWidget(const Game& game, const QString& text, QWidget* parent = nullptr);

signals:
    // Released with the left button.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace velmora
