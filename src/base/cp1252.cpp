// Windows-1252 <-> UTF-8 and the small UTF-8 helpers the game's texts need.
#include "base/cp1252.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace velmora {
namespace {

// 0x80..0x9F; the rest of Windows-1252 equals Latin-1. Undefined bytes keep their own C1 code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Lies above U+10FFFF, so it can never collide with a decoded code point.
constexpr char32_t kMalformed = 0xFFFFFFFF;

// One decoding step: length is at least 1 even on bad input, so every caller's loop advances.
struct Decoded {
    char32_t codePoint; // kMalformed for an ill-formed subsequence
    std::size_t length; // bytes consumed, at least 1
};

bool InRange(unsigned char c, unsigned char lo, unsigned char hi) {
    return c >= lo && c <= hi;
}

// Strict decoding (no overlongs, surrogates or values above U+10FFFF). A malformed sequence consumes its maximal
// ill-formed subsequence, so callers replace it by exactly one character.
Decoded DecodeAt(std::string_view s, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) return {lead, 1};
    std::size_t need = 0;
    // The narrowed first-continuation range does the strict checks: E0 needs A0 or more (no
    // overlongs), ED stops at 9F (no surrogates), F0 needs 90 or more and F4 stops at 8F (nothing
    // above U+10FFFF).
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the first continuation byte
    char32_t cp = 0;
    // C0 and C1 could only start overlong two-byte forms, so they, F5..FF and stray continuation
    // bytes all take the one-byte malformed branch.
    if (InRange(lead, 0xC2, 0xDF)) {
        need = 1, cp = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        need = 2, cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        need = 3, cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return {kMalformed, 1};
    }
    std::size_t used = 1;
    // The increment resets lo and hi, so the narrowed range binds only the first continuation
    // byte.
    for (std::size_t i = 0; i < need; ++i, lo = 0x80, hi = 0xBF) {
        // Bytes already accepted belong to the ill-formed subsequence: E2 82 at the end of the
        // text gives {kMalformed, 2}.
        if (pos + used >= s.size()) return {kMalformed, used};
        const auto c = static_cast<unsigned char>(s[pos + used]);
        // The rejected byte is not consumed and starts the next step: E2 41 gives {kMalformed, 1},
        // then 'A'.
        if (!InRange(c, lo, hi)) return {kMalformed, used};
        // For E2 82 AC the value runs 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
        ++used;
    }
    return {cp, used};
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Latin-1-equal code points pass through; others are searched in the table, whose index gives the
// byte: U+20AC becomes 0x80, and the C1 code points of the undefined bytes map back to themselves.
char ToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    const auto it = std::find(kHighControls.begin(), kHighControls.end(), cp);
    if (it == kHighControls.end()) return '?';
    return static_cast<char>(0x80 + (it - kHighControls.begin()));
}

// Adding 0x20 lowers A-Z and U+00C0..U+00DE, so U+00C4 becomes U+00E4; U+00D7 is skipped because
// it has no lowercase.
char32_t FoldCase(char32_t cp) {
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) return cp + 0x20;
    return cp;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // Each byte gives exactly one code point, so the reserve is only a lower bound (up to
        // three output bytes per input byte).
        AppendUtf8(out, (c >= 0x80 && c < 0xA0) ? kHighControls[c - 0x80] : c);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded d = DecodeAt(utf8, pos);
        // d.length spans the whole maximal ill-formed subsequence, so each one yields a single
        // '?'.
        out += d.codePoint == kMalformed ? '?' : ToCp1252(d.codePoint);
        pos += d.length;
    }
    return out;
}

// Stops at the end of the text, so a count past it gives utf8.size(); a count of zero gives 0.
std::size_t Utf8Offset(std::string_view utf8, std::size_t chars) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < chars && pos < utf8.size(); ++n)
        pos += DecodeAt(utf8, pos).length;
    return pos;
}

// Steps exactly as Utf8Offset does, so Utf8Offset(s, Utf8Length(s)) equals s.size().
std::size_t Utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count)
        pos += DecodeAt(utf8, pos).length;
    return count;
}

std::string Utf8Left(std::string_view utf8, std::size_t chars) {
    return std::string(utf8.substr(0, Utf8Offset(utf8, chars)));
}

std::string Utf8ToLower(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded d = DecodeAt(utf8, pos);
        if (d.codePoint == kMalformed) {
            // Copied as they are, so lowercasing never loses bytes.
            out += utf8.substr(pos, d.length);
        } else {
            AppendUtf8(out, FoldCase(d.codePoint)); // folding never leaves the two-byte range
        }
        pos += d.length;
    }
    return out;
}

// Walks both texts one character at a time without building folded copies.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const Decoded x = DecodeAt(a, i);
        const Decoded y = DecodeAt(b, j);
        if (x.codePoint == kMalformed || y.codePoint == kMalformed) {
            // Malformed bytes only ever equal the very same bytes.
            if (a.substr(i, x.length) != b.substr(j, y.length)) return false;
        } else if (FoldCase(x.codePoint) != FoldCase(y.codePoint)) {
            return false;
        }
        i += x.length;
        j += y.length;
    }
    // Both must end together: "ab" against "abc" leaves j short of b.size() and gives false.
    return i == a.size() && j == b.size();
}

} // namespace velmora
