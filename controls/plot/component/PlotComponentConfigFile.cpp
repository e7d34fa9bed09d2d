// The plot's configuration file ("Plot Config") and its annotation file,
// both as property lines.

#include "controls/plot/component/PlotComponent.h"
#include "controls/plot/core/ErrorPrefix.h"
#include "controls/plot/core/ObjectManager.h"
#include "controls/plot/core/PropertyFiles.h"
#include "controls/plot/core/PropertyLines.h"
#include "controls/plot/files/PlotConfigFile.h"
#include "controls/plot/layout/LayoutManager.h"
#include "controls/plot/master/MasterManager.h"
#include "controls/plot/master/PlotKinds.h"
#include "platform/forms/Strings.h"
#include "platform/gfx/Color.h"
#include "platform/text/Exception.h"

namespace kind = korvan::plot::kind;
using korvan::plot::ApplyDeclaredDefaults;
using korvan::plot::PlotConfigKind;
using korvan::plot::PlotConfigKinds;
using korvan::plot::PropertyLineCursor;
using korvan::plot::ReadPropertyLines;
using korvan::plot::WritePropertyLines;

namespace {

// Switches the layout manager off and opens an update block; both are
// undone on leaving, also by an exception.
class ConfigLoadScope {
public:
    // The update block is opened by update_'s construction from the plot, before this body
    // switches the layout manager off.
    ConfigLoadScope(TiPlotComponent& plot, TiPlotLayoutManager& layout) : layout_(layout), update_(plot) {
        layout_.SetEnabled(false);
    }
    // The destructor body runs before the members are destroyed, so the layout manager is switched
    // back on before update_ closes its update block.
    ~ConfigLoadScope() { layout_.SetEnabled(true); }
    // Copying is deleted so that only one scope can switch the layout manager back on.
    ConfigLoadScope(const ConfigLoadScope&) = delete;
    ConfigLoadScope& operator=(const ConfigLoadScope&) = delete;

private:
    TiPlotLayoutManager& layout_;
    korvan::plot::UpdateBlockScope update_;
};

} // namespace

// The file is built in memory in a fixed order: the file type, one count line per kind in
// PlotConfigKinds order, the two data view Z orders, each object's section, and last the
// component's own section. LoadPropertiesFromFile reads these back in the same order with one
// forward cursor, so the two loops must stay in step. The last file name and the after-save event
// are set only after RaisePrefixed returns.
void TiPlotComponent::SavePropertiesToFile(const std::string& fileName) {
    korvan::plot::RaisePrefixed("Error Saving Properties - ", [&] {
        TStringList lines;
        lines.Add(std::string("File Type = ") + korvan::plot::kPlotConfigFileType);
        for (const PlotConfigKind& k : PlotConfigKinds())
            lines.Add(std::string(k.count) + " = " + std::to_string(KindCount(k.kind)));
        const TiPlotLayoutManager& layout = *master_->LayoutManager();
        lines.Add("DataViewZHorz = " + std::to_string(layout.DataViewHorz()->ZOrder()));
        lines.Add("DataViewZVert = " + std::to_string(layout.DataViewVert()->ZOrder()));
        // Each section is named by the kind's section prefix plus the object's index, so a kind
        // with two objects writes prefix0 then prefix1.
        for (const PlotConfigKind& k : PlotConfigKinds())
            for (int i = 0; i < KindCount(k.kind); ++i)
                WritePropertyLines(KindObject(k.kind, i), k.section + std::to_string(i), lines,
                                   differentialPropertySave_, nullptr);
        // Name is always left out. The position, visibility, hint and help properties are left out
        // as well unless OptionSaveAllProperties is set.
        TStringList skip;
        skip.Add("Name");
        if (!OptionSaveAllProperties())
            for (const char* name : {"Left", "Top", "Width", "Height", "Align", "Cursor", "ShowHint", "Tag",
                                     "Visible", "Enabled", "Hint", "HelpContext", "HelpKeyword"})
                skip.Add(name);
        // The component's own section has an empty name and comes last, matching the final read in
        // LoadPropertiesFromFile.
        WritePropertyLines(this, "", lines, differentialPropertySave_, &skip);
        lines.SaveToFile(fileName);
    });
    lastPropertiesFileName_ = fileName;
    if (OnAfterSaveProperties)
        OnAfterSaveProperties(this);
}

// The before-load event fires before the file is opened, so it is raised even when the load then
// fails.
void TiPlotComponent::LoadPropertiesFromFile(const std::string& fileName) {
    if (OnBeforeLoadProperties)
        OnBeforeLoadProperties(this);
    korvan::plot::RaisePrefixed("Error Loading Properties - ", [&] {
        TStringList lines;
        lines.LoadFromFile(fileName);
        // The header yields the per-kind counts, indexed like PlotConfigKinds, and the two
        // optional data view Z orders.
        const korvan::plot::PlotConfigHeader header = korvan::plot::TakePlotConfigHeader(lines);
        TiPlotLayoutManager& layout = *master_->LayoutManager();
        ConfigLoadScope scope(*this, layout);
        // The sections follow one another: read in one pass.
        PropertyLineCursor cursor{lines};
        // A Z order is applied only when the header carried one; otherwise the data view keeps its
        // current order.
        if (header.dataViewZHorz)
            layout.DataViewHorz()->SetZOrder(*header.dataViewZHorz);
        if (header.dataViewZVert)
            layout.DataViewVert()->SetZOrder(*header.dataViewZVert);

        // Toolbars and labels are not in this list. Their existing objects are reused below
        // instead of being rebuilt.
        for (std::string_view k : {kind::Legend, kind::Table, kind::Limit, kind::XAxis, kind::YAxis,
                                   kind::DataView, kind::Channel, kind::Annotation, kind::DataCursor})
            RemoveAllOfKind(k);
        // Labels are deleted from the last one down to index 1, so no index shifts while deleting.
        // With three labels this deletes index 2, then index 1, and keeps label 0.
        for (int i = KindCount(kind::Label) - 1; i >= 1; --i)
            DeleteOfKind(kind::Label, i);

        for (std::size_t k = 0; k < PlotConfigKinds().size(); ++k) {
            const PlotConfigKind& c = PlotConfigKinds()[k];
            for (int i = 0; i < header.counts[k]; ++i) {
                // The plot keeps its first label and its toolbars: their
                // sections are read into them, adding only what is missing.
                const bool kept = c.kind == kind::ToolBar || c.kind == kind::Label;
                // Example: with one label kept and a count of 3 in the file, label 0's section is
                // read into the existing label, and labels 1 and 2 are added first.
                if (!kept || i >= KindCount(c.kind))
                    AddOfKind(c.kind);
                TiPlotObject* object = KindObject(c.kind, i);
                // Each channel's Color is set to clRed before its section is read, but only when
                // the property exists and has an ordinal setter. A Color line in the section then
                // overrides it.
                if (c.kind == kind::Channel)
                    if (const TPropInfo* color = GetPropInfo(ObjectRefOf(object), "Color");
                        color && color->SetOrd)
                        SetOrdProp(ObjectRefOf(object), *color, clRed);
                ReadPropertyLines(object, c.section + std::to_string(i), cursor);
            }
        }
        // The component's own properties are read last, after every object section, as they were
        // written.
        ReadPropertyLines(this, "", cursor);
    });
    lastPropertiesFileName_ = fileName;
    if (OnAfterLoadProperties)
        OnAfterLoadProperties(this);
}

// Every annotation is written with differential saving on, whatever differentialPropertySave_
// holds. Unlike SavePropertiesToFile, this neither records a file name nor raises an event.
void TiPlotComponent::SaveAnnotationsToFile(const std::string& fileName) {
    korvan::plot::RaisePrefixed("Error Saving Annotations - ", [&] {
        TStringList lines;
        lines.Add("AnnotationCount = " + std::to_string(KindCount(kind::Annotation)));
        for (int i = 0; i < KindCount(kind::Annotation); ++i)
            WritePropertyLines(KindObject(kind::Annotation, i), "Annotation" + std::to_string(i), lines, true,
                               nullptr);
        lines.SaveToFile(fileName);
    });
}

// Only an update block is opened here; the layout manager stays on. The existing annotations are
// removed first, so a file without a readable count leaves the plot with none.
void TiPlotComponent::LoadAnnotationsFromFile(const std::string& fileName) {
    korvan::plot::RaisePrefixed("Error Loading Annotations - ", [&] {
        TStringList lines;
        lines.LoadFromFile(fileName);
        korvan::plot::UpdateBlockScope update(*this);
        RemoveAllOfKind(kind::Annotation);
        const int n = korvan::plot::TakeAnnotationCount(lines).value_or(0);
        PropertyLineCursor cursor{lines};
        for (int i = 0; i < n; ++i) {
            // The file leaves out the class's declared defaults, which
            // neither the plot's annotation defaults nor every value a new
            // annotation starts with match: read it over the former.
            TiPlotObject* annotation = KindObject(kind::Annotation, master_->AddObject(kind::Annotation));
            ApplyDeclaredDefaults(annotation);
            ReadPropertyLines(annotation, "Annotation" + std::to_string(i), cursor);
        }
    });
}
