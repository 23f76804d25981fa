#include "persistence/savegame_paths.h"

#include "core/game.h"
#include "shell/cp1252.h"

namespace velmora {

std::filesystem::path AutomaticSavegamePath(const Folders& folders) { return folders.saveFolder / "autosave.sav"; }

bool IsAutomaticSavegame(const Folders& folders, const std::filesystem::path& file) {
    return file.parent_path() == folders.saveFolder && EqualsIgnoreCase(file.filename().string(), "autosave.sav");
}

} // namespace velmora

namespace velmora {

void WritePreviewFor(Game&, const std::filesystem::path&) {}

} // namespace velmora
