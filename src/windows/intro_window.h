// The intro frmIntro: the game's logo drops in and bounces, its name and the manager appear, and it all
// fades to black, drawn frame by frame from IntroFrameAt. A click, Escape, Space or Enter skips it.
#pragma once

#include <QPixmap>
#include <QTimer>

#include "guidance/intro.h"
#include "windows/game_dialog.h"

namespace velmora {

class FrmIntro : public GameDialog {
    Q_OBJECT

public:
    // mainWindow may be null: at start-up the intro plays before the main window exists.
    FrmIntro(Game& game, QWidget* mainWindow);
    // Plays the intro in the middle of the screen and returns when it has ended or was skipped.
    void Run();

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void NextFrame();
    void PaintLogo(QPainter& painter) const;
    void PaintTexts(QPainter& painter) const;
    void PaintManager(QPainter& painter) const;

    IntroSequence sequence_;
    IntroFrame frame_;
    QPixmap logo_;
    QPixmap manager_;
    uint32_t startTick_ = 0; // the game clock's tick count when the intro started
    QTimer frameTimer_;
};

} // namespace velmora
