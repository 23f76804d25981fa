// libFuzzer entry for the reader of the television's programme files and their scripts (built by scripts/fuzz).
#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora::fuzz::ReadProgramme(data, size);
    return 0;
}
