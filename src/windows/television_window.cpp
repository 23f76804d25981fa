/*
 * A frameless, fixed-size dialog paints a TV cabinet picture and shows either grey static or a
 * programme on its screen label, while the TelevisionSet held in set_ keeps the on, off and
 * playing state and supplies every picture. Control runs in a loop. ShowTelevision switches the
 * set on, then staticTimer_ calls StaticTick every 40 ms, which redraws the static and may start a
 * programme through PlayProgramme. A programme is played by FrameTick, which takes one step from
 * the set and re-arms the single-shot frameTimer_ with that step's delay until the steps run out,
 * and then static resumes. Both timers stop while the window is hidden, and closing or destroying
 * the window switches the set off.
 */
#include "windows/television_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <chrono>
#include <cstring>
#include <random>

#include "core/game.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

constexpr const char* kWindowName = "frmFernseher";
constexpr const char* kOutlineFile = "tv.gdi";
constexpr const char* kBackgroundPicture = "tv.png";
constexpr int kWindowWidth = 290;
constexpr int kWindowHeight = 180;
const QRect kScreen(17, 33, kTvScreenWidth, kTvScreenHeight);
const QRect kPowerButton(19, 140, 49, 17);
// The caption sits on the cabinet between the power button's lamp and the control panel.
const QRect kCaption(78, 137, 106, 24);
constexpr int kCaptionPixelSize = 8;
const QColor kCaptionInk(0xfb, 0xf3, 0xe4);
// The cabinet's colour where its picture is missing.
const QColor kPlainCabinet(0x9a, 0x62, 0x36);
// Static at a calm 25 pictures a second: lively enough for the eye, hardly any work.
constexpr int kStaticInterval = 40;

// The low and high 32 bits of the clock count are mixed with random_device, so each run seeds the
// set differently.
uint32_t TimeSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(now) ^ static_cast<uint32_t>(now >> 32) ^ std::random_device{}();
}

} // namespace

// staticImage_ is 8-bit grey and exactly the screen's size, so ShowStatic can copy the set's
// static bytes into it row by row.
FrmFernseher::FrmFernseher(Game& game, QWidget* mainWindow)
    : GameDialog(game, kWindowName, mainWindow), set_(game, TimeSeed()),
      staticImage_(kTvScreenWidth, kTvScreenHeight, QImage::Format_Grayscale8) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kWindowWidth, kWindowHeight);
    SetWindowRole(WindowRole::Television);
    staticTimer_.setInterval(kStaticInterval);
    // Each step has its own delay, so the frame timer fires once and FrameTick arms it again for
    // the next step.
    frameTimer_.setSingleShot(true);
    connect(&staticTimer_, &QTimer::timeout, this, [this] { Handle([this] { StaticTick(); }); });
    connect(&frameTimer_, &QTimer::timeout, this, [this] { Handle([this] { FrameTick(); }); });
    // The controls and the outline are built inside Trapped, so a failure there is logged and the
    // window is still created.
    Trapped(game_, kWindowName, [&] {
        CreateControls();
        // An empty problem string means the outline was applied.
        const std::string problem = ApplyOutline(*this, game_.folders.DataFile(kOutlineFile));
        if (!problem.empty()) LogProblem(problem);
    });
}

FrmFernseher::~FrmFernseher() {
    // The main window may go while the set is on: its programme's files must not stay behind.
    Trapped(game_, kWindowName, [&] { set_.SwitchOff(); });
}

void FrmFernseher::CreateControls() {
    background_ = GamePicture(game_, kBackgroundPicture);
    // With the picture missing, paintEvent falls back to filling the window with kPlainCabinet.
    if (background_.isNull()) LogProblem("Das Bild \"" + std::string(kBackgroundPicture) + "\" fehlt.");

    // The screen and the caption let the mouse through to the window, which is dragged by them.
    glotze_ = PlainLabel(this);
    glotze_->setObjectName("glotze");
    glotze_->setGeometry(kScreen);
    glotze_->setScaledContents(true);
    glotze_->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblProgramm_ = PlainLabel(this);
    lblProgramm_->setObjectName("lblProgramm");
    lblProgramm_->setGeometry(kCaption);
    lblProgramm_->setWordWrap(true);
    lblProgramm_->setAlignment(Qt::AlignCenter);
    lblProgramm_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = lblProgramm_->font();
    font.setPixelSize(kCaptionPixelSize);
    lblProgramm_->setFont(font);
    QPalette palette = lblProgramm_->palette();
    palette.setColor(QPalette::WindowText, kCaptionInk);
    lblProgramm_->setPalette(palette);

    // The switch is painted on the set; the button only takes the click.
    imgEnde_ = new QPushButton(this);
    imgEnde_->setObjectName("imgEnde");
    imgEnde_->setGeometry(kPowerButton);
    imgEnde_->setFlat(true);
    imgEnde_->setAutoDefault(false);
    imgEnde_->setFocusPolicy(Qt::NoFocus);
    imgEnde_->setCursor(Qt::PointingHandCursor);
    imgEnde_->setStyleSheet("QPushButton { border: none; background: transparent; }");
    // The set is told about the button first, and close() then runs closeEvent, which switches the
    // set off.
    connect(imgEnde_, &QPushButton::clicked, this, [this] {
        Handle([this] {
            set_.PowerButton();
            close();
        });
    });
}

void FrmFernseher::ShowTelevision() {
    Handle([this] {
        // Static is only started when the set was off, so a second call shows the window without
        // restarting anything.
        if (!set_.On()) {
            set_.SwitchOn();
            ShowStatic();
        }
        ShowWindow();
    });
}

bool FrmFernseher::PlayProgramme(const std::filesystem::path& file) {
    bool started = false;
    Handle([&] {
        // When TuneIn refuses, the static timer keeps running and the set's problem is logged only
        // if it has one. When it accepts, the static stops and FrameTick shows the first step at
        // once and arms the frame timer.
        started = set_.TuneIn(file);
        if (!started) {
            if (!set_.Problem().empty()) LogProblem(set_.Problem());
            return;
        }
        staticTimer_.stop();
        FrameTick();
    });
    return started;
}

void FrmFernseher::ShowStatic() {
    // The set's static is read as kTvScreenWidth bytes per row, row after row. It is copied one
    // row at a time because a QImage scan line is padded to a 4-byte boundary, so row y starts at
    // y * kTvScreenWidth in the vector but not always at that offset in the image.
    const std::vector<uint8_t> grey = set_.Static();
    for (int y = 0; y < kTvScreenHeight; ++y)
        std::memcpy(staticImage_.scanLine(y), grey.data() + static_cast<std::size_t>(y) * kTvScreenWidth,
                    kTvScreenWidth);
    glotze_->setPixmap(QPixmap::fromImage(staticImage_));
}

void FrmFernseher::StaticTick() {
    if (!set_.On() || set_.Playing()) return;
    ShowStatic();
    // The tick's length goes to the set in seconds, 40 / 1000.0 = 0.04, and a returned file is
    // tuned in at once.
    if (const auto programme = set_.RollTuneIn(kStaticInterval / 1000.0)) PlayProgramme(*programme);
}

void FrmFernseher::FrameTick() {
    // No step means the programme has ended. A step without a frame only waits out its delay.
    const std::optional<ScriptStep> step = set_.NextStep();
    if (!step) {
        // Back to static, unless the set is going off.
        if (set_.On() && isVisible()) {
            ShowStatic();
            staticTimer_.start();
        }
        return;
    }
    if (step->frame) ShowFrame(*step->frame);
    frameTimer_.start(step->delay);
}

// A picture that cannot be loaded shows nothing new.
void FrmFernseher::ShowFrame(const std::string& picture) {
    // Frame names are relative to the set's scratch folder.
    const QImage frame(ToQt((set_.ScratchFolder() / picture).string()));
    if (!frame.isNull()) glotze_->setPixmap(QPixmap::fromImage(frame));
}

void FrmFernseher::ShowView() {
    const QString caption = ToQt(set_.Caption());
    // The text is set only when it changed. The null check covers a call made before
    // CreateControls has run.
    if (lblProgramm_ && lblProgramm_->text() != caption) lblProgramm_->setText(caption);
}

void FrmFernseher::SwitchOff() {
    // The timers stop first, so no tick reaches the set once it is off.
    staticTimer_.stop();
    frameTimer_.stop();
    set_.SwitchOff();
}

void FrmFernseher::Deactivated() {
    // close() goes on through closeEvent, which also stops the timers and switches the set off.
    set_.Deactivated();
    close();
}

void FrmFernseher::LogProblem(const std::string& description) {
    LogError(game_, kWindowName, TrappedError{0, description});
}

void FrmFernseher::paintEvent(QPaintEvent*) {
    Trapped(game_, kWindowName, [&] {
        QPainter painter(this);
        // The labels and the button are child widgets and are drawn over this background.
        if (background_.isNull())
            painter.fillRect(rect(), kPlainCabinet);
        else
            painter.drawPixmap(0, 0, background_);
    });
}

void FrmFernseher::mousePressEvent(QMouseEvent* event) {
    // The screen and the caption are transparent to the mouse, so presses on them arrive here and
    // drag the window.
    Trapped(game_, kWindowName, [&] { drag_.Press(*this, *event); });
}

void FrmFernseher::mouseMoveEvent(QMouseEvent* event) {
    Trapped(game_, kWindowName, [&] { drag_.Move(*this, *event); });
}

void FrmFernseher::mouseReleaseEvent(QMouseEvent* event) {
    Trapped(game_, kWindowName, [&] { drag_.Release(*event); });
}

void FrmFernseher::changeEvent(QEvent* event) {
    GameDialog::changeEvent(event);
    // Only a change that leaves the window active and visible tells the set it was activated.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Handle([this] { set_.Activated(); });
}

// Nothing runs while nobody can see the set.
void FrmFernseher::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    if (!set_.On()) return;
    // A programme resumes with a zero delay, so its next step comes on the next pass of the event
    // loop.
    if (set_.Playing())
        frameTimer_.start(0);
    else
        staticTimer_.start();
}

void FrmFernseher::hideEvent(QHideEvent* event) {
    // Stopping both timers keeps a hidden set from advancing static or frames.
    staticTimer_.stop();
    frameTimer_.stop();
    GameDialog::hideEvent(event);
}

void FrmFernseher::closeEvent(QCloseEvent* event) {
    // Every close switches the set off and is accepted.
    Handle([this] { SwitchOff(); });
    event->accept();
}

} // namespace velmora
