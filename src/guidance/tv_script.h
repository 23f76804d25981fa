// The script of a television programme (the programme's name + ".ini", Windows-1252): text lines; a line
// beginning with ">" is a command, every other line names a frame picture, the programme's name + the line +
// the picture ending. Commands, by their first characters in any case:
//   ">speed" n   the frame delay in milliseconds from now on
//   ">ext" e     the picture ending "." + e (".png" at first)
//   ">title" t   the caption "Derzeitiges Programm: " + t
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kProgrammeCaptionPrefix = "Derzeitiges Programm: ";
inline constexpr std::string_view kDefaultPictureEnding = ".png";
// A script without ">speed" plays at this pace, whatever the programme before it used.
inline constexpr int32_t kDefaultFrameDelay = 100;
// A frame stays at most this long, so that an odd script cannot freeze the set for hours.
inline constexpr int32_t kLongestFrameDelay = 60000;

// One pass of the player: the frame to show (a file name in the scratch folder; nothing when the pass met no
// frame line or the name would lead out of the folder), then the wait before the next pass.
struct ScriptStep {
    std::optional<std::string> frame;
    int32_t delay = 0;
};

class ProgrammeScript {
public:
    // name: the programme's name (its file's name without ".vid"); bytes: the script as read from the file.
    ProgrammeScript(std::string name, std::string_view bytes);

    // Carries out the commands up to the next frame line and names that frame; nothing at the end of the
    // script. A command on the script's last line stays unexecuted, as the player never reads past it.
    std::optional<ScriptStep> Next();

    // "" until the first ">title".
    const std::string& Caption() const { return caption_; }
    int32_t Delay() const { return delay_; }

private:
    void Execute(std::string_view command);

    std::string name_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::string caption_;
    std::string ending_{kDefaultPictureEnding};
    int32_t delay_ = kDefaultFrameDelay;
};

// The script's text as lines (UTF-8): CR LF, LF and a lone CR each end a line; a line break at the very end
// opens no empty line.
std::vector<std::string> ScriptLines(std::string_view bytes);

} // namespace velmora
