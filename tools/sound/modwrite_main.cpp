// velmora-modwrite: turns a text score (format in score.h) into an XM module.
//   velmora-modwrite <score> <module file>
#include "score.h"
#include "xm_writer.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

// Reads the whole score, parses it with synthesised instruments and writes the XM bytes; it exits
// with 2 on a wrong argument count and with 1 on any exception, naming the score file.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-modwrite <score> <module file>\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error("cannot read the score");
        std::ostringstream text;
        // The score is read whole in one pass; binary mode keeps any '\r' line ends, which the
        // score reader passes over as blanks or trims.
        text << in.rdbuf();
        const std::vector<std::uint8_t> bytes = velmora::sound::WriteXm(velmora::sound::ParseScore(text.str()));
        const std::filesystem::path target(argv[2]);
        // Missing folders of the target are created first; a bare file name has no parent path and
        // skips this.
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
        std::ofstream out(target, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The stream state covers both a failed open and a failed write.
        if (!out) throw std::runtime_error("cannot write the module");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-modwrite: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
