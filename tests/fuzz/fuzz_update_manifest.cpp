// libFuzzer entry for the update manifest reader (built by scripts/fuzz).
#include "fuzz/online_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora::fuzz::ReadUpdateManifest(data, size);
    return 0;
}
