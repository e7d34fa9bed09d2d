// What the toolbar's buttons do. Every action asks the plot first and may
// be cancelled there. A click has released the other buttons of its group
// before the action runs (the button's group click), so a cancelled action
// does not undo that release.

#include "controls/plot/objects/PlotToolBar.h"

#include "controls/plot/axes/XYAxes.h"
#include "controls/plot/component/PlotComponent.h"
#include "controls/plot/master/MasterManager.h"
#include "controls/plot/master/PlotKinds.h"

namespace kind = korvan::plot::kind;

// The step runs even without a plot and receives null, so each step checks for it. Only the after
// event is optional: Edit passes false and raises no after-click event.
template <class Step> void TiPlotToolBar::Run(TiPlotToolBarButtonType kind, Step step, bool after) {
    TiPlotComponent* plot = Plot();
    bool cancel = false;
    if (plot)
        plot->DoBeforeToolBarButtonClick(this, kind, cancel);
    if (cancel)
        return;
    step(plot);
    if (after && plot)
        plot->DoToolBarButtonClick(this, kind);
}

// Group 0 buttons release nothing. Otherwise every other button with the same index is raised, so
// clicking zoom mode, group 2, raises scroll mode.
void TiPlotToolBar::ReleaseGroup(const TiPlotToolBarButton* clicked) {
    if (clicked->GroupIndex() == 0)
        return;
    for (TiPlotToolBarButton* button : buttonPtrs_)
        if (button != clicked && button->GroupIndex() == clicked->GroupIndex())
            button->SetDown(false);
}

void TiPlotToolBar::DoButtonClickResume() {
    // Cursor and select are first switched off through their own click handlers, each with its own
    // before and after events. Either of them can therefore be cancelled and stay down while
    // resume continues.
    Run(iptbbtResume, [this](TiPlotComponent* plot) {
        if (cursor_->Down())
            DoButtonClickCursor();
        if (select_->Down())
            DoButtonClickSelect();
        if (!plot)
            return;
        plot->Master()->ObjectManager()->ClearAllUserSelections();
        plot->EnableAllTracking();
    });
}

void TiPlotToolBar::DoButtonClickPause() {
    Run(iptbbtPause, [](TiPlotComponent* plot) {
        if (plot)
            plot->DisableAllTracking();
    });
}

void TiPlotToolBar::SetAxesMode(bool zoom) {
    // The buttons are set here, inside the step, so a cancelled click leaves their down states as
    // the group click left them. Every X and Y axis gets the same mode.
    Run(zoom ? iptbbtZoomAxesMode : iptbbtScrollAxesMode, [this, zoom](TiPlotComponent* plot) {
        (zoom ? zoomMode_ : scrollMode_)->SetDown(true);
        (zoom ? scrollMode_ : zoomMode_)->SetDown(false);
        if (!plot)
            return;
        const TiPlotAxisMode mode = zoom ? ipamZoom : ipamScroll;
        for (int i = 0; i < plot->XAxisCount(); ++i)
            plot->XAxis(i)->SetMode(mode);
        for (int i = 0; i < plot->YAxisCount(); ++i)
            plot->YAxis(i)->SetMode(mode);
    });
}

void TiPlotToolBar::DoButtonClickScrollAxesMode() {
    SetAxesMode(false);
}

void TiPlotToolBar::DoButtonClickZoomAxesMode() {
    SetAxesMode(true);
}

// Pauses tracking first, with the pause button's own events.
void TiPlotToolBar::ZoomAll(bool in) {
    Run(in ? iptbbtZoomIn : iptbbtZoomOut, [this, in](TiPlotComponent* plot) {
        DoButtonClickPause();
        if (!plot)
            return;
        // Linear axes use the factor: with a factor of 2, zoom in calls Zoom(0.5) and zoom out
        // calls Zoom(2). Other scale types get -1 for zoom in and 1 for zoom out.
        auto zoom = [this, in](TiPlotAxis* axis) {
            if (axis->ScaleType() == ipstLinear)
                axis->Zoom(in ? 1.0 / zoomInOutFactor_ : zoomInOutFactor_);
            else
                axis->Zoom(in ? -1.0 : 1.0);
        };
        for (int i = 0; i < plot->XAxisCount(); ++i)
            zoom(plot->XAxis(i));
        for (int i = 0; i < plot->YAxisCount(); ++i)
            zoom(plot->YAxis(i));
    });
}

void TiPlotToolBar::DoButtonClickZoomOut() {
    ZoomAll(false);
}

void TiPlotToolBar::DoButtonClickZoomIn() {
    ZoomAll(true);
}

void TiPlotToolBar::DoButtonClickSelect() {
    // Select toggles and always raises zoom box, so the two are never down together through these
    // clicks.
    Run(iptbbtSelect, [this](TiPlotComponent*) {
        select_->SetDown(!select_->Down());
        zoomBox_->SetDown(false);
    });
}

void TiPlotToolBar::DoButtonClickZoomBox() {
    Run(iptbbtZoomBox, [this](TiPlotComponent*) {
        select_->SetDown(false);
        zoomBox_->SetDown(!zoomBox_->Down());
    });
}

void TiPlotToolBar::DoButtonClickCursor() {
    // Toggling the down state fires OnDownChange, which runs CursorDownChanged.
    Run(iptbbtCursor, [this](TiPlotComponent*) { cursor_->SetDown(!cursor_->Down()); });
}

// The plot's run-time property editor.
void TiPlotToolBar::DoButtonClickEdit() {
    Run(
        iptbbtEdit,
        [](TiPlotComponent* plot) {
            if (plot)
                plot->Master()->EditProperties();
        },
        false);
}

// Copy, save, print and preview hand the whole plot to its own output
// routines.
void TiPlotToolBar::DoButtonClickCopy() {
    Run(iptbbtCopy, [](TiPlotComponent* plot) {
        if (plot)
            plot->CopyToClipBoard();
    });
}

void TiPlotToolBar::DoButtonClickSave() {
    Run(iptbbtSave, [](TiPlotComponent* plot) {
        if (plot)
            plot->Save();
    });
}

void TiPlotToolBar::DoButtonClickPrint() {
    Run(iptbbtPrint, [](TiPlotComponent* plot) {
        if (plot)
            plot->PrintChart();
    });
}

void TiPlotToolBar::DoButtonClickPreview() {
    Run(iptbbtPreview, [](TiPlotComponent* plot) {
        if (plot)
            plot->PreviewChart();
    });
}

void TiPlotToolBar::CursorDownChanged() {
    TiPlotComponent* plot = Plot();
    if (!plot)
        return;
    const bool down = cursor_->Down();
    // Every data cursor follows the button. Turning the cursor on also pauses all tracking and
    // user-selects the first cursor, if there is one.
    for (int i = 0; i < plot->DataCursorCount(); ++i)
        plot->KindObject(kind::DataCursor, i)->SetVisible(down);
    if (!down)
        return;
    plot->DisableAllTracking();
    if (plot->DataCursorCount() > 0)
        plot->KindObject(kind::DataCursor, 0)->SetUserSelected(true);
}

void TiPlotToolBar::SelectDownChanged() {
    TiPlotComponent* plot = Plot();
    if (!plot)
        return;
    // Tracking is paused only when select goes down; raising select leaves tracking as it is.
    if (select_->Down())
        plot->DisableAllTracking();
    plot->SetSelectActive(select_->Down());
}
