#include "core/startup_log.h"

namespace velmora {

bool StartupLog::Open(const std::filesystem::path& dataFolder) {
    Close();
    file_.open(dataFolder / "start.log", std::ios::out | std::ios::trunc | std::ios::binary);
    return file_.is_open();
}

void StartupLog::Close() {
    if (file_.is_open()) file_.close();
}

void StartupLog::Write(const std::string& line) {
    if (windowSink_) windowSink_(line);
    if (file_.is_open()) {
        // Flushed per line so that the file tells how far a crashed start got.
        file_ << line << '\n';
        file_.flush();
    }
}

} // namespace velmora
