/*
 * Cuts the given characters off both ends of a text, as a view or as an owned copy.
 */
#include "base/text.h"

namespace velmora {

std::string_view TrimView(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    // Nothing but blanks: empty.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Trim(std::string_view text, std::string_view blanks) {
    return std::string(TrimView(text, blanks));
}

} // namespace velmora
