/*
 * Out-of-line members of TVariant. The typed accessors return the held alternative or throw
 * EConvertError naming both the held and the wanted kind. KindName gives the kind names those
 * messages use. Text renders any kind for display through IntToStr and FloatToStr.
 */
#include "platform/text/Variant.h"

#include "platform/text/Exception.h"
#include "platform/text/FloatText.h"
#include "platform/text/IntText.h"

// A default variant is Empty, so Null must emplace its own alternative.
TVariant TVariant::Null() {
    TVariant v;
    v.value_.emplace<NullValue>();
    return v;
}

const char* TVariant::KindName(Kind kind) {
    switch (kind) {
    case Kind::Empty:
        return "Empty";
    case Kind::Null:
        return "Null";
    case Kind::Integer:
        return "Integer";
    case Kind::Float:
        return "Float";
    case Kind::Boolean:
        return "Boolean";
    case Kind::String:
        return "String";
    }
    // Reached only for a Kind value outside the enumerators.
    return "Unknown";
}

namespace {

// For example: "A variant holding String read as Integer".
[[noreturn]] void WrongKind(TVariant::Kind held, TVariant::Kind wanted) {
    throw EConvertError(std::string("A variant holding ") + TVariant::KindName(held) + " read as " +
                        TVariant::KindName(wanted));
}

} // namespace

std::int64_t TVariant::Integer() const {
    if (const auto* v = std::get_if<std::int64_t>(&value_))
        return *v;
    WrongKind(Type(), Kind::Integer);
}

double TVariant::Float() const {
    if (const auto* v = std::get_if<double>(&value_))
        return *v;
    WrongKind(Type(), Kind::Float);
}

bool TVariant::Boolean() const {
    if (const auto* v = std::get_if<bool>(&value_))
        return *v;
    WrongKind(Type(), Kind::Boolean);
}

const std::string& TVariant::String() const {
    if (const auto* v = std::get_if<std::string>(&value_))
        return *v;
    WrongKind(Type(), Kind::String);
}

// No case can throw, because each reads the alternative its kind names.
std::string TVariant::Text() const {
    switch (Type()) {
    case Kind::Empty:
    case Kind::Null:
        return {};
    case Kind::Integer:
        return IntToStr(Integer());
    case Kind::Float:
        return FloatToStr(Float());
    case Kind::Boolean:
        return Boolean() ? "True" : "False";
    case Kind::String:
        return String();
    }
    return {};
}
