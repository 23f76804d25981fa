#include "windows/message_box_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <array>

#include "core/game.h"
#include "core/sound_names.h"
#include "shell/message_box_layout.h"
#include "windows/window_support_qt.h"

namespace velmora {

namespace {

constexpr const char* kWindowName = "frmMyMsgBox";
constexpr const char* kApplicationTitle = "Velmora";

// The window design: where the icon sits, and the smallest size of a button.
constexpr int kIconLeft = 16;
constexpr int kIconTop = 16;
constexpr int kTemplateButtonWidth = 88;
constexpr int kTemplateButtonHeight = 26;
// A long text wraps so that the box stays within this share of the screen's width.
constexpr double kMaxScreenShare = 0.6;
constexpr int kMinWrapWidth = 200;
// What the window manager's title bar and borders may take of the screen's height.
constexpr int kFrameAllowance = 48;

// The pictures of the icons, in the order of MessageIcon.
constexpr std::array<const char*, 4> kIconPictures = {"MsgBox/critical.png", "MsgBox/question.png",
                                                      "MsgBox/exclamation.png", "MsgBox/information.png"};

const Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;

QRect AvailableScreenArea(const QWidget* around) {
    QScreen* screen = around != nullptr ? around->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QString WithoutTrailingBlanks(QString line) {
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

// Breaks each line of the text so that none is wider than maxWidth: at blanks where there are some,
// anywhere in a word longer than the whole width (a path, an address).
QString WrapToWidth(const QString& text, const QFont& font, int maxWidth) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(maxWidth);
            lines << WithoutTrailingBlanks(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines.join('\n');
}

} // namespace

FrmMyMsgBox::FrmMyMsgBox(Game& game, QWidget* owner, const std::string& prompt, int style, const std::string& title)
    : QDialog(owner, kBoxFlags), game_(game), face_(MessageBoxFaceOf(style)) {
    setObjectName(kWindowName);
    setModal(true);
    setWindowIcon(GameIcon(game));
    setWindowTitle(ToQt(title.empty() ? std::string(kApplicationTitle) : title));
    ShowIcon();
    ShowPrompt(prompt);
    CreateButtons();
    LayOut();
    PlaceOver(owner);
    QPushButton* focused = cmdButtons_[face_.defaultButton];
    focused->setDefault(true);
    focused->setFocus();
}

void FrmMyMsgBox::ShowIcon() {
    imgBoxIcon_ = PlainLabel(this);
    imgBoxIcon_->setObjectName("imgBoxIcon");
    imgBoxIcon_->move(kIconLeft, kIconTop);
    const QPixmap picture = face_.icon == MessageIcon::None
                                ? QPixmap()
                                : GamePicture(game_, kIconPictures[static_cast<std::size_t>(face_.icon)]);
    if (picture.isNull()) {
        // No icon (or its picture is missing): the text moves to the left.
        imgBoxIcon_->resize(0, 0);
        imgBoxIcon_->hide();
        return;
    }
    imgBoxIcon_->setPixmap(picture);
    imgBoxIcon_->resize(picture.deviceIndependentSize().toSize());
}

void FrmMyMsgBox::ShowPrompt(const std::string& prompt) {
    lblMessage_ = PlainLabel(this);
    lblMessage_->setObjectName("lblMessage");
    // The game's texts are plain: a "<" or "&" in a hotel name or a file name shows as it is.
    lblMessage_->setTextFormat(Qt::PlainText);
    const int textLeft = 2 * kIconLeft + imgBoxIcon_->width();
    const int wrapWidth =
        std::max(kMinWrapWidth, static_cast<int>(AvailableScreenArea(parentWidget()).width() * kMaxScreenShare) -
                                    textLeft - kIconLeft);
    lblMessage_->setText(WrapToWidth(MessageText(prompt), lblMessage_->font(), wrapWidth));
    lblMessage_->resize(lblMessage_->sizeHint());
}

void FrmMyMsgBox::CreateButtons() {
    for (std::size_t i = 0; i < face_.buttons.size(); ++i) {
        const MessageButton& button = face_.buttons[i];
        auto* cmdButton = new QPushButton(ToQt(button.caption), this);
        cmdButton->setObjectName(QString("cmdButtons%1").arg(i + 1));
        cmdButton->setAutoDefault(true);
        const int result = button.result;
        connect(cmdButton, &QPushButton::clicked, this,
                [this, result] { Trapped(game_, kWindowName, [&] { Press(result); }); });
        cmdButtons_.push_back(cmdButton);
    }
}

void FrmMyMsgBox::LayOut() {
    MessageBoxMeasures m;
    m.iconLeft = kIconLeft;
    m.iconTop = kIconTop;
    m.iconWidth = imgBoxIcon_->width();
    m.iconHeight = imgBoxIcon_->height();
    m.labelTop = kIconTop;
    m.labelWidth = lblMessage_->width();
    m.labelHeight = lblMessage_->height();
    // Every button takes the size of the template, or of the widest caption when that is wider.
    m.buttonWidth = kTemplateButtonWidth;
    m.buttonHeight = kTemplateButtonHeight;
    for (const QPushButton* button : cmdButtons_) {
        m.buttonWidth = std::max(m.buttonWidth, button->sizeHint().width());
        m.buttonHeight = std::max(m.buttonHeight, button->sizeHint().height());
    }
    m.buttonCount = static_cast<int>(cmdButtons_.size());
    m.maxClientHeight = AvailableScreenArea(parentWidget()).height() - kFrameAllowance;
    m.scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);

    const MessageBoxLayout layout = LayOutMessageBox(m);
    imgBoxIcon_->move(kIconLeft, layout.iconTop);
    if (layout.scrolls) {
        scrMessage_ = new QScrollArea(this);
        scrMessage_->setObjectName("scrMessage");
        scrMessage_->setFrameShape(QFrame::NoFrame);
        scrMessage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrMessage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scrMessage_->viewport()->setAutoFillBackground(false);
        scrMessage_->setWidget(lblMessage_);
        scrMessage_->setGeometry(layout.labelLeft, layout.labelTop, layout.labelViewWidth, layout.labelViewHeight);
    } else {
        lblMessage_->move(layout.labelLeft, layout.labelTop);
    }
    for (std::size_t i = 0; i < cmdButtons_.size(); ++i)
        cmdButtons_[i]->setGeometry(layout.buttonLefts[i], layout.buttonTop, m.buttonWidth, m.buttonHeight);
    setFixedSize(layout.clientWidth, layout.clientHeight);
}

void FrmMyMsgBox::PlaceOver(QWidget* owner) {
    QWidget* window = owner != nullptr ? owner->window() : nullptr;
    const QRect screen = AvailableScreenArea(window);
    const bool overWindow = window != nullptr && window->isVisible() && !window->isMinimized();
    const QPoint centre = overWindow ? window->frameGeometry().center() : screen.center();
    // Centred over the game, but never partly off the screen.
    const int left =
        std::clamp(centre.x() - width() / 2, screen.left(), std::max(screen.left(), screen.right() - width()));
    const int top =
        std::clamp(centre.y() - height() / 2, screen.top(), std::max(screen.top(), screen.bottom() - height()));
    move(left, top);
}

void FrmMyMsgBox::Press(int result) {
    game_.sound.PlaySound(kClickSound, 0, kClickSlot, true);
    answer_ = result;
    done(result);
}

void FrmMyMsgBox::reject() {
    Trapped(game_, kWindowName, [&] {
        answer_ = face_.closedResult;
        done(answer_);
    });
}

void FrmMyMsgBox::keyPressEvent(QKeyEvent* event) {
    // A long text pages with the keys wherever the focus is.
    if (scrMessage_ != nullptr && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        scrMessage_->verticalScrollBar()->triggerAction(
            event->key() == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd);
        return;
    }
    // A typed letter presses the button it is the access key of, without Alt, as "j" answers "&Ja".
    const QString text = event->text();
    const bool plainKey = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (plainKey && text.size() == 1 && text[0].unicode() > ' ' && text[0].unicode() < 128) {
        const int result = ResultOfAccessKey(face_, static_cast<char>(text[0].unicode()));
        for (std::size_t i = 0; result != kResultNone && i < face_.buttons.size(); ++i) {
            if (face_.buttons[i].result != result) continue;
            cmdButtons_[i]->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

int ShowGameMessageBox(Game& game, QWidget* owner, const std::string& prompt, int style, const std::string& title) {
    int answer = kResultNone;
    Trapped(game, kWindowName, [&] {
        QPointer<FrmMyMsgBox> box = new FrmMyMsgBox(game, owner, prompt, style, title);
        // The answer is taken when the box finishes, in case its owner goes away with it meanwhile.
        QObject::connect(box, &QDialog::finished, [&answer](int result) { answer = result; });
        box->exec();
        delete box.data();
    });
    return answer;
}

} // namespace velmora
