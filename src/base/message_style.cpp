/*
 * Turns a style number into the face of a message box and answers typed access keys against it.
 * The low three bits choose the buttons and the close answer, the bits 16..64 the icon, and 256
 * and 512 the focused button; DefaultButtonResult builds the same face, so a windowless answer
 * equals what the window would focus.
 */
#include "base/message_style.h"

#include <cctype>

namespace velmora {

namespace {

const MessageButton kOk{"&OK", kResultOk};
const MessageButton kCancel{"&Abbrechen", kResultCancel};
// Same caption as kCancel but a different result, so in the abort set 'a' answers kResultAbort.
const MessageButton kAbort{"&Abbrechen", kResultAbort};
const MessageButton kRetry{"&Wiederholen", kResultRetry};
const MessageButton kIgnore{"&Ignorieren", kResultIgnore};
const MessageButton kYes{"&Ja", kResultYes};
const MessageButton kNo{"&Nein", kResultNo};

bool Has(int style, int bits) {
    return (style & bits) == bits;
}

} // namespace

MessageBoxFace MessageBoxFaceOf(int style) {
    MessageBoxFace face;
    switch (style & 7) {
    case kStyleOkCancel:
        face.buttons = {kOk, kCancel};
        face.closedResult = kResultCancel;
        break;
    case kStyleAbortRetryIgnore:
        face.buttons = {kAbort, kRetry, kIgnore};
        face.closedResult = kResultIgnore;
        break;
    case kStyleYesNoCancel:
        face.buttons = {kYes, kNo, kCancel};
        face.closedResult = kResultCancel;
        break;
    case kStyleYesNo:
        face.buttons = {kYes, kNo};
        face.closedResult = kResultNo;
        break;
    case kStyleRetryCancel:
        face.buttons = {kRetry, kCancel};
        face.closedResult = kResultCancel;
        break;
    default: // 0, and the unnamed sets 6 and 7
        face.buttons = {kOk};
        face.closedResult = kResultOk;
        break;
    }
    // The last of the tests that holds wins: so 64 beats the others, and 16 with 32 is the exclamation.
    if (Has(style, kStyleCritical)) face.icon = MessageIcon::Critical;
    // Has needs every bit, so 48 = 16|32 also passes the Critical and Question tests before
    // Exclamation overrides them.
    if (Has(style, kStyleQuestion)) face.icon = MessageIcon::Question;
    if (Has(style, kStyleExclamation)) face.icon = MessageIcon::Exclamation;
    if (Has(style, kStyleInformation)) face.icon = MessageIcon::Information;
    int focused = 0;
    if (Has(style, kStyleDefaultButton2)) focused = 1;
    if (Has(style, kStyleDefaultButton3)) focused = 2;
    // 768 names a fourth button, which no set has, so the next line falls back to the first.
    if (Has(style, kStyleDefaultButton2 | kStyleDefaultButton3)) focused = 3;
    // Style 256 with OK alone: focus 1 is not below the size 1, so button 0 keeps the focus.
    face.defaultButton = focused < static_cast<int>(face.buttons.size()) ? focused : 0;
    return face;
}

int DefaultButtonResult(int style) {
    const MessageBoxFace face = MessageBoxFaceOf(style);
    return face.buttons[face.defaultButton].result;
}

int ResultOfAccessKey(const MessageBoxFace& face, char key) {
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    for (const MessageButton& button : face.buttons) {
        const auto at = button.caption.find('&');
        // A caption without '&', or with '&' as its last character, has no access key.
        if (at == std::string::npos || at + 1 >= button.caption.size()) continue;
        if (std::tolower(static_cast<unsigned char>(button.caption[at + 1])) == wanted) return button.result;
    }
    return kResultNone;
}

} // namespace velmora
