/*
 * Loads, rebuilds and frees the play field's OpenGL textures and display lists held in a
 * GraphicsSet. LoadGraphics runs once in a fixed order: the helper library, the room pictures of
 * graphics.ini, the alpha pictures, the icon pairs and single pictures, the landscape set and the
 * two font list sets. It returns false at the first failure that ends loading, after telling the
 * player. LoadBackgroundSet swaps the landscape later and remembers its name in
 * loadedBackgroundSet, UpdateMinimapTexture uploads the small map again only when the game's
 * picture revision moves, and ReleaseGraphics frees everything and forgets the landscape name.
 */
#include "graphics/graphics_set_gl.h"

#include <GL/gl.h>

#include <QApplication>
#include <QFont>
#include <system_error>

#include "base/message_style.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "graphics/texture_layout.h"
#include "shell/error_report.h"

namespace velmora {
namespace {

// The play field's text: the desktop's interface font at a size that fits the info bar's lines.
constexpr int kTextPixels = 12;

std::filesystem::path ImagesFolder(const Game& game) {
    return game.folders.programFolder / "Data" / "Images";
}

bool LoadWithList(Game& game, GraphicsSet& set, TextureInfo& texture, const std::string& file,
                  std::optional<uint32_t> key = {}) {
    // The helper's applyAlpha, null when the library was not loaded, is passed on; the result
    // returned is that of building the quad list, not of the load.
    LoadTexture(texture, ImagesFolder(game) / file, false, false, key, set.helper.applyAlpha);
    return MakeQuadList(texture);
}

void LoadPair(Game& game, GraphicsSet& set, std::array<TextureInfo, 2>& pair, const std::string& stem,
              std::optional<uint32_t> key) {
    // For "arrow" this loads arrow1.png into pair[0] and arrow2.png into pair[1]; no result is
    // checked, so a missing icon does not end the loading.
    for (int n = 1; n <= 2; ++n)
        LoadWithList(game, set, pair[static_cast<std::size_t>(n - 1)], stem + std::to_string(n) + ".png", key);
}

bool Fatal(Game& game, const std::string& text, const std::string& title) {
    // Returns false so that a caller can report and fail in a single return statement.
    game.frontend.ShowMessage(text, kStyleCritical, title);
    return false;
}

bool LoadRoomTextures(Game& game, GraphicsSet& set) {
    const auto ini = ImagesFolder(game) / "graphics.ini";
    std::error_code error;
    // The error_code overload keeps a filesystem error from throwing; a missing file plays the
    // info sound, is logged and ends loading.
    if (!std::filesystem::is_regular_file(ini, error)) {
        game.sound.PlaySound(kInfoSound, 0, kEffectSlot, true);
        const std::string text = "Die Grafikdatei graphics.ini konnte nicht gefunden werden.";
        game.startupLog.Write(text);
        return Fatal(game, text, "Velmora");
    }
    for (const std::string& name : ReadGraphicsIni(ini)) {
        const std::string file = name + ".png";
        game.startupLog.Write("> " + file);
        // The slot is appended before loading, so texture index i matches the i-th name of
        // graphics.ini.
        TextureInfo& texture = set.roomTextures.emplace_back();
        // Room pictures load without a colour key and without the helper's routine; the first
        // failure ends loading.
        if (!LoadTexture(texture, ImagesFolder(game) / "Rooms" / file, false, false, std::nullopt))
            return Fatal(game, "Textur " + file + " konnte nicht geladen werden!", "OpenGL");
        if (!MakeQuadList(texture)) return Fatal(game, "glGenLists ist fehlgeschlagen!", "OpenGL");
        // Lets the frontend handle its pending events between pictures.
        game.frontend.ProcessEvents();
    }
    return true;
}

// The landscape picture repeated along the bottom of the field, one list for the whole strip.
void MakeStripList(GraphicsSet& set) {
    TextureInfo& t = set.backgroundTexture;
    // glGenLists returns 0 on failure; the set then has no strip list.
    t.listId = glGenLists(1);
    if (t.listId == 0) return;
    glNewList(t.listId, GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, t.texId);
    // The picture may fill only part of its texture: a 300-pixel picture in a 512-pixel texture
    // gives s = 300 / 512 ≈ 0.59. A zero texture size yields 0.
    const double s = t.texWidth > 0 ? static_cast<double>(t.width) / t.texWidth : 0;
    const double tt = t.texHeight > 0 ? static_cast<double>(t.height) / t.texHeight : 0;
    // Each copy is drawn one picture width further right; the translations are compiled into the
    // list, so calling it shifts the current matrix by copies × width.
    for (int copy = 0; copy < BackgroundStripCopies(set.background.tileColumns); ++copy) {
        DrawPictureQuad(t.width, t.height, s, tt);
        glTranslated(t.width, 0, 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glEndList();
}

} // namespace

bool LoadGraphics(Game& game, GraphicsSet& set, double pixelRatio) {
    std::string error;
    set.helper = LoadHelperLibrary(game.folders.programFolder, error);
    // Without the library the game's own copies of its routines do the same work.
    if (!set.helper.applyAlpha) LogError(game, "frmSpielfeld", TrappedError{53, error});
    // Room and alpha textures are required, but the icon pairs and single pictures below do not
    // end loading when they fail.
    if (!LoadRoomTextures(game, set)) return false;
    for (int n = 1; n <= 3; ++n) {
        TextureInfo& alpha = set.alphaTextures[static_cast<std::size_t>(n - 1)];
        if (!LoadTexture(alpha, ImagesFolder(game) / ("alpha" + std::to_string(n) + ".png"), false, false, {}))
            return Fatal(game, "Textur aero" + std::to_string(n) + ".png konnte nicht geladen werden!", "OpenGL");
        MakeQuadList(alpha);
    }
    LoadPair(game, set, set.arrowTextures, "arrow", kMagentaKey);
    LoadPair(game, set, set.starTextures, "star", std::nullopt);
    LoadPair(game, set, set.warnTextures, "warn", std::nullopt);
    LoadPair(game, set, set.checkTextures, "check", std::nullopt);
    LoadPair(game, set, set.bminimapTextures, "bminimap", kMagentaKey);
    LoadPair(game, set, set.stoppuhrTextures, "stoppuhr", kMagentaKey);
    LoadWithList(game, set, set.tutorialTexture, "tutorial.png");
    LoadWithList(game, set, set.mapFrameTexture, "mapframe.png", kMagentaKey);
    LoadWithList(game, set, set.clockTexture, "clock.png");
    // An empty name reloads the current set; with none loaded yet it matches the empty remembered
    // name and loads nothing.
    LoadBackgroundSet(game, set, "");
    if (!BuildPlayFieldFonts(set, pixelRatio)) return Fatal(game, "glGenLists ist fehlgeschlagen!", "OpenGL");
    game.startupLog.Write("Alle Grafiken wurden geladen.");
    return true;
}

bool BuildPlayFieldFonts(GraphicsSet& set, double pixelRatio) {
    QFont face = QApplication::font();
    face.setPixelSize(kTextPixels);
    face.setBold(true);
    // Bold first; the regular lists are built only when the bold ones succeeded, while pixelRatio
    // is stored either way.
    const bool bold = BuildFontLists(set.fontBoldBase, face, pixelRatio);
    face.setBold(false);
    set.pixelRatio = pixelRatio;
    return bold && BuildFontLists(set.fontBase, face, pixelRatio);
}

void LoadBackgroundSet(Game& game, GraphicsSet& set, const std::string& requested) {
    std::string name = requested;
    // Reload: the remembered name is cleared so that the equality check below lets the same set
    // load again.
    if (name.empty() && !set.loadedBackgroundSet.empty()) {
        name = set.loadedBackgroundSet;
        set.loadedBackgroundSet.clear();
    }
    if (name == set.loadedBackgroundSet) return;
    // The name is stored before loading, so a set that fails is neither loaded nor reported again
    // on the next call with the same name.
    set.loadedBackgroundSet = name;
    game.startupLog.Write("Lade Hintergrundset \"" + name + "\"...");
    DeleteTexture(set.backgroundTexture);
    DeleteTexture(set.backgroundInfoTexture);
    const auto rooms = ImagesFolder(game) / "Rooms";
    set.background = ReadBackgroundSet(rooms, name);
    // A set with usemask takes black as its key colour for both pictures.
    const std::optional<uint32_t> key =
        set.background.useMask ? std::optional<uint32_t>(kBlackKey) : std::optional<uint32_t>();
    const bool picture =
        LoadTexture(set.backgroundTexture, rooms / set.background.file, false, false, key, set.helper.applyAlpha);
    const bool info =
        LoadTexture(set.backgroundInfoTexture, rooms / set.background.info, false, false, key, set.helper.applyAlpha);
    if (!picture || !info) {
        // The hotel plays on in front of the sky; ending the game would end it at every start again.
        game.frontend.ShowMessage("Hintergrundtextur konnte nicht geladen werden!", kStyleCritical, "OpenGL");
        return;
    }
    // Lists are built only after both pictures loaded; a failure leaves both without lists.
    MakeQuadList(set.backgroundInfoTexture);
    MakeStripList(set);
}

void UpdateMinimapTexture(const Game& game, GraphicsSet& set) {
    const Minimap& minimap = game.minimap;
    // Uploads only when there is no texture yet or the game's picture revision moved.
    if (set.minimapTexture.texId != 0 && set.minimapRevision == minimap.pictureRevision) return;
    std::vector<uint8_t> pixels;
    pixels.reserve(minimap.picture.pixels.size() * 4);
    // The picture's rows run from floor -2 upwards: the bottom row first, as textures hold pictures.
    for (const uint8_t index : minimap.picture.pixels) {
        // Each palette index becomes four bytes: blue, green, red, then an opaque alpha.
        const Rgb& colour = minimap.palette[index];
        pixels.insert(pixels.end(), {colour.blue, colour.green, colour.red, 0xFF});
    }
    DeleteTexture(set.minimapTexture);
    if (UploadTexture(set.minimapTexture, std::move(pixels), kMinimapWidth, kMinimapHeight, false, false))
        MakeQuadList(set.minimapTexture);
    // The revision is recorded even when the upload fails, so no retry follows until the picture
    // changes.
    set.minimapRevision = minimap.pictureRevision;
}

void ReleaseGraphics(GraphicsSet& set) {
    for (TextureInfo& t : set.roomTextures)
        DeleteTexture(t);
    set.roomTextures.clear();
    for (auto* group : {&set.arrowTextures, &set.starTextures, &set.warnTextures, &set.checkTextures,
                        &set.bminimapTextures, &set.stoppuhrTextures})
        for (TextureInfo& t : *group)
            DeleteTexture(t);
    for (TextureInfo& t : set.alphaTextures)
        DeleteTexture(t);
    for (TextureInfo* t : {&set.tutorialTexture, &set.mapFrameTexture, &set.clockTexture, &set.backgroundTexture,
                           &set.backgroundInfoTexture, &set.minimapTexture})
        DeleteTexture(*t);
    DeleteFontLists(set.fontBase);
    DeleteFontLists(set.fontBoldBase);
    // Clearing the name lets the next LoadBackgroundSet load a set even when its name is
    // unchanged.
    set.loadedBackgroundSet.clear();
}

} // namespace velmora
