/*
 * Plays a timed intro animation in a frameless dialog. Run centres the dialog, starts the
 * sequence, records the clock's start tick, starts a roughly 60-per-second timer and then blocks
 * in exec. On each tick, NextFrame asks the sequence for the frame at the elapsed ticks, repaints
 * it and accepts once that frame is finished. paintEvent draws the sky, manager, logo and texts
 * from that frame, then a black veil for the fade. Whether the intro was skipped by a key or click
 * or ran to its end, done stops the timer and finishes the sequence.
 */
#include "windows/intro_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "core/game.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 360;
// 16 ms between frames gives about 60 frames a second.
constexpr int kFrameMs = 16;
constexpr int kLogoSize = 150;
constexpr int kLogoBottom = 190; // where the logo comes to rest
constexpr int kManagerHeight = 120;
constexpr int kManagerMargin = 12;
constexpr int kTitleTop = 200;
constexpr int kTitleHeight = 50;
constexpr int kSubtitleHeight = 24;
constexpr int kTitlePoints = 30;
constexpr int kSubtitlePoints = 12;
constexpr int kHintPoints = 8;
constexpr double kHintOpacity = 0.6;
constexpr const char* kLogoPicture = "Icon/velmora-256.png";
constexpr const char* kManagerPicture = "ManagerHappy.png";

QFont Font(int points, bool bold) {
    QFont font;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

FrmIntro::FrmIntro(Game& game, QWidget* mainWindow) : GameDialog(game, "frmIntro", mainWindow), sequence_(game) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle("Velmora");
    setFixedSize(kWidth, kHeight);
    // A missing picture scales to a null pixmap, which PaintLogo then skips.
    logo_ =
        GamePicture(game_, kLogoPicture).scaled(kLogoSize, kLogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPixmap manager = GamePicture(game_, kManagerPicture);
    // Left null when the picture is missing, so PaintManager draws nothing.
    if (!manager.isNull()) manager_ = manager.scaledToHeight(kManagerHeight, Qt::SmoothTransformation);
    frameTimer_.setInterval(kFrameMs);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { NextFrame(); });
}

void FrmIntro::Run() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowIcon(GameIcon(game_));
    Trapped(game_, "frmIntro", [&] { sequence_.Start(); });
    // Sets the first frame so that a paint before the timer's first tick has a frame to draw.
    frame_ = IntroFrameAt(0);
    // Elapsed time is measured from here; NextFrame passes the ticks since this moment.
    startTick_ = game_.clock.TickCount();
    frameTimer_.start();
    exec();
}

void FrmIntro::NextFrame() {
    Trapped(game_, "frmIntro",
            [&] { frame_ = sequence_.Advance(static_cast<int>(game_.clock.TickCount() - startTick_)); });
    update();
    // accept runs done, which stops the timer and finishes the sequence.
    if (frame_.finished) accept();
}

// However the intro ends, the frames stop and the whistle fades.
void FrmIntro::done(int result) {
    frameTimer_.stop();
    Trapped(game_, "frmIntro", [&] { sequence_.Finish(); });
    GameDialog::done(result);
}

void FrmIntro::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    default:
        GameDialog::keyPressEvent(event);
    }
}

void FrmIntro::mousePressEvent(QMouseEvent*) {
    accept();
}

void FrmIntro::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(40, 110, 190));
    sky.setColorAt(1, QColor(150, 205, 240));
    painter.fillRect(rect(), sky);
    PaintManager(painter);
    PaintLogo(painter);
    PaintTexts(painter);
    // The fade sets the veil's alpha: 0 leaves the scene clear, 1 covers it in black, and 0.5
    // gives an alpha of 127.
    painter.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(255 * frame_.fade)));
}

// The logo squashes about its bottom edge, where it meets the ground.
void FrmIntro::PaintLogo(QPainter& painter) const {
    if (logo_.isNull()) return;
    const double width = logo_.width() * frame_.logoSquashX;
    const double height = logo_.height() * frame_.logoSquashY;
    // logoDrop 0 rests the bottom at 190; logoDrop 0.5 puts it at 95; logoDrop 1 puts it at 0,
    // with the logo fully above the window.
    const double bottom = kLogoBottom - frame_.logoDrop * kLogoBottom;
    // Centred horizontally: a 150-pixel-wide logo starts at x 205.
    painter.drawPixmap(QRectF((kWidth - width) / 2, bottom - height, width, height), logo_, logo_.rect());
}

void FrmIntro::PaintTexts(QPainter& painter) const {
    painter.setPen(Qt::white);
    painter.setOpacity(frame_.titleOpacity);
    painter.setFont(Font(kTitlePoints, true));
    painter.drawText(QRect(0, kTitleTop, kWidth, kTitleHeight), Qt::AlignCenter, "Velmora");
    painter.setOpacity(frame_.subtitleOpacity);
    painter.setFont(Font(kSubtitlePoints, false));
    painter.drawText(QRect(0, kTitleTop + kTitleHeight, kWidth, kSubtitleHeight), Qt::AlignCenter,
                     "Ein Hotel-Management-Spiel");
    painter.setOpacity(kHintOpacity);
    painter.setFont(Font(kHintPoints, false));
    // Set in the bottom-left corner, kManagerMargin in from the left and bottom edges.
    painter.drawText(rect().adjusted(kManagerMargin, 0, 0, -kManagerMargin), Qt::AlignLeft | Qt::AlignBottom,
                     "Klick oder Leertaste: überspringen");
    // Restores full opacity so the fade veil painted next is not dimmed.
    painter.setOpacity(1);
}

void FrmIntro::PaintManager(QPainter& painter) const {
    if (manager_.isNull()) return;
    const int restX = kWidth - manager_.width() - kManagerMargin;
    // managerSlide 0 is the rest position, and 1 is just past the right edge. For a 100-pixel-wide
    // picture, restX is 448, so a slide of 0.5 gives 448 + 56 = 504.
    const int x = restX + static_cast<int>(frame_.managerSlide * (kWidth - restX));
    painter.drawPixmap(x, kHeight - manager_.height() - kManagerMargin, manager_);
}

} // namespace velmora
