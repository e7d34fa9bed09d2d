/*
 * Answers the runtime type questions of the forms layer. Each class info links to its parent, and
 * property and method lookups walk that chain from the class itself upward. One mutex guards two
 * global registries: named integer identifier tables, and registered class infos. The property
 * getters and setters call the accessor stored in the property info on the object's pointer, and
 * throw EPropertyError when that accessor is empty. ClassName prefers the registered name and
 * falls back to the compiler's type name.
 */
#include "platform/forms/TypeInfo.h"

#include "platform/forms/Object.h"
#include "platform/text/Exception.h"
#include "platform/text/StrUtils.h"

#include <cxxabi.h>
#include <map>
#include <memory>
#include <mutex>
#include <typeinfo>

bool IsOrdinalKind(TTypeKind kind) {
    return kind == tkInteger || kind == tkChar || kind == tkEnumeration || kind == tkSet || kind == tkWChar ||
           kind == tkInt64;
}

bool IsStringKind(TTypeKind kind) {
    return kind == tkString || kind == tkLString || kind == tkWString || kind == tkUString;
}

// The recursion builds the parent's list first, so ancestor properties come before the class's own
// and keep their position when redeclared.
std::vector<const TPropInfo*> TClassInfo::Properties() const {
    std::vector<const TPropInfo*> props;
    if (Parent)
        props = Parent->Properties();
    for (const auto& p : OwnProps) {
        // A redeclared property takes the inherited one's place.
        bool replaced = false;
        // There is no break, so every inherited entry whose name matches through SameText is
        // replaced by the same redeclaration.
        for (auto& q : props)
            if (SameText(q->Name, p.Name)) {
                q = &p;
                replaced = true;
            }
        if (!replaced)
            props.push_back(&p);
    }
    return props;
}

// Searching the class itself before its parents makes the nearest declaration win, which matches
// the replacement Properties performs.
const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const auto& p : c->OwnProps)
            if (SameText(p.Name, name))
                return &p;
    return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const auto& m : c->OwnMethods)
            if (SameText(m.Name, name))
                return &m;
    return nullptr;
}

// An empty handler matches nothing. Otherwise the result is the first method, from this class
// upward, whose Calls accepts the handler for this instance.
const TMethodInfo* TClassInfo::MethodOf(const std::any& handler, const void* instance) const {
    if (!handler.has_value())
        return nullptr;
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const auto& m : c->OwnMethods)
            if (m.Calls(handler, instance))
                return &m;
    return nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* c = this; c; c = c->Parent)
        if (c == &other)
            return true;
    return false;
}

namespace {

// One mutex covers both registries. The registries are function-local statics, so registration
// from another unit's static initialisation finds them constructed.
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, std::vector<std::pair<std::string, std::int64_t>>>& Idents() {
    static std::map<std::string, std::vector<std::pair<std::string, std::int64_t>>> idents;
    return idents;
}

std::vector<const TClassInfo*>& Classes() {
    static std::vector<const TClassInfo*> classes;
    return classes;
}

} // namespace

void RegisterIntegerIdents(const std::string& typeName,
                           std::vector<std::pair<std::string, std::int64_t>> idents) {
    std::lock_guard lock(RegistryMutex());
    // Keys are stored through UpperCase, and the three identifier functions look up the same way.
    // Registering a type name again replaces its whole table.
    Idents()[UpperCase(typeName)] = std::move(idents);
}

bool IdentToInt(const std::string& typeName, std::string_view ident, std::int64_t& value) {
    std::lock_guard lock(RegistryMutex());
    const auto it = Idents().find(UpperCase(typeName));
    if (it == Idents().end())
        return false;
    for (const auto& [name, v] : it->second)
        if (SameText(name, ident)) {
            value = v;
            return true;
        }
    return false;
}

// When several identifiers share a value, the one listed first is returned.
bool IntToIdent(const std::string& typeName, std::int64_t value, std::string& ident) {
    std::lock_guard lock(RegistryMutex());
    const auto it = Idents().find(UpperCase(typeName));
    if (it == Idents().end())
        return false;
    for (const auto& [name, v] : it->second)
        if (v == value) {
            ident = name;
            return true;
        }
    return false;
}

// Duplicates are detected by address, so registering the same info twice does nothing. Two
// distinct infos with the same name are both kept, and FindClass returns the one registered
// earlier.
void RegisterClass(const TClassInfo& info) {
    std::lock_guard lock(RegistryMutex());
    for (const TClassInfo* c : Classes())
        if (c == &info)
            return;
    Classes().push_back(&info);
}

const TClassInfo* FindClass(std::string_view name) {
    std::lock_guard lock(RegistryMutex());
    for (const TClassInfo* c : Classes())
        if (SameText(c->Name, name))
            return c;
    return nullptr;
}

namespace korvan::forms::detail {

// For a null object, Ptr and Object are null and Class is null, so GetPropInfo finds no property
// for it.
ObjectRef MakeObjectRef(TObject* object) {
    ObjectRef r;
    r.Ptr = object;
    r.Object = object;
    r.Class = object ? object->ClassInfo() : nullptr;
    return r;
}

} // namespace korvan::forms::detail

ObjectRef ObjectRefOf(TObject* object) {
    return korvan::forms::detail::MakeObjectRef(object);
}

const TPropInfo* GetPropInfo(const ObjectRef& object, std::string_view name) {
    return object.Class ? object.Class->FindProperty(name) : nullptr;
}

namespace {
// Any access without the matching accessor ends here. For example, calling SetOrdProp on a
// property that has GetOrd but no SetOrd throws.
[[noreturn]] void NoAccess(const TPropInfo& prop) {
    throw EPropertyError("Property " + prop.Name + " cannot be accessed");
}
} // namespace

std::int64_t GetOrdProp(const ObjectRef& object, const TPropInfo& prop) {
    if (!prop.GetOrd)
        NoAccess(prop);
    return prop.GetOrd(object.Ptr);
}

void SetOrdProp(const ObjectRef& object, const TPropInfo& prop, std::int64_t value) {
    if (!prop.SetOrd)
        NoAccess(prop);
    prop.SetOrd(object.Ptr, value);
}

double GetFloatProp(const ObjectRef& object, const TPropInfo& prop) {
    if (!prop.GetFloat)
        NoAccess(prop);
    return prop.GetFloat(object.Ptr);
}

void SetFloatProp(const ObjectRef& object, const TPropInfo& prop, double value) {
    if (!prop.SetFloat)
        NoAccess(prop);
    prop.SetFloat(object.Ptr, value);
}

std::string GetStrProp(const ObjectRef& object, const TPropInfo& prop) {
    if (!prop.GetStr)
        NoAccess(prop);
    return prop.GetStr(object.Ptr);
}

void SetStrProp(const ObjectRef& object, const TPropInfo& prop, const std::string& value) {
    if (!prop.SetStr)
        NoAccess(prop);
    prop.SetStr(object.Ptr, value);
}

TVariant GetVariantProp(const ObjectRef& object, const TPropInfo& prop) {
    if (!prop.GetVariant)
        NoAccess(prop);
    return prop.GetVariant(object.Ptr);
}

void SetVariantProp(const ObjectRef& object, const TPropInfo& prop, const TVariant& value) {
    if (!prop.SetVariant)
        NoAccess(prop);
    prop.SetVariant(object.Ptr, value);
}

ObjectRef GetObjectProp(const ObjectRef& object, const TPropInfo& prop) {
    if (!prop.GetObj)
        NoAccess(prop);
    return prop.GetObj(object.Ptr);
}

// Names are indexed by ordinal. With three names, a value of 3 or -1 gives an empty string, not an
// exception.
std::string GetEnumName(const TPropInfo& prop, std::int64_t value) {
    if (value < 0 || value >= std::int64_t(prop.Names.size()))
        return {};
    return prop.Names[size_t(value)];
}

// -1 means no name matched, which callers must tell apart from the first value, 0.
int GetEnumValue(const TPropInfo& prop, std::string_view name) {
    for (size_t i = 0; i < prop.Names.size(); ++i)
        if (SameText(prop.Names[i], name))
            return int(i);
    return -1;
}

// The name comes from the registered class info when there is one. Otherwise the type name is
// demangled, and the raw typeid name is used when demangling fails.
std::string TObject::ClassName() const {
    if (const TClassInfo* info = ClassInfo())
        return info->Name;
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so std::free is the deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(*this).name());
}

// An object whose class has no class info inherits from nothing.
bool TObject::InheritsFrom(const TClassInfo& info) const {
    const TClassInfo* mine = ClassInfo();
    return mine && mine->InheritsFrom(info);
}
