#include "mainwindow/game_app_qt.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QLockFile>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <pthread.h>
#include <unistd.h>

#include "audio/backend/mixing_audio_library.h"
#include "audio/sound_system.h"
#include "base/message_style.h"
#include "core/game.h"
#include "core/random.h"
#include "core/window_opener.h"
#include "day/main_loop.h"
#include "graphics/play_field_surface_window.h"
#include "guidance/game_hooks.h"
#include "mainwindow/frontend_qt.h"
#include "mainwindow/game_windows_qt.h"
#include "mainwindow/main_window.h"
#include "mainwindow/platform_ports_qt.h"
#include "mainwindow/startup_window.h"
#include "online/ed25519_sodium.h"
#include "online/live_update.h"
#include "online/process_runner_qt.h"
#include "online/tcp_socket_qt.h"
#include "online/zip_reader_qt.h"
#include "persistence/savegame_format.h"
#include "shell/settings_store.h"
#include "shell/shutdown.h"
#include "shell/startup_sequence.h"
#include "windows/intro_window.h"
#include "windows/message_box_dialog.h"

namespace velmora {
namespace {

constexpr int kMusicTimerMs = 500;
// The paused loop's longest sleep: the window events and the audio's reports wake it when they come, so this is
// only a safety net.
constexpr int kPausedWaitMs = 1000;
// A restarted game waits this long for the ending one to let go of the data folder.
constexpr int kRestartLockWaitMs = 15000;
// The screenshot waits until the window has been shown and drawn a few times.
constexpr int kScreenshotDelayMs = 1500;
constexpr int kTwipsPerInch = 1440;

std::atomic<bool> endRequestedBySignal{false};
// An end signal writes a byte into this pipe, whose other end wakes the event loop: a paused game sleeps
// until something happens instead of looking for the signal ten times a second.
int endSignalPipe[2] = {-1, -1};

void RequestEnd(int) {
    endRequestedBySignal = true;
    if (endSignalPipe[1] < 0) return;
    const int savedErrno = errno; // the interrupted code may be about to read it
    const char byte = 1;
    // A full pipe needs no more: one byte in it wakes the loop.
    [[maybe_unused]] const ssize_t written = write(endSignalPipe[1], &byte, 1);
    errno = savedErrno;
}

uint64_t SeedFromTime() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The pictures of the game are PNG and GIF files; without Qt's readers for them there is nothing to show.
bool ImageReadersPresent() {
    const auto formats = QImageReader::supportedImageFormats();
    return formats.contains("png") && formats.contains("gif");
}

class GameApp final : public StartupEnvironment, public ShutdownEnvironment, public WindowOpener {
public:
    explicit GameApp(const GameOptions& options) : options_(options), random_(options.seed.value_or(SeedFromTime())) {
        frontend_.Attach(game_);
        sound_.Attach(game_);
        InstallGameHooks(game_);
        // An ended fade is reported on this thread: its event loop wakes for it, even while the game is paused.
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
            audioLibrary_.SetNotificationWaker([loop] { loop->wakeUp(); });
    }

    int Run();

    // StartupEnvironment
    ScreenFacts Screen() override;
    // The start-up and farewell waits keep the windows painted.
    void Wait(int milliseconds) override {
        if (milliseconds <= 0) return;
        QEventLoop loop;
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    void StartUpdateCheck() override;
    void LoadSoundConfig() override { sound_.LoadSoundConfig(); }
    void InitAudio() override { sound_.InitAudio(); }
    bool SoundEnabled() override { return sound_.soundEnabled(); }
    // Qt's image readers are part of the program; RunGame checked them before anything else.
    void StartImageLibrary() override {}
    void PlayIntro() override;
    void LoadMainWindow() override;
    // The event list's window is made when the player first opens it; the entries are kept meanwhile.
    void LoadEventLogWindow() override {}
    bool InitOpenGL() override;
    void StartMusic() override;
    void LoadAmbience() override { sound_.LoadAmbience(); }
    void ShowSoundState(bool enabled) override { mainWindow_->ShowSoundState(enabled); }
    void ShowMainWindow() override;
    void ShowOptionsDialog() override { Open(GameWindow::Options); }

    // ShutdownEnvironment
    void FadeOutMusic(int milliseconds) override;
    void CloseAllWindows() override;
    void ReleaseGraphics() override;
    void FreeAudio() override;
    bool StartProgram(const PendingProgram& program) override;
    void RestartProgram(bool portable) override;

    // WindowOpener
    bool Available(GameWindow window) const override;
    void Open(GameWindow window) override;

private:
    bool ChooseAndMakeFolders(const CommandLineWords& words);
    bool TakeInstanceLock();
    void WatchForEndSignals();
    void ScheduleScreenshot();
    void RunMainLoop();
    void LoadRequestedSavegame();
    void RunLiveUpdate(LiveUpdateMode mode);
    // The end of a screenshot run: windows, drawing and sound go, nothing is written.
    void EndWithoutSaving();

    GameOptions options_;
    FrontendQt frontend_;
    MixingAudioLibrary audioLibrary_;
    SoundSystem sound_{audioLibrary_};
    SystemClockQt clock_;
    SeededRandom random_;
    ShellOpenQt shell_;
    Game game_{Ports{frontend_, sound_, clock_, random_, shell_}};

    std::unique_ptr<QLockFile> instanceLock_;
    std::unique_ptr<FrmStartup> startup_;
    std::unique_ptr<FrmSpielfeld> mainWindow_;
    std::unique_ptr<GameWindows> windows_;
    QtTcpSocketFactory sockets_;
    QuaZipReader zipReader_;
    SodiumVerifier signatureVerifier_;
    QtProcessRunner processes_{game_};
    QTimer musicTimer_;
    std::unique_ptr<QSocketNotifier> endSignalNotifier_;
};

bool GameApp::ChooseAndMakeFolders(const CommandLineWords& words) {
    const auto documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    game_.folders = ChooseFolders(ProgramFolderFor(ExecutableFolder()), XdgDataHome(), documents, words);
    const auto failure = CreateFolders(game_.folders);
    if (!failure) return true;
    // The game still runs; it only cannot keep its settings and savegames there.
    ShowGameMessageBox(game_, nullptr,
                       "Der Ordner \"" + failure->folder.string() + "\" konnte nicht angelegt werden (" +
                           failure->error.message() + ")." + kLineBreak +
                           "Einstellungen und Spielstände können nicht gespeichert werden.",
                       kStyleExclamation, "Velmora");
    return false;
}

bool GameApp::TakeInstanceLock() {
    const auto path = game_.folders.dataFolder / "velmora.lock";
    instanceLock_ = std::make_unique<QLockFile>(QString::fromStdString(path.string()));
    instanceLock_->setStaleLockTime(0);
    if (instanceLock_->tryLock(options_.restarted ? kRestartLockWaitMs : 0)) return true;
    // Only another running game holding the lock ends this one; a folder that cannot hold a lock file
    // does not keep the player from playing.
    return instanceLock_->error() != QLockFile::LockFailedError;
}

ScreenFacts GameApp::Screen() {
    ScreenFacts facts;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return facts;
    facts.width = screen->geometry().width();
    facts.height = screen->geometry().height();
    facts.twipsPerPixelX = static_cast<float>(kTwipsPerInch / screen->logicalDotsPerInchX());
    facts.twipsPerPixelY = static_cast<float>(kTwipsPerInch / screen->logicalDotsPerInchY());
    return facts;
}

// The intro has the screen to itself; the start-up window comes back once it has ended.
void GameApp::PlayIntro() {
    if (startup_) startup_->hide();
    FrmIntro intro(game_, nullptr);
    intro.Run();
    if (startup_) startup_->show();
}

void GameApp::LoadMainWindow() {
    mainWindow_ = std::make_unique<FrmSpielfeld>(game_, *this, [this] { return sound_.soundEnabled(); });
    if (options_.windowSize.isValid()) mainWindow_->resize(options_.windowSize);
    frontend_.SetMainWindow(mainWindow_.get());
    frontend_.SetWindowOpener(this);
    windows_ =
        std::make_unique<GameWindows>(GameWindows::Places{game_, *mainWindow_, frontend_, &sound_, &sockets_, [this] {
                                                              // On the player's request the start-up window comes back
                                                              // for the connection alone.
                                                              if (!startup_)
                                                                  startup_ = std::make_unique<FrmStartup>(game_);
                                                              RunLiveUpdate(LiveUpdateMode::Player);
                                                          }});
}

bool GameApp::InitOpenGL() {
    std::string error;
    PlayFieldSurfaceWindow& surface = mainWindow_->Surface();
    surface.create();
    if (surface.InitOpenGL(error) && surface.MakeCurrentForLoading())
        return LoadGraphics(game_, surface.Graphics(), surface.devicePixelRatio());
    frontend_.ShowMessage("OpenGL konnte nicht initialisiert werden." + kLineBreak + error + kLineBreak +
                              "Ohne OpenGL kann das Spielfeld nicht gezeichnet werden.",
                          kStyleCritical, "Velmora");
    return false;
}

void GameApp::StartMusic() {
    sound_.Music().BuildPlaylist();
    sound_.Music().NextTrack();
    musicTimer_.setInterval(kMusicTimerMs);
    QObject::connect(&musicTimer_, &QTimer::timeout, [this] { sound_.Music().MusicTimerTick(); });
    musicTimer_.start();
}

void GameApp::StartUpdateCheck() {
    if (startup_) RunLiveUpdate(LiveUpdateMode::Startup);
}

// The start-up window shows the connection; the game ends afterwards when the updater is to run.
void GameApp::RunLiveUpdate(LiveUpdateMode mode) {
    LiveUpdatePorts ports{*startup_, sockets_, zipReader_, signatureVerifier_, processes_};
    CheckForUpdates(game_, ports, mode);
}

void GameApp::ShowMainWindow() {
    if (startup_) startup_->close();
    mainWindow_->show();
    mainWindow_->FocusPlayField();
}

void GameApp::FadeOutMusic(int milliseconds) {
    if (sound_.soundEnabled()) sound_.Music().FadeOutMusic(static_cast<uint32_t>(milliseconds));
}

void GameApp::CloseAllWindows() {
    musicTimer_.stop();
    frontend_.CloseManager();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->close();
}

void GameApp::ReleaseGraphics() {
    if (mainWindow_) mainWindow_->Surface().Release();
}

void GameApp::FreeAudio() {
    sound_.StopAmbience();
    sound_.FreeAudio();
}

bool GameApp::StartProgram(const PendingProgram& program) {
    QStringList arguments;
    for (const std::string& argument : program.arguments)
        arguments << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program.program.string()), arguments);
}

void GameApp::RestartProgram(bool portable) {
    QStringList arguments{"--restarted"};
    if (portable) arguments << "PORTABLE";
    QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

bool GameApp::Available(GameWindow window) const {
    return windows_ && windows_->Available(window);
}

void GameApp::Open(GameWindow window) {
    if (windows_) windows_->Open(window);
}

void GameApp::WatchForEndSignals() {
    // A program started by another may inherit these signals blocked; the game must hear them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGINT);
    pthread_sigmask(SIG_UNBLOCK, &endSignals, nullptr);
    // The pipe and its watcher stand before the handler does, so that no signal goes unnoticed; without them
    // a signal keeps its default and ends the game at once.
    if (endSignalPipe[0] < 0 && pipe2(endSignalPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        game_.startupLog.Write("Das Ende-Signal des Systems kann nicht überwacht werden.");
        return;
    }
    endSignalNotifier_ = std::make_unique<QSocketNotifier>(endSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(endSignalNotifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        while (read(endSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        if (!endRequestedBySignal) return;
        // Ended from outside (the session logs out, Ctrl+C): no question, but the hotel is saved.
        game_.session.endRequested = true;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    struct sigaction action {};
    action.sa_handler = RequestEnd;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void GameApp::ScheduleScreenshot() {
    if (options_.screenshotFile.empty()) return;
    QTimer::singleShot(kScreenshotDelayMs, mainWindow_.get(), [this] {
        mainWindow_->Screenshot().save(QString::fromStdString(options_.screenshotFile));
        game_.session.endRequested = true;
    });
}

void GameApp::LoadRequestedSavegame() {
    if (options_.loadFile.empty()) return;
    const LoadResult result = LoadGame(game_, options_.loadFile);
    if (!result.ok && !result.message.empty()) frontend_.ShowMessage(result.message, kStyleExclamation, "Velmora");
}

void GameApp::EndWithoutSaving() {
    CloseAllWindows();
    ReleaseGraphics();
    FreeAudio();
    game_.startupLog.Close();
}

void GameApp::RunMainLoop() {
    FrameClock frameClock;
    frameClock.lastTick = clock_.TickCount();
    // A paused game has nothing to do until the player does something or the audio reports an ended fade:
    // rather than waking every pass interval, it waits for either.
    QTimer wake;
    wake.setSingleShot(true);
    while (game_.state.quitRequested == 0 && !game_.session.endRequested) {
        if (game_.state.speedLevel == 0) {
            wake.start(kPausedWaitMs);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            wake.stop();
        }
        RunMainLoopPass(game_, frameClock);
    }
}

int GameApp::Run() {
    const CommandLineWords words = ParseCommandLineWords(options_.commandLine);
    ChooseAndMakeFolders(words);
    if (!TakeInstanceLock()) return 0;
    if (!ImageReadersPresent()) {
        ShowGameMessageBox(game_, nullptr,
                           "Die Bildformate PNG und GIF werden nicht unterstützt. Ohne sie können die Spielgrafiken "
                           "nicht geladen werden. Bitte installiere die Bildformate von Qt 6 (Paket libqt6gui6).",
                           kStyleCritical, "Velmora");
        return 1;
    }
    game_.startupLog.Open(game_.folders.dataFolder);
    startup_ = std::make_unique<FrmStartup>(game_);
    game_.startupLog.SetWindowSink([this](const std::string& line) {
        startup_->AddLine(line);
        QCoreApplication::processEvents();
    });
    startup_->show();
    WatchForEndSignals();

    if (RunStartupSequence(game_, *this, words, ReadProcessorMhz()) == StartupOutcome::Running) {
        LoadRequestedSavegame();
        ScheduleScreenshot();
        GreetOnFirstStart(game_, *this);
        RunMainLoop();
    }
    game_.startupLog.SetWindowSink(nullptr);
    if (!options_.screenshotFile.empty()) {
        EndWithoutSaving();
        return 0;
    }
    Shutdown(game_, *this);
    return 0;
}

} // namespace

int RunGame(const GameOptions& options) {
    QApplication::setQuitOnLastWindowClosed(false);
    GameApp app(options);
    return app.Run();
}

} // namespace velmora
