/*
 * Builds the minimap window around form_, a MinimapForm that holds the window's state and makes
 * its decisions. The preview widget paints the enlarged hotel picture with the plot's edge, the
 * position frame and the optional limiter frame, and hands each mouse event back through callbacks
 * that FrmMinimap sets. Every control's signal reaches form_ through Handle. ShowView, the
 * GameDialog override, reads form_.View() and game_.minimap back into the controls with their
 * signals blocked. ShowMinimap loads the form with the play field's size before showing the
 * window; Deactivated and reject unload it, and ShowView hides the window once the view reports it
 * unloaded.
 */
#include "windows/minimap_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "core/game.h"
#include "graphics/scene_layout.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

// The dotted plot edge, the yellow frame of the visible area and the dashed white frame of the
// selection are drawn over the picture in these colours.
const QColor kPlotEdgeColour(128, 120, 160);
const QColor kPositionColour(Qt::yellow);
const QColor kLimiterColour(Qt::white);

QColor ToColour(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// How bright a colour looks, so a legend label can take a text colour that stays readable on it.
int Brightness(const QColor& colour) {
    // The weights add up to 1000, so the result stays in 0..255; pure red (255, 0, 0) gives 76245
    // / 1000 = 76, below ShowView's threshold of 140, so its legend label gets white text.
    return (299 * colour.red() + 587 * colour.green() + 114 * colour.blue()) / 1000;
}

// Only the left and right buttons are named; a middle or side button becomes MouseButton::None,
// which the down and up callbacks still pass on to the form.
MouseButton ToButton(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return MouseButton::Left;
    if (button == Qt::RightButton) return MouseButton::Right;
    return MouseButton::None;
}

// While dragging, the left button wins as it moves the view.
MouseButton HeldButton(Qt::MouseButtons buttons) {
    // With both buttons held, Left is returned.
    if (buttons & Qt::LeftButton) return MouseButton::Left;
    if (buttons & Qt::RightButton) return MouseButton::Right;
    return MouseButton::None;
}

PreviewPoint ToPoint(const QMouseEvent* event) {
    // The floating point position is rounded to whole pixels; since the widget is exactly as large
    // as the enlarged picture, these are the picture's pixels.
    const QPoint point = event->position().toPoint();
    return {point.x(), point.y()};
}

QRect ToRect(const PreviewRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// The game's picture with the palette, every cell a 4 x 4 block, floor 100 at the top.
QImage EnlargedPicture(const Minimap& minimap) {
    // The picture is built at the unscaled size with an 8-bit index per pixel, and the colour
    // table takes the palette in its stored order, so each stored byte picks the palette entry of
    // that number.
    QImage picture(kMinimapWidth, kMinimapHeight, QImage::Format_Indexed8);
    QList<QRgb> colours;
    colours.reserve(static_cast<qsizetype>(minimap.palette.size()));
    for (const Rgb& entry : minimap.palette)
        colours.push_back(qRgb(entry.red, entry.green, entry.blue));
    picture.setColorTable(colours);
    for (int row = 0; row < kMinimapHeight; ++row) {
        uchar* line = picture.scanLine(row);
        // The stored pixels run from the bottom row up, so image row r copies stored row
        // kMinimapHeight - 1 - r; image row 0 takes the last stored row.
        const auto* source = minimap.picture.pixels.data() + (kMinimapHeight - 1 - row) * kMinimapWidth;
        std::copy(source, source + kMinimapWidth, line);
    }
    // FastTransformation repeats every pixel without smoothing, so each cell stays a sharp block
    // of one colour.
    return picture.scaled(kMinimapWidth * kMinimapScale, kMinimapHeight * kMinimapScale, Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

} // namespace

// Preview: the enlarged picture with the plot's edge, the visible area and the selection. Its mouse goes to the
// window in the picture's own pixels.
class MinimapPreviewWidget final : public QWidget {
public:
    // The fixed size equals the enlarged picture's size. Because paintEvent draws the picture from
    // the corner, Qt is told not to clear the background before each paint.
    explicit MinimapPreviewWidget(QWidget* parent) : QWidget(parent) {
        setObjectName("Preview");
        setFixedSize(kMinimapWidth * kMinimapScale, kMinimapHeight * kMinimapScale);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // The picture is moved in rather than copied; update only schedules a repaint.
    void Show(QImage picture, const MinimapView& view) {
        picture_ = std::move(picture);
        view_ = view;
        update();
    }

    // Set by FrmMinimap; each is tested before it is called, so an unset callback drops the event.
    std::function<void(MouseButton, PreviewPoint)> down, move, up;
    std::function<void()> doubleClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
        QPen edge(kPlotEdgeColour);
        edge.setStyle(Qt::DotLine);
        painter.setPen(edge);
        painter.drawLine(view_.plotEdgeX, 0, view_.plotEdgeX, height());
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kPositionColour);
        // Qt outlines a QRect one pixel wider and taller than its size with a 1-pixel pen, so each
        // frame is shrunk by one: a 40 x 30 frame at (10, 10) covers columns 10..49 and rows
        // 10..39.
        painter.drawRect(ToRect(view_.shpPosition).adjusted(0, 0, -1, -1));
        if (view_.shpLimiterVisible) {
            QPen limiter(kLimiterColour);
            limiter.setStyle(Qt::DashLine);
            painter.setPen(limiter);
            painter.drawRect(ToRect(view_.shpLimiter).adjusted(0, 0, -1, -1));
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (down) down(ToButton(event->button()), ToPoint(event));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // Without mouse tracking, Qt delivers moves only while a button is held.
        if (move) move(HeldButton(event->buttons()), ToPoint(event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (up) up(ToButton(event->button()), ToPoint(event));
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // Only a double click of the left button reaches the form.
        if (event->button() == Qt::LeftButton && doubleClick) doubleClick();
    }

private:
    QImage picture_;
    MinimapView view_;
};

FrmMinimap::FrmMinimap(Game& game, QWidget* mainWindow)
    : GameDialog(game, kMinimapWindowName, mainWindow), form_(game) {
    SetWindowRole(WindowRole::Transient);
    setWindowTitle(ToQt(kMinimapCaption));
    setModal(false);
    BuildControls();
    // Must follow BuildControls, which creates the window's layout; before that layout() has none.
    // The window then takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmMinimap::BuildControls() {
    preview_ = new MinimapPreviewWidget(this);
    // Each preview callback hands the event to form_ through Handle.
    preview_->down = [this](MouseButton button, PreviewPoint point) {
        Handle([&] { form_.PreviewMouseDown(button, point); });
    };
    preview_->move = [this](MouseButton held, PreviewPoint point) {
        // A move with neither the left nor the right button held is dropped here and never reaches
        // the form.
        if (held == MouseButton::None) return;
        Handle([&] { form_.PreviewMouseMove(held, point); });
    };
    preview_->up = [this](MouseButton button, PreviewPoint point) {
        Handle([&] { form_.PreviewMouseUp(button, point); });
    };
    preview_->doubleClick = [this] { Handle([&] { form_.PreviewDblClick(); }); };

    // The legend, every label in the colour of its class.
    auto* legend = new QGridLayout;
    for (std::size_t i = 0; i < kMinimapLegend.size(); ++i) {
        // The object name is how ShowView finds the label again to colour it.
        auto* label = PlainLabel(QString::fromUtf8(kMinimapLegend[i].text), this);
        label->setObjectName(QStringLiteral("lblDefinitionen_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setMargin(2);
        // Without a filled background, the Window colour that ShowView puts into the palette would
        // not show.
        label->setAutoFillBackground(true);
        // Two labels to a row: label i goes to row i / 2, column i % 2, so the fifth (i = 4) sits
        // in row 2, column 0.
        legend->addWidget(label, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }

    // "Räume (ent-)sperren"
    auto* frmSperr = new QGroupBox(QStringLiteral("Räume sperren / entsperren"));
    frmSperr->setObjectName("frmSperr");
    auto* label2 = PlainLabel(QStringLiteral("Modus:"), frmSperr);
    label2->setObjectName("Label2");
    optSperren_ = new QRadioButton(QStringLiteral("Sperren"), frmSperr);
    optSperren_->setObjectName("optSperren");
    optEntsperren_ = new QRadioButton(QStringLiteral("Entsperren"), frmSperr);
    optEntsperren_->setObjectName("optEntsperren");
    // clicked is emitted only for the player's click, not for setChecked, so ShowView's filling
    // does not come back here.
    connect(optSperren_, &QRadioButton::clicked, this, [this] { Handle([&] { form_.OptSperrenClick(true); }); });
    connect(optEntsperren_, &QRadioButton::clicked, this, [this] { Handle([&] { form_.OptSperrenClick(false); }); });
    auto* cmdSperren = new QPushButton(QStringLiteral("Alles sperren"), frmSperr);
    cmdSperren->setObjectName("cmdSperren");
    // With auto-default off, the focused button does not become the dialog's default, so Enter
    // does not press it.
    cmdSperren->setAutoDefault(false);
    // The question takes the focus; the minimap comes back to the front once it is answered.
    connect(cmdSperren, &QPushButton::clicked, this, [this] {
        Handle([&] {
            form_.CmdSperrenClick();
            raise();
            activateWindow();
        });
    });
    auto* cmdEntsperren = new QPushButton(QStringLiteral("Alles entsperren"), frmSperr);
    cmdEntsperren->setObjectName("cmdEntsperren");
    cmdEntsperren->setAutoDefault(false);
    connect(cmdEntsperren, &QPushButton::clicked, this, [this] { Handle([&] { form_.CmdEntsperrenClick(); }); });
    lblSperrInfo_ = PlainLabel(frmSperr);
    lblSperrInfo_->setObjectName("lblSperrInfo");
    lblSperrInfo_->setWordWrap(true);
    auto* mode = new QHBoxLayout;
    mode->addWidget(label2);
    mode->addWidget(optSperren_);
    mode->addWidget(optEntsperren_);
    mode->addStretch();
    auto* all = new QHBoxLayout;
    all->addWidget(cmdSperren);
    all->addWidget(cmdEntsperren);
    auto* sperr = new QVBoxLayout(frmSperr);
    sperr->addLayout(mode);
    sperr->addLayout(all);
    sperr->addWidget(lblSperrInfo_);
    sperr->addStretch();

    // "Attraktivität"
    auto* frmAttrak = new QGroupBox(QStringLiteral("Attraktivität und Radius"));
    frmAttrak->setObjectName("frmAttrak");
    chkUnattraktiv_ = new QCheckBox(QStringLiteral("Unattraktive Zimmer markieren"), frmAttrak);
    chkUnattraktiv_->setObjectName("chkUnattraktiv");
    connect(chkUnattraktiv_, &QCheckBox::clicked, this,
            [this](bool ticked) { Handle([&] { form_.ChkUnattraktivClick(ticked); }); });
    auto* label3 = PlainLabel(QStringLiteral("Radius anzeigen von:"), frmAttrak);
    label3->setObjectName("Label3");
    auto* boxes = new QGridLayout;
    // The loop stores each box in chkAnzeige_[i], so kMinimapRadiusBoxes may have no more entries
    // than that array's six slots.
    for (std::size_t i = 0; i < kMinimapRadiusBoxes.size(); ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kMinimapRadiusBoxes[i].text), frmAttrak);
        box->setObjectName(QStringLiteral("chkAnzeige_%1").arg(kMinimapRadiusBoxes[i].key));
        const int index = static_cast<int>(i);
        // The index is captured by value; the loop variable no longer exists when the player
        // clicks.
        connect(box, &QCheckBox::clicked, this,
                [this, index](bool ticked) { Handle([&] { form_.ChkAnzeigeClick(index, ticked); }); });
        boxes->addWidget(box, index / 2, index % 2);
        chkAnzeige_[i] = box;
    }
    lblAttrak_ = PlainLabel(frmAttrak);
    lblAttrak_->setObjectName("lblAttrak");
    lblAttrak_->setWordWrap(true);
    auto* attrak = new QVBoxLayout(frmAttrak);
    attrak->addWidget(chkUnattraktiv_);
    attrak->addWidget(label3);
    attrak->addLayout(boxes);
    attrak->addWidget(lblAttrak_);
    attrak->addStretch();

    tsTabs_ = new QTabWidget(this);
    tsTabs_->setObjectName("tsTabs");
    tsTabs_->addTab(frmSperr, QStringLiteral("Räume (ent-)sperren"));
    tsTabs_->setTabToolTip(0, QStringLiteral("Bietet Optionen zum Sperren und Entsperren von Räumen"));
    tsTabs_->addTab(frmAttrak, QStringLiteral("Attraktivität"));
    tsTabs_->setTabToolTip(1, QStringLiteral("Zeigt Informationen zur Attraktivität der Hotelzimmer"));
    // tabBarClicked comes only from clicks on the tab bar, also on the tab that is already open,
    // and not from setCurrentIndex in ShowView; a click beside every tab gives -1, which is
    // ignored.
    connect(tsTabs_, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index < 0) return;
        // Index 0 is the locks tab and any other index the attractiveness tab, in the order the
        // tabs were added.
        Handle([&] { form_.TabClick(index == 0 ? MinimapTab::Locks : MinimapTab::Attractiveness); });
    });

    auto* label1 = PlainLabel(ToQt(kMinimapHint), this);
    label1->setObjectName("Label1");
    label1->setWordWrap(true);
    lblHilfe_ = PlainLabel(QStringLiteral("Hilfe"), this);
    lblHilfe_->setObjectName("lblHilfe");
    lblHilfe_->setCursor(Qt::PointingHandCursor);
    QFont underlined = lblHilfe_->font();
    underlined.setUnderline(true);
    lblHilfe_->setFont(underlined);
    // The help label has no click signal of its own; eventFilter catches its mouse press.
    lblHilfe_->installEventFilter(this);
    auto* cmdClose = new QPushButton(QStringLiteral("Schließen"), this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Handle([&] { form_.CmdCloseClick(); }); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblHilfe_);
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    auto* side = new QVBoxLayout;
    side->addLayout(legend);
    side->addWidget(tsTabs_, 1);
    side->addWidget(label1);
    side->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(preview_, 0, Qt::AlignTop);
    layout->addLayout(side);
    // The side column keeps a sensible width for its wrapped texts.
    tsTabs_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(40, QChar('x'))));
}

void FrmMinimap::ShowMinimap() {
    // A second call while the window is open only brings it to the front; the form is not loaded
    // again.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // The form is loaded with the play field's current size before the window appears.
    Handle([&] { form_.FormLoad(CurrentPlayField(), kPlayFieldSky); });
    ShowWindow();
}

void FrmMinimap::ShowView() {
    const MinimapView& view = form_.View();
    const Minimap& minimap = game_.minimap;
    preview_->Show(EnlargedPicture(minimap), view);
    for (std::size_t i = 0; i < kMinimapLegend.size(); ++i) {
        // Found by the object name that BuildControls gave it; the legend entry's key picks its
        // colour from the minimap's palette.
        auto* label = findChild<QLabel*>(QStringLiteral("lblDefinitionen_%1").arg(i));
        const QColor colour = ToColour(minimap.palette[static_cast<std::size_t>(kMinimapLegend[i].key)]);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, colour);
        // Dark colours (brightness below 140) get white text, all others black.
        palette.setColor(QPalette::WindowText, Brightness(colour) < 140 ? Qt::white : Qt::black);
        label->setPalette(palette);
    }
    {
        // Each blocker lasts to the end of its braces, so the form's own values are not reported
        // back to it as the player's.
        const QSignalBlocker quiet(tsTabs_);
        tsTabs_->setCurrentIndex(view.tab == MinimapTab::Locks ? 0 : 1);
    }
    {
        const QSignalBlocker quietLock(optSperren_);
        const QSignalBlocker quietUnlock(optEntsperren_);
        optSperren_->setChecked(view.optSperren);
        optEntsperren_->setChecked(!view.optSperren);
    }
    {
        const QSignalBlocker quiet(chkUnattraktiv_);
        chkUnattraktiv_->setChecked(view.chkUnattraktiv);
        chkUnattraktiv_->setEnabled(view.chkUnattraktivEnabled);
    }
    // Runs over all six slots of chkAnzeige_ and reads view.chkAnzeige at the same index.
    for (std::size_t i = 0; i < chkAnzeige_.size(); ++i) {
        const QSignalBlocker quiet(chkAnzeige_[i]);
        chkAnzeige_[i]->setChecked(view.chkAnzeige[i]);
    }
    lblAttrak_->setText(ToQt(view.lblAttrak));
    lblSperrInfo_->setText(MessageText(view.lblSperrInfo));
    // Once the form reports itself unloaded, the window hides; a window already hidden is left
    // alone.
    if (view.unloaded && isVisible()) hide();
}

// Called when the window loses activation; FormUnload is called directly here, not through Handle.
void FrmMinimap::Deactivated() {
    form_.FormUnload();
}

// The dialog base is not called, so the window does not close here; the form is told to unload,
// and ShowView hides the window once its view says it is unloaded.
void FrmMinimap::reject() {
    Handle([&] { form_.FormUnload(); });
}

void FrmMinimap::keyPressEvent(QKeyEvent* event) {
    // F1 goes to the form and is not passed on to the dialog's own key handling.
    if (event->key() == Qt::Key_F1) {
        Handle([&] { form_.KeyF1(); });
        return;
    }
    GameDialog::keyPressEvent(event);
}

bool FrmMinimap::eventFilter(QObject* watched, QEvent* event) {
    // The press is consumed: the label sees nothing further of it.
    if (watched == lblHilfe_ && event->type() == QEvent::MouseButtonPress) {
        Handle([&] { form_.LblHilfeClick(); });
        return true;
    }
    return GameDialog::eventFilter(watched, event);
}

// The main window's play field, whose view the picture moves.
PlayFieldSize FrmMinimap::CurrentPlayField() const {
    // Looks for the child named "picSpielfeld" of the parent window; with no parent or no such
    // child, a default PlayFieldSize is returned.
    const QWidget* playField = parentWidget() ? parentWidget()->findChild<QWidget*>("picSpielfeld") : nullptr;
    if (playField == nullptr) return {};
    return {playField->width(), playField->height()};
}

} // namespace velmora
