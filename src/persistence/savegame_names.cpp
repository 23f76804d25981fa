#include "persistence/savegame_names.h"

#include <string_view>

#include "core/game.h"
#include "shell/cp1252.h"
#include "shell/message_style.h"

namespace velmora {

namespace {

constexpr std::string_view kProposalReplaced = "<>|\\/?*:\"";

bool IsControl(unsigned char c) {
    return c < 32 || c == 127;
}

bool IsReplaced(unsigned char c) {
    return IsControl(c) || kProposalReplaced.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsSeparatorOrControl(unsigned char c) {
    return IsControl(c) || c == '/' || c == '\\';
}

} // namespace

SavegameNameProblem CheckSavegameName(std::string_view name, SavegameNameUse use) {
    const bool creating = use == SavegameNameUse::Create;
    if (name.find_first_not_of(' ') == std::string_view::npos) return SavegameNameProblem::Blank;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (creating ? IsReplaced(byte) : IsSeparatorOrControl(byte)) return SavegameNameProblem::ForbiddenCharacter;
    }
    if (name.find_first_not_of(". ") == std::string_view::npos) return SavegameNameProblem::DotsOnly;
    if (creating && EqualsIgnoreCase(name, "autosave")) return SavegameNameProblem::Reserved;
    return SavegameNameProblem::None;
}

std::string SavegameNameProblemText(SavegameNameProblem problem) {
    switch (problem) {
    case SavegameNameProblem::Blank:
        return kBlankNameText;
    case SavegameNameProblem::ForbiddenCharacter:
        return kForbiddenCharacterText;
    case SavegameNameProblem::DotsOnly:
        return kDotsOnlyText;
    case SavegameNameProblem::Reserved:
        return kReservedNameText;
    case SavegameNameProblem::None:
        break;
    }
    return "";
}

bool AcceptSavegameName(Game& game, std::string_view name, SavegameNameUse use) {
    const SavegameNameProblem problem = CheckSavegameName(name, use);
    if (problem == SavegameNameProblem::None) return true;
    game.frontend.ShowMessage(SavegameNameProblemText(problem), kStyleExclamation, kInvalidNameTitle);
    return false;
}

std::string TidySavegameName(std::string_view typed) {
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    const auto last = typed.find_last_not_of(' ');
    return std::string(typed.substr(first, last - first + 1));
}

std::string CleanSavegameProposal(std::string_view text) {
    // Byte by byte is safe in UTF-8: every replaced character is ASCII, and the bytes of a
    // multi-byte character are all 0x80 or above.
    std::string cleaned(text);
    for (char& c : cleaned)
        if (IsReplaced(static_cast<unsigned char>(c))) c = ' ';
    return cleaned;
}

std::filesystem::path SavegamePath(const Folders& folders, std::string_view name) {
    return folders.saveFolder / std::filesystem::path(std::string(name) + kSavegameExtension);
}

std::filesystem::path PreviewPath(const Folders& folders, std::string_view name) {
    return folders.saveFolder / std::filesystem::path(std::string(name) + kPreviewExtension);
}

std::string FileErrorText(const std::error_code& error) {
    if (error == std::errc::no_such_file_or_directory) return "Datei nicht gefunden";
    if (error == std::errc::not_a_directory) return "Pfad nicht gefunden";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "Zugriff verweigert";
    if (error == std::errc::file_exists) return "Datei existiert bereits";
    if (error == std::errc::is_a_directory) return "Unter diesem Namen gibt es bereits einen Ordner";
    if (error == std::errc::directory_not_empty) return "Der Ordner ist nicht leer";
    if (error == std::errc::read_only_file_system) return "Der Datenträger ist schreibgeschützt";
    if (error == std::errc::no_space_on_device) return "Der Datenträger ist voll";
    if (error == std::errc::filename_too_long) return "Der Dateiname ist zu lang";
    if (error == std::errc::device_or_resource_busy) return "Die Datei wird gerade verwendet";
    if (error == std::errc::cross_device_link) return "Die Datei liegt auf einem anderen Datenträger";
    if (error == std::errc::io_error) return "Lese- oder Schreibfehler auf dem Datenträger";
    // Anything rarer keeps the system's own words, with the number for a bug report.
    return "Dateifehler " + std::to_string(error.value()) + " (" + error.message() + ")";
}

} // namespace velmora
