/*
 * Makes, styles, reads and wires the form's track-bar faders through functions that take a plain
 * TControl and first check that it is a TCustomTrackBar, returning false when it is not.
 * SetFaderLook and SetFaderRange give a fader its look and range, and SetFaderFace loads its
 * thumb's four state pictures from the resources. CopyGeqThumbs spreads the template fader's thumb
 * pictures over every graphic-EQ fader. The read functions fill plain structs with a fader's
 * range, thumb rectangle and look, and change events go through OnFaderChange, which hands the
 * handler the position, or BindFaderChange, which installs the raw event.
 */
#include "ui/main/form/Faders.h"

#include "controls/gdip/TrackBar.h"
#include "resources/faces/FacePictures.h"

#include "ui/main/form/PageNames.h"

#include <stdexcept>

namespace korvan::mainform {

namespace {

// The fader whose thumb the graphic-EQ faders take.
constexpr const char* TemplateFader = "isEqGainInA";
// Bands per input; CopyGeqThumbs expects InputCount × 31 faders.
constexpr int GeqBandCount = 31;

} // namespace

TControl* CreateFader(forms::LoadScope& scope, const std::string& name) {
    return scope.Create<TAdvTrackBar>(scope.Root(), name);
}

bool SetFaderLook(TControl& control) {
    auto* fader = dynamic_cast<TCustomTrackBar*>(&control);
    if (fader == nullptr)
        return false;
    // Vertical first: the thumb's pictures take their sizes from it.
    fader->SetOrientation(trVertical);
    fader->SetShowFocus(true);
    fader->SetTrackHint(false);
    fader->Thumb()->SetShape(tsPointer);
    fader->Slider()->SetSize(3);
    fader->Slider()->SetBorderColor(clMedGray);
    fader->TickMark()->SetStyle(tsNone);
    return true;
}

bool SetFaderRange(TControl& control, const FaderRange& range) {
    auto* fader = dynamic_cast<TCustomTrackBar*>(&control);
    if (fader == nullptr)
        return false;
    fader->SetOrientation(trVertical);
    fader->SetMax(range.max);
    fader->SetMin(range.min);
    fader->SetPageSize(range.pageSize);
    // Position last, after both bounds are set, so it is taken against the new range.
    fader->SetPosition(range.position);
    return true;
}

bool SetFaderPosition(TControl* control, int position) {
    auto* fader = dynamic_cast<TCustomTrackBar*>(control);
    if (fader == nullptr)
        return false;
    fader->SetPosition(position);
    return true;
}

bool ReadFaderRange(const TControl* control, FaderRange& range) {
    auto* fader = dynamic_cast<const TCustomTrackBar*>(control);
    if (fader == nullptr)
        return false;
    // Filled in FaderRange's field order: min, max, pageSize, position.
    range = {fader->Min(), fader->Max(), fader->PageSize(), fader->Position()};
    return true;
}

bool ReadFaderThumb(const TControl* control, TRect& thumb) {
    auto* fader = dynamic_cast<const TCustomTrackBar*>(control);
    if (fader == nullptr)
        return false;
    thumb = fader->GetThumbRect();
    return true;
}

bool ReadFaderLook(const TControl* control, FaderLook& look) {
    auto* fader = dynamic_cast<const TCustomTrackBar*>(control);
    if (fader == nullptr)
        return false;
    const TTrackBarThumb& thumb = *fader->Thumb();
    // An empty picture reports 0 by 0, matching FaderLook::Size's defaults.
    const auto size = [](const TGDIPPicture* picture) {
        return picture->Empty() ? FaderLook::Size{} : FaderLook::Size{picture->Width(), picture->Height()};
    };
    look = {.vertical = fader->Orientation() == trVertical,
            .showFocus = fader->ShowFocus(),
            .trackHint = fader->TrackHint(),
            .ticks = fader->TickMark()->Style() != tsNone,
            .pointerThumb = thumb.Shape() == tsPointer,
            .sliderSize = fader->Slider()->Size(),
            .sliderBorderColor = fader->Slider()->BorderColor(),
            .picture = size(thumb.Picture()),
            .hot = size(thumb.PictureHot()),
            .down = size(thumb.PictureDown()),
            .disabled = size(thumb.PictureDisabled()),
            .thumbSize = thumb.Size(),
            .thumbWidth = thumb.Width()};
    return true;
}

bool SetFaderFace(TControl& control, const char* face) {
    auto* fader = dynamic_cast<TCustomTrackBar*>(&control);
    if (fader == nullptr)
        return false;
    const std::string style = face;
    // Each state loads "<face><state>", e.g. "thumb" loads "thumb-normal"; a missing one throws
    // after the earlier states were already replaced.
    const auto load = [&style](TGDIPPicture& picture, const char* state) {
        const auto bytes = faces::FacePicture(style + state);
        if (bytes.empty())
            throw std::runtime_error("no picture \"" + style + state + "\" in the resources");
        picture.LoadFromStream(bytes);
    };
    TTrackBarThumb& thumb = *fader->Thumb();
    load(*thumb.Picture(), "-normal");
    load(*thumb.PictureHot(), "-hot");
    load(*thumb.PictureDown(), "-down");
    load(*thumb.PictureDisabled(), "-disabled");
    // The thumb takes its size from the picture.
    thumb.PicturesChanged();
    return true;
}

bool CopyFaderThumb(const TControl& from, TControl& to) {
    auto* source = dynamic_cast<const TCustomTrackBar*>(&from);
    auto* fader = dynamic_cast<TCustomTrackBar*>(&to);
    if (source == nullptr || fader == nullptr)
        return false;
    TTrackBarThumb& thumb = *fader->Thumb();
    // Only three pictures are copied; the disabled picture stays as the target had it.
    thumb.SetPicture(source->Thumb()->Picture());
    thumb.SetPictureHot(source->Thumb()->PictureHot());
    thumb.SetPictureDown(source->Thumb()->PictureDown());
    return true;
}

void CopyGeqThumbs(TComponent& root) {
    auto* from = dynamic_cast<TControl*>(root.FindComponent(TemplateFader));
    if (from == nullptr)
        throw std::logic_error(std::string("form: no template fader ") + TemplateFader);
    for (int x = 0; x < InputCount; ++x)
        for (int band = 0; band < GeqBandCount; ++band) {
            // Bands are 1-based and padded to two digits: index 0 of input 0 gives "isGeqCh01In" +
            // ChannelShort(0), index 9 "isGeqCh10In" + ChannelShort(0). A missing or non-fader
            // control throws, so the window fails to build.
            const std::string name = "isGeqCh" + std::string(band < 9 ? "0" : "") + std::to_string(band + 1) +
                                     "In" + ChannelShort(x);
            auto* fader = dynamic_cast<TControl*>(root.FindComponent(name));
            if (fader == nullptr || !CopyFaderThumb(*from, *fader))
                throw std::logic_error("form: no fader " + name);
        }
}

bool OnFaderChange(TControl* control, std::function<void(int position)> handler) {
    auto* fader = dynamic_cast<TCustomTrackBar*>(control);
    if (fader == nullptr)
        return false;
    // The fader is captured, so Position is read when the change fires.
    fader->OnChange = [fader, handler = std::move(handler)](TObject*) { handler(fader->Position()); };
    return true;
}

bool BindFaderChange(TControl* control, TNotifyEvent handler) {
    auto* fader = dynamic_cast<TCustomTrackBar*>(control);
    if (fader == nullptr)
        return false;
    // Replaces any earlier handler, including one set by OnFaderChange.
    fader->OnChange = std::move(handler);
    return true;
}

} // namespace korvan::mainform
