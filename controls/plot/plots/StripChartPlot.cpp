/*
 * The strip chart plot: its class info has a creator, and its constructor makes the plot's
 * channels strip-chart channels before adding the default objects.
 */
#include "controls/plot/plots/StripChartPlot.h"

#include "controls/plot/core/PropertyFiles.h"
#include "controls/plot/master/MasterManager.h"
#include "controls/plot/plots/DefaultObjects.h"

const TClassInfo& TiPlot::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TiPlot>("TiPlot", &TiPlotComponent::StaticClassInfo())
            .Creator<TiPlot>()
            .Build();
    return info;
}

TiPlot::TiPlot(TComponent* owner) : TiPlotComponent(owner) {
    // The repaints wait until the objects are all in.
    korvan::plot::UpdateBlockScope block(*this);
    // Set before AddDefaultObjects so the channel it adds is made as a TiPlotChannel.
    Master()->SetChannelClass(korvan::plot::ChannelFactory<TiPlotChannel>());
    korvan::plot::AddDefaultObjects(*this);
}

TiPlotChannel* TiPlot::Channel(int index) const {
    return korvan::plot::ChannelAs<TiPlotChannel>(*this, index);
}
