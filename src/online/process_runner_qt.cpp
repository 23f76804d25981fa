#include "online/process_runner_qt.h"

#include <QProcess>

#include "core/game.h"

namespace velmora {
namespace {
constexpr int kPollMs = 20;
} // namespace

std::optional<int> QtProcessRunner::RunAndWait(const std::filesystem::path& program,
                                               const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    process.start(QString::fromStdString(program.string()), list);
    if (!process.waitForStarted()) return std::nullopt;
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(kPollMs))
        game_.frontend.ProcessEvents();
    if (process.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return process.exitCode();
}

} // namespace velmora
