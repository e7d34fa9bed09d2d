#pragma once
// The form's faders, kept apart from the panel pack (the two packs cannot
// share one translation unit): made, given their stored range and read.

#include "platform/forms/LoadScope.h"

#include <functional>
#include <string>

namespace korvan::mainform {

struct FaderRange {
    int min = 0;
    int max = 0;
    int pageSize = 0;
    int position = 0;
};

// What a fader shows besides its value: its sub-objects' settings and the
// sizes of its thumb's pictures (0 by 0 when a picture is empty).
struct FaderLook {
    bool vertical = false;
    bool showFocus = false;
    bool trackHint = false;
    bool ticks = false; // tick marks other than none
    bool pointerThumb = false;
    int sliderSize = 0;
    TColor sliderBorderColor = clNone;
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    Size picture, hot, down, disabled;
    // The thumb's extent across and along the track.
    int thumbSize = 0;
    int thumbWidth = 0;
};

// A vertical fader named `name`, owned by the scope's root.
TControl* CreateFader(forms::LoadScope& scope, const std::string& name);
// Gives a fader the form's look: vertical, a thin grey-framed groove and
// the thumb only (no ticks, label, step buttons or drag hint), and a
// dotted frame while it has the focus. False when `control` is not a fader.
bool SetFaderLook(TControl& control);
// Stores the range on `control` when it is a fader; false otherwise.
bool SetFaderRange(TControl& control, const FaderRange& range);
// Moves a fader within its stored range; false when `control` is none.
bool SetFaderPosition(TControl* control, int position);
// The fader's look, or nothing when `control` is none.
bool ReadFaderLook(const TControl* control, FaderLook& look);
// The fader's range, or nothing when `control` is none.
bool ReadFaderRange(const TControl* control, FaderRange& range);
// Where the fader draws its thumb now (client coordinates), or nothing
// when `control` is none.
bool ReadFaderThumb(const TControl* control, TRect& thumb);
// Gives a fader the thumb pictures "<face>-normal", "<face>-hot",
// "<face>-down" and "<face>-disabled" of the resources; false when
// `control` is not a fader. Throws for a face the resources do not hold.
bool SetFaderFace(TControl& control, const char* face);
// Copies the normal, hot and pressed thumb pictures of `from` into `to`,
// each an independent copy; false when either is not a fader.
bool CopyFaderThumb(const TControl& from, TControl& to);
// The graphic-EQ faders' thumbs, copied from the template fader as the
// window is made.
void CopyGeqThumbs(TComponent& root);
// Calls `handler` with the new position at every change of a fader's
// position; false when `control` is not a fader.
bool OnFaderChange(TControl* control, std::function<void(int position)> handler);
// Makes `handler` the fader's change event itself (the sender is the
// fader); false when `control` is not a fader.
bool BindFaderChange(TControl* control, TNotifyEvent handler);

} // namespace korvan::mainform
