#include "graphics/helper_library_qt.h"

#include <QLibrary>

namespace velmora {

HelperRoutines LoadHelperLibrary(const std::filesystem::path& programFolder, std::string& error) {
    const auto file = programFolder / "Data" / "libormeth.so";
    // Only this file: an absolute path, never a search along the library path. The library stays loaded
    // for the rest of the run when the QLibrary goes.
    QLibrary library(QString::fromStdString(file.string()));
    if (!library.load()) {
        error = library.errorString().toStdString();
        return {};
    }
    HelperRoutines routines{reinterpret_cast<ApplyAlphaFunction>(library.resolve("applyalpha")),
                            reinterpret_cast<LockRoomsFunction>(library.resolve("lockrooms"))};
    if (!routines.applyAlpha || !routines.lockRooms) {
        error = "Die Hilfsbibliothek " + file.string() + " enthält applyalpha oder lockrooms nicht.";
        return {};
    }
    return routines;
}

} // namespace velmora
