/*
 * Translates between Qt key events and the framework's virtual-key codes in both directions, and
 * also converts a key's text to a single code-page character and builds a TShiftState from an
 * input event. VirtualKeyOf and QtKeyOf share the kKeys table for keys whose code is not the ASCII
 * value of their Qt code. Digits, letters, function keys and keypad keys are instead computed from
 * ranges.
 */
#include "platform/forms/VirtualKeys.h"

#include "platform/forms/ControlBridge.h"
#include "platform/text/AnsiText.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <array>
#include <utility>

namespace korvan::forms {
namespace {

// Keys whose virtual-key code is not their Qt code's ASCII value.
constexpr std::array<std::pair<int, std::uint16_t>, 47> kKeys{{
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Select, VK_SELECT},
    {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_Execute, VK_EXECUTE},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Help, VK_HELP},
    {Qt::Key_Meta, VK_LWIN},
    {Qt::Key_Menu, VK_APPS},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Semicolon, VK_OEM_1},
    {Qt::Key_Colon, VK_OEM_1},
    {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BracketRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7},
}};

// Keypad keys that Qt reports with the keypad modifier.
std::uint16_t KeypadKey(int key) {
    // With the keypad modifier, digit keys count up from VK_NUMPAD0: Qt::Key_5 gives 0x60 + 5 =
    // 0x65.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return std::uint16_t(VK_NUMPAD0 + (key - Qt::Key_0));
    switch (key) {
    case Qt::Key_Asterisk:
        return VK_MULTIPLY;
    case Qt::Key_Plus:
        return VK_ADD;
    case Qt::Key_Minus:
        return VK_SUBTRACT;
    case Qt::Key_Period:
        return VK_DECIMAL;
    case Qt::Key_Slash:
        return VK_DIVIDE;
    // 0 sends VirtualKeyOf on to the ordinary mapping, so keypad Enter still becomes VK_RETURN
    // through kKeys.
    default:
        return 0;
    }
}

} // namespace

// The keypad is checked first so that keypad digits do not fall into the ASCII range below. Qt's
// codes for '0'..'9' and 'A'..'Z' equal their ASCII values, so they pass through unchanged.
// Function keys are offset: Key_F3 gives 0x70 + 2 = 0x72. Any key found nowhere gives 0.
std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        if (std::uint16_t vk = KeypadKey(key))
            return vk;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return std::uint16_t(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return std::uint16_t(VK_F1 + (key - Qt::Key_F1));
    for (const auto& [qt, vk] : kKeys)
        if (qt == key)
            return vk;
    return 0;
}

// For a code that several Qt keys share, the first kKeys entry wins: VK_TAB gives Key_Tab, not
// Key_Backtab, and VK_OEM_PLUS gives Key_Equal. Numpad digits come back as plain digit keys.
int QtKeyOf(std::uint16_t vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk;
    // The bound is exclusive, so VK_F1 + 24 is not included: 0x70..0x87 covers F1..F24.
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return Qt::Key_F1 + (vk - VK_F1);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return Qt::Key_0 + (vk - VK_NUMPAD0);
    for (const auto& [qt, code] : kKeys)
        if (code == vk)
            return qt;
    return 0;
}

// Only text of exactly one code point yields a character; empty text, as a bare modifier key
// gives, yields none. If the converted text is not exactly one byte, '?' is returned.
std::optional<char> CodePageCharOf(const QKeyEvent& event) {
    const QList<uint> codePoints = event.text().toUcs4();
    if (codePoints.size() != 1)
        return std::nullopt;
    const std::string bytes = text::ToAnsiBuffer(event.text().toStdString());
    return bytes.size() == 1 ? bytes.front() : '?';
}

QString TextOfCodePageChar(char ch) {
    return QString::fromStdString(text::FromAnsiBuffer(std::string(1, ch)));
}

// Shift, Alt and Ctrl come from the modifiers. Mouse-button bits are added only for single-point
// (mouse) events, from the buttons held during the event.
TShiftState ShiftStateOf(const QInputEvent& event) {
    TShiftState shift = 0;
    const Qt::KeyboardModifiers m = event.modifiers();
    if (m & Qt::ShiftModifier)
        shift |= ssShift;
    if (m & Qt::AltModifier)
        shift |= ssAlt;
    if (m & Qt::ControlModifier)
        shift |= ssCtrl;
    if (auto* mouse = dynamic_cast<const QSinglePointEvent*>(&event)) {
        const Qt::MouseButtons b = mouse->buttons();
        if (b & Qt::LeftButton)
            shift |= ssLeft;
        if (b & Qt::RightButton)
            shift |= ssRight;
        if (b & Qt::MiddleButton)
            shift |= ssMiddle;
    }
    return shift;
}

} // namespace korvan::forms
