// The play field's pictures as textures: the room pictures named by graphics.ini, the info bar's icons,
// and the landscape set with its strip. Loaded once when the drawing surface is set up; the landscape
// follows the hotel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphics/graphics_files.h"
#include "graphics/helper_library_qt.h"
#include "graphics/text_gl.h"
#include "graphics/textures_gl.h"

namespace velmora {

class Game;

struct GraphicsSet {
    HelperRoutines helper; // libormeth's routines, when it was loaded
    std::vector<TextureInfo> roomTextures;
    std::array<TextureInfo, 3> alphaTextures;
    std::array<TextureInfo, 2> arrowTextures, starTextures, warnTextures, checkTextures, bminimapTextures,
        stoppuhrTextures;
    TextureInfo tutorialTexture, mapFrameTexture, clockTexture;
    TextureInfo backgroundTexture, backgroundInfoTexture;
    BackgroundSetSettings background;
    FontLists fontBase, fontBoldBase; // the play field's text, regular and bold
    double pixelRatio = 1;            // device pixels per window pixel of the surface the set draws on
    TextureInfo minimapTexture;       // the small map, one pixel per cell
    uint32_t minimapRevision = 0;     // the minimap picture it shows
    std::string loadedBackgroundSet;
};

// Every texture of the set, with a status line per room picture, and the text for a surface of that pixel
// ratio. False when the game cannot go on: the player has been told why.
bool LoadGraphics(Game& game, GraphicsSet& set, double pixelRatio = 1);
// The play field's text, regular and bold, rasterised for a surface of that pixel ratio (again when the
// window moves to a screen of another scale).
bool BuildPlayFieldFonts(GraphicsSet& set, double pixelRatio);
// Loads the named landscape set, or reloads the current one for an empty name; the same name again does
// nothing. A picture that cannot be loaded is reported once and leaves the landscape empty.
void LoadBackgroundSet(Game& game, GraphicsSet& set, const std::string& name);
// The small map's texture from the game's last minimap picture, when that changed since the last upload.
void UpdateMinimapTexture(const Game& game, GraphicsSet& set);
// Frees every texture and list of the set.
void ReleaseGraphics(GraphicsSet& set);

} // namespace velmora
