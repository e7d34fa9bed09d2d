/*
 * On x86 this issues vzeroupper only when the processor reports AVX; other targets get an empty
 * function.
 */
#include "platform/sys/VectorState.h"

namespace korvan::sys {

#if defined(__x86_64__) || defined(__i386__)

namespace {

__attribute__((target("avx"))) void ZeroUpperHalves() {
    __builtin_ia32_vzeroupper();
}

bool HasUpperHalves() {
    // Queried once; later calls read the cached flag.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}

} // namespace

void ClearUpperVectorState() {
    if (HasUpperHalves())
        ZeroUpperHalves();
}

#else

void ClearUpperVectorState() {}

#endif

} // namespace korvan::sys
