/*
 * Reads, writes and judges the three-line update manifest. ParseUpdateManifest takes the lines in
 * a fixed order through TakeLine, then requires the version to split through VersionParts and the
 * expiry to pass ParseIsoDate. UpdateManifestText writes the same form back, so a parsed manifest
 * gives text that parses to an equal one. CheckUpdateManifest tests product, expiry and version in
 * that order and returns the first refusal, with a German message that uses GermanDate for the
 * date.
 */
#include "online/update_manifest.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace velmora {
namespace {

constexpr std::string_view kProductKey = "product=";
constexpr std::string_view kVersionKey = "version=";
constexpr std::string_view kExpiresKey = "expires=";
constexpr std::size_t kMaxVersionParts = 4;
// Six digits keep each number at most 999999, well inside long, so from_chars in VersionParts
// cannot overflow.
constexpr std::size_t kMaxPartDigits = 6;

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The numbers of a version, or nothing when it is not one to four groups of digits joined by ".".
std::optional<std::vector<long>> VersionParts(std::string_view version) {
    std::vector<long> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        const std::string_view part = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // Empty parts, as in "1..2" or "1.", fail AllDigits, and the size test refuses a fifth
        // part before it is read. For "1.4.0" the loop reads 1 at 0, then 4 at 2, then the last
        // part "0", which has no dot and returns {1, 4, 0}.
        if (!AllDigits(part) || part.size() > kMaxPartDigits || parts.size() == kMaxVersionParts) return std::nullopt;
        long value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

bool LeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12 here, which ParseIsoDate checks before calling. February has 29 days
    // in 2024 and 2000 but 28 in 1900.
    return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

int Number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// One "key=value" line at the start of text; the value, and text moved past the line's LF.
std::optional<std::string_view> TakeLine(std::string_view& text, std::string_view key) {
    const std::size_t end = text.find('\n');
    // A last line without its LF is refused, and so is a line for another key, which is how the
    // keys' order is enforced.
    if (end == std::string_view::npos || !text.starts_with(key)) return std::nullopt;
    const std::string_view value = text.substr(key.size(), end - key.size());
    // The text moves on even when the value is then refused; callers stop at the first nothing
    // anyway.
    text.remove_prefix(end + 1);
    // Only printable ASCII without space passes. CR, tab, space and bytes from 127 upward are
    // refused, whether char is signed or not.
    if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 127; }))
        return std::nullopt;
    return value;
}

long DateNumber(const CalendarDate& date) {
    // Packs a date as yyyymmdd, so 2026-06-30 becomes 20260630 and a later valid date always gives
    // a larger number.
    return (static_cast<long>(date.year) * 100 + date.month) * 100 + date.day;
}

} // namespace

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
    // Exactly "yyyy-mm-dd": "2026-6-30" already fails the length test.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::string_view year = text.substr(0, 4), month = text.substr(5, 2), day = text.substr(8, 2);
    if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return std::nullopt;
    CalendarDate date{Number(year), Number(month), Number(day)};
    // Year 0000 and impossible days such as 2023-02-29 are refused here.
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

std::string GermanDate(const CalendarDate& date) {
    char text[16];
    // A four-digit year gives 10 characters plus the terminator, inside the 16 bytes.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

int CompareVersions(std::string_view a, std::string_view b) {
    // A version that does not parse compares as if it had no numbers, that is as all zeros, so "x"
    // equals "0".
    const auto left = VersionParts(a), right = VersionParts(b);
    const std::vector<long> none;
    const std::vector<long>& l = left ? *left : none;
    const std::vector<long>& r = right ? *right : none;
    for (std::size_t i = 0; i < std::max(l.size(), r.size()); ++i) {
        // Missing numbers count as 0, so "1.4" equals "1.4.0". Comparing "1.4.0" with "1.3.12"
        // stops at 4 > 3 and gives 1.
        const long x = i < l.size() ? l[i] : 0, y = i < r.size() ? r[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<UpdateManifest> ParseUpdateManifest(std::string_view text) {
    const auto product = TakeLine(text, kProductKey);
    // Each line is read only when the one before it was.
    const auto version = product ? TakeLine(text, kVersionKey) : std::nullopt;
    const auto expires = version ? TakeLine(text, kExpiresKey) : std::nullopt;
    // Anything after the third LF, even an empty line, leaves text non-empty and refuses the
    // manifest.
    if (!expires || !text.empty() || !VersionParts(*version)) return std::nullopt;
    const auto date = ParseIsoDate(*expires);
    if (!date) return std::nullopt;
    return UpdateManifest{std::string(*product), std::string(*version), *date};
}

std::string UpdateManifestText(const UpdateManifest& manifest) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", manifest.expires.year, manifest.expires.month,
                  manifest.expires.day);
    // Every line ends with LF, as ParseUpdateManifest requires of the last one too.
    return std::string(kProductKey) + manifest.product + "\n" + std::string(kVersionKey) + manifest.version + "\n" +
           std::string(kExpiresKey) + date + "\n";
}

ManifestCheck CheckUpdateManifest(const UpdateManifest& manifest, std::string_view runningVersion,
                                  const CalendarDate& today) {
    if (manifest.product != kUpdateProduct) return {false, false, "Das Update ist nicht für Velmora bestimmt."};
    // The expiry day itself still passes; only a later day refuses.
    if (DateNumber(today) > DateNumber(manifest.expires))
        return {false, false, "Das Update war nur bis zum " + GermanDate(manifest.expires) + " gültig."};
    const int order = CompareVersions(manifest.version, runningVersion);
    // current is set only for an equal version, so the caller can tell "already installed" from a
    // real refusal.
    if (order == 0)
        return {false, true, "Das Update enthält die Version " + manifest.version + ", die bereits installiert ist."};
    if (order < 0)
        return {false, false,
                "Das Update enthält die ältere Version " + manifest.version + " (installiert ist " +
                    std::string(runningVersion) + ")."};
    return {true, false, ""};
}

} // namespace velmora
