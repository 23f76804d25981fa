// A savegame of an older version, made byte by byte in the tests: an empty hotel "Altes Haus" with a car
// park at column 12 and one log entry.
#pragma once

#include <string>

#include "core/room_types.h"
#include "persistence/byte_io.h"

namespace velmora::testing {

// The layout depends on the version v: each block below is written only for the versions whose
// check it passes, so one helper can build any of these older files byte by byte. The result is
// the writer's bytes returned as a std::string.
inline std::string OldSavegame(int v) {
    ByteWriter out;
    out.Bytes("SAV");
    out.U8(static_cast<uint8_t>(v));
    out.I16(1);     // stars
    out.I16(0);     // mishaps
    out.F64(20000); // money
    out.I16(1);     // chain
    // Version 1 pads the name with blanks to 33 bytes and later versions to 60; the padded name is
    // written as fixed-width bytes with no length prefix.
    std::string name = v == 1 ? "Alt^es Haus" : "Altes Haus";
    name.resize(v == 1 ? 33 : 60, ' ');
    out.Bytes(name);
    for (int i = 0; i < 5; ++i)
        out.I32(50);
    for (int16_t value : {0, 9, 1, 3, 2003})
        out.I16(value);
    // 103 floors (-2..100) by 100 columns, floor by floor. Cells below floor 0 get code -1, every
    // other cell 0, except floor 0, column 12.
    for (int floor = -2; floor <= 100; ++floor) {
        for (int column = 1; column <= 100; ++column) {
            int code = floor < 0 ? -1 : 0;
            if (floor == 0 && column == 12) code = kCarPark; // a room far right: the plot's width
            // Codes are stored shifted up by one, so -1 is written as 0 and fits an unsigned byte.
            out.U8(static_cast<uint8_t>(code + 1));
            out.U8(0);
            out.U8(0);
            if (v >= 3) out.U8(0);
            // Versions 4 to 10 append a two-byte string with a length byte to every cell. Versions
            // 11 and 12 append one zero byte, then a one-byte string. From version 13 on, neither
            // is written.
            if (v >= 4 && v <= 10) {
                out.U8(2);
                out.Bytes("xy");
            }
            if (v >= 11 && v <= 12) {
                out.U8(0);
                out.U8(1);
                out.Bytes("z");
            }
        }
    }
    out.I16(25); // viewFloor
    out.I16(5);  // viewColumn
    if (v <= 4) out.Bytes(std::string(9, '\0'));
    if (v == 5) out.U8(0);
    for (int i = 0; i < (v == 1 ? 11 : 13); ++i)
        out.I32(0);
    for (int i = 0; i < 5; ++i)
        out.I32(0);
    if (v <= 12) out.I32(0);
    out.I32(0); // cars
    if (v <= 5) out.U8(0);
    if (v >= 2) {
        out.I16(0);
        for (int i = 0; i < 5; ++i)
            out.I32(0);
        out.I16(-1);
        // From version 5 the log is NUL-separated fields. sizeof counts the literal's own
        // terminating NUL, so subtracting one keeps only the written ones. Versions 2 to 4 store
        // one line ended by a single NUL.
        static const char kEntry[] = "05.03.2003 14:30\0Kiosk wird gebaut.\0\x08\0"
                                     "3 / 4\0";
        const std::string log = v <= 4 ? std::string("05.03.2003 14:30: Kiosk wurde gebaut (3 / 4)") + '\0'
                                       : std::string(kEntry, sizeof kEntry - 1);
        // The log goes out as a 32-bit byte count followed by exactly that many bytes.
        out.I32(static_cast<int32_t>(log.size()));
        out.Bytes(log);
        out.I16(0);
        for (int i = 0; i < 62 + 24; ++i)
            out.F64(0);
    }
    // The trailing fields accumulate by version: each one is written for its first version and for
    // every later one.
    if (v >= 7) out.I16(11);
    if (v >= 8) out.I32(3);
    if (v >= 9) {
        out.U8(5);
        out.Bytes("berge");
    }
    if (v >= 10) out.I16(0);
    if (v >= 12) {
        out.I16(0);
        out.I16(0);
    }
    return out.Data();
}

} // namespace velmora::testing
