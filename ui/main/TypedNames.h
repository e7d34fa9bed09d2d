#pragma once
// A name the user typed (a preset's, a channel's) on one of the main
// window's labels. It shows as typed: an '&' in it is one of its characters,
// not the mark of an accelerator, while the form's own captions keep theirs.

#include "platform/forms/StdCtrls.h"

#include <string>
#include <string_view>

namespace korvan {

// Shows the name held in `field` (bytes of the system code page, up to the
// first NUL) on the label; returns the text shown.
std::string ShowTypedName(TLabel& label, std::string_view field);

} // namespace korvan
