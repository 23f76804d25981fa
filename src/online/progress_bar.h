// The download's progress bar: how full it is and where its percent text stands.
#pragma once

#include <cmath>
#include <cstdint>

namespace velmora {

struct ProgressBar {
    int percent = 0;   // 0 … 100
    int fillWidth = 0; // the dark blue part, in pixels; 0 draws neither bar nor text
};

// A value clamped to minimum … maximum; without a known maximum the bar counts as full.
inline ProgressBar ProgressFor(int64_t value, int64_t minimum, int64_t maximum, int width) {
    if (value < minimum) value = minimum;
    if (value > maximum) value = maximum;
    ProgressBar bar;
    bar.percent = maximum >= 1 ? static_cast<int>(std::floor(static_cast<double>(value) / maximum * 100 + 0.5)) : 100;
    if (value > 0) bar.fillWidth = static_cast<int>(std::nearbyint(width / 100.0 * bar.percent));
    return bar;
}

} // namespace velmora
