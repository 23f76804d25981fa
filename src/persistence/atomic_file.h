// Replacing a file without ever destroying the previous one: the new content goes to a temporary
// file, which is flushed to disk and then renamed over the target in one step.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

// False with a description when any step fails; the target is then as it was.
bool WriteFileAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                         std::string_view content, std::string& error);

} // namespace velmora
