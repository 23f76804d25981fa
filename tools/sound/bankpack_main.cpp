// velmora-bankpack: packs sound files into the game's sound bank, each under its file name.
//   velmora-bankpack <sound.bnk> <file or folder>...
// A folder adds every file in it, in name order.
#include "audio/sound_bank.h"
#include "base/file_bytes.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

int main(int argc, char** argv) {
    // At least a bank path and one input are required. Usage errors exit with 2, other failures
    // with 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmora-bankpack <sound.bnk> <file>...\n");
        return 2;
    }
    try {
        std::vector<std::filesystem::path> files;
        // Inputs keep their command-line order. Only the contents of each folder are sorted.
        for (int i = 2; i < argc; ++i) {
            if (!std::filesystem::is_directory(argv[i])) {
                files.emplace_back(argv[i]);
                continue;
            }
            std::vector<std::filesystem::path> folder;
            for (const auto& item : std::filesystem::directory_iterator(argv[i])) {
                // Only regular files are taken, and subfolders are not entered.
                if (item.is_regular_file()) folder.push_back(item.path());
            }
            std::sort(folder.begin(), folder.end());
            files.insert(files.end(), folder.begin(), folder.end());
        }
        std::vector<velmora::SoundBankFile> entries;
        for (const auto& file : files) {
            auto bytes = velmora::ReadWholeFile(file);
            // One unreadable file aborts the run before the bank is written.
            if (!bytes) throw std::runtime_error("cannot read " + file.string());
            // Only the file name is kept, so equal names from different folders both reach
            // WriteSoundBank as separate entries.
            entries.push_back({file.filename().string(), std::move(*bytes)});
        }
        const std::filesystem::path target(argv[1]);
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
        // WriteSoundBank reports failure as a non-empty message, which is rethrown to reach the
        // one error exit below.
        if (const std::string error = velmora::WriteSoundBank(target, entries); !error.empty())
            throw std::runtime_error(error);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-bankpack: %s\n", error.what());
        return 1;
    }
    return 0;
}
