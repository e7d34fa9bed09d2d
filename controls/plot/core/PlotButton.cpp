/*
 * Registers the plot button class and handles its presses. A left press can start an auto-repeat
 * timer that raises OnClick first after FirstRepeatDelay and then every RepeatInterval. A release
 * inside the draw rectangle raises OnGroupClick for a grouped button and then OnClick. Disabling
 * the button or releasing the press drops the timer.
 */
#include "controls/plot/core/PlotButton.h"

#include "platform/forms/GuiThread.h"
#include "platform/sys/Timer.h"

using korvan::forms::ClassBuilder;

const TClassInfo& TiPlotButton::StaticClassInfo() {
    // Built once, on the first call; it adds no properties to those of TiPlotObject.
    static const TClassInfo info =
        ClassBuilder<TiPlotButton>("TiPlotButton", &TiPlotObject::StaticClassInfo()).Build();
    return info;
}

const TClassInfo& TiMenuItem::StaticClassInfo() {
    static const TClassInfo info =
        ClassBuilder<TiMenuItem>("TiMenuItem", &TMenuItem::StaticClassInfo()).Build();
    return info;
}

TiPlotButton::TiPlotButton(TComponent* owner, TNotifyEvent onChange, TNotifyEvent onInsert,
                           TNotifyEvent onRemove, TNotifyEvent onRename)
    : TiPlotObject(owner, std::move(onChange), std::move(onInsert), std::move(onRemove),
                   std::move(onRename)) {}

TiPlotButton::~TiPlotButton() = default;

void TiPlotButton::SetDrawRect(const TRect& rect) {
    // The edges are kept as four ints for the hit test on release in DoMouseUp.
    left_ = rect.Left;
    top_ = rect.Top;
    right_ = rect.Right;
    bottom_ = rect.Bottom;
}

void TiPlotButton::SetDown(bool value) {
    // An unchanged state raises nothing; a change repaints first and then tells OnDownChange.
    if (value == down_)
        return;
    down_ = value;
    Raise(OnInvalidate);
    Raise(OnDownChange);
}

void TiPlotButton::SetEnabled(bool value) {
    TiPlotObject::SetEnabled(value);
    // Dropping the timer on disable stops any auto-repeat that is running, so no tick raises
    // OnClick on a disabled button.
    if (!value)
        timer_.reset();
}

void TiPlotButton::DoMouseLeft(TiPlotMouseData& mouseData) {
    (void)mouseData;
    // The timer is made on the first press and reused afterwards. Each press restarts it at the
    // first delay and marks the coming tick as the first one.
    if (timerEnabled_) {
        if (!timer_)
            timer_ = std::make_unique<korvan::sys::Timer>(korvan::forms::Gui(), FirstRepeatDelay,
                                                          [this] { AutoRepeatTick(); });
        timer_->SetInterval(FirstRepeatDelay);
        timer_->SetEnabled(true);
        firstTimerMessage_ = true;
    }
    Raise(OnInvalidate);
}

void TiPlotButton::DoMouseMove(TiPlotMouseData& mouseData) {
    (void)mouseData;
}

void TiPlotButton::AutoRepeatTick() {
    // Only the first tick switches the timer to RepeatInterval; later ticks leave the interval
    // alone.
    if (firstTimerMessage_) {
        timer_->SetInterval(RepeatInterval);
        firstTimerMessage_ = false;
    }
    // OnClick may free the button, so the lifetime token is checked before the button is touched
    // again.
    const std::weak_ptr<const bool> alive = Lifetime();
    Raise(OnClick);
    if (!alive.expired())
        Raise(OnInvalidate);
}

void TiPlotButton::DoMouseUp(TiPlotMouseData& mouseData) {
    // A release with no press on this button is ignored.
    if (!MouseIsDown())
        return;
    SetMouseIsDown(false);
    timer_.reset();
    Raise(OnInvalidate);
    // The test is half-open, so the right and bottom edges count as outside. For example, with
    // left 10 and right 20, x 19 clicks and x 20 does not.
    if (mouseData.X >= left_ && mouseData.X < right_ && mouseData.Y >= top_ && mouseData.Y < bottom_) {
        const std::weak_ptr<const bool> alive = Lifetime();
        // OnGroupClick comes first, and only for a grouped button; if it frees the button, OnClick
        // is not raised.
        if (groupIndex_ != 0)
            Raise(OnGroupClick);
        if (!alive.expired())
            Raise(OnClick);
    }
}
