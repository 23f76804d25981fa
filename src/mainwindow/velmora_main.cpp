// velmora: the game. Reads the command line and runs the game; everything else is in game_app_qt.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/leak_check.h"
#include "mainwindow/game_app_qt.h"
#include "shell/startup_sequence.h"

namespace {

// Printed by --help or -h; the plain words such as PORTABLE are not checked here but collected
// into the command line below.
constexpr const char* kUsage =
    "Aufruf: velmora [Optionen] [PORTABLE] [LINUX] [RESET] [UPDATE] [NOCHECK] [NOSOUND]\n"
    "\n"
    "  PORTABLE        Einstellungen und Spielstände im Programmordner (portable-settings)\n"
    "  RESET           alle Einstellungen zurücksetzen\n"
    "  NOCHECK         beim Start nicht nach Updates suchen\n"
    "  NOSOUND         ohne Ton spielen\n"
    "\n"
    "  --seed N                 Zufallszahlen aus Startwert N (wiederholbare Läufe)\n"
    "  --load DATEI             mit diesem Spielstand beginnen\n"
    "  --screenshot DATEI       Bild des Hauptfensters als PNG speichern, dann ohne Speichern beenden\n"
    "  --size BREITExHÖHE       Größe des Hauptfensters, z. B. 1024x700\n"
    "  --version                Version ausgeben\n"
    "  --help                   diese Hilfe\n";

// Needs two numbers around an 'x': "1024x700" gives 1024 by 700, while "1024", "0x700" or "-5x3"
// fail and leave size unchanged.
bool ParseSize(const char* text, QSize& size) {
    int width = 0, height = 0;
    if (std::sscanf(text, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return false;
    size = QSize(width, height);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    velmora::GameOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option that needs a value takes the next argument only if one exists; a trailing
        // "--seed" falls through to the command line words.
        const bool hasValue = i + 1 < argc;
        // Help and version end at once with status 0, before any window system is started.
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("Velmora %s\n", velmora::VersionText().c_str());
            return 0;
        }
        if (argument == "--seed" && hasValue) {
            // Text that is no number gives seed 0.
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (argument == "--load" && hasValue) {
            options.loadFile = argv[++i];
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshotFile = argv[++i];
        } else if (argument == "--size" && hasValue) {
            // A malformed size ends the program with status 2.
            if (!ParseSize(argv[++i], options.windowSize)) {
                std::fprintf(stderr, "velmora: --size erwartet BREITExHÖHE, z. B. 1024x700\n");
                return 2;
            }
        } else if (argument == "--restarted") {
            options.restarted = true;
        } else {
            // Every other argument is kept, joined by single spaces: "PORTABLE NOSOUND" gives
            // exactly that string.
            options.commandLine += (options.commandLine.empty() ? "" : " ") + argument;
        }
    }
    int result = 0;
    {
        QApplication application(argc, argv);
        QApplication::setApplicationName("Velmora");
        QApplication::setDesktopFileName("velmora");
        result = velmora::RunGame(options);
    }
    velmora::CheckLeaksBeforeExit();
    return result;
}
