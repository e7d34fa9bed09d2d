/*
 * Keeps a form's modal show delay as a dynamic property on its window, so the form itself carries
 * no field for it.
 */
#include "platform/forms/ModalShowDelay.h"

#include "platform/forms/Form.h"

#include <QVariant>
#include <QWidget>

namespace korvan::forms {
namespace {
constexpr char kDelay[] = "korvanModalShowDelay";
} // namespace

void SetModalShowDelay(TCustomForm& form, unsigned milliseconds) {
    form.Window()->setProperty(kDelay, milliseconds);
}

unsigned ModalShowDelay(TCustomForm& form) {
    // A form never given a delay has no such property; the invalid value converts to 0, so its
    // window comes up with the show.
    return form.Window()->property(kDelay).toUInt();
}

} // namespace korvan::forms
