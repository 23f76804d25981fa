/*
 * Records each message box, manager text and star inspection page as a ShownMessage, in the order
 * shown, and answers message boxes with forcedAnswer or the style's default button.
 */
#include "sim/recording_frontend.h"

#include "base/message_style.h"
#include "day/star_inspection.h"

namespace velmora {

int RecordingFrontend::ShowMessage(const std::string& prompt, int style, const std::string& title) {
    messages.push_back({"message", title, prompt, style});
    // 0 means no forced answer, so 0 itself cannot be forced.
    return forcedAnswer != 0 ? forcedAnswer : DefaultButtonResult(style);
}

void RecordingFrontend::ShowManager(const std::string& text, ManagerMood mood, ManagerButton, bool) {
    messages.push_back({"manager", "", text, static_cast<int>(mood)});
}

void RecordingFrontend::RunStarInspectionWindow() {
    ++starInspectionsOpened;
    // The counter rises even when inspections are not clicked through.
    if (!inspectionGame_) return;
    RunStarInspectionToEnd(*inspectionGame_, [this](const std::string& title, const std::string& text) {
        messages.push_back({"inspection", title, text, 0});
    });
}

} // namespace velmora
