/*
 * Registers the class info of the plot classes, the dialog components and the choice controls, so
 * that a form being read can make them by name. The registration runs at most once per process.
 */
#include "controls/plot/plots/PlotClasses.h"

#include "controls/plot/choice/PackCheckBox.h"
#include "controls/plot/choice/PackRadioGroup.h"
#include "controls/plot/dialogs/PackDialogs.h"
#include "controls/plot/plots/StripChartPlot.h"
#include "controls/plot/plots/XYPlot.h"

namespace korvan::plot {

void RegisterPlotClasses() {
    // A function-local static is initialized only once, even across threads, so repeated calls
    // register nothing twice.
    static const bool done = [] {
        for (const TClassInfo* info : {
                 &TiPlotComponent::StaticClassInfo(),
                 &TiPlot::StaticClassInfo(),
                 &TiXYPlot::StaticClassInfo(),
                 // The dialog components a form may own beside its plots.
                 &TiColorDialog::StaticClassInfo(),
                 &TiFontDialog::StaticClassInfo(),
                 &TiOpenDialog::StaticClassInfo(),
                 &TiSaveDialog::StaticClassInfo(),
                 // The pack's choice controls.
                 &TiCheckBox::StaticClassInfo(),
                 &TiRadioGroup::StaticClassInfo(),
             })
            RegisterClass(*info);
        return true;
    }();
    (void)done;
}

} // namespace korvan::plot
