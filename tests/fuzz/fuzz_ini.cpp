// libFuzzer entry for the ini reader (built by scripts/fuzz).
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora::fuzz::ReadIni(data, size);
    return 0;
}
