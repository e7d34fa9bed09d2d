#pragma once
// A value of one of a few kinds, as a published variant property holds it:
// nothing assigned yet (empty, what a new variant is), an explicit null, a
// 64-bit integer, a floating-point number, a Boolean or text.
//
// The kind belongs to the value: 1, 1.0, True and '1' are four different
// values, and none of them equals another, so that a value stored and read
// back is known to be the same value of the same kind. Floats compare as
// doubles do (a NaN equals nothing).

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

class TVariant {
public:
    enum class Kind { Empty, Null, Integer, Float, Boolean, String };

    TVariant() = default;
    // Any integer whose every value fits 64 signed bits.
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char> &&
             (std::signed_integral<I> || sizeof(I) < sizeof(std::int64_t))) TVariant(I value)
        : value_(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(value)) {}
    TVariant(double value) : value_(std::in_place_type<double>, value) {}
    TVariant(bool value) : value_(std::in_place_type<bool>, value) {}
    TVariant(std::string value) : value_(std::in_place_type<std::string>, std::move(value)) {}
    // Text, not a Boolean (which a pointer would otherwise turn into).
    TVariant(const char* value) : value_(std::in_place_type<std::string>, value) {}
    TVariant(std::string_view value) : value_(std::in_place_type<std::string>, value) {}

    static TVariant Null();

    Kind Type() const { return static_cast<Kind>(value_.index()); }
    bool IsEmpty() const { return Type() == Kind::Empty; }
    bool IsNull() const { return Type() == Kind::Null; }

    // The value held; EConvertError when the variant holds another kind.
    std::int64_t Integer() const;
    double Float() const;
    bool Boolean() const;
    const std::string& String() const;

    // The value as a user reads it: empty and null give no text, an integer
    // its decimal digits, a float its general form in the current decimal
    // separator, a Boolean "True" or "False", text itself.
    std::string Text() const;

    bool operator==(const TVariant& other) const = default;

    // The kind's name, as errors name it: "Empty", "Null", "Integer",
    // "Float", "Boolean", "String".
    static const char* KindName(Kind kind);

private:
    struct NullValue {
        bool operator==(const NullValue&) const = default;
    };
    // In the order of Kind.
    std::variant<std::monostate, NullValue, std::int64_t, double, bool, std::string> value_;
};
