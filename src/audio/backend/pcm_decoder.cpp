// Decodes sound files from memory through libsndfile's virtual I/O.
#include "audio/backend/pcm_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>

namespace velmora {
namespace {

// This is the read cursor that libsndfile's virtual I/O callbacks share. It refers to the caller's
// bytes, which must outlive the SNDFILE opened on it.
struct MemoryFile {
    const std::vector<uint8_t>& bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

// The offset is resolved against the start, the cursor or the end, as `whence` says. A target
// before the start or past the end returns -1 and leaves the cursor unchanged; seeking exactly to
// the end is allowed.
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR)
        target += file.position;
    else if (whence == SEEK_END)
        target += size;
    if (target < 0 || target > size) return -1;
    file.position = target;
    return target;
}

sf_count_t Read(void* destination, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const sf_count_t available = static_cast<sf_count_t>(file.bytes.size()) - file.position;
    // Clamping to what remains means a read at or past the end, or a negative count, copies
    // nothing and returns 0.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, available);
    std::copy_n(file.bytes.data() + file.position, n, static_cast<uint8_t*>(destination));
    file.position += n;
    return n;
}

// The file is opened only for reading, so a write reports 0 bytes written.
sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

// The keys follow the Vorbis comment names, which is what the music player shows.
std::vector<std::string> ReadTags(SNDFILE* file) {
    // Each libsndfile string kind is paired with the key written before '='. A tag that is missing
    // or empty is skipped, so a file with only a title yields one entry, e.g. title=Intro.
    static constexpr struct {
        int kind;
        const char* key;
    } kTags[] = {{SF_STR_TITLE, "title"},
                 {SF_STR_ARTIST, "artist"},
                 {SF_STR_ALBUM, "album"},
                 {SF_STR_DATE, "date"},
                 {SF_STR_COMMENT, "comment"},
                 {SF_STR_GENRE, "genre"},
                 {SF_STR_TRACKNUMBER, "tracknumber"},
                 {SF_STR_COPYRIGHT, "copyright"}};
    std::vector<std::string> tags;
    for (const auto& tag : kTags)
        if (const char* text = sf_get_string(file, tag.kind); text && *text)
            tags.push_back(std::string(tag.key) + "=" + text);
    return tags;
}

} // namespace

std::optional<DecodedPcm> DecodePcm(const std::vector<uint8_t>& bytes) {
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    // The unique_ptr closes the file through sf_close on every return path. A failed open leaves
    // it null.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
    if (!file || info.channels < 1 || info.samplerate < 1) return std::nullopt;

    DecodedPcm pcm;
    pcm.rate = info.samplerate;
    pcm.tags = ReadTags(file.get());
    // Frame counts of compressed files are estimates, so read in blocks until the decoder runs dry.
    constexpr sf_count_t kBlockFrames = 16384;
    std::vector<float> block(static_cast<size_t>(kBlockFrames * info.channels));
    // Two floats are reserved per estimated frame for the stereo output. If the estimate falls
    // short, the vector simply grows.
    if (info.frames > 0) pcm.frames.reserve(static_cast<size_t>(info.frames) * 2);
    for (;;) {
        const sf_count_t got = sf_readf_float(file.get(), block.data(), kBlockFrames);
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got; ++i) {
            const float* frame = block.data() + i * info.channels;
            pcm.frames.push_back(frame[0]);
            // Only the first two channels are kept. A mono frame is copied to both sides, and of a
            // six-channel frame only samples 0 and 1 survive.
            pcm.frames.push_back(info.channels > 1 ? frame[1] : frame[0]);
        }
    }
    // A file that opens but yields no frames counts as undecodable.
    if (pcm.frames.empty()) return std::nullopt;
    return pcm;
}

} // namespace velmora
