/*
 * Checks the two translation tables. LanguageTables holds an English and a simplified-Chinese
 * table of lines and picks one by its Language string through CurrentTable. Translate looks a key
 * up in that table, and TranslateIn does the same lookup in any list of lines. The tests pin the
 * exact texts in each language, keys matched whatever their letter case, the first match winning,
 * and the key itself coming back when nothing matches. ReadLayout walks each table as comment
 * lines, then key and text pairs, then one closing empty line, and both tables must hold the same
 * keys.
 */
#include "ui/main/LanguageTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using korvan::LanguageTables;
using korvan::TranslateIn;

// One key with the text it must give in each table, compared exactly, so leading spaces, runs of
// spaces and symbols all count.
struct Sample {
    const char* key;
    const char* english;
    const char* simplified;
};

// Texts with leading spaces and runs of spaces, symbols, the language word
// that each table holds in the other language, and the table's last entry.
const Sample kSamples[] = {
    {"SID_FILE", "File", "文件"},
    {"SID_EXIT", "Exit", "取消"},
    {"SID_NUMBER", "Number :", "ID 位址:"},
    {"SID_INPUT_ID", " Input ID Number", " 输入 ID"},
    {"SID_IP_ADDRESS", " Input IP Address", " 输入 IP 位址"},
    {"SID_NAME", "    Name", "    名称"},
    {"SID_EQ_PARAM_TITLE",
     " PEQ       Frequency              Q                    Gain                 Type                Bypass",
     " 均衡        頻率                  Q值                 增益                 類型                 旁路"},
    {"SID_PARAM_KEY", "Frequency  ( ← / → )      Q(＋/－)     Gain (  ↑ / ↓  )",
     "频率 ( ← / → )     频宽(＋/－)     增益 (  ↑ / ↓  )"},
    {"SID_LANGUAGE", "语言", "Language"},
    {"SID_CHINESE_TRODITIONAL", "Troditional Chinese", "Troditional Chinese"},
    {"SID_ONLINE", "OnLine", "已连机"},
    {"SID_COMP", "RMS Compressor", "均值压缩器"},
    {"SID_EQ_TYPE3", "LP -6dB", "高切-6dB"},
    {"SID_UPLOAD_PRESET", "Upload preset now , please wait...", "上传预设中 , 请稍候..."},
    {"SID_NO_DEVICE", "No Device found.", "未发现USB硬件，确认进入演示模式。"},
    {"SID_INFO_ERROR_UNIT", "Unit's Type Error !!", "机台型号不符 !!"},
    {"SID_INFO_ERROR_VERSION", "Unit's Version Error !!", "硬件版本不符 !!"},
    {"SID_FACTORY_DEFAULT", "Are you Sure to Return Factory Default?", "确定要恢复机器出厂设置?"},
    // Texts of our own: a failed save, a download the link cut short.
    {"SID_INFO_ERROR_SAVE", "Save File Error !!", "储存档案错误 !!"},
    {"SID_INFO_DOWNLOAD_BROKEN", "Download Broken: Unit's Presets Incomplete !!",
     "下载中断：设备的预设不完整 !!"},
};

// Language is set again before each lookup, so each call reads the table chosen at that moment;
// the key streamed into each check names the sample that failed.
TEST(LanguageTablesTest, TranslateGivesTheExactTextInEachLanguage) {
    LanguageTables tables;
    EXPECT_EQ(tables.Language, "English");
    for (const Sample& s : kSamples) {
        tables.Language = "English";
        EXPECT_EQ(tables.Translate(s.key), s.english) << s.key;
        tables.Language = "ChineseGB";
        EXPECT_EQ(tables.Translate(s.key), s.simplified) << s.key;
    }
}

// Compares the address CurrentTable returns with each member table, so the case checks which
// object is read, not merely equal text; every language other than "ChineseGB" here, the empty
// string too, lands on the English table.
TEST(LanguageTablesTest, LanguageSelectsTheTable) {
    LanguageTables tables;
    const struct {
        const char* language;
        const TStrings* table;
    } cases[] = {
        {"English", &tables.moEnglish},
        {"ChineseGB", &tables.moSimplified},
        // No Traditional Chinese table exists: it reads the English one.
        {"ChineseBIG5", &tables.moEnglish},
        {"", &tables.moEnglish},
    };
    for (const auto& c : cases) {
        tables.Language = c.language;
        EXPECT_EQ(&tables.CurrentTable(), c.table) << c.language;
    }
}

// Four spellings of SID_FILE that differ only in letter case must give the same text in both
// tables.
TEST(LanguageTablesTest, TranslateIgnoresLetterCase) {
    LanguageTables tables;
    for (const char* key : {"sid_file", "Sid_File", "SID_file", "sId_fIlE"}) {
        tables.Language = "English";
        EXPECT_EQ(tables.Translate(key), "File") << key;
        tables.Language = "ChineseGB";
        EXPECT_EQ(tables.Translate(key), "文件") << key;
    }
}

// The lookup compares keys ignoring case and stops at the first line that matches, so "sid_a"
// finds the line SID_A before the later line sid_a and gets "first", never "second".
TEST(LanguageTablesTest, FirstMatchingLineWins) {
    TStringList table;
    table.SetText("//c\nSID_A\nfirst\nsid_a\nsecond\nSID_B\nbee\n");
    EXPECT_EQ(TranslateIn(table, "SID_A"), "first");
    EXPECT_EQ(TranslateIn(table, "sid_a"), "first");
    EXPECT_EQ(TranslateIn(table, "SID_B"), "bee");
}

// Keys short by a letter, with a space before or after, or with an extra suffix all miss, so a key
// must equal a whole line and is neither trimmed nor matched as a prefix.
TEST(LanguageTablesTest, MissingKeyGivesTheKeyItself) {
    LanguageTables tables;
    const char* missing[] = {"SID_NOT_THERE", "SID_EXI", "SID_EXIT ", " SID_EXIT", "SID_FILE_"};
    for (const char* language : {"English", "ChineseGB"}) {
        tables.Language = language;
        for (const char* key : missing)
            EXPECT_EQ(tables.Translate(key), key) << language << " '" << key << "'";
    }

    // A key on the table's last line has no text after it.
    TStringList table;
    // SID_LAST is the final line, so it has no following line to hand back and the key itself is
    // returned; an empty list returns the key too.
    table.SetText("SID_A\nfirst\nSID_LAST");
    EXPECT_EQ(TranslateIn(table, "SID_LAST"), "SID_LAST");
    TStringList empty;
    EXPECT_EQ(TranslateIn(empty, "SID_A"), "SID_A");
}

// A line is a key only if it starts with "SID_", has at least one more character, and holds
// nothing but upper-case letters, digits and underscores: "SID_A" passes, while "SID_" (size 4)
// and "sid_a" fail.
bool IsKey(const std::string& line) {
    if (line.size() <= 4 || line.compare(0, 4, "SID_") != 0)
        return false;
    return std::all_of(line.begin(), line.end(),
                       [](unsigned char c) { return std::isupper(c) || std::isdigit(c) || c == '_'; });
}

// Upper-cases byte by byte; each byte goes to toupper as unsigned char, so the bytes of the
// Chinese texts are passed as valid values.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// What ReadLayout found: the keys in table order (duplicates kept, so they can be counted later),
// the distinct texts, and the number of comment lines.
struct Layout {
    std::vector<std::string> keys;
    std::set<std::string> texts;
    int comments = 0;
};

// Walks a table line by line: comments, then key/text pairs, then the one
// empty line that closes it.
Layout ReadLayout(const TStrings& table, const char* name) {
    Layout layout;
    const int last = table.Count() - 1;
    for (int i = 0; i < last; ++i) {
        const std::string line = table[i];
        // rfind from position 0 only looks at the start, so this is a starts-with test for "//".
        if (line.rfind("//", 0) == 0) {
            ++layout.comments;
            continue;
        }
        EXPECT_TRUE(IsKey(line)) << name << " line " << i + 1 << ": '" << line << "'";
        // A key needs its text line before the closing line; without one the walk stops rather
        // than take the closing line as text.
        EXPECT_LT(i + 1, last) << name << ": key " << line << " has no text";
        if (i + 1 >= last)
            break;
        const std::string text = table[i + 1];
        EXPECT_FALSE(text.empty()) << name << " " << line;
        // A text starting with "//" would read as a comment line, so no text may start that way.
        EXPECT_NE(text.rfind("//", 0), 0u) << name << " " << line;
        layout.keys.push_back(line);
        layout.texts.insert(text);
        // Steps past the text just taken, so the next iteration starts on the line after the pair.
        ++i;
    }
    return layout;
}

// The count adds up as 53 comment lines + 138 pairs × 2 = 276 lines + 1 closing empty line = 330.
TEST(LanguageTablesTest, BothTablesHold330LinesOfCommentsAndEntries) {
    LanguageTables tables;
    std::vector<std::string> keySets[2];
    int n = 0;
    for (const TStrings* table : {&tables.moEnglish, &tables.moSimplified}) {
        const char* name = table == &tables.moEnglish ? "english" : "simplified";
        ASSERT_EQ(table->Count(), 330) << name;
        EXPECT_EQ((*table)[0], "//---------------------- Menu ------------------------") << name;
        EXPECT_EQ((*table)[329], "") << name;

        const Layout layout = ReadLayout(*table, name);
        EXPECT_EQ(layout.keys.size(), 138u) << name;
        EXPECT_EQ(layout.comments, 53) << name;

        // Each key once, and no text line equal to a key (letter case
        // ignored), so the lookup can only ever land on a key.
        std::set<std::string> unique(layout.keys.begin(), layout.keys.end());
        // The set drops repeated keys, so a key listed twice leaves the set smaller than the
        // vector.
        EXPECT_EQ(unique.size(), layout.keys.size()) << name;
        // Texts are upper-cased before the search because the lookup ignores case: a text such as
        // "sid_file" would equal the key SID_FILE.
        for (const std::string& text : layout.texts)
            EXPECT_FALSE(unique.count(Upper(text))) << name << " text '" << text << "'";

        // The set is sorted, so comparing the two vectors checks the same keys regardless of the
        // order they appear in each table.
        keySets[n++] = std::vector<std::string>(unique.begin(), unique.end());
    }
    EXPECT_EQ(keySets[0], keySets[1]);
}

} // namespace
