/*
 * Lays out three radio buttons in a row and turns the player's ticking into chosen with the
 * button's index (0 to 2), while ShowChosen ticks one from code without emitting anything. Letting
 * go of any button is passed on as released.
 */
#include "windows/difficulty_options_widget.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>

namespace velmora {
namespace {

constexpr std::array<const char*, 3> kDifficultyCaptions = {"Einfach", "Mittel", "Schwer"};

} // namespace

DifficultyOptionsWidget::DifficultyOptionsWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < 3; ++index) {
        QRadioButton*& option = options_[static_cast<std::size_t>(index)];
        option = new QRadioButton(kDifficultyCaptions[static_cast<std::size_t>(index)]);
        option->setObjectName(QString("optSchwierigkeit%1").arg(index));
        // Only the button being ticked reports; the one losing its tick also toggles, with checked
        // false, and is ignored, so one click emits chosen once.
        connect(option, &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked) emit chosen(index);
        });
        connect(option, &QRadioButton::released, this, &DifficultyOptionsWidget::released);
        layout->addWidget(option);
    }
    layout->addStretch();
}

void DifficultyOptionsWidget::ShowChosen(int index) {
    // Indices outside 0 to 2 are ignored.
    if (index < 0 || index >= static_cast<int>(options_.size())) return;
    QRadioButton* option = options_[static_cast<std::size_t>(index)];
    // Blocking this button keeps its toggled out of the lambda; the button that loses its tick
    // still toggles, but with false, so chosen stays silent.
    const QSignalBlocker quiet(option);
    option->setChecked(true);
}

} // namespace velmora
