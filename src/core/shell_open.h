// ShellOpen port: the system's "open" action on a document, a folder or a web address, which shows
// it in the player's own viewer. The Qt frontend opens through the desktop; tests record the calls.
#pragma once

#include <string>
#include <vector>

namespace velmora {

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // A path or an address ("https://..."); false when the system could not open it.
    virtual bool Open(const std::string& target) = 0;
};

class RecordingShellOpen final : public ShellOpen {
public:
    std::vector<std::string> opened;
    bool opens = true; // false: as a system without a program for the target
    bool Open(const std::string& target) override {
        opened.push_back(target);
        return opens;
    }
};

} // namespace velmora
