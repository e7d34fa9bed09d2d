#pragma once
// The main window's stored form, in two steps around the level meters
// (which the window places on the Gain page's group): the frames (the
// background pictures, page buttons and the two groups of every page),
// then what the pages hold, with the meters seated in their panels.

#include "ui/main/form/FormTable.h"

#include <span>
#include <string>
#include <vector>

namespace korvan::mainform {

// The gate page's transfer plot at the design size: it ends where the first
// input's meter panel begins.
inline constexpr int GatePlotWidth = 803;

std::span<const Family> PageFrames();
std::span<const Family> PageContents();
// The parameter groups' controls, built after the pages' contents.
std::span<const Family> ParameterControls();
// The hints that single edits of those controls store.
void SetStoredTextHints(TComponent& root);

// Every name the steps make.
std::vector<std::string> MainFormNames();

} // namespace korvan::mainform
