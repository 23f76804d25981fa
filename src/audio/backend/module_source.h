// A tracker module (MOD, XM, IT, S3M, MO3, ...) rendered by libopenmpt.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct openmpt_module;
struct openmpt_module_ext;

namespace velmora {

class ModuleSource {
public:
    // Nothing when libopenmpt does not recognise the bytes. flags: the kAudioModule* load flags.
    static std::unique_ptr<ModuleSource> Open(const std::vector<uint8_t>& bytes, uint32_t flags);
    ~ModuleSource();
    ModuleSource(const ModuleSource&) = delete;
    ModuleSource& operator=(const ModuleSource&) = delete;

    // Renders up to `frames` frames at `renderRate`; returns fewer once the song has ended (and then 0).
    // With the stop-at-backwards-jump flag the song ends where it would jump back. Never allocates.
    size_t Render(float* interleavedStereo, size_t frames, int renderRate);

    void SetOrderRow(int order, int row); // a jump the player asked for: not a backwards jump of the song
    void SetSeconds(double seconds);
    double PositionSeconds() const;
    double LengthSeconds() const { return lengthSeconds_; }
    int Order() const;
    int Row() const;
    int OrderCount() const;
    bool Ended() const { return ended_; }

    double Bpm() const { return bpm_; }
    void SetBpm(double bpm); // applied as a tempo factor against the song's initial tempo

    const std::string& Name() const { return name_; }
    const std::string& Message() const { return message_; } // lines separated by CR

private:
    ModuleSource() = default;
    void ForgetProgress();

    openmpt_module_ext* extended_ = nullptr;
    openmpt_module* module_ = nullptr;
    int (*setTempoFactor_)(openmpt_module_ext*, double) = nullptr;
    bool stopAtBackwardsJump_ = false;
    bool ended_ = false;
    int lastOrder_ = 0, lastRow_ = 0;
    double initialBpm_ = 125, bpm_ = 125;
    double lengthSeconds_ = 0;
    std::string name_, message_;
};

} // namespace velmora
