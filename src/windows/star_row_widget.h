// The hotel's five stars as the game's windows show them: lit up to the rating, the rest unlit, or none at
// all. Each picture is a label "imgStern0" .. "imgStern4".
#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace velmora {

class Game;

class StarRowWidget : public QWidget {
    Q_OBJECT

public:
    StarRowWidget(const Game& game, int starSize, QWidget* parent);
    // lit stars of five; a negative count clears the pictures.
    void ShowStars(int lit);

private:
    std::array<QLabel*, 5> stars_{};
    QPixmap lit_, unlit_;
};

} // namespace velmora
