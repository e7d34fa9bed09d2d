// The splash screen component: its properties, showing and hiding, the
// main window's show hook and its timers.

#include "controls/gdip/SplashScreen.h"

#include "platform/forms/Application.h"
#include "platform/forms/GraphicsProperties.h"
#include "platform/sys/ProgramVersion.h"

#include <optional>

using korvan::forms::ClassBuilder;

// Builds the published property list once and returns the same object on every later call; each
// Property or Enum entry pairs a name with this class's getter and setter, the following Default
// or Stored applies to the entry just before it, and Enum also lists the value names in the order
// of the enum's values.
const TClassInfo& TDovOveruvAvovozIrurid::StaticClassInfo() {
    using T = TDovOveruvAvovozIrurid;
    // A function-local static, so the ClassBuilder chain runs only on the first call, and C++
    // guarantees it runs once even if threads call this concurrently.
    static const TClassInfo info =
        ClassBuilder<T>("TDovOveruvAvovozIrurid", &TComponent::StaticClassInfo())
            .Creator()
            .Property("StayOnTop", &T::StayOnTop, &T::SetStayOnTop)
            .Default(true)
            .Property("Version", &T::Version, &T::SetVersion)
            .Stored(false)
            .Property("AutoShow", &T::AutoShow, &T::SetAutoShow)
            .Default(true)
            .Property("AutoAdaptPictureSize", &T::AutoAdaptPictureSize, &T::SetAutoAdaptPictureSize)
            .Default(true)
            .Property("BasicProgramInfo", &T::BasicProgramInfo, &T::SetBasicProgramInfo)
            .Property("CloseOnMainFormShow", &T::CloseOnMainFormShow, &T::SetCloseOnMainFormShow)
            .Default(true)
            .Property("CloseOnTimeout", &T::CloseOnTimeout, &T::SetCloseOnTimeout)
            .Default(false)
            .Property("Fill", &T::Fill, &T::SetFill)
            .Property("TimeOut", &T::TimeOut, &T::SetTimeOut)
            .Default(1000)
            .Property("ProgressBar", &T::ProgressBar, &T::SetProgressBar)
            .Property("Items", &T::Items, &T::SetItems)
            .Property("PictureGap", &T::PictureGap, &T::SetPictureGap)
            .Default(5)
            .Property("TopLayerItems", &T::TopLayerItems, &T::SetTopLayerItems)
            .Property("ListItems", &T::ListItems, &T::SetListItems)
            .Property("ListItemsSettings", &T::ListItemsSettings, &T::SetListItemsSettings)
            .Property("PictureContainer", &T::PictureContainer, &T::SetPictureContainer)
            .Enum("DisplayStyle", &T::DisplayStyle, &T::SetDisplayStyle, {"dsNormal", "dsFadeInOut"},
                  "TDisplayStyle")
            .Default(dsFadeInOut)
            .Enum("DisplayLocation", &T::DisplayLocation, &T::SetDisplayLocation, {"dlFixedPos", "dlCenter"},
                  "TDisplayLocation")
            .Default(dlCenter)
            .Property("DisplayPosX", &T::DisplayPosX, &T::SetDisplayPosX)
            .Default(0)
            .Property("DisplayPosY", &T::DisplayPosY, &T::SetDisplayPosY)
            .Default(0)
            .Property("Width", &T::Width, &T::SetWidth)
            .Default(600)
            .Property("Height", &T::Height, &T::SetHeight)
            .Default(400)
            .Property("Images", &T::Images, &T::SetImages)
            .Property("MaxOpacity", &T::MaxOpacity, &T::SetMaxOpacity)
            .Default(255)
            .Enum("TextRendering", &T::TextRendering, &T::SetTextRendering,
                  {"tAntiAlias", "tAntiAliasGridFit", "tClearType"},
                  "TDovOveruvAvovozIruridTextRenderingHint")
            .Default(tClearType)
            .Build();
    return info;
}

// The component owns its program info, fill, progress bar appearance, item collections and two
// timers; the timers are created without an owner and are destroyed by the destructor itself.
TDovOveruvAvovozIrurid::TDovOveruvAvovozIrurid(TComponent* owner)
    : TComponent(owner), programInfo_(std::make_unique<TBasicProgramInfo>()),
      fill_(std::make_unique<TGDIPFill>()), progressBar_(std::make_unique<TGDIPSplashProgress>()),
      items_(std::make_unique<TSplashItems>(this)),
      topLayerItems_(std::make_unique<TAdvSplashTopLayerItems>(this)),
      listItems_(std::make_unique<TSplashListItems>(this)),
      listSettings_(std::make_unique<TSplashListItemsSettings>()),
      closeTimer_(std::make_unique<TTimer>(nullptr)), focusTimer_(std::make_unique<TTimer>(nullptr)) {
    // Program info changes are not drawn while the component is loading or designing; at runtime,
    // as with every other handler here, Refresh and Invalidate do nothing unless the splash is
    // showing with a window.
    programInfo_->OnChange = [this](TObject*) {
        if (!(ComponentState() & (csLoading | csDesigning)))
            Refresh();
    };
    // Item and list changes refresh the whole window, while an item refresh or a top-layer change
    // only invalidates it.
    items_->OnChange = [this](TObject*) { Refresh(); };
    items_->OnItemRefresh = [this](TObject*) { Invalidate(); };
    listItems_->OnChange = [this](TObject*) { Refresh(); };
    topLayerItems_->OnChange = [this](TObject*) { Invalidate(); };
    progressBar_->OnChange = [this](TObject*) { ProgressBarChanged(); };
    // Starts disabled; CreateSplashWindow sets the interval again and enables the timer only when
    // closeOnTimeout_ is set.
    closeTimer_->SetEnabled(false);
    closeTimer_->SetInterval(unsigned(timeOut_));
    // showing_ is read before Hide clears it, so the focus timer starts only when this timeout
    // really closed a showing splash, focusParentForm_ is set and a main form is known.
    closeTimer_->SetOnTimer([this](TObject*) {
        const bool was = showing_;
        Hide();
        if (focusParentForm_ && mainForm_ && was)
            focusTimer_->SetEnabled(true);
    });
    // Used as a one-shot timer: FocusTimerTick disables it on its first tick, so the form is
    // focused once, about 20 ms after the splash closes.
    focusTimer_->SetEnabled(false);
    focusTimer_->SetInterval(20);
    focusTimer_->SetOnTimer([this](TObject*) { FocusTimerTick(*focusTimer_, mainForm_); });
}

// The style is switched to dsNormal for this Hide only, so the window is dropped at once instead
// of being moved to fadingWindow_ and left fading with callbacks that point at this object;
// OnClose still fires.
TDovOveruvAvovozIrurid::~TDovOveruvAvovozIrurid() {
    // The window must not outlive the component it draws.
    if (showing_) {
        const TDisplayStyle style = displayStyle_;
        displayStyle_ = dsNormal;
        Hide();
        displayStyle_ = style;
    }
    // Order matters: the main form's own OnShow is put back before the timers, whose handlers
    // capture this, are destroyed.
    fadingWindow_.reset();
    Unhook();
    closeTimer_.reset();
    focusTimer_.reset();
    focusFormTimer_.reset();
    // The handlers capture this, so they are cleared before the members are destroyed; nothing
    // raised from then on reaches this object.
    programInfo_->OnChange = nullptr;
    items_->OnChange = nullptr;
    items_->OnItemRefresh = nullptr;
    listItems_->OnChange = nullptr;
    topLayerItems_->OnChange = nullptr;
    progressBar_->OnChange = nullptr;
}

// Runs after streaming; at runtime the program texts are filled in before Show, so the first drawn
// frame already has them.
void TDovOveruvAvovozIrurid::Loaded() {
    TComponent::Loaded();
    const bool designing = ComponentState() & csDesigning;
    if (programInfo_->AutoLoad() && !designing)
        LoadProgramInfo();
    if (autoShow_ && !designing)
        Show();
}

// Version data comes from the running program; with none, the method returns early and the texts
// keep their streamed values.
void TDovOveruvAvovozIrurid::LoadProgramInfo() {
    const std::optional<korvan::sys::ProgramVersion> version = korvan::sys::RunningProgramVersion();
    if (!version)
        return; // no version data: every text stays as it is
    // A value the program does not give empties its text.
    programInfo_->SetCopyRight(version->LegalCopyright);
    programInfo_->ProgramName()->SetText(version->ProductName);
    programInfo_->ProgramVersion()->SetText(version->FileVersion);
}

// Registers for a free notification, so Notification clears the pointer when the container is
// destroyed.
void TDovOveruvAvovozIrurid::SetPictureContainer(TGDIPPictureContainer* v) {
    pictureContainer_ = v;
    if (v)
        v->FreeNotification(this);
}

// Drops the notification from the previous list unless it is the same list again, then registers
// with the new one.
void TDovOveruvAvovozIrurid::SetImages(TCustomImageList* v) {
    if (images_ && images_ != v)
        images_->RemoveFreeNotification(this);
    images_ = v;
    if (v)
        v->FreeNotification(this);
}

// Only removals matter; the picture container and image list pointers are cleared only while this
// component is not being destroyed itself.
void TDovOveruvAvovozIrurid::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == pictureContainer_ && !(ComponentState() & csDestroying))
        pictureContainer_ = nullptr;
    if (component == images_ && !(ComponentState() & csDestroying))
        images_ = nullptr;
    // A form that goes is neither hooked, nor shown, nor focused any more.
    if (component == hooked_) {
        // The saved OnShow belongs to the form that is going, so it is discarded rather than
        // restored.
        hooked_ = nullptr;
        oldMainFormShow_ = nullptr;
    }
    if (component == mainForm_)
        mainForm_ = nullptr;
    if (component == newFocusForm_)
        newFocusForm_ = nullptr;
}

// One free-notification registration serves all three form pointers, so it is removed only when
// none of them still names the form; callers reassign their pointer first. Example: if the old
// main form is also newFocusForm_, SetMainForm(other) keeps it registered.
void TDovOveruvAvovozIrurid::Release(TCustomForm* form) {
    if (form && form != mainForm_ && form != hooked_ && form != newFocusForm_)
        form->RemoveFreeNotification(this);
}

void TDovOveruvAvovozIrurid::SetStayOnTop(bool v) {
    if (v == stayOnTop_)
        return;
    stayOnTop_ = v;
    Invalidate();
}

void TDovOveruvAvovozIrurid::SetTextRendering(TDovOveruvAvovozIruridTextRenderingHint v) {
    if (v == textRendering_)
        return;
    textRendering_ = v;
    Invalidate();
}

void TDovOveruvAvovozIrurid::Invalidate() {
    if (showing_ && window_)
        window_->Invalidate();
}

void TDovOveruvAvovozIrurid::Refresh() {
    if (showing_ && window_)
        window_->Refresh();
}

// Unmatched calls at zero are ignored; only the step to zero refreshes. Example: with a count of
// 2, the first call leaves 1 and draws nothing, the second reaches 0 and refreshes.
void TDovOveruvAvovozIrurid::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0)
        Refresh();
}

// Forwards a change of the appearance only at runtime, while a window with a progress bar is
// showing.
void TDovOveruvAvovozIrurid::ProgressBarChanged() {
    if ((ComponentState() & csDesigning) || !showing_ || !window_ || !window_->ProgressBar())
        return;
    window_->ProgressBarChanged();
}

// The form's earlier OnShow is moved back onto it; hooked_ is cleared before Release so that
// pointer no longer keeps the notification.
void TDovOveruvAvovozIrurid::Unhook() {
    if (hooked_) {
        TCustomForm* form = hooked_;
        form->OnShow = std::move(oldMainFormShow_);
        oldMainFormShow_ = nullptr;
        hooked_ = nullptr;
        Release(form);
    }
}

// The previous hook is removed only when close-on-show is on; with it on and a form given, the
// form's OnShow is saved and replaced by one that calls MainFormShow.
void TDovOveruvAvovozIrurid::SetMainForm(TCustomForm* form) {
    if (closeOnMainFormShow_)
        Unhook();
    TCustomForm* old = mainForm_;
    mainForm_ = form;
    Release(old);
    if (form)
        form->FreeNotification(this);
    if (closeOnMainFormShow_ && form) {
        oldMainFormShow_ = form->OnShow;
        form->OnShow = [this](TObject* sender) { MainFormShow(sender); };
        hooked_ = form;
    }
}

// The saved handler is copied first because Hide calls Unhook, which moves oldMainFormShow_ back
// onto the form and empties it; the form's own handler still runs after the splash hides.
void TDovOveruvAvovozIrurid::MainFormShow(TObject* sender) {
    const TNotifyEvent old = oldMainFormShow_;
    Hide();
    if (old)
        old(sender);
    if (focusParentForm_ && mainForm_)
        focusTimer_->SetEnabled(true);
}

// The timer is made on the first call only; each call re-enables it, so calls made before it ticks
// focus only the latest form.
void TDovOveruvAvovozIrurid::SetFocusToForm(TCustomForm* form) {
    if (!focusFormTimer_) {
        focusFormTimer_ = std::make_unique<TTimer>(nullptr);
        focusFormTimer_->SetEnabled(false);
        focusFormTimer_->SetInterval(20);
        focusFormTimer_->SetOnTimer([this](TObject*) { FocusTimerTick(*focusFormTimer_, newFocusForm_); });
    }
    TCustomForm* old = newFocusForm_;
    newFocusForm_ = form;
    Release(old);
    if (form)
        form->FreeNotification(this);
    focusFormTimer_->SetEnabled(true);
}

// One-shot: the timer is disabled first. The form pointer is read when the tick runs, so a form
// destroyed meanwhile arrives as null and nothing happens.
void TDovOveruvAvovozIrurid::FocusTimerTick(TTimer& timer, TCustomForm* form) {
    timer.SetEnabled(false);
    if (!form)
        return;
    // Where a click at the form's client origin would have activated it,
    // the form is activated and focused directly; the mouse stays put.
    form->BringToFront();
    if (form->CanFocus())
        form->SetFocus();
}

// Does nothing while showing. The owner form is the default, but the application's main form
// replaces it when there is one; with close-on-show off the form is only remembered, not hooked.
void TDovOveruvAvovozIrurid::Show() {
    if (showing_)
        return;
    if (OnBeforeShow)
        OnBeforeShow(this);
    TCustomForm* main = dynamic_cast<TCustomForm*>(Owner());
    if (auto* appMain = dynamic_cast<TCustomForm*>(Application->MainForm()))
        main = appMain;
    if (main) {
        if (closeOnMainFormShow_) {
            SetMainForm(main);
        } else {
            TCustomForm* old = mainForm_;
            mainForm_ = main;
            Release(old);
            main->FreeNotification(this);
        }
    }
    CreateSplashWindow();
}

// showing_ is cleared first, so later Invalidate, Refresh and ProgressBarChanged calls stop
// reaching the window.
void TDovOveruvAvovozIrurid::Hide() {
    if (!showing_)
        return;
    closeTimer_->SetEnabled(false);
    showing_ = false;
    Unhook();
    // Fading applies only to a visible window; it is moved to fadingWindow_, so the reset below
    // finds window_ empty and the fading window lives until a new window is created or the
    // component is destroyed.
    if (displayStyle_ == dsFadeInOut && window_ && window_->Visible()) {
        // Fades down to 10 on the timer, then the window goes.
        fadingWindow_ = std::move(window_);
        fadingWindow_->FadeOutWindow(20, 5, 10, [this] {
            if (fadingWindow_)
                fadingWindow_->Hide();
            fill_->Picture()->ForgetDecodedImage();
        });
    }
    window_.reset();
    // The picture is decoded again if the splash shows again; a window
    // fading out still draws it.
    if (!fadingWindow_)
        fill_->Picture()->ForgetDecodedImage();
    if (OnClose)
        OnClose(this);
}

// Both kinds of fade-in wait three times the given wait per step, while FadeOut passes its wait
// unchanged. Example: FadeIn(5, 10, 255) steps by 5 with a wait of 30.
void TDovOveruvAvovozIrurid::FadeIn(int step, unsigned wait, std::uint8_t max) {
    if (!window_ || !window_->Visible())
        return;
    if (window_->Layered())
        window_->FadeInLayered(step, 3 * wait, max);
    else
        window_->FadeInAlphaBlend(step, 3 * wait, max);
}

void TDovOveruvAvovozIrurid::FadeOut(int step, unsigned wait, std::uint8_t min) {
    if (window_ && window_->Visible())
        window_->FadeOutWindow(step, wait, min);
}

// The window is translucent when the fill's opacity or its end opacity is below 255.
void TDovOveruvAvovozIrurid::CreateSplashWindow() {
    const bool translucent = fill_->Opacity() < 255 || fill_->OpacityTo() < 255;
    fadingWindow_.reset(); // a window still fading out goes now
    window_ = std::make_unique<TSplashScreenWindow>(this);
    TSplashScreenWindow& w = *window_;
    w.PrepareWindow(stayOnTop_);
    int width = width_, height = height_;
    // The client area fits the picture plus half the border width, rounded up, on each side.
    // Example: a 400 by 300 picture with border width 3 gives h = 2 and a 404 by 304 client area;
    // border width 0 adds nothing.
    if (autoAdaptPictureSize_ && !fill_->Picture()->Empty()) {
        const int bw = fill_->BorderWidth();
        const int h = bw == 1 ? 1 : (bw + 1) / 2;
        // Sizes are read after GetImageSizes, so Width and Height describe the picture now loaded.
        fill_->Picture()->GetImageSizes();
        width = fill_->Picture()->Width() + 2 * h;
        height = fill_->Picture()->Height() + 2 * h;
    }
    w.SetClientWidth(width);
    w.SetClientHeight(height);
    if (displayLocation_ == dlCenter) {
        w.SetPosition(poScreenCenter);
    } else {
        w.SetLeft(displayPosX_);
        w.SetTop(displayPosY_);
    }
    // The window's bar takes a copy of the appearance through Assign; its position changes are
    // passed on with this component as the sender.
    w.ProgressBar()->SetAppearance(progressBar_.get());
    w.ProgressBar()->OnPositionChanged = [this](TObject*, double value) {
        if (OnProgressPositionChanged)
            OnProgressPositionChanged(this, value);
    };
    // A fading window starts nearly transparent at 5, through layered opacity when translucent or
    // alpha blending otherwise; without fading the opacity starts at 255.
    const bool fade = displayStyle_ == dsFadeInOut;
    if (fade && translucent) {
        w.SetOpacity(5);
    } else if (fade) {
        w.SetAlphaBlendValue(5);
        w.SetAlphaBlend(true);
    } else {
        w.SetOpacity(255);
    }
    // A layered window is layered before it first shows, so it never
    // shows as a plain white window.
    if (translucent)
        w.SetLayered();
    w.ShowWindow();
    // Set after ShowWindow but before the region and fade-in, so repaints asked for from here on
    // reach the window.
    showing_ = true;
    w.SetRegion();
    // A translucent fade rises to 255 in steps of 20; an opaque fade rises to maxOpacity_ in steps
    // of 5 and sets maxOpacity_ exactly when it ends.
    if (translucent) {
        w.Refresh();
        if (fade)
            w.FadeInLayered(20, 5, 255);
    } else {
        w.Repaint();
        if (fade)
            w.FadeInAlphaBlend(5, 5, maxOpacity_, [this, &w] { w.SetAlphaBlendValue(maxOpacity_); });
        else
            w.SetAlphaBlendValue(maxOpacity_);
    }
    // Negative timeouts become 0; the timer restarts on each show and runs only when
    // closeOnTimeout_ is set.
    closeTimer_->SetInterval(unsigned(std::max(timeOut_, 0)));
    closeTimer_->SetEnabled(closeOnTimeout_);
}

void TDovOveruvAvovozIrurid::SetComponentStyle(TTMSStyle style) {
    struct Preset {
        TColor color, colorTo, mirror, mirrorTo, border;
        bool mirrorType;
    };
    constexpr TColor N = clNone;
    static const Preset kPresets[] = {
        {0xFDEADA, 0xE4AE88, N, N, 0xDFD2C5, false},
        {0xF7F3F3, 0xE6D8D8, N, N, 0x927476, false},
        {0xCFF0EA, 0x8CC0B1, N, N, 0x6B7760, false},
        {0xFFFFFF, 0xC9D1D5, N, N, 0x808080, false},
        {0xFAF1E9, 0xEDD8C7, 0xEDD8C7, 0xFFF2E7, 0xE3B28D, true},
        {0xCFC6C1, 0xC5BBB4, 0xC5BBB4, 0xECECE5, 0x000000, true},
        {clBtnFace, clBtnFace, N, N, 0x000000, false},
        {0xFFFFFF, 0xD9E9EC, N, N, 0x828F92, false},
        {N, N, N, N, N, false}, // tsCustom
        {0xF6F1EE, 0xE7DCD5, 0xE7DCD5, 0xF4F4EE, 0x74706F, true},
        {0xFDF8F1, 0xFCEFD5, N, N, 0xFDDE99, false},
        {0xFCEBDC, 0xFCDBC1, N, N, 0xCEA27D, false},
        {clBtnFace, clBtnFace, N, N, 0x808080, false},
        {0xFDF6EF, 0xF0DAC7, N, N, 0xC7B29F, false},
        {0xFFFFFF, 0xEDE5E0, N, N, 0xD2CDC8, false},
        {0xBFBFBF, 0x919191, N, N, 0x6D6D6D, false},
    };
    // Presets are indexed by the style's value; a value outside the table leaves the fill
    // unchanged.
    if (int(style) < 0 || int(style) >= int(std::size(kPresets)))
        return;
    // Every preset, the custom one too, starts from a vertical gradient; the
    // custom one keeps its colours.
    fill_->SetGradientType(gtVertical);
    if (style == tsCustom)
        return;
    const Preset& p = kPresets[style];
    fill_->SetColor(p.color);
    fill_->SetColorTo(p.colorTo);
    fill_->SetColorMirror(p.mirror);
    fill_->SetColorMirrorTo(p.mirrorTo);
    fill_->SetBorderColor(p.border);
    // Only presets with mirror colours set a mirror gradient type; the others keep whatever mirror
    // type the fill already had.
    if (p.mirrorType)
        fill_->SetGradientMirrorType(gtVertical);
}
