/*
 * Turns an object's published properties into "Path = Value" lines and applies such lines back by
 * walking each class's property info, following owned nested objects through dotted paths.
 * Writing, applying defaults, applying a line and setting by path each have a recursive worker
 * that carries a depth counter and stops past kMaxNesting; the public functions start them at
 * depth 0. Reading runs through a cursor that leaves the list alone; the TStrings overload then
 * deletes the lines the cursor passed, also when a line fails. Small helpers split lines, strip
 * section names, escape line breaks and exchange decimal separators.
 */
#include "controls/plot/core/PropertyLines.h"

#include "platform/forms/Component.h"
#include "platform/forms/Strings.h"
#include "platform/text/Exception.h"
#include "platform/text/FloatText.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/IntText.h"
#include "platform/text/StrUtils.h"

#include <cstdint>
#include <limits>

namespace korvan::plot {

namespace {

// Object properties may point back at an object above them; no real
// control nests deeper than a few levels.
constexpr int kMaxNesting = 16;

// These kinds travel as one decimal number through GetOrd and SetOrd; floats, strings and objects
// take their own branches.
bool IsLineOrdinal(TTypeKind kind) {
    return kind == tkInteger || kind == tkChar || kind == tkEnumeration || kind == tkSet;
}

// A nested object that belongs to its holder: a font, pen or brush, or a
// persistent part. A component held by a property is a link to another
// component, whose properties are its own to save.
bool IsOwnedPersistent(const ObjectRef& ref) {
    if (!ref || !ref.Class)
        return false;
    // A reference with a class but no object still counts as owned.
    if (!ref.Object)
        return true;
    // Fonts and pens are persistents but not components, so they pass; a component held by a
    // property is a link and is left out.
    return dynamic_cast<TPersistent*>(ref.Object) != nullptr &&
           dynamic_cast<TComponent*>(ref.Object) == nullptr;
}

// Gives a null reference for anything but an owned object held by a class property with a getter,
// so callers simply skip it.
ObjectRef NestedObject(const ObjectRef& instance, const TPropInfo& prop) {
    if (prop.Kind != tkClass || !prop.GetObj)
        return {};
    ObjectRef ref = prop.GetObj(instance.Ptr);
    return IsOwnedPersistent(ref) ? ref : ObjectRef{};
}

// Linear, case-insensitive match on the full dotted path; a null list skips nothing.
bool InSkipList(const TStrings* skipList, std::string_view path) {
    if (!skipList)
        return false;
    for (int i = 0; i < skipList->Count(); ++i)
        if (SameText(skipList->Get(i), path))
            return true;
    return false;
}

void WriteLines(const ObjectRef& instance, const std::string& prefix, TStrings& lines, bool skipDefaults,
                const TStrings* skipList, int depth) {
    if (!instance || !instance.Class || depth > kMaxNesting)
        return;
    // The trimmed prefix only decides whether a prefix is there; the path itself joins the prefix
    // as given, e.g. prefix "TitleFont" and property Color give "TitleFont.Color".
    const std::string trimmedPrefix = Trim(prefix);
    for (const TPropInfo* prop : instance.Class->Properties()) {
        // Unstored or read-only properties are left out, since a line for them could not be read
        // back.
        if (!prop->IsStored(instance.Ptr) || !prop->HasSetter())
            continue;
        const std::string path = trimmedPrefix.empty() ? prop->Name : prefix + "." + prop->Name;
        if (InSkipList(skipList, path))
            continue;
        if (IsLineOrdinal(prop->Kind)) {
            if (!prop->GetOrd)
                continue;
            std::int64_t value = prop->GetOrd(instance.Ptr);
            // A character's ordinal is its byte, 0..255, whatever the
            // signedness of char.
            if (prop->Kind == tkChar)
                value &= 0xFF;
            // Only ordinals can be left out as defaults; floats and strings are always written.
            if (skipDefaults && prop->HasDefault && value == prop->Default)
                continue;
            lines.Add(path + " = " + IntToStr(value));
        } else if (prop->Kind == tkFloat) {
            if (prop->GetFloat)
                lines.Add(path + " = " +
                          PropertyFloatText(prop->GetFloat(instance.Ptr),
                                            korvan::text::CurrentFormatSettings().DecimalSeparator));
        } else if (IsStringKind(prop->Kind)) {
            if (prop->GetStr)
                lines.Add(path + " = " + EscapeLineBreaks(prop->GetStr(instance.Ptr)));
        } else if (prop->Kind == tkClass) {
            // The nested object's lines carry this property's path as their prefix.
            if (const ObjectRef nested = NestedObject(instance, *prop))
                WriteLines(nested, path, lines, skipDefaults, skipList, depth + 1);
        }
    }
}

// Uses the same stored-and-settable filter as WriteLines, so each ordinal that writing with
// skipDefaults leaves out gets its default here.
void ApplyDefaults(const ObjectRef& instance, int depth) {
    if (!instance || !instance.Class || depth > kMaxNesting)
        return;
    for (const TPropInfo* prop : instance.Class->Properties()) {
        if (!prop->IsStored(instance.Ptr) || !prop->HasSetter())
            continue;
        if (IsLineOrdinal(prop->Kind)) {
            if (prop->HasDefault && prop->SetOrd)
                prop->SetOrd(instance.Ptr, prop->Default);
        } else if (prop->Kind == tkClass) {
            if (const ObjectRef nested = NestedObject(instance, *prop))
                ApplyDefaults(nested, depth + 1);
        }
    }
}

// The ordinal range a property's setter can take: enumeration members, set
// elements, characters, 32-bit integers.
bool OrdinalFits(const TPropInfo& prop, std::int64_t value) {
    switch (prop.Kind) {
    case tkEnumeration:
        // An enumeration with no member names accepts any value.
        return prop.Names.empty() || (value >= 0 && value < std::int64_t(prop.Names.size()));
    case tkSet:
        // A shift by 63 or more bits would leave the signed 64-bit range, so large sets only check
        // the sign; with 3 names the range is 0..7.
        if (prop.Names.size() >= 63)
            return value >= 0;
        return value >= 0 && value < (std::int64_t(1) << prop.Names.size());
    case tkChar:
        return value >= 0 && value <= 255;
    default:
        return value >= std::numeric_limits<std::int32_t>::min() &&
               value <= std::numeric_limits<std::int32_t>::max();
    }
}

// The text is trimmed before conversion, but the error quotes it as given.
std::int64_t OrdinalOf(const TPropInfo& prop, std::string_view text) {
    std::int64_t v = 0;
    if (!TryStrToInt64(Trim(text), v) || !OrdinalFits(prop, v))
        throw EConvertError("'" + std::string(text) + "' is not a valid value of " + prop.Name);
    return v;
}

void ApplyLine(const ObjectRef& instance, std::string_view path, std::string_view value,
               char decimalSeparator, int depth) {
    if (!instance || !instance.Class || depth > kMaxNesting)
        return;
    // Splits at the first dot: "TitleFont.Color" looks up TitleFont here and applies "Color" to
    // the font.
    const std::size_t dot = path.find('.');
    if (dot != std::string_view::npos) {
        const TPropInfo* head = instance.Class->FindProperty(path.substr(0, dot));
        if (!head)
            return;
        if (const ObjectRef nested = NestedObject(instance, *head))
            ApplyLine(nested, path.substr(dot + 1), value, decimalSeparator, depth + 1);
        return;
    }
    const TPropInfo* prop = instance.Class->FindProperty(path);
    if (!prop)
        return;
    // A failing conversion throws EConvertError out of the reader; lines applied before stay
    // applied. A path naming an object property itself does nothing.
    if (IsLineOrdinal(prop->Kind)) {
        if (!prop->SetOrd)
            return;
        prop->SetOrd(instance.Ptr, OrdinalOf(*prop, value));
    } else if (prop->Kind == tkFloat) {
        if (prop->SetFloat)
            prop->SetFloat(instance.Ptr, PropertyFloatValue(value, decimalSeparator));
    } else if (IsStringKind(prop->Kind)) {
        if (prop->SetStr)
            prop->SetStr(instance.Ptr, UnescapeLineBreaks(value));
    }
}

// Unlike the writer, this walks every settable property, stored or not, and sets every one whose
// path matches, not just the first.
void SetByPath(const ObjectRef& target, const std::string& prefix, const std::string& value,
               std::string_view path, int depth) {
    if (!target || !target.Class || depth > kMaxNesting)
        return;
    for (const TPropInfo* prop : target.Class->Properties()) {
        if (!prop->HasSetter())
            continue;
        const std::string name = prefix.empty() ? prop->Name : prefix + "." + prop->Name;
        // Object properties are only walked, never set themselves.
        if (prop->Kind == tkClass) {
            if (const ObjectRef nested = NestedObject(target, *prop))
                SetByPath(nested, name, value, path, depth + 1);
            continue;
        }
        if (!SameText(name, path))
            continue;
        // For a two-member enumeration "Yes" becomes "1"; for a three-member one it stays "Yes"
        // and OrdinalOf raises.
        if (prop->Kind == tkEnumeration && prop->SetOrd) {
            std::string text = value;
            if (SameText(text, "True"))
                text = "1";
            else if (SameText(text, "False"))
                text = "0";
            else if (prop->Names.size() == 2 && text != "0")
                text = "1";
            prop->SetOrd(target.Ptr, OrdinalOf(*prop, text));
        } else if (IsLineOrdinal(prop->Kind) && prop->SetOrd) {
            prop->SetOrd(target.Ptr, OrdinalOf(*prop, value));
        } else if (prop->Kind == tkFloat && prop->SetFloat) {
            // No separator exchange here: the text must use the current decimal separator.
            prop->SetFloat(target.Ptr, StrToFloat(value, korvan::text::CurrentFormatSettings()));
        } else if (IsStringKind(prop->Kind) && prop->SetStr) {
            prop->SetStr(target.Ptr, value);
        }
    }
}

} // namespace

void SetPropertyValueByPath(const ObjectRef& target, const std::string& prefix, const std::string& value,
                            std::string_view path) {
    SetByPath(target, prefix, value, path, 0);
}

void WritePropertyLines(const ObjectRef& instance, const std::string& prefix, TStrings& lines,
                        bool skipDefaults, const TStrings* skipList) {
    WriteLines(instance, prefix, lines, skipDefaults, skipList, 0);
}

void ApplyDeclaredDefaults(TObject* instance) {
    ApplyDefaults(ObjectRefOf(instance), 0);
}

void WritePropertyLines(TObject* instance, const std::string& prefix, TStrings& lines, bool skipDefaults,
                        const TStrings* skipList) {
    WriteLines(ObjectRefOf(instance), prefix, lines, skipDefaults, skipList, 0);
}

void ReadPropertyLines(const ObjectRef& instance, const std::string& section, PropertyLineCursor& cursor) {
    const char separator = korvan::text::CurrentFormatSettings().DecimalSeparator;
    std::string path, value, found;
    // The cursor advances only after a line is applied, so a throw leaves it on the failing line.
    for (; cursor.next < cursor.lines.Count(); ++cursor.next) {
        // A line without "=" yields an empty path and value; under a named section that gives an
        // empty found and ends the read.
        SplitAtSeparator(cursor.lines.Get(cursor.next), '=', path, value);
        StripSectionPrefix(section, path, found);
        // found keeps the letter case as written, so under section "Font" a line "font.Color" is
        // stripped but still ends reading.
        if (found != section)
            return;
        ReadPropertyLine(instance, path, value, separator);
    }
}

void ReadPropertyLines(TObject* instance, const std::string& section, PropertyLineCursor& cursor) {
    ReadPropertyLines(ObjectRefOf(instance), section, cursor);
}

void ReadPropertyLines(const ObjectRef& instance, const std::string& section, TStrings& lines) {
    PropertyLineCursor cursor{lines};
    // The lines read go, also when one fails; a list read to its end is
    // cleared at once.
    const auto dropRead = [&] {
        // A list read to its end is cleared in one call rather than deleted line by line.
        if (cursor.next == lines.Count())
            lines.Clear();
        else
            for (int i = 0; i < cursor.next; ++i)
                lines.Delete(0);
    };
    try {
        ReadPropertyLines(instance, section, cursor);
    } catch (...) {
        // The read lines are dropped before rethrowing, so the failing line ends up at the top of
        // the list.
        dropRead();
        throw;
    }
    dropRead();
}

void ReadPropertyLines(TObject* instance, const std::string& section, TStrings& lines) {
    ReadPropertyLines(ObjectRefOf(instance), section, lines);
}

void ReadPropertyLine(const ObjectRef& instance, std::string_view path, std::string_view value,
                      char decimalSeparator) {
    ApplyLine(instance, path, value, decimalSeparator, 0);
}

void StripSectionPrefix(std::string_view section, std::string& path, std::string& found) {
    found.clear();
    if (section.empty())
        return;
    const std::size_t dot = path.find('.');
    // Without a dot the whole path is the first element and path becomes empty.
    const std::string first = Trim(std::string_view(path).substr(0, dot));
    if (!SameText(first, section))
        return;
    found = first;
    path = dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

void SplitAtSeparator(std::string_view text, char separator, std::string& left, std::string& right) {
    // Only the first separator splits, so "Caption = a=b" gives "Caption" and "a=b".
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        left.clear();
        right.clear();
        return;
    }
    left = Trim(text.substr(0, at));
    right = Trim(text.substr(at + 1));
}

bool ExtractNamedValue(std::string_view key, std::string& value, TStrings& lines) {
    std::string name, found;
    // Lines without "=" are passed over; only the first matching line is taken and deleted.
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string line = lines.Get(i);
        if (line.find('=') == std::string::npos)
            continue;
        SplitAtSeparator(line, '=', name, found);
        if (SameText(name, key)) {
            value = found;
            lines.Delete(i);
            return true;
        }
    }
    return false;
}

ObjectRef GetObjectProperty(const ObjectRef& instance, std::string_view name) {
    if (!instance || !instance.Class)
        return {};
    // Any object the property holds: an owned part such as a font, or a
    // component it refers to.
    const TPropInfo* prop = instance.Class->FindProperty(name);
    if (!prop || prop->Kind != tkClass || !prop->GetObj)
        return {};
    return prop->GetObj(instance.Ptr);
}

std::string EscapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\r')
            out += "#13";
        else if (c == '\n')
            out += "#10";
        else
            out += c;
    }
    return out;
}

std::string UnescapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only "#13" and "#10" are turned back; "#12" or a trailing "#1" are copied unchanged.
        // "A#10B" gives "A", LF, "B".
        if (text[i] == '#' && i + 2 < text.size() && text[i + 1] == '1' &&
            (text[i + 2] == '3' || text[i + 2] == '0')) {
            out += text[i + 2] == '3' ? '\r' : '\n';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string PropertyFloatText(double value, char decimalSeparator) {
    // A copy of the current settings with only the separator changed, so the global settings stay
    // as they are.
    korvan::text::FormatSettings settings = korvan::text::CurrentFormatSettings();
    settings.DecimalSeparator = decimalSeparator;
    return FloatToStr(value, settings);
}

double PropertyFloatValue(std::string_view text, char decimalSeparator) {
    std::string exchanged(Trim(text));
    // Only '.' and ',' have a counterpart; with another separator the text is converted as given.
    const char other = decimalSeparator == '.' ? ',' : decimalSeparator == ',' ? '.' : '\0';
    if (other != '\0') {
        // Only the first occurrence is exchanged: under '.', "1,5" becomes "1.5".
        const std::size_t at = exchanged.find(other);
        if (at != std::string::npos)
            exchanged[at] = decimalSeparator;
    }
    korvan::text::FormatSettings settings = korvan::text::CurrentFormatSettings();
    settings.DecimalSeparator = decimalSeparator;
    return StrToFloat(exchanged, settings);
}

} // namespace korvan::plot
