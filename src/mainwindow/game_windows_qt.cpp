/*
 * Makes and shows the game's windows on command. A static table of kinds gives each GameWindow its
 * needs, a factory and a show call. Open checks Available, handles NewHotel and LiveUpdate apart,
 * then keeps each made window in made_ keyed by its kind: it makes the window on first use, or
 * anew for fresh kinds, and calls the kind's show. Available answers from the kind's needs, and
 * Made finds a window already made.
 */
#include "mainwindow/game_windows_qt.h"

#include <QSysInfo>
#include <array>
#include <string>

#include "audio/sound_system.h"
#include "core/game.h"
#include "graphics/play_field_surface_window.h"
#include "mainwindow/frontend_qt.h"
#include "mainwindow/main_window.h"
#include "online/tcp_socket.h"
#include "windows/about_window.h"
#include "windows/administration_window.h"
#include "windows/bug_report_window.h"
#include "windows/control_console_window.h"
#include "windows/credits_window.h"
#include "windows/finances_window.h"
#include "windows/food_order_window.h"
#include "windows/log_window.h"
#include "windows/minimap_window.h"
#include "windows/music_window.h"
#include "windows/new_hotel_dialog.h"
#include "windows/options_dialog.h"
#include "windows/savegame_file_dialog.h"
#include "windows/staff_window.h"
#include "windows/television_window.h"

namespace velmora {

// One kind of window: the commands that open it, what it needs, how it is made and how a command shows it.
struct GameWindows::Kind {
    // Two commands may share one kind; a kind that serves a single command repeats it, as
    // {BugReport, BugReport} does.
    std::array<GameWindow, 2> windows;
    enum class Needs { Nothing, Sound, Sockets } needs = Needs::Nothing;
    // Made anew for every use (the previous one goes) rather than kept.
    bool fresh = false;
    // The factory receives the command that asked, so one kind can make different windows, for
    // example a save or an open file dialog.
    std::function<QWidget*(Places&, GameWindows&, GameWindow)> make;
    std::function<void(QWidget&, GameWindow)> show;
};

namespace {

// Turns a member function without arguments into a show call that casts the stored QWidget back to
// the kind's own type and ignores the command; the cast holds because each window is kept under
// the kind that made it.
template <class Window> std::function<void(QWidget&, GameWindow)> Shows(void (Window::*show)()) {
    return [show](QWidget& window, GameWindow) { (static_cast<Window&>(window).*show)(); };
}

// The product name, then the kernel type and version in parentheses, which the bug report receives
// next to the renderer's name.
std::string SystemName() {
    return QSysInfo::prettyProductName().toStdString() + " (" + QSysInfo::kernelType().toStdString() + " " +
           QSysInfo::kernelVersion().toStdString() + ")";
}

} // namespace

// A linear search over the table; NewHotel and LiveUpdate have no kind and get nullptr. The table
// is static, so the returned pointers stay valid as keys of made_.
const GameWindows::Kind* GameWindows::KindOf(GameWindow window) {
    using P = Places;
    using W = GameWindows;
    using G = GameWindow;
    // The array's size must equal the number of entries, 15.
    static const std::array<Kind, 15> kKinds = {{
        {{G::LoadGame, G::SaveGame},
         Kind::Needs::Nothing,
         true,
         [](P& p, W&, G w) {
             // SaveGame opens the dialog for saving, LoadGame for opening.
             return new FrmFileDialog(p.game, w == G::SaveGame ? FileDialogMode::Save : FileDialogMode::Open,
                                      &p.mainWindow);
         },
         Shows(&FrmFileDialog::ShowDialog)},
        {{G::BugReport, G::BugReport},
         Kind::Needs::Sockets,
         false,
         [](P& p, W&, G) {
             auto* window = new FrmBugreport(p.game, *p.sockets, {p.mainWindow.Surface().RendererName(), SystemName()},
                                             &p.mainWindow);
             // The report deletes itself when closed; its QPointer in made_ then becomes null, and
             // the next Open makes a new one.
             window->setAttribute(Qt::WA_DeleteOnClose);
             return window;
         },
         Shows(&FrmBugreport::ShowBugReport)},
        {{G::Finances, G::Finances},
         Kind::Needs::Nothing,
         false,
         [](P& p, W&, G) {
             auto* window = new FrmFinanzen(p.game, &p.mainWindow);
             // The frontend learns of the finances window only here, when it is made.
             p.frontend.SetFinancesWindow(window);
             return window;
         },
         Shows(&FrmFinanzen::ShowFinances)},
        {{G::Credits, G::Credits},
         Kind::Needs::Nothing,
         false,
         [](P& p, W&, G) { return new FrmCredits(p.game, &p.mainWindow); },
         Shows(&FrmCredits::ShowCredits)},
        {{G::About, G::About},
         Kind::Needs::Nothing,
         false,
         [](P& p, W&, G) { return new FrmInfo(p.game, &p.mainWindow); },
         Shows(&FrmInfo::ShowInfo)},
        {{G::Television, G::Television},
         Kind::Needs::Nothing,
         false,
         [](P& p, W&, G) { return new FrmFernseher(p.game, &p.mainWindow); },
         Shows(&FrmFernseher::ShowTelevision)},
        {{G::Options, G::Options},
         Kind::Needs::Nothing,
         false,
         [](P& p, W& opener, G) {
             // The options window gets the sound system only while sound is on; with sound off it
             // gets nullptr.
             SoundSystem* sound = p.sound && p.sound->soundEnabled() ? p.sound : nullptr;
             return new FrmOptionen(p.game, sound, opener, &p.mainWindow);
         },
         Shows(&FrmOptionen::ShowOptions)},
        {{G::Console, G::Console},
         Kind::Needs::Nothing,
         false,
         [](P& p, W&, G) { return new FrmControlConsole(p.game, &p.mainWindow); },
         Shows(&FrmControlConsole::ShowConsole)},
        {{G::Staff, G::Staff},
         Kind::Needs::Nothing,
         false,
         [](P& p, W&, G) { return new FrmPersonal(p.game, &p.mainWindow); },
         Shows(&FrmPersonal::ShowStaff)},
        {{G::FoodOrder, G::FoodOrder},
         Kind::Needs::Nothing,
         false,
         [](P& p, W&, G) { return new FrmBestellen(p.game, &p.mainWindow); },
         Shows(&FrmBestellen::ShowFoodOrder)},
        {{G::Administration, G::Administration},
         Kind::Needs::Nothing,
         false,
         [](P& p, W& opener, G) { return new FrmHotelInfos(p.game, opener, &p.mainWindow); },
         Shows(&FrmHotelInfos::ShowAdministration)},
        {{G::EventLog, G::EventLog},
         Kind::Needs::Nothing,
         false,
         [](P& p, W&, G) {
             auto* window = new FrmLogWindow(p.game, &p.mainWindow);
             p.frontend.SetEventLogWindow(window);
             return window;
         },
         Shows(&FrmLogWindow::ShowLog)},
        {{G::Minimap, G::Minimap},
         Kind::Needs::Nothing,
         false,
         [](P& p, W&, G) { return new FrmMinimap(p.game, &p.mainWindow); },
         Shows(&FrmMinimap::ShowMinimap)},
        {{G::SoundConfiguration, G::SoundVolumes},
         Kind::Needs::Sound,
         false,
         [](P& p, W&, G) { return new FrmMusikOptionen(p.game, *p.sound, &p.mainWindow); },
         [](QWidget& window, G w) {
             auto& music = static_cast<FrmMusikOptionen&>(window);
             // SoundVolumes opens the music window on tab 2; SoundConfiguration shows its music
             // page.
             if (w == G::SoundVolumes)
                 music.ShowTab(2);
             else
                 music.ShowMusic();
         }},
    }};
    // The first kind that lists the command wins.
    for (const Kind& kind : kKinds)
        if (kind.windows[0] == window || kind.windows[1] == window) return &kind;
    return nullptr;
}

GameWindows::GameWindows(Places places) : places_(std::move(places)) {}

GameWindows::~GameWindows() = default;

bool GameWindows::Available(GameWindow window) const {
    // The new hotel dialog needs nothing, so it is always available.
    if (window == GameWindow::NewHotel) return true;
    // Live update is available only when a callback was given.
    if (window == GameWindow::LiveUpdate) return static_cast<bool>(places_.liveUpdate);
    const Kind* kind = KindOf(window);
    if (!kind) return false;
    switch (kind->needs) {
    case Kind::Needs::Sound:
        return places_.sound && places_.sound->soundEnabled();
    case Kind::Needs::Sockets:
        return places_.sockets != nullptr;
    case Kind::Needs::Nothing:
        break;
    }
    return true;
}

void GameWindows::Open(GameWindow window) {
    // A refused command does nothing. Every command without a kind, except NewHotel and
    // LiveUpdate, is refused, so the kind below is never null.
    if (!Available(window)) return;
    if (window == GameWindow::NewHotel) {
        // The dialog lives on the stack for this one use and is never kept in made_.
        FrmNewHotel dialog(places_.game, *this, &places_.mainWindow);
        dialog.Run();
        return;
    }
    if (window == GameWindow::LiveUpdate) {
        places_.liveUpdate();
        return;
    }
    const Kind* kind = KindOf(window);
    // The first use of a kind inserts an empty pointer.
    QPointer<QWidget>& made = made_[kind];
    // A fresh kind's previous window is deleted; its QPointer turns null, so make runs again.
    // Deleting null does nothing.
    if (kind->fresh) delete made.data();
    if (!made) made = kind->make(places_, *this, window);
    kind->show(*made, window);
}

QWidget* GameWindows::Made(GameWindow window) const {
    // find inserts nothing; the null key of a command without a kind is never stored, so such a
    // command gives nullptr.
    const auto found = made_.find(KindOf(window));
    return found == made_.end() ? nullptr : found->second.data();
}

} // namespace velmora
