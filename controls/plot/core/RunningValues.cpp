/*
 * Keeps the running sums exact across batched adds and answers the on-demand scans. Fold drains
 * the pending batch into the extended-precision totals, and every path that reads or overwrites a
 * total folds first. Each extreme scan restarts one extreme from its start value and walks the
 * list's valid points. A mean scan fixes both means at their current values, then recounts and
 * resums one axis only, so the other axis's mean stays as stored.
 */
#include "controls/plot/core/RunningValues.h"

#include "controls/plot/core/PointList.h"

#include <algorithm>

namespace {

// Calls f(x, y) for every point of the list that is neither null nor empty.
template <class F> void ForEachValidPoint(const TiPlotDataCustomList& list, F f) {
    double x = 0, y = 0;
    bool empty = false, null = false;
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        list.GetXYEmptyNull(i, x, y, empty, null);
        if (!empty && !null) {
            f(x, y);
        }
    }
}

} // namespace

// Sums into locals and writes them back once; const because the totals and the batch are mutable,
// so const readers such as XTotal can fold. Zeroing pendingCount_ keeps a value from being added
// twice.
void TiPlotRunningValues::Fold() const {
    long double x = xTotal_;
    long double y = yTotal_;
    for (int i = 0; i < pendingCount_; ++i) {
        x += pending_[i].X;
        y += pending_[i].Y;
    }
    xTotal_ = x;
    yTotal_ = y;
    pendingCount_ = 0;
}

void TiPlotRunningValues::StoreMeans() {
    xMean_ = XMean();
    yMean_ = YMean();
    meansFollowTotals_ = false;
}

void TiPlotRunningValues::Recalculate(const TiPlotDataCustomList& list) {
    // Add counts whatever it gets, so only the valid points are passed to it.
    Reset();
    ForEachValidPoint(list, [this](double x, double y) { Add(x, y); });
}

double TiPlotRunningValues::ScanXMin(const TiPlotDataCustomList& list) {
    // With no valid point the result stays MinStart (1e300); the max scans likewise return
    // MaxStart.
    XMin = MinStart;
    ForEachValidPoint(list, [this](double x, double) { XMin = std::min(XMin, x); });
    return XMin;
}

double TiPlotRunningValues::ScanXMax(const TiPlotDataCustomList& list) {
    XMax = MaxStart;
    ForEachValidPoint(list, [this](double x, double) { XMax = std::max(XMax, x); });
    return XMax;
}

double TiPlotRunningValues::ScanYMin(const TiPlotDataCustomList& list) {
    YMin = MinStart;
    ForEachValidPoint(list, [this](double, double y) { YMin = std::min(YMin, y); });
    return YMin;
}

double TiPlotRunningValues::ScanYMax(const TiPlotDataCustomList& list) {
    YMax = MaxStart;
    ForEachValidPoint(list, [this](double, double y) { YMax = std::max(YMax, y); });
    return YMax;
}

double TiPlotRunningValues::ScanXMean(const TiPlotDataCustomList& list) {
    // Both means are fixed before Count changes, so the axis not scanned keeps its mean. Folding
    // before the total is zeroed keeps a later Fold from adding old pending values into the fresh
    // sum.
    StoreMeans();
    Fold();
    Count = 0;
    xTotal_ = 0.0L;
    ForEachValidPoint(list, [this](double x, double) {
        ++Count;
        xTotal_ += x;
    });
    xMean_ = Mean(xTotal_, Count);
    return xMean_;
}

double TiPlotRunningValues::ScanYMean(const TiPlotDataCustomList& list) {
    StoreMeans();
    Fold();
    Count = 0;
    yTotal_ = 0.0L;
    ForEachValidPoint(list, [this](double, double y) {
        ++Count;
        yTotal_ += y;
    });
    yMean_ = Mean(yTotal_, Count);
    return yMean_;
}
