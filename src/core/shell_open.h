// ShellOpen port: the system's "open" action on a document, a folder or a web address, which shows
// it in the player's own viewer. The Qt frontend opens through the desktop; tests record the calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // A path or an address ("https://..."); false when the system could not start opening it. The viewer
    // is found and started in the background: failedLater runs when that fails (no viewer for the file,
    // a file that is not there).
    virtual bool Open(const std::string& target, std::function<void()> failedLater = {}) = 0;
};

class RecordingShellOpen final : public ShellOpen {
public:
    std::vector<std::string> opened;
    enum class Outcome { Opens, Refused, FailsLater } outcome = Outcome::Opens;
    bool Open(const std::string& target, std::function<void()> failedLater = {}) override {
        opened.push_back(target);
        if (outcome == Outcome::FailsLater && failedLater) failedLater();
        return outcome != Outcome::Refused;
    }
};

} // namespace velmora
