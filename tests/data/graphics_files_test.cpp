// The room pictures beside the program: Data/Images/graphics.ini names one picture for every texture
// number the scene uses, and each is a PNG of the size its room covers on the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

const fs::path kImages = fs::path(VELMORA_PROGRAM_DIR) / "Data" / "Images";
constexpr int kTextureCount = 55; // texture numbers 0..54

// The names of graphics.ini: records of three comma- or line-separated fields, the name first;
// reading stops at the first empty name.
std::vector<std::string> ReadNames(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> fields;
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream parts(line);
        std::string field;
        while (std::getline(parts, field, ',')) {
            const auto first = field.find_first_not_of(" \t\r");
            const auto last = field.find_last_not_of(" \t\r");
            fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
        }
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i + 2 < fields.size() && !fields[i].empty(); i += 3)
        names.push_back(fields[i]);
    return names;
}

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const Size&) const = default;
};

// Size from the IHDR chunk; {0, 0} when the file is not a PNG.
Size PngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {};
    const std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return {};
    if (std::string(head.begin() + 12, head.begin() + 16) != "IHDR") return {};
    auto big_endian = [&](int at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 | std::uint32_t(head[at + 2]) << 8 |
               std::uint32_t(head[at + 3]);
    };
    return {big_endian(16), big_endian(20)};
}

// A cell is 120 x 40; the kitchen (4) and the sports hall (43) cover two cells side by side,
// the cinema (26 idle, 27..30 shows) two by two.
Size ExpectedSize(int texture) {
    if (texture == 4 || texture == 43) return {240, 40};
    if (texture >= 26 && texture <= 30) return {240, 80};
    return {120, 40};
}

TEST(GraphicsFiles, IniNamesAPictureForEveryTextureNumber) {
    ASSERT_TRUE(fs::is_regular_file(kImages / "graphics.ini")) << kImages;
    const auto names = ReadNames(kImages / "graphics.ini");
    EXPECT_EQ(names.size(), std::size_t(kTextureCount));
}

TEST(GraphicsFiles, EveryPictureIsAPngOfItsRoomSize) {
    const auto names = ReadNames(kImages / "graphics.ini");
    ASSERT_GE(names.size(), std::size_t(kTextureCount));
    for (int texture = 0; texture < kTextureCount; ++texture) {
        const fs::path file = kImages / "Rooms" / (names[texture] + ".png");
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        const Size size = PngSize(file);
        EXPECT_EQ(size, ExpectedSize(texture))
            << "texture " << texture << " (" << file.filename() << ") is " << size.width << " x " << size.height;
    }
}

} // namespace
} // namespace velmora
