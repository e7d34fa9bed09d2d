// Property lines: every kind of published property written and read back,
// the decimal separator exchange, sections, skip lists and defaults, long
// values, failures, and the property files of a control.

#include "controls/plot/core/PropertyLines.h"
#include "controls/plot/core/PropertyFiles.h"
#include "platform/forms/Strings.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"
#include "tests/controls/plot/PlotTestThing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

using korvan::plot::ExtractNamedValue;
using korvan::plot::ReadPropertyLines;
using korvan::plot::SplitAtSeparator;
using korvan::plot::StripSectionPrefix;
using korvan::plot::WritePropertyLines;
using korvan::plot::testing::TPlotTestThing;
using korvan::plot::testing::tsLong;
using korvan::plot::testing::tsRound;

// Sets the decimal separator for one test and restores it.
class SeparatorScope {
public:
    // The constructor saves the separator in force before replacing it, so the destructor can put
    // it back however the scope is left, including an early return from a failed assertion.
    explicit SeparatorScope(char separator) : saved_(korvan::text::CurrentFormatSettings().DecimalSeparator) {
        korvan::text::CurrentFormatSettings().DecimalSeparator = separator;
    }
    ~SeparatorScope() { korvan::text::CurrentFormatSettings().DecimalSeparator = saved_; }

private:
    // Holds the separator that was in force when the scope began; the destructor restores it.
    char saved_;
};

// Converts the list to a vector, so one EXPECT_EQ compares every line in order and prints both
// lists when they differ.
std::vector<std::string> Lines(const TStrings& list) {
    return list.ToVector();
}

// Clears first, so a list reused across loop cases holds only the lines given for the current
// case.
void SetLines(TStringList& list, std::initializer_list<const char*> lines) {
    list.Clear();
    for (const char* line : lines)
        list.Add(line);
}

// Gives each kind of published property a value to write. These are a negative integer, a color,
// an enumeration, a set, a Boolean, a character, a float and a string containing CR LF, plus the
// nested font's color, style set, name and height.
void FillEveryKind(TPlotTestThing& t) {
    t.SetCount(-42);
    t.SetColor(clRed);
    t.SetBorderStyle(ibsLowered);
    t.SetShapes(tsRound | tsLong);
    t.SetActive(true);
    t.SetLetter('Z');
    t.SetSpan(1.5);
    t.SetCaption("A\r\nB");
    t.TitleFont()->SetColor(clBlue);
    t.TitleFont()->SetStyle(fsBold | fsItalic);
    t.TitleFont()->SetName("Courier New");
    t.TitleFont()->SetHeight(-13);
}

TEST(PropertyLines, WritesEveryKindAsItsNumberOrText) {
    TPlotTestThing buddy;
    TPlotTestThing t;
    FillEveryKind(t);
    // The linked component and the 64-bit value are set to non-empty values, so leaving them out
    // of the output is a real exclusion and not just an empty value.
    t.SetBuddy(&buddy);
    t.SetBig(1234567890123);
    TStringList lines;
    // With false as the fourth argument, values at their default are written too, which is why Tag
    // = 0 and TitleFont.Charset appear. The empty prefix writes bare paths.
    WritePropertyLines(&t, "", lines, false, nullptr);
    // Ordinals as decimals (Boolean 1, clRed 255, ibsLowered 2, the set's
    // bits), the float in the point separator, CR LF escaped, the font nested
    // by its path. The linked component, the read-only value and the 64-bit
    // value are left out.
    const std::vector<std::string> expected{"Tag = 0",
                                            "Count = -42",
                                            "Color = 255",
                                            "BorderStyle = 2",
                                            "Shapes = 5",
                                            "Active = 1",
                                            "Letter = 90",
                                            "Span = 1.5",
                                            "Caption = A#13#10B",
                                            "TitleFont.Charset = 1",
                                            "TitleFont.Color = 16711680",
                                            "TitleFont.Height = -13",
                                            "TitleFont.Name = Courier New",
                                            "TitleFont.Style = 3"};
    // The comparison covers order as well as content.
    EXPECT_EQ(Lines(lines), expected);
}

TEST(PropertyLines, RoundTripRestoresEveryKind) {
    TPlotTestThing source;
    FillEveryKind(source);
    TStringList lines;
    // Here true leaves out values at their default. The round trip still restores every changed
    // one.
    WritePropertyLines(&source, "", lines, true, nullptr);

    TPlotTestThing copy;
    ReadPropertyLines(&copy, "", lines);
    // Reading removes each line it has applied, so a fully read list ends empty.
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(copy.Count(), -42);
    EXPECT_EQ(copy.Color(), clRed);
    EXPECT_EQ(copy.BorderStyle(), ibsLowered);
    EXPECT_EQ(copy.Shapes(), unsigned(tsRound | tsLong));
    EXPECT_TRUE(copy.Active());
    EXPECT_EQ(copy.Letter(), 'Z');
    EXPECT_DOUBLE_EQ(copy.Span(), 1.5);
    EXPECT_EQ(copy.Caption(), "A\r\nB");
    EXPECT_EQ(copy.TitleFont()->Color(), clBlue);
    EXPECT_EQ(copy.TitleFont()->Style(), unsigned(fsBold | fsItalic));
    EXPECT_EQ(copy.TitleFont()->Name(), "Courier New");
    EXPECT_EQ(copy.TitleFont()->Height(), -13);
}

TEST(PropertyLines, CharactersAreWrittenAsTheirByte) {
    TPlotTestThing t;
    // A byte above 127 is written as its unsigned value, 200, and not as a negative char. Reading
    // 200 back restores the same byte.
    t.SetLetter(char(0xC8));
    TStringList lines;
    WritePropertyLines(&t, "", lines, true, nullptr);
    EXPECT_NE(lines.IndexOf("Letter = 200"), -1);
    t.SetLetter('a');
    ReadPropertyLines(&t, "", lines);
    EXPECT_EQ(t.Letter(), char(0xC8));
}

TEST(PropertyLines, LineBreakEscapes) {
    struct Case {
        const char* line;
        const char* text;
    };
    // Only #13 and #10 are escapes, each taking exactly two digits. So "x#130" reads as CR
    // followed by '0', while "#1", "#3" and a lone '#' stay as text. Spaces around the value are
    // trimmed, and a missing value gives an empty string.
    for (const Case& c : {Case{"Caption = a#13b", "a\rb"}, Case{"Caption = #10#13", "\n\r"},
                          Case{"Caption = #1#3 #", "#1#3 #"}, Case{"Caption = x#130", "x\r0"},
                          Case{"Caption =   padded  ", "padded"}, Case{"Caption =", ""}}) {
        TPlotTestThing t;
        TStringList lines;
        SetLines(lines, {c.line});
        ReadPropertyLines(&t, "", lines);
        EXPECT_EQ(t.Caption(), c.text) << c.line;
    }
}

TEST(PropertyLines, FloatsExchangeTheDecimalSeparator) {
    TPlotTestThing t;
    t.SetSpan(1.5);
    TStringList lines;
    {
        SeparatorScope comma(',');
        // Under a comma separator, 1.5 is written as "1,5".
        WritePropertyLines(&t, "", lines, true, nullptr);
    }
    EXPECT_NE(lines.IndexOf("Span = 1,5"), -1);
    t.SetSpan(0);
    {
        SeparatorScope point('.');
        // The reader accepts a comma even when the current separator is a point.
        ReadPropertyLines(&t, "", lines);
    }
    EXPECT_DOUBLE_EQ(t.Span(), 1.5);

    // A point-written value reads under a comma separator too, and a large
    // value keeps its exponent.
    for (const char* text : {"Span = 2.25", "Span = 2,25"}) {
        SeparatorScope comma(',');
        SetLines(lines, {text});
        ReadPropertyLines(&t, "", lines);
        EXPECT_DOUBLE_EQ(t.Span(), 2.25) << text;
    }
    // Exact equality after the round trip shows the written text keeps the exponent and enough
    // digits to restore 1e300.
    t.SetSpan(1e300);
    lines.Clear();
    WritePropertyLines(&t, "", lines, true, nullptr);
    t.SetSpan(0);
    ReadPropertyLines(&t, "", lines);
    EXPECT_DOUBLE_EQ(t.Span(), 1e300);
}

TEST(PropertyLines, SectionStopsAtTheFirstForeignLine) {
    TPlotTestThing t;
    TStringList lines;
    SetLines(lines, {"Channel.Color = 255", "Channel.TitleFont.Color = 65280", "Legend.Visible = 0",
                     "Channel.Count = 3"});
    // The reader applies lines while they carry the Channel prefix. It stops at the Legend line,
    // so the later Channel.Count line is never reached and Count stays 0.
    ReadPropertyLines(&t, "Channel", lines);
    EXPECT_EQ(t.Color(), clRed);
    EXPECT_EQ(t.TitleFont()->Color(), 65280);
    EXPECT_EQ(t.Count(), 0);
    // Applied lines are removed from the list. The first foreign line and everything after it stay
    // for the next reader.
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"Legend.Visible = 0", "Channel.Count = 3"}));

    // The section name must be written exactly as asked.
    SetLines(lines, {"channel.Count = 3"});
    // StripSectionPrefix matches a prefix in any case, but the reader still leaves a lowercase
    // section line unread.
    ReadPropertyLines(&t, "Channel", lines);
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(lines.Count(), 1);
}

// Counts the line reads and removals a reader makes.
class CountingLines final : public TStringList {
public:
    // Get is const, so its counter is declared mutable.
    std::string Get(int index) const override {
        ++gets;
        return TStringList::Get(index);
    }
    // Counts each single-line removal, so the tests can prove a reader never removes lines one by
    // one.
    void Delete(int index) override {
        ++deletes;
        TStringList::Delete(index);
    }
    mutable int gets = 0;
    int deletes = 0;
};

TEST(PropertyLines, ManySectionsReadInOnePassLeavingTheListAsItIs) {
    // A file the plot saved holds thousands of sections: taking its lines
    // off the top one by one made loading it quadratic.
    CountingLines lines;
    const int sections = 2000;
    for (int i = 0; i < sections; ++i) {
        lines.Add("Channel" + std::to_string(i) + ".Color = " + std::to_string(i));
        lines.Add("Channel" + std::to_string(i) + ".Count = " + std::to_string(i));
    }
    lines.Add("Count = 7");
    // The cursor wraps the list and keeps the index of the next unread line in next. Reading
    // through it advances the index instead of deleting lines.
    korvan::plot::PropertyLineCursor cursor{lines};
    TPlotTestThing t;
    // Each call reads its own two lines and stops at the first line of the following section. That
    // line is read again by the next call.
    for (int i = 0; i < sections; ++i)
        ReadPropertyLines(&t, "Channel" + std::to_string(i), cursor);
    // Every section sets the same object, so the last section's values win: 1999 for both Count
    // and Color.
    EXPECT_EQ(t.Count(), sections - 1);
    EXPECT_EQ(t.Color(), TColor(sections - 1));
    // With an empty section name, the reader takes the one bare line left at the end.
    ReadPropertyLines(&t, "", cursor);
    EXPECT_EQ(t.Count(), 7);
    EXPECT_EQ(cursor.next, lines.Count());
    EXPECT_EQ(lines.Count(), 2 * sections + 1);
    EXPECT_EQ(lines.deletes, 0);
    // Each line is looked at once, and the line a section stops at once
    // more by the next section.
    EXPECT_LE(lines.gets, 2 * (2 * sections + 1));
}

TEST(PropertyLines, AListReadToItsEndIsClearedAtOnce) {
    CountingLines lines;
    for (int i = 0; i < 1000; ++i)
        lines.Add("Count = " + std::to_string(i));
    TPlotTestThing t;
    // When the whole list is consumed, it is emptied in one step and not by a Delete for each
    // line.
    ReadPropertyLines(&t, "", lines);
    // Later lines override earlier ones, so the last value, 999, remains.
    EXPECT_EQ(t.Count(), 999);
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(lines.deletes, 0);
}

TEST(PropertyLines, UnknownPathsAreConsumedAndChangeNothing) {
    TPlotTestThing t;
    TStringList lines;
    // Lines are silently consumed in each of these cases: a property this object lacks, a path
    // through a linked component, the 64-bit value, an unknown nested path, a line with no
    // separator, or an empty line. Reading then continues, as Count = 8 shows.
    SetLines(lines, {"Font.Color = 255", "Nothing = 1", "Buddy.Count = 5", "Big = 99",
                     "TitleFont.Nothing.Deep = 1", "no separator", "", "Count = 8"});
    ReadPropertyLines(&t, "", lines);
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(t.Count(), 8);
    // Font.Color does not reach TitleFont, so Color keeps its default.
    EXPECT_EQ(t.Color(), clBlack);
    EXPECT_EQ(t.Big(), 0);
}

TEST(PropertyLines, SkipDefaultsAndSkipList) {
    TPlotTestThing t;
    t.SetCount(3);
    TStringList skip;
    // Skip entries match the full prefixed path in any case, so both of these entries remove their
    // properties from the output.
    skip.Add("PLOT.titlefont.color");
    skip.Add("plot.CAPTION");
    TStringList lines;
    // Only Count here differs from its untouched state. Letter, Span and the font's Height and
    // Name are written even though the test never set them.
    WritePropertyLines(&t, "Plot", lines, true, &skip);
    // Ordinals at their default are left out, floats are always written.
    const std::vector<std::string> expected{"Plot.Count = 3", "Plot.Letter = 97", "Plot.Span = 0",
                                            "Plot.TitleFont.Height = -11",
                                            "Plot.TitleFont.Name = MS Sans Serif"};
    EXPECT_EQ(Lines(lines), expected);
}

TEST(PropertyLines, LongValuesKeepTheirLength) {
    TPlotTestThing t;
    // A thousand characters shows that lines are neither cut on writing nor on reading.
    const std::string text(1000, 'x');
    t.SetCaption(text);
    TStringList lines;
    WritePropertyLines(&t, "", lines, true, nullptr);
    ASSERT_NE(lines.IndexOf("Caption = " + text), -1);
    t.SetCaption("");
    ReadPropertyLines(&t, "", lines);
    EXPECT_EQ(t.Caption(), text);
}

TEST(PropertyLines, BadNumbersFailAndKeepTheFailingLine) {
    // Each bad value throws EConvertError. The cases are text where a number belongs, an integer
    // out of range, an enumeration index outside its range, a Boolean above 1, an unknown set bit,
    // a character above 255, and a malformed float.
    for (const char* bad : {"Count = twelve", "Count = 99999999999", "BorderStyle = 3", "BorderStyle = -1",
                            "Active = 2", "Shapes = 8", "Letter = 256", "Span = 1.2.3", "Span = x"}) {
        TPlotTestThing t;
        TStringList lines;
        SetLines(lines, {"Color = 255", bad, "Count = 1"});
        EXPECT_THROW(ReadPropertyLines(&t, "", lines), EConvertError) << bad;
        // The line before the failure has already been applied and removed.
        EXPECT_EQ(t.Color(), clRed) << bad;
        // The failing line stays first in the list, with the line after it still unread.
        EXPECT_EQ(lines.Count(), 2) << bad;
        EXPECT_EQ(lines[0], bad);
    }
}

TEST(PropertyLines, SplitStripAndExtract) {
    std::string left, right;
    // The split is at the first separator only, so "x = y" stays whole. Both sides are trimmed.
    SplitAtSeparator("  A.B  =  x = y ", '=', left, right);
    EXPECT_EQ(left, "A.B");
    EXPECT_EQ(right, "x = y");
    // Without a separator, both outputs are set empty.
    SplitAtSeparator("no separator", '=', left, right);
    EXPECT_EQ(left, "");
    EXPECT_EQ(right, "");

    struct Case {
        const char* section;
        const char* path;
        const char* found;
        const char* rest;
    };
    // The prefix must be followed by a dot or end the path, so "Channels" does not match. The
    // match ignores case, the text found keeps the path's own case, and spaces around the section
    // name are trimmed. An empty section strips nothing.
    for (const Case& c :
         {Case{"Channel", "Channel.Color", "Channel", "Color"},
          Case{"Channel", "CHANNEL.A.B", "CHANNEL", "A.B"},
          Case{"Channel", "Channels.Color", "", "Channels.Color"},
          Case{"", "Channel.Color", "", "Channel.Color"}, Case{"Channel", "Channel", "Channel", ""},
          Case{"Channel", " Channel .X", "Channel", "X"}}) {
        // found starts as "stale" to show it is overwritten, to empty, even when nothing matches.
        std::string path = c.path, found = "stale";
        StripSectionPrefix(c.section, path, found);
        EXPECT_EQ(found, c.found) << c.path;
        EXPECT_EQ(path, c.rest) << c.path;
    }

    TStringList lines;
    // ExtractNamedValue matches the name ignoring case and surrounding spaces, and returns the
    // trimmed value. It removes only the first matching line and leaves the second one in place.
    SetLines(lines, {"no separator", "Other = 1", " file type =  Plot Config ", "File Type = second"});
    std::string value;
    ASSERT_TRUE(ExtractNamedValue("File Type", value, lines));
    EXPECT_EQ(value, "Plot Config");
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"no separator", "Other = 1", "File Type = second"}));
    // When the name is missing, it returns false and the list is left unchanged.
    EXPECT_FALSE(ExtractNamedValue("Missing", value, lines));
    EXPECT_EQ(lines.Count(), 3);
}

// Records begin and end calls, so tests can check that a load opens exactly one update block and
// always closes it.
class CountingBlock : public korvan::plot::IUpdateBlock {
public:
    void BeginUpdate() override { ++begun; }
    void EndUpdate() override { ++ended; }
    int begun = 0;
    int ended = 0;
};

class PropertyFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own folder, named from the run's random seed and the test's name, so
        // tests never share files. TearDown removes the folder.
        dir = std::filesystem::temp_directory_path() /
              ("korvan-plot-props-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

TEST_F(PropertyFiles, SaveThenLoadRoundTrips) {
    TPlotTestThing source;
    FillEveryKind(source);
    source.SetName("Plot1");
    source.SetTag(9);
    // With false, the saved file leaves out both Name and Tag. The first line names the class as
    // the file type.
    korvan::plot::SavePropertiesToFile(source, Path("a.txt"), false);

    TStringList lines;
    lines.LoadFromFile(Path("a.txt"));
    EXPECT_EQ(lines[0], "File Type = TPlotTestThing");
    EXPECT_EQ(lines.IndexOfName("Name"), -1);
    EXPECT_EQ(lines.IndexOfName("Tag"), -1);

    TPlotTestThing copy;
    CountingBlock block;
    // A load wraps all its property writes in one BeginUpdate and EndUpdate pair. Tag stays 0
    // because the file holds no Tag line.
    korvan::plot::LoadPropertiesFromFile(copy, Path("a.txt"), block);
    EXPECT_EQ(copy.Caption(), "A\r\nB");
    EXPECT_EQ(copy.TitleFont()->Color(), clBlue);
    EXPECT_EQ(copy.Tag(), 0);
    EXPECT_EQ(block.begun, 1);
    EXPECT_EQ(block.ended, 1);

    // With true, Tag is written as well, but Name is still left out.
    korvan::plot::SavePropertiesToFile(source, Path("all.txt"), true);
    lines.LoadFromFile(Path("all.txt"));
    EXPECT_NE(lines.IndexOf("Tag = 9"), -1);
    EXPECT_EQ(lines.IndexOfName("Name"), -1);
}

TEST_F(PropertyFiles, AFailingLoadEndsTheUpdateBlockFirst) {
    {
        std::ofstream out(Path("bad.txt"), std::ios::binary);
        // Binary mode writes the CR LF endings exactly as given. "Color = red" fails only after
        // Count = 4 has been applied.
        out << "File Type = TPlotTestThing\r\nCount = 4\r\nColor = red\r\n";
    }
    TPlotTestThing t;
    CountingBlock block;
    try {
        korvan::plot::LoadPropertiesFromFile(t, Path("bad.txt"), block);
        FAIL() << "no error";
    } catch (const Exception& e) {
        // An rfind at position 0 returns 0 only when the message starts with the prefix.
        EXPECT_EQ(e.Message().rfind("Error Loading Properties - ", 0), 0u) << e.Message();
        EXPECT_EQ(block.ended, block.begun);
    }
    EXPECT_EQ(block.begun, 1);
    EXPECT_EQ(t.Count(), 4);

    // A missing file also throws Exception and leaves the block balanced. Saving into a folder
    // that does not exist throws Exception too.
    EXPECT_THROW(korvan::plot::LoadPropertiesFromFile(t, Path("missing.txt"), block), Exception);
    EXPECT_EQ(block.ended, block.begun);
    EXPECT_THROW(korvan::plot::SavePropertiesToFile(t, Path("no/such/dir/x.txt"), false), Exception);
}

// The object a property holds, whether an owned part or a component it
// refers to; nothing for other properties, names no property has, and an
// empty reference.
TEST(PropertyObjects, AnObjectPropertyGivesWhatItHoldsPartOrComponent) {
    TPlotTestThing thing;
    TPlotTestThing buddy;
    // GetObjectProperty returns the object a property holds, whether an owned part such as
    // TitleFont or a linked component such as Buddy. The property name is matched in any case.
    const ObjectRef ref = ObjectRefOf(&thing);
    // Before SetBuddy, the reference is empty, so the result is null.
    EXPECT_EQ(korvan::plot::GetObjectProperty(ref, "Buddy").Ptr, nullptr);
    thing.SetBuddy(&buddy);
    struct Case {
        const char* name;
        const void* held;
    };
    const Case cases[] = {
        {"Buddy", &buddy},  {"buddy", &buddy},    {"TitleFont", thing.TitleFont()},
        {"Count", nullptr}, {"Missing", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korvan::plot::GetObjectProperty(ref, c.name).Ptr, c.held) << c.name;
    // A null object gives null for any name.
    EXPECT_EQ(korvan::plot::GetObjectProperty(ObjectRefOf(nullptr), "Buddy").Ptr, nullptr);
}

// A component whose property fails with an error of the standard library
// rather than one of ours: reading it, or setting it below 0.
class TFussyThing : public TComponent {
    KORVAN_CLASS(TFussyThing)
public:
    TFussyThing() : TComponent(nullptr) {}
    // Throws a standard-library error instead of EConvertError whenever unreadable is set, so
    // saving fails inside a property read.
    int Limit() const {
        if (unreadable)
            throw std::length_error("limit unreadable");
        return limit_;
    }
    // A negative value passes number parsing but is rejected here, so loading fails inside a
    // property write.
    void SetLimit(int v) {
        if (v < 0)
            throw std::out_of_range("limit below zero");
        limit_ = v;
    }
    bool unreadable = false;

private:
    int limit_ = 1;
};

// The class info is built once, as a function-local static, on top of TComponent's info. It
// registers Limit with its getter and setter, so property lines reach both.
const TClassInfo& TFussyThing::StaticClassInfo() {
    static const TClassInfo info =
        korvan::forms::ClassBuilder<TFussyThing>("TFussyThing", &TComponent::StaticClassInfo())
            .Property("Limit", &TFussyThing::Limit, &TFussyThing::SetLimit)
            .Build();
    return info;
}

// Whatever fails inside, the caller sees the operation's message in front.
TEST_F(PropertyFiles, AnyFailureInsideCarriesTheOperationsMessage) {
    TFussyThing t;
    t.unreadable = true;
    try {
        korvan::plot::SavePropertiesToFile(t, Path("fussy.txt"), false);
        FAIL() << "no error";
    } catch (const Exception& e) {
        // The standard exception's text is kept whole after the operation's prefix.
        EXPECT_EQ(e.Message(), "Error Saving Properties - limit unreadable");
    }
    {
        std::ofstream out(Path("fussy.txt"), std::ios::binary);
        out << "File Type = TFussyThing\r\nLimit = -1\r\n";
    }
    CountingBlock block;
    try {
        korvan::plot::LoadPropertiesFromFile(t, Path("fussy.txt"), block);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Error Loading Properties - limit below zero");
    }
    // The update block is closed even when the failure comes from the component's own setter.
    EXPECT_EQ(block.ended, block.begun);
}

} // namespace
