#pragma once
// What every harness in this folder defines: libFuzzer's entry point, fed
// the raw bytes of one stream or file. A harness returns 0 for any input it
// survives; a fault it finds in a parser's promises stops the program
// (FuzzCheck), as a sanitizer finding does.

#include "platform/text/Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <type_traits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Optional: set-up run once before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

// Marks harness code whose paths follow the timing of threads, not the
// input (waiting for them to come to rest): libFuzzer is not shown its
// edges, which would make an input look new only because it ran slower.
#if defined(__clang__)
#define FUZZ_UNCOVERED __attribute__((no_sanitize("coverage")))
#else
#define FUZZ_UNCOVERED
#endif

#define FuzzCheck(condition)                                                                                 \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: promise broken: %s\n", __FILE__, __LINE__, #condition);             \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// What a typed-entry parser gives, or nothing for a text it refuses by
// raising the conversion error (a text of number characters that is no
// number); any other exception escapes and stops the program.
template <class Parse> auto ReadOrConversionError(Parse&& parse) -> std::invoke_result_t<Parse&> {
    try {
        return parse();
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}
