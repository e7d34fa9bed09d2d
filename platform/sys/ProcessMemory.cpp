/*
 * Reads the resident size from /proc/self/status; freed heap pages go back to the system only
 * under glibc.
 */
#include "platform/sys/ProcessMemory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <fstream>
#include <string>

namespace korvan::sys {

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // strtol skips the spaces after the six-character "VmRSS:" tag and stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace korvan::sys
