/*
 * Turns a std::error_code into the German reason and the classic error number shown for a failed
 * file operation. Both functions test std::errc conditions in order, so the first match decides;
 * anything unmatched gets a generic text with the code and the system message, or the number 75.
 */
#include "base/file_error.h"

namespace velmora {

std::string FileErrorText(const std::error_code& error) {
    // Comparing with std::errc goes through error conditions, so a platform code matches when its
    // category maps it to that condition.
    if (error == std::errc::no_such_file_or_directory) return "Datei nicht gefunden";
    if (error == std::errc::not_a_directory) return "Pfad nicht gefunden";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "Zugriff verweigert";
    if (error == std::errc::file_exists) return "Datei existiert bereits";
    if (error == std::errc::is_a_directory) return "Unter diesem Namen gibt es bereits einen Ordner";
    if (error == std::errc::directory_not_empty) return "Der Ordner ist nicht leer";
    if (error == std::errc::read_only_file_system) return "Der Datenträger ist schreibgeschützt";
    if (error == std::errc::no_space_on_device) return "Der Datenträger ist voll";
    if (error == std::errc::filename_too_long) return "Der Dateiname ist zu lang";
    if (error == std::errc::device_or_resource_busy) return "Die Datei wird gerade verwendet";
    if (error == std::errc::cross_device_link) return "Die Datei liegt auf einem anderen Datenträger";
    if (error == std::errc::io_error) return "Lese- oder Schreibfehler auf dem Datenträger";
    // Anything rarer keeps the system's own words, with the number for a bug report.
    return "Dateifehler " + std::to_string(error.value()) + " (" + error.message() + ")";
}

int FileErrorNumber(const std::error_code& error) {
    if (error == std::errc::no_such_file_or_directory) return 53;
    if (error == std::errc::file_exists) return 58;
    if (error == std::errc::no_space_on_device) return 61;
    // A read-only disk shares number 70 with access denied, while FileErrorText gives it its own
    // words.
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system)
        return 70;
    if (error == std::errc::not_a_directory) return 76;
    if (error == std::errc::io_error) return 57;
    if (error == std::errc::filename_too_long) return 52;
    return 75;
}

} // namespace velmora
