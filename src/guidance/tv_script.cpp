/*
 * Turns a programme script into frame steps. ScriptLines splits the text into lines.
 * ProgrammeScript::Next walks them with its cursor and runs commands through Execute, whose delay,
 * picture ending and caption hold for the frames after them.
 */
#include "guidance/tv_script.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/number_format.h"
#include "base/numeric.h"
#include "base/text.h"
#include "guidance/tv_programme.h"

namespace velmora {
namespace {

constexpr std::string_view kSpeedCommand = ">speed";
constexpr std::string_view kExtCommand = ">ext";
constexpr std::string_view kTitleCommand = ">title";

// Matches the prefix only, in any case: ">SPEED 50" counts, and so does a longer word that begins
// with a command.
bool StartsWithCommand(std::string_view line, std::string_view command) {
    return line.size() >= command.size() && EqualsIgnoreCase(line.substr(0, command.size()), command);
}

// Everything after the command word; Execute trims or parses it.
std::string_view Argument(std::string_view line, std::string_view command) {
    return line.substr(command.size());
}

bool IsCommand(std::string_view line) {
    return !line.empty() && line.front() == '>';
}

} // namespace

std::vector<std::string> ScriptLines(std::string_view bytes) {
    const std::string text = Cp1252ToUtf8(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // "a\r\nb\rc\n" gives "a", "b" and "c"; "a\n\nb" gives "a", "" and "b".
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end;
        if (start < text.size() && text[start] == '\r') ++start;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

ProgrammeScript::ProgrammeScript(std::string name, std::string_view bytes)
    : name_(std::move(name)), lines_(ScriptLines(bytes)) {}

std::optional<ScriptStep> ProgrammeScript::Next() {
    if (next_ >= lines_.size()) return std::nullopt;
    std::string_view line = lines_[next_++];
    // Stops at a frame line or at the last line, which is taken as it is, even when it is a
    // command.
    while (IsCommand(line) && next_ < lines_.size()) {
        Execute(line);
        line = lines_[next_++];
    }
    ScriptStep step;
    if (!IsCommand(line)) {
        // The name "News" and the line "01" give "News01.png" until an ">ext" changes the ending.
        std::string frame = name_ + std::string(line) + ending_;
        if (IsSafeProgrammeName(frame)) step.frame = std::move(frame);
    }
    step.delay = delay_;
    return step;
}

void ProgrammeScript::Execute(std::string_view command) {
    // A line starting with ">" that matches none of the three commands is ignored.
    if (StartsWithCommand(command, kSpeedCommand)) {
        const int32_t delay = ToInt32(ParseNumericValue(Argument(command, kSpeedCommand)));
        // ">speed 250" gives 250. Values above 60000 or below 0 are held at those bounds.
        delay_ = std::clamp(delay, 0, kLongestFrameDelay);
    } else if (StartsWithCommand(command, kExtCommand)) {
        ending_ = "." + Trim(Argument(command, kExtCommand));
    } else if (StartsWithCommand(command, kTitleCommand)) {
        caption_ = std::string(kProgrammeCaptionPrefix) + Trim(Argument(command, kTitleCommand));
    }
}

} // namespace velmora
