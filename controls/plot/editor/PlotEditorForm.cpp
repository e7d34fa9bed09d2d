/*
 * Runs the plot's editor dialog: a page control holding the general "Control" page, a layout page
 * and ten object-kind pages built from kind descriptions. The master manager keeps the kind pages'
 * lists in step by calling ObjectListed, ObjectUnlisted, ObjectRenamed and EditObject. The add and
 * remove buttons and the general page's handlers call back into the master. The plot is watched by
 * free notification, and its removal clears master_ and rightClickObject_ along with it.
 * tearingDown_, set in the destructor, keeps the general page's handlers from writing into the
 * master while controls are destroyed.
 */
#include "controls/plot/editor/PlotEditorForm.h"

#include "controls/plot/component/PlotComponent.h"
#include "controls/plot/core/ObjectManager.h"
#include "controls/plot/core/PlotObject.h"
#include "controls/plot/editor/EditorFrames.h"
#include "controls/plot/editor/EditorListBox.h"
#include "controls/plot/editor/EditorPages.h"
#include "controls/plot/editor/LayoutViewer.h"
#include "controls/plot/editor/PlotEditorFileCommands.h"
#include "controls/plot/editor/PlotEditorGeneralPage.h"
#include "controls/plot/master/PlotKinds.h"
#include "controls/plot/objects/LabelManager.h"
#include "controls/plot/objects/PlotLabel.h"
#include "platform/forms/ComCtrls.h"

#include <array>

using korvan::plot::editor::EditorPage;
using korvan::plot::editor::GeneralPage;
namespace kind = korvan::plot::kind;

const TClassInfo& TiPlotEditorForm::StaticClassInfo() {
    static const TClassInfo info = korvan::forms::ClassBuilder<TiPlotEditorForm>(
                                       "TiPlotEditorForm", &TiCustomEditorForm::StaticClassInfo())
                                       .Build();
    return info;
}

namespace {

// Load order of UpdateAll.
constexpr std::array<std::string_view, 10> kLoadOrder{
    kind::ToolBar,  kind::Legend,     kind::XAxis, kind::YAxis, kind::Channel,
    kind::DataView, kind::DataCursor, kind::Limit, kind::Label, kind::Table};

} // namespace

// Pages are built before the close and activation handlers are attached; activation and
// deactivation share one handler.
TiPlotEditorForm::TiPlotEditorForm(TComponent* owner) : TiCustomEditorForm(owner) {
    SetText("Plot");
    SetBorderStyle(bsDialog);
    SetClientWidth(576);
    SetClientHeight(272);
    BuildPages();
    OnClose = [this](TObject* sender, TCloseAction& action) { iCustomEditorFormClose(sender, action); };
    OnActivate = [this](TObject*) { ActivationChanged(); };
    OnDeactivate = [this](TObject*) { ActivationChanged(); };
}

// Detaches from the plot and lets it react through OnAfterCloseEditor before any control of the
// form is destroyed.
TiPlotEditorForm::~TiPlotEditorForm() {
    if (plot_) {
        plot_->RemoveFreeNotification(this);
        if (plot_->OnAfterCloseEditor)
            plot_->OnAfterCloseEditor(this);
    }
    // The controls go while the pages their handlers reach still exist; a
    // commit on the way (focus leaving an edit) changes nothing.
    tearingDown_ = true;
    DestroyComponents();
}

// name must be non-null, and an empty one leaves the sheet unnamed; sheets appear on the page
// control in creation order.
TTabSheet* TiPlotEditorForm::NewSheet(const char* name, const char* caption) {
    auto* sheet = new TTabSheet(this);
    sheet->SetPageControl(pageControl_);
    if (*name)
        sheet->SetName(name);
    sheet->SetText(caption);
    return sheet;
}

// Tab order is Control, Layout, then the kind pages in the listed order with Channel first, so
// index 0 opens on Control. Each kind page gets add and remove handlers bound to its kind name,
// which the lambdas hold as their own std::string copy. A description whose button is not found
// gets no handler.
void TiPlotEditorForm::BuildPages() {
    pageControl_ = new TiComponentEditorPageControl(this);
    pageControl_->SetName("PageControl");
    pageControl_->SetParent(this);
    pageControl_->SetAlign(alClient);
    general_ = std::make_unique<GeneralPage>(
        *this, *NewSheet("", "Control"), [this] { GeneralChanged(); }, [this] { TitleChange(); });
    BuildLayoutPage(*NewSheet("LayoutTabSheet", "Layout"));
    using Describe = korvan::plot::editor::KindPage (*)();
    for (Describe describe : {&korvan::plot::editor::ChannelPage, &korvan::plot::editor::DataCursorPage,
                              &korvan::plot::editor::LimitPage, &korvan::plot::editor::LabelPage,
                              &korvan::plot::editor::XAxisPage, &korvan::plot::editor::YAxisPage,
                              &korvan::plot::editor::LegendPage, &korvan::plot::editor::TablePage,
                              &korvan::plot::editor::ToolBarPage, &korvan::plot::editor::DataViewPage}) {
        auto* sheet = NewSheet("", "");
        pages_.push_back(std::make_unique<EditorPage>(*this, *sheet, describe(), *this));
        EditorPage& page = *pages_.back();
        const std::string kindName(page.Description().kind);
        if (auto* add = page.Find<TControl>(page.Description().addButton))
            add->OnClick = [this, kindName](TObject*) { AddClick(kindName); };
        if (auto* remove = page.Find<TControl>(page.Description().removeButton))
            remove->OnClick = [this, kindName](TObject*) { RemoveClick(kindName); };
    }
    korvan::plot::editor::BindPlotFileCommands(*this);
    pageControl_->SetActivePageIndex(0);
}

// Held as a plain pointer without free notification; Notification clears it when the plot goes.
void TiPlotEditorForm::SetMaster(TiPlotMasterManager* value) {
    master_ = value;
}

// Assigning the same plot returns early, so the notification is not removed and re-added; the old
// plot stops notifying before the new one starts.
void TiPlotEditorForm::SetPlotComponent(TiPlotComponent* value) {
    if (value == plot_)
        return;
    if (plot_)
        plot_->RemoveFreeNotification(this);
    plot_ = value;
    if (plot_)
        plot_->FreeNotification(this);
}

void TiPlotEditorForm::Notification(TComponent* component, TOperation operation) {
    TiCustomEditorForm::Notification(component, operation);
    if (operation == opRemove && component == plot_) {
        plot_ = nullptr;
        master_ = nullptr;
        rightClickObject_ = nullptr;
    }
}

// Linear search by kind name; null when no page has that kind.
EditorPage* TiPlotEditorForm::Page(std::string_view kindName) const {
    for (const auto& page : pages_)
        if (page->Description().kind == kindName)
            return page.get();
    return nullptr;
}

// Empty when there is no master, no object, or no manager for the object.
std::string TiPlotEditorForm::KindOf(const TiPlotObject* object) const {
    TiPlotObjectManagerCustom* manager = master_ && object ? master_->KindManagerOf(object) : nullptr;
    return manager ? manager->GetBaseName() : std::string();
}

EditorPage* TiPlotEditorForm::PageOf(const TiPlotObject* object) const {
    return Page(KindOf(object));
}

// ---------------------------------------------------------------- loading

void TiPlotEditorForm::UpdateKind(std::string_view kindName) {
    if (EditorPage* page = Page(kindName))
        page->Load();
}

void TiPlotEditorForm::UpdateToolBarEdit() {
    UpdateKind(kind::ToolBar);
}
void TiPlotEditorForm::UpdateLegendEdit() {
    UpdateKind(kind::Legend);
}
void TiPlotEditorForm::UpdateTableEdit() {
    UpdateKind(kind::Table);
}
void TiPlotEditorForm::UpdateXAxesEdit() {
    UpdateKind(kind::XAxis);
}
void TiPlotEditorForm::UpdateYAxesEdit() {
    UpdateKind(kind::YAxis);
}
void TiPlotEditorForm::UpdateChannelEdit() {
    UpdateKind(kind::Channel);
}
void TiPlotEditorForm::UpdateDataViewEdit() {
    UpdateKind(kind::DataView);
}
void TiPlotEditorForm::UpdateDataCursorEdit() {
    UpdateKind(kind::DataCursor);
}
void TiPlotEditorForm::UpdateLimitEdit() {
    UpdateKind(kind::Limit);
}
void TiPlotEditorForm::UpdateLabelEdit() {
    UpdateKind(kind::Label);
}

// Reloads every kind page in kLoadOrder; UpdateKind skips kinds without a page.
void TiPlotEditorForm::UpdateAll() {
    for (std::string_view kindName : kLoadOrder)
        UpdateKind(kindName);
}

// Rebuilds each kind page's list from the master's manager. Each object gets one row with empty
// text and the object attached, the first row is selected (or -1 when the list is empty), and then
// the page is reloaded. With no master every list is emptied. For a manager of 3 objects the list
// gets 3 rows and index 0.
void TiPlotEditorForm::FillLists() {
    for (std::string_view kindName : kLoadOrder) {
        EditorPage* page = Page(kindName);
        TiPlotObjectManagerCustom* manager = master_ ? master_->KindManager(kindName) : nullptr;
        if (!page)
            continue;
        page->List()->Items()->Clear();
        for (int i = 0; manager && i < manager->Count(); ++i)
            page->List()->Items()->AddObject("", manager->Items(i));
        page->List()->SetItemIndex(page->List()->Items()->Count() > 0 ? 0 : -1);
        page->Load();
    }
}

// Acts only when the page is the label page and its selected object is the first label; the
// general page's title controls are then reloaded from that label.
void TiPlotEditorForm::PageChanged(EditorPage& page) {
    // The first label is the plot's title, which the general page shows too.
    if (page.Description().kind != kind::Label || !master_ || !master_->LabelManager())
        return;
    TiPlotLabelManager* labels = master_->LabelManager();
    if (labels->Count() > 0 && page.Selected() == labels->Items(0))
        LoadTitleControls();
}

// ---------------------------------------------------------------- commands

void TiPlotEditorForm::AddClick(std::string_view kindName) {
    EditorPage* page = Page(kindName);
    if (!master_ || !page)
        return;
    master_->AddObject(kindName);
    page->List()->SelectLast();
    page->Load();
}

// Freeing the object may already drop its row through the master, and the count taken before Free
// tells whether it did. With 4 rows, 3 afterwards means the row was dropped; 4 means it is deleted
// here, so the row goes exactly once. Removing an axis also reloads the channel page.
void TiPlotEditorForm::RemoveClick(std::string_view kindName) {
    EditorPage* page = Page(kindName);
    if (!page)
        return;
    TiComponentEditorListBox* list = page->List();
    if (auto* object = page->Selected()) {
        const int before = list->Items()->Count();
        // Freed the plot's way: the master drops its line from the list.
        object->Free();
        if (list->Items()->Count() == before)
            list->DeleteObjectIndex(object);
    }
    page->Load();
    if (kindName == kind::XAxis || kindName == kind::YAxis)
        UpdateChannelEdit();
}

// The master hears of the change only outside teardown; the log file picker follows the typed name
// in either case.
void TiPlotEditorForm::GeneralChanged() {
    if (master_ && !tearingDown_)
        master_->BasicPropertyChanged();
    if (general_)
        general_->FollowLogFileName();
}

// Writes the title controls into the first label and reloads the label page to show it; nothing
// happens during teardown or when there are no labels.
void TiPlotEditorForm::TitleChange() {
    TiPlotLabelManager* labels = master_ && !tearingDown_ ? master_->LabelManager() : nullptr;
    if (!labels || labels->Count() == 0)
        return;
    general_->WriteTitle(*labels->Items(0));
    UpdateLabelEdit();
}

void TiPlotEditorForm::LoadTitleControls() {
    TiPlotLabelManager* labels = master_ ? master_->LabelManager() : nullptr;
    if (labels && labels->Count() > 0)
        general_->LoadTitle(*labels->Items(0));
}

// ---------------------------------------------------------------- window life

void TiPlotEditorForm::iCustomEditorFormClose(TObject*, TCloseAction&) {
    isClosing_ = true;
}

// Only a stay-on-top form reloads all pages when focus enters or leaves it.
void TiPlotEditorForm::ActivationChanged() {
    if (FormStyle() == fsStayOnTop && !isClosing_)
        UpdateAll();
}

// ---------------------------------------------------------------- master upkeep

void TiPlotEditorForm::ObjectListed(TiPlotObject* object) {
    EditorPage* page = PageOf(object);
    if (!page)
        return;
    page->List()->Items()->AddObject("", object);
    page->List()->SelectLast();
    page->Load();
}

// rightClickObject_ is dropped first so it cannot keep pointing at the departing object.
void TiPlotEditorForm::ObjectUnlisted(TiPlotObject* object) {
    if (rightClickObject_ == object)
        rightClickObject_ = nullptr;
    // The object may be past its own class's destructor: no kind asked.
    // The page that showed it shows what its list selects now.
    for (const auto& page : pages_)
        if (page->List()->Items()->IndexOfObject(object) >= 0) {
            page->List()->DeleteObjectIndex(object);
            page->Load();
        }
}

// Each page is passed the kind with the old and new names and updates its own combos.
void TiPlotEditorForm::ObjectRenamed(TiPlotObject* object) {
    const std::string kindName = KindOf(object);
    for (const auto& page : pages_)
        page->RenameInCombos(kindName, object->NameOld(), object->Name());
}

// Labels and annotations are not opened on a page here; other kinds go to their page.
void TiPlotEditorForm::EditObject(TiPlotObject* object) {
    const std::string kindName = KindOf(object);
    if (kindName == kind::Label || kindName == kind::Annotation)
        return;
    ShowObjectPage(object);
}

// Returns false when the object's kind has no page; otherwise activates that sheet and selects the
// object in it.
bool TiPlotEditorForm::ShowObjectPage(TiPlotObject* object) {
    EditorPage* page = PageOf(object);
    if (!page)
        return false;
    pageControl_->SetActivePage(&page->Sheet());
    page->Select(object);
    return true;
}
