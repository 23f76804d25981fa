// The one body of the three launchers; the build picks the launcher with VELMORA_LAUNCHER (Portable, Safe
// or Readme). A launcher starts its program and ends at once with code 0, whatever came of the start:
// the player sees the game or the read-me, or nothing, never a message from the launcher.
#include <cstdio>
#include <cstring>

#include "core/folders.h"
#include "launchers/detached_start.h"
#include "launchers/launcher_table.h"

namespace {

bool AskedForVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const velmora::LauncherData& launcher = velmora::LauncherFor(velmora::LauncherKind::VELMORA_LAUNCHER);
    if (AskedForVersion(argc, argv)) {
        std::fputs(velmora::VersionText(launcher).c_str(), stdout);
        return 0;
    }
    try {
        velmora::StartDetached(velmora::PlanLaunch(launcher, velmora::ExecutableFolder()));
    } catch (...) {
        // Nothing to report: a launcher has no window and no say.
    }
    return 0;
}
