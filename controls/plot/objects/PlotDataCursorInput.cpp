// The data cursor's keys, snapping to data points, popup menu and the
// interpolated Y lookup.

#include "controls/plot/axes/XYAxes.h"
#include "controls/plot/channels/StripChannel.h"
#include "controls/plot/core/PlotButton.h"
#include "controls/plot/objects/OverlayHost.h"
#include "controls/plot/objects/OverlaySupport.h"
#include "controls/plot/objects/PlotDataCursor.h"
#include "platform/forms/Menus.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/text/StrUtils.h"

#include <algorithm>
#include <cmath>

using korvan::plot::DataViewGeometry;
using korvan::plot::OverlayHostOf;

// ---------------------------------------------------------------- keys

void TiPlotDataCursor::iKeyDown(std::uint16_t& charCode, TShiftState shift, TPopupMenu* popupMenu) {
    // The base class handles the key first, and the cursor moves only over a valid data view. Ctrl
    // steers the second pointer, and only when that pointer is shown.
    TiPlotManagerObject::iKeyDown(charCode, shift, popupMenu);
    if (!DataViewGeometry(Owner()).Valid())
        return;
    const bool second = (shift & ssCtrl) != 0;
    if (second && !pointer2Show_)
        return;
    // With snapping on, keys step between data points instead of pixels.
    if (snapToDataPoint_)
        MoveBySnapKey(charCode, second);
    else
        MoveByKey(charCode, second);
}

// A step is one pixel in percent of the data view, read as the gap between pixels 100 and 101.
// Page keys move five pixels and Home and End jump to 0 and 100. Arrows move the pointer only when
// it is shown and runs across their direction. Any other key returns without a repaint.
void TiPlotDataCursor::MoveByKey(std::uint16_t key, bool second) {
    const DataViewGeometry view(Owner());
    // For a view where one pixel is 0.25 percent, Page Up adds 1.25.
    const double xPixel = std::fabs(view.PixelsXToPercent(101) - view.PixelsXToPercent(100));
    const double yPixel = std::fabs(view.PixelsYToPercent(101) - view.PixelsYToPercent(100));
    double& position = PositionOf(second);
    const bool vertical = OrientationOf(second) == ioVertical;
    const bool shown = ShownOf(second);
    const double pixel = vertical ? xPixel : yPixel;
    switch (key) {
    case VK_PRIOR:
        position += 5 * pixel;
        break;
    case VK_NEXT:
        position -= 5 * pixel;
        break;
    case VK_END:
        position = 100;
        break;
    case VK_HOME:
        position = 0;
        break;
    case VK_LEFT:
    case VK_RIGHT: {
        const double step = key == VK_LEFT ? -xPixel : xPixel;
        if (shown && vertical)
            position += step;
        // The hint follows left and right only when it is horizontal, up and down only when it is
        // vertical, and never for the second pointer.
        if (!second && hintShow_ && hintOrientation_ == ioHorizontal)
            hintPosition_ += step;
        break;
    }
    case VK_UP:
    case VK_DOWN: {
        const double step = key == VK_UP ? yPixel : -yPixel;
        if (shown && !vertical)
            position += step;
        if (!second && hintShow_ && hintOrientation_ == ioVertical)
            hintPosition_ += step;
        break;
    }
    default:
        return;
    }
    // All three positions are kept within 0 to 100 after any move, whichever of them changed.
    pointer1Position_ = std::clamp(pointer1Position_, 0.0, 100.0);
    pointer2Position_ = std::clamp(pointer2Position_, 0.0, 100.0);
    hintPosition_ = std::clamp(hintPosition_, 0.0, 100.0);
    Repaint();
}

// Snaps first, so the stored channel and point indexes match where the pointer is now. Page keys
// move five points, and Home and End go to the first and last point. Left and right step one point
// and up and down move the hint by a pixel; with reversed axes the two pairs trade roles.
void TiPlotDataCursor::MoveBySnapKey(std::uint16_t key, bool second) {
    SnapPointer(second);
    const DataViewGeometry view(Owner());
    const bool reversed = XYAxesReversed();
    auto hintStep = [&](int direction) {
        const double pixel = hintOrientation_ == ioVertical
                                 ? std::fabs(view.PixelsYToPercent(101) - view.PixelsYToPercent(100))
                                 : std::fabs(view.PixelsXToPercent(101) - view.PixelsXToPercent(100));
        hintPosition_ = std::clamp(hintPosition_ + direction * pixel, 0.0, 100.0);
        Repaint();
    };
    auto pointStep = [&](int step) { MoveToPoint(snapToIndexChannel_, snapToIndexData_, step, second); };
    switch (key) {
    case VK_PRIOR:
        pointStep(5);
        break;
    case VK_NEXT:
        pointStep(-5);
        break;
    case VK_END:
        // An index beyond any channel's points, which MoveToPoint clamps to the last one.
        MoveToPoint(snapToIndexChannel_, 0x3FFFFFFF, 0, second);
        break;
    case VK_HOME:
        MoveToPoint(snapToIndexChannel_, 0, 0, second);
        break;
    case VK_LEFT:
        reversed ? hintStep(-1) : pointStep(-1);
        break;
    case VK_RIGHT:
        reversed ? hintStep(1) : pointStep(1);
        break;
    case VK_UP:
        reversed ? pointStep(1) : hintStep(1);
        break;
    case VK_DOWN:
        reversed ? pointStep(-1) : hintStep(-1);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- snapping

namespace {

// Null for an index out of range, for a channel that is not a strip-chart channel, and for one
// without an X axis.
TiPlotChannel* StripChannelAt(IiPlotOverlayHost* host, int index) {
    if (!host || index < 0 || index >= host->ChannelCount())
        return nullptr;
    auto* channel = dynamic_cast<TiPlotChannel*>(host->OverlayChannel(index));
    return channel && channel->XAxis() ? channel : nullptr;
}

// The point of a strip-chart channel nearest to x (-1 without points) and
// its distance.
int NearestPoint(TiPlotChannel& channel, double x, double& distance) {
    distance = 1e300;
    const int count = channel.Count();
    if (count == 0)
        return -1;
    // An X at or past the last point takes the last point, and one at or before the first takes
    // the first. Otherwise CalcIndex gives a point and a nearer neighbour replaces it, with the
    // lower neighbour checked first.
    int k = 0;
    if (x >= channel.GetPointX(count - 1)) {
        k = count - 1;
    } else if (x <= channel.GetPointX(0)) {
        k = 0;
    } else {
        k = channel.CalcIndex(x);
        if (k < 0)
            return -1;
        const double here = std::fabs(x - channel.GetPointX(k));
        if (k > 0 && std::fabs(x - channel.GetPointX(k - 1)) < here)
            k = k - 1;
        else if (k + 1 < count && std::fabs(x - channel.GetPointX(k + 1)) < here)
            k = k + 1;
    }
    distance = std::fabs(x - channel.GetPointX(k));
    return k;
}

} // namespace

void TiPlotDataCursor::DoSnapToDataPoint() {
    SnapPointer(false);
    SnapPointer(true);
}

// Nothing snaps on an XY plot, with the DeltaY style, or with snapping off. The pointer's percent
// becomes an X value on each channel's own axis, and the nearest point there is sought.
void TiPlotDataCursor::SnapPointer(bool second) {
    IiPlotOverlayHost* host = OverlayHostOf(Owner());
    if (!snapToDataPoint_ || !host || host->IsXYPlot() || style_ == ipcsDeltaY)
        return;
    const double p = PositionOf(second);
    // With one channel chosen, only the first strip channel that is the cursor's channel counts.
    if (!AllChannelsChosen()) {
        for (int c = 0; c < host->ChannelCount(); ++c) {
            TiPlotChannel* channel = StripChannelAt(host, c);
            if (!channel || host->OverlayChannel(c) != Channel())
                continue;
            double distance = 0;
            const int point = NearestPoint(*channel, channel->XAxis()->PercentToPosition(p / 100), distance);
            snapToIndexChannel_ = c;
            snapToIndexData_ = point;
            MoveToPoint(c, point, 0, second);
            return;
        }
        return;
    }
    // Across all channels, the nearest point in X wins and a tie keeps the earlier channel. If no
    // point is found, the indexes stay -1 and MoveToPoint does nothing.
    double best = 1e300;
    snapToIndexChannel_ = snapToIndexData_ = -1;
    for (int c = 0; c < host->ChannelCount(); ++c) {
        TiPlotChannel* channel = StripChannelAt(host, c);
        if (!channel)
            continue;
        double distance = 0;
        const int point = NearestPoint(*channel, channel->XAxis()->PercentToPosition(p / 100), distance);
        if (point >= 0 && distance < best) {
            best = distance;
            snapToIndexChannel_ = c;
            snapToIndexData_ = point;
        }
    }
    MoveToPoint(snapToIndexChannel_, snapToIndexData_, 0, second);
}

// The step is negated on a reverse-scale axis so a key moves the pointer the same way on screen.
// The result is clamped to the channel's points and stored as the snapped index.
void TiPlotDataCursor::MoveToPoint(int channelIndex, int pointIndex, int step, bool second) {
    TiPlotChannel* channel = StripChannelAt(OverlayHostOf(Owner()), channelIndex);
    if (!channel || channel->Count() == 0)
        return;
    TiPlotAxis* axis = channel->XAxis();
    int i = axis->ReverseScale() ? pointIndex - step : pointIndex + step;
    i = std::clamp(i, 0, channel->Count() - 1);
    snapToIndexData_ = i;
    // With span 100 and a point at 250 past Max, Min becomes 152.5, leaving 250 a fortieth in from
    // the right edge.
    const double x = channel->GetPointX(i);
    // A point off the axis scrolls it into view with a fortieth to spare.
    if (x > axis->Max())
        axis->SetMin(x - axis->Span() + axis->Span() / 40);
    else if (x < axis->Min())
        axis->SetMin(x - axis->Span() / 40);
    const double percent = axis->PositionToPercent(x) * 100;
    if (second)
        SetPointer2Position(percent);
    else
        SetPointer1Position(percent);
}

// ---------------------------------------------------------------- interpolated Y

TiPlotDataPointStatus TiPlotDataCursor::GetInterpolatedYValue(const std::string& channelName, double xValue,
                                                              double& yValue) {
    // Returns ipdpsNull with a Y of 0 when no channel has that name or it has no X axis.
    yValue = 0;
    IiPlotOverlayHost* host = OverlayHostOf(Owner());
    auto* channel = host ? dynamic_cast<TiPlotChannel*>(host->OverlayChannelByName(channelName)) : nullptr;
    if (!channel || !channel->XAxis())
        return ipdpsNull;
    // The cursor is borrowed as a visible ValueXY cursor on the named channel. Its visibility,
    // style, channel, first pointer and the axis minimum are saved before being overridden.
    TiPlotAxis* axis = channel->XAxis();
    const bool visible = Visible();
    const TiPlotDataCursorStyle style = style_;
    const std::string name = channelName_;
    const double pointer1 = pointer1Position_;
    const double axisMin = axis->Min();
    // The destructor restores everything when the function leaves, including through an exception,
    // and only after yValue and status_ have been read. The axis minimum is restored before its
    // span events are unblocked.
    struct Restore {
        TiPlotDataCursor& cursor;
        TiPlotAxis& axis;
        bool visible;
        TiPlotDataCursorStyle style;
        std::string name;
        double pointer1, axisMin;
        ~Restore() {
            cursor.SetVisible(visible);
            cursor.SetStyle(style);
            cursor.SetChannelName(name);
            cursor.SetPointer1Position(pointer1);
            axis.SetMin(axisMin);
            axis.SetBlockMinSpanEvents(false);
        }
    } restore{*this, *axis, visible, style, name, pointer1, axisMin};
    // The lookup moves the axis and back: the plot hears of neither.
    axis->SetBlockMinSpanEvents(true);
    SetVisible(true);
    SetStyle(ipcsValueXY);
    SetChannelName(channelName);
    // With cached data, the pointer goes to xValue's place on the current axis and the cursor
    // updates. Otherwise the axis is scrolled so xValue is its minimum, the pointer is set to 0
    // percent and the host relayouts to compute the value there.
    if (useCachedInterpolatedData_) {
        SetPointer1Position(axis->PositionToPercent(xValue) * 100);
        Update();
    } else {
        SetPointer1Position(0);
        axis->SetMin(xValue);
        host->ReCalcLayout();
    }
    yValue = valueY_;
    return status_;
}

// ---------------------------------------------------------------- popup menu

namespace {

// Items are made with the popup menu as owner and added under `parent`; the action is moved into
// the click handler.
TMenuItem* AddItem(TMenuItem* parent, TPopupMenu* menu, const std::string& caption, bool checked,
                   std::function<void()> action) {
    auto* item = new TiMenuItem(menu);
    item->SetCaption(caption);
    item->SetChecked(checked);
    item->OnClick = [action = std::move(action)](TObject*) { action(); };
    parent->Add(item);
    return item;
}

} // namespace

// After the base entries, builds a Channel submenu, a Style submenu, an Options submenu when the
// user may change options, a snap switch outside XY plots, and the edit item last.
void TiPlotDataCursor::PreparePopupMenu(TPopupMenu* popupMenu) {
    TiPlotManagerObject::PreparePopupMenu(popupMenu);
    if (!popupMenu)
        return;
    TMenuItem* root = popupMenu->Items();
    IiPlotOverlayHost* host = OverlayHostOf(Owner());

    TMenuItem* channels = AddItem(root, popupMenu, GetTranslation("Channel"), false, [] {});
    // Choosing all channels also deselects every channel.
    if (channelAllowAll_)
        AddItem(channels, popupMenu, GetTranslation(AllChannels), AllChannelsChosen(), [this, host] {
            SetChannelName(AllChannels);
            for (int i = 0; host && i < host->ChannelCount(); ++i)
                host->OverlayChannel(i)->SetUserSelected(false);
        });
    // Hidden channels get no entry, and titles lose their line breaks so each fits one menu line.
    // Choosing a channel selects it and snaps both pointers to it.
    for (int i = 0; host && i < host->ChannelCount(); ++i) {
        TiPlotChannelCustom* channel = host->OverlayChannel(i);
        if (!channel->Visible())
            continue;
        std::string title = channel->TitleText();
        title.erase(std::remove_if(title.begin(), title.end(), [](char c) { return c == '\r' || c == '\n'; }),
                    title.end());
        const std::string channelName = channel->Name();
        AddItem(channels, popupMenu, title, channelName == channelName_, [this, host, channelName] {
            SetChannelName(channelName);
            if (TiPlotChannelCustom* chosen = host->OverlayChannelByName(channelName))
                chosen->SetUserSelected(true);
            DoSnapToDataPoint();
        });
    }

    TMenuItem* styles = AddItem(root, popupMenu, GetTranslation("Style"), false, [] {});
    // One entry per style from ValueXY to InverseDeltaX, each shown or hidden by its
    // menuItemVisible_ flag and captioned through the translations.
    for (int s = ipcsValueXY; s <= ipcsInverseDeltaX; ++s) {
        const auto style = TiPlotDataCursorStyle(s);
        AddItem(styles, popupMenu, GetTranslation(menuItemCaption_[s]), style == style_, [this, style] {
            SetStyle(style);
        })->SetVisible(menuItemVisible_[s]);
    }

    if (menuUserCanChangeOptions_) {
        TMenuItem* options = AddItem(root, popupMenu, GetTranslation("Options"), false, [] {});
        AddItem(options, popupMenu, GetTranslation("Use Channel Color"), useChannelColor_, [this] {
            useChannelColor_ = !useChannelColor_;
            Repaint();
        });
        AddItem(options, popupMenu, GetTranslation("Hide Hint On Release"), hintHideOnRelease_, [this] {
            hintHideOnRelease_ = !hintHideOnRelease_;
            Repaint();
        });
        // Flipping the hint side is enabled only for the three value styles on a single channel.
        const bool canFlip = (style_ == ipcsValueXY || style_ == ipcsValueX || style_ == ipcsValueY) &&
                             !SameText(channelName_, AllChannels);
        AddItem(options, popupMenu, GetTranslation("Flip Alignment"), false, [this] {
            hintOrientationSide_ = hintOrientationSide_ == iosTopLeft ? iosBottomRight : iosTopLeft;
            Repaint();
        })->SetEnabled(canFlip);
    }
    // Snapping is offered only outside XY plots, matching SnapPointer; turning it on snaps both
    // pointers at once.
    if (!IsXYPlot())
        AddItem(root, popupMenu, GetTranslation("Snap to Data-Point"), snapToDataPoint_, [this] {
            snapToDataPoint_ = !snapToDataPoint_;
            if (snapToDataPoint_)
                DoSnapToDataPoint();
        });
    AddEditMenuItem(popupMenu);
}
