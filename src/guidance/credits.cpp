/*
 * Builds the texts of the credits and the about window from the library table and the maker
 * constants. It also computes the credits' scroll offset from elapsed time. Sounds, music and link
 * clicks go through the Game's sound, shell and frontend. CreditsOpened starts an interlude that
 * CreditsClosed ends. FileDateText turns the program file's change time into the date the about
 * window shows.
 */
#include "guidance/credits.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "base/message_style.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "shell/startup_sequence.h"

namespace velmora {
namespace {

// Every role lists the same team name, followed by an empty gap line.
void Role(std::vector<CreditLine>& lines, const std::string& role) {
    lines.push_back({CreditStyle::Heading, role});
    lines.push_back({CreditStyle::Name, kTeamName});
    lines.push_back({CreditStyle::Gap, ""});
}

} // namespace

std::string LibraryWithLicence(const UsedLibrary& library) {
    return std::string(library.name) + " (" + library.licence + ")";
}

// With nine libraries this gives 33 lines: 3 opening lines, 9 for the roles, the library heading,
// 18 for the libraries, and 2 at the end.
std::vector<CreditLine> CreditLines() {
    std::vector<CreditLine> lines = {{CreditStyle::Title, "Velmora"},
                                     {CreditStyle::Note, "Ein Hotel-Management-Spiel für Linux"},
                                     {CreditStyle::Gap, ""}};
    Role(lines, "Spielidee und Programmierung");
    Role(lines, "Grafik");
    Role(lines, "Musik und Klänge");
    lines.push_back({CreditStyle::Heading, "Verwendete Bibliotheken"});
    for (const UsedLibrary& library : kUsedLibraries) {
        lines.push_back({CreditStyle::Name, LibraryWithLicence(library)});
        lines.push_back({CreditStyle::Note, library.use});
    }
    lines.push_back({CreditStyle::Gap, ""});
    lines.push_back({CreditStyle::Heading, "Danke fürs Spielen!"});
    return lines;
}

double CreditsScrollOffset(double elapsedMs, int contentHeight, int viewHeight) {
    // The credits travel the content height plus the view height: with content 600 and view 400
    // that is 1000 pixels.
    const double travel = static_cast<double>(contentHeight) + viewHeight;
    if (travel <= 0) return 0;
    // A negative elapsed time counts as 0. At 40 px/s, 5 s gives an offset of 200 - 400 = -200,
    // and at 25 s the distance wraps to 0, so the offset is -400 again.
    const double moved = std::fmod(std::max(elapsedMs, 0.0) * kCreditsPixelsPerSecond / 1000.0, travel);
    return moved - viewHeight;
}

void PlayCloseClick(Game& game) {
    game.sound.PlaySound(kClickSound, 0, kClickSlot, true);
}

void CreditsOpened(Game& game) {
    game.sound.StartInterlude(kCreditsMusic);
}

void CreditsClosed(Game& game) {
    game.sound.EndInterlude();
}

std::string FileDateText(const std::filesystem::path& file) {
    // The error_code overload reports a missing file through error instead of throwing.
    std::error_code error;
    const auto changed = std::filesystem::last_write_time(file, error);
    if (error) return "";
    const auto seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(changed)));
    std::tm local{};
    // localtime_r fills a local tm; a failure gives an empty text.
    if (localtime_r(&seconds, &local) == nullptr) return "";
    char text[32];
    // tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return text;
}

AboutView About(const Game& game, const std::filesystem::path& program, const std::string& buildNumber) {
    AboutView view;
    view.title = "Velmora";
    view.version = "Version " + VersionText();
    // The build number is added only when it is given.
    if (!buildNumber.empty()) view.version += " (Build " + buildNumber + ")";
    const std::string date = FileDateText(program);
    if (!date.empty()) view.buildDate = "Erstellt am " + date;
    // The marks appear only for the modes that are set, Linux before Portable.
    if (game.folders.linuxMode) view.marks.push_back({"lblLinux", "Linux-Kompatibel"});
    if (game.folders.portableMode) view.marks.push_back({"lblPortable", "Portable"});
    view.links = {{"lblHomepage", "Homepage:", "www.velmora-spiel.de", kMakerHomePage},
                  {"lblEMail", "E-Mail:", kMakerEmail, "mailto:" + kMakerEmail}};
    view.platform = "Velmora ist für den Linux-Desktop gemacht.";
    for (const UsedLibrary& library : kUsedLibraries) {
        // The separator goes only between entries, not after the last one.
        if (!view.licences.empty()) view.licences += kLineBreak;
        view.licences += LibraryWithLicence(library) + " – " + library.use;
    }
    return view;
}

void OpenAboutLink(Game& game, const AboutLink& link) {
    game.sound.PlaySound(kMouseOverSound, 0, kClickSlot, true);
    // A successful open ends the call there; a message is shown only on failure.
    if (game.shell.Open(link.target)) return;
    // rfind from position 0 tests whether the target starts with "mailto:".
    const bool mail = link.target.rfind("mailto:", 0) == 0;
    // A failed mail link shows the link's text, the address itself; a failed web link shows the
    // full target.
    game.frontend.ShowMessage(mail ? "Das E-Mail-Programm konnte nicht geöffnet werden. Du erreichst uns unter " +
                                         link.text + "."
                                   : "Die Internetseite " + link.target +
                                         " konnte nicht geöffnet werden. Bitte öffne sie in deinem Webbrowser.",
                              kStyleInformation, "Versions-Information");
}

} // namespace velmora
