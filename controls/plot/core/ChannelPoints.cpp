/*
 * Keeps a channel's points and running values in step. The constructor installs a standard-style
 * list through SetList, which also notes whether that list is the null-list kind so that Add can
 * call it directly. Clear, DeletePoints and SetDataStyle all act on the current list, and a full
 * clear also resets the running values. AddXYArrays and AddXYArray first check an array's
 * dimensions and bounds, and CheckFilled confirms its values cover those bounds. Only then is each
 * X/Y pair passed to the callback.
 */
#include "controls/plot/core/ChannelPoints.h"

#include "controls/plot/core/PointListStyles.h"
#include "platform/text/Exception.h"

#include <algorithm>
#include <utility>

TiPlotChannelPoints::TiPlotChannelPoints() {
    SetList(MakePointList(ipdsStandard));
}

void TiPlotChannelPoints::SetList(std::unique_ptr<TiPlotDataCustomList> list) {
    FList = std::move(list);
    // The cast gives null for any other list kind, so Add then falls back to the virtual call. It
    // is redone on every replacement, so FNullList never points at a list that was freed.
    FNullList = dynamic_cast<TiPlotDataNullList*>(FList.get());
}

void TiPlotChannelPoints::Clear() {
    FRunning.Reset();
    FList->Clear();
}

void TiPlotChannelPoints::DeletePoints(std::int32_t size) {
    // Removing every point goes through Clear, so the running values reset as well. A partial
    // delete leaves them as they are.
    if (size == FList->Count()) {
        Clear();
    } else {
        FList->DeletePoints(size);
    }
}

bool TiPlotChannelPoints::SetDataStyle(TiPlotDataStyle style) {
    if (style == FDataStyle) {
        return false;
    }
    // RestylePointList reads the old list before SetList releases it. FDataStyle changes only
    // after that succeeds, so if it throws, the style stays unchanged.
    SetList(RestylePointList(*FList, style));
    FDataStyle = style;
    return true;
}

std::int32_t TiPlotValueArray::Length(std::int32_t d) const {
    // For example, Low 1 and High 3 give 3, while Low 1 and High 0 give 0 through the max.
    return std::max(0, High[std::size_t(d)] - Low[std::size_t(d)] + 1);
}

namespace {

// The values must fill the bounds; a short array cannot be read.
void CheckFilled(const TiPlotValueArray& a) {
    // This is the product of the lengths: bounds of 2 by 5 need at least 10 values.
    std::size_t n = 1;
    for (std::int32_t d = 0; d < a.Dimensions(); ++d) {
        n *= std::size_t(a.Length(d));
    }
    if (a.Values.size() < n) {
        throw Exception("Array bounds do not match its values");
    }
}

} // namespace

void AddXYArrays(const TiPlotValueArray& xData, const TiPlotValueArray& yData, const TiPlotAddPoint& add) {
    if (xData.Dimensions() != 1) {
        throw Exception("X-Data array must be 1 dimensional");
    }
    if (yData.Dimensions() != 1) {
        throw Exception("Y-Data array must be 1 dimensional");
    }
    if (xData.Low[0] != yData.Low[0]) {
        throw Exception("X-Data and Y-Data low bound dimension must match");
    }
    if (xData.High[0] != yData.High[0]) {
        throw Exception("X-Data and Y-Data hogh bound dimension must match");
    }
    CheckFilled(xData);
    CheckFilled(yData);
    // Values are indexed from 0 whatever Low is; only the count comes from the bounds.
    for (std::size_t i = 0; i < std::size_t(xData.Length(0)); ++i) {
        add(xData.Values[i], yData.Values[i]);
    }
}

void AddXYArray(const TiPlotValueArray& data, const TiPlotAddPoint& add) {
    if (data.Dimensions() != 2) {
        throw Exception("Array Must Be 2 Dimensional");
    }
    if (data.Length(0) != 2) {
        throw Exception("Array First Dimension Must Be 2 Elements");
    }
    CheckFilled(data);
    const std::size_t columns = std::size_t(data.Length(1));
    for (std::size_t j = 0; j < columns; ++j) {
        // Values are stored row after row, so row 0 holds X and row 1 holds Y. With Low {0,0} and
        // High {1,2}, columns is 3, giving the pairs (V0,V3), (V1,V4) and (V2,V5).
        add(data.Values[j], data.Values[columns + j]);
    }
}
