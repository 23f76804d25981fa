// libFuzzer entry for the reader of window outlines (built by scripts/fuzz).
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora::fuzz::ReadRegion(data, size);
    return 0;
}
