/*
 * Locates the automatic savegame in the save folder and writes a minimap preview picture beside a
 * savegame, named after the savegame's stem with ".bmp".
 */
#include "persistence/savegame_paths.h"

#include "base/cp1252.h"
#include "core/game.h"
#include "core/minimap_palette.h"
#include "hotel/minimap.h"

namespace velmora {

std::filesystem::path AutomaticSavegamePath(const Folders& folders) {
    return folders.saveFolder / "autosave.sav";
}

bool IsAutomaticSavegame(const Folders& folders, const std::filesystem::path& file) {
    // The folder must match exactly, while the file name is compared in any case.
    return file.parent_path() == folders.saveFolder && EqualsIgnoreCase(file.filename().string(), "autosave.sav");
}

void WritePreviewFor(Game& game, const std::filesystem::path& savegame) {
    Minimap minimap;
    // The preview stands on its own, so it takes the play field's night-blue background.
    BuildMinimapPalette(minimap.palette, Rgb{16, 24, 48});
    RenderMinimapInto(game, minimap, false);
    // When no minimap was written, any earlier preview stays untouched.
    if (!minimap.written) return;
    std::error_code ignored;
    const auto preview = game.folders.saveFolder / (savegame.stem().string() + ".bmp");
    // The old preview is removed first so the rename can put the new one in its place. Errors are
    // ignored, so a failed rename leaves no preview.
    std::filesystem::remove(preview, ignored);
    std::filesystem::rename(MinimapFile(game.folders), preview, ignored);
}

} // namespace velmora
