// Small text helpers shared by every reader of names and values.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The text without the given characters at either end (by default blanks only: the padding of
// fixed-length names).
std::string_view TrimView(std::string_view text, std::string_view blanks = " ");
std::string Trim(std::string_view text, std::string_view blanks = " ");

} // namespace velmora
