// Adding, counting, finding and deleting the plot's objects and
// translations, and the layout manager and tracking switches.

#include "controls/plot/component/PlotComponent.h"

#include "controls/plot/axes/AxisManagers.h"
#include "controls/plot/channels/PlotChannelCustom.h"
#include "controls/plot/layout/LayoutManager.h"
#include "controls/plot/master/MasterManager.h"
#include "controls/plot/master/PlotKinds.h"
#include "controls/plot/objects/LabelManager.h"
#include "controls/plot/objects/PlotAnnotation.h"
#include "controls/plot/objects/PlotDataCursor.h"
#include "controls/plot/objects/PlotDataView.h"
#include "controls/plot/objects/PlotLegend.h"
#include "controls/plot/objects/PlotLimit.h"
#include "controls/plot/objects/PlotTable.h"
#include "controls/plot/objects/PlotToolBar.h"
#include "controls/plot/objects/TranslationManager.h"
#include "platform/forms/GraphicsProperties.h"
#include "platform/gfx/Bitmap.h"
#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"

namespace kind = korvan::plot::kind;

// Gives the master's manager for this kind, or null when the plot holds no manager for it. The
// callers below split on that null: counts answer 0, name lookups answer null or -1, and index
// access throws through RequireKind.
TiPlotObjectManagerCustom* TiPlotComponent::Kind(std::string_view kindName) const {
    return master_->KindManager(kindName);
}

// Same as Kind, but an absent manager raises an Exception naming the kind. Index access and
// deletion use it so that a missing kind is reported rather than dereferenced.
TiPlotObjectManagerCustom* TiPlotComponent::RequireKind(std::string_view kindName) const {
    TiPlotObjectManagerCustom* manager = Kind(kindName);
    if (!manager)
        throw Exception("No " + std::string(kindName) + " objects in this plot");
    return manager;
}

// ---------------------------------------------------------------- any kind

int TiPlotComponent::KindCount(std::string_view kindName) const {
    // A kind with no manager counts as 0, so these counts can bound loops before anything of the
    // kind has been added.
    TiPlotObjectManagerCustom* manager = Kind(kindName);
    return manager ? manager->Count() : 0;
}

// Throws when the kind has no manager; the index range is left to the manager's Items.
TiPlotObject* TiPlotComponent::KindObject(std::string_view kindName, int index) const {
    return RequireKind(kindName)->Items(index);
}

// Null only tells that the kind has no manager; otherwise the answer is whatever the manager's own
// name lookup returns.
TiPlotObject* TiPlotComponent::GetKindObjectByName(std::string_view kindName, std::string_view name) const {
    TiPlotObjectManagerCustom* manager = Kind(kindName);
    return manager ? manager->GetObjectByName(name) : nullptr;
}

// -1 when the kind has no manager, otherwise the manager's own answer for the name.
int TiPlotComponent::GetKindIndexByName(std::string_view kindName, std::string_view name) const {
    TiPlotObjectManagerCustom* manager = Kind(kindName);
    return manager ? manager->GetIndexByName(name) : -1;
}

void TiPlotComponent::RemoveAllOfKind(std::string_view kindName) {
    if (TiPlotObjectManagerCustom* manager = Kind(kindName)) {
        // The rows close up object by object; the edge lists follow once.
        const TiPlotLayoutManager::RebuildHold hold(*master_->LayoutManager());
        manager->Clear();
    }
    // Repaints even when the kind had no manager. It also runs after the hold's scope has closed,
    // so the held-back layout work is over before the invalidate.
    InvalidateNow();
}

// The object is freed through its own Free, not through the manager. An absent kind throws before
// anything is freed. Label 0's protection lives in DeleteLabel, not here.
void TiPlotComponent::DeleteOfKind(std::string_view kindName, int index) {
    TiPlotObject* object = RequireKind(kindName)->Items(index);
    object->Free();
    InvalidateNow();
}

// ---------------------------------------------------------------- adding

int TiPlotComponent::AddOfKind(std::string_view kindName) {
    // Axes, labels and annotations go through their own add routines; the annotation one also
    // copies the component's annotation defaults. Every other name goes to the master's generic
    // AddObject. Either way the result is the new object's index, so AddOfKind(kind::Channel)
    // returns what AddChannel would.
    if (kindName == kind::XAxis)
        return AddXAxis();
    if (kindName == kind::YAxis)
        return AddYAxis();
    if (kindName == kind::Label)
        return AddLabel();
    if (kindName == kind::Annotation)
        return AddAnnotation();
    return master_->AddObject(kindName);
}

// Axes and labels have dedicated master calls instead of the generic AddObject.
int TiPlotComponent::AddXAxis() {
    return master_->AddXAxis();
}
int TiPlotComponent::AddYAxis() {
    return master_->AddYAxis();
}
int TiPlotComponent::AddLabel() {
    return master_->AddLabel();
}
// Each of these adds through the master's generic AddObject under the kind's name and returns the
// new object's index within that kind.
int TiPlotComponent::AddChannel() {
    return master_->AddObject(kind::Channel);
}
int TiPlotComponent::AddDataView() {
    return master_->AddObject(kind::DataView);
}
int TiPlotComponent::AddDataCursor() {
    return master_->AddObject(kind::DataCursor);
}
int TiPlotComponent::AddLegend() {
    return master_->AddObject(kind::Legend);
}
int TiPlotComponent::AddTable() {
    return master_->AddObject(kind::Table);
}
int TiPlotComponent::AddToolBar() {
    return master_->AddObject(kind::ToolBar);
}
int TiPlotComponent::AddLimit() {
    return master_->AddObject(kind::Limit);
}
namespace {

// Sets a published ordinal property of an object whose class lives
// elsewhere; nothing when it has no such property.
void SetOrdinal(TiPlotObject* object, std::string_view name, std::int64_t value) {
    // The property is found by name through run-time type info. A missing property, or one without
    // an ordinal setter, is skipped silently, so a misspelt name has no effect and raises nothing.
    const ObjectRef ref = ObjectRefOf(object);
    if (const TPropInfo* prop = GetPropInfo(ref, name); prop && prop->SetOrd)
        SetOrdProp(ref, *prop, value);
}

} // namespace

int TiPlotComponent::AddAnnotation() {
    const int index = master_->AddObject(kind::Annotation);
    // The new object is fetched back by the index AddObject returned, since only the index comes
    // out of the add.
    TiPlotObject* annotation = KindObject(kind::Annotation, index);
    // The component's annotation defaults are copied one published property at a time. Any
    // property the annotation's class doesn't publish keeps the class's own value.
    SetOrdinal(annotation, "BrushStyle", annotationDefaultBrushStyle_);
    SetOrdinal(annotation, "BrushColor", annotationDefaultBrushColor_);
    SetOrdinal(annotation, "PenStyle", annotationDefaultPenStyle_);
    SetOrdinal(annotation, "PenColor", annotationDefaultPenColor_);
    SetOrdinal(annotation, "PenWidth", annotationDefaultPenWidth_);
    SetOrdinal(annotation, "Reference", annotationDefaultReference_);
    SetOrdinal(annotation, "ReferencePositionX", annotationDefaultPositionX_);
    SetOrdinal(annotation, "ReferencePositionY", annotationDefaultPositionY_);
    SetOrdinal(annotation, "ReferenceSizeX", annotationDefaultSizeX_);
    SetOrdinal(annotation, "ReferenceSizeY", annotationDefaultSizeY_);
    const ObjectRef ref = ObjectRefOf(annotation);
    // Font is an object property. The default font is assigned into the annotation's own font
    // object, and only when the property has a getter and what it returns is a TFont. The
    // annotation therefore keeps its own font instance.
    if (const TPropInfo* font = GetPropInfo(ref, "Font"); font && font->GetObj)
        if (const ObjectRef target = GetObjectProp(ref, *font);
            target && target.Class == &korvan::forms::ForeignClassInfo<TFont>::Get())
            static_cast<TFont*>(target.Ptr)->Assign(*annotationDefaultFont_);
    // The index is the one AddObject gave, not a recount.
    return index;
}

// ---------------------------------------------------------------- counting

int TiPlotComponent::XAxisCount() const {
    // Every count below goes through KindCount, so an absent kind reads as 0.
    return KindCount(kind::XAxis);
}
int TiPlotComponent::YAxisCount() const {
    return KindCount(kind::YAxis);
}
int TiPlotComponent::LabelCount() const {
    return KindCount(kind::Label);
}
int TiPlotComponent::ChannelCount() const {
    return KindCount(kind::Channel);
}
int TiPlotComponent::DataViewCount() const {
    return KindCount(kind::DataView);
}
int TiPlotComponent::DataCursorCount() const {
    return KindCount(kind::DataCursor);
}
int TiPlotComponent::LegendCount() const {
    return KindCount(kind::Legend);
}
int TiPlotComponent::TableCount() const {
    return KindCount(kind::Table);
}
int TiPlotComponent::ToolBarCount() const {
    return KindCount(kind::ToolBar);
}
int TiPlotComponent::LimitCount() const {
    return KindCount(kind::Limit);
}
int TiPlotComponent::AnnotationCount() const {
    return KindCount(kind::Annotation);
}

// ---------------------------------------------------------------- typed lookups

TiPlotXAxis* TiPlotComponent::XAxis(int index) const {
    // Axes and labels are reached through the master's typed managers, bypassing Kind and
    // RequireKind, so these calls raise no "No … objects" exception.
    return master_->XAxisManager()->Items(index);
}
TiPlotYAxis* TiPlotComponent::YAxis(int index) const {
    return master_->YAxisManager()->Items(index);
}
TiPlotLabel* TiPlotComponent::Label(int index) const {
    return master_->LabelManager()->Items(index);
}
TiPlotXAxis* TiPlotComponent::GetXAxisByName(std::string_view name) const {
    // The static cast takes for granted that the X axis manager holds only X axes.
    return static_cast<TiPlotXAxis*>(master_->XAxisManager()->GetObjectByName(name));
}
TiPlotYAxis* TiPlotComponent::GetYAxisByName(std::string_view name) const {
    return static_cast<TiPlotYAxis*>(master_->YAxisManager()->GetObjectByName(name));
}
TiPlotLabel* TiPlotComponent::GetLabelByName(std::string_view name) const {
    return static_cast<TiPlotLabel*>(master_->LabelManager()->GetObjectByName(name));
}
int TiPlotComponent::GetXAxisIndexByName(std::string_view name) const {
    return master_->XAxisManager()->GetIndexByName(name);
}
int TiPlotComponent::GetYAxisIndexByName(std::string_view name) const {
    return master_->YAxisManager()->GetIndexByName(name);
}
int TiPlotComponent::GetLabelIndexByName(std::string_view name) const {
    return master_->LabelManager()->GetIndexByName(name);
}

// ---------------------------------------------------------------- typed kinds

TiPlotChannelCustom* TiPlotComponent::Channel(int index) const {
    // Each typed accessor below is a static cast over the generic kind lookups. Index access
    // throws when the kind has no manager, by-name access gives null, and index-by-name gives -1.
    return static_cast<TiPlotChannelCustom*>(KindObject(kind::Channel, index));
}
TiPlotChannelCustom* TiPlotComponent::GetChannelByName(std::string_view name) const {
    return static_cast<TiPlotChannelCustom*>(GetKindObjectByName(kind::Channel, name));
}
int TiPlotComponent::GetChannelIndexByName(std::string_view name) const {
    return GetKindIndexByName(kind::Channel, name);
}
TiPlotDataView* TiPlotComponent::DataView(int index) const {
    return static_cast<TiPlotDataView*>(KindObject(kind::DataView, index));
}
TiPlotDataView* TiPlotComponent::GetDataViewByName(std::string_view name) const {
    return static_cast<TiPlotDataView*>(GetKindObjectByName(kind::DataView, name));
}
int TiPlotComponent::GetDataViewIndexByName(std::string_view name) const {
    return GetKindIndexByName(kind::DataView, name);
}
TiPlotDataCursor* TiPlotComponent::DataCursor(int index) const {
    return static_cast<TiPlotDataCursor*>(KindObject(kind::DataCursor, index));
}
TiPlotDataCursor* TiPlotComponent::GetDataCursorByName(std::string_view name) const {
    return static_cast<TiPlotDataCursor*>(GetKindObjectByName(kind::DataCursor, name));
}
int TiPlotComponent::GetDataCursorIndexByName(std::string_view name) const {
    return GetKindIndexByName(kind::DataCursor, name);
}
TiPlotLegend* TiPlotComponent::Legend(int index) const {
    return static_cast<TiPlotLegend*>(KindObject(kind::Legend, index));
}
TiPlotLegend* TiPlotComponent::GetLegendByName(std::string_view name) const {
    return static_cast<TiPlotLegend*>(GetKindObjectByName(kind::Legend, name));
}
int TiPlotComponent::GetLegendIndexByName(std::string_view name) const {
    return GetKindIndexByName(kind::Legend, name);
}
TiPlotTable* TiPlotComponent::Table(int index) const {
    return static_cast<TiPlotTable*>(KindObject(kind::Table, index));
}
TiPlotTable* TiPlotComponent::GetTableByName(std::string_view name) const {
    return static_cast<TiPlotTable*>(GetKindObjectByName(kind::Table, name));
}
int TiPlotComponent::GetTableIndexByName(std::string_view name) const {
    return GetKindIndexByName(kind::Table, name);
}
TiPlotToolBar* TiPlotComponent::ToolBar(int index) const {
    return static_cast<TiPlotToolBar*>(KindObject(kind::ToolBar, index));
}
TiPlotToolBar* TiPlotComponent::GetToolBarByName(std::string_view name) const {
    return static_cast<TiPlotToolBar*>(GetKindObjectByName(kind::ToolBar, name));
}
int TiPlotComponent::GetToolBarIndexByName(std::string_view name) const {
    return GetKindIndexByName(kind::ToolBar, name);
}
TiPlotAnnotation* TiPlotComponent::Annotation(int index) const {
    return static_cast<TiPlotAnnotation*>(KindObject(kind::Annotation, index));
}
TiPlotAnnotation* TiPlotComponent::GetAnnotationByName(std::string_view name) const {
    return static_cast<TiPlotAnnotation*>(GetKindObjectByName(kind::Annotation, name));
}
int TiPlotComponent::GetAnnotationIndexByName(std::string_view name) const {
    return GetKindIndexByName(kind::Annotation, name);
}
TiPlotLimit* TiPlotComponent::Limit(int index) const {
    return static_cast<TiPlotLimit*>(KindObject(kind::Limit, index));
}
TiPlotLimit* TiPlotComponent::GetLimitByName(std::string_view name) const {
    return static_cast<TiPlotLimit*>(GetKindObjectByName(kind::Limit, name));
}
int TiPlotComponent::GetLimitIndexByName(std::string_view name) const {
    return GetKindIndexByName(kind::Limit, name);
}

// ---------------------------------------------------------------- removing

void TiPlotComponent::RemoveAllXAxes() {
    // Each of these goes through RemoveAllOfKind, so removal is batched under the layout hold and
    // is followed by a repaint.
    RemoveAllOfKind(kind::XAxis);
}
void TiPlotComponent::RemoveAllYAxes() {
    RemoveAllOfKind(kind::YAxis);
}
void TiPlotComponent::RemoveAllChannels() {
    RemoveAllOfKind(kind::Channel);
}
void TiPlotComponent::RemoveAllDataViews() {
    RemoveAllOfKind(kind::DataView);
}
void TiPlotComponent::RemoveAllDataCursors() {
    RemoveAllOfKind(kind::DataCursor);
}
void TiPlotComponent::RemoveAllLegends() {
    RemoveAllOfKind(kind::Legend);
}
void TiPlotComponent::RemoveAllTables() {
    RemoveAllOfKind(kind::Table);
}
void TiPlotComponent::RemoveAllToolBars() {
    RemoveAllOfKind(kind::ToolBar);
}
void TiPlotComponent::RemoveAllLimits() {
    RemoveAllOfKind(kind::Limit);
}
void TiPlotComponent::RemoveAllAnnotations() {
    RemoveAllOfKind(kind::Annotation);
}

// Label 0 is kept; DeleteLabel reserves it for the title. The loop ends only if freeing a label
// takes it out of the count. With three labels, Label(1) is freed twice and the count stops at 1.
void TiPlotComponent::RemoveAllLabels() {
    while (LabelCount() > 1)
        Label(1)->Free();
    InvalidateNow();
}

void TiPlotComponent::RemoveAllTranslations() {
    // Translations don't go through the kind table, so no layout hold is taken here.
    master_->TranslationManager()->Clear();
    InvalidateNow();
}

void TiPlotComponent::DeleteXAxis(int index) {
    DeleteOfKind(kind::XAxis, index);
}
void TiPlotComponent::DeleteYAxis(int index) {
    DeleteOfKind(kind::YAxis, index);
}
void TiPlotComponent::DeleteChannel(int index) {
    DeleteOfKind(kind::Channel, index);
}
void TiPlotComponent::DeleteDataView(int index) {
    DeleteOfKind(kind::DataView, index);
}
void TiPlotComponent::DeleteDataCursor(int index) {
    DeleteOfKind(kind::DataCursor, index);
}
void TiPlotComponent::DeleteLegend(int index) {
    DeleteOfKind(kind::Legend, index);
}
void TiPlotComponent::DeleteTable(int index) {
    DeleteOfKind(kind::Table, index);
}
void TiPlotComponent::DeleteToolBar(int index) {
    DeleteOfKind(kind::ToolBar, index);
}
void TiPlotComponent::DeleteLimit(int index) {
    DeleteOfKind(kind::Limit, index);
}
void TiPlotComponent::DeleteAnnotation(int index) {
    DeleteOfKind(kind::Annotation, index);
}

void TiPlotComponent::DeleteLabel(int index) {
    // Guards only index 0; other indexes go through DeleteOfKind and the manager's own range
    // handling.
    if (index == 0)
        throw Exception("Label Index 0 can not be Deleted (Resevered for Title)");
    DeleteOfKind(kind::Label, index);
}

void TiPlotComponent::DeleteTranslation(int index) {
    // The index range is left to the translation manager's Delete.
    master_->TranslationManager()->Delete(index);
    InvalidateNow();
}

// ---------------------------------------------------------------- translations

int TiPlotComponent::AddTranslation(const std::string& originalString, const std::string& replacementString) {
    // Returns the translation manager's index for the pair; unlike deleting, adding doesn't
    // repaint.
    return master_->TranslationManager()->Add(originalString, replacementString);
}

int TiPlotComponent::TranslationCount() const {
    return master_->TranslationManager()->Count();
}

std::string TiPlotComponent::GetTranslationOriginalString(int index) const {
    // Both getters pass the index straight to the manager's Items.
    return master_->TranslationManager()->Items(index)->OriginalString();
}

std::string TiPlotComponent::GetTranslationReplacementString(int index) const {
    return master_->TranslationManager()->Items(index)->ReplacementString();
}

void TiPlotComponent::SaveTranslationsToFile(const std::string& fileName) {
    // Neither saving nor loading repaints the plot.
    master_->TranslationManager()->SaveToFile(fileName);
}

void TiPlotComponent::LoadTranslationsFromFile(const std::string& fileName) {
    master_->TranslationManager()->LoadFromFile(fileName);
}

std::string TiPlotComponent::GetTranslation(const std::string& text) {
    // The only translation call here that allows a missing manager: the text then comes back
    // unchanged.
    return master_->TranslationManager() ? master_->TranslationManager()->FindReplacement(text) : text;
}

// ---------------------------------------------------------------- switches

void TiPlotComponent::DisableLayoutManager() {
    master_->LayoutManager()->SetEnabled(false);
}

void TiPlotComponent::EnableLayoutManager() {
    master_->LayoutManager()->SetEnabled(true);
}

// Switching off and then on makes the enabling run even when the layout manager was already
// enabled.
void TiPlotComponent::RefreshLayoutManager() {
    DisableLayoutManager();
    EnableLayoutManager();
}

void TiPlotComponent::ReCalcLayout() {
    // The layout and tick lists are worked out while painting, so painting into a throwaway bitmap
    // refreshes them. The bitmap is at least 1×1, so a 0×0 control still gets a canvas.
    TBitmap scratch(std::max(Width(), 1), std::max(Height(), 1));
    iPaintTo(scratch.Canvas());
}

void TiPlotComponent::DisableAllTracking() {
    // Only the axes carry a tracking switch here. The counts are read again on every pass.
    for (int i = 0; i < XAxisCount(); ++i)
        XAxis(i)->SetTrackingEnabled(false);
    for (int i = 0; i < YAxisCount(); ++i)
        YAxis(i)->SetTrackingEnabled(false);
}

void TiPlotComponent::EnableAllTracking() {
    for (int i = 0; i < XAxisCount(); ++i)
        XAxis(i)->SetTrackingEnabled(true);
    for (int i = 0; i < YAxisCount(); ++i)
        YAxis(i)->SetTrackingEnabled(true);
}

void TiPlotComponent::ClearAllData() {
    // The buffered rows are written while their points still exist.
    if (loggingActive_)
        LogDeactivate();
    // The master's clear comes only after logging has been stopped.
    master_->ClearAllData();
}

double TiPlotComponent::GetNow() const {
    return Now();
}
