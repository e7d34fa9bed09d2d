// A channel's running statistics: kept point by point, and recomputed over
// the valid points of a list on request.

#include "controls/plot/core/RunningValues.h"
#include "controls/plot/core/NullPointList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RunningValues, FollowEveryAddedPoint) {
    TiPlotRunningValues r;
    EXPECT_EQ(r.XMin, 1e300);
    EXPECT_EQ(r.XMax, -1e300);
    r.Add(0, 0);
    r.Add(-100, -100);
    EXPECT_EQ(r.Count, 2);
    EXPECT_EQ(r.XMin, -100);
    EXPECT_EQ(r.XMax, 0);
    EXPECT_EQ(r.XMean(), -50);
    EXPECT_EQ(r.YMean(), -50);
    r.Reset();
    r.Add(10, 10);
    EXPECT_EQ(r.XMean(), 10);
    EXPECT_EQ(r.YMin, 10);
}

TEST(RunningValues, SumInExtendedPrecision) {
    // In double precision the two ones would vanish into the first value.
    const double big = std::ldexp(1.0, 53);
    TiPlotRunningValues r;
    for (double x : {big, 1.0, 1.0}) {
        r.Add(x, 0);
    }
    EXPECT_EQ(r.XMean(), double((static_cast<long double>(big) + 2) / 3));
    EXPECT_NE(r.XMean(), big / 3);
}

// The sums take each value in the order added, whenever they are read:
// after any number of values, and around a mean scan, which replaces one
// sum and must leave the other whole.
TEST(RunningValues, SumsFollowEveryValueInOrder) {
    const double big = std::ldexp(1.0, 64);
    TiPlotRunningValues r;
    long double x = 0.0L, y = 0.0L;
    for (int i = 0; i < 100; ++i) {
        const double vx = i % 7 == 0 ? big : 1.0 + i;
        const double vy = i % 5 == 0 ? -big : 0.25 * i;
        r.Add(vx, vy);
        x += vx;
        y += vy;
        if (i % 13 == 0 || i == 99) {
            ASSERT_EQ(r.XTotal(), x) << i;
            ASSERT_EQ(r.XMean(), double(x / (i + 1))) << i;
            ASSERT_EQ(r.YMean(), double(y / (i + 1))) << i;
        }
    }
    TiPlotDataNullList list;
    list.Add(4, 8, false, false);
    list.Add(6, 10, false, false);
    r.Add(1, 1);
    y += 1;
    EXPECT_EQ(r.ScanXMean(list), 5);
    EXPECT_EQ(r.YTotal(), y);
    r.Add(2, 3);
    EXPECT_EQ(r.XTotal(), 12);
    EXPECT_EQ(r.YTotal(), y + 3);
    EXPECT_EQ(r.XMean(), 4);
}

TEST(RunningValues, ScansCountOnlyValidPoints) {
    TiPlotDataNullList list;
    list.Add(5, 50, false, false);
    list.Add(-7, -70, true, false);
    list.Add(9, 90, false, true);
    list.Add(1, 10, false, false);

    TiPlotRunningValues r;
    r.Recalculate(list);
    EXPECT_EQ(r.Count, 2);
    EXPECT_EQ(r.XMin, 1);
    EXPECT_EQ(r.XMax, 5);
    EXPECT_EQ(r.XMean(), 3);
    EXPECT_EQ(r.YMean(), 30);

    r.Reset();
    EXPECT_EQ(r.ScanXMax(list), 5);
    EXPECT_EQ(r.ScanXMin(list), 1);
    EXPECT_EQ(r.ScanYMax(list), 50);
    EXPECT_EQ(r.ScanYMin(list), 10);
    EXPECT_EQ(r.ScanYMean(list), 30);
    EXPECT_EQ(r.Count, 2);
    EXPECT_EQ(r.ScanXMean(list), 3);

    list.Clear();
    r.Recalculate(list);
    EXPECT_EQ(r.XMean(), 0);
    EXPECT_EQ(r.ScanXMax(list), -1e300);
    EXPECT_EQ(r.ScanYMin(list), 1e300);
    EXPECT_EQ(r.ScanYMean(list), 0);
}

} // namespace
