#pragma once
// Vectorised code of other libraries (the drawing layer's among them) can
// leave the upper halves of the processor's vector registers in use. While
// they are, every switch between our code and the maths library's
// vector-encoded routines costs on the order of a hundred nanoseconds on
// processors that keep that state apart: a logarithm per point then takes
// some twenty times as long. Routines that call the maths library in a loop
// clear that state first; clearing costs about a cycle.

namespace korvan::sys {

// Marks the upper halves of the vector registers unused, on processors
// that have them; does nothing elsewhere.
void ClearUpperVectorState();

} // namespace korvan::sys
