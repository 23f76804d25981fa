/*
 * Runs a program with QProcess and waits in 20 ms steps, handling window events between them,
 * until it exits by itself, runs past limits.timeoutMs or limits.stop returns true. In the last
 * two cases the whole process group is killed, then the process itself, and the result says ended,
 * with no exit code.
 */
#include "online/process_runner_qt.h"

#include <QProcess>
#include <csignal>
#include <unistd.h>

#include "core/game.h"

namespace velmora {
namespace {
constexpr int kPollMs = 20;
constexpr int kEndWaitMs = 2000;
} // namespace

RunResult QtProcessRunner::RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                      const RunLimits& limits) {
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    // The program gets a process group of its own, so that ending it also ends whatever it started.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QString::fromStdString(program.string()), list);
    RunResult result;
    // A program that never starts gives a result with started and ended both false and no exit
    // code.
    if (!process.waitForStarted()) return result;
    result.started = true;
    const uint32_t start = game_.clock.TickCount();
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(kPollMs)) {
        game_.frontend.ProcessEvents();
        const bool tooLong = game_.clock.TickCount() - start > limits.timeoutMs;
        if (tooLong || (limits.stop && limits.stop())) {
            ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
            process.kill();
            process.waitForFinished(kEndWaitMs);
            result.ended = true;
            return result;
        }
    }
    // A crash leaves exitCode empty, so only a program that ended by itself reports one.
    if (process.exitStatus() == QProcess::NormalExit) result.exitCode = process.exitCode();
    return result;
}

} // namespace velmora
