/*
 * Reads the files that choose the play field's pictures: the room picture names in graphics.ini, a
 * landscape set's ini settings with defaults for missing keys, and the number of landscape copies
 * the background strip needs.
 */
#include "graphics/graphics_files.h"

#include "base/cp1252.h"
#include "base/file_bytes.h"
#include "base/ini_file.h"
#include "base/text.h"

namespace velmora {
namespace {
constexpr int kFieldsPerRecord = 3;
constexpr int kStripColumns = 110;
constexpr const char* kSection = "Velmora";
} // namespace

std::vector<std::string> ReadGraphicsIni(const std::filesystem::path& file) {
    std::vector<std::string> names;
    const auto bytes = ReadWholeFile(file);
    if (!bytes) return names;
    std::vector<std::string> fields;
    std::string field;
    // The appended line break closes the last field, so a file without a final newline still
    // yields its last name.
    for (const char c : Cp1252ToUtf8(*bytes) + "\n") {
        if (c == ',' || c == '\n') {
            fields.push_back(Trim(field, " \t\r"));
            field.clear();
        } else {
            field += c;
        }
    }
    // Only the first field of each three is a name: the fields a,1,2,b,3,4 give a and b.
    for (std::size_t i = 0; i < fields.size(); i += kFieldsPerRecord) {
        if (fields[i].empty()) break;
        names.push_back(fields[i]);
    }
    return names;
}

BackgroundSetSettings ReadBackgroundSet(const std::filesystem::path& roomsFolder, const std::string& name) {
    const auto file = roomsFolder / (name + ".ini");
    BackgroundSetSettings set;
    set.tileColumns = IniReadInt(file, kSection, "width", 0);
    set.height = IniReadInt(file, kSection, "height", 0);
    set.useMask = IniReadInt(file, kSection, "usemask", 0) != 0;
    set.foreground = IniReadInt(file, kSection, "foreground", 1) != 0;
    set.file = Cp1252ToUtf8(IniRead(file, kSection, "file", "standard.png"));
    set.info = Cp1252ToUtf8(IniRead(file, kSection, "info", "standardinfo.png"));
    return set;
}

int BackgroundStripCopies(int tileColumns) {
    if (tileColumns <= 0) return 1;
    // Example: 20 columns gives 110 / 20 + 1 = 6 copies, the extra copy covering the remainder of
    // 10 columns.
    return kStripColumns / tileColumns + 1;
}

} // namespace velmora
