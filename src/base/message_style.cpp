#include "base/message_style.h"

#include <cctype>

namespace velmora {

namespace {

const MessageButton kOk{"&OK", kResultOk};
const MessageButton kCancel{"&Abbrechen", kResultCancel};
const MessageButton kAbort{"&Abbrechen", kResultAbort};
const MessageButton kRetry{"&Wiederholen", kResultRetry};
const MessageButton kIgnore{"&Ignorieren", kResultIgnore};
const MessageButton kYes{"&Ja", kResultYes};
const MessageButton kNo{"&Nein", kResultNo};

bool Has(int style, int bits) {
    return (style & bits) == bits;
}

} // namespace

MessageBoxSpec MessageBoxSpecOf(int style) {
    MessageBoxSpec spec;
    switch (style & 7) {
    case kStyleOkCancel:
        spec.buttons = {kOk, kCancel};
        spec.closedResult = kResultCancel;
        break;
    case kStyleAbortRetryIgnore:
        spec.buttons = {kAbort, kRetry, kIgnore};
        spec.closedResult = kResultIgnore;
        break;
    case kStyleYesNoCancel:
        spec.buttons = {kYes, kNo, kCancel};
        spec.closedResult = kResultCancel;
        break;
    case kStyleYesNo:
        spec.buttons = {kYes, kNo};
        spec.closedResult = kResultNo;
        break;
    case kStyleRetryCancel:
        spec.buttons = {kRetry, kCancel};
        spec.closedResult = kResultCancel;
        break;
    default: // 0, and the unnamed sets 6 and 7
        spec.buttons = {kOk};
        spec.closedResult = kResultOk;
        break;
    }
    // The last of the tests that holds wins: so 64 beats the others, and 16 with 32 is the exclamation.
    if (Has(style, kStyleCritical)) spec.icon = MessageIcon::Critical;
    if (Has(style, kStyleQuestion)) spec.icon = MessageIcon::Question;
    if (Has(style, kStyleExclamation)) spec.icon = MessageIcon::Exclamation;
    if (Has(style, kStyleInformation)) spec.icon = MessageIcon::Information;
    int focused = 0;
    if (Has(style, kStyleDefaultButton2)) focused = 1;
    if (Has(style, kStyleDefaultButton3)) focused = 2;
    if (Has(style, kStyleDefaultButton2 | kStyleDefaultButton3)) focused = 3;
    spec.defaultButton = focused < static_cast<int>(spec.buttons.size()) ? focused : 0;
    return spec;
}

int DefaultButtonResult(int style) {
    const MessageBoxSpec spec = MessageBoxSpecOf(style);
    return spec.buttons[spec.defaultButton].result;
}

int ResultOfAccessKey(const MessageBoxSpec& spec, char key) {
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    for (const MessageButton& button : spec.buttons) {
        const auto at = button.caption.find('&');
        if (at == std::string::npos || at + 1 >= button.caption.size()) continue;
        if (std::tolower(static_cast<unsigned char>(button.caption[at + 1])) == wanted) return button.result;
    }
    return kResultNone;
}

} // namespace velmora
