// velmora-cp1252: copies a UTF-8 text file as Windows-1252, the code page the game's INI reader uses.
//   velmora-cp1252 <in> <out>
#include "base/cp1252.h"
#include "base/file_bytes.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-cp1252 <in> <out>\n");
        return 2;
    }
    try {
        const auto bytes = velmora::ReadWholeFile(argv[1]);
        if (!bytes) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        // The whole file is converted in memory before the output is opened.
        const std::string text = velmora::Utf8ToCp1252(*bytes);
        const std::filesystem::path target(argv[2]);
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary);
        out << text;
        // The stream state covers a failed open as well as a failed write.
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-cp1252: %s\n", error.what());
        return 1;
    }
    return 0;
}
