// The game's message box: style numbers and results, and the rules that turn a style into buttons,
// an icon, a default button, access keys and the answer of a box closed without a button. The message
// box window shows what MessageBoxFaceOf says; the players that answer without a window (the simulator,
// the tests) take the same default button.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// Line breaks inside the game's messages.
inline const std::string kLineBreak = "\r\n";

enum MessageResult {
    kResultNone = 0, // the box ended without an answer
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
constexpr int kStyleOkCancel = 1;
constexpr int kStyleAbortRetryIgnore = 2;
constexpr int kStyleYesNoCancel = 3;
constexpr int kStyleYesNo = 4;
constexpr int kStyleRetryCancel = 5;
constexpr int kStyleDefaultButton2 = 256;
constexpr int kStyleDefaultButton3 = 512;

enum class MessageIcon { None = -1, Critical = 0, Question = 1, Exclamation = 2, Information = 3 };

struct MessageButton {
    std::string caption; // with "&" before the access key
    int result = kResultOk;
};

struct MessageBoxFace {
    std::vector<MessageButton> buttons;
    MessageIcon icon = MessageIcon::None;
    // The button that has the focus when the box opens: the style's default button, or the first one
    // when the style names a button beyond the row.
    int defaultButton = 0;
    // The answer of a box closed by Escape or by the window manager: the button that changes nothing
    // ("&OK" alone, else "&Abbrechen", "&Nein" or "&Ignorieren").
    int closedResult = kResultOk;
};

MessageBoxFace MessageBoxFaceOf(int style);

// The result of the button that has the focus when the box opens.
int DefaultButtonResult(int style);

// The button a typed character presses: the first whose caption holds "&" and that character (in any
// case); kResultNone when there is none.
int ResultOfAccessKey(const MessageBoxFace& face, char key);

} // namespace velmora
