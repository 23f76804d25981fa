// frmFernseher: the decorative television, a shaped and captionless picture of a TV set that can be dragged
// about. Its screen "glotze" shows grey static, and now and then a programme with its caption "lblProgramm";
// the power button "imgEnde" switches it off, and so does turning to another window. The window keeps the
// time with two timers (static, programme frames) that stop while it is hidden; TelevisionSet decides
// everything else.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "guidance/television_set.h"
#include "windows/game_dialog.h"
#include "windows/shaped_window_qt.h"

class QLabel;
class QPushButton;

namespace velmora {

class Game;

class FrmFernseher : public GameDialog {
    Q_OBJECT

public:
    FrmFernseher(Game& game, QWidget* mainWindow);
    ~FrmFernseher() override;

    // Switches the set on and shows it with static and hiss; while it is on it is just raised.
    void ShowTelevision();
    // Tunes in to a programme file at once, as the set does now and then by itself; false when the set is off,
    // a programme is already on, or the file can't be played (the static goes on).
    bool PlayProgramme(const std::filesystem::path& file);
    bool ProgrammePlaying() const { return set_.Playing(); }
    // Every frame of a programme stays this long instead of the script's delay (for quick runs).
    void SetFrameDelayOverride(std::optional<int> milliseconds) { set_.SetDelayOverride(milliseconds); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape switches the set off like its power button, without the click.
    void reject() override { close(); }

private:
    void CreateControls();
    void ShowStatic();
    void StaticTick();
    void FrameTick();
    void ShowFrame(const std::string& picture);
    void ShowView() override;
    void Deactivated() override;
    void SwitchOff();
    void LogProblem(const std::string& description);

    TelevisionSet set_;
    QPixmap background_;
    QImage staticImage_;
    QLabel* glotze_ = nullptr;
    QPushButton* imgEnde_ = nullptr;
    QLabel* lblProgramm_ = nullptr;
    QTimer staticTimer_;
    QTimer frameTimer_;
    WindowDrag drag_;
};

} // namespace velmora
