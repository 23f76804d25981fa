// Standard message-box style numbers and results, shared by the message box window and the
// players that answer without a window.
#pragma once

#include <string>

namespace velmora {

// Line breaks inside the game's messages.
inline const std::string kLineBreak = "\r\n";

enum MessageResult {
    kResultOk = 1,
    kResultCancel = 2,
    kResultAbort = 3,
    kResultRetry = 4,
    kResultIgnore = 5,
    kResultYes = 6,
    kResultNo = 7
};

constexpr int kStyleCritical = 16;
constexpr int kStyleQuestion = 32;
constexpr int kStyleExclamation = 48;
constexpr int kStyleInformation = 64;
constexpr int kStyleYesNo = 4;
constexpr int kStyleDefaultButton2 = 256;

// The result of the button that has the focus when the box opens.
int DefaultButtonResult(int style);

} // namespace velmora
