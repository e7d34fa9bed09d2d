#pragma once
// What this process holds in memory, as the system reports it.

namespace korvan::sys {

// The resident set of this process in KiB (VmRSS), 0 when unknown.
long ResidentKiB();

// Gives the pages of freed heap memory back to the system: what a burst of
// work (the start-up, a unit's read) freed stays resident otherwise.
void ReturnFreeMemory();

} // namespace korvan::sys
