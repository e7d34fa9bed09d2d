#include "platform/sys/VectorState.h"

#include <gtest/gtest.h>

#if defined(__x86_64__)

#include <cpuid.h>

namespace {

// Bit 2 of the in-use state: the upper halves of the vector registers.
constexpr unsigned long long kUpperHalves = 1ull << 2;

bool CanReadInUseState() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __builtin_cpu_supports("avx") && __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & 4u) != 0;
}

unsigned long long InUseState() {
    unsigned lo = 0, hi = 0;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (static_cast<unsigned long long>(hi) << 32) | lo;
}

// What a vectorised routine that does not clean up leaves behind.
__attribute__((target("avx"))) void FillUpperHalves() {
    asm volatile("vcmpps $15, %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
}

TEST(VectorState, ClearingLeavesTheUpperHalvesUnused) {
    if (!CanReadInUseState())
        GTEST_SKIP() << "the processor does not report which register state is in use";
    FillUpperHalves();
    const unsigned long long filled = InUseState();
    korvan::sys::ClearUpperVectorState();
    const unsigned long long cleared = InUseState();
    EXPECT_NE(filled & kUpperHalves, 0u);
    EXPECT_EQ(cleared & kUpperHalves, 0u);
}

} // namespace

#endif
