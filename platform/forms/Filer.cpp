/*
 * Turns components into a flat list of form tokens and back again. TWriter appends a header token
 * for each component, then its property names and values, a list end, its children and another
 * list end; nested object properties become dotted names through prefix_, and references to other
 * components become identifiers. TReader walks the same tokens with a cursor. It matches or
 * creates components and sets each property as it meets it. Component references are held as
 * fixups and resolved only after the whole stream is read, so a reference may name a component
 * that comes later. Defined properties go through DefineProperties on both sides, and the reader
 * tells it which name is pending.
 */
#include "platform/forms/Filer.h"

#include "platform/forms/Collection.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/StrUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using korvan::forms::FormToken;

namespace {

// Every integer width the stream marks; ReadInteger, ReadFloat and ReadVariant accept any of them
// alike.
bool IsIntType(TValueType t) {
    return t == vaInt8 || t == vaInt16 || t == vaInt32 || t == vaInt64;
}
// String markers of any encoding read alike; the writer itself only emits vaString.
bool IsStringType(TValueType t) {
    return t == vaString || t == vaLString || t == vaWString || t == vaUTF8String;
}
// Float markers; the writer emits only vaExtended, but the reader takes each of these as a plain
// double from number.
bool IsFloatType(TValueType t) {
    return t == vaExtended || t == vaDouble || t == vaSingle || t == vaCurrency || t == vaDate;
}

// The words the text form writes for floats that have no digits.
std::optional<double> FloatWord(const std::string& word) {
    // Matched without regard to case, so inf or Nan read the same; any other word yields nullopt
    // and the caller rejects it.
    if (SameText(word, "INF"))
        return std::numeric_limits<double>::infinity();
    if (SameText(word, "-INF"))
        return -std::numeric_limits<double>::infinity();
    if (SameText(word, "NAN"))
        return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

// A value token with the given marker and every payload field at its default; callers fill the one
// field their marker uses.
FormToken ValueToken(TValueType type) {
    FormToken t;
    t.type = type;
    return t;
}

} // namespace

// ---------------------------------------------------------------- writer

void TWriter::DefineProperty(const std::string& name, const std::function<void(TReader&)>&,
                             const std::function<void(TWriter&)>& writeData, bool hasData) {
    // Nothing is written when the owner reports no data or gives no writer, so a name never
    // appears without a value after it.
    if (!hasData || !writeData)
        return;
    WritePropName(name);
    writeData(*this);
}

void TWriter::DefineBinaryProperty(const std::string& name,
                                   const std::function<void(const std::vector<std::uint8_t>&)>&,
                                   const std::function<std::vector<std::uint8_t>()>& writeData,
                                   bool hasData) {
    if (!hasData || !writeData)
        return;
    WritePropName(name);
    WriteBinary(writeData());
}

// root_ is set before anything is written because ComponentPath and WriteMethodProperty compare
// against it for every nested component.
void TWriter::WriteRootComponent(TComponent* root) {
    root_ = root;
    WriteComponent(root);
}

void TWriter::WriteComponent(TComponent* component) {
    // The writing state is cleared on both the normal and the thrown path, so a failure partway
    // through leaves no component marked as writing.
    component->SetWritingState(true);
    try {
        FormToken header;
        header.kind = FormToken::Kind::Header;
        header.className = component->ClassName();
        header.text = component->Name();
        out_.push_back(header);
        // The prefix is cleared for the component's own properties so a dotted prefix from an
        // outer object property does not leak into its names, then restored.
        const std::string savedPrefix = prefix_;
        prefix_.clear();
        WriteProperties(component);
        prefix_ = savedPrefix;
        // The first list end closes the property list; GetChildren then writes each child as a
        // full nested component, and the second list end closes the child list, the pair
        // ReadComponent expects.
        WriteListEnd();
        component->GetChildren([this](TComponent* child) { WriteComponent(child); }, root_);
        WriteListEnd();
    } catch (...) {
        component->SetWritingState(false);
        throw;
    }
    component->SetWritingState(false);
}

void TWriter::WriteProperties(TPersistent* instance) {
    WriteObjectProperties(ObjectRefOf(instance), instance);
}

void TWriter::WriteObjectProperties(const ObjectRef& object, TPersistent* persistent) {
    // Only properties that can be both read and set, and that the class reports as stored for this
    // instance, are written.
    if (object.Class)
        for (const TPropInfo* prop : object.Class->Properties())
            if (prop->HasGetter() && prop->HasSetter() && prop->IsStored(object.Ptr))
                WriteProperty(object, *prop);
    // Defined properties follow the published ones; with no TPersistent there is no
    // DefineProperties to call.
    if (persistent)
        persistent->DefineProperties(*this);
}

std::string TWriter::ComponentPath(TComponent* component) const {
    // A component that is unowned or owned by the root is written by its bare name, otherwise as
    // Owner.Name, e.g. Frame1.Edit1; ResolveFixups splits the same way at the first dot.
    if (!component->Owner() || component->Owner() == root_)
        return component->Name();
    return component->Owner()->Name() + "." + component->Name();
}

void TWriter::WriteProperty(const ObjectRef& object, const TPropInfo& prop) {
    if (IsOrdinalKind(prop.Kind)) {
        const std::int64_t v = GetOrdProp(object, prop);
        // An ordinal equal to its declared default is left out, so on reading the property keeps
        // whatever value it already has.
        if (prop.HasDefault && v == prop.Default)
            return;
        WritePropName(prop.Name);
        std::string ident;
        // Boolean enumerations become True or False markers; other enumerations in range are
        // written by name, which reading maps back through GetEnumValue.
        if (prop.Kind == tkEnumeration && prop.TypeName == "Boolean")
            WriteBoolean(v != 0);
        else if (prop.Kind == tkEnumeration && v >= 0 && v < std::int64_t(prop.Names.size()))
            WriteIdent(prop.Names[size_t(v)]);
        else if (prop.Kind == tkSet) {
            std::vector<std::string> elements;
            // Each set bit becomes the name at that index; bits beyond the names or beyond 64 are
            // dropped. With Names {a, b, c} and v = 5, bits 0 and 2 give [a, c].
            for (size_t bit = 0; bit < prop.Names.size() && bit < 64; ++bit)
                if (std::uint64_t(v) & (std::uint64_t(1) << bit))
                    elements.push_back(prop.Names[bit]);
            WriteSet(elements);
        } else if (IntToIdent(prop.TypeName, v, ident))
            WriteIdent(ident);
        else
            WriteInteger(v);
        return;
    }
    if (prop.Kind == tkFloat) {
        const double v = GetFloatProp(object, prop);
        // Zero is treated as every float's default and not written.
        if (v == 0)
            return;
        WritePropName(prop.Name);
        WriteFloat(v);
        return;
    }
    if (IsStringKind(prop.Kind)) {
        const std::string v = GetStrProp(object, prop);
        if (v.empty())
            return;
        WritePropName(prop.Name);
        WriteString(v);
        return;
    }
    if (prop.Kind == tkVariant) {
        // Empty is every variant's default.
        const TVariant v = GetVariantProp(object, prop);
        if (v.IsEmpty())
            return;
        WritePropName(prop.Name);
        WriteVariant(v);
        return;
    }
    if (prop.Kind == tkMethod) {
        WriteMethodProperty(object, prop);
        return;
    }
    if (prop.Kind != tkClass)
        return;
    // A null object property writes nothing.
    const ObjectRef sub = GetObjectProp(object, prop);
    if (!sub)
        return;
    // A collection is written inline, and only when it has items.
    if (auto* collection = dynamic_cast<TCollection*>(sub.Object)) {
        if (collection->Count() == 0)
            return;
        WritePropName(prop.Name);
        WriteCollection(collection);
        return;
    }
    // A component is only ever written as a reference by path, never inline; one without a name
    // cannot be referred to and is skipped.
    if (auto* component = dynamic_cast<TComponent*>(sub.Object)) {
        if (component->Name().empty())
            return;
        WritePropName(prop.Name);
        WriteIdent(ComponentPath(component));
        return;
    }
    // Any other object is flattened into its owner's list, its property names prefixed with this
    // property's name, e.g. Font.Style, which ReadObjectProperty splits again at the dot.
    const std::string saved = prefix_;
    prefix_ += prop.Name + ".";
    WriteObjectProperties(sub, dynamic_cast<TPersistent*>(sub.Object));
    prefix_ = saved;
}

// An event is written as the name of the root's published method it calls;
// an event with no handler, or one calling anything else, is not written.
void TWriter::WriteMethodProperty(const ObjectRef& object, const TPropInfo& prop) {
    if (!root_ || !prop.GetMethod)
        return;
    const ObjectRef root = ObjectRefOf(root_);
    // MethodOf maps the handler held by the event back to a method of the root's class; a handler
    // on any other object yields null and nothing is written.
    const TMethodInfo* method =
        root.Class ? root.Class->MethodOf(prop.GetMethod(object.Ptr), root.Ptr) : nullptr;
    if (!method)
        return;
    WritePropName(prop.Name);
    WriteIdent(method->Name);
}

void TWriter::WriteCollection(TCollection* collection) {
    // Items are written with an empty prefix, each in its own list-begin and list-end pair, and
    // the collection is closed by one more list end.
    WriteValue(vaCollection);
    const std::string saved = prefix_;
    prefix_.clear();
    for (int i = 0; i < collection->Count(); ++i) {
        WriteListBegin();
        WriteProperties(collection->Items(i));
        WriteListEnd();
    }
    prefix_ = saved;
    WriteListEnd();
}

void TWriter::WriteValue(TValueType type) {
    out_.push_back(ValueToken(type));
}

// The current prefix is prepended, so a nested object's property comes out as Parent.Child;
// WriteComponent and WriteCollection clear it for their own lists.
void TWriter::WritePropName(const std::string& name) {
    FormToken t;
    t.kind = FormToken::Kind::Name;
    t.text = prefix_ + name;
    out_.push_back(t);
}

void TWriter::WriteInteger(std::int64_t value) {
    // vaInt32 is used when the value fits in 32 bits, e.g. 100000, and vaInt64 otherwise, e.g.
    // 5000000000.
    FormToken t = ValueToken(value >= std::numeric_limits<std::int32_t>::min() &&
                                     value <= std::numeric_limits<std::int32_t>::max()
                                 ? vaInt32
                                 : vaInt64);
    t.integer = value;
    out_.push_back(t);
}

void TWriter::WriteFloat(double value) {
    FormToken t = ValueToken(vaExtended);
    t.number = value;
    out_.push_back(t);
}

void TWriter::WriteString(const std::string& value) {
    FormToken t = ValueToken(vaString);
    t.text = value;
    out_.push_back(t);
}

void TWriter::WriteIdent(const std::string& ident) {
    // False, True and nil, in any case, become their own markers rather than identifiers, and
    // ReadIdent gives them back in its fixed spelling.
    if (SameText(ident, "False"))
        WriteValue(vaFalse);
    else if (SameText(ident, "True"))
        WriteValue(vaTrue);
    else if (SameText(ident, "nil"))
        WriteValue(vaNil);
    else {
        FormToken t = ValueToken(vaIdent);
        t.text = ident;
        out_.push_back(t);
    }
}

void TWriter::WriteBoolean(bool value) {
    WriteValue(value ? vaTrue : vaFalse);
}

void TWriter::WriteBinary(const std::vector<std::uint8_t>& bytes) {
    FormToken t = ValueToken(vaBinary);
    t.bytes = bytes;
    out_.push_back(t);
}

void TWriter::WriteVariant(const TVariant& value) {
    // An Empty variant throws; WriteProperty never gets there because it skips empty variants
    // first.
    switch (value.Type()) {
    case TVariant::Kind::Empty:
        throw EWriteError("An empty variant has no value to write");
    case TVariant::Kind::Null:
        WriteValue(vaNull);
        break;
    case TVariant::Kind::Integer:
        WriteInteger(value.Integer());
        break;
    case TVariant::Kind::Float:
        WriteFloat(value.Float());
        break;
    case TVariant::Kind::Boolean:
        WriteBoolean(value.Boolean());
        break;
    case TVariant::Kind::String:
        WriteString(value.String());
        break;
    }
}

// Set elements are Name tokens, not values, closed by an empty Name token, where ReadSetValue and
// SkipValue stop.
void TWriter::WriteSet(const std::vector<std::string>& elements) {
    WriteValue(vaSet);
    for (const auto& e : elements) {
        FormToken t;
        t.kind = FormToken::Kind::Name;
        t.text = e;
        out_.push_back(t);
    }
    FormToken end;
    end.kind = FormToken::Kind::Name;
    out_.push_back(end);
}

// ---------------------------------------------------------------- reader

void TReader::Invalid() const {
    // Declared noreturn, so callers may end a non-void function after calling it.
    throw EReadError("Invalid property value");
}

const FormToken& TReader::Peek() const {
    // Every read goes through here, so reading past the last token throws instead of indexing out
    // of range.
    if (pos_ >= in_.size())
        throw EReadError("Stream read error");
    return in_[pos_];
}

const FormToken& TReader::Take() {
    const FormToken& t = Peek();
    ++pos_;
    return t;
}

void TReader::DefineProperty(const std::string& name, const std::function<void(TReader&)>& readData,
                             const std::function<void(TWriter&)>&, bool) {
    // DefineProperties calls this for every defined property; only the one whose name matches the
    // pending name, case ignored, reads, and only once per ReadObjectProperty call.
    if (!pendingDone_ && readData && SameText(name, pendingName_)) {
        pendingDone_ = true;
        readData(*this);
    }
}

void TReader::DefineBinaryProperty(const std::string& name,
                                   const std::function<void(const std::vector<std::uint8_t>&)>& readData,
                                   const std::function<std::vector<std::uint8_t>()>&, bool) {
    if (!pendingDone_ && readData && SameText(name, pendingName_)) {
        pendingDone_ = true;
        readData(ReadBinary());
    }
}

TValueType TReader::ReadValue() {
    const FormToken& t = Take();
    if (t.kind != FormToken::Kind::Value)
        Invalid();
    return t.type;
}

TValueType TReader::NextValue() const {
    // A token that is not a value reports vaIdent, so a peek at a name or header sees it as an
    // identifier.
    const FormToken& t = Peek();
    return t.kind == FormToken::Kind::Value ? t.type : vaIdent;
}

bool TReader::EndOfList() const {
    // A list ends only at a value token with the vaNull marker, the writer's list end.
    const FormToken& t = Peek();
    return t.kind == FormToken::Kind::Value && t.type == vaNull;
}

void TReader::ReadListBegin() {
    if (ReadValue() != vaList)
        Invalid();
}

void TReader::ReadListEnd() {
    if (ReadValue() != vaNull)
        Invalid();
}

std::string TReader::ReadName() {
    const FormToken& t = Take();
    if (t.kind != FormToken::Kind::Name)
        Invalid();
    return t.text;
}

std::int64_t TReader::ReadInteger() {
    const FormToken& t = Take();
    // Only integer markers are accepted; a float is rejected even when it is whole.
    if (t.kind != FormToken::Kind::Value || !IsIntType(t.type))
        Invalid();
    return t.integer;
}

double TReader::ReadFloat() {
    const FormToken& t = Take();
    // Floats, integers and the words from FloatWord are all accepted; an integer 3 reads as 3.0.
    if (t.kind == FormToken::Kind::Value && IsFloatType(t.type))
        return t.number;
    if (t.kind == FormToken::Kind::Value && IsIntType(t.type))
        return double(t.integer);
    if (t.kind == FormToken::Kind::Value && t.type == vaIdent)
        if (const std::optional<double> v = FloatWord(t.text))
            return *v;
    Invalid();
}

std::string TReader::ReadString() {
    const FormToken& t = Take();
    if (t.kind != FormToken::Kind::Value || !IsStringType(t.type))
        Invalid();
    return t.text;
}

std::string TReader::ReadIdent() {
    const FormToken& t = Take();
    if (t.kind != FormToken::Kind::Value)
        Invalid();
    // The special markers come back as fixed words, so callers comparing identifiers see False,
    // True, nil or Null.
    switch (t.type) {
    case vaIdent:
        return t.text;
    case vaFalse:
        return "False";
    case vaTrue:
        return "True";
    case vaNil:
        return "nil";
    case vaNull:
        return "Null";
    default:
        Invalid();
    }
}

bool TReader::ReadBoolean() {
    const TValueType t = ReadValue();
    if (t != vaTrue && t != vaFalse)
        Invalid();
    return t == vaTrue;
}

std::vector<std::uint8_t> TReader::ReadBinary() {
    const FormToken& t = Take();
    if (t.kind != FormToken::Kind::Value || t.type != vaBinary)
        Invalid();
    return t.bytes;
}

TVariant TReader::ReadVariant() {
    const FormToken& t = Take();
    if (t.kind != FormToken::Kind::Value)
        Invalid();
    // The variant takes the payload field of the matching marker group: integer, number or text.
    if (IsIntType(t.type))
        return TVariant(t.integer);
    if (IsFloatType(t.type))
        return TVariant(t.number);
    if (IsStringType(t.type))
        return TVariant(t.text);
    switch (t.type) {
    case vaFalse:
    case vaTrue:
        return TVariant(t.type == vaTrue);
    case vaNil:
    case vaNull:
        return TVariant::Null();
    case vaIdent:
        // The text form writes a null as the word Null, and floats that
        // have no digits as words.
        if (SameText(t.text, "Null"))
            return TVariant::Null();
        if (const std::optional<double> v = FloatWord(t.text))
            return TVariant(*v);
        break;
    default:
        break;
    }
    Invalid();
}

void TReader::SkipValue() {
    // Consumes one value of any kind: lists and collections are skipped recursively to their
    // matching ends and sets up to their empty name; other values are a single token.
    switch (ReadValue()) {
    case vaList:
        while (!EndOfList())
            SkipValue();
        ReadListEnd();
        break;
    case vaCollection:
        while (!EndOfList()) {
            // An integer item order value may come before each item.
            if (IsIntType(NextValue()))
                ReadValue();
            ReadListBegin();
            while (!EndOfList()) {
                ReadName();
                SkipValue();
            }
            ReadListEnd();
        }
        ReadListEnd();
        break;
    case vaSet:
        while (!ReadName().empty()) {
        }
        break;
    default:
        break;
    }
}

void TReader::ReadRootComponent(TComponent* root) {
    // All per-read state is reset; reading_ starts with the root, so no component in the stream
    // can become the root's child.
    root_ = root;
    loaded_.clear();
    fixups_.clear();
    reading_.assign(1, root);
    try {
        const FormToken& header = Take();
        if (header.kind != FormToken::Kind::Header)
            Invalid();
        // The header's class must match the root's class name, case ignored; a mismatch throws
        // before anything is set.
        if (!SameText(header.className, root->ClassName()))
            throw EReadError(Format("Stream holds a %s, not a %s", {header.className, root->ClassName()}));
        // The stream's name is used only when the root has none.
        if (root->Name().empty() && !header.text.empty())
            root->SetName(header.text);
        root->SetLoadingState(true);
        root->SetReadingState(true);
        loaded_.push_back(root);
        ReadProperties(root);
        ReadListEnd();
        while (!EndOfList())
            ReadComponent(root);
        ReadListEnd();
        // Fixups run after the whole stream, so references to components read later still resolve.
        ResolveFixups();
    } catch (...) {
        // On failure every component read so far leaves both reading and loading states, and no
        // Loaded call is made.
        for (TComponent* c : loaded_) {
            c->SetReadingState(false);
            c->SetLoadingState(false);
        }
        throw;
    }
    // Reading state is cleared on all components before any Loaded runs; the loading state is not
    // cleared here.
    for (TComponent* c : loaded_)
        c->SetReadingState(false);
    for (TComponent* c : loaded_)
        c->Loaded();
}

TComponent* TReader::ReadComponent(TComponent* parent) {
    // At most 200 nested components, which bounds the recursion through ReadComponent.
    if (++depth_ > 200)
        throw EReadError("Stream nesting too deep");
    const FormToken& header = Take();
    if (header.kind != FormToken::Kind::Header)
        Invalid();
    // A component the root already finds by this name is reused and updated in place; otherwise
    // the registered class creates one with the root as owner.
    TComponent* component = root_->FindComponent(header.text);
    if (!component) {
        const TClassInfo* info = FindClass(header.className);
        if (!info || !info->Create)
            throw EClassNotFound(Format("Class %s not found", {header.className}));
        TObject* object = info->Create(root_);
        component = dynamic_cast<TComponent*>(object);
        // A registered class that is not a component is deleted and reported as not found.
        if (!component) {
            delete object;
            throw EClassNotFound(Format("Class %s not found", {header.className}));
        }
        component->SetName(header.text);
    }
    // Made the child of its own descendant, it would close a parent cycle.
    if (IsAncestor(component, parent))
        throw EReadError(Format("Component %s is nested in itself", {header.text}));
    // Appending to loaded_ fixes the order in which Loaded is later called.
    component->SetLoadingState(true);
    component->SetReadingState(true);
    loaded_.push_back(component);
    component->SetParentComponent(parent);
    ReadProperties(component);
    ReadListEnd();
    // reading_ is pushed only around the children, so IsAncestor sees the components whose child
    // lists are open.
    reading_.push_back(component);
    while (!EndOfList())
        ReadComponent(component);
    reading_.pop_back();
    ReadListEnd();
    --depth_;
    return component;
}

bool TReader::IsAncestor(const TComponent* component, const TComponent* parent) const {
    // First the components whose child lists are open in this stream, then the parent chain the
    // component already had; e.g. Panel1 named inside Panel1's own children is caught by the first
    // check.
    if (std::find(reading_.begin(), reading_.end(), component) != reading_.end())
        return true;
    for (const TComponent* up = parent; up; up = up->GetParentComponent())
        if (up == component)
            return true;
    return false;
}

void TReader::ReadProperties(TPersistent* instance) {
    while (!EndOfList())
        ReadProperty(instance);
}

void TReader::ReadProperty(TPersistent* instance) {
    const std::string name = ReadName();
    ReadObjectProperty(ObjectRefOf(instance), instance, name);
}

void TReader::ReadObjectProperty(const ObjectRef& object, TPersistent* persistent, const std::string& path) {
    auto notFound = [&] {
        const std::string owner = persistent ? persistent->GetNamePath() : std::string();
        throw EReadError(Format("Error reading %s.%s: Property %s does not exist", {owner, path, path}));
    };
    // True when one of the instance's defined properties took the whole path.
    auto readDefined = [&] {
        if (!persistent)
            return false;
        // pendingName_ tells the DefineProperty calls which name to read; pendingDone_ reports
        // whether one of them did.
        pendingName_ = path;
        pendingDone_ = false;
        persistent->DefineProperties(*this);
        return pendingDone_;
    };
    // A dotted name is split at its first dot: Font.Style looks up Font, then reads Style on that
    // object recursively.
    const size_t dot = path.find('.');
    if (dot != std::string::npos) {
        const TPropInfo* prop = GetPropInfo(object, path.substr(0, dot));
        if (!prop || prop->Kind != tkClass || !prop->GetObj) {
            // A defined property may carry a dotted name ("Picture.Data").
            if (readDefined())
                return;
            notFound();
        }
        const ObjectRef sub = GetObjectProp(object, *prop);
        // A null sub-object has no properties to set and counts as a missing property.
        if (!sub)
            notFound();
        ReadObjectProperty(sub, dynamic_cast<TPersistent*>(sub.Object), path.substr(dot + 1));
        return;
    }
    // A plain name reads into the published property when it has a setter or is a class property,
    // which is filled in place or through SetObj; otherwise it must be a defined property.
    if (const TPropInfo* prop = GetPropInfo(object, path);
        prop && (prop->HasSetter() || prop->Kind == tkClass)) {
        ReadPropValue(object, *prop);
        return;
    }
    if (!readDefined())
        notFound();
}

std::int64_t TReader::ReadSetValue(const TPropInfo& prop) {
    if (ReadValue() != vaSet)
        Invalid();
    std::int64_t bits = 0;
    // Bits are gathered from element names up to the empty name; an unknown element or one with an
    // index outside 0 to 63 is invalid. Elements at indices 0 and 2 give 5.
    for (std::string e = ReadName(); !e.empty(); e = ReadName()) {
        const int bit = GetEnumValue(prop, e);
        if (bit < 0 || bit >= 64)
            Invalid();
        bits |= std::int64_t(1) << bit;
    }
    return bits;
}

void TReader::ReadPropValue(const ObjectRef& object, const TPropInfo& prop) {
    if (IsOrdinalKind(prop.Kind)) {
        std::int64_t v = 0;
        // The next marker picks how the ordinal is read: a set, an enumeration name or boolean, an
        // identifier mapped by IdentToInt, a one-character string for char properties, or else a
        // plain integer.
        const TValueType next = NextValue();
        if (prop.Kind == tkSet) {
            v = ReadSetValue(prop);
        } else if (prop.Kind == tkEnumeration && (next == vaFalse || next == vaTrue || next == vaIdent)) {
            v = GetEnumValue(prop, ReadIdent());
            if (v < 0)
                Invalid();
        } else if (next == vaIdent) {
            if (!IdentToInt(prop.TypeName, ReadIdent(), v))
                Invalid();
        } else if (IsStringType(next) && (prop.Kind == tkChar || prop.Kind == tkWChar)) {
            const std::string s = ReadString();
            if (s.size() != 1)
                Invalid();
            // The character's byte value is stored: 'A' gives 65.
            v = static_cast<unsigned char>(s[0]);
        } else {
            v = ReadInteger();
            // A number given for an enumeration names one of its values or
            // none: a value past them is no value of the type at all.
            if (prop.Kind == tkEnumeration && !prop.Names.empty() &&
                (v < 0 || v >= std::int64_t(prop.Names.size())))
                Invalid();
        }
        SetOrdProp(object, prop, v);
    } else if (prop.Kind == tkFloat) {
        SetFloatProp(object, prop, ReadFloat());
    } else if (IsStringKind(prop.Kind)) {
        SetStrProp(object, prop, ReadString());
    } else if (prop.Kind == tkClass) {
        const TValueType next = NextValue();
        if (next == vaCollection) {
            // Items are read into the collection object the property already holds; the property's
            // setter is not used.
            auto* collection = dynamic_cast<TCollection*>(GetObjectProp(object, prop).Object);
            if (!collection)
                Invalid();
            ReadValue();
            ReadCollection(collection);
        } else if (next == vaNil) {
            ReadValue();
            if (!prop.SetObj)
                Invalid();
            prop.SetObj(object.Ptr, nullptr);
        } else if (next == vaIdent) {
            if (!prop.SetObj)
                Invalid();
            // An identifier is a component reference; it is only recorded here and set in
            // ResolveFixups, once every component exists.
            fixups_.push_back({object, &prop, ReadIdent()});
        } else {
            Invalid();
        }
    } else if (prop.Kind == tkVariant) {
        SetVariantProp(object, prop, ReadVariant());
    } else if (prop.Kind == tkMethod) {
        ReadMethodValue(object, prop);
    } else {
        // Kinds with no reading rule have their value skipped so the cursor stays on the next
        // name.
        SkipValue();
    }
}

// A handler is named by a published method of the root; nil clears it.
void TReader::ReadMethodValue(const ObjectRef& object, const TPropInfo& prop) {
    // An event without a setter can take no value, not even nil.
    if (!prop.SetMethod)
        Invalid();
    if (NextValue() == vaNil) {
        ReadValue();
        prop.SetMethod(object.Ptr, std::any());
        return;
    }
    if (NextValue() != vaIdent)
        Invalid();
    const std::string name = ReadIdent();
    const ObjectRef root = ObjectRefOf(root_);
    const TMethodInfo* method = root.Class ? root.Class->FindMethod(name) : nullptr;
    if (!method)
        throw EReadError(
            Format("Method %s of %s does not exist", {name, root_ ? root_->Name() : std::string()}));
    // SetMethod reports false when the root's method, bound to the root, does not fit the event.
    if (!prop.SetMethod(object.Ptr, method->Bind(root.Ptr)))
        throw EReadError(Format("Method %s does not fit the event %s", {name, prop.Name}));
}

void TReader::ReadCollection(TCollection* collection) {
    // Clear drops the existing items, so the stream's items replace them; EndUpdate runs on both
    // paths.
    collection->BeginUpdate();
    try {
        collection->Clear();
        while (!EndOfList()) {
            if (IsIntType(NextValue()))
                ReadInteger(); // an item order value
            ReadListBegin();
            TCollectionItem* item = collection->Add();
            while (!EndOfList())
                ReadProperty(item);
            ReadListEnd();
        }
        ReadListEnd();
    } catch (...) {
        collection->EndUpdate();
        throw;
    }
    collection->EndUpdate();
}

void TReader::ResolveFixups() {
    for (const Fixup& f : fixups_) {
        TComponent* target = nullptr;
        const size_t dot = f.name.find('.');
        if (dot == std::string::npos) {
            // A plain name is the root itself, case ignored, or a component the root finds; a
            // dotted name is looked up as Owner.Name, one level down, matching ComponentPath.
            target = SameText(f.name, root_->Name()) ? root_ : root_->FindComponent(f.name);
        } else if (TComponent* owner = root_->FindComponent(f.name.substr(0, dot))) {
            target = owner->FindComponent(f.name.substr(dot + 1));
        }
        if (!target)
            throw EReadError(Format("Unresolved reference to %s", {f.name}));
        f.prop->SetObj(f.object.Ptr, target);
    }
    // Cleared so a later call has no fixups left to apply.
    fixups_.clear();
}
