/*
 * FrmSpielfeld is the game's main window. It builds its menus and toolbar from the kMenus and
 * kToolbar tables, the play field from a surface window with two scroll bars and a position label,
 * and a status bar with the speed slider and the sound button. Mouse, key, wheel, menu and scroll
 * events are passed through Handle to commands_, input_ or bar_. Their answers (CommandResult,
 * PlayFieldReaction, InfoBarResult) are then carried out by Carry, CarryPlayField and CarryBar,
 * which open windows through opener_, pop up menus and redraw. RenderScene composes the whole
 * field from game_, while RedrawSelection only redraws the selection and the info bar overlay.
 */
#include "mainwindow/main_window.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include "base/ini_file.h"
#include "base/text.h"
#include "core/game.h"
#include "core/window_opener.h"
#include "graphics/play_field_surface_window.h"
#include "graphics/scene_layout.h"
#include "graphics/text_gl.h"
#include "guidance/tutorial.h"
#include "hotel/build_mode.h"
#include "hotel/minimap.h"
#include "windows/window_activation_qt.h"
#include "windows/window_support_qt.h"

namespace velmora {
namespace {

// Used as the object name, and as the window name given to Trapped and LogError.
constexpr const char* kWindowName = "frmSpielfeld";
// A command that must wait for the running tick asks again after this long.
constexpr int kTickRetryMs = 20;
// How often ToolbarHoverCheck tests whether the mouse has left the toolbar.
constexpr int kMouseOutIntervalMs = 500;
// The position display fills the 1350 twips before the horizontal scroll bar.
constexpr int kPositionWidth = 90;
constexpr int kSpeedSliderWidth = 110;
// Size before the first layout; the play field's resize event then sets the scroll ranges and
// renders.
constexpr int kStartWidth = 1024;
constexpr int kStartHeight = 720;
// ASCII escape, passed to commands_.Key for the Escape key.
constexpr char kEscape = 27;
// Interval of tmrFadeInOut_, which drives input_.BlinkTimer while SetPreviewBlink has it running.
constexpr int kPreviewBlinkMs = 15;
// Duration handed to bar_.SlideInfoBar by onSlideInfoBar.
constexpr int kKeySlideMs = 300;
// The game-over fade advances one frame per tick of gameOverTimer_.
constexpr int kGameOverFrameMs = 10;
// The fade value is the elapsed time divided by this: after 1250 ms it is 0.5, and the timer stops
// on the first frame at 1 or above.
constexpr double kGameOverFadeMs = 2500;

// Only the left and right buttons reach the game; the middle and any other button become None.
MouseButton ButtonOf(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return MouseButton::Left;
    if (button == Qt::RightButton) return MouseButton::Right;
    return MouseButton::None;
}

// Bit mask of held buttons for input_.MouseMove: left is 1 and right is 2, so both held gives 3.
int HeldBits(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0);
}

// Section of cursors.ini for each cursor; a value outside the enum falls back to "normal".
const char* CursorSection(PlayFieldCursor cursor) {
    switch (cursor) {
    case PlayFieldCursor::Hand:
        return "hand";
    case PlayFieldCursor::Build:
        return "build";
    case PlayFieldCursor::Demolish:
        return "demolish";
    case PlayFieldCursor::Normal:
        return "normal";
    }
    return "normal";
}

} // namespace

// Every call into the game from this window goes through Trapped, with game_ and this window's
// name.
template <class Handler> void FrmSpielfeld::Handle(Handler&& handler) {
    Trapped(game_, kWindowName, std::forward<Handler>(handler));
}

FrmSpielfeld::FrmSpielfeld(Game& game, WindowOpener& opener, std::function<bool()> soundRunning)
    : game_(game), opener_(opener), soundRunning_(std::move(soundRunning)), commands_(game), input_(game), bar_(game) {
    // Carry calls this for WindowAction::SlideInfoBar: the bar slides over kKeySlideMs and its
    // result is carried out like any other bar result.
    onSlideInfoBar = [this] { CarryBar(bar_.SlideInfoBar(kKeySlideMs)); };
    setObjectName(kWindowName);
    // Registered as the main window; the destructor forgets it again.
    RegisterGameWindow(game_, *this, WindowRole::Main);
    // The room information belongs to the main window's focus: it goes when the player turns to another window
    // of the game. Not from focus events, which the window system delivers late and in its own order (and which
    // report "no window active" for a moment whenever one window hands over to another).
    game_.windows.OnMainWindowLeft([this] { Handle([&] { input_.FocusLost(); }); });
    setWindowIcon(GameIcon(game_));
    setMinimumWidth(kMinimumWindowWidth);
    resize(kStartWidth, kStartHeight);
    // The order matters: RefreshCommandStates dereferences speedMenu_, buildMenu_ and sldSpeed_;
    // SetPlayFieldCursor needs surface_; SetStatusText needs the status bar; WatchKeysOfControls
    // only reaches the controls that already exist.
    CreateMenus();
    CreateToolbar();
    CreatePlayField();
    CreateStatusBar();
    WatchKeysOfControls();
    SetPlayFieldCursor(PlayFieldCursor::Normal);
    SetStatusText("");
    UpdateTitle();
    RefreshCommandStates();
}

FrmSpielfeld::~FrmSpielfeld() {
    // Clears the callback first, so the game no longer calls into this destroyed window.
    game_.windows.OnMainWindowLeft(nullptr);
    ForgetGameWindow(game_, *this);
}

// ---------------------------------------------------------------- menus

void FrmSpielfeld::CreateMenus() {
    // For each menu of the table: its entries, then, after the game menu, the speed submenu and
    // the Build menu.
    for (const Menu& menu : kMenus) {
        QMenu* qmenu = menuBar()->addMenu(ToQt(menu.caption));
        // What may be chosen can change while no command runs (a live update in progress).
        connect(qmenu, &QMenu::aboutToShow, this, &FrmSpielfeld::RefreshCommandStates);
        // Only the first menu.count entries of the entries array are used.
        for (int i = 0; i < menu.count; ++i) {
            const MenuEntry& entry = menu.entries[static_cast<std::size_t>(i)];
            QAction* action = qmenu->addAction(ToQt(entry.caption));
            // A shortcut is set only when its text is not empty.
            if (*entry.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            const Command command = entry.command;
            connect(action, &QAction::triggered, this, [this, command] { RunMenuCommand(command); });
            // commandActions_ collects every menu and toolbar action for RefreshCommandStates;
            // menu entries carry no toolbar button.
            commandActions_.push_back({command, action});
            if (entry.separatorAfter) qmenu->addSeparator();
        }
        if (MenuHolds(menu, kGameMenuCommand)) {
            CreateSpeedMenu(qmenu);
            // The Build menu goes onto the menu bar directly after the menu that holds
            // kGameMenuCommand.
            buildMenu_ = new QMenu(ToQt(kBuildMenuCaption), this);
            menuBar()->addMenu(buildMenu_);
        }
        if (MenuHolds(menu, kHelpMenuCommand)) helpMenu_ = qmenu;
    }
    if (helpMenu_) {
        // The help command's menu entry (not its toolbar button) is enabled from HelpAvailable
        // each time the help menu opens.
        connect(helpMenu_, &QMenu::aboutToShow, this, [this] {
            for (const CommandAction& entry : commandActions_)
                if (entry.command == kHelpMenuCommand && !entry.button)
                    entry.action->setEnabled(commands_.HelpAvailable());
        });
    }
    // Fills the Build menu for the first time; it can be called again later to refill it.
    RebuildBuildMenu();
}

void FrmSpielfeld::CreateSpeedMenu(QMenu* gameMenu) {
    // One checkable action per entry of kSpeedCaptions, in an exclusive group; the position in the
    // list is the speed level passed to MenuSpeed.
    speedMenu_ = gameMenu->addMenu(ToQt(kSpeedMenuCaption));
    speedGroup_ = new QActionGroup(this);
    for (int level = 0; level < static_cast<int>(kSpeedCaptions.size()); ++level) {
        QAction* action = speedMenu_->addAction(ToQt(kSpeedCaptions[static_cast<std::size_t>(level)]));
        action->setCheckable(true);
        speedGroup_->addAction(action);
        mnuSetSpeed_[static_cast<std::size_t>(level)] = action;
        connect(action, &QAction::triggered, this, [this, level] { Handle([&] { commands_.MenuSpeed(level); }); });
    }
    // Opening the submenu first moves the check mark to the current speed level.
    connect(speedMenu_, &QMenu::aboutToShow, this, [this] { SetSpeedControls(game_.state.speedLevel); });
}

void FrmSpielfeld::RebuildBuildMenu() {
    // buildMenu_ is only made when a menu holds kGameMenuCommand; without it there is nothing to
    // fill.
    if (!buildMenu_) return;
    buildMenu_->clear();
    // Entry 0 of game_.buildMenu is never shown. Each action keeps its own index in
    // game_.buildMenu, and separators use up an index too, so index 5 always means
    // game_.buildMenu[5].
    for (std::size_t n = 1; n < game_.buildMenu.size(); ++n) {
        const BuildMenuEntry& entry = game_.buildMenu[n];
        if (entry.caption == "-") {
            buildMenu_->addSeparator();
            continue;
        }
        QAction* action = buildMenu_->addAction(ToQt(entry.caption));
        // Hidden entries stay in the menu as invisible actions, so the indices keep matching.
        action->setVisible(entry.visible);
        const int index = static_cast<int>(n);
        connect(action, &QAction::triggered, this,
                [this, index] { Handle([&] { BuildMenuEntryClicked(game_, index); }); });
    }
    // Room help is always the last entry, after everything from game_.buildMenu.
    QAction* roomHelp = buildMenu_->addAction(ToQt(kRoomHelpCaption));
    connect(roomHelp, &QAction::triggered, this, [this] { Handle([&] { commands_.Menu(Command::RoomHelp); }); });
}

// ---------------------------------------------------------------- toolbar

void FrmSpielfeld::CreateToolbar() {
    // Progress messages for the start-up log.
    game_.startupLog.Write("Mausrad aktivieren...");
    tbToolbar_ = addToolBar("tbToolbar");
    tbToolbar_->setObjectName("tbToolbar");
    tbToolbar_->setMovable(false);
    tbToolbar_->setFloatable(false);
    tbToolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbToolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const ToolbarButton& button : kToolbar) {
        // An entry without a command is a separator.
        if (!button.command) {
            tbToolbar_->addSeparator();
            continue;
        }
        QAction* action = tbToolbar_->addAction(ToQt(button.caption));
        action->setToolTip(ToQt(button.tooltip));
        action->setObjectName(QString("tb") + button.caption);
        const Command command = *button.command;
        // The pointer to the table entry marks this as a toolbar action; LoadToolbarPictures and
        // Carry look for that.
        commandActions_.push_back({command, action, &button});
        connect(action, &QAction::triggered, this, [this, command] { RunToolbarCommand(command); });
        // The button widget keeps its tooltip as a property and reports to eventFilter, which
        // turns Enter and MouseMove into ToolbarHover.
        if (QWidget* widget = tbToolbar_->widgetForAction(action)) {
            widget->setProperty("toolbarTooltip", ToQt(button.tooltip));
            widget->installEventFilter(this);
        }
    }
    game_.startupLog.Write("Bereite Icons vor...");
    LoadToolbarPictures();
    tmrMouseOut_.setInterval(kMouseOutIntervalMs);
    // The timer is started by ToolbarHover and stopped by ToolbarHoverCheck.
    connect(&tmrMouseOut_, &QTimer::timeout, this, [this] { ToolbarHoverCheck(); });
}

// Each toolbar button needs two pictures: with picture 7, btn/7.gif is the normal icon and
// btn/7b.gif the highlighted one. If either is missing, error 53 is logged and the button stays
// without an icon.
void FrmSpielfeld::LoadToolbarPictures() {
    QAction* first = nullptr;
    for (const CommandAction& entry : commandActions_) {
        if (!entry.button) continue;
        if (!first) first = entry.action;
        const std::string number = std::to_string(entry.button->picture);
        const QPixmap normal = GamePicture(game_, "btn/" + number + ".gif");
        const QPixmap highlighted = GamePicture(game_, "btn/" + number + "b.gif");
        if (normal.isNull() || highlighted.isNull()) {
            LogError(game_, kWindowName, TrappedError{53, "Datei nicht gefunden: Data/Images/btn/" + number + ".gif"});
            continue;
        }
        QIcon icon;
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(highlighted, QIcon::Active);
        entry.action->setIcon(icon);
    }
    // The icon size comes from the first toolbar button alone; if that one has no icon, the
    // toolbar keeps its default size.
    if (!first || first->icon().isNull()) return;
    // The first size the icon offers, or 32 by 32 if it offers none.
    tbToolbar_->setIconSize(first->icon().availableSizes().value(0, QSize(32, 32)));
}

void FrmSpielfeld::ToolbarHover(const QString& tooltip) {
    // The hover text stays in the status bar until ToolbarHoverCheck finds the mouse outside the
    // toolbar.
    SetStatusText(tooltip.toStdString());
    tmrMouseOut_.start();
}

void FrmSpielfeld::ToolbarHoverCheck() {
    // Uses the toolbar's rectangle in screen coordinates, because the cursor position is a screen
    // position.
    const QRect toolbarOnScreen(tbToolbar_->mapToGlobal(QPoint(0, 0)), tbToolbar_->size());
    if (toolbarOnScreen.contains(QCursor::pos())) return;
    tmrMouseOut_.stop();
    SetStatusText("");
}

// ---------------------------------------------------------------- play field

void FrmSpielfeld::CreatePlayField() {
    auto* central = new QWidget(this);
    // Field at row 0 column 0, vertical bar beside it, and a bottom row with the position label
    // and the horizontal bar.
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    // The surface passes its key, mouse and wheel events here; the wheel gives input_ only the
    // vertical angle delta.
    surface_ = new PlayFieldSurfaceWindow();
    surface_->onKeyPress = [this](QKeyEvent* event) { KeyTyped(event); };
    surface_->onMouse = [this](QMouseEvent* event) { PlayFieldMouse(event); };
    surface_->onWheel = [this](QWheelEvent* event) { Handle([&] { input_.Wheel(event->angleDelta().y()); }); };
    gameOverTimer_.setInterval(kGameOverFrameMs);
    connect(&gameOverTimer_, &QTimer::timeout, this, [this] {
        // The elapsed ticks since PlayGameOver, taken as an unsigned 32-bit difference and divided
        // by kGameOverFadeMs.
        const double fade = static_cast<uint32_t>(game_.clock.TickCount() - gameOverStart_) / kGameOverFadeMs;
        surface_->SetGameOverFade(fade);
        surface_->Present();
        if (fade >= 1) gameOverTimer_.stop();
    });
    tmrFadeInOut_.setInterval(kPreviewBlinkMs);
    connect(&tmrFadeInOut_, &QTimer::timeout, this, [this] { Handle([&] { input_.BlinkTimer(); }); });
    // The surface window is wrapped in a widget so that it can sit in the layout; StrongFocus lets
    // the field take key focus.
    picSpielfeld_ = QWidget::createWindowContainer(surface_, central);
    picSpielfeld_->setObjectName("picSpielfeld");
    picSpielfeld_->setFocusPolicy(Qt::StrongFocus);
    picSpielfeld_->setMinimumSize(1, 1);
    // The scene is laid out for the field's size: whenever that changes (also when the window is first laid
    // out on showing, after a restored hotel was composed for the hidden window) it is composed anew.
    picSpielfeld_->installEventFilter(this);

    vScroll1_ = new QScrollBar(Qt::Vertical, central);
    vScroll1_->setObjectName("VScroll1");
    // The top of the bar is the highest floor.
    vScroll1_->setInvertedAppearance(true);
    // Inverting the controls as well makes the arrow keys and the wheel move in the same direction
    // as the inverted bar.
    vScroll1_->setInvertedControls(true);
    hScroll1_ = new QScrollBar(Qt::Horizontal, central);
    hScroll1_->setObjectName("HScroll1");
    posAnzeige_ = PlainLabel(central);
    posAnzeige_->setObjectName("PosAnzeige");
    // Wide enough for the longest position the grid has.
    posAnzeige_->setFixedWidth(std::max(
        kPositionWidth, posAnzeige_->fontMetrics().horizontalAdvance(ToQt(PositionDisplayText(100, 100))) + 12));
    posAnzeige_->setAlignment(Qt::AlignCenter);
    posAnzeige_->setToolTip(ToQt(kPositionTooltip));
    posAnzeige_->setFrameShape(QFrame::StyledPanel);

    auto* bottom = new QHBoxLayout();
    bottom->setSpacing(0);
    bottom->addWidget(posAnzeige_);
    bottom->addWidget(hScroll1_, 1);
    grid->addWidget(picSpielfeld_, 0, 0);
    grid->addWidget(vScroll1_, 0, 1);
    grid->addLayout(bottom, 1, 0);
    setCentralWidget(central);

    // A change of either bar reports both values to input_.
    const auto scrolled = [this] { Handle([&] { input_.ScrollBarsChanged(hScroll1_->value(), vScroll1_->value()); }); };
    connect(hScroll1_, &QScrollBar::valueChanged, this, scrolled);
    connect(vScroll1_, &QScrollBar::valueChanged, this, scrolled);
}

void FrmSpielfeld::UpdateScrollRanges() {
    // The ranges follow the field's size in pixels.
    const ScrollRanges r = ScrollRangesFor(picSpielfeld_->width(), picSpielfeld_->height());
    // The signals are blocked, so setting the ranges and values does not report a scroll to
    // input_.
    const QSignalBlocker blockH(hScroll1_), blockV(vScroll1_);
    // The maximum is kept at or above the minimum, so a field wider than needed gets an empty
    // range instead of a reversed one.
    hScroll1_->setRange(r.columnMinimum, std::max(r.columnMinimum, r.columnMaximum));
    hScroll1_->setPageStep(r.columnLargeChange);
    hScroll1_->setSingleStep(r.columnSmallChange);
    vScroll1_->setRange(r.floorBottom, std::max(r.floorBottom, r.floorTop));
    vScroll1_->setPageStep(r.floorLargeChange);
    vScroll1_->setSingleStep(r.floorSmallChange);
    // The bars are placed at the game's current view.
    hScroll1_->setValue(game_.viewColumn);
    vScroll1_->setValue(game_.viewFloor);
}

// RenderScene composes the full scene. present is false when the caller presents later itself, as
// PlayGameOver does.
void FrmSpielfeld::RenderScene(bool present) {
    // Nothing is drawn before the decorations are ready or the surface is ready, or while the
    // session shuts down.
    if (!game_.tables.decorationsReady || game_.session.shutdownInProgress || !surface_->Ready()) return;
    if (surface_->GameOverRunning()) return; // the lost game's picture owns the field
    // input_ learns the field size before the view is clamped to it.
    input_.Resize(picSpielfeld_->width(), picSpielfeld_->height());
    const SceneView view = ClampSceneView(game_, picSpielfeld_->width(), picSpielfeld_->height());
    // The label and the bars show game_.viewFloor and game_.viewColumn as they stand after
    // ClampSceneView.
    posAnzeige_->setText(ToQt(PositionDisplayText(game_.viewFloor, game_.viewColumn)));
    {
        // Moving the bars to the view must not render again.
        const QSignalBlocker blockH(hScroll1_), blockV(vScroll1_);
        hScroll1_->setValue(game_.viewColumn);
        vScroll1_->setValue(game_.viewFloor);
    }
    const GraphicsSet& graphics = surface_->Graphics();
    const SceneSettings settings{static_cast<int>(graphics.roomTextures.size()), graphics.background.height,
                                 graphics.background.foreground, graphics.helper.lockRooms};
    bar_.Resize(picSpielfeld_->width(), picSpielfeld_->height());
    // The minimap picture is rebuilt from scratch while its revision is 0; otherwise it is only
    // refreshed.
    RefreshSmallMap(game_.minimap.pictureRevision == 0);
    // The selection is placed with the clamped view's baseY.
    surface_->SetSelection(SelectionItems(game_, input_.Preview(), input_.Highlight(), view.baseY));
    UpdateOverlay();
    surface_->RenderScene(ComposeScene(game_, view, settings), NightShade(game_.state, game_.tables),
                          FieldOrigin(game_), present);
}

// Draws only the selection and the overlay over the last composed scene and presents it; used for
// the frames of the info bar slide.
void FrmSpielfeld::RedrawSelection() {
    if (surface_->GameOverRunning()) return;
    surface_->SetSelection(SelectionItems(game_, input_.Preview(), input_.Highlight(), picSpielfeld_->height()));
    UpdateOverlay();
    surface_->Present();
}

// Measures text with the surface's bold or base font; the line height always comes from the base
// font. The bar uses this for its layout and the room information.
TextMetrics FrmSpielfeld::Metrics() const {
    const GraphicsSet& graphics = surface_->Graphics();
    return {[&graphics](const std::string& text, bool bold) {
                return MeasureText(bold ? graphics.fontBoldBase : graphics.fontBase, text);
            },
            graphics.fontBase.LineHeight()};
}

void FrmSpielfeld::UpdateOverlay() {
    // input_ gets the bar's current offset, so that mouse hits match where the bar is drawn.
    input_.SetInfoBarOffset(bar_.Offset());
    surface_->SetOverlay(bar_.Selection(), bar_.Layout(Metrics().width));
}

void FrmSpielfeld::CarryBar(const InfoBarResult& result) {
    // The bar may ask for the hand pointer before its action runs.
    if (result.handPointer) Handle([&] { input_.InfoBarWantsHand(); });
    switch (result.action) {
    case InfoBarAction::None:
        break;
    case InfoBarAction::OpenWindow:
        Handle([&] {
            // A window that is not available is silently not opened.
            if (opener_.Available(result.window)) opener_.Open(result.window);
        });
        break;
    case InfoBarAction::ShowManager:
        Handle([&] { ShowTutorialManager(game_); });
        break;
    case InfoBarAction::SpeedMenuAtMouse:
        if (speedMenu_->isEnabled()) speedMenu_->popup(QCursor::pos());
        break;
    }
    // A slide blocks the window until it ends. The sound starts first, then each frame is redrawn
    // with a pause of kSlideFrameMs.
    if (result.slide) {
        // The slide runs as one piece: no window events in between, a frame every 10 ms.
        const SlideSound& sound = *result.slide;
        game_.sound.StartSlot(sound.slot, sound.pan, sound.volume, sound.sampleRate);
        while (bar_.SlideFrame()) {
            RedrawSelection();
            QThread::msleep(kSlideFrameMs);
        }
        RedrawSelection();
        // The last redraw is already done, so redrawBar is not looked at.
        return;
    }
    if (result.redrawBar) RedrawSelection();
}

void FrmSpielfeld::PlayGameOver() {
    // The loss is the last thing the player sees: what is open closes, and nothing opens until a new hotel.
    CloseLeftWindows(game_.windows.GameLost());
    // Lets the window closes above take effect before the field is drawn.
    game_.frontend.ProcessEvents();
    CarryBar(bar_.CloseRoomInfo());
    // Rendered before StartGameOver: once the game-over picture runs, RenderScene returns at once.
    RenderScene(false);
    surface_->StartGameOver((game_.folders.programFolder / "Data" / "Images" / "gameover.png").string());
    // The fade timer measures from here.
    gameOverStart_ = game_.clock.TickCount();
    gameOverTimer_.start();
    surface_->Present();
}

void FrmSpielfeld::RoomInfoClosed() {
    // Not at once: the bar may itself be closing the panel in the middle of one of its own handlers.
    QTimer::singleShot(0, this, [this] {
        if (!game_.infoSubject.empty()) return; // a new panel came meanwhile
        InfoBarResult result;
        // The bar's answer is taken inside Handle, but carried out outside it.
        Handle([&] { result = bar_.RoomInfoClosed(); });
        CarryBar(result);
        RenderScene(true);
    });
}

void FrmSpielfeld::RefreshSmallMap(bool rebuild) {
    Handle([&] {
        // The minimap uses the sky colour.
        RefreshMinimap(game_, Rgb{kSkyRed, kSkyGreen, kSkyBlue}, rebuild);
        // The texture is only updated when the surface can be made current for loading; the
        // minimap itself is refreshed either way.
        if (surface_->MakeCurrentForLoading()) UpdateMinimapTexture(game_, surface_->Graphics());
    });
}

void FrmSpielfeld::SetPreviewBlink(bool running) {
    if (running)
        tmrFadeInOut_.start();
    else
        tmrFadeInOut_.stop();
}

void FrmSpielfeld::PlayFieldMouse(QMouseEvent* event) {
    // Positions are truncated to whole pixels.
    const int x = static_cast<int>(event->position().x()), y = static_cast<int>(event->position().y());
    PlayFieldReaction reaction;
    Handle([&] {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press gives the field key focus, so later keys reach KeyTyped.
            picSpielfeld_->setFocus(Qt::MouseFocusReason);
            // Event types other than press, move and release leave the default reaction.
            reaction = input_.MouseDown(x, y, ButtonOf(event->button()));
            break;
        case QEvent::MouseMove:
            reaction = input_.MouseMove(x, y, HeldBits(event->buttons()));
            break;
        case QEvent::MouseButtonRelease:
            reaction = input_.MouseUp(x, y, ButtonOf(event->button()));
            break;
        default:
            break;
        }
    });
    CarryPlayField(reaction);
}

void FrmSpielfeld::CarryPlayField(const PlayFieldReaction& reaction) {
    // The build menu pops up at the cursor before the bar reacts.
    if (reaction.popUpBuildMenu) PopUpBuildMenu(QCursor::pos());
    InfoBarResult result;
    Handle([&] {
        // If several bar reactions are set, only the last result is carried out: a closed room
        // information wins over a shown one.
        if (reaction.infoBar) result = bar_.Mouse(*reaction.infoBar, input_.mapDragActive);
        if (reaction.clearInfoBarHover) result = bar_.ClearHover(0);
        if (reaction.roomInfo) result = bar_.ShowRoomInfo(*reaction.roomInfo, Metrics());
        if (reaction.roomInfoClosed) result = bar_.RoomInfoClosed();
    });
    CarryBar(result);
    // The scene is composed again whenever the room information opens or closes.
    if (reaction.roomInfo || reaction.roomInfoClosed) RenderScene(true);
}

bool FrmSpielfeld::ViewKey(QKeyEvent* event) {
    // Both Return and the keypad Enter key mean Enter.
    static const std::array<std::pair<int, FieldKey>, 10> kKeys = {{{Qt::Key_PageUp, FieldKey::PageUp},
                                                                    {Qt::Key_PageDown, FieldKey::PageDown},
                                                                    {Qt::Key_Home, FieldKey::Home},
                                                                    {Qt::Key_End, FieldKey::End},
                                                                    {Qt::Key_Left, FieldKey::Left},
                                                                    {Qt::Key_Right, FieldKey::Right},
                                                                    {Qt::Key_Up, FieldKey::Up},
                                                                    {Qt::Key_Down, FieldKey::Down},
                                                                    {Qt::Key_Return, FieldKey::Enter},
                                                                    {Qt::Key_Enter, FieldKey::Enter}}};
    for (const auto& [qtKey, key] : kKeys)
        if (event->key() == qtKey) {
            Handle([&] { input_.KeyDown(key); });
            // true tells KeyTyped that the key was used for moving and must not also become a
            // character.
            return true;
        }
    return false;
}

void FrmSpielfeld::SetPlayFieldCursor(PlayFieldCursor cursor) {
    // cursors.ini gives, for each section, the picture file and its hot spot (hotx, hoty, default
    // 0).
    const auto ini = game_.folders.programFolder / "Data" / "Images" / "cursors.ini";
    const char* section = CursorSection(cursor);
    const QPixmap picture = GamePicture(game_, IniRead(ini, section, "file", ""));
    if (picture.isNull()) {
        // Without a usable picture, the system's pointing hand is used for Hand and the arrow for
        // every other cursor.
        surface_->setCursor(cursor == PlayFieldCursor::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    surface_->setCursor(QCursor(picture, IniReadInt(ini, section, "hotx", 0), IniReadInt(ini, section, "hoty", 0)));
}

void FrmSpielfeld::FocusPlayField() {
    // The window is activated first, so the focus request lands in an active window.
    activateWindow();
    picSpielfeld_->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- status bar

void FrmSpielfeld::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(true);

    auto* textPanel = new QWidget(bar);
    auto* textLayout = new QHBoxLayout(textPanel);
    textLayout->setContentsMargins(2, 0, 2, 0);
    statusPicture_ = PlainLabel(textPanel);
    statusPicture_->setObjectName("StatusPicture");
    statusText_ = PlainLabel(textPanel);
    statusText_->setObjectName("StatusText");
    statusText_->setMinimumWidth(1);
    // The longer texts (the demolish mode's) need two lines beside the panels at the window's first size;
    // the bar keeps room for two lines always, so the play field does not jump with every text.
    statusText_->setWordWrap(true);
    statusText_->setFixedHeight(2 * statusText_->fontMetrics().lineSpacing());
    textLayout->addWidget(statusPicture_);
    textLayout->addWidget(statusText_, 1);
    // The text panel takes all the space the permanent widgets leave free.
    bar->addWidget(textPanel, 1);

    prgSaveProgress_ = new QProgressBar(bar);
    prgSaveProgress_->setObjectName("prgSaveProgress");
    prgSaveProgress_->setMaximumWidth(160);
    prgSaveProgress_->setTextVisible(false);
    // Hidden until SetSaveProgress gets a usable value.
    prgSaveProgress_->hide();
    bar->addWidget(prgSaveProgress_);

    hotelNamePanel_ = PlainLabel("Hotel-Name", bar);
    hotelNamePanel_->setObjectName("HotelNamePanel");
    bar->addPermanentWidget(hotelNamePanel_);
    bar->addPermanentWidget(PlainLabel(ToQt(kSpeedPanelText), bar));

    sldSpeed_ = new QSlider(Qt::Horizontal, bar);
    sldSpeed_->setObjectName("sldSpeed");
    // Four levels, 0 to 3, one slider step each.
    sldSpeed_->setRange(0, 3);
    sldSpeed_->setPageStep(1);
    sldSpeed_->setTickPosition(QSlider::TicksBelow);
    sldSpeed_->setFixedWidth(kSpeedSliderWidth);
    // The filter reports the release of the slider to commands_.SliderClicked; a move reports the
    // level through valueChanged.
    sldSpeed_->installEventFilter(this);
    connect(sldSpeed_, &QSlider::valueChanged, this,
            [this](int level) { Handle([&] { commands_.SliderMoved(level); }); });
    bar->addPermanentWidget(sldSpeed_);

    soundPanel_ = new QToolButton(bar);
    soundPanel_->setObjectName("SoundPanel");
    soundPanel_->setAutoRaise(true);
    soundPanel_->setToolTip(ToQt(kSoundPanelTooltip));
    connect(soundPanel_, &QToolButton::clicked, this, [this] {
        CommandResult result;
        // An empty soundRunning_ counts as sound not running.
        Handle([&] { result = commands_.SoundPanelClicked(soundRunning_ && soundRunning_()); });
        // No retry: a WaitForTick answer is dropped here.
        Carry(result, {});
    });
    bar->addPermanentWidget(soundPanel_);
    // Shows the sound-off picture until the game reports otherwise.
    ShowSoundState(false);
}

void FrmSpielfeld::SetStatusText(const std::string& text) {
    statusText_->setText(ToQt(text));
    // The info picture is shown only next to a text.
    statusPicture_->setPixmap(text.empty() ? QPixmap() : GamePicture(game_, "Misc/status_info.png"));
}

void FrmSpielfeld::UpdateTitle() {
    setWindowTitle(ToQt(WindowTitle(game_.state.hotelName)));
    const std::string name = Trim(game_.state.hotelName);
    // A name that is empty, or only blanks after trimming, shows "Kein Hotel geladen".
    hotelNamePanel_->setText(ToQt(name.empty() ? std::string("Kein Hotel geladen") : name));
}

void FrmSpielfeld::SetSpeedControls(int level) {
    // Only the entry whose index equals level is checked; a level outside the list checks none.
    for (std::size_t i = 0; i < mnuSetSpeed_.size(); ++i)
        mnuSetSpeed_[i]->setChecked(static_cast<int>(i) == level);
    // Blocked, so a change made by the program does not come back as SliderMoved.
    const QSignalBlocker block(sldSpeed_);
    sldSpeed_->setValue(level);
}

void FrmSpielfeld::SetSaveProgress(int value, int maximum) {
    // A negative value or a maximum of 0 or below hides the bar.
    if (value < 0 || maximum <= 0) {
        prgSaveProgress_->hide();
        return;
    }
    prgSaveProgress_->setRange(0, maximum);
    // Values above the maximum show as full: (150, 100) draws 100 of 100.
    prgSaveProgress_->setValue(std::min(value, maximum));
    prgSaveProgress_->show();
}

void FrmSpielfeld::ShowSoundState(bool enabled) {
    const QPixmap picture = GamePicture(game_, enabled ? "Misc/sound_on.png" : "Misc/sound_off.png");
    soundPanel_->setIcon(QIcon(picture));
    // The icon is shown at its picture's own size; a missing picture keeps the previous size.
    if (!picture.isNull()) soundPanel_->setIconSize(picture.size());
}

// ---------------------------------------------------------------- commands

void FrmSpielfeld::SetGameCommandsEnabled(bool enabled) {
    gameCommandsEnabled_ = enabled;
    // Enabling also tells the window registry that the game has resumed.
    if (enabled) game_.windows.GameResumed();
    // A new hotel or a load ends the game-over picture, also in the middle of its fade.
    if (enabled && surface_->GameOverRunning()) {
        gameOverTimer_.stop();
        surface_->EndGameOver();
        RenderScene(true);
    }
    RefreshCommandStates();
}

void FrmSpielfeld::RefreshCommandStates() {
    for (const CommandAction& entry : commandActions_) {
        const CommandFacts& facts = FactsOf(entry.command);
        // An action is enabled only if the command itself is enabled, its window (if it opens one)
        // is available, and either game commands are on or the command needs no hotel.
        const bool available = !facts.window || opener_.Available(*facts.window);
        entry.action->setEnabled(commands_.Enabled(entry.command) && available &&
                                 (gameCommandsEnabled_ || !facts.needsHotel));
    }
    // The speed menu, the Build menu and the slider follow only the game-command flag.
    speedMenu_->setEnabled(gameCommandsEnabled_);
    buildMenu_->setEnabled(gameCommandsEnabled_);
    sldSpeed_->setEnabled(gameCommandsEnabled_);
}

void FrmSpielfeld::Carry(const CommandResult& result, const std::function<void()>& again) {
    switch (result.action) {
    case WindowAction::None:
        break;
    case WindowAction::Open:
        Handle([&] {
            if (opener_.Available(result.window)) opener_.Open(result.window);
        });
        break;
    case WindowAction::BuildMenuAtMouse:
        PopUpBuildMenu(QCursor::pos());
        break;
    case WindowAction::BuildMenuBelowButton:
        // Pops the Build menu up just under the bottom-left corner of the Build toolbar button.
        for (const CommandAction& entry : commandActions_)
            if (entry.button && entry.command == Command::Build)
                if (QWidget* button = tbToolbar_->widgetForAction(entry.action))
                    PopUpBuildMenu(button->mapToGlobal(QPoint(0, button->height())));
        break;
    case WindowAction::SlideInfoBar:
        if (onSlideInfoBar) onSlideInfoBar();
        break;
    case WindowAction::Close:
        close();
        break;
    // The command is asked again after kTickRetryMs through again; an empty again drops it.
    case WindowAction::WaitForTick:
        if (again) QTimer::singleShot(kTickRetryMs, this, again);
        break;
    }
    // The scene is redrawn through the frontend after every action, even after Close.
    if (result.redrawScene) game_.frontend.RenderScene(true);
}

void FrmSpielfeld::RunMenuCommand(Command command) {
    CommandResult result;
    Handle([&] { result = commands_.Menu(command); });
    // The retry runs the same menu command again, and can wait again if the tick still runs.
    Carry(result, [this, command] { RunMenuCommand(command); });
}

void FrmSpielfeld::RunToolbarCommand(Command command) {
    CommandResult result;
    Handle([&] { result = commands_.Toolbar(command); });
    Carry(result, [this, command] { RunToolbarCommand(command); });
}

void FrmSpielfeld::PopUpBuildMenu(QPoint globalPosition) {
    // A disabled Build menu (no hotel or game commands off) never pops up.
    if (buildMenu_->isEnabled()) buildMenu_->popup(globalPosition);
}

void FrmSpielfeld::KeyTyped(QKeyEvent* event) {
    // The navigation keys are handled first and never reach commands_.Key.
    if (ViewKey(event)) return;
    char key = 0;
    if (event->key() == Qt::Key_Escape) {
        key = kEscape;
    } else if (event->key() == Qt::Key_AsciiCircum || event->key() == Qt::Key_Dead_Circumflex) {
        key = '^';
    } else {
        const QString text = event->text();
        // Anything else must be a single printable ASCII character (0x20 to 0x7e): "a" passes, an
        // accented letter or a control key is dropped.
        if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() > 0x7e) return;
        key = static_cast<char>(text[0].unicode());
    }
    CommandResult result;
    Handle([&] { result = commands_.Key(key); });
    Carry(result, {});
}

// ---------------------------------------------------------------- window events

void FrmSpielfeld::keyPressEvent(QKeyEvent* event) {
    // Keys for the main window itself come here; keys for its controls come through eventFilter.
    // The base class still sees the key.
    KeyTyped(event);
    QMainWindow::keyPressEvent(event);
}

void FrmSpielfeld::closeEvent(QCloseEvent* event) {
    // The shutdown closes every window; a window the player already agreed to close goes without asking.
    if (game_.state.quitRequested != 0 || game_.session.endRequested) {
        event->accept();
        return;
    }
    // The window stays open for now; when the close is confirmed, only session.endRequested is
    // set, and the shutdown's later close is accepted by the check above.
    event->ignore();
    // Closing while a tick runs would save a half-ticked game: ask once the tick has returned.
    if (commands_.ClosingMustWait()) {
        // close runs this handler again after the wait.
        QTimer::singleShot(kTickRetryMs, this, &QWidget::close);
        return;
    }
    bool confirmed = false;
    Handle([&] { confirmed = commands_.ConfirmClosing(); });
    if (confirmed) game_.session.endRequested = true;
}

bool FrmSpielfeld::eventFilter(QObject* watched, QEvent* event) {
    // A new field size updates input_, the scroll ranges and the scene, in that order.
    if (watched == picSpielfeld_ && event->type() == QEvent::Resize) {
        input_.Resize(picSpielfeld_->width(), picSpielfeld_->height());
        UpdateScrollRanges();
        RenderScene(true);
    }
    if (event->type() == QEvent::KeyPress && GameKeyFor(watched, *static_cast<QKeyEvent*>(event))) {
        KeyTyped(static_cast<QKeyEvent*>(event));
        // A game key is consumed, so the control itself does not react to it as well.
        return true;
    }
    // The release is passed on, so the slider still handles it.
    if (watched == sldSpeed_ && event->type() == QEvent::MouseButtonRelease) Handle([&] { commands_.SliderClicked(); });
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        // Only toolbar button widgets carry this property.
        const QVariant tooltip = watched->property("toolbarTooltip");
        if (tooltip.isValid()) ToolbarHover(tooltip.toString());
    }
    return QMainWindow::eventFilter(watched, event);
}

// The game's keys act wherever the focus is in the main window - on the speed slider, a toolbar button or a
// scroll bar as on the play field - except in a box that takes text; Tab still moves the focus.
bool FrmSpielfeld::GameKeyFor(QObject* watched, const QKeyEvent& key) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The main window itself goes through keyPressEvent, and widgets in other windows are left
    // alone.
    if (widget == nullptr || widget == this || widget->window() != this) return false;
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)) return false;
    // Tab and Backtab keep moving the focus, and Control combinations are left for the shortcuts.
    return key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab && !(key.modifiers() & Qt::ControlModifier);
}

// Every control of the window hands its keys to the game (GameKeyFor).
void FrmSpielfeld::WatchKeysOfControls() {
    // Only the controls that exist at the call are watched; menus are excluded because they are
    // windows of their own.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->window() == this) control->installEventFilter(this);
}

QImage FrmSpielfeld::Screenshot() {
    // The window's widgets, as an RGB32 image.
    QImage image = grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The field's picture is taken from the surface and painted over the field's rectangle; if
    // that picture is null, the window grab is returned alone.
    const QImage field = surface_->Grab();
    if (!field.isNull()) {
        QPainter painter(&image);
        const qreal ratio = image.devicePixelRatio();
        painter.drawImage(QRectF(picSpielfeld_->mapTo(this, QPoint(0, 0)), picSpielfeld_->size()), field,
                          QRectF(QPointF(0, 0), QSizeF(field.size()) / ratio * ratio));
    }
    return image;
}

} // namespace velmora
