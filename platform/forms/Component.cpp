/*
 * Components own, name and notify one another. An owner keeps its components in a list in
 * insertion order and builds a name index the first time it gains one. Insert and Remove keep the
 * list, the index and the insert-listener list in step, and InsertComponent and RemoveComponent
 * add the name check and the notices around them. Destruction runs in a fixed order. The whole
 * owned tree is marked csDestroying, linked watchers hear opRemove, owned components are freed
 * last-first, and only then does the component leave its own owner, which tells its siblings.
 */
#include "platform/forms/Component.h"

#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/StrUtils.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

const TClassInfo& TComponent::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TComponent>("TComponent", &TPersistent::StaticClassInfo())
            .Creator()
            .Property("Name", &TComponent::Name, &TComponent::SetName)
            .Stored(false) // the name is written in the object's header
            .Property("Tag", &TComponent::Tag, &TComponent::SetTag)
            .Default(0)
            .Build();
    return info;
}

// Only ASCII letters count. "_a1" and "Edit1" pass; "1a", "a-b", the empty string and any
// non-ASCII byte fail.
bool IsValidIdent(std::string_view name) {
    if (name.empty())
        return false;
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!alpha(name[0]))
        return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

// The first owned component of each name, the letter case ignored. While
// the names differ (the rename rule keeps them so) it answers FindComponent
// alone; once two share a name, which only a subclass's own rename rule can
// allow, FindComponent walks the list again, which finds the first of them.
struct TComponent::NameIndex {
    struct Hash {
        using is_transparent = void;
        // Folds a to z to upper case before mixing each byte, so names that differ only in ASCII
        // letter case land in the same bucket: "edit1" and "EDIT1" hash alike. The transparent
        // tags let find take a string_view without building a std::string.
        std::size_t operator()(std::string_view name) const {
            std::size_t h = 14695981039346656037ull;
            for (char c : name)
                h = (h ^ static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c)) *
                    1099511628211ull;
            return h;
        }
    };
    struct Same {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
    };
    std::unordered_map<std::string, TComponent*, Hash, Same> byName;
    // Cleared for good once two components claim one name. Nothing sets it back, and byName then
    // stays empty, so FindComponent scans the list.
    bool exact = true;
    // The owned components that asked to hear of new siblings.
    std::vector<TComponent*> insertListeners;
};

TComponent::TComponent(TComponent* owner) {
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    // Everyone who asked to hear of this component's end hears it now.
    while (!freeNotifies_.empty()) {
        // The partner is popped before its Notification runs. The base Notification calls
        // RemoveFreeNotification, which erases the link on both sides, so the loop cannot meet the
        // same partner twice.
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        auto& theirs = other->freeNotifies_;
        theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
        other->Notification(this, opRemove);
    }
    // Owned components are freed while this one is still in its owner's list; only afterwards does
    // it leave and its siblings hear opRemove for it.
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::Destroying() {
    // A second call stops here, as when the destructor runs on a child the owner's Destroying
    // already marked.
    if (state_ & csDestroying)
        return;
    state_ |= csDestroying;
    for (TComponent* c : components_)
        c->Destroying();
}

// Frees owned components last-first. A child flagged csFreeNotification leaves through
// RemoveComponent, so every sibling hears opRemove; the rest leave silently. Each child is
// detached before delete, so its destructor finds no owner to leave.
void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* c = components_.back();
        if (c->state_ & csFreeNotification)
            RemoveComponent(c);
        else
            Remove(c);
        delete c;
    }
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= int(components_.size()))
        throw EListError(Format("List index out of bounds (%d)", {index}));
    return components_[size_t(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_)
        return -1;
    const auto& list = owner_->components_;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty())
        return nullptr;
    // Uses the index only while it is exact. Without an index (nothing owned yet) or after a
    // clash, it scans in list order and returns the first match.
    if (names_ && names_->exact) {
        const auto it = names_->byName.find(name);
        return it == names_->byName.end() ? nullptr : it->second;
    }
    for (TComponent* c : components_)
        if (SameText(c->name_, name))
            return c;
    return nullptr;
}

void TComponent::SetName(const std::string& name) {
    // Only an identical string returns here. "edit1" to "Edit1" goes on, and ValidateRename lets
    // it pass because SameText sees one name.
    if (name == name_)
        return;
    // The empty name is accepted and clears the name; IndexName never enters it.
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError(Format("'%s' is not a valid component name", {name}));
    // Validation runs before the index is touched, so a throw leaves both the name and the index
    // as they were.
    if (owner_)
        owner_->ValidateRename(this, name_, name);
    else
        ValidateRename(nullptr, name_, name);
    if (owner_)
        owner_->UnindexName(this, name_);
    name_ = name;
    if (owner_)
        owner_->IndexName(this);
    // Recorded on every rename, so the latest naming decides.
    namedWhileLoading_ = HasState(csLoading);
}

void TComponent::ValidateRename(TComponent* component, const std::string& currentName,
                                const std::string& newName) {
    // Raises only when one of this component's own components is renamed to a name another holds,
    // letter case ignored. An empty new name never clashes, since FindComponent returns null for
    // it.
    if (component && !SameText(currentName, newName) && component->owner_ == this && FindComponent(newName))
        throw EComponentError(Format("A component named %s already exists", {newName}));
}

std::string TComponent::GetNamePath() const {
    return name_;
}

void TComponent::InsertComponent(TComponent* component) {
    // Null, and a component already owned here, are ignored. One owned elsewhere first leaves its
    // old owner, whose components hear opRemove.
    if (!component || component->owner_ == this)
        return;
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    ValidateRename(component, "", component->name_);
    Insert(component);
    // Only components that called HearInsertNotices hear this opInsert.
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (!component || component->owner_ != this)
        return;
    // Notifying before Remove keeps the departing component in components_, so it hears its own
    // removal among its siblings.
    Notification(component, opRemove);
    Remove(component);
}

void TComponent::Insert(TComponent* component) {
    components_.push_back(component);
    component->owner_ = this;
    // IndexName creates names_ on first use, so the listener push below never meets a null index.
    IndexName(component);
    if (component->state_ & csInsertNotices)
        names_->insertListeners.push_back(component);
}

void TComponent::Remove(TComponent* component) {
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
    component->owner_ = nullptr;
    // Unindexed under its current name. SetName keeps the old name here until the new one is set.
    UnindexName(component, component->name_);
    if ((component->state_ & csInsertNotices) && names_) {
        auto& listeners = names_->insertListeners;
        listeners.erase(std::remove(listeners.begin(), listeners.end(), component), listeners.end());
    }
}

void TComponent::HearInsertNotices() {
    // An unowned component only keeps the flag, and Insert registers it when it joins an owner.
    if (state_ & csInsertNotices)
        return;
    state_ |= csInsertNotices;
    if (owner_ && owner_->names_)
        owner_->names_->insertListeners.push_back(this);
}

void TComponent::IndexName(TComponent* component) {
    if (!names_)
        names_ = std::make_unique<NameIndex>();
    // Unnamed components are never indexed, and an inexact index takes no new entries.
    if (component->name_.empty() || !names_->exact)
        return;
    const auto [it, entered] = names_->byName.try_emplace(component->name_, component);
    // A second component under a taken name, say "Edit1" then "EDIT1", makes the index inexact.
    // Entering the same component again changes nothing.
    if (!entered && it->second != component) {
        names_->exact = false;
        names_->byName.clear();
    }
}

void TComponent::UnindexName(TComponent* component, const std::string& name) {
    if (!names_ || !names_->exact || name.empty())
        return;
    // Erases the entry only if it maps to this component, so leaving under a name another one
    // holds keeps that one's entry.
    if (const auto it = names_->byName.find(std::string_view(name));
        it != names_->byName.end() && it->second == component)
        names_->byName.erase(it);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    // Any removal drops the free-notification links with the departing component on both sides, so
    // it cannot call back into this one later.
    if (operation == opRemove && component)
        RemoveFreeNotification(component);
    // Insertions reach only the listeners; removals reach every owned component.
    if (operation == opInsert) {
        if (names_ && !names_->insertListeners.empty())
            NotifyAll(names_->insertListeners, component, operation);
    } else if (!components_.empty()) {
        NotifyAll(components_, component, operation);
    }
}

void TComponent::NotifyAll(const std::vector<TComponent*>& told, TComponent* component,
                           TOperation operation) {
    // Owned components may go away while they are told; walk from the end
    // and re-check the bound each step.
    for (size_t i = told.size(); i-- > 0;) {
        // If a notified component removed entries, i is pulled back to the new last one. With five
        // entries, if told[4] removes two, the next step visits told[2]. The clamp runs before the
        // empty check, so a wrapped index on an emptied list is never used.
        if (i >= told.size())
            i = told.size() - 1;
        if (told.empty())
            break;
        told[i]->Notification(component, operation);
    }
}

void TComponent::FreeNotification(TComponent* component) {
    // Null and self are ignored.
    if (!component || component == this)
        return;
    // Marked even when both share an owner: the owner then frees this one
    // through RemoveComponent, which tells every sibling, the watcher too.
    state_ |= csFreeNotification;
    // Otherwise each side lists the other once, duplicates skipped, so whichever is destroyed
    // first tells the other from its destructor.
    if (owner_ && component->owner_ == owner_)
        return; // the common owner tells its components already
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
        component->freeNotifies_.end())
        component->freeNotifies_.push_back(this);
    state_ |= csFreeNotification;
    component->state_ |= csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    // Clears the link in both directions; component must not be null, since its list is read.
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), component),
                        freeNotifies_.end());
    auto& theirs = component->freeNotifies_;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    if (root != this)
        return;
    // Runs only for the streaming root itself. The list is copied so proc may add or remove
    // components, and components with a parent are left for that parent to write.
    for (TComponent* c : std::vector<TComponent*>(components_))
        if (!c->HasParent())
            proc(c);
}

void TComponent::Loaded() {
    // Counts every call, so a second Loaded shows as 2.
    ++loadedCount_;
    state_ &= ~unsigned(csLoading);
}

namespace {
// Sets the flag when on and clears it otherwise; the other bits are kept.
void SetFlag(TComponentState& state, unsigned flag, bool on) {
    state = on ? (state | flag) : (state & ~flag);
}
} // namespace

void TComponent::SetLoadingState(bool loading) {
    SetFlag(state_, csLoading, loading);
}
void TComponent::SetReadingState(bool reading) {
    SetFlag(state_, csReading, reading);
}
void TComponent::SetWritingState(bool writing) {
    SetFlag(state_, csWriting, writing);
}
void TComponent::SetUpdatingState(bool updating) {
    SetFlag(state_, csUpdating, updating);
}
