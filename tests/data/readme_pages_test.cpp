// The German help pages beside the program: every page is there, is UTF-8 HTML, links only to pages that exist,
// and the room table of the manual names every room of Data/rooms.cfg with its price as the game shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "base/ini_file.h"
#include "base/number_format.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramFolder = VELMORA_PROGRAM_DIR;
const fs::path kReadmeFolder = kProgramFolder / "Readme";

// The pages the game and its launchers open, plus the shared style sheet.
const std::vector<std::string> kPages = {"_Readme.htm",       "prinzip.htm", "schwierigkeit.htm",
                                         "einstellungen.htm", "minimap.htm", "probleme.htm"};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rows (from "<tr" to the next "<tr" or "</table") of the table with the given id.
std::vector<std::string> TableRows(const std::string& html, const std::string& id) {
    std::vector<std::string> rows;
    const std::size_t table = html.find("<table id=\"" + id + "\"");
    if (table == std::string::npos) return rows;
    const std::size_t end = html.find("</table>", table);
    std::size_t row = html.find("<tr", table);
    while (row != std::string::npos && row < end) {
        const std::size_t next = std::min(html.find("<tr", row + 3), end);
        rows.push_back(html.substr(row, next - row));
        row = next;
    }
    return rows;
}

TEST(ReadmePages, EveryPageIsUtf8HtmlBesideTheProgram) {
    ASSERT_TRUE(fs::is_regular_file(kReadmeFolder / "style.css")) << kReadmeFolder;
    EXPECT_TRUE(fs::is_regular_file(kProgramFolder / "changelog.txt"));
    for (const std::string& page : kPages) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(fs::is_regular_file(kReadmeFolder / page));
        const std::string html = ReadFile(kReadmeFolder / page);
        EXPECT_NE(html.find("<html"), std::string::npos);
        EXPECT_NE(html.find("</html>"), std::string::npos);
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_NE(html.find("href=\"style.css\""), std::string::npos);
    }
}

TEST(ReadmePages, LocalLinksPointToExistingFiles) {
    // href="name.htm", "name.htm#anchor" or "style.css"; outside addresses would carry a scheme.
    const std::regex link(R"re(href="([^":#]+)(#[^"]*)?")re");
    for (const std::string& page : kPages) {
        const std::string html = ReadFile(kReadmeFolder / page);
        int links = 0;
        for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it, ++links) {
            const std::string target = (*it)[1].str();
            EXPECT_TRUE(fs::is_regular_file(kReadmeFolder / target)) << page << " links to " << target;
        }
        EXPECT_GE(links, static_cast<int>(kPages.size())) << page << " lacks the navigation";
    }
}

TEST(ReadmePages, RoomTableListsEveryCataloguedRoomWithItsPrice) {
    const IniDocument catalogue = IniDocument::Load(kProgramFolder / "Data" / "rooms.cfg");
    const std::vector<std::string> rows = TableRows(ReadFile(kReadmeFolder / "_Readme.htm"), "raeume-tabelle");
    ASSERT_FALSE(rows.empty());
    int rooms = 0;
    for (int n = 1;; ++n) {
        const std::string name = catalogue.Read("Velmora", "r" + std::to_string(n), "");
        if (name.empty()) break;
        ++rooms;
        const std::string price =
            FormatMoney(ParseNumericValue(catalogue.Read("Velmora", "p" + std::to_string(n), "0")));
        int matches = 0;
        for (const std::string& row : rows) {
            if (row.find("<td>" + name + "</td>") == std::string::npos) continue;
            ++matches;
            EXPECT_NE(row.find(">" + price + "</td>"), std::string::npos) << name << " should cost " << price;
        }
        EXPECT_EQ(matches, 1) << name;
    }
    EXPECT_GE(rooms, 17);
}

} // namespace
} // namespace velmora
