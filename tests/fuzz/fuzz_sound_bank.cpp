// libFuzzer entry for the sound bank directory (built by scripts/fuzz).
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora::fuzz::ReadSoundBank(data, size);
    return 0;
}
