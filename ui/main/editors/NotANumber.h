#pragma once
// The framework's conversion error for a typed text that passes an entry's
// character checks but is still no number.

#include <string_view>

namespace korvan::editors {

[[noreturn]] void RaiseNotANumber(std::string_view text);

} // namespace korvan::editors
