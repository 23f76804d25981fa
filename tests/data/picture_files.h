// Reading the pictures beside the program in tests: the size of a PNG or GIF from its header, and
// the pixels of a PNG (8-bit grey, RGB or RGBA, no interlacing, as the build writes them), decoded
// here so the tests need no image library.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::test {

// None marks a file that is neither a PNG nor a GIF.
enum class PictureFormat { None, Png, Gif };

struct PictureHeader {
    PictureFormat format = PictureFormat::None;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Reads the whole file into memory; a missing or unreadable file gives an empty vector.
inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first byte is the most significant; for example, bytes 00 00 02 BC give 700.
inline std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Format and size from the file's signature and header; format None when it is neither.
inline PictureHeader ReadPictureHeader(const std::filesystem::path& path) {
    const auto data = ReadBytes(path);
    static const std::array<std::uint8_t, 8> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A PNG starts with the 8-byte signature, then the first chunk's 4-byte length and its type
    // "IHDR" at bytes 12..15, then width at 16..19 and height at 20..23. That is why at least 24
    // bytes are required.
    if (data.size() >= 24 && std::equal(png.begin(), png.end(), data.begin()) &&
        std::string(data.begin() + 12, data.begin() + 16) == "IHDR") {
        return {PictureFormat::Png, BigEndian32(&data[16]), BigEndian32(&data[20])};
    }
    // The min keeps files shorter than six bytes from reading past the end.
    const std::string signature(data.begin(), data.begin() + std::min<std::size_t>(6, data.size()));
    if (data.size() >= 10 && (signature == "GIF89a" || signature == "GIF87a")) {
        // GIF width and height are little-endian 16-bit values at bytes 6..9; for example, bytes
        // 22 01 give 290.
        return {PictureFormat::Gif, std::uint32_t(data[6] | data[7] << 8), std::uint32_t(data[8] | data[9] << 8)};
    }
    return {};
}

// Inflate (RFC 1951) of a zlib stream; throws on malformed data.
class Inflater {
public:
    // Starting at byte 2 steps over the two-byte zlib header. The trailing checksum is never read.
    explicit Inflater(const std::vector<std::uint8_t>& zlib) : in_(zlib), pos_(2) {}

    // Each block starts with a 1-bit final flag and a 2-bit type. Blocks are decoded until one
    // carries the final flag, and type 3 throws.
    std::vector<std::uint8_t> Run() {
        for (bool last = false; !last;) {
            last = Bits(1) != 0;
            switch (Bits(2)) {
            case 0:
                Stored();
                break;
            case 1:
                Fixed();
                break;
            case 2:
                Dynamic();
                break;
            default:
                throw std::runtime_error("bad deflate block");
            }
        }
        return out_;
    }

private:
    // A canonical Huffman table. count[len] is the number of codes of each bit length, and symbol
    // lists the used symbols ordered by length, then by value. count[0] is cleared so unused
    // symbols take no codes.
    struct Huffman {
        std::array<int, 16> count{};
        std::vector<int> symbol;
        Huffman(const int* lengths, int n) : symbol(n) {
            for (int i = 0; i < n; ++i)
                ++count[lengths[i]];
            count[0] = 0;
            std::array<int, 16> offset{};
            for (int len = 1; len < 15; ++len)
                offset[len + 1] = offset[len] + count[len];
            for (int i = 0; i < n; ++i)
                if (lengths[i] != 0) symbol[offset[lengths[i]]++] = i;
        }
    };

    // Input bytes are appended above the pending bits and values are taken from the low end, so
    // bits come least significant first. Bits(0) returns 0 without consuming input, which the
    // zero-extra-bit codes rely on.
    int Bits(int need) {
        while (bitCount_ < need) {
            if (pos_ >= in_.size()) throw std::runtime_error("deflate data ends early");
            bitBuffer_ |= std::uint32_t(in_[pos_++]) << bitCount_;
            bitCount_ += 8;
        }
        const int value = int(bitBuffer_ & ((1u << need) - 1));
        bitBuffer_ >>= need;
        bitCount_ -= need;
        return value;
    }

    // Huffman codes are read one bit at a time, most significant first. At each length the code is
    // compared with the first code of that length. With the table above, bit 0 decodes to
    // symbol[0] = 1, and bits 1,0 give code 2 at length 2, which decodes to symbol[1] = 0.
    int Decode(const Huffman& h) {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= Bits(1);
            const int count = h.count[len];
            if (code - count < first) return h.symbol[index + (code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        throw std::runtime_error("bad Huffman code");
    }

    // A stored block starts on a byte boundary, so leftover bits are dropped. The four bytes that
    // follow are the little-endian length and its complement, and the complement is stepped over.
    void Stored() {
        bitBuffer_ = 0;
        bitCount_ = 0;
        if (pos_ + 4 > in_.size()) throw std::runtime_error("stored block ends early");
        const std::size_t length = in_[pos_] | in_[pos_ + 1] << 8;
        pos_ += 4;
        if (pos_ + length > in_.size()) throw std::runtime_error("stored block ends early");
        out_.insert(out_.end(), in_.begin() + std::ptrdiff_t(pos_), in_.begin() + std::ptrdiff_t(pos_ + length));
        pos_ += length;
    }

    // Symbols below 256 are literal bytes, and 256 ends the block. Symbols 257..285 index the
    // length tables, and each length is followed by a distance code with its own extra bits.
    void Codes(const Huffman& lengths, const Huffman& distances) {
        static constexpr int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                         2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static constexpr int kDistBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                            33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static constexpr int kDistExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            int symbol = Decode(lengths);
            if (symbol < 256) {
                out_.push_back(std::uint8_t(symbol));
            } else if (symbol == 256) {
                return;
            } else {
                symbol -= 257;
                if (symbol >= 29) throw std::runtime_error("bad length code");
                const int length = kBase[symbol] + Bits(kExtra[symbol]);
                const int d = Decode(distances);
                if (d >= 30) throw std::runtime_error("bad distance code");
                const std::size_t distance = std::size_t(kDistBase[d] + Bits(kDistExtra[d]));
                if (distance > out_.size()) throw std::runtime_error("distance too far back");
                // The copy goes byte by byte so that overlapping references work. For example,
                // distance 1 with length 4 repeats the last byte four times.
                for (int i = 0; i < length; ++i)
                    out_.push_back(out_[out_.size() - distance]);
            }
        }
    }

    // The fixed block uses the code lengths defined by RFC 1951: 8, 9, 7 and 8 bits for literal
    // ranges, and 5 bits for all 30 distance codes.
    void Fixed() {
        int lengths[288 + 30];
        for (int i = 0; i < 288; ++i)
            lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        for (int i = 0; i < 30; ++i)
            lengths[288 + i] = 5;
        Codes(Huffman(lengths, 288), Huffman(lengths + 288, 30));
    }

    void Dynamic() {
        static constexpr int kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        // The header gives the counts of literal codes (257..288), distance codes (1..32) and
        // code-length codes (4..19).
        const int literals = Bits(5) + 257, distances = Bits(5) + 1, codes = Bits(4) + 4;
        // The array has room for 288 literal plus 32 distance lengths, and the check below keeps
        // writes inside it.
        int lengths[320] = {};
        for (int i = 0; i < codes; ++i)
            lengths[kOrder[i]] = Bits(3);
        const Huffman codeLengths(lengths, 19);
        for (int i = 0; i < literals + distances;) {
            const int symbol = Decode(codeLengths);
            if (symbol < 16) {
                lengths[i++] = symbol;
                continue;
            }
            int value = 0, repeat = 0;
            // Symbol 16 repeats the previous length 3..6 times. Symbol 17 writes 3..10 zeros, and
            // symbol 18 writes 11..138 zeros.
            if (symbol == 16) {
                if (i == 0) throw std::runtime_error("repeat without a length");
                value = lengths[i - 1];
                repeat = 3 + Bits(2);
            } else {
                repeat = symbol == 17 ? 3 + Bits(3) : 11 + Bits(7);
            }
            if (i + repeat > literals + distances) throw std::runtime_error("too many lengths");
            while (repeat-- > 0)
                lengths[i++] = value;
        }
        // Literal lengths come first, and the distance lengths follow them in the same array.
        Codes(Huffman(lengths, literals), Huffman(lengths + literals, distances));
    }

    // Only a reference is held, so the input vector must outlive the Inflater.
    const std::vector<std::uint8_t>& in_;
    std::size_t pos_;
    std::uint32_t bitBuffer_ = 0;
    int bitCount_ = 0;
    std::vector<std::uint8_t> out_;
};

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

struct PixelPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<Rgba> pixels; // row by row from the top
    // The index is y * width + x with no bounds check; for example, (400, 100) in a 700-wide
    // picture is pixel 70400.
    const Rgba& At(std::uint32_t x, std::uint32_t y) const { return pixels[std::size_t(y) * width + x]; }
};

// Every pixel of an 8-bit PNG of colour type 0 (grey), 2 (RGB), 4 (grey + alpha) or 6 (RGBA);
// throws for anything else.
inline PixelPicture ReadPngPixels(const std::filesystem::path& path) {
    const auto data = ReadBytes(path);
    // The header check reads the file a second time.
    if (ReadPictureHeader(path).format != PictureFormat::Png) throw std::runtime_error("not a PNG");
    PixelPicture picture;
    int colourType = -1;
    std::vector<std::uint8_t> compressed;
    // A chunk is a 4-byte length, a 4-byte type, the body and a 4-byte CRC, so 12 bytes surround
    // each body. The CRC is not checked. All IDAT bodies are joined into one zlib stream.
    for (std::size_t pos = 8; pos + 12 <= data.size();) {
        const std::uint32_t length = BigEndian32(&data[pos]);
        const std::string kind(data.begin() + std::ptrdiff_t(pos + 4), data.begin() + std::ptrdiff_t(pos + 8));
        if (pos + 12 + length > data.size()) throw std::runtime_error("truncated chunk");
        const auto body = data.begin() + std::ptrdiff_t(pos + 8);
        if (kind == "IHDR") {
            picture.width = BigEndian32(&body[0]);
            picture.height = BigEndian32(&body[4]);
            // Byte 8 of IHDR is the bit depth, byte 9 the colour type and byte 12 the interlace
            // method.
            if (body[8] != 8 || body[12] != 0) throw std::runtime_error("only 8-bit, non-interlaced PNG");
            colourType = body[9];
        } else if (kind == "IDAT") {
            compressed.insert(compressed.end(), body, body + length);
        }
        pos += 12 + length;
    }
    const int channels = colourType == 0 ? 1 : colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 0;
    if (channels == 0) throw std::runtime_error("unsupported PNG colour type");
    const auto raw = Inflater(compressed).Run();
    // Each row is stride bytes preceded by one filter byte. For example, a 290-wide RGBA picture
    // has a stride of 1160 and rows of 1161 bytes.
    const std::size_t stride = std::size_t(picture.width) * channels;
    if (raw.size() < (stride + 1) * picture.height) throw std::runtime_error("too few pixel rows");
    std::vector<std::uint8_t> previous(stride, 0), line(stride);
    picture.pixels.reserve(std::size_t(picture.width) * picture.height);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        std::copy_n(raw.begin() + std::ptrdiff_t(y * (stride + 1) + 1), stride, line.begin());
        // Unfiltering uses already reconstructed bytes of the same channel. A neighbour left of
        // the first pixel counts as 0, and the first row sees an all-zero previous row.
        for (std::size_t i = 0; i < stride; ++i) {
            const int left = i >= std::size_t(channels) ? line[i - channels] : 0;
            const int up = previous[i];
            const int corner = i >= std::size_t(channels) ? previous[i - channels] : 0;
            int add = 0;
            if (filter == 1) add = left;
            if (filter == 2) add = up;
            // The average is rounded down by integer division.
            if (filter == 3) add = (left + up) / 2;
            if (filter == 4) {
                // The Paeth predictor picks whichever of left, up and corner is closest to left +
                // up - corner, with ties going to left, then up.
                const int p = left + up - corner, pa = std::abs(p - left), pb = std::abs(p - up),
                          pc = std::abs(p - corner);
                add = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
            }
            // The sum wraps modulo 256 through the uint8_t cast, as the filters require.
            line[i] = std::uint8_t(line[i] + add);
        }
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = &line[std::size_t(x) * channels];
            // Grey is copied into r, g and b, and pixels without an alpha channel get alpha 255.
            if (channels <= 2)
                picture.pixels.push_back({p[0], p[0], p[0], channels == 2 ? p[1] : std::uint8_t(255)});
            else
                picture.pixels.push_back({p[0], p[1], p[2], channels == 4 ? p[3] : std::uint8_t(255)});
        }
        // The swap makes the reconstructed row the previous row, and the copy_n of the next
        // iteration overwrites the old one.
        previous.swap(line);
    }
    return picture;
}

} // namespace velmora::test
