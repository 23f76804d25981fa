// Starting another program: always a program and its arguments, never a command line for a shell.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Runs the program and waits for it while window events go on; its exit code, or nothing when it
    // could not be started.
    virtual std::optional<int> RunAndWait(const std::filesystem::path& program,
                                          const std::vector<std::string>& arguments) = 0;
};

} // namespace velmora
