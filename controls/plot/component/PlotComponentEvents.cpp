// The plot's object events: which kinds raise which events, and the
// dispatchers that plot objects and axes call on their owner. Every
// dispatcher is silent while the plot loads.

#include "controls/plot/component/PlotComponent.h"

#include "controls/plot/axes/AxisManagers.h"
#include "controls/plot/channels/StripChannel.h"
#include "controls/plot/master/MasterManager.h"
#include "controls/plot/master/PlotKinds.h"
#include "platform/gfx/Bitmap.h"

#include <array>

namespace kind = korvan::plot::kind;

namespace {

// Each entry ties a kind's base name to the component's event set for that kind through a pointer
// to member. The mouse flag gates the mouse, click, popup menu and cursor dispatchers, and the
// focus flag gates the focus dispatchers. No dispatcher here reads addRemove.
struct KindEventsEntry {
    std::string_view kind;
    TiPlotKindEvents TiPlotComponent::*events;
    bool mouse, focus, addRemove;
};

// In the order the kinds are tested.
constexpr std::array<KindEventsEntry, 9> kKindEvents{{
    {kind::Channel, &TiPlotComponent::ChannelEvents, true, true, true},
    {kind::XAxis, &TiPlotComponent::XAxisEvents, true, true, true},
    {kind::YAxis, &TiPlotComponent::YAxisEvents, true, true, true},
    {kind::DataCursor, &TiPlotComponent::DataCursorEvents, true, true, true},
    {kind::DataView, &TiPlotComponent::DataViewEvents, true, true, true},
    {kind::Legend, &TiPlotComponent::LegendEvents, true, true, true},
    {kind::Limit, &TiPlotComponent::LimitEvents, true, false, true},
    {kind::Annotation, &TiPlotComponent::AnnotationEvents, true, true, true},
    {kind::Table, &TiPlotComponent::TableEvents, false, false, true},
}};

// Only strip-chart channels raise the channel wheel event.
bool IsStripChartChannel(const TiPlotObject* object) {
    // The check succeeds for TiPlotChannel and for any class derived from it.
    return dynamic_cast<const TiPlotChannel*>(object) != nullptr;
}

} // namespace

// The object's kind manager supplies the base name, which is matched against kKindEvents; the
// first match wins. The events, index and flags are filled in together, only on a match. Every
// dispatcher tests its flag before dereferencing events, and the && and || chains keep that order.
TiPlotComponent::KindEvents TiPlotComponent::EventsOf(TiPlotObject* object) {
    KindEvents result;
    TiPlotObjectManagerCustom* manager = master_->KindManagerOf(object);
    if (!manager)
        return result;
    for (const KindEventsEntry& entry : kKindEvents)
        if (manager->GetBaseName() == entry.kind) {
            // The pointer to member is applied to this component, giving that kind's event set on
            // this plot.
            result.events = &(this->*entry.events);
            result.index = manager->GetIndex(object);
            result.mouse = entry.mouse;
            result.focus = entry.focus;
            result.addRemove = entry.addRemove;
            break;
        }
    return result;
}

// ---------------------------------------------------------------- objects

void TiPlotComponent::DoObjectMouseDown(TiPlotObject* object, TMouseButton button, TShiftState shift, int x,
                                        int y) {
    // Each dispatcher follows the same pattern: it stays silent while loading, when the kind lacks
    // the flag, or when no handler is assigned. Otherwise it passes the object's index within its
    // kind.
    const KindEvents k = EventsOf(object);
    if (!IsLoading() && k.mouse && k.events->OnMouseDown)
        k.events->OnMouseDown(k.index, button, shift, x, y);
}

void TiPlotComponent::DoObjectMouseMove(TiPlotObject* object, TShiftState shift, int x, int y) {
    const KindEvents k = EventsOf(object);
    if (!IsLoading() && k.mouse && k.events->OnMouseMove)
        k.events->OnMouseMove(k.index, shift, x, y);
}

void TiPlotComponent::DoObjectMouseUp(TiPlotObject* object, TMouseButton button, TShiftState shift, int x,
                                      int y) {
    const KindEvents k = EventsOf(object);
    if (!IsLoading() && k.mouse && k.events->OnMouseUp)
        k.events->OnMouseUp(k.index, button, shift, x, y);
}

void TiPlotComponent::DoObjectMouseWheel(TiPlotObject* object, int wheelDelta, TShiftState shift, int x,
                                         int y) {
    const KindEvents k = EventsOf(object);
    if (IsLoading() || !k.mouse || !k.events->OnMouseWheel)
        return;
    // For the channel kind, only objects that are TiPlotChannel pass the wheel on. Other kinds
    // with the mouse flag are not filtered.
    if (k.events == &ChannelEvents && !IsStripChartChannel(object))
        return;
    k.events->OnMouseWheel(k.index, wheelDelta, shift, x, y);
}

void TiPlotComponent::DoObjectPopupMenu(TiPlotObject* object, bool& cancel, int screenX, int screenY) {
    const KindEvents k = EventsOf(object);
    if (!IsLoading() && k.mouse && k.events->OnPopupMenu)
        k.events->OnPopupMenu(k.index, cancel, screenX, screenY);
}

void TiPlotComponent::DoObjectGotFocus(TiPlotObject* object) {
    const KindEvents k = EventsOf(object);
    if (!IsLoading() && k.focus && k.events->OnGotFocus)
        k.events->OnGotFocus(k.index);
}

void TiPlotComponent::DoObjectLostFocus(TiPlotObject* object) {
    const KindEvents k = EventsOf(object);
    if (!IsLoading() && k.focus && k.events->OnLostFocus)
        k.events->OnLostFocus(k.index);
}

void TiPlotComponent::DoObjectClick(TiPlotObject* object) {
    const KindEvents k = EventsOf(object);
    if (IsLoading() || !k.mouse)
        return;
    // A set double-click flag turns this click into a double click and clears the flag, so the
    // next click is a plain one. The flag is left set while loading or for kinds without the mouse
    // flag.
    if (dblClickActive_) {
        dblClickActive_ = false;
        if (k.events->OnDblClick)
            k.events->OnDblClick(k.index);
    } else if (k.events->OnClick) {
        k.events->OnClick(k.index);
    }
}

void TiPlotComponent::DoGetMouseCursor(TiPlotObject* object, TCursor& cursor) {
    const KindEvents k = EventsOf(object);
    if (!IsLoading() && k.mouse && k.events->OnGetMouseCursor)
        k.events->OnGetMouseCursor(k.index, cursor);
}

TPoint TiPlotComponent::PlotClientToScreen(TPoint point) {
    return ClientToScreen(point);
}

// ---------------------------------------------------------------- axes

namespace {
// Any axis that is not a TiPlotXAxis is routed to the Y axis events.
bool IsXAxis(TiPlotAxis* axis) {
    return dynamic_cast<TiPlotXAxis*>(axis) != nullptr;
}
} // namespace

// A tracking axis changes its range with nearly every new point: the
// axis' index is looked up only when a handler will hear of the change.
void TiPlotComponent::DoAxisMinChange(TiPlotAxis* axis, double newMin, double oldMin) {
    // The handler receives the old value before the new one, the reverse of this method's
    // parameter order.
    if (auto& event = IsXAxis(axis) ? OnXAxisMinChange : OnYAxisMinChange; event && !IsLoading())
        event(EventsOf(axis).index, oldMin, newMin);
}

void TiPlotComponent::DoAxisSpanChange(TiPlotAxis* axis, double newSpan, double oldSpan) {
    if (auto& event = IsXAxis(axis) ? OnXAxisSpanChange : OnYAxisSpanChange; event && !IsLoading())
        event(EventsOf(axis).index, oldSpan, newSpan);
}

void TiPlotComponent::DoAxisMinSpanChange(TiPlotAxis* axis, double newMin, double oldMin, double newSpan,
                                          double oldSpan) {
    if (auto& event = IsXAxis(axis) ? OnXAxisMinSpanChange : OnYAxisMinSpanChange; event && !IsLoading())
        event(EventsOf(axis).index, oldMin, oldSpan, newMin, newSpan);
}

void TiPlotComponent::DoAxisMinSpanChangeFinished(TiPlotAxis* axis, double oldMin, double oldSpan,
                                                  double newMin, double newSpan) {
    // Here the index is looked up on every call, before the handler test. The parameters already
    // come old value first.
    const KindEvents k = EventsOf(axis);
    if (auto& event = IsXAxis(axis) ? OnXAxisMinSpanChangeFinished : OnYAxisMinSpanChangeFinished;
        event && !IsLoading())
        event(k.index, oldMin, oldSpan, newMin, newSpan);
}

void TiPlotComponent::DoAxisCustomizeLabel(TiPlotAxis* axis, std::string& text, double value) {
    auto& event = IsXAxis(axis) ? OnXAxisCustomizeLabel : OnYAxisCustomizeLabel;
    if (!event || IsLoading())
        return;
    // The handler edits tempCustomLabel_, and its result is copied back into text. Without a
    // handler, or while loading, text is returned unchanged.
    tempCustomLabel_ = text;
    event(EventsOf(axis).index, value, tempCustomLabel_);
    text = tempCustomLabel_;
}

void TiPlotComponent::DoAxisCustomizeHint(TiPlotAxis* axis, TiHintData& hint) {
    if (auto& event = IsXAxis(axis) ? OnXAxisCustomizeHint : OnYAxisCustomizeHint; event && !IsLoading())
        event(EventsOf(axis).index, hint.Text);
}

void TiPlotComponent::DoAxisClick(TiPlotAxis* axis) {
    // Axes belong to the XAxis and YAxis kinds in kKindEvents, so axis clicks and cursor requests
    // go through the same flags as other objects.
    DoObjectClick(axis);
}

void TiPlotComponent::DoAxisGetMouseCursor(TiPlotAxis* axis, TCursor& cursor) {
    DoGetMouseCursor(axis, cursor);
}

TiPlotAxis* TiPlotComponent::GetXAxisByName(const std::string& name) {
    // The explicit string_view conversion selects the string_view overload rather than calling
    // this one again.
    return GetXAxisByName(std::string_view(name));
}

TiPlotAxis* TiPlotComponent::GetYAxisByName(const std::string& name) {
    return GetYAxisByName(std::string_view(name));
}

TSize TiPlotComponent::PlotTextExtent(const std::string& text) {
    // Text is measured with the component's font on a one-pixel scratch bitmap, so no drawing
    // surface of the plot is touched.
    TBitmap scratch(1, 1);
    scratch.Canvas().Font().Assign(Font());
    return scratch.Canvas().TextExtent(text);
}
