#pragma once
// The layout manager keeps the topology of a plot's layout objects (axes,
// toolbars, legends, labels, tables) around the data view: on which edge
// each lies and in which row counted outward from the data view (ZOrder).
// It numbers and renumbers rows as objects come, go and turn, and keeps
// one sorted list per edge with its number of distinct rows. It computes
// no pixels: the plot's layout pass walks the lists.
//
// The data view has two placeholders here, one among the horizontal and
// one among the vertical objects; their ZOrder is the data view's row.
// Horizontal objects in a higher row lie above the data view, the others
// below; vertical objects in a higher row lie to its right, the others to
// its left.

#include "controls/plot/core/ObjectManager.h"
#include "controls/plot/core/PlotLayoutObject.h"

#include <string>
#include <vector>

// The layout part of the data view: its row among one orientation.
class TiPlotDataViewLayout : public TiPlotLayoutObject {
    KORVAN_CLASS(TiPlotDataViewLayout)
public:
    using TiPlotLayoutObject::TiPlotLayoutObject;
    TiLayoutRole LayoutRole() const override { return TiLayoutRole::DataViewPlaceholder; }

protected:
    ~TiPlotDataViewLayout() override = default;
};

class TiPlotDataViewHorz : public TiPlotDataViewLayout {
    KORVAN_CLASS(TiPlotDataViewHorz)
public:
    using TiPlotDataViewLayout::TiPlotDataViewLayout;

protected:
    ~TiPlotDataViewHorz() override = default;
};

class TiPlotDataViewVert : public TiPlotDataViewLayout {
    KORVAN_CLASS(TiPlotDataViewVert)
public:
    using TiPlotDataViewLayout::TiPlotDataViewLayout;

protected:
    ~TiPlotDataViewVert() override = default;
};

enum TiInsertDirection { iidMerge, iidBelow, iidAbove };

// One entry of an edge list: the object under its key, ZOrderKey followed
// by StartPercentKey ("002050": row 2, starting at 50 %).
struct TiEdgeEntry {
    std::string Key;
    TiPlotLayoutObject* Object = nullptr;
};
using TiEdgeList = std::vector<TiEdgeEntry>;

class TiPlotLayoutManager : public TiPlotObjectManagerCustom {
public:
    // Makes the two placeholders (row 1, named "Data View"); once the
    // master knows the manager (Make) they are completed with DoInsert and
    // the manager enables itself.
    TiPlotLayoutManager(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                        TNotifyEvent onRemove, TNotifyEvent onRename);

    TiPlotObject* CreateObject() override;
    std::string GetBaseName() const override { return "Layout Object"; }
    TiPlotLayoutObject* Items(int index) const;

    // Row maintenance; off while the plot loads or rebuilds. Switching it
    // on rebuilds the edge lists without renumbering.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // The plot shows X axes vertically: every axis turns.
    bool XYAxesReverse() const { return xyAxesReverse_; }
    void SetXYAxesReverse(bool value);

    void NotificationInsert(TObject* sender) override;
    void ObjectRemoved(TiPlotObject* object) override;
    void InsertZOrder(TiPlotLayoutObject* newObject, int desiredZOrder, TiInsertDirection direction);
    void RemoveZOrder(TiPlotLayoutObject* object);
    // Rebuilds now, or once the last hold ends when one is held.
    void RebuildEdgeLists();
    // While one lives, rebuilds wait and run once when the last one ends:
    // renumbering many rows, or freeing many objects, costs one rebuild.
    class RebuildHold {
    public:
        explicit RebuildHold(TiPlotLayoutManager& manager);
        ~RebuildHold();
        RebuildHold(const RebuildHold&) = delete;
        RebuildHold& operator=(const RebuildHold&) = delete;

    private:
        TiPlotLayoutManager& manager_;
    };
    static int VisibleCount(const TiEdgeList& list);

    const TiEdgeList& TopList() const { return Sorted().topList_; }
    const TiEdgeList& BottomList() const { return Sorted().bottomList_; }
    const TiEdgeList& LeftList() const { return Sorted().leftList_; }
    const TiEdgeList& RightList() const { return Sorted().rightList_; }
    int TopUniqueCount() const { return Sorted().topUniqueCount_; }
    int BottomUniqueCount() const { return Sorted().bottomUniqueCount_; }
    int LeftUniqueCount() const { return Sorted().leftUniqueCount_; }
    int RightUniqueCount() const { return Sorted().rightUniqueCount_; }
    TiPlotDataViewHorz* DataViewHorz() const { return dataViewHorz_; }
    TiPlotDataViewVert* DataViewVert() const { return dataViewVert_; }

protected:
    ~TiPlotLayoutManager() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    // Every listed object, without a copy: only layout objects are ever
    // listed here, so the walks of every insert and removal cast nothing.
    class LayoutObjectView {
    public:
        class Iterator {
        public:
            explicit Iterator(std::vector<TiPlotObject*>::const_iterator at) : at_(at) {}
            TiPlotLayoutObject* operator*() const { return static_cast<TiPlotLayoutObject*>(*at_); }
            Iterator& operator++() {
                ++at_;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return at_ != other.at_; }

        private:
            std::vector<TiPlotObject*>::const_iterator at_;
        };
        explicit LayoutObjectView(const std::vector<TiPlotObject*>& list) : list_(list) {}
        Iterator begin() const { return Iterator(list_.begin()); }
        Iterator end() const { return Iterator(list_.end()); }

    private:
        const std::vector<TiPlotObject*>& list_;
    };
    LayoutObjectView LayoutObjects() const { return LayoutObjectView(List()); }
    // An object of `object`'s orientation; real data views are never peers,
    // the placeholders are.
    static bool IsPeer(const TiPlotLayoutObject* other, const TiPlotLayoutObject* object);
    void ReorientAxes();
    static void InsertSorted(TiEdgeList& list, TiEdgeEntry entry);
    static int CountRows(const TiEdgeList& list);
    // A rebuild puts every object on its side at once and leaves the
    // sorting of the lists to the first read: adding objects one by one
    // renumbers rows each time, but the lists are only read to lay out.
    void RebuildNow();
    const TiPlotLayoutManager& Sorted() const;

    bool xyAxesReverse_ = false;
    TiPlotDataViewHorz* dataViewHorz_ = nullptr;
    TiPlotDataViewVert* dataViewVert_ = nullptr;
    bool enabled_ = false;
    int holds_ = 0;
    bool rebuildPending_ = false;
    mutable bool listsStale_ = false;
    mutable TiEdgeList topList_, bottomList_, leftList_, rightList_;
    mutable int leftUniqueCount_ = 0, rightUniqueCount_ = 0, bottomUniqueCount_ = 0, topUniqueCount_ = 0;
};
