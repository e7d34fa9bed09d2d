/*
 * Keeps each layout object's row (ZOrder) within its orientation and derives the four edge lists
 * and their row counts from those rows. Inserting or removing an object renumbers its peers under
 * a RebuildHold, so all the row changes end in a single RebuildEdgeLists. A rebuild only sets
 * every object's side from the row of its orientation's data view placeholder and marks the lists
 * stale. Sorted refills and sorts the lists on the next read of a list or count. While the manager
 * is disabled it neither renumbers nor rebuilds, and objects keep the rows they carry.
 */
#include "controls/plot/layout/LayoutManager.h"

#include "platform/text/Exception.h"
#include "platform/text/IntText.h"

#include <algorithm>
#include <utility>

using korvan::forms::ClassBuilder;

// Registers the placeholder base with its parent's class info; the horizontal and vertical
// placeholder classes below derive from it.
const TClassInfo& TiPlotDataViewLayout::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TiPlotDataViewLayout>("TiPlotDataViewLayout", &TiPlotLayoutObject::StaticClassInfo())
            .Build();
    return info;
}

const TClassInfo& TiPlotDataViewHorz::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TiPlotDataViewHorz>("TiPlotDataViewHorz", &TiPlotDataViewLayout::StaticClassInfo())
            .Build();
    return info;
}

const TClassInfo& TiPlotDataViewVert::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TiPlotDataViewVert>("TiPlotDataViewVert", &TiPlotDataViewLayout::StaticClassInfo())
            .Build();
    return info;
}

namespace {

// True only for X and Y axes; ReorientAxes turns just these.
bool IsAxis(const TiPlotLayoutObject* object) {
    const TiLayoutRole role = object->LayoutRole();
    return role == TiLayoutRole::XAxis || role == TiLayoutRole::YAxis;
}

// The real data view, as distinct from the two placeholders, which report DataViewPlaceholder
// instead.
bool IsRealDataView(const TiPlotLayoutObject* object) {
    return object->LayoutRole() == TiLayoutRole::DataView;
}

bool IsPlaceholder(const TiPlotLayoutObject* object) {
    return object->LayoutRole() == TiLayoutRole::DataViewPlaceholder;
}

// These follow the layout as it changes; tables do not.
bool RebuildsOnLayoutChange(const TiPlotLayoutObject* object) {
    switch (object->LayoutRole()) {
    case TiLayoutRole::XAxis:
    case TiLayoutRole::YAxis:
    case TiLayoutRole::Toolbar:
    case TiLayoutRole::Legend:
    case TiLayoutRole::DataView:
    case TiLayoutRole::Label:
        return true;
    default:
        return false;
    }
}

// Two spans overlap when they share some part. Spans that only touch, such as 0-50 and 50-100, do
// not. Identical spans always count, even empty ones such as 30-30 and 30-30.
bool Overlap(const TiPlotLayoutObject* a, const TiPlotLayoutObject* b) {
    return (a->StartPercent() < b->StopPercent() && a->StopPercent() > b->StartPercent()) ||
           (a->StartPercent() == b->StartPercent() && a->StopPercent() == b->StopPercent());
}

// Each placeholder shares the manager's owner and its four callbacks, starts in row 1, and is
// freed in BeforeDestruction.
template <class T> T* MakePlaceholder(TiPlotLayoutManager& manager, bool horizontal) {
    auto* placeholder = new T(manager.Owner(), manager.OnChange(), manager.OnInsert(), manager.OnRemove(),
                              manager.OnRename());
    placeholder->SetHorizontal(horizontal);
    placeholder->SetZOrder(1);
    placeholder->SetName("Data View");
    return placeholder;
}

} // namespace

// Only makes the placeholders; they are neither completed nor listed until AfterConstruction runs.
TiPlotLayoutManager::TiPlotLayoutManager(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                                         TNotifyEvent onRemove, TNotifyEvent onRename)
    : TiPlotObjectManagerCustom(owner, std::move(onChange), std::move(onInsert), std::move(onRemove),
                                std::move(onRename)) {
    dataViewHorz_ = MakePlaceholder<TiPlotDataViewHorz>(*this, true);
    dataViewVert_ = MakePlaceholder<TiPlotDataViewVert>(*this, false);
}

// Both placeholders are completed and listed before the manager is enabled, so the first rebuild
// finds both data view rows.
void TiPlotLayoutManager::AfterConstruction() {
    for (TiPlotLayoutObject* placeholder :
         {static_cast<TiPlotLayoutObject*>(dataViewHorz_), static_cast<TiPlotLayoutObject*>(dataViewVert_)}) {
        placeholder->DoInsert();
        // The master lists it here; without one the manager does it itself.
        InsertObject(placeholder);
    }
    SetEnabled(true);
}

TiPlotLayoutManager::~TiPlotLayoutManager() = default;

void TiPlotLayoutManager::BeforeDestruction() {
    // Going away renumbers nothing.
    enabled_ = false;
    // The pointers are cleared before the placeholders are freed, so any RebuildEdgeLists reached
    // during the frees returns at once.
    TiPlotDataViewHorz* horz = std::exchange(dataViewHorz_, nullptr);
    TiPlotDataViewVert* vert = std::exchange(dataViewVert_, nullptr);
    if (horz)
        horz->Free();
    if (vert)
        vert->Free();
    for (TiEdgeList* list : {&topList_, &bottomList_, &leftList_, &rightList_})
        list->clear();
    // The lists have just been emptied; clearing the flag keeps Sorted from refilling them from
    // objects still listed.
    listsStale_ = false;
    TiPlotObjectManagerCustom::BeforeDestruction();
}

// This manager never makes objects; it only lists those inserted elsewhere, so this always throws.
TiPlotObject* TiPlotLayoutManager::CreateObject() {
    throw Exception("Layout Manager does not support creation of objects");
}

// Returns null when the object at index is not a layout object.
TiPlotLayoutObject* TiPlotLayoutManager::Items(int index) const {
    return dynamic_cast<TiPlotLayoutObject*>(TiPlotObjectManagerCustom::Items(index));
}

bool TiPlotLayoutManager::IsPeer(const TiPlotLayoutObject* other, const TiPlotLayoutObject* object) {
    return other != object && other->Horizontal() == object->Horizontal() && !IsRealDataView(other);
}

// Setting the current state again does nothing. Enabling rebuilds the edge lists at once, or when
// the last hold ends.
void TiPlotLayoutManager::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    if (value)
        RebuildEdgeLists();
    else
        Sorted(); // the lists stay as last rebuilt while rows go unkept
}

// The axes turn only while the manager is enabled; otherwise the new value applies only to axes
// inserted later.
void TiPlotLayoutManager::SetXYAxesReverse(bool value) {
    if (value == xyAxesReverse_)
        return;
    xyAxesReverse_ = value;
    if (enabled_)
        ReorientAxes();
}

// Lists the object and hooks rebuilds to its layout changes when its role follows the layout. X
// axes are set horizontal and Y axes vertical, swapped when reversed. While enabled, the object is
// then merged into row 0.
void TiPlotLayoutManager::NotificationInsert(TObject* sender) {
    auto* object = dynamic_cast<TiPlotLayoutObject*>(sender);
    if (!object)
        return;
    InsertObject(object);
    if (RebuildsOnLayoutChange(object))
        object->OnLayoutChange = [this](TObject*) { RebuildEdgeLists(); };
    // With xyAxesReverse_ true, an X axis becomes vertical and a Y axis horizontal.
    if (object->LayoutRole() == TiLayoutRole::XAxis)
        object->SetHorizontal(!xyAxesReverse_);
    else if (object->LayoutRole() == TiLayoutRole::YAxis)
        object->SetHorizontal(xyAxesReverse_);
    // Objects completed while disabled (a plot loading) keep their rows.
    if (enabled_)
        InsertZOrder(object, 0, iidMerge);
}

// Drops the object's entries from every edge list unless the lists are stale, then closes its
// row's gap while enabled.
void TiPlotLayoutManager::ObjectRemoved(TiPlotObject* object) {
    auto* layoutObject = dynamic_cast<TiPlotLayoutObject*>(object);
    if (!layoutObject)
        return;
    if (!listsStale_) // a stale list is made from the objects still listed
        for (TiEdgeList* list : {&topList_, &bottomList_, &leftList_, &rightList_})
            list->erase(
                std::remove_if(list->begin(), list->end(),
                               [&](const TiEdgeEntry& entry) { return entry.Object == layoutObject; }),
                list->end());
    if (enabled_)
        RemoveZOrder(layoutObject);
}

// Merge puts the object into the desired row when no peer in that row overlaps its span. When one
// does, it renumbers as for iidBelow: every peer at or above the row moves up one, and the object
// takes the row. iidAbove moves only peers above the row and puts the object one higher. With
// peers in rows 0 and 1, iidBelow at 0 gives peers 1 and 2 and the object 0; iidAbove at 0 gives
// peers 0 and 2 and the object 1.
void TiPlotLayoutManager::InsertZOrder(TiPlotLayoutObject* newObject, int desiredZOrder,
                                       TiInsertDirection direction) {
    // Each renumbered row is a layout change: one rebuild for them all.
    const RebuildHold hold(*this);
    bool renumber = true;
    if (direction == iidMerge) {
        bool mergeable = true;
        for (const TiPlotLayoutObject* other : LayoutObjects())
            if (IsPeer(other, newObject) && other->ZOrder() == desiredZOrder && Overlap(other, newObject))
                mergeable = false;
        if (mergeable) {
            newObject->SetZOrder(desiredZOrder);
            renumber = false;
        } else {
            renumber = false;
            for (const TiPlotLayoutObject* other : LayoutObjects())
                if (other != newObject && other->Horizontal() == newObject->Horizontal() &&
                    other->ZOrder() == desiredZOrder)
                    renumber = true;
        }
    }
    if (renumber) {
        for (TiPlotLayoutObject* peer : LayoutObjects())
            if (IsPeer(peer, newObject) &&
                (direction == iidAbove ? peer->ZOrder() > desiredZOrder : peer->ZOrder() >= desiredZOrder))
                peer->SetZOrder(peer->ZOrder() + 1);
        newObject->SetZOrder(direction == iidAbove ? desiredZOrder + 1 : desiredZOrder);
    }
    // While the hold lives, this only marks a rebuild pending (when enabled); the rebuild runs as
    // the hold ends.
    RebuildEdgeLists();
}

// If no peer shares the object's row, every object of its orientation above that row moves down
// one, the real data view included. A shared row stays as it is. With rows 0, 1 and 2 and the
// object alone in row 1, the others end at 0 and 1.
void TiPlotLayoutManager::RemoveZOrder(TiPlotLayoutObject* object) {
    const RebuildHold hold(*this);
    bool rowShared = false;
    for (const TiPlotLayoutObject* other : LayoutObjects())
        if (IsPeer(other, object) && other->ZOrder() == object->ZOrder())
            rowShared = true;
    if (!rowShared)
        for (TiPlotLayoutObject* other : LayoutObjects())
            if (other != object && other->Horizontal() == object->Horizontal() &&
                other->ZOrder() > object->ZOrder())
                other->SetZOrder(other->ZOrder() - 1);
    RebuildEdgeLists();
}

// The list must already be sorted by key; the later of two entries with equal keys therefore ends
// up first.
void TiPlotLayoutManager::InsertSorted(TiEdgeList& list, TiEdgeEntry entry) {
    // Before the entries of an equal key.
    const auto at =
        std::lower_bound(list.begin(), list.end(), entry.Key,
                         [](const TiEdgeEntry& e, const std::string& key) { return e.Key < key; });
    list.insert(at, std::move(entry));
}

// Counts distinct rows from the first three characters of each key, read as a number (0 when not
// numeric). Only rises between neighbours count, so the list must be sorted. Keys 001000, 001050
// and 002000 give 2.
int TiPlotLayoutManager::CountRows(const TiEdgeList& list) {
    if (list.empty())
        return 0;
    auto row = [](const TiEdgeEntry& entry) { return StrToIntDef(entry.Key.substr(0, 3), 0); };
    int rows = 1;
    for (std::size_t i = 1; i < list.size(); ++i)
        if (row(list[i]) > row(list[i - 1]))
            ++rows;
    return rows;
}

// Holds nest; only the outermost one, when it ends, runs a pending rebuild.
TiPlotLayoutManager::RebuildHold::RebuildHold(TiPlotLayoutManager& manager) : manager_(manager) {
    ++manager_.holds_;
}

TiPlotLayoutManager::RebuildHold::~RebuildHold() {
    // When the count reaches zero, the pending flag is read and cleared in one step, so one
    // rebuild serves every request made under the holds.
    if (--manager_.holds_ == 0 && std::exchange(manager_.rebuildPending_, false))
        manager_.RebuildEdgeLists();
}

// Does nothing while disabled or once a placeholder is gone; under a hold the request is only
// remembered.
void TiPlotLayoutManager::RebuildEdgeLists() {
    if (!enabled_ || !dataViewHorz_ || !dataViewVert_)
        return;
    if (holds_ > 0) {
        rebuildPending_ = true;
        return;
    }
    RebuildNow();
}

// Each object other than the data view and the placeholders takes its side from the placeholder of
// its orientation: a row above the data view's row means the reverse side. With the data view in
// row 2, an object in row 3 goes to the reverse side, and objects in rows 2 or 1 do not.
void TiPlotLayoutManager::RebuildNow() {
    for (TiPlotLayoutObject* object : LayoutObjects()) {
        if (IsRealDataView(object) || IsPlaceholder(object))
            continue;
        const int row = object->IsHorz() ? dataViewHorz_->ZOrder() : dataViewVert_->ZOrder();
        object->SetReverseSide(row < object->ZOrder());
    }
    // Only the flag is set here; the lists are refilled on the next read.
    listsStale_ = true;
}

// Only when the lists are stale, refills them from the listed objects. Horizontal objects go under
// top or bottom and vertical ones under right or left, by their side, each keyed by row then
// start.
const TiPlotLayoutManager& TiPlotLayoutManager::Sorted() const {
    if (!std::exchange(listsStale_, false))
        return *this;
    for (TiEdgeList* list : {&topList_, &bottomList_, &leftList_, &rightList_})
        list->clear();
    for (TiPlotLayoutObject* object : LayoutObjects()) {
        if (IsRealDataView(object) || IsPlaceholder(object))
            continue;
        TiEdgeList& list = object->IsHorz() ? (object->ReverseSide() ? topList_ : bottomList_)
                                            : (object->ReverseSide() ? rightList_ : leftList_);
        list.push_back({object->ZOrderKey() + object->StartPercentKey(), object});
    }
    // By key; of equal keys the object listed last comes first, as if each
    // had been put before the entries of its key as it came.
    for (TiEdgeList* list : {&topList_, &bottomList_, &leftList_, &rightList_}) {
        std::reverse(list->begin(), list->end());
        std::stable_sort(list->begin(), list->end(),
                         [](const TiEdgeEntry& a, const TiEdgeEntry& b) { return a.Key < b.Key; });
    }
    // The counts are taken from the sorted lists and cached with them until the next rebuild.
    topUniqueCount_ = CountRows(topList_);
    bottomUniqueCount_ = CountRows(bottomList_);
    leftUniqueCount_ = CountRows(leftList_);
    rightUniqueCount_ = CountRows(rightList_);
    return *this;
}

// Counts entries whose object is visible; the row counts include hidden objects as well.
int TiPlotLayoutManager::VisibleCount(const TiEdgeList& list) {
    return int(
        std::count_if(list.begin(), list.end(), [](const TiEdgeEntry& e) { return e.Object->Visible(); }));
}

// Takes every axis out of its row and merges it back into row 0, with the orientation the current
// setting gives, in key order. The single hold makes all of it one rebuild.
void TiPlotLayoutManager::ReorientAxes() {
    // Keyed by the row as plain decimal text: row 10 sorts before row 2.
    TiEdgeList axes;
    const RebuildHold hold(*this);
    for (TiPlotLayoutObject* object : LayoutObjects())
        if (IsAxis(object))
            InsertSorted(axes, {IntToStr(object->ZOrder()), object});
    for (const TiEdgeEntry& entry : axes) {
        TiPlotLayoutObject* axis = entry.Object;
        // Removing first closes the gap in the old orientation's rows before the axis joins the
        // other orientation.
        RemoveZOrder(axis);
        axis->SetHorizontal(axis->LayoutRole() == TiLayoutRole::XAxis ? !xyAxesReverse_ : xyAxesReverse_);
        InsertZOrder(axis, 0, iidMerge);
    }
}
