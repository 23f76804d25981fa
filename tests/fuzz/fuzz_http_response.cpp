// libFuzzer entry for the http response reader (built by scripts/fuzz).
#include "fuzz/online_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmora::fuzz::ReadHttpResponse(data, size);
    return 0;
}
