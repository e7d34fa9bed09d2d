#include "controls/plot/core/ObjectManager.h"

#include "platform/forms/Filer.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/IntText.h"
#include "platform/text/StrUtils.h"

#include <algorithm>

// --- the list ---

TiPlotObjectManagerCustom::TiPlotObjectManagerCustom(TComponent* owner, TNotifyEvent onChange,
                                                     TNotifyEvent onInsert, TNotifyEvent onRemove,
                                                     TNotifyEvent onRename) {
    if (!owner)
        throw Exception("Owner must be Assigned");
    if (!onChange)
        throw Exception("OnChange event handler can not be null");
    if (!onInsert)
        throw Exception("OnInsert event handler can not be null");
    if (!onRemove)
        throw Exception("OnRemove event handler can not be null");
    if (!onRename)
        throw Exception("AOnRename event handler can not be null");
    owner_ = owner;
    onChange_ = std::move(onChange);
    onInsert_ = std::move(onInsert);
    onRemove_ = std::move(onRemove);
    onRename_ = std::move(onRename);
}

TiPlotObjectManagerCustom::~TiPlotObjectManagerCustom() {
    // Deleted without Free: the manager's own kind is gone by now, but its
    // objects still go and the notice is still given.
    if (!destroying_)
        BeforeDestruction();
}

void TiPlotObjectManagerCustom::Free() {
    if (destroying_)
        return;
    BeforeDestruction();
    delete this;
}

void TiPlotObjectManagerCustom::BeforeDestruction() {
    destroying_ = true;
    Clear();
    if (onRemove_)
        onRemove_(this);
}

void TiPlotObjectManagerCustom::ObjectRemoved(TiPlotObject* object) {
    (void)object;
}

void TiPlotObjectManagerCustom::NotificationRemove(TObject* sender) {
    // An object is listed once; looked for from the front, as a manager
    // clearing frees its first object first.
    const auto at = std::find(list_.begin(), list_.end(), sender);
    if (at == list_.end())
        return;
    TiPlotObject* object = *at;
    list_.erase(at);
    Uncounted(NameNumber(object->Name()));
    ObjectRemoved(object);
    if (onChange_)
        onChange_(this);
}

void TiPlotObjectManagerCustom::NotificationRename(TObject* sender) {
    // A rename notice only updates the names an object keeps of others; it
    // lists and frees nothing, so the list is walked as it stands (no copy
    // per notice: every object added is renamed once).
    for (std::size_t i = 0; i < list_.size(); ++i) {
        TiPlotObject* object = list_[i];
        if (object == sender) {
            Uncounted(NameNumber(object->NameOld()));
            Counted(NameNumber(object->Name()));
        }
        object->NotifyRename(sender);
    }
}

void TiPlotObjectManagerCustom::NotificationSetFocus(TObject* sender) {
    for (TiPlotObject* object : std::vector<TiPlotObject*>(list_))
        object->NotifySetFocus(sender);
}

void TiPlotObjectManagerCustom::Clear() {}

void TiPlotObjectManagerCustom::Delete(int index) {
    Uncounted(NameNumber(Items(index)->Name()));
    list_.erase(list_.begin() + index);
}

void TiPlotObjectManagerCustom::InsertObject(TiPlotObject* object) {
    if (object && GetIndex(object) < 0) {
        list_.push_back(object);
        Counted(NameNumber(object->Name()));
    }
}

TiPlotObject* TiPlotObjectManagerCustom::Items(int index) const {
    if (index < 0 || index >= Count())
        throw EListError(Format("List index out of bounds (%d)", {index}));
    return list_[std::size_t(index)];
}

int TiPlotObjectManagerCustom::GetIndex(const TiPlotObject* object) const {
    const auto it = std::find(list_.begin(), list_.end(), object);
    return it == list_.end() ? -1 : int(it - list_.begin());
}

TiPlotObject* TiPlotObjectManagerCustom::GetObjectByName(std::string_view name) const {
    const int index = GetIndexByName(name);
    return index < 0 ? nullptr : list_[std::size_t(index)];
}

int TiPlotObjectManagerCustom::GetIndexByName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(list_[std::size_t(i)]->Name(), name))
            return i;
    return -1;
}

std::int64_t TiPlotObjectManagerCustom::NameNumber(std::string_view name) const {
    const std::string base = GetBaseName();
    if (name.size() < base.size() || !SameText(name.substr(0, base.size()), base))
        return 0;
    // The rest must be a number (leading blanks allowed); other rests count
    // as none.
    std::int64_t number = 0;
    return TryStrToInt64(name.substr(base.size()), number) && number > 0 ? number : 0;
}

void TiPlotObjectManagerCustom::Counted(std::int64_t number) const {
    if (highestKnown_ && number > highestNumber_)
        highestNumber_ = number;
}

void TiPlotObjectManagerCustom::Uncounted(std::int64_t number) const {
    // Only the highest going leaves the next name unknown.
    if (number > 0 && number >= highestNumber_)
        highestKnown_ = false;
}

std::string TiPlotObjectManagerCustom::GetNextName() const {
    if (!highestKnown_) {
        highestNumber_ = 0;
        for (const TiPlotObject* object : list_)
            highestNumber_ = std::max(highestNumber_, NameNumber(object->Name()));
        highestKnown_ = true;
    }
    // Past the largest number the count wraps, as it always did, but
    // without overflowing.
    return GetBaseName() + " " + IntToStr(std::int64_t(std::uint64_t(highestNumber_) + 1U));
}

// --- streaming ---

void TiPlotObjectManagerCustom::WriteToStream(TWriter& writer) {
    writer.WriteValue(vaCollection);
    for (TiPlotObject* object : list_) {
        writer.WriteListBegin();
        writer.WriteProperties(object);
        writer.WriteListEnd();
    }
    writer.WriteListEnd();
}

void TiPlotObjectManagerCustom::ReadFromStream(TReader& reader) {
    Clear();
    if (reader.ReadValue() != vaCollection)
        return;
    while (!reader.EndOfList()) {
        // Owned here until complete: an object whose properties fail to
        // read is freed, the ones completed before stay listed.
        TiPlotObjectPtr<TiPlotObject> object(CreateObject());
        reader.ReadListBegin();
        reader.ReadProperties(object.get());
        reader.ReadListEnd();
        TiPlotObject* completed = object.release();
        completed->DoInsert();
        // The master lists it; without one the manager keeps it itself.
        InsertObject(completed);
    }
    reader.ReadListEnd();
}

// --- owned managers ---

void TiPlotObjectOwnedManager::Clear() {
    // Each destructor's notice takes its object out of the list being
    // cleared; the copy frees each exactly once.
    const std::vector<TiPlotObject*> objects = List();
    for (TiPlotObject* object : objects)
        if (GetIndex(object) >= 0)
            object->Free();
    while (Count() > 0)
        Delete(Count() - 1);
}

void TiPlotObjectOwnedManager::NotificationRemove(TObject* sender) {
    if (sender == this)
        return;
    // A removal notice only drops an object's links to `sender`; like a
    // rename it lists and frees nothing.
    const std::vector<TiPlotObject*>& objects = List();
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i] != sender)
            objects[i]->NotifyRemove(sender);
    TiPlotObjectManagerCustom::NotificationRemove(sender);
}

// --- the all-objects manager ---

TiPlotObject* TiPlotObjectManager::CreateObject() {
    throw Exception("Object Manager does not support creation of objects");
}

void TiPlotObjectManager::NotificationInsert(TObject* sender) {
    if (auto* object = dynamic_cast<TiPlotObject*>(sender))
        InsertObject(object);
}

std::vector<TiPlotObject*> TiPlotObjectManager::Selected() const {
    std::vector<TiPlotObject*> selected;
    for (TiPlotObject* object : List())
        if (object->UserSelected())
            selected.push_back(object);
    return selected;
}

void TiPlotObjectManager::ClearAllUserSelections() {
    for (TiPlotObject* object : std::vector<TiPlotObject*>(List()))
        object->SetUserSelected(false);
}

void TiPlotObjectManager::SetShiftState(TShiftState value) {
    for (TiPlotObject* object : List())
        object->SetShiftState(value);
}

void TiPlotObjectManager::MouseDownFocusObjects(TMouseButton button, TShiftState shift, int x, int y,
                                                int screenX, int screenY, TPopupMenu* popupMenu) {
    for (TiPlotObject* object : Selected())
        object->iMouseDown(button, shift, x, y, screenX, screenY, popupMenu);
}

void TiPlotObjectManager::MouseMoveFocusObjects(TiHintData hintData, TShiftState shift, int x, int y,
                                                int screenX, int screenY, bool dblClickActive) {
    for (TiPlotObject* object : Selected())
        object->iMouseMove(hintData, shift, x, y, screenX, screenY, dblClickActive);
}

void TiPlotObjectManager::MouseUpFocusObjects(TMouseButton button, TShiftState shift, int x, int y,
                                              int screenX, int screenY, bool dblClickActive,
                                              TPopupMenu* popupMenu) {
    for (TiPlotObject* object : Selected())
        object->iMouseUp(button, shift, x, y, screenX, screenY, dblClickActive, popupMenu);
}

void TiPlotObjectManager::KeyDownFocusObjects(std::uint16_t& charCode, TShiftState shift,
                                              TPopupMenu* popupMenu) {
    for (TiPlotObject* object : Selected())
        object->iKeyDown(charCode, shift, popupMenu);
}

bool TiPlotObjectManager::MouseWheelFocusObjects(int wheelDelta, TShiftState shift, TPoint mousePos) {
    bool taken = false;
    for (TiPlotObject* object : Selected())
        if (object->iMouseWheel(wheelDelta, shift, mousePos))
            taken = true;
    return taken;
}

void TiPlotObjectManager::ShutDownSetup() {
    for (TiPlotObject* object : List()) {
        object->OnRemove = nullptr;
        object->OnLayoutChange = nullptr;
        object->OnChange = nullptr;
    }
}
