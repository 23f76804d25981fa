// The player's words for a failed file operation: a German reason and the error number the game's
// messages show beside it ("... (Fehler 70)").
#pragma once

#include <string>
#include <system_error>

namespace velmora {

// For "Beim ... trat ein Fehler auf:" and the save and load errors.
std::string FileErrorText(const std::error_code& error);
// The classic file error numbers: 53 not found, 58 exists, 61 disk full, 70 access denied, 76 path
// not found, 57 device error, 52 bad name, 75 any other access error.
int FileErrorNumber(const std::error_code& error);

} // namespace velmora
