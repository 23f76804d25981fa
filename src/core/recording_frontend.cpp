/*
 * Stores each message and manager text in messages instead of showing it.
 */
#include "core/recording_frontend.h"

#include "shell/message_style.h"

namespace velmora {

int RecordingFrontend::ShowMessage(const std::string& prompt, int style, const std::string& title) {
    messages.push_back({"message", title, prompt, style});
    // A nonzero forcedAnswer takes the place of the style's default button.
    return forcedAnswer != 0 ? forcedAnswer : DefaultButtonResult(style);
}

void RecordingFrontend::ShowManager(const std::string& text, int mood, int, bool) {
    messages.push_back({"manager", "", text, mood});
}

} // namespace velmora
