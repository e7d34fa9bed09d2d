/*
 * Owns a plot's object managers and routes insert, remove, rename, change and focus notices among
 * them. Managers and objects report themselves through the insert callback. DoObjectInsert tells
 * them apart by type: it records the X axis, Y axis, layout, whole-object and translation managers
 * in their own pointers, and any other manager in adopted_. Kind managers are then looked up by
 * base name, and each Add creates an object in the matching manager and completes it with
 * DoInsert. Removal notices clear the matching pointers, so a manager freed in the destructor
 * drops out of routing before the next one goes.
 */
#include "controls/plot/master/MasterManager.h"

#include "controls/plot/channels/ChannelManager.h"
#include "controls/plot/layout/LayoutManager.h"
#include "controls/plot/master/PlotKinds.h"
#include "controls/plot/objects/DataViewManager.h"
#include "controls/plot/objects/LabelManager.h"
#include "controls/plot/objects/LegendManager.h"
#include "controls/plot/objects/PlotAnnotation.h"
#include "controls/plot/objects/PlotDataCursor.h"
#include "controls/plot/objects/PlotLimit.h"
#include "controls/plot/objects/PlotTable.h"
#include "controls/plot/objects/ToolBarManager.h"
#include "controls/plot/objects/TranslationManager.h"
#include "platform/text/Exception.h"

#include <algorithm>

TiPlotMasterManager::TiPlotMasterManager(TComponent* owner) : owner_(owner) {
    // Each manager announces itself through the insert callback, which
    // records it; the owners only keep it alive.
    objectOwned_ = TiPlotObjectManagerCustom::Make<TiPlotObjectManager>(
        owner, ChangeCallback(), InsertCallback(), RemoveCallback(), RenameCallback());
    xAxisOwned_ = TiPlotObjectManagerCustom::Make<TiPlotXAxisManager>(
        owner, ChangeCallback(), InsertCallback(), RemoveCallback(), RenameCallback());
    yAxisOwned_ = TiPlotObjectManagerCustom::Make<TiPlotYAxisManager>(
        owner, ChangeCallback(), InsertCallback(), RemoveCallback(), RenameCallback());
    // Labels are the only kind manager made here; its owning pointer goes into adopted storage and
    // it is listed as a kind manager.
    AdoptKindManager(TiPlotObjectManagerCustom::Make<TiPlotLabelManager>(
        owner, ChangeCallback(), InsertCallback(), RemoveCallback(), RenameCallback()));
    layoutOwned_ = TiPlotObjectManagerCustom::Make<TiPlotLayoutManager>(
        owner, ChangeCallback(), InsertCallback(), RemoveCallback(), RenameCallback());
    // The translation manager gets only the insert and remove callbacks.
    translationOwned_ = std::make_unique<TiPlotTranslationManager>(InsertCallback(), RemoveCallback());
}

TiPlotMasterManager::~TiPlotMasterManager() {
    // The plot is going: the form goes without telling it.
    FreeEditorForm(false);
    // Each manager frees its objects; every removal comes back through
    // DoObjectRemove while the other managers still exist.
    // The whole plot goes: no row is renumbered and no edge list rebuilt
    // for each object going.
    if (layoutManager_)
        layoutManager_->SetEnabled(false);
    // Adopted managers are freed one at a time from the front.
    while (!adoptedOwned_.empty()) {
        adoptedOwned_.front().reset();
        adoptedOwned_.erase(adoptedOwned_.begin());
    }
    // The layout manager is freed last, after all the other managers.
    xAxisOwned_.reset();
    yAxisOwned_.reset();
    translationOwned_.reset();
    objectOwned_.reset();
    layoutOwned_.reset();
}

// A null manager is ignored. The raw pointer is listed only once, even if the insert callback
// already listed it, while the owning pointer is always kept.
void TiPlotMasterManager::AdoptKindManager(TiManagerPtr<TiPlotObjectManagerCustom> manager) {
    if (!manager)
        return;
    if (std::find(adopted_.begin(), adopted_.end(), manager.get()) == adopted_.end())
        adopted_.push_back(manager.get());
    adoptedOwned_.push_back(std::move(manager));
}

// X axes come first, then Y axes, then the adopted managers in order; a missing axis manager is
// left out.
std::vector<TiPlotObjectManagerCustom*> TiPlotMasterManager::KindManagers() const {
    std::vector<TiPlotObjectManagerCustom*> managers;
    if (xAxisManager_)
        managers.push_back(xAxisManager_);
    if (yAxisManager_)
        managers.push_back(yAxisManager_);
    managers.insert(managers.end(), adopted_.begin(), adopted_.end());
    return managers;
}

// Visits every object of every kind manager, in KindManagers order.
void TiPlotMasterManager::ForEachObject(const std::function<void(TiPlotObject*)>& action) const {
    for (TiPlotObjectManagerCustom* manager : KindManagers())
        for (int i = 0; i < manager->Count(); ++i)
            action(manager->Items(i));
}

// Each of these lookups goes by base name and casts; a manager with the right name but another
// type gives null.
TiPlotLabelManager* TiPlotMasterManager::LabelManager() const {
    return dynamic_cast<TiPlotLabelManager*>(KindManager(korvan::plot::kind::Label));
}

namespace kind = korvan::plot::kind;

TiPlotToolBarManager* TiPlotMasterManager::ToolBarManager() const {
    return dynamic_cast<TiPlotToolBarManager*>(KindManager(kind::ToolBar));
}
TiPlotLegendManager* TiPlotMasterManager::LegendManager() const {
    return dynamic_cast<TiPlotLegendManager*>(KindManager(kind::Legend));
}
TiPlotKindManager<TiPlotTable>* TiPlotMasterManager::TableManager() const {
    return dynamic_cast<TiPlotKindManager<TiPlotTable>*>(KindManager(kind::Table));
}
TiPlotChannelManager* TiPlotMasterManager::ChannelManager() const {
    return dynamic_cast<TiPlotChannelManager*>(KindManager(kind::Channel));
}
TiPlotDataViewManager* TiPlotMasterManager::DataViewManager() const {
    return dynamic_cast<TiPlotDataViewManager*>(KindManager(kind::DataView));
}
TiPlotKindManager<TiPlotDataCursor>* TiPlotMasterManager::DataCursorManager() const {
    return dynamic_cast<TiPlotKindManager<TiPlotDataCursor>*>(KindManager(kind::DataCursor));
}
TiPlotKindManager<TiPlotLimit>* TiPlotMasterManager::LimitManager() const {
    return dynamic_cast<TiPlotKindManager<TiPlotLimit>*>(KindManager(kind::Limit));
}
TiPlotKindManager<TiPlotAnnotation>* TiPlotMasterManager::AnnotationManager() const {
    return dynamic_cast<TiPlotKindManager<TiPlotAnnotation>*>(KindManager(kind::Annotation));
}

// The first manager in KindManagers order whose base name matches wins; null when none matches.
TiPlotObjectManagerCustom* TiPlotMasterManager::KindManager(std::string_view baseName) const {
    for (TiPlotObjectManagerCustom* manager : KindManagers())
        if (manager->GetBaseName() == baseName)
            return manager;
    return nullptr;
}

// Finds the manager that lists the object by asking each for its index; null if none does.
TiPlotObjectManagerCustom* TiPlotMasterManager::KindManagerOf(const TiPlotObject* object) const {
    for (TiPlotObjectManagerCustom* manager : KindManagers())
        if (manager->GetIndex(object) >= 0)
            return manager;
    return nullptr;
}

// ---------------------------------------------------------------- new objects

int TiPlotMasterManager::AddXAxis() {
    // The X axis manager must exist here. The new axis is its last item, so its index is Count() -
    // 1.
    xAxisManager_->CreateObject()->DoInsert();
    return xAxisManager_->Count() - 1;
}

int TiPlotMasterManager::AddYAxis() {
    yAxisManager_->CreateObject()->DoInsert();
    return yAxisManager_->Count() - 1;
}

int TiPlotMasterManager::AddLabel() {
    return AddObject(kind::Label);
}
int TiPlotMasterManager::AddChannel() {
    return AddObject(kind::Channel);
}
int TiPlotMasterManager::AddDataView() {
    return AddObject(kind::DataView);
}
int TiPlotMasterManager::AddDataCursor() {
    return AddObject(kind::DataCursor);
}
int TiPlotMasterManager::AddLimit() {
    return AddObject(kind::Limit);
}
int TiPlotMasterManager::AddAnnotation() {
    return AddObject(kind::Annotation);
}
int TiPlotMasterManager::AddLegend() {
    return AddObject(kind::Legend);
}
int TiPlotMasterManager::AddTable() {
    return AddObject(kind::Table);
}
int TiPlotMasterManager::AddToolBar() {
    return AddObject(kind::ToolBar);
}

// Throws when no kind manager has the base name. Otherwise the new object is completed with
// DoInsert, and its index is the manager's last.
int TiPlotMasterManager::AddObject(std::string_view baseName) {
    TiPlotObjectManagerCustom* manager = KindManager(baseName);
    if (!manager)
        throw Exception("No " + std::string(baseName) + " objects in this plot");
    manager->CreateObject()->DoInsert();
    return manager->Count() - 1;
}

// Returns -1 when no translation manager is recorded.
int TiPlotMasterManager::AddTranslation() {
    return translationManager_ ? translationManager_->Add() : -1;
}

// ---------------------------------------------------------------- settings

void TiPlotMasterManager::SetUserCanEditObjects(bool value) {
    // The flag is also kept for later objects, which DoObjectInsert sets from it.
    userCanEditObjects_ = value;
    ForEachObject([value](TiPlotObject* object) { object->SetUserCanEdit(value); });
}

// The layout manager turns the axes first; then every kind object is told, and an immediate
// repaint is requested.
void TiPlotMasterManager::SetXYAxesReverse(bool value) {
    xyAxesReverse_ = value;
    if (layoutManager_)
        layoutManager_->SetXYAxesReverse(value);
    ForEachObject([value](TiPlotObject* object) { object->SetXYAxesReversed(value); });
    if (OnInvalidateNow)
        OnInvalidateNow(this);
}

// A copy is kept here, and the value is passed on only when a channel manager exists now.
void TiPlotMasterManager::SetChannelClass(TiPlotChannelFactory value) {
    channelClass_ = value;
    if (TiPlotChannelManager* channels = ChannelManager())
        channels->SetChannelClass(std::move(value));
}

// Sets visibility on every toolbar; nothing happens when there is no toolbar manager.
void TiPlotMasterManager::ShowToolBars(bool value) {
    if (TiPlotToolBarManager* toolBars = ToolBarManager())
        for (int i = 0; i < toolBars->Count(); ++i)
            toolBars->Items(i)->SetVisible(value);
}

// Channel data is cleared through the ClearChannels hook if it is set; then every axis of both
// axis managers has ResetFirstAlign called.
void TiPlotMasterManager::ClearAllData() {
    if (ClearChannels)
        ClearChannels();
    for (TiPlotObjectManagerCustom* manager : {static_cast<TiPlotObjectManagerCustom*>(xAxisManager_),
                                               static_cast<TiPlotObjectManagerCustom*>(yAxisManager_)})
        if (manager)
            for (int i = 0; i < manager->Count(); ++i)
                if (auto* axis = dynamic_cast<TiPlotAxis*>(manager->Items(i)))
                    axis->ResetFirstAlign();
}

void TiPlotMasterManager::DeSelectAll() {
    if (objectManager_)
        objectManager_->ClearAllUserSelections();
}

// ---------------------------------------------------------------- callbacks

void TiPlotMasterManager::DoObjectChange(TObject* sender) {
    (void)sender;
    // Every object change reaches the plot as a change of the master itself.
    if (OnChange)
        OnChange(this);
}

// Plot objects go to the whole-object manager, to the layout manager when they are layout objects,
// and to every kind manager. They then get the master's focus, repaint and edit handlers and its
// current edit and axis settings. Other senders are translation pairs or managers announcing
// themselves. The casts must test the axis and layout managers before the
// TiPlotObjectManagerCustom branch, since they also convert to it.
void TiPlotMasterManager::DoObjectInsert(TObject* sender) {
    if (auto* object = dynamic_cast<TiPlotObject*>(sender)) {
        if (objectManager_)
            objectManager_->NotificationInsert(object);
        if (layoutManager_ && dynamic_cast<TiPlotLayoutObject*>(object))
            layoutManager_->NotificationInsert(object);
        for (TiPlotObjectManagerCustom* manager : KindManagers())
            manager->NotificationInsert(object);
        object->OnSetFocus = [this](TObject* s) { DoObjectSetFocus(s); };
        object->OnInvalidateNow = [this](TObject* s) {
            if (OnInvalidateNow)
                OnInvalidateNow(s);
        };
        object->SetUserCanEdit(userCanEditObjects_);
        object->OnEdit = [this](TObject* s) { DoObjectEdit(s); };
        object->SetXYAxesReversed(xyAxesReverse_);
        // The editor form hears of the new object only when it takes upkeep.
        if (EditorTakesUpkeep())
            editorForm_->ObjectListed(object);
    } else if (auto* pair = dynamic_cast<TiPlotTranslationObject*>(sender)) {
        if (translationManager_)
            translationManager_->NotificationInsert(pair);
    } else if (auto* translations = dynamic_cast<TiPlotTranslationManager*>(sender)) {
        translationManager_ = translations;
    } else if (auto* xAxes = dynamic_cast<TiPlotXAxisManager*>(sender)) {
        xAxisManager_ = xAxes;
    } else if (auto* yAxes = dynamic_cast<TiPlotYAxisManager*>(sender)) {
        yAxisManager_ = yAxes;
    } else if (auto* layout = dynamic_cast<TiPlotLayoutManager*>(sender)) {
        layoutManager_ = layout;
    } else if (auto* all = dynamic_cast<TiPlotObjectManager*>(sender)) {
        objectManager_ = all;
    } else if (auto* kind = dynamic_cast<TiPlotObjectManagerCustom*>(sender)) {
        if (std::find(adopted_.begin(), adopted_.end(), kind) == adopted_.end())
            adopted_.push_back(kind);
    }
    // Every sender, whatever its type, is then passed on to OnInsert.
    if (OnInsert)
        OnInsert(sender);
}

// OnRemove is told first. Translation pairs and the translation manager go only to translation
// handling. Every other sender reaches the editor, the whole-object, layout and kind managers
// before any pointer to a departing manager is cleared, so a manager hears of its own removal.
void TiPlotMasterManager::DoObjectRemove(TObject* sender) {
    if (OnRemove)
        OnRemove(sender);
    if (auto* pair = dynamic_cast<TiPlotTranslationObject*>(sender)) {
        if (translationManager_)
            translationManager_->NotificationRemove(pair);
        return;
    }
    if (sender == translationManager_) {
        translationManager_ = nullptr;
        return;
    }
    if (auto* object = dynamic_cast<TiPlotObject*>(sender); object && EditorTakesUpkeep())
        editorForm_->ObjectUnlisted(object);
    if (objectManager_)
        objectManager_->NotificationRemove(sender);
    if (layoutManager_)
        layoutManager_->NotificationRemove(sender);
    for (TiPlotObjectManagerCustom* manager : KindManagers())
        manager->NotificationRemove(sender);
    if (sender == objectManager_)
        objectManager_ = nullptr;
    if (sender == xAxisManager_)
        xAxisManager_ = nullptr;
    if (sender == yAxisManager_)
        yAxisManager_ = nullptr;
    if (sender == layoutManager_)
        layoutManager_ = nullptr;
    // A departing kind manager leaves adopted_; for any other sender this erases nothing.
    adopted_.erase(std::remove(adopted_.begin(), adopted_.end(), sender), adopted_.end());
}

// Rename notices go to the kind managers, then the layout manager, then the editor; the
// whole-object manager is not told.
void TiPlotMasterManager::DoObjectRename(TObject* sender) {
    for (TiPlotObjectManagerCustom* manager : KindManagers())
        manager->NotificationRename(sender);
    if (layoutManager_)
        layoutManager_->NotificationRename(sender);
    if (auto* object = dynamic_cast<TiPlotObject*>(sender); object && EditorTakesUpkeep())
        editorForm_->ObjectRenamed(object);
}

// Focus notices reach only the kind managers and the layout manager.
void TiPlotMasterManager::DoObjectSetFocus(TObject* sender) {
    for (TiPlotObjectManagerCustom* manager : KindManagers())
        manager->NotificationSetFocus(sender);
    if (layoutManager_)
        layoutManager_->NotificationSetFocus(sender);
}
