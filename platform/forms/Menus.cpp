#include "platform/forms/Menus.h"

#include "platform/forms/ControlBridge.h"
#include "platform/forms/ControlTypes.h"
#include "platform/forms/ExceptionGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/VirtualKeys.h"
#include "platform/text/Exception.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <sstream>
#include <utility>

namespace {

QString MenuText(const std::string& caption) {
    return QString::fromStdString(caption);
}

// The shortcut as Qt shows it beside the item.
QKeySequence KeySequenceOf(TShortCut shortCut) {
    const int key = korvan::forms::QtKeyOf(shortCut & 0xFF);
    if (shortCut == scNone || key == 0)
        return QKeySequence();
    int modifiers = 0;
    if (shortCut & scShift)
        modifiers |= Qt::SHIFT;
    if (shortCut & scCtrl)
        modifiers |= Qt::CTRL;
    if (shortCut & scAlt)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

// The item with that shortcut among `item`'s enabled sub-items.
TMenuItem* FindShortCut(TMenuItem* item, TShortCut shortCut) {
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* sub = item->Items(i);
        if (!sub->Enabled())
            continue;
        if (sub->GetShortCut() == shortCut)
            return sub;
        if (TMenuItem* found = FindShortCut(sub, shortCut))
            return found;
    }
    return nullptr;
}

} // namespace

TShortCut ShortCut(std::uint16_t key, TShiftState shift) {
    TShortCut s = TShortCut(key & 0xFF);
    if (shift & ssShift)
        s |= scShift;
    if (shift & ssCtrl)
        s |= scCtrl;
    if (shift & ssAlt)
        s |= scAlt;
    return s;
}

const TClassInfo& TMenuItem::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TMenuItem>("TMenuItem", &TComponent::StaticClassInfo())
            .Creator()
            .Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
            .Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
            .Default(false)
            .Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
            .Default(true)
            .Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible)
            .Default(true)
            .Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem)
            .Default(false)
            .Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex)
            .Default(0)
            .Property("ShortCut", &TMenuItem::GetShortCut, &TMenuItem::SetShortCut)
            .Default(scNone)
            .Build();
    return info;
}

struct TMenuItem::Parts {
    QPointer<QAction> action;
    QPointer<QMenu> subMenu;
};

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), parts_(std::make_unique<Parts>()) {}

TMenuItem::~TMenuItem() {
    Destroying();
    while (!items_.empty()) {
        TMenuItem* item = items_.back();
        Remove(item);
        delete item;
    }
    if (parent_)
        parent_->Remove(this);
    delete parts_->action.data();
    delete parts_->subMenu.data();
}

void TMenuItem::SetCaption(const std::string& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    Changed();
}

void TMenuItem::SetChecked(bool v) {
    if (v == checked_)
        return;
    checked_ = v;
    if (v && radioItem_ && parent_)
        for (TMenuItem* s : parent_->items_)
            if (s != this && s->radioItem_ && s->groupIndex_ == groupIndex_)
                s->SetChecked(false);
    Changed();
}

void TMenuItem::SetEnabled(bool v) {
    if (v == enabled_)
        return;
    enabled_ = v;
    Changed();
}

void TMenuItem::SetVisible(bool v) {
    if (v == visible_)
        return;
    visible_ = v;
    Changed();
}

void TMenuItem::SetShortCut(TShortCut v) {
    if (v == shortCut_)
        return;
    shortCut_ = v;
    Changed();
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EMenuError("Menu index out of range");
    return items_[size_t(index)];
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (item->parent_)
        throw EMenuError("Menu inserted twice");
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    Rebuild();
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
        return;
    items_.erase(it);
    item->parent_ = nullptr;
    if (!HasState(csDestroying))
        Rebuild();
}

void TMenuItem::Delete(int index) {
    TMenuItem* item = Items(index);
    Remove(item);
}

void TMenuItem::Clear() {
    while (!items_.empty()) {
        TMenuItem* item = items_.back();
        Remove(item);
        delete item;
    }
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* i = this;
    while (i->parent_)
        i = i->parent_;
    return i->menu_;
}

void TMenuItem::Click() {
    if (!enabled_)
        return;
    if (OnClick)
        OnClick(this);
}

TComponent* TMenuItem::GetParentComponent() const {
    if (parent_ && parent_->menu_)
        return parent_->menu_;
    return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    if (parent_)
        parent_->Remove(this);
    if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    for (TMenuItem* item : items_)
        if (item->Owner() == root)
            proc(item);
}

QAction* TMenuItem::Action() {
    if (!parts_->action) {
        parts_->action = new QAction();
        QObject::connect(parts_->action.data(), &QAction::triggered,
                         [this] { korvan::forms::Guarded([this] { Click(); }); });
        SyncAction();
    }
    return parts_->action;
}

// A look at the action changes nothing: a menu open or marked on the bar
// stays as it is. The item's changes reach the action here.
void TMenuItem::SyncAction() {
    // A separator is a line only: some styles write a separator's text
    // beside its line.
    const bool separator = caption_ == "-";
    parts_->action->setText(separator ? QString() : MenuText(caption_));
    parts_->action->setSeparator(separator);
    parts_->action->setEnabled(enabled_);
    parts_->action->setVisible(visible_);
    parts_->action->setCheckable(checked_ || radioItem_);
    parts_->action->setChecked(checked_);
    // Shown beside the item; the form fires it (Qt's shortcut would see
    // only the keys the controls leave to it).
    parts_->action->setShortcut(KeySequenceOf(shortCut_));
    parts_->action->setShortcutContext(Qt::WidgetShortcut);
    if (!items_.empty())
        parts_->action->setMenu(SubMenu());
}

QMenu* TMenuItem::SubMenu() {
    if (!parts_->subMenu)
        parts_->subMenu = new QMenu();
    parts_->subMenu->clear();
    parts_->subMenu->setTitle(MenuText(caption_));
    for (TMenuItem* item : items_)
        parts_->subMenu->addAction(item->Action());
    return parts_->subMenu;
}

void TMenuItem::Changed() {
    if (parts_->action)
        SyncAction();
    if (TMenu* menu = GetParentMenu())
        menu->MenuChanged();
}

void TMenuItem::Rebuild() {
    if (parts_->subMenu)
        SubMenu();
    Changed();
}

const TClassInfo& TMenu::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TMenu>("TMenu", &TComponent::StaticClassInfo()).Build();
    return info;
}

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) {
    items_->menu_ = this;
}

TMenu::~TMenu() {
    Destroying();
    items_->menu_ = nullptr;
    delete items_;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    items_->GetChildren(proc, root);
}

TMenuItem* TMenu::FindItem(const std::string& path) const {
    TMenuItem* at = items_;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        TMenuItem* found = nullptr;
        for (int i = 0; i < at->Count(); ++i)
            if (StripAccelChars(at->Items(i)->Caption()) == part)
                found = at->Items(i);
        if (!found)
            return nullptr;
        at = found;
    }
    return at == items_ ? nullptr : at;
}

bool TMenu::IsShortCut(std::uint16_t key, TShiftState shift) {
    const TShortCut shortCut = ShortCut(key, shift);
    if ((shortCut & 0xFF) == 0)
        return false;
    TMenuItem* item = FindShortCut(items_, shortCut);
    if (!item)
        return false;
    item->Click();
    return true;
}

const TClassInfo& TMainMenu::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TMainMenu>("TMainMenu", &TMenu::StaticClassInfo()).Creator().Build();
    return info;
}

namespace {

// The keyboard the bar borrowed goes back to the widget that lent it once
// the bar marks no title any more. Qt gives it back itself when its
// keyboard mode ends while the bar has the focus, but not when the mode
// ended under a window the chosen item opened: the bar would get the
// focus back with that window and keep every key from then on.
class BarFocusReturn : public QObject {
public:
    QPointer<QWidget> lender;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn)
            return false;
        // A bar being destroyed is no bar any more: its last focus events
        // reach the filter from the widget's own destructor.
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (bar == nullptr || !lender || bar->activeAction() || QApplication::activePopupWidget())
            return false;
        QMetaObject::invokeMethod(
            bar,
            [to = QPointer<QWidget>(std::exchange(lender, nullptr)), bar = QPointer<QMenuBar>(bar)] {
                if (to && bar && bar->hasFocus() && !bar->activeAction() && to->isVisible() &&
                    to->isEnabled())
                    to->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
        return false;
    }
};

// Alt pressed and let go alone, in the bar's window, takes the keyboard
// to the bar as F10 does; any other key or a button pressed meanwhile
// (Alt with a letter, Alt with a click) leaves it.
class AltAlone : public QObject {
public:
    explicit AltAlone(TMainMenu& menu) : menu_(menu) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            armed_ = key->key() == Qt::Key_Alt && !key->isAutoRepeat() &&
                     !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier));
            break;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (armed_ && key->key() == Qt::Key_Alt && !key->isAutoRepeat()) {
                armed_ = false;
                QMenuBar* bar = menu_.Bar();
                if (bar && QApplication::activeWindow() == bar->window() &&
                    !QApplication::activePopupWidget() && !bar->hasFocus())
                    menu_.EnterBar();
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut:
            armed_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    TMainMenu& menu_;
    bool armed_ = false;
};

// A press anywhere else in the bar's window, while the bar holds the
// keyboard with no menu dropped down, ends the bar's hold as Escape does:
// no title stays marked, and the keyboard goes back to the control that
// lent it (or to the control pressed, when that takes it). A press in
// another window takes the keyboard from the bar with the activation.
class PressElsewhere : public QObject {
public:
    explicit PressElsewhere(TMainMenu& menu) : menu_(menu) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        QMenuBar* bar = menu_.Bar();
        auto* pressed = qobject_cast<QWidget*>(watched);
        if (bar == nullptr || pressed == nullptr || pressed == bar || bar->isAncestorOf(pressed) ||
            pressed->window() != bar->window() || !bar->hasFocus() || bar->activeAction() == nullptr ||
            QApplication::activePopupWidget() != nullptr)
            return false;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
        return false;
    }

private:
    TMainMenu& menu_;
};

// Qt keeps the bar enabled in a disabled window, which takes no input:
// neither F10 nor Alt alone takes the keyboard to that bar.
bool WindowTakesInput(const QWidget* widget) {
    const TCustomForm* form = korvan::forms::FormOfWindow(widget->window());
    return !form || form->Enabled();
}

// The title that holds the keyboard, or lies under the pointer, is drawn
// marked as the title of an open menu is, in the highlight colours the
// menus mark their items with. Some styles mark a title only while its menu
// is open: F10 and the arrow keys, or the pointer resting on a title, would
// leave the bar as it looks idle, and Return would act on a title the user
// never saw marked.
class MarkedTitleStyle : public QProxyStyle {
public:
    // Qt's bar goes by this hint for Alt alone.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_MenuBar_AltKeyNavigation && widget && !WindowTakesInput(widget))
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && title != nullptr && (title->state & State_Selected)) {
            QStyleOptionMenuItem marked(*title);
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

struct TMainMenu::Parts {
    explicit Parts(TMainMenu& menu) : altAlone(menu), pressElsewhere(menu) {}
    // Made with the bar (a style needs the application); outlives it.
    std::unique_ptr<MarkedTitleStyle> style;
    QPointer<QMenuBar> bar;
    BarFocusReturn focusReturn;
    AltAlone altAlone;
    PressElsewhere pressElsewhere;
};

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner), parts_(std::make_unique<Parts>(*this)) {}

QMenuBar* TMainMenu::Bar() const {
    return parts_->bar;
}

TMainMenu::~TMainMenu() {
    delete parts_->bar.data();
}

QMenuBar* TMainMenu::CreateBar() {
    if (!parts_->bar) {
        parts_->style = std::make_unique<MarkedTitleStyle>();
        parts_->bar = new QMenuBar();
        parts_->bar->setStyle(parts_->style.get());
        parts_->bar->installEventFilter(&parts_->focusReturn);
        qApp->installEventFilter(&parts_->altAlone);
        qApp->installEventFilter(&parts_->pressElsewhere);
    }
    MenuChanged();
    return parts_->bar;
}

bool TMainMenu::EnterBar() {
    QMenuBar* bar = parts_->bar;
    if (!bar || !bar->isVisible() || !bar->isEnabled() || !WindowTakesInput(bar))
        return false;
    QAction* title = nullptr;
    for (QAction* action : bar->actions())
        if (!title && action->isVisible() && action->isEnabled() && action->menu())
            title = action;
    if (!title)
        return false;
    // Qt's bar keeps the keyboard, with the title marked, when a menu it
    // dropped down is closed with Escape: the one public way into its
    // keyboard mode.
    if (QWidget* focus = QApplication::focusWidget(); focus && focus != bar)
        parts_->focusReturn.lender = focus;
    bar->setActiveAction(title);
    if (QWidget* menu = QApplication::activePopupWidget()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &escape);
    }
    return bar->hasFocus();
}

void TMainMenu::MenuChanged() {
    if (!parts_->bar || HasState(csDestroying))
        return;
    parts_->bar->clear();
    // Items without sub-items act on a click of the bar.
    for (int i = 0; i < Items()->Count(); ++i)
        parts_->bar->addAction(Items()->Items(i)->Action());
}

const TClassInfo& TPopupMenu::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TPopupMenu>("TPopupMenu", &TMenu::StaticClassInfo()).Creator().Build();
    return info;
}

struct TPopupMenu::Parts {
    QPointer<QMenu> shown;
};

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner), parts_(std::make_unique<Parts>()) {}

QMenu* TPopupMenu::ShownMenu() const {
    return parts_->shown;
}

TPopupMenu::~TPopupMenu() {
    delete parts_->shown.data();
}

void TPopupMenu::Popup(int x, int y) {
    if (OnPopup)
        OnPopup(this);
    if (!parts_->shown)
        parts_->shown = new QMenu();
    parts_->shown->clear();
    for (int i = 0; i < Items()->Count(); ++i)
        parts_->shown->addAction(Items()->Items(i)->Action());
    parts_->shown->popup(QPoint(x, y));
}
