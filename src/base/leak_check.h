// Under LeakSanitizer the leak check runs where a program calls this, at the end of its main, while the
// libraries' own threads and globals still stand: torn down at exit, Qt's D-Bus thread can leave its thread
// data to nobody for a moment, and the check at exit would blame it. Leaks of the program's own are found
// the same. Without the sanitizer this does nothing.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace velmora {

inline void CheckLeaksBeforeExit() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

} // namespace velmora
