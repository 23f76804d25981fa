#include "base/message_style.h"

namespace velmora {

int DefaultButtonResult(int style) {
    static const int kButtons[6][3] = {
        {kResultOk, kResultOk, kResultOk},           {kResultOk, kResultCancel, kResultCancel},
        {kResultAbort, kResultRetry, kResultIgnore}, {kResultYes, kResultNo, kResultCancel},
        {kResultYes, kResultNo, kResultNo},          {kResultRetry, kResultCancel, kResultCancel},
    };
    const int set = style & 7;
    const int focused = (style >> 8) & 3;
    if (set > 5 || focused > 2) return kResultOk;
    return kButtons[set][focused];
}

} // namespace velmora
