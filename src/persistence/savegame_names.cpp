/*
 * Decides whether a typed or existing name may be used for a savegame file, proposes names by
 * blanking out characters and builds the savegame and preview paths inside the save folder.
 * CheckSavegameName picks the rule set from the use, and AcceptSavegameName turns its result into
 * a message through SavegameNameProblemText.
 */
#include "persistence/savegame_names.h"

#include <string_view>

#include "base/cp1252.h"
#include "base/message_style.h"
#include "base/text.h"
#include "core/game.h"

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

// The checks run in a fixed order, and the first one that fails decides. For example, "a:b" passes
// as Existing but is ForbiddenCharacter as Create, and ". ." is DotsOnly.
SavegameNameProblem CheckSavegameName(std::string_view name, SavegameNameUse use) {
    const bool creating = use == SavegameNameUse::Create;
    // An empty name also lands here, since it has no non-blank character.
    if (name.find_first_not_of(' ') == std::string_view::npos) return SavegameNameProblem::Blank;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (creating ? IsReplaced(byte) : IsSeparatorOrControl(byte)) return SavegameNameProblem::ForbiddenCharacter;
    }
    // Blanks count along with dots, so " .. " is refused here after the blank test passed.
    if (name.find_first_not_of(". ") == std::string_view::npos) return SavegameNameProblem::DotsOnly;
    // "AutoSave" or "AUTOSAVE" are refused only when a new file is created; an existing one may
    // still be loaded or deleted.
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
    return Trim(typed);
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
    // The extension is joined to the name as text before the path is built, so "Hotel" becomes
    // saveFolder/"Hotel.sav".
    return folders.saveFolder / std::filesystem::path(std::string(name) + kSavegameExtension);
}

std::filesystem::path PreviewPath(const Folders& folders, std::string_view name) {
    return folders.saveFolder / std::filesystem::path(std::string(name) + kPreviewExtension);
}

} // namespace velmora
