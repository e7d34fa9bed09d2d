// The point lists: growth rule, ring buffer and its tail, deletion, the
// style switch, and what each kind keeps of a point.

#include "controls/plot/core/CompactPointLists.h"
#include "controls/plot/core/FullPointList.h"
#include "controls/plot/core/NullPointList.h"
#include "controls/plot/core/PointListStyles.h"
#include "tests/controls/plot/PlotTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using korvan::testing::RaisedMessage;

// Reads by logical index, so a wrapped ring comes out oldest first.
std::vector<double> Ys(const TiPlotDataCustomList& list) {
    std::vector<double> ys;
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        ys.push_back(list.GetY(i));
    }
    return ys;
}

std::vector<double> Xs(const TiPlotDataCustomList& list) {
    std::vector<double> xs;
    for (std::int32_t i = 0; i < list.Count(); ++i) {
        xs.push_back(list.GetX(i));
    }
    return xs;
}

// Adds points with X 0, 1, 2, ... (so evenly spaced for every kind) and
// the given Y values; returns the last Add's result.
std::int32_t AddYs(TiPlotDataCustomList& list, std::initializer_list<double> ys) {
    std::int32_t last = -1;
    for (double y : ys) {
        // The current count is used as X, giving 0, 1, 2 and so on. Add returns the logical index
        // of the new point, which stays at ring size minus one once a ring is full.
        last = list.Add(list.Count(), y, false, false);
    }
    return last;
}

using Values = std::vector<double>;

// What every kind shares: the storage contract.
struct Kind {
    TiPlotDataStyle style;
    // Bytes stored for one point; MemoryUsed multiplies slots by it.
    std::int32_t pointSize;
    // The largest count whose byte size fits a signed 32-bit value: 2147483647 / 24 gives
    // 89478485, and / 144 gives 14913080.
    std::int32_t maxPoints;
    // The full-feature kind spells this message with capitals, so it is kept per kind.
    const char* deleteMessage;
};

class PointListContract : public ::testing::TestWithParam<Kind> {
protected:
    // Each test starts from an empty list of the parameter's style.
    std::unique_ptr<TiPlotDataCustomList> list = MakePointList(GetParam().style);
};

TEST_P(PointListContract, SizesFollowThePointSize) {
    EXPECT_EQ(list->DataPointSize(), GetParam().pointSize);
    EXPECT_EQ(list->MaxDataPoints(), GetParam().maxPoints);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->RingBufferSize(), 0);
    EXPECT_TRUE(list->StoredBarVisible());
    EXPECT_EQ(list->StoredMarkerSize(), 0);
}

TEST_P(PointListContract, GrowsByTheRule) {
    struct Case {
        std::int32_t points, capacity;
    };
    for (const Case c :
         {Case{1, 4}, {4, 4}, {5, 8}, {9, 12}, {13, 28}, {29, 44}, {61, 76}, {77, 95}, {96, 118}}) {
        while (list->Count() < c.points) {
            AddYs(*list, {1.0});
        }
        EXPECT_EQ(list->Capacity(), c.capacity) << c.points << " points";
        // Memory counts allocated slots, not points.
        EXPECT_EQ(list->MemoryUsed(), std::int64_t(c.capacity) * GetParam().pointSize);
    }
    // Clear on a list without a ring releases all slots.
    list->Clear();
    EXPECT_EQ(list->Capacity(), 0);
    EXPECT_EQ(list->MemoryUsed(), 0);
}

TEST_P(PointListContract, FullRingOverwritesTheOldest) {
    list->SetRingBufferSize(3);
    EXPECT_EQ(AddYs(*list, {1, 2}), 1);
    EXPECT_EQ(list->Tail(), 0);
    // 3 fills the last free slot, then 4 and 5 overwrite 1 and 2. The slots hold 4, 5, 3, so the
    // oldest point, and the tail, sit in slot 2.
    EXPECT_EQ(AddYs(*list, {3, 4, 5}), 2);
    EXPECT_EQ(Ys(*list), (Values{3, 4, 5}));
    EXPECT_EQ(list->Tail(), 2);
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Capacity(), 3);

    list->Clear();
    // With a ring, Clear keeps its slots but restarts the tail at 0.
    EXPECT_EQ(list->Capacity(), 3);
    EXPECT_EQ(list->Tail(), 0);
}

TEST_P(PointListContract, BadIndexesRaise) {
    for (int points : {0, 3}) {
        list->Clear();
        for (int i = 0; i < points; ++i) {
            AddYs(*list, {1.0});
        }
        // -1 and the count itself are refused, on an empty list and on one with three points.
        for (std::int32_t index : {-1, points}) {
            EXPECT_EQ(RaisedMessage([&] { list->MapIndex(index); }), "Index out of Bounds");
            EXPECT_EQ(RaisedMessage([&] { list->GetY(index); }), "Index out of Bounds");
            EXPECT_EQ(RaisedMessage([&] { list->SetY(index, 0); }), "Index out of Bounds");
        }
    }
}

TEST_P(PointListContract, DeleteKeepsTheNewest) {
    AddYs(*list, {10, 20, 30, 40});
    // A count below zero or above the count raises and leaves all four points.
    EXPECT_EQ(RaisedMessage([&] { list->DeletePoints(-1); }), GetParam().deleteMessage);
    EXPECT_EQ(RaisedMessage([&] { list->DeletePoints(5); }), GetParam().deleteMessage);
    EXPECT_EQ(Ys(*list), (Values{10, 20, 30, 40}));
    // Deleting 2 drops the oldest two and keeps the capacity at 4.
    list->DeletePoints(2);
    EXPECT_EQ(Ys(*list), (Values{30, 40}));
    EXPECT_EQ(list->Capacity(), 4);
}

TEST_P(PointListContract, DeleteOnAWrappedRingUnwrapsIt) {
    list->SetRingBufferSize(3);
    AddYs(*list, {1, 2, 3, 4, 5});
    // The ring holds 3, 4, 5 wrapped. Deleting one leaves 4, 5 laid out from slot 0 with tail 0.
    // The next Add fills the last slot, and the one after overwrites 4.
    list->DeletePoints(1);
    EXPECT_EQ(Ys(*list), (Values{4, 5}));
    EXPECT_EQ(list->Tail(), 0);
    EXPECT_EQ(AddYs(*list, {6}), 2);
    EXPECT_EQ(AddYs(*list, {7}), 2);
    EXPECT_EQ(Ys(*list), (Values{5, 6, 7}));
}

// A block holds the points from its index on in logical order, across
// the wrap of a full ring, with their flags; it stops at the count asked,
// its size and the last point, and refuses an index that is no point.
TEST_P(PointListContract, BlocksReadPointsInOrder) {
    list->SetRingBufferSize(4);
    // A ring of 4 fed 1 to 6 holds 3, 4, 5, 6, so reading from index 1 crosses the wrap and ends
    // at Y 6.
    AddYs(*list, {1, 2, 3, 4, 5, 6});
    list->SetNull(1, true);
    list->SetEmpty(2, true);
    TiPlotPointBlock block;
    ASSERT_EQ(list->ReadBlock(1, 10, block), 3);
    for (std::int32_t k = 0; k < 3; ++k) {
        double x = 0, y = 0;
        bool empty = false, null = false;
        // Kinds that keep no flags read them as false here, so the comparison holds for every
        // kind.
        list->GetXYEmptyNull(1 + k, x, y, empty, null);
        EXPECT_EQ(block.X[k], x) << k;
        EXPECT_EQ(block.Y[k], y) << k;
        EXPECT_EQ(block.Empty[k], empty) << k;
        EXPECT_EQ(block.Null[k], null) << k;
    }
    EXPECT_EQ(block.Y[2], 6);
    // From index 0, asking for 2 stops at the count asked: Y 3 and 4.
    EXPECT_EQ(list->ReadBlock(0, 2, block), 2);
    EXPECT_EQ(block.Y[1], 4);
    for (std::int32_t index : {-1, 4})
        EXPECT_EQ(RaisedMessage([&] { list->ReadBlock(index, 1, block); }), "Index out of Bounds");

    list->SetRingBufferSize(0);
    list->Clear();
    for (int i = 0; i < TiPlotPointBlock::Size + 5; ++i)
        AddYs(*list, {double(i)});
    // Reading from index 3 stops at the block's size, so the last Y is 3 + Size - 1, that is Size
    // + 2.
    EXPECT_EQ(list->ReadBlock(3, TiPlotPointBlock::Size + 5, block), TiPlotPointBlock::Size);
    EXPECT_EQ(block.Y[TiPlotPointBlock::Size - 1], TiPlotPointBlock::Size + 2);
}

// Switching the ring on, off or to another size keeps the newest points
// that fit, in order, also when the ring has wrapped.
TEST_P(PointListContract, RingSizeChangesKeepTheNewestInOrder) {
    struct Case {
        std::int32_t ringBefore;
        std::initializer_list<double> fed;
        std::int32_t ringAfter;
        Values kept;
        Values afterTwoMore; // 8 and 9 added
    };
    // A ring of 3 fed 1 to 5 holds 3, 4, 5. Kept at 3, adding 8 and 9 pushes out 3 and 4. Shrunk
    // to 2, it keeps 4, 5. Turned off or grown to 5, it keeps all three and simply appends.
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5}, 2, {4, 5}, {8, 9}},
        {0, {1, 2, 3}, 5, {1, 2, 3}, {1, 2, 3, 8, 9}},
        {3, {1, 2, 3, 4, 5}, 0, {3, 4, 5}, {3, 4, 5, 8, 9}},
        {3, {1, 2, 3, 4, 5}, 5, {3, 4, 5}, {3, 4, 5, 8, 9}},
        {3, {1, 2, 3, 4, 5}, 2, {4, 5}, {8, 9}},
        {3, {1, 2, 3, 4, 5}, 3, {3, 4, 5}, {5, 8, 9}},
        {4, {1, 2}, 1, {2}, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ring " << c.ringBefore << " -> " << c.ringAfter);
        // A new list per case, so the ring and points of one case cannot affect the next.
        list = MakePointList(GetParam().style);
        list->SetRingBufferSize(c.ringBefore);
        AddYs(*list, c.fed);
        list->SetRingBufferSize(c.ringAfter);
        EXPECT_EQ(Ys(*list), c.kept);
        EXPECT_EQ(list->RingBufferSize(), c.ringAfter);
        AddYs(*list, {8, 9});
        EXPECT_EQ(Ys(*list), c.afterTwoMore);
    }
}

TEST_P(PointListContract, SizesOutOfRangeAreRefusedAndChangeNothing) {
    AddYs(*list, {1, 2, 3});
    const std::int32_t max = list->MaxDataPoints();
    // Sizes below zero or above the maximum all raise the same message.
    EXPECT_EQ(RaisedMessage([&] { list->SetCapacity(max + 1); }), "Exceed Maximum List Size");
    EXPECT_EQ(RaisedMessage([&] { list->SetCapacity(-1); }), "Exceed Maximum List Size");
    EXPECT_EQ(RaisedMessage([&] { list->SetRingBufferSize(-1); }), "Exceed Maximum List Size");
    EXPECT_EQ(RaisedMessage([&] { list->SetRingBufferSize(max + 1); }), "Exceed Maximum List Size");
    // The refused calls left count, capacity and ring untouched.
    EXPECT_EQ(Ys(*list), (Values{1, 2, 3}));
    EXPECT_EQ(list->Capacity(), 4);
    EXPECT_FALSE(list->RingBufferEnabled());

    // A capacity below the count drops the newest points, keeping 1 and 2.
    list->SetCapacity(2);
    EXPECT_EQ(Ys(*list), (Values{1, 2}));
    EXPECT_EQ(list->Capacity(), 2);
}

TEST_P(PointListContract, RestylingKeepsDefaultsAndRingButNotPoints) {
    list->SetRingBufferSize(7);
    list->SetStoredTraceLineColor(0x123456);
    list->SetStoredMarkerSize(9);
    list->SetStoredMarkerCharacter(u'x');
    list->SetStoredBarReference(2.5);
    AddYs(*list, {1, 2});
    for (TiPlotDataStyle style : {ipdsStandard, ipdsCompact, ipdsCompactInterval, ipdsFullFeature}) {
        // Each restyle gives an empty list of the new style that carries the ring size and the
        // stored defaults. The stored marker character reads 0 in every style.
        const std::unique_ptr<TiPlotDataCustomList> next = RestylePointList(*list, style);
        EXPECT_EQ(next->Count(), 0);
        EXPECT_EQ(next->RingBufferSize(), 7);
        EXPECT_EQ(next->StoredTraceLineColor(), 0x123456);
        EXPECT_EQ(next->StoredMarkerSize(), 9);
        EXPECT_EQ(next->StoredBarReference(), 2.5);
        EXPECT_EQ(next->StoredMarkerCharacter(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PointListContract,
                         ::testing::Values(Kind{ipdsStandard, 24, 89478485, "Delete size out of Range"},
                                           Kind{ipdsCompact, 8, 268435455, "Delete size out of Range"},
                                           Kind{ipdsCompactInterval, 4, 536870911,
                                                "Delete size out of Range"},
                                           Kind{ipdsFullFeature, 144, 14913080, "Delete Size Out Of Range"}));

TEST(PointListDelete, TheWholeCountIsRefusedExceptByTheIntervalList) {
    struct Case {
        TiPlotDataStyle style;
        std::string message;
    };
    for (const Case& c : {Case{ipdsStandard, "Delete size out of Range"},
                          {ipdsCompact, "Delete size out of Range"},
                          {ipdsFullFeature, "Delete Size Out Of Range"},
                          {ipdsCompactInterval, "no error"}}) {
        for (int points : {0, 2}) {
            const std::unique_ptr<TiPlotDataCustomList> list = MakePointList(c.style);
            if (points == 2) {
                AddYs(*list, {1, 2});
            }
            // Deleting exactly Count points raises for every kind but the compact interval list,
            // which empties; the others keep their points. An empty list with a count of 0 behaves
            // the same way.
            EXPECT_EQ(RaisedMessage([&] { list->DeletePoints(list->Count()); }), c.message)
                << c.style << " with " << points << " points";
            EXPECT_EQ(list->Count(), c.style == ipdsCompactInterval ? 0 : points);
        }
    }
}

TEST(NullPointList, KeepsFlagsAndMarkerPerPoint) {
    TiPlotDataNullList list;
    list.SetStoredMarkerVisible(true);
    list.SetStoredMarkerStyle(ipmsTriangleUp);
    // The third Add argument is the null flag and the fourth the empty flag. Marker visibility and
    // style are copied from the stored defaults at each Add.
    list.Add(1, 2, true, false);
    list.SetStoredMarkerVisible(false);
    list.SetStoredMarkerStyle(ipmsCharacter);
    list.Add(3, 4, false, true);

    EXPECT_TRUE(list.GetPointMarkerVisible(0));
    EXPECT_EQ(list.GetPointMarkerStyle(0), ipmsTriangleUp);
    EXPECT_FALSE(list.GetPointMarkerVisible(1));
    EXPECT_EQ(list.GetPointMarkerStyle(1), ipmsCharacter);
    EXPECT_TRUE(list.GetNull(0));
    EXPECT_FALSE(list.GetEmpty(0));
    EXPECT_FALSE(list.GetNull(1));
    EXPECT_TRUE(list.GetEmpty(1));

    // Each setter changes its own bits and nothing else.
    list.SetNull(0, false);
    list.SetEmpty(0, true);
    list.SetPointMarkerStyle(1, ipmsSquare);
    list.SetPointMarkerVisible(1, true);
    list.SetPointTraceLineColor(1, 0x00FF00);
    double x = 0, y = 0;
    // null starts as true, so the read must overwrite it.
    bool empty = false, null = true;
    list.GetXYEmptyNull(0, x, y, empty, null);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_TRUE(empty);
    EXPECT_FALSE(null);
    EXPECT_TRUE(list.GetPointMarkerVisible(0));
    EXPECT_EQ(list.GetPointMarkerStyle(0), ipmsTriangleUp);
    EXPECT_EQ(list.GetPointMarkerStyle(1), ipmsSquare);
    EXPECT_TRUE(list.GetPointMarkerVisible(1));
    EXPECT_TRUE(list.GetEmpty(1));
    // Setting a per-point trace colour leaves the point reading the stored default.
    EXPECT_EQ(list.GetPointTraceLineColor(1), list.StoredTraceLineColor());
}

TEST(CompactPointList, KeepsSinglePrecisionAndNoFlags) {
    TiPlotDataCompactList list;
    // Values are held as floats, so 0.1 becomes the nearest single and 1e10 + 1 loses the +1. Both
    // flags are dropped.
    list.Add(0.1, 1e10 + 1, true, true);
    EXPECT_EQ(list.GetX(0), double(0.1f));
    EXPECT_NEAR(list.GetX(0), 0.100000001490116, 1e-15);
    EXPECT_EQ(list.GetY(0), 1e10);
    EXPECT_FALSE(list.GetNull(0));
    EXPECT_FALSE(list.GetEmpty(0));
    list.SetNull(0, true);
    list.SetPointMarkerSize(0, 5);
    // Setting a field the kind does not keep neither raises nor stores anything.
    EXPECT_FALSE(list.GetNull(0));
    EXPECT_EQ(list.GetPointMarkerSize(0), 0);
}

TEST(CompactIntervalPointList, WorksOutXFromTheFirstTwoPoints) {
    TiPlotDataCompactIntervalList list;
    // X comes from the first two points only: 10 and 12 give an interval of 2, so point k has X 10
    // + 2k. Later X arguments are ignored, while Y is kept as given.
    for (double x : {10, 12, 99, 5}) {
        list.Add(x, x, false, false);
    }
    EXPECT_EQ(Xs(list), (Values{10, 12, 14, 16}));
    EXPECT_EQ(Ys(list), (Values{10, 12, 99, 5}));
    // Indexes outside the points still compute: -1 gives 8 and 10 gives 30.
    EXPECT_EQ(list.GetX(-1), 8);
    EXPECT_EQ(list.GetX(10), 30);

    EXPECT_EQ(
        RaisedMessage([&] { list.SetX(1, 5.0); }),
        "Data Style does not support setting individual X-Value with the exception of the first X-Value");
    // Setting the first X moves every X by the same amount.
    list.SetX(0, 100.0);
    EXPECT_EQ(Xs(list), (Values{100, 102, 104, 106}));

    // Deleting the first point makes the old second X the new origin.
    list.DeletePoints(1);
    EXPECT_EQ(Xs(list), (Values{102, 104, 106}));

    list.Clear();
    // Clear forgets the interval; with no points, even the first X cannot be set.
    EXPECT_EQ(list.Interval(), TiPlotDataCompactIntervalList::UnknownInterval);
    EXPECT_EQ(
        RaisedMessage([&] { list.SetX(0, 5.0); }),
        "Data Style does not support setting individual X-Value with the exception of the first X-Value");
    for (double x : {1, 6, 7}) {
        list.Add(x, 0, false, false);
    }
    // 1 and 6 give an interval of 5, so the third point reads 11 even though 7 was passed.
    EXPECT_EQ(Xs(list), (Values{1, 6, 11}));
}

TEST(CompactIntervalPointList, ARingKeepsTheXOfItsPoints) {
    struct Case {
        std::int32_t ring;
        Values fedX;
        Values xs;
    };
    for (const Case& c : {Case{3, {0, 1, 2, 3}, {1, 2, 3}}, Case{3, {0, 1, 2, 3, 4, 5, 6}, {4, 5, 6}},
                          Case{1, {5}, {5}}, Case{1, {5, 7, 9}, {9}}, Case{2, {5, 7, 9}, {7, 9}}}) {
        TiPlotDataCompactIntervalList list;
        list.SetRingBufferSize(c.ring);
        for (double x : c.fedX) {
            list.Add(x, x, false, false);
        }
        EXPECT_EQ(Xs(list), c.xs) << "ring " << c.ring;
        EXPECT_EQ(Ys(list), c.xs) << "ring " << c.ring;
    }
}

TEST(FullPointList, CopiesTheDefaultsOfTheMoment) {
    TiPlotDataFullList list;
    list.SetStoredMarkerSize(7);
    list.SetStoredMarkerCharacter(u'A');
    list.SetStoredBarWidth(0.5);
    // The point copies the stored defaults at the moment of Add, so setting the marker size to 3
    // afterwards leaves it at 7.
    list.Add(1, 2, true, true);
    list.SetStoredMarkerSize(3);
    EXPECT_EQ(list.GetPointMarkerSize(0), 7);
    // The marker character set before the Add still reads 0 for the point.
    EXPECT_EQ(list.GetPointMarkerCharacter(0), 0);
    EXPECT_EQ(list.GetPointBarWidth(0), 0.5);
    EXPECT_TRUE(list.GetPointBarVisible(0));
    EXPECT_TRUE(list.GetNull(0));
    EXPECT_TRUE(list.GetEmpty(0));
    for (auto get : {&TiPlotDataCustomList::GetHigh, &TiPlotDataCustomList::GetLow,
                     &TiPlotDataCustomList::GetOpen, &TiPlotDataCustomList::GetClose}) {
        // High, low, open and close start at 0 and are kept per point.
        EXPECT_EQ((list.*get)(0), 0.0);
    }
    list.SetHigh(0, 4);
    list.SetLow(0, 1);
    list.SetOpen(0, 2);
    list.SetClose(0, 3);
    list.SetPointMarkerPenColor(0, 0x0000FF);
    EXPECT_EQ((Values{list.GetHigh(0), list.GetLow(0), list.GetOpen(0), list.GetClose(0)}),
              (Values{4, 1, 2, 3}));
    EXPECT_EQ(list.GetPointMarkerPenColor(0), 0x0000FF);
    EXPECT_EQ(list.GetPointMarkerSize(0), 7);
}

} // namespace
