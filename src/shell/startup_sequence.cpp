/*
 * Runs the game window's start-up steps in a fixed order, writing a German status line to the
 * start-up log before each one, and asks a StartupEnvironment for everything that touches windows,
 * sound or drawing. Between steps RunStartupSequence checks game.state.quitRequested, because the
 * update check, the table preparation, loading the main window and the OpenGL set-up can each end
 * the start; it then returns ShutDown and leaves the tear-down to the caller. Settings are loaded
 * before the update is finished and before the update check, since both read game.settings.
 * GreetOnFirstStart is a separate entry point for the very first start, keyed on
 * settings.appStarted.
 */
#include "shell/startup_sequence.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "base/number_format.h"
#include "base/numeric.h"
#include "core/documents.h"
#include "core/game.h"
#include "persistence/savegame_import.h"
#include "shell/error_report.h"
#include "shell/game_startup.h"

namespace velmora {
namespace {

// The small-screen warning stays on screen this long, with window events still running inside
// Wait.
constexpr int kSmallScreenWaitMs = 2000;
constexpr int kBeforeDeletingUpdaterMs = 100;
// The error number of a value that is not a number.
constexpr int kTypeMismatch = 13;

// Compares byte by byte. A prefix longer than the text is rejected first, so text[i] stays in
// range. The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative
// values. Example: "C:/Games/Velmora/Save" starts with "c:/games/velmora".
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// A float as the status line shows it: no trailing ".0" ("15", "13.33333").
std::string FloatText(float value) {
    char buffer[32];
    // to_chars without a precision writes the shortest text that reads back as the same float, so
    // 15.0f gives "15". It writes no terminator; result.ptr marks the end, and 32 bytes hold any
    // float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void Log(Game& game, const std::string& line) {
    game.startupLog.Write(line);
}

// Warns, beeps and pauses when either dimension is below 700x500, although the text recommends
// 800x600. For example, 1024x480 warns because the height is short. The twips per pixel are then
// stored in the session whatever the size, and any value other than 15 on either axis is flagged
// in the log line.
void ReportScreen(Game& game, StartupEnvironment& environment) {
    Log(game, "Ermittle Bildschirmmasse...");
    const ScreenFacts screen = environment.Screen();
    if (screen.width < kSmallScreenWidth || screen.height < kSmallScreenHeight) {
        Log(game, "");
        Log(game, "Deine aktuelle Desktopauflösung beträgt " + std::to_string(screen.width) + "x" +
                      std::to_string(screen.height) + " Pixel.");
        Log(game, "Wir empfehlen, den Velmora bei einer Auflösung von mindestens 800x600 Pixeln zu spielen.");
        game.frontend.Beep();
        environment.Wait(kSmallScreenWaitMs);
    }
    game.session.twipsPerPixelX = screen.twipsPerPixelX;
    game.session.twipsPerPixelY = screen.twipsPerPixelY;
    const bool usual = screen.twipsPerPixelX == 15 && screen.twipsPerPixelY == 15;
    Log(game, "Twips pro Pixel: " + FloatText(screen.twipsPerPixelX) + " / " + FloatText(screen.twipsPerPixelY) +
                  (usual ? " [OK]" : " [Könnte Probleme bereiten!]"));
}

// After an update: the change log, and the updater that has done its work goes.
void FinishUpdate(Game& game, StartupEnvironment& environment) {
    // Runs only right after an update. justUpdated is cleared at the end, so the next start skips
    // all of this.
    if (!game.settings.justUpdated) return;
    OpenDocument(game, game.folders.programFolder / "changelog.txt");
    const auto updater = game.folders.dataFolder / "Update" / "LiveUpdate.exe";
    std::error_code error;
    // The error_code overloads never throw. A file that cannot be checked or removed is passed
    // over, and start-up goes on.
    if (std::filesystem::exists(updater, error)) {
        environment.Wait(kBeforeDeletingUpdaterMs);
        Log(game, "Versuche, LiveUpdate.exe zu löschen.");
        std::filesystem::remove(updater, error);
    }
    // Cleared even when the updater could not be deleted.
    game.settings.justUpdated = false;
}

// The explicit update word always forces a check. Otherwise a check runs unless it is switched off
// on the command line, the program was just updated, or the updateCheck setting is 0.
bool WantsUpdateCheck(const Game& game, const CommandLineWords& words) {
    if (words.update) return true;
    return !words.noCheck && !game.settings.justUpdated && game.settings.updateCheck != 0;
}

// The settings under the error prompt: a file the player can repair is worth a retry.
bool LoadSettingsStep(Game& game, const CommandLineWords& words, double processorMhz) {
    // A failed load is turned into a GameError with the type-mismatch number so the prompt can
    // show its message. Only an Abort choice stops the start-up; any other choice lets it go on.
    const ErrorChoice choice = RunWithErrorPrompt(game, [&] {
        const SettingsLoadResult result = LoadStartupSettings(game, words, processorMhz);
        if (!result.ok) throw GameError(kTypeMismatch, result.message);
    });
    return choice != ErrorChoice::Abort;
}

// The intro greets every first start and whoever asked for it in the options. Nothing that goes wrong in
// it keeps the player from the game.
void PlayIntroStep(Game& game, StartupEnvironment& environment) {
    // Skipped only when the intro is switched off and the program has started before, so a first
    // start (appStarted false) always plays it.
    if (game.settings.showIntro == 0 && game.settings.appStarted) return;
    Log(game, "Starte Intro...");
    // Any exception from the intro is swallowed, and the sequence continues with the main window.
    try {
        environment.PlayIntro();
    } catch (...) {
    }
}

} // namespace

std::string VersionText() {
    return VELMORA_VERSION;
}

StartupOutcome RunStartupSequence(Game& game, StartupEnvironment& environment, const CommandLineWords& words,
                                  double processorMhz) {
    Log(game, "Velmora Version " + VersionText());
    std::string dataFolder = game.folders.dataFolder.string();
    // The slash is added only to the logged text: "/home/a/.velmora" is logged as
    // "/home/a/.velmora/".
    if (!dataFolder.ends_with('/')) dataFolder += '/';
    Log(game, "Anwendungsdaten werden gespeichert in " + dataFolder);
    // Old saves are imported only when the data folder does not lie inside the program folder
    // (compared without regard to case). Only a Failed import ends the start-up.
    if (!StartsWithIgnoringCase(game.folders.dataFolder.string(), game.folders.programFolder.string()) &&
        ImportOldSaveFolder(game) == OldSaveImport::Failed)
        return StartupOutcome::ShutDown;
    ReportScreen(game, environment);

    if (!LoadSettingsStep(game, words, processorMhz)) return StartupOutcome::ShutDown;
    FinishUpdate(game, environment);
    if (WantsUpdateCheck(game, words)) {
        environment.StartUpdateCheck();
        // An update was found: the game ends here and the updater runs, before anything else is set up.
        if (IsSet(game.state.quitRequested)) return StartupOutcome::ShutDown;
    }

    // The table and grid preparation can also request a quit, so the flag is checked again.
    PrepareTablesAndGrid(game, words);
    if (IsSet(game.state.quitRequested)) return StartupOutcome::ShutDown;

    Log(game, "Interne Soundkonfiguration ermitteln...");
    // The sound configuration is read even with sound switched off; only the audio library start
    // is skipped.
    environment.LoadSoundConfig();
    if (words.noSound) {
        Log(game, "Sound ist deaktiviert.");
    } else {
        Log(game, "BASS.DLL wird initialisiert...");
        environment.InitAudio();
    }
    Log(game, "GDI+ wird initialisiert...");
    environment.StartImageLibrary();
    PlayIntroStep(game, environment);

    Log(game, "Programmoberfläche wird vorbereitet...");
    environment.LoadMainWindow();
    if (IsSet(game.state.quitRequested)) return StartupOutcome::ShutDown;
    Log(game, "Lade Logfile-Fenster...");
    environment.LoadEventLogWindow();
    AddLogEntry(game, "Kein Hotel geladen", kLogNoIcon);

    Log(game, "OpenGL wird initialisiert...");
    // Set before InitOpenGL is called, so it is already true when that call fails.
    game.session.glReady = true;
    if (!environment.InitOpenGL() || IsSet(game.state.quitRequested)) return StartupOutcome::ShutDown;

    RestoreLastHotel(game);

    // Music and ambience need both: no noSound word and the sound system reporting itself enabled.
    // ShowSoundState receives the result either way.
    const bool soundEnabled = !words.noSound && environment.SoundEnabled();
    if (soundEnabled) {
        Log(game, "Playlist ertellen...");
        environment.StartMusic();
        Log(game, "Ambience-Sounds laden...");
        environment.LoadAmbience();
    }
    environment.ShowSoundState(soundEnabled);

    environment.ShowMainWindow();
    game.session.startupFinished = true;
    // The start-up window is gone after ShowMainWindow, so the log is detached from it before the
    // final line is written.
    game.startupLog.SetWindowSink(nullptr);
    Log(game, "Velmora wurde erfolgreich geladen.");
    return StartupOutcome::Running;
}

std::string FirstStartGreeting() {
    // Paragraphs are separated by CRLF pairs.
    const std::string paragraphBreak = "\r\n\r\n";
    return "Hallo, herzlich Willkommen beim Velmora. Ich möchte dir beim Erlernen der Spielgrundzüge helfen." +
           paragraphBreak +
           "Falls du Hilfe benötigst, kannst du jederzeit F1 drücken, um die Readme aufzurufen. Du wirst dort sehr "
           "viele nützliche Informationen finden." +
           paragraphBreak +
           "Im Menü \"?\" findest du außerdem ein Tutorial, in dem ich dir die Grundzüge des Spiels zeigen werde! Du "
           "kannst es auch jetzt durch einen Klick auf den Button \"Weiter\" aufrufen." +
           paragraphBreak + "Ich wünsche dir viel Spaß beim Spielen!";
}

void GreetOnFirstStart(Game& game, StartupEnvironment& environment) {
    // Runs only while appStarted is false. The tutorial is reset to its first step.
    if (game.settings.appStarted) return;
    game.frontend.ShowManager(FirstStartGreeting(), ManagerMood::Happy, ManagerButton::NextStep, false);
    game.tutorialStep = 0;
    game.frontend.SetStatusText("Willkommen beim Velmora!");
    // Lets pending window events run before the options dialog opens.
    game.frontend.ProcessEvents();
    environment.ShowOptionsDialog();
}

} // namespace velmora
