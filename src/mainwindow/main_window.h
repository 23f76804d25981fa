// frmSpielfeld: the game's one main window with its menus, the toolbar, the play field with its scroll
// bars and position display, and the status bar with the speed slider. What a command does is
// MainWindowCommands' business; the window builds its controls from the tables there, carries out the
// command's answer (open a window, pop up the build menu, close) and shows what the game tells it.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/frontend.h"
#include "graphics/info_bar_input.h"
#include "mainwindow/main_window_commands.h"
#include "mainwindow/play_field_input.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMouseEvent;
class QProgressBar;
class QScrollBar;
class QSlider;
class QToolBar;
class QToolButton;

namespace velmora {

class Game;
class PlayFieldSurfaceWindow;
class WindowOpener;

class FrmSpielfeld : public QMainWindow {
    Q_OBJECT
public:
    // Loads the window without showing it; writes its start-up lines.
    FrmSpielfeld(Game& game, WindowOpener& opener, std::function<bool()> soundRunning);
    ~FrmSpielfeld() override;

    PlayFieldSurfaceWindow& Surface() { return *surface_; }
    MainWindowCommands& Commands() { return commands_; }
    // The lost game's fade to grey is still under way (it follows the game's clock).
    bool GameOverFading() const { return gameOverTimer_.isActive(); }

    void SetStatusText(const std::string& text);
    void UpdateTitle();
    void SetSpeedControls(int level);
    void RebuildBuildMenu();
    void SetGameCommandsEnabled(bool enabled);
    // Menus and buttons follow the windows that exist and whether a hotel runs.
    void RefreshCommandStates();
    void SetSaveProgress(int value, int maximum);
    void ShowSoundState(bool enabled);
    void FocusPlayField();
    void SetPlayFieldCursor(PlayFieldCursor cursor);
    // Lays the scene out for the current view and size and compiles it; with present it is shown at once.
    void RenderScene(bool present);
    // The placement preview or the demolish highlight drawn anew over the last frame.
    void RedrawSelection();
    void SetPreviewBlink(bool running);
    // The lost game: the field fades to grey under the game-over picture, which stays until a new hotel or a
    // load switches the game's commands on again.
    void PlayGameOver();
    // The room information closed elsewhere (a key, a mode, the focus going): once the running handler has
    // returned, its panel and highlight go and the bar slides back when the panel had slid it in.
    void RoomInfoClosed();
    // The small map's picture after the grid changed (rebuild) or its colours only.
    void RefreshSmallMap(bool rebuild);
    PlayFieldInput& Input() { return input_; }
    const InfoBar& Bar() const { return bar_; }
    // The whole window as the player sees it, the OpenGL play field included.
    QImage Screenshot();

    // The info bar's slide (the play field's business).
    std::function<void()> onSlideInfoBar;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A menu entry's or a toolbar button's action and its command; toolbar actions keep their button.
    struct CommandAction {
        Command command;
        QAction* action;
        const ToolbarButton* button = nullptr;
    };

    void CreateMenus();
    void CreateSpeedMenu(QMenu* gameMenu);
    void CreateToolbar();
    void CreatePlayField();
    void CreateStatusBar();
    void LoadToolbarPictures();
    // Runs a handler under the window's error trap.
    template <class Handler> void Handle(Handler&& handler);
    // Carries out what a command answered; again gives the same command once more (after a tick).
    void Carry(const CommandResult& result, const std::function<void()>& again);
    void RunMenuCommand(Command command);
    void RunToolbarCommand(Command command);
    void KeyTyped(QKeyEvent* event);
    void ToolbarHover(const QString& tooltip);
    void ToolbarHoverCheck();
    void UpdateScrollRanges();
    void PopUpBuildMenu(QPoint globalPosition);
    void PlayFieldMouse(QMouseEvent* event);
    void CarryPlayField(const PlayFieldReaction& reaction);
    void CarryBar(const InfoBarResult& result);
    void UpdateOverlay();
    TextMetrics Metrics() const;
    bool ViewKey(QKeyEvent* event);
    bool GameKeyFor(QObject* watched, const QKeyEvent& key) const;
    void WatchKeysOfControls();

    Game& game_;
    WindowOpener& opener_;
    std::function<bool()> soundRunning_;
    MainWindowCommands commands_;
    PlayFieldInput input_;
    InfoBar bar_;
    QTimer tmrFadeInOut_;
    QTimer gameOverTimer_;
    uint32_t gameOverStart_ = 0; // the game clock's tick count when the fade began
    bool gameCommandsEnabled_ = false;

    std::vector<CommandAction> commandActions_;
    QMenu* buildMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QMenu* speedMenu_ = nullptr;
    QActionGroup* speedGroup_ = nullptr;
    std::array<QAction*, 4> mnuSetSpeed_{};

    QToolBar* tbToolbar_ = nullptr;
    QTimer tmrMouseOut_;

    PlayFieldSurfaceWindow* surface_ = nullptr;
    QWidget* picSpielfeld_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QLabel* posAnzeige_ = nullptr;

    QLabel* statusPicture_ = nullptr;
    QLabel* statusText_ = nullptr;
    QLabel* hotelNamePanel_ = nullptr;
    QSlider* sldSpeed_ = nullptr;
    QToolButton* soundPanel_ = nullptr;
    QProgressBar* prgSaveProgress_ = nullptr;
};

} // namespace velmora
