#pragma once
// Preset images for tests that follow bytes through transfers and files:
// every byte tells its seed and its place, yet each ranged field holds a
// value its range allows, so the editor accepts the image as any preset.

#include "tests/support/UnitFrames.h"

namespace korvan::test {

// A stored preset: image byte 0 marks its slot used; the rest is the
// pattern of `seed`, each ranged field folded into its range.
Bytes StoredPatternImage(int seed);

} // namespace korvan::test
