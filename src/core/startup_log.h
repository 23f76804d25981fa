// The start-up log: status lines of the program itself, shown in the start-up window while the
// program starts and written to "start.log" in the data folder for the whole run.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

class StartupLog {
public:
    // Creates "start.log" anew in the data folder; a failure leaves the log without a file.
    bool Open(const std::filesystem::path& dataFolder);
    void Close();
    // Writes one line to the file, and to the start-up window while it listens.
    void Write(const std::string& line);
    // The start-up window's list; cleared when start-up has finished.
    void SetWindowSink(std::function<void(const std::string&)> sink) { windowSink_ = std::move(sink); }
    bool IsOpen() const { return file_.is_open(); }

private:
    std::ofstream file_;
    std::function<void(const std::string&)> windowSink_;
};

} // namespace velmora
