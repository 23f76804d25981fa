// Text at the Windows boundary: Windows-1252 <-> UTF-8, character counting and case folding of UTF-8 text,
// and the decimal-number scanner behind the game's text-to-number conversions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Every byte has a UTF-8 form. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 control with the same number, as Windows does, so they survive a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 form become '?'; so does each malformed UTF-8 sequence (one '?' per maximal
// ill-formed subsequence, the Unicode recommendation).
std::string Utf8ToCp1252(std::string_view utf8);

// Characters, not bytes. A malformed sequence counts as one character and is kept byte for byte by Utf8Left.
std::size_t Utf8Length(std::string_view utf8);
// Byte offset where character number `chars` (0-based) starts; the text's size when it has fewer characters.
std::size_t Utf8Offset(std::string_view utf8, std::size_t chars);
std::string Utf8Left(std::string_view utf8, std::size_t chars);

// Folds A-Z and the Latin-1 capitals U+00C0..U+00DE (except the multiplication sign U+00D7); everything else,
// malformed bytes included, is kept.
std::string Utf8ToLower(std::string_view utf8);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace velmora
