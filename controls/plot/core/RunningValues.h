#pragma once
// A channel's running statistics: the extremes and means of X and Y over
// the points added since the last reset, kept up point by point (sums in
// extended precision) so that appending stays constant-time. A full scan
// over the valid points of a list (neither null nor empty) happens only on
// request and replaces the values it computes.

#include <algorithm>
#include <cstdint>

class TiPlotDataCustomList;

struct TiPlotRunningValues {
    static constexpr double MinStart = 1e300;
    static constexpr double MaxStart = -1e300;

    std::int32_t Count = 0;
    double XMin = MinStart;
    double XMax = MaxStart;
    double YMin = MinStart;
    double YMax = MaxStart;

    // The sums, in extended precision.
    long double XTotal() const {
        Fold();
        return xTotal_;
    }
    long double YTotal() const {
        Fold();
        return yTotal_;
    }
    // The means: total / count after adds (0 without points), the stored
    // results after a mean scan. Worked out when read, so that an add does
    // no division.
    double XMean() const { return meansFollowTotals_ ? Mean(XTotal(), Count) : xMean_; }
    double YMean() const { return meansFollowTotals_ ? Mean(YTotal(), Count) : yMean_; }

    void Reset() { *this = TiPlotRunningValues{}; }
    // Counts one point, whatever it is (null and empty points too). Inline:
    // every appended point passes here.
    void Add(double x, double y) {
        XMax = std::max(XMax, x);
        XMin = std::min(XMin, x);
        YMax = std::max(YMax, y);
        YMin = std::min(YMin, y);
        ++Count;
        pending_[pendingCount_] = {x, y};
        if (++pendingCount_ == PendingSize)
            Fold();
        meansFollowTotals_ = true;
    }
    // Reset, then every valid point of the list counted.
    void Recalculate(const TiPlotDataCustomList& list);

    // Each scans the valid points, stores its result and returns it: the
    // start value (or mean 0) when no point is valid. The mean scans reset
    // Count to the number of valid points.
    double ScanXMin(const TiPlotDataCustomList& list);
    double ScanXMax(const TiPlotDataCustomList& list);
    double ScanYMin(const TiPlotDataCustomList& list);
    double ScanYMax(const TiPlotDataCustomList& list);
    double ScanXMean(const TiPlotDataCustomList& list);
    double ScanYMean(const TiPlotDataCustomList& list);

private:
    static double Mean(long double total, std::int32_t count) {
        return count == 0 ? 0.0 : double(total / count);
    }
    // Fixes both means at their present values.
    void StoreMeans();
    // Adds the values waiting in pending_ to the sums, in the order they
    // came. Loading and storing an extended-precision sum costs more than
    // the addition itself, so the sums take values a batch at a time while
    // staying in registers; each addition still rounds to extended
    // precision exactly as one at a time would.
    void Fold() const;

    static constexpr int PendingSize = 16;
    struct PendingValue {
        double X;
        double Y;
    };
    mutable long double xTotal_ = 0.0L;
    mutable long double yTotal_ = 0.0L;
    mutable PendingValue pending_[PendingSize]{};
    mutable int pendingCount_ = 0;
    bool meansFollowTotals_ = true;
    double xMean_ = 0.0;
    double yMean_ = 0.0;
};
