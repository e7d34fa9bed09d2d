/*
 * Checks TVariant against tables of cases. Each value must report its kind and give back what it
 * was built from through its own accessor. It must also render as user text and compare equal only
 * to a value of the same kind and content. Reading it through another kind's accessor must throw
 * EConvertError. Held produces kind-tagged text, so the tables and failure messages can tell an
 * integer 1 from a float 1 or the text "1".
 */
#include "platform/text/Variant.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Kind = TVariant::Kind;

// The value held, read through the accessor of its own kind, as text that
// tells the kind apart ("i:42", "f:2.5", "b:1", "s:abc").
std::string Held(const TVariant& v) {
    // Only the accessor that matches Type() is called, so Held needs no conversion. std::to_string
    // prints a float with six decimals, which is why the table expects "f:2.500000".
    switch (v.Type()) {
    case Kind::Empty:
        return "empty";
    case Kind::Null:
        return "null";
    case Kind::Integer:
        return "i:" + std::to_string(v.Integer());
    case Kind::Float:
        return "f:" + std::to_string(v.Float());
    case Kind::Boolean:
        return std::string("b:") + (v.Boolean() ? "1" : "0");
    case Kind::String:
        return "s:" + v.String();
    }
    return "?";
}

TEST(Variant, EachKindKeepsWhatItWasGivenAndReadsAsAUserExpects) {
    struct Case {
        TVariant value;
        Kind kind;
        const char* held;
        const char* text;
    };
    // The last column is the user-facing text: a whole float drops its fraction (3.0 gives "3"),
    // booleans read "True" or "False", and Empty, Null and an empty string all render as "".
    const Case cases[] = {
        {TVariant(), Kind::Empty, "empty", ""},
        {TVariant::Null(), Kind::Null, "null", ""},
        {TVariant(42), Kind::Integer, "i:42", "42"},
        {TVariant(std::int64_t{-1} << 40), Kind::Integer, "i:-1099511627776", "-1099511627776"},
        {TVariant(2.5), Kind::Float, "f:2.500000", "2.5"},
        {TVariant(3.0), Kind::Float, "f:3.000000", "3"},
        {TVariant(true), Kind::Boolean, "b:1", "True"},
        {TVariant(false), Kind::Boolean, "b:0", "False"},
        {TVariant("abc"), Kind::String, "s:abc", "abc"},
        {TVariant(""), Kind::String, "s:", ""}, // text, though empty
        {TVariant(std::string("True")), Kind::String, "s:True", "True"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.Type(), c.kind) << c.held;
        EXPECT_EQ(Held(c.value), c.held);
        EXPECT_EQ(c.value.Text(), c.text) << c.held;
        // IsEmpty and IsNull hold only for their own kind, so the empty-string case must report
        // neither.
        EXPECT_EQ(c.value.IsEmpty(), c.kind == Kind::Empty) << c.held;
        EXPECT_EQ(c.value.IsNull(), c.kind == Kind::Null) << c.held;
    }

    // A float reads in the current decimal separator.
    auto& settings = korvan::text::CurrentFormatSettings();
    // The separator lives in shared settings, so it is saved and put back. EXPECT_EQ does not
    // leave the test on failure, so the restore still runs when the check fails.
    const char saved = settings.DecimalSeparator;
    settings.DecimalSeparator = ',';
    EXPECT_EQ(TVariant(1.5).Text(), "1,5");
    settings.DecimalSeparator = saved;
}

TEST(Variant, ValuesAreEqualOnlyInTheSameKind) {
    struct Case {
        TVariant a;
        TVariant b;
        bool equal;
    };
    const Case cases[] = {
        {TVariant(), TVariant(), true},
        {TVariant::Null(), TVariant::Null(), true},
        {TVariant(), TVariant::Null(), false},
        {TVariant(), TVariant(""), false},
        {TVariant(7), TVariant(std::int64_t{7}), true},
        {TVariant(7), TVariant(8), false},
        {TVariant(1), TVariant(1.0), false},
        {TVariant(1), TVariant(true), false},
        {TVariant(1), TVariant("1"), false},
        {TVariant(0.5), TVariant(0.5), true},
        {TVariant(true), TVariant(true), true},
        {TVariant(true), TVariant(false), false},
        {TVariant("a"), TVariant(std::string("a")), true},
        {TVariant("a"), TVariant("A"), false},
    };
    for (const Case& c : cases) {
        // Both orders are checked, so an operator that only handles the left operand's kind still
        // fails the table.
        EXPECT_EQ(c.a == c.b, c.equal) << Held(c.a) << " and " << Held(c.b);
        EXPECT_EQ(c.b == c.a, c.equal) << Held(c.b) << " and " << Held(c.a);
    }
}

TEST(Variant, ReadingAnotherKindIsAConversionError) {
    EXPECT_THROW(TVariant(1).String(), EConvertError);
    EXPECT_THROW(TVariant("1").Integer(), EConvertError);
    EXPECT_THROW(TVariant(1).Float(), EConvertError);
    EXPECT_THROW(TVariant(1.0).Boolean(), EConvertError);
    EXPECT_THROW(TVariant().Integer(), EConvertError);
    EXPECT_THROW(TVariant::Null().String(), EConvertError);
    // The exact message names the held kind first and the requested kind second.
    try {
        (void)TVariant(true).Integer();
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "A variant holding Boolean read as Integer");
    }
}

} // namespace
