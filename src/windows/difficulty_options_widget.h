// The three difficulty options "Einfach", "Mittel", "Schwer" side by side, as the new-hotel dialog and the
// import of old savegames show them. Each is a radio button "optSchwierigkeit0" .. "optSchwierigkeit2".
#pragma once

#include <QWidget>
#include <array>

class QRadioButton;

namespace velmora {

class DifficultyOptionsWidget : public QWidget {
    Q_OBJECT

public:
    explicit DifficultyOptionsWidget(QWidget* parent = nullptr);
    // Ticks the option of this index (difficulty − 1) without reporting it.
    void ShowChosen(int index);

signals:
    // The player ticked the option of this index.
    void chosen(int index);
    // The player let go of an option.
    void released();

private:
    std::array<QRadioButton*, 3> options_{};
};

} // namespace velmora
