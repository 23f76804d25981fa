/*
 * Loads the lit and unlit star pictures once, scaled to starSize, and lines up five fixed-size
 * labels without margins. ShowStars only swaps their pixmaps.
 */
#include "windows/star_row_widget.h"

#include <QHBoxLayout>
#include <QLabel>

#include "windows/window_support_qt.h"

namespace velmora {

StarRowWidget::StarRowWidget(const Game& game, int starSize, QWidget* parent) : QWidget(parent) {
    // Both pictures are scaled once here with smooth scaling, keeping their aspect ratio inside
    // starSize.
    lit_ = GamePicture(game, "Misc/star_lit.png")
               .scaled(starSize, starSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    unlit_ = GamePicture(game, "Misc/star_unlit.png")
                 .scaled(starSize, starSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        stars_[i] = PlainLabel(this);
        stars_[i]->setObjectName(QString("imgStern%1").arg(i));
        stars_[i]->setFixedSize(starSize, starSize);
        layout->addWidget(stars_[i]);
    }
}

void StarRowWidget::ShowStars(int lit) {
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        // For lit 3, stars 0 to 2 get lit_ and stars 3 and 4 get unlit_. A lit of 0 shows all five
        // unlit, and any count above 5 lights all five.
        if (lit < 0)
            stars_[i]->clear();
        else
            stars_[i]->setPixmap(lit > static_cast<int>(i) ? lit_ : unlit_);
    }
}

} // namespace velmora
