// The manifest of an update archive: which product it is for, which version it installs and until when it
// may be installed. It travels signed with the archive, so an archive we once signed cannot be served again
// later to put an older version back, or long after we stopped offering it.
//
// Its text is three lines, each ended by LF, in this order and nothing else:
//   product=Velmora
//   version=1.4.0          (one to four numbers, joined by ".")
//   expires=2026-06-30     (the last day on which the game installs it)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"

namespace velmora {

inline constexpr std::string_view kUpdateProduct = "Velmora";

struct UpdateManifest {
    std::string product;
    std::string version;
    CalendarDate expires;
    bool operator==(const UpdateManifest& other) const {
        return product == other.product && version == other.version && expires.year == other.expires.year &&
               expires.month == other.expires.month && expires.day == other.expires.day;
    }
};

// Nothing unless the text is exactly the three lines above with a well-formed version and a real date.
std::optional<UpdateManifest> ParseUpdateManifest(std::string_view text);
std::string UpdateManifestText(const UpdateManifest& manifest);
// "1.4.0" compared number by number with "1.3.12"; missing numbers count as 0. Negative, 0 or positive.
int CompareVersions(std::string_view a, std::string_view b);
// "2026-06-30".
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
// "30.06.2026", as the player reads a date.
std::string GermanDate(const CalendarDate& date);

struct ManifestCheck {
    bool ok = false;
    bool current = false; // refused only because the running version is the same
    std::string error;    // German, for the log and the player
};

// Whether the game, at this version and on this day, may install what the manifest describes.
ManifestCheck CheckUpdateManifest(const UpdateManifest& manifest, std::string_view runningVersion,
                                  const CalendarDate& today);

} // namespace velmora
