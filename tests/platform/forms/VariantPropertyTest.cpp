// A published variant property: its kind and queries, and a stored form
// that keeps each value with its kind.

#include "platform/forms/Filer.h"
#include "platform/forms/FormText.h"
#include "platform/text/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class TVariantHolder : public TComponent {
    KORVAN_CLASS(TVariantHolder)
public:
    using TComponent::TComponent;
    const TVariant& Value() const { return value_; }
    void SetValue(const TVariant& value) { value_ = value; }

private:
    TVariant value_;
};

// Built once in a function-local static and chained to TComponent's info, so Value is published
// through the getter and setter above.
const TClassInfo& TVariantHolder::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TVariantHolder>("TVariantHolder", &TComponent::StaticClassInfo())
            .Property("Value", &TVariantHolder::Value, &TVariantHolder::SetValue)
            .Build();
    return info;
}

// Same value and kind; a NaN is the same as a NaN.
bool Same(const TVariant& a, const TVariant& b) {
    // Checked before == because a NaN never equals itself, so two Float NaNs would otherwise count
    // as different.
    if (a.Type() == TVariant::Kind::Float && b.Type() == TVariant::Kind::Float && std::isnan(a.Float()))
        return std::isnan(b.Float());
    return a == b;
}

TEST(VariantProperty, IsPublishedAsAVariantAndTakesAnyKind) {
    TVariantHolder holder(nullptr);
    const ObjectRef ref = ObjectRefOf(&holder);
    const TPropInfo* prop = GetPropInfo(ref, "Value");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->Kind, tkVariant);
    EXPECT_TRUE(prop->HasGetter());
    EXPECT_TRUE(prop->HasSetter());
    // A fresh holder's value is empty, which is not the same as Null.
    EXPECT_TRUE(GetVariantProp(ref, *prop).IsEmpty());
    // One value of each kind, Null included, must come back unchanged both through the holder and
    // through the property.
    for (const TVariant& value :
         {TVariant(5), TVariant(0.5), TVariant(true), TVariant("five"), TVariant::Null()}) {
        SetVariantProp(ref, *prop, value);
        EXPECT_EQ(holder.Value(), value) << value.Text();
        EXPECT_EQ(GetVariantProp(ref, *prop), value) << value.Text();
    }
    // Another kind's query is refused, not answered with a guess.
    EXPECT_THROW(GetStrProp(ref, *prop), EPropertyError);
}

TEST(VariantProperty, AStoredFormKeepsTheValueAndItsKind) {
    struct Case {
        TVariant value;
        const char* line; // as the form's text holds it; null: not written
    };
    // An empty value writes no line at all. Strings are always quoted, with inner apostrophes
    // doubled, so 'True' and '7' stay strings. Floats keep a fraction, as 2.0 does, so they are
    // not read back as integers. 1 << 40 is 1099511627776, wider than 32 bits.
    const Case cases[] = {
        {TVariant(), nullptr},
        {TVariant(7), "  Value = 7\r\n"},
        {TVariant(std::int64_t{1} << 40), "  Value = 1099511627776\r\n"},
        {TVariant(2.0), "  Value = 2.0\r\n"},
        {TVariant(-0.25), "  Value = -0.25\r\n"},
        {TVariant(std::numeric_limits<double>::infinity()), "  Value = INF\r\n"},
        {TVariant(std::numeric_limits<double>::quiet_NaN()), "  Value = NAN\r\n"},
        {TVariant(true), "  Value = True\r\n"},
        {TVariant(false), "  Value = False\r\n"},
        {TVariant("It's"), "  Value = 'It''s'\r\n"},
        {TVariant("True"), "  Value = 'True'\r\n"},
        {TVariant("7"), "  Value = '7'\r\n"},
        {TVariant(""), "  Value = ''\r\n"},
        {TVariant::Null(), "  Value = Null\r\n"},
    };
    for (const Case& c : cases) {
        TVariantHolder source(nullptr);
        source.SetName("Holder");
        source.SetValue(c.value);
        const std::string text = korvan::forms::WriteComponentText(&source);
        // The writer uses CRLF line ends and a two-space indent for properties.
        EXPECT_EQ(text,
                  std::string("object Holder: TVariantHolder\r\n") + (c.line ? c.line : "") + "end\r\n");

        // Through the text, and straight from the stream the writer made.
        TVariantHolder fromText(nullptr);
        // Preset so that a case which writes no line is shown to leave the property untouched, not
        // reset to empty.
        fromText.SetValue(TVariant("before"));
        korvan::forms::ReadComponentText(text, &fromText);
        const TVariant expected = c.line ? c.value : TVariant("before");
        EXPECT_TRUE(Same(fromText.Value(), expected)) << text;

        // The writer's token stream, read back directly with no text parsing in between.
        korvan::forms::FormTokens tokens;
        TWriter(tokens).WriteRootComponent(&source);
        TVariantHolder fromStream(nullptr);
        fromStream.SetValue(TVariant("before"));
        TReader(tokens).ReadRootComponent(&fromStream);
        EXPECT_TRUE(Same(fromStream.Value(), expected)) << text;
    }
}

TEST(VariantProperty, ReadingTakesValueKindsOnly) {
    struct Case {
        const char* value;
        bool read;
        TVariant expected;
    };
    // Lowercase nil and null read as Null, $10 reads as hex 16, and #13 joins a character code
    // between quoted parts. A bare identifier, a set, braces, parentheses and <> are refused.
    const Case cases[] = {
        {"nil", true, TVariant::Null()},
        {"null", true, TVariant::Null()},
        {"-INF", true, TVariant(-std::numeric_limits<double>::infinity())},
        {"$10", true, TVariant(16)},
        {"'a'#13'b'", true, TVariant("a\rb")},
        {"Maybe", false, {}},
        {"[a, b]", false, {}},
        {"{00FF}", false, {}},
        {"(1 2)", false, {}},
        {"<>", false, {}},
    };
    for (const Case& c : cases) {
        // LF-only line ends, so the reader takes them as well as the CRLF the writer uses.
        const std::string text =
            std::string("object Holder: TVariantHolder\n  Value = ") + c.value + "\nend\n";
        TVariantHolder holder(nullptr);
        if (c.read) {
            korvan::forms::ReadComponentText(text, &holder);
            EXPECT_EQ(holder.Value(), c.expected) << c.value;
        } else {
            EXPECT_THROW(korvan::forms::ReadComponentText(text, &holder), EReadError) << c.value;
            // A refused value leaves the property empty.
            EXPECT_TRUE(holder.Value().IsEmpty()) << c.value;
        }
    }
}

} // namespace
