/*
 * Turns simulator script text into calls on a Player. RunScript reads the script line by line,
 * drops a trailing carriage return and prefixes any error with the line's number. RunScriptLine
 * splits a line into blank-separated words, checks their count and ranges with the sim_values
 * parsers, and dispatches on the first word. Commands that take names or files use the raw rest of
 * the line so that inner blanks survive. "daily" stores a nested line as a closure on the player,
 * which parses it again each time it runs.
 */
#include "sim/sim_script.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/hotel_grid.h"
#include "sim/sim_values.h"

namespace velmora::sim {

namespace {

std::vector<std::string> Words(const std::string& line) {
    // Stream extraction skips any run of whitespace, so no word is ever empty.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

void ExpectCount(const std::vector<std::string>& words, std::size_t low, std::size_t high, const char* usage) {
    // Both bounds are inclusive: ExpectCount(words, 2, 2, ...) demands exactly two words.
    if (words.size() < low || words.size() > high) throw std::runtime_error(std::string("usage: ") + usage);
}

// The line from its word `first` on, blanks inside kept as typed (names may hold blanks).
std::string RestOfLine(const std::string& line, const std::vector<std::string>& words, std::size_t first) {
    std::size_t at = 0;
    // Each search starts where the previous word ended, so a name that repeats an earlier word is
    // still found in the right place. Example: "new 1 2 Grand Hotel" with first 3 steps past
    // "new", "1" and "2" to index 7, and returns "Grand Hotel".
    for (std::size_t i = 0; i < first; ++i)
        at = line.find(words[i], at) + words[i].size();
    return line.substr(line.find(words[first], at));
}

// Cells one step outside the grid are allowed, as the mouse can reach them; nothing else is.
Cell ParseCell(const std::string& floor, const std::string& column) {
    return {static_cast<int>(ParseInteger(floor, "FLOOR", kMinFloor, kMaxFloor)),
            static_cast<int>(ParseInteger(column, "COLUMN", kMinColumn, kMaxColumn + 1))};
}

// FLOOR COLUMN [FLOOR2 COLUMN2] starting at words[first].
std::pair<Cell, Cell> ParseRectangle(const std::vector<std::string>& words, std::size_t first, const char* usage) {
    // Either one cell or two corners must follow. With one cell, `to` equals `from`.
    if (words.size() != first + 2 && words.size() != first + 4)
        throw std::runtime_error(std::string("usage: ") + usage);
    const Cell from = ParseCell(words[first], words[first + 1]);
    const Cell to = words.size() == first + 4 ? ParseCell(words[first + 2], words[first + 3]) : from;
    return {from, to};
}

} // namespace

void RunScriptLine(Player& player, const std::string& line) {
    const std::vector<std::string> words = Words(line);
    // A first word that merely begins with '#' also makes the whole line a comment.
    if (words.empty() || words[0][0] == '#') return;
    const std::string& command = words[0];
    if (command == "run") {
        ExpectCount(words, 2, 2, "run DAYS");
        player.RunDays(ParseInteger(words[1], "DAYS", 0, 100000));
    } else if (command == "ticks") {
        ExpectCount(words, 2, 2, "ticks N");
        player.RunTicks(ParseInteger(words[1], "N", 0, 100000000));
    } else if (command == "until") {
        ExpectCount(words, 3, 3, "until DD.MM.YYYY HH:MM");
        player.RunUntil(ParseDate(words[1]), ParseTimeOfDay(words[2]));
    } else if (command == "speed") {
        ExpectCount(words, 2, 2, "speed N");
        player.SetPlayerSpeed(static_cast<int>(ParseInteger(words[1], "N", 0, 3)));
    } else if (command == "build") {
        constexpr const char* usage = "build CODE FLOOR COLUMN [FLOOR2 COLUMN2]";
        if (words.size() < 2) throw std::runtime_error(std::string("usage: ") + usage);
        const int code = static_cast<int>(ParseInteger(words[1], "CODE", 0, 255));
        const auto [from, to] = ParseRectangle(words, 2, usage);
        if (!player.Build(code, from, to))
            throw std::runtime_error("no room with code " + words[1] + " in the build menu at the current stars");
    } else if (command == "demolish") {
        const auto [from, to] = ParseRectangle(words, 1, "demolish FLOOR COLUMN [FLOOR2 COLUMN2]");
        player.Demolish(from, to);
    } else if (command == "lock" || command == "unlock") {
        // Unlike build and demolish, lock needs both corners, so exactly five words.
        ExpectCount(words, 5, 5, "lock|unlock FLOOR1 COLUMN1 FLOOR2 COLUMN2");
        const auto [from, to] = ParseRectangle(words, 1, "lock|unlock FLOOR1 COLUMN1 FLOOR2 COLUMN2");
        player.Lock(from, to, command == "lock");
    } else if (command == "order") {
        // "order max" and "order smart" press a proposal button. Otherwise four amounts are
        // checked and rewritten by std::to_string, so "007" reaches the form as "7".
        if (words.size() == 2 && (words[1] == "max" || words[1] == "smart")) {
            player.Order(words[1] == "max" ? AutoOrder::kMax : AutoOrder::kSmart);
        } else {
            ExpectCount(words, 5, 5, "order A0 A1 A2 A3 | order max | order smart");
            std::array<std::string, 4> amounts;
            for (int row = 0; row < 4; ++row)
                amounts[row] = std::to_string(ParseInteger(words[1 + row], "amount", 0, 999999999));
            player.Order(amounts);
        }
    } else if (command == "buyland") {
        ExpectCount(words, 2, 2, "buyland N");
        player.BuyLand(static_cast<int>(ParseInteger(words[1], "N", 1, 100)));
    } else if (command == "info") {
        const auto [cell, ignored] = ParseRectangle(words, 1, "info FLOOR COLUMN");
        // ParseRectangle would also take two corners, and this check narrows info to exactly one
        // cell.
        if (words.size() != 3) throw std::runtime_error("usage: info FLOOR COLUMN");
        player.Info(cell);
    } else if (command == "save") {
        if (words.size() < 2) throw std::runtime_error("usage: save FILE");
        // The file name may hold blanks: everything after the command.
        const std::string file = line.substr(line.find(words[1]));
        player.Save(file);
    } else if (command == "daily") {
        if (words.size() < 3) throw std::runtime_error("usage: daily HH:MM COMMAND ...");
        const int minute = ParseTimeOfDay(words[1]);
        // The rest of the line is a script line of its own, run every day; its errors name it.
        const std::string action = line.substr(line.find(words[2], line.find(words[1]) + words[1].size()));
        if (Words(action)[0] == "daily") throw std::runtime_error("a daily command cannot be daily itself");
        // The closure holds the player by reference, so the player must outlive every later run.
        // Its rethrown error carries the whole daily line and ends the run method that reached it.
        player.AddDailyAction(minute, [&player, line, action] {
            try {
                RunScriptLine(player, action);
            } catch (const std::exception& error) {
                throw std::runtime_error("\"" + line + "\": " + error.what());
            }
        });
    } else if (command == "new") {
        if (words.size() < 4) throw std::runtime_error("usage: new CHAIN DIFFICULTY NAME");
        const int chain = static_cast<int>(ParseInteger(words[1], "CHAIN", 1, 3));
        const int difficulty = static_cast<int>(ParseInteger(words[2], "DIFFICULTY", 1, 3));
        // The hotel name is the rest of the line from the fourth word, with inner blanks kept.
        player.Found(chain, difficulty, RestOfLine(line, words, 3));
    } else if (command == "tutorial") {
        ExpectCount(words, 2, 2, "tutorial start|next|exit");
        if (words[1] == "start")
            player.TutorialMenu();
        else if (words[1] == "next")
            player.ManagerWeiter();
        else if (words[1] == "exit")
            player.ManagerEndTutorial();
        else
            throw std::runtime_error("usage: tutorial start|next|exit");
    } else if (command == "console") {
        ExpectCount(words, 3, 3, "console FIELD VALUE");
        player.Console(words[1], words[2]);
    } else {
        throw std::runtime_error("unknown command \"" + command + "\"");
    }
}

void RunScript(Player& player, std::istream& script) {
    // Blank and comment lines are counted too, so the number in an error is the line's number in
    // the file.
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        // Removes the carriage return that a file with CRLF line ends leaves on each line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            RunScriptLine(player, line);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

} // namespace velmora::sim
