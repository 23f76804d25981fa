#include "windows/manager_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include "core/game.h"
#include "windows/mini_button_widget.h"
#include "windows/shaped_window_qt.h"
#include "windows/window_activation_qt.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

constexpr const char* kWindowName = "frmManager";
constexpr const char* kOutlineFile = "region1.gdi";
constexpr const char* kBackgroundPicture = "manager.png";

// The face is square; its size comes from the picture, this one stands in while it is missing.
constexpr int kFaceSize = 160;
// The text panel of the background picture: the text above, the buttons in a row below it.
constexpr int kTextLeft = 196;
constexpr int kTextRight = 684;
constexpr int kTextBottom = 154;
constexpr int kTextMargin = 3;
constexpr int kTextTopMargin = 6;
constexpr int kButtonTop = 155;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 8;
constexpr int kWeiterWidth = 90;
constexpr int kTutExitWidth = 130;
constexpr int kButtonsRight = 676;
const QPoint kMiniPosition(kTextLeft + 2, kButtonTop + 3);
// The manager says a lot in a small window: his words are set in a narrow face of the game's font, as
// large as the text lets them be, so that every text stands whole without scrolling.
constexpr int kLargestTextPixels = 12;
constexpr int kSmallestTextPixels = 9;
// The panel's ink, and the background's colour where its picture is missing.
const QColor kTextInk(0x3b, 0x2a, 0x1e);
const QColor kPlainBackground(0xfb, 0xf3, 0xe4);

void LogProblem(Game& game, const std::string& description) {
    LogError(game, kWindowName, TrappedError{0, description});
}

QTextEdit* CreateTextBox(QWidget* parent) {
    auto* box = new QTextEdit(parent);
    box->setObjectName("txtInfotext");
    // Read-only text shows no caret: it is only for reading.
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setFrameShape(QFrame::NoFrame);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setAcceptRichText(false);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only a desktop without a narrow face can need the bar.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->document()->setDocumentMargin(kTextMargin);
    box->setStyleSheet("QTextEdit { background: transparent; }");
    box->viewport()->setAutoFillBackground(false);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, kTextInk);
    box->setPalette(palette);
    return box;
}

QPushButton* CreateButton(QWidget* parent, const char* name, const QString& caption, int left, int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(left, kButtonTop, width, kButtonHeight);
    return button;
}

} // namespace

FrmManager::FrmManager(Game& game, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), game_(game),
      mainWindow_(mainWindow), form_(game) {
    setObjectName(kWindowName);
    // Always beside the other windows: using it closes none of them.
    windowId_ = RegisterGameWindow(game_, *this, WindowRole::Companion);
    setFixedSize(kManagerWidth, kManagerHeight);
    setWindowIcon(GameIcon(game));
    Trapped(game_, kWindowName, [&] {
        CreateControls();
        ApplyOutline();
        ShowView();
    });
}

FrmManager::~FrmManager() {
    ForgetGameWindow(game_, *this);
}

void FrmManager::CreateControls() {
    background_ = GamePicture(game_, kBackgroundPicture);
    if (background_.isNull()) LogProblem(game_, "Das Bild \"" + std::string(kBackgroundPicture) + "\" fehlt.");

    imgManager_ = PlainLabel(this);
    imgManager_->setObjectName("imgManager");
    const int faceTop = (kManagerHeight - kFaceSize) / 2;
    imgManager_->setGeometry(faceTop, faceTop, kFaceSize, kFaceSize);

    txtInfotext_ = CreateTextBox(this);
    txtInfotext_->setGeometry(kTextLeft, faceTop, kTextRight - kTextLeft, kTextBottom - faceTop);

    const int weiterLeft = kButtonsRight - kWeiterWidth;
    cmdWeiter_ = CreateButton(this, "cmdWeiter", "Weiter", weiterLeft, kWeiterWidth);
    cmdTutExit_ =
        CreateButton(this, "cmdTutExit", "Tutorial beenden", weiterLeft - kButtonGap - kTutExitWidth, kTutExitWidth);
    cmdMini_ = new MiniButtonWidget(this);
    cmdMini_->setObjectName("cmdMini");
    cmdMini_->move(kMiniPosition);

    connect(cmdWeiter_, &QPushButton::clicked, this, [this] { Handle([this] { form_.CmdWeiterClick(); }); });
    connect(cmdTutExit_, &QPushButton::clicked, this, [this] { Handle([this] { form_.CmdTutExitClick(); }); });
    connect(cmdMini_, &QAbstractButton::clicked, this, [this] { Handle([this] { form_.CmdMiniClick(); }); });
}

void FrmManager::ApplyOutline() {
    // Without its outline the window keeps its plain rectangle.
    const std::string problem = velmora::ApplyOutline(*this, game_.folders.DataFile(kOutlineFile));
    if (!problem.empty()) LogProblem(game_, problem);
}

template <class Handler> void FrmManager::Handle(Handler&& handler) {
    Trapped(game_, kWindowName, [&] {
        handler();
        ShowView();
    });
}

void FrmManager::ShowManager(const std::string& text, ManagerMood mood, ManagerButton button, bool showExit) {
    Handle([&] { form_.Show(text, mood, button, showExit); });
}

void FrmManager::CloseManager() {
    Handle([&] { form_.Close(); });
}

void FrmManager::SetTutorialHook(std::function<void()> tutorialUpdate) {
    form_.SetTutorialHook(std::move(tutorialUpdate));
}

void FrmManager::ShowView() {
    const ManagerView& view = form_.View();
    const QString text = MessageText(view.txtInfotext);
    if (txtInfotext_->toPlainText() != text) {
        txtInfotext_->setPlainText(text);
        FitText();
    }
    ShowFace(view.moodPicture);
    cmdWeiter_->setEnabled(view.cmdWeiterEnabled);
    cmdTutExit_->setVisible(view.cmdTutExitVisible);
    if (view.shown && !isVisible()) {
        // After a lost game the manager says no more.
        if (!game_.windows.Opened(windowId_).shown) return;
        PlaceBelowMainWindow();
        show();
        raise();
    } else if (!view.shown && isVisible()) {
        hide();
        game_.windows.Closed(windowId_);
        if (onClosed) onClosed();
    }
}

// The largest size of the narrow face at which the whole text fits the box.
void FrmManager::FitText() {
    QFont face = QApplication::font();
    face.setStretch(QFont::Condensed);
    // The box's inside, as its viewport is without a scroll bar (also before it was first shown).
    const QRect inside = txtInfotext_->contentsRect();
    QTextDocument* document = txtInfotext_->document();
    // A little air between the panel's rim and the first line.
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setTopMargin(kTextTopMargin);
    document->rootFrame()->setFrameFormat(frame);
    for (int pixels = kLargestTextPixels; pixels >= kSmallestTextPixels; --pixels) {
        face.setPixelSize(pixels);
        txtInfotext_->setFont(face);
        document->setTextWidth(inside.width());
        if (document->size().height() <= inside.height()) return;
    }
}

void FrmManager::ShowFace(const std::string& picture) {
    if (picture == shownFace_) return;
    shownFace_ = picture;
    const QPixmap face = GamePicture(game_, picture);
    if (face.isNull()) LogProblem(game_, "Das Bild \"" + picture + "\" fehlt.");
    imgManager_->setPixmap(face);
    // Centred vertically, as far from the left edge as from the top.
    const QSize size = face.isNull() ? QSize(kFaceSize, kFaceSize) : face.size();
    const int top = (kManagerHeight - size.height()) / 2;
    imgManager_->setGeometry(top, top, size.width(), size.height());
}

void FrmManager::PlaceBelowMainWindow() {
    QScreen* shownOn = mainWindow_ ? mainWindow_->screen() : screen();
    const QRect available = shownOn->availableGeometry();
    const QRect mainFrame = mainWindow_ ? mainWindow_->frameGeometry() : available;
    const ScreenPoint at =
        ManagerPlacement({mainFrame.x(), mainFrame.y(), mainFrame.width(), mainFrame.height()},
                         {available.x(), available.y(), available.width(), available.height()}, width(), height());
    move(at.x, at.y);
}

void FrmManager::paintEvent(QPaintEvent*) {
    Trapped(game_, kWindowName, [&] {
        QPainter painter(this);
        if (background_.isNull())
            painter.fillRect(rect(), kPlainBackground);
        else
            painter.drawPixmap(0, 0, background_);
    });
}

// The window has no title bar: it is dragged by any place that is neither text nor button.
void FrmManager::mousePressEvent(QMouseEvent* event) {
    Trapped(game_, kWindowName, [&] { drag_.Press(*this, *event); });
}

void FrmManager::mouseMoveEvent(QMouseEvent* event) {
    Trapped(game_, kWindowName, [&] { drag_.Move(*this, *event); });
}

void FrmManager::mouseReleaseEvent(QMouseEvent* event) {
    Trapped(game_, kWindowName, [&] { drag_.Release(*event); });
}

void FrmManager::closeEvent(QCloseEvent* event) {
    Handle([this] { form_.Close(); });
    event->accept();
}

bool FrmManager::event(QEvent* event) {
    // Other windows of the game must not cover the manager, also after it has been clicked.
    if (event->type() == QEvent::WindowActivate) Trapped(game_, kWindowName, [this] { raise(); });
    return QWidget::event(event);
}

} // namespace velmora
