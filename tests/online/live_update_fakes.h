// The live update's outside world for the tests: a verifier that takes every well-formed signature, the
// start-up window's connection panel, an updater that answers as the test says, and signed archives with
// the manifest the test chooses.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/live_update.h"
#include "online/process_runner.h"
#include "online/update_signature.h"

namespace velmora::testing {

// The cryptography is tested with the real library elsewhere; here every well-formed signature counts.
class TagVerifier final : public SignatureVerifier {
public:
    bool Verify(std::string_view, const Ed25519Signature&, const Ed25519PublicKey&) override { return true; }
};

class RecordingScreen final : public LiveUpdateScreen {
public:
    std::vector<std::string> shown;
    bool escape = false;
    void Open(bool player) override { shown.push_back(player ? "open player" : "open startup"); }
    void Close(bool player) override { shown.push_back(player ? "close player" : "close startup"); }
    void ShowConnect(const std::string& text) override { shown.push_back(text); }
    void ShowProgress(int64_t, int64_t) override {}
    bool Aborted() override { return escape; }
};

// The updater: records its calls and, when asked to check, writes the answer the test chose; or behaves as
// the test's function says.
class FakeUpdater final : public ProcessRunner {
public:
    std::vector<std::vector<std::string>> calls;
    std::optional<std::string> answer;
    std::filesystem::path answerFile;
    std::function<RunResult(const RunLimits&)> behaviour;
    RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const RunLimits& limits) override {
        std::vector<std::string> call{program.filename().string()};
        call.insert(call.end(), arguments.begin(), arguments.end());
        calls.push_back(call);
        if (answer) std::ofstream(answerFile) << *answer;
        if (behaviour) return behaviour(limits);
        return {true, false, 0};
    }
};

// An archive (an end record alone unless given) signed with a manifest for that version and last day.
inline std::string SignedArchive(const std::string& version = "99.0", const std::string& expires = "2099-12-31",
                                 const std::string& archive = std::string("PK\x05\x06", 4) + std::string(18, '\0')) {
    const std::string manifest = "product=Velmora\nversion=" + version + "\nexpires=" + expires + "\n";
    return AttachSignature(archive, manifest, Ed25519Signature{});
}

} // namespace velmora::testing
