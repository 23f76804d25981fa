#include "launchers/detached_start.h"

#include <csignal>
#include <spawn.h>
#include <string>
#include <vector>

extern char** environ;

namespace velmora {

namespace {

// Owns the attributes of one start: a new session, an empty signal mask and default handling for every
// signal, whatever the launcher itself inherited (a desktop or shell may have blocked or ignored some).
class SpawnAttributes {
public:
    SpawnAttributes() {
        posix_spawnattr_init(&attributes_);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes_, &none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigdefault(&attributes_, &all);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

} // namespace

bool StartDetached(const LaunchCommand& command) {
    std::string program = command.program.string();
    std::vector<std::string> arguments = command.arguments;
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const SpawnAttributes attributes;
    pid_t child = 0;
    const int failure = command.searchPath
                            ? posix_spawnp(&child, program.c_str(), nullptr, attributes.get(), argv.data(), environ)
                            : posix_spawn(&child, program.c_str(), nullptr, attributes.get(), argv.data(), environ);
    return failure == 0;
}

} // namespace velmora
