// Starting another program: always a program and its arguments, never a command line for a shell.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct RunLimits {
    uint32_t timeoutMs = 60000; // a program still running after this long is ended
    std::function<bool()> stop; // asked now and then; true ends the program at once (the player's Escape)
};

struct RunResult {
    bool started = false;
    bool ended = false;          // ended by the time limit or the stop request, not by itself
    std::optional<int> exitCode; // when it ended by itself
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Runs the program and waits for it while window events go on, at most as long as the limits allow.
    virtual RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                 const RunLimits& limits) = 0;
};

} // namespace velmora
