/*
 * A 21×21 "..." button that edits a date-time or interval value through TiValueConverterEditForm.
 * A click seeds the dialog from the associated edit's float when one is attached, otherwise from
 * the stored DateTime. On OK it stores the result, pushes it into the associate through its change
 * event and raises OnChange. The associate is held by free notification, so its destruction clears
 * the pointer.
 */
#include "controls/plot/editor/EditorValueConverterPicker.h"

#include "controls/plot/editor/EditorEdit.h"
#include "platform/forms/TypeInfo.h"

const TClassInfo& TiComponentEditorValueConverterPicker::StaticClassInfo() {
    using C = TiComponentEditorValueConverterPicker;
    // Registers the streamed properties on top of the button's own; DateTime defaults to 0.0 and
    // DefaultPage to ivcptInterval.
    static const TClassInfo info =
        korvan::forms::ClassBuilder<C>("TiComponentEditorValueConverterPicker",
                                       &TiComponentEditorButton::StaticClassInfo())
            .Creator()
            .Property("Associate", &C::Associate, &C::SetAssociate)
            .Property("DateTime", &C::DateTime, &C::SetDateTime)
            .Default(0.0)
            .Enum("DefaultPage", &C::DefaultPage, &C::SetDefaultPage,
                  {"ivcptInterval", "ivcptDateTime", "ivcptPrice32nd"}, "TiValueConverterPageType")
            .Default(ivcptInterval)
            .Build();
    return info;
}

TiComponentEditorValueConverterPicker::TiComponentEditorValueConverterPicker(TComponent* owner)
    : TiComponentEditorButton(owner, true) {
    SetCaption("...");
    SetBounds(Left(), Top(), 21, 21);
    SetTabStop(true);
}

// Unregisters so that a later destruction of the edit does not notify a freed picker.
TiComponentEditorValueConverterPicker::~TiComponentEditorValueConverterPicker() {
    if (associate_)
        associate_->RemoveFreeNotification(this);
}

void TiComponentEditorValueConverterPicker::SetAssociate(TiComponentEditorEdit* value) {
    korvan::plot::AttachToField(this, associate_, value);
}

void TiComponentEditorValueConverterPicker::Notification(TComponent* component, TOperation operation) {
    TiComponentEditorButton::Notification(component, operation);
    if (operation == opRemove && component == associate_)
        associate_ = nullptr;
}

void TiComponentEditorValueConverterPicker::Click() {
    TiComponentEditorButton::Click();
    TiValueConverterEditForm form(this);
    form.ShowPage(defaultPage_);
    if (TranslationMethod)
        TranslationMethod(&form);
    form.SetValue(associate_ ? associate_->AsFloat() : dateTime_);
    // Cancel leaves the stored value and the associate untouched and raises no OnChange.
    if (form.ShowModal() != mrOk)
        return;
    dateTime_ = form.Value();
    if (associate_)
        associate_->SetDoubleWithEvent(dateTime_);
    if (OnChange)
        OnChange(this);
}
