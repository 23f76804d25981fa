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

// Where players find the makers of the game.
inline const std::string kMakerHomePage = "http://www.velmora-spiel.de/";
inline const std::string kMakerEmail = "info@velmora-spiel.de";

// A link of the about window: what it shows after its label, and the address the system opens for it.
struct AboutLink {
    std::string control; // "lblHomepage"
    std::string label;   // "Homepage:"
    std::string text;    // "www.velmora-spiel.de"
    std::string target;  // "http://www.velmora-spiel.de/"
    friend bool operator==(const AboutLink&, const AboutLink&) = default;
};

struct AboutView {
    std::string title;     // "Velmora"
    std::string version;   // "Version 0.1.0 (Build 612)"; without the build number when it is unknown
    std::string buildDate; // "Erstellt am 13.12.2026"; empty when unknown
    std::vector<AboutMark> marks;
    std::vector<AboutLink> links; // the home page and the e-mail address
    std::string platform;
    std::string licences; // one library a line, CR LF between
};

// The about window's texts; program: the running program's file, whose date is the build's; buildNumber:
// the number of the build (empty when unknown).
AboutView About(const Game& game, const std::filesystem::path& program, const std::string& buildNumber);
// A click on a link: the system opens the address (the browser, the e-mail program); when it cannot, the
// player reads where to find us.
void OpenAboutLink(Game& game, const AboutLink& link);

// The button that closes the credits or the about window.
void PlayCloseClick(Game& game);

// The credits' own piece in the sound bank. It plays while the credits are open; the music from before
// goes on where it was when they close.
inline const std::string kCreditsMusic = "Credits.xm";
void CreditsOpened(Game& game);
void CreditsClosed(Game& game);

// "dd.mm.yyyy" of a file's last change in local time; empty when the file cannot be read.
std::string FileDateText(const std::filesystem::path& file);

} // namespace velmora
