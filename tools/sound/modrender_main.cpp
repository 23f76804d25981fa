// velmora-modrender: renders a module once through into an OGG Vorbis stream, levelled to a
// fixed peak, with TITLE and ARTIST taken from the module message's "title:" and "author:" lines.
//   velmora-modrender <module file> <stream.ogg>
#include "audio_file.h"
#include "file_bytes.h"
#include "module_render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <sstream>

namespace {

constexpr double kMaxSeconds = 600;
constexpr double kPeak = 0.89; // -1 dBFS
constexpr double kTailSeconds = 2.0;

std::string MessageValue(const std::string& message, const std::string& key) {
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    using namespace velmora::sound;
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-modrender <module file> <stream.ogg>\n");
        return 2;
    }
    try {
        RenderedModule song = RenderModule(ReadFileBytes(argv[1]), kMaxSeconds);
        std::vector<float>& audio = song.stereo;
        if (audio.empty()) throw std::runtime_error("the module renders to nothing");
        // The song stops at its last row: soften that edge and leave a breath of silence
        // before the next piece.
        const std::size_t fade = std::min<std::size_t>(audio.size() / 2, 4410);
        for (std::size_t i = 0; i < fade; ++i) {
            const float level = float(i) / float(fade);
            audio[audio.size() - 2 * i - 1] *= level;
            audio[audio.size() - 2 * i - 2] *= level;
        }
        const std::size_t tail = static_cast<std::size_t>(kTailSeconds * 44100) * 2;
        audio.insert(audio.end(), tail, 0.0f);
        float peak = 0;
        for (float sample : audio)
            peak = std::max(peak, std::fabs(sample));
        const float gain = peak > 0 ? static_cast<float>(kPeak / peak) : 1.0f;
        for (float& sample : audio)
            sample *= gain;
        std::string message = song.message;
        std::replace(message.begin(), message.end(), '\r', '\n');
        WriteSoundFile(argv[2], audio, 2, {MessageValue(message, "title: "), MessageValue(message, "author: ")});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-modrender: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
