// What the credits and the about window say: who made the game, the libraries it is built on with their
// licences, the version, the build date and the run modes, and how far the credits have scrolled.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

class Game;

struct UsedLibrary {
    const char* name;
    const char* licence;
    const char* use;
};

// Every library the game or its build uses, as the build files name them.
inline constexpr std::array<UsedLibrary, 9> kUsedLibraries = {{
    {"Qt 6", "LGPLv3", "Fenster und Bedienung"},
    {"libopenmpt", "BSD-3-Clause", "Tracker-Musik"},
    {"SDL2", "zlib", "Tonausgabe"},
    {"libsndfile", "LGPL-2.1", "Klänge in WAV, OGG und MP3"},
    {"QuaZip", "LGPL-2.1", "ZIP-Archive der Updates"},
    {"libsodium", "ISC", "Signaturprüfung der Updates"},
    {"Mesa (OpenGL)", "MIT", "Grafik des Spielfelds"},
    {"GoogleTest", "BSD-3-Clause", "nur für die Tests"},
    {"Google Benchmark", "Apache-2.0", "nur für Laufzeitmessungen"},
}};

inline const std::string kTeamName = "Das Velmora-Team";

// "Qt 6 (LGPLv3)".
std::string LibraryWithLicence(const UsedLibrary& library);

enum class CreditStyle { Title, Heading, Name, Note, Gap };

struct CreditLine {
    CreditStyle style;
    std::string text;
};

// The scrolling credits from top to bottom.
std::vector<CreditLine> CreditLines();

// How far the credits have moved up after `elapsedMs`: they enter at the bottom of the view (offset
// -viewHeight), move up steadily and start again once the last line has left at the top.
double CreditsScrollOffset(double elapsedMs, int contentHeight, int viewHeight);
inline constexpr double kCreditsPixelsPerSecond = 40;

// A run mode the game was started in, and the control that shows it.
struct AboutMark {
    std::string control; // "lblLinux"
    std::string text;    // "Linux-Kompatibel"
    friend bool operator==(const AboutMark&, const AboutMark&) = default;
};

struct AboutView {
    std::string title;     // "Velmora"
    std::string version;   // "Version 0.1.0"
    std::string buildDate; // "Erstellt am 13.12.2026"; empty when unknown
    std::vector<AboutMark> marks;
    std::string platform;
    std::string licences; // one library a line, CR LF between
};

// The about window's texts; program: the running program's file, whose date is the build's.
AboutView About(const Game& game, const std::filesystem::path& program);

// The button that closes the credits or the about window.
void PlayCloseClick(Game& game);

// "dd.mm.yyyy" of a file's last change in local time; empty when the file cannot be read.
std::string FileDateText(const std::filesystem::path& file);

} // namespace velmora
