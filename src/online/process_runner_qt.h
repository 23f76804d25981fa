// Running the updater with QProcess: a program and its arguments, waited for while window events run, and
// ended when it takes too long or the player asks.
#pragma once

#include "online/process_runner.h"

namespace velmora {

class Game;

class QtProcessRunner final : public ProcessRunner {
public:
    explicit QtProcessRunner(Game& game) : game_(game) {}
    RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const RunLimits& limits) override;

private:
    Game& game_;
};

} // namespace velmora
