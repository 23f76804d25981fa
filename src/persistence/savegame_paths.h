// The files beside the savegames: the automatic savegame and the preview pictures.
#pragma once

#include <filesystem>

namespace velmora {

class Game;
struct Folders;

std::filesystem::path AutomaticSavegamePath(const Folders& folders);
// The automatic savegame, whatever case the name was written in.
bool IsAutomaticSavegame(const Folders& folders, const std::filesystem::path& file);
// Renders the minimap into "minimap.bmp" and moves it beside the savegame as its preview.
void WritePreviewFor(Game& game, const std::filesystem::path& savegame);

} // namespace velmora
