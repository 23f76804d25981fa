/*
 * Joins a build description's fields into one pipe-separated text, writing the price with up to 15
 * significant digits and no trailing zeros (1500, not 1500.000000).
 */
#include "core/build_state.h"

#include <cstdio>
#include <sstream>

namespace velmora {

std::string BuildDescription::Text() const {
    char priceText[64];
    std::snprintf(priceText, sizeof priceText, "%.15g", price);
    std::ostringstream out;
    out << minutes << '|' << graphic << '|' << code << '|' << lowest << '|' << highest << '|' << priceText << '|'
        << width << '|' << height;
    return out.str();
}

} // namespace velmora
