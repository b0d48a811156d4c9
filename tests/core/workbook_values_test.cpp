// Reading of addresses, typed entries, number formats and formulas.
#include <gtest/gtest.h>

#include "workbook/address.h"
#include "workbook/engine.h"
#include "workbook/formula.h"
#include "workbook/number_format.h"
#include "workbook/palette.h"
#include "workbook/serial_date.h"
#include "workbook/typed_value.h"

namespace krb::workbook {
namespace {

using sheet::Area;

// An Area holds row before column, the reverse of how an address is written: "k1" becomes {1, 11,
// 1, 11}, and a single cell has both corners equal. Letters count in either case and the $ signs
// are dropped. "AA10:ab12" starts at column 27, as AA is 1 * 26 + 1.
TEST(WorkbookAddress, ParsesCellsAndAreas) {
    struct Case {
        const char* text;
        Area area;
    } cases[] = {
        {"A1", {1, 1, 1, 1}},
        {"k1", {1, 11, 1, 11}},
        {"A1:J50", {1, 1, 50, 10}},
        {"J50:A1", {1, 1, 50, 10}},  // corners in any order
        {"$C$15", {15, 3, 15, 3}},
        {"xfd1048576", {1048576, 16384, 1048576, 16384}},
        {"AA10:ab12", {10, 27, 12, 28}},
    };
    // The expected areas run from top-left to bottom-right, so "J50:A1" has to come out with its
    // corners swapped to equal "A1:J50".
    for (const auto& c : cases) EXPECT_EQ(parseAddress(c.text), c.area) << c.text;
}

// The near misses matter most here: XFE is column 16385 and row 1048577 is one past the last, so
// both limits are tested just outside. A row takes no leading zero, blanks are not trimmed, a
// full-width letter is no column, and a row number too long for an integer has to be refused, not
// wrapped round to a valid row.
TEST(WorkbookAddress, RejectsWhatIsNotAnAddress) {
    for (const char* text : {"", "A", "1", "A0", "XFE1", "A1048577", "A01", "A1:", ":A1", "A1:B2:C3", "A 1",
                             " A1", "A1 ", "Ａ1", "A-1", "AAAA1", "A99999999999999999999"})
        EXPECT_THROW(parseAddress(text), sheet::SheetError) << text;
}

// Column letters count in base 26 without a zero digit, so the risky values are those where the
// name grows or the first letter changes: 26 is Z and 27 AA, 52 is AZ and 53 BA, 702 is ZZ and 703
// AAA. 16384, XFD, is the last column.
TEST(WorkbookAddress, NamesColumnsBothWays) {
    for (int column : {1, 26, 27, 52, 53, 702, 703, 16384})
        EXPECT_EQ(columnNumber(columnLetters(column)), column);
    // A fixed name as well, since two conversions wrong in the same way would still pass the round
    // trip: 68 is 2 * 26 + 16, so B then P.
    EXPECT_EQ(columnLetters(68), "BP");
    // Row first, then column, in the order Area uses.
    EXPECT_EQ(cellName(15, 3), "C15");
}

using K = TypedEntry::Kind;

// What a typed text becomes; a text keeps exactly what was typed.
struct TypedCase {
    // The input, and for entries that are not numbers also the expected text, byte for byte.
    const char* typed;
    K kind;
    // A date is a Number too, holding its day serial; text rows expect 0.
    double number;
    // The number format the entry brings along, empty when it brings none: "1,000" asks for
    // "#,##0", while "123" leaves the format open.
    const char* format;
};

// Taking the array by reference lets N be deduced, so a table can gain rows without a count to
// keep in step.
template <std::size_t N>
void expectReadAsTyped(const TypedCase (&cases)[N]) {
    for (const auto& c : cases) {
        TypedEntry e = readAsTyped(c.typed);
        EXPECT_EQ(e.kind, c.kind) << c.typed;
        // Compared within a few units in the last place, since a value such as 0.06 for "6%" has
        // no exact binary form and may differ slightly by how it was computed.
        EXPECT_DOUBLE_EQ(e.number, c.number) << c.typed;
        EXPECT_EQ(e.format, c.format) << c.typed;
        // The text is checked for non-numbers alone; what a numeric entry leaves in that member is
        // not fixed by these tests.
        if (c.kind != K::Number) {
            EXPECT_EQ(e.text, c.typed);
        }
    }
}

// Thousands separators must stand in groups of three, so "1,000" is a number and "1,00" is text.
// The format keeps what was typed: decimals turn "#,##0" into "#,##0.00", and "2020/5" counts as
// the first of the month, serial 43952, but shows year and month. A date missing from the calendar
// becomes text and raises no error.
TEST(WorkbookTypedValue, ReadsEntriesAsAJapaneseSpreadsheetDoes) {
    const TypedCase cases[] = {
        {"123", K::Number, 123, ""},
        {"-1.5", K::Number, -1.5, ""},
        {"+7", K::Number, 7, ""},
        {"1,000", K::Number, 1000, "#,##0"},
        {"12,345,678.25", K::Number, 12345678.25, "#,##0.00"},
        {"6%", K::Number, 0.06, "0%"},
        {"12.5%", K::Number, 0.125, "0.0%"},
        {"2020/5/1", K::Number, 43952, "yyyy/m/d"},
        {"2020-5-1", K::Number, 43952, "yyyy/m/d"},
        {"2020/05/01", K::Number, 43952, "yyyy/m/d"},
        {"1900/1/1", K::Number, 1, "yyyy/m/d"},
        {"1900/3/1", K::Number, 61, "yyyy/m/d"},
        {"2020/5", K::Number, 43952, "yyyy\"年\"m\"月\""},
        {"2020年5月1日", K::Number, 43952, "yyyy\"年\"m\"月\"d\"日\""},
        {"2020年5月", K::Number, 43952, "yyyy\"年\"m\"月\""},
        // text exactly as given
        {"1,00", K::Text, 0, ""},
        {"1,0000", K::Text, 0, ""},
        {",100", K::Text, 0, ""},
        {"\t5", K::Text, 0, ""},
        {"2020/2/30", K::Text, 0, ""},
        {"2020/13/1", K::Text, 0, ""},
        {"20/5/1", K::Text, 0, ""},
        {"2020/5/1/2", K::Text, 0, ""},
        {"1899/12/31", K::Text, 0, ""},
        {"1900/2/29", K::Text, 0, ""},  // the spreadsheet's serial 60 is no day of the calendar
        {"2020年", K::Text, 0, ""},
        {"2020年5月1日着工", K::Text, 0, ""},
        {"2020年2月30日", K::Text, 0, ""},
        {"%", K::Text, 0, ""},
        {"-", K::Text, 0, ""},
        // what the application would take for a formula, as after an apostrophe
        {"=A1", K::Text, 0, ""},
        {"=== 注意 ===", K::Text, 0, ""},
        {"=HYPERLINK(\"http://e.invalid\",\"x\")", K::Text, 0, ""},
        {"+81-3-1234", K::Text, 0, ""},
        {"-A1", K::Text, 0, ""},
        {"-2020/5/1", K::Text, 0, ""},
        {"@SUM(A1)", K::Text, 0, ""},
        {"@", K::Text, 0, ""},
        {"'123", K::Text, 0, ""},  // a user's apostrophe is part of the text
        {"", K::Text, 0, ""},
        {"　工事項目 ", K::Text, 0, ""},
    };
    expectReadAsTyped(cases);
}

// As typed with the input method in full-width mode, a number with blanks
// around, in exponent form or a date with an era name: what the Japanese spreadsheet reads as a
// number or date; and the texts that stay text exactly as typed.
TEST(WorkbookTypedValue, ReadsValuesTypedTheJapaneseWay) {
    // The characters between the numbers are quoted so that the format shows them literally. The
    // format follows the way of writing, not the era: an era date written with these characters
    // gets this one, and one with "." or "/" gets "yyyy/m/d".
    constexpr const char* kKanji = "yyyy\"年\"m\"月\"d\"日\"";
    // For dates without a day, which take the serial of the first of the month: "令和6年8月" gives
    // 45505, the same as "令和6年8月1日".
    constexpr const char* kYearMonth = "yyyy\"年\"m\"月\"";
    const TypedCase cases[] = {
        // full-width digits, signs, points and separators
        {"２５００", K::Number, 2500, ""},
        {"２，５００", K::Number, 2500, "#,##0"},
        {"－１．５", K::Number, -1.5, ""},
        {"＋７", K::Number, 7, ""},
        {"１２．５％", K::Number, 0.125, "0.0%"},
        {"２０２０／５／１", K::Number, 43952, "yyyy/m/d"},
        {"２０２０年５月１日", K::Number, 43952, kKanji},
        // blanks around a value, half- and full-width
        {" 2500 ", K::Number, 2500, ""},
        {"　２５００　", K::Number, 2500, ""},
        {"1.5E3 ", K::Number, 1500, "0.00E+00"},
        // exponent forms
        {"1.5E3", K::Number, 1500, "0.00E+00"},
        {"1.5e-3", K::Number, 0.0015, "0.00E+00"},
        {"-2E+10", K::Number, -2e10, "0.00E+00"},
        {"１．５Ｅ３", K::Number, 1500, "0.00E+00"},
        // era dates: name or letter, 年月日, "." or "/", 元年
        {"令和6年8月1日", K::Number, 45505, kKanji},
        {"令和６年８月１日", K::Number, 45505, kKanji},
        {"R6.8.1", K::Number, 45505, "yyyy/m/d"},
        {"R6/8/1", K::Number, 45505, "yyyy/m/d"},
        {"r6.8.1", K::Number, 45505, "yyyy/m/d"},
        {"Ｒ６．８．１", K::Number, 45505, "yyyy/m/d"},
        {"令和6.8.1", K::Number, 45505, "yyyy/m/d"},
        {"令和6年8月", K::Number, 45505, kYearMonth},
        {"H31.4.30", K::Number, 43585, "yyyy/m/d"},
        {"平成31年4月30日", K::Number, 43585, kKanji},
        {"令和元年5月1日", K::Number, 43586, kKanji},
        {"平成元年1月8日", K::Number, 32516, kKanji},
        {"S64.1.7", K::Number, 32515, "yyyy/m/d"},
        {"昭和元年12月25日", K::Number, 9856, kKanji},
        {"大正元年7月30日", K::Number, 4595, kKanji},
        {"M45.7.29", K::Number, 4594, "yyyy/m/d"},
        {"明治33年1月1日", K::Number, 1, kKanji},  // 1900/1/1, the first day of the scale
        // texts, exactly as typed
        {"２５００㎡", K::Text, 0, ""},
        {"第２期", K::Text, 0, ""},
        {"2 500", K::Text, 0, ""},
        {"１，２３", K::Text, 0, ""},
        {"1.5E", K::Text, 0, ""},
        {"E3", K::Text, 0, ""},
        {"1,500E3", K::Text, 0, ""},
        {"1E400", K::Text, 0, ""},
        {"1.5E3%", K::Text, 0, ""},
        {"＝Ａ１", K::Text, 0, ""},
        {"平成32年1月1日", K::Text, 0, ""},
        {"令和0年5月1日", K::Text, 0, ""},
        {"平成31年5月1日", K::Text, 0, ""},
        {"平成元年1月7日", K::Text, 0, ""},
        {"昭和64年1月8日", K::Text, 0, ""},
        {"大正元年7月29日", K::Text, 0, ""},
        {"明治32年12月31日", K::Text, 0, ""},  // before the sheet's first day
        {"H32.1.1", K::Text, 0, ""},
        {"R6.8", K::Text, 0, ""},
        {"R元.5.1", K::Text, 0, ""},
        {"令和6年2月30日", K::Text, 0, ""},
        {"令和100年1月1日", K::Text, 0, ""},
        {"令和 6年8月1日", K::Text, 0, ""},
        {"X6.8.1", K::Text, 0, ""},
        {"R6-8-1", K::Text, 0, ""},
        {"RR6.8.1", K::Text, 0, ""},
        {"令和6年8月1日着工", K::Text, 0, ""},
        {"  2020年5月1日 ", K::Text, 0, ""},  // blanks around a date keep it text
        {" R6.8.1", K::Text, 0, ""},
    };
    // The era rows pin each changeover to the day. 平成 ends at 43585 and 令和 begins at 43586; 昭和
    // ends at 32515 and 平成 begins at 32516; 明治 ends at 4594 and 大正 begins at 4595. A date outside
    // its named era stays text, even though the day itself exists: "平成31年5月1日" is one day too
    // late.
    expectReadAsTyped(cases);
}

// Both directions are tested, because they differ at one point: serialDate accepts serial 60, but
// dateSerial has no date that yields it.
TEST(WorkbookDates, SerialScaleIsTheSpreadsheets1900System) {
    struct Case {
        int year, month, day;
        double serial;
    };
    // February 28 is 59 and March 1 is 61, so the serials skip one number there. Every later date
    // carries that extra day, which 2024/2/29 checks far from the gap.
    const Case cases[] = {
        {1900, 1, 1, 1}, {1900, 2, 28, 59}, {1900, 3, 1, 61}, {2024, 2, 29, 45351},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(dateSerial(c.year, c.month, c.day), c.serial);
        auto d = serialDate(c.serial);
        // An assertion that ends the test, as the next line dereferences the result.
        ASSERT_TRUE(d);
        // Packs the date into one number to compare all three parts at once: 2024/2/29 becomes
        // 20240229.
        EXPECT_EQ(d->year * 10000 + d->month * 100 + d->day, c.year * 10000 + c.month * 100 + c.day);
    }
    // Serial 60 is the spreadsheet's 1900/2/29; no calendar date maps to it.
    auto leap = serialDate(60);
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->month * 100 + leap->day, 229);
    // An impossible date gives an empty result, not an exception, and so does a day before the
    // scale begins.
    EXPECT_FALSE(dateSerial(1900, 2, 29));
    EXPECT_FALSE(dateSerial(2023, 2, 29));
    EXPECT_FALSE(dateSerial(1899, 12, 31));
    // This count is one less than that of WEEKDAY in a formula: Saturday is 6 here, while WEEKDAY
    // gives 7 for the same day 0.
    EXPECT_EQ(serialWeekday(43952), 5);  // 2020/5/1 was a Friday
    EXPECT_EQ(serialWeekday(0), 6);      // day 0 a Saturday
}

// Halves round away from zero, so -1234.5 shows as -1,235. A second section after ";" formats
// negative numbers and replaces the minus sign: -5 under "0;(0)" shows (5). An empty format,
// "General" and "G/標準" mean the same: digits are cut to a readable length, which hides the binary
// error of 0.1 + 0.2, and a large number turns to exponent form.
TEST(WorkbookNumberFormat, ShowsNumbersAsTheFormatSays) {
    struct Case {
        double value;
        const char* format;
        const char* shown;
    } cases[] = {
        {43952, "d", "1"},
        {43961, "d", "10"},
        {43952, "yyyy", "2020"},
        {43952, "yyyy/M/D", "2020/5/1"},
        {43952, "yyyy/m/d", "2020/5/1"},
        {43952, "m/d", "5/1"},
        {43952, "yyyy\"年\"m\"月\"", "2020年5月"},
        {43952, "mm/dd aaa", "05/01 金"},
        {1234567, "#,##0", "1,234,567"},
        {-1234.5, "#,##0", "-1,235"},
        {999, "#,##0", "999"},
        {0, "#,##0", "0"},
        {0.06, "0%", "6%"},
        {0.125, "0.0%", "12.5%"},
        {3.14159, "0.00", "3.14"},
        {5, "0\"件\"", "5件"},
        {-5, "0;(0)", "(5)"},
        {1000, "", "1000"},
        {1000, "G/標準", "1000"},
        {0.1 + 0.2, "General", "0.3"},
        {1.0 / 3, "", "0.333333333"},
        {123456789012.0, "", "1.23457E+11"},
        {1500, "0.00E+00", "1.50E+03"},
        {0.0015, "0.00E+00", "1.50E-03"},
        {-2e10, "0.00E+00", "-2.00E+10"},
        {1e100, "0.0E+00", "1.0E+100"},
        {-0.5, "", "-0.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.format), c.shown) << c.format;
}

// A saved file needs the language-neutral code, so the local name "G/標準" becomes "General" and
// date letters become small. Quoted parts are literal text and must keep their case.
TEST(WorkbookNumberFormat, SavesValidFormatCodes) {
    EXPECT_EQ(fileFormatCode("yyyy/M/D"), "yyyy/m/d");
    EXPECT_EQ(fileFormatCode("d"), "d");
    EXPECT_EQ(fileFormatCode("#,##0"), "#,##0");
    EXPECT_EQ(fileFormatCode("G/標準"), "General");
    EXPECT_EQ(fileFormatCode("yyyy\"年D\""), "yyyy\"年D\"");  // quoted text kept
    // An unclosed quote is refused when the format is checked.
    EXPECT_THROW(checkFormat("0\"件"), sheet::SheetError);
}

// The colours the sheets name are the palette's colours of those names.
TEST(WorkbookPalette, HasTheStandardFiftySixColours) {
    using sheet::ColorIndex;
    // The colour is written 0xRRGGBB, so Red is 0xFF0000 and Blue 0x0000FF.
    struct Case {
        ColorIndex index;
        std::uint32_t rgb;
    } cases[] = {{ColorIndex(1), 0x000000},        {ColorIndex::White, 0xFFFFFF},      {ColorIndex::Red, 0xFF0000},
                 {ColorIndex::Blue, 0x0000FF},     {ColorIndex::Green, 0x008000},      {ColorIndex::Teal, 0x008080},
                 {ColorIndex::Grey, 0xC0C0C0},     {ColorIndex::Ivory, 0xFFFFCC},      {ColorIndex::IceBlue, 0xCCCCFF},
                 {ColorIndex::LightGreen, 0xCCFFCC}, {ColorIndex::LightYellow, 0xFFFF99}, {ColorIndex::Tan, 0xFFCC99},
                 {ColorIndex(56), 0x333333}};
    for (const auto& c : cases) EXPECT_EQ(paletteColor(c.index), c.rgb) << int(c.index);
    // Valid indexes run from 1 to 56. Index 0, which stands for automatic or no fill in a style,
    // has no palette colour, so callers must handle an empty result.
    for (int index : {-1, 0, 57}) EXPECT_FALSE(paletteColor(ColorIndex(index))) << index;
}

// The cases share one sheet and one formula cell, B2, which each case overwrites. Errors are
// values shown in the cell and pass through the functions around them, as in WEEKDAY(1/0); an
// argument CHOOSE does not pick has no effect, so CHOOSE(1,"a",1/0) still gives "a".
TEST(WorkbookFormula, EvaluatesTheFormulasTheSheetsWrite) {
    auto app = createApplication();
    auto& ws = app->workbooksAdd().worksheets(1);
    // WEEKDAY's second argument moves the start of the week. This Sunday is 1 when the week starts
    // on Sunday, 7 when it starts on Monday (2 or 11), 6 when Monday counts as 0 (3), and 2 when
    // it starts on Saturday (16).
    ws.range("C4").setValue(sheet::CellDate{2020, 5, 3});  // a Sunday
    ws.range("A1").setValue("abc");
    // Given as text but read as a typed entry, so the cell holds the number 12 and A2*2+1 makes
    // 25.
    ws.range("A2").setValue("12");
    const std::string weekday = "=CHOOSE(WEEKDAY(C4,1),\"日\",\"月\",\"火\",\"水\",\"木\",\"金\",\"土\")";
    struct Case {
        std::string formula, shown;
    } cases[] = {
        {weekday, "日"},
        {"=WEEKDAY(C4)", "1"},
        {"=WEEKDAY(C4,2)", "7"},
        {"=WEEKDAY(C4,3)", "6"},
        {"=WEEKDAY(C4,11)", "7"},
        {"=WEEKDAY(C4,16)", "2"},
        {"=WEEKDAY(1/0)", "#DIV/0!"},
        {"=CHOOSE(1,\"a\",1/0)", "a"},
        {"=weekday(c4, 1)", "1"},
        {"=WEEKDAY(\"2020/5/4\")", "2"},
        {"=WEEKDAY(Z99)", "7"},  // an empty cell is day 0, a Saturday
        {"=WEEKDAY(A1)", "#VALUE!"},
        {"=WEEKDAY(C4,9)", "#NUM!"},
        {"=CHOOSE(2,\"a\",\"b\")", "b"},
        {"=CHOOSE(3,\"a\",\"b\")", "#VALUE!"},
        {"=A1", "abc"},
        {"=A2*2+1", "25"},
        {"=(1+2)*-3", "-9"},
        {"=1/0", "#DIV/0!"},
        {"=A1&\"\"\"x\"", "abc\"x"},
        {"=Z99", "0"},
        {"=NOSUCHFUNC(1)", "#NAME?"},
        {"=CHOOSE(NOSUCHFUNC(1),1)", "#NAME?"},
        {"=nosuchname", "#NAME?"},
        {"=3.5", "3.5"},
    };
    for (const auto& c : cases) {
        ws.range("B2").setFormula(c.formula);
        // An unknown function or name is accepted by setFormula and shows up here as #NAME?,
        // unlike bad syntax, which throws on setting.
        EXPECT_EQ(ws.range("B2").value(), c.shown) << c.formula;
    }
}

TEST(WorkbookFormula, RefersToCellsWrittenLaterAndSurvivesCycles) {
    auto app = createApplication();
    auto& ws = app->workbooksAdd().worksheets(1);
    // D4 is still empty at this point, so a result fixed now would be that of day 0; the value
    // read below must follow the date written afterwards.
    ws.range("D5").setFormula("=CHOOSE(WEEKDAY(D4,1),\"日\",\"月\",\"火\",\"水\",\"木\",\"金\",\"土\")");
    ws.range("D4").setValue(sheet::CellDate{2020, 5, 2});
    EXPECT_EQ(ws.range("D5").value(), "土");
    // A1 and B1 refer to each other. The test asks that reading ends without an exception; it does
    // not fix what the cell shows.
    ws.range("A1").setFormula("=B1");
    ws.range("B1").setFormula("=A1+1");
    EXPECT_NO_THROW(ws.range("A1").value());
}

// Formulas of one shape share their expression, and each still reads the
// cells around its own; a fixed part makes another shape.
TEST(WorkbookFormula, OneShapeIsReadOnceAndEvaluatedPerCell) {
    auto app = createApplication();
    auto& ws = app->workbooksAdd().worksheets(1);
    // Shared expressions cannot be seen through the sheet's own interface, so the stored cells are
    // looked at directly.
    const auto& view = inspect(ws);
    ws.range("C4").setValue("1");
    ws.range("D4").setValue("10");
    ws.range("A9").setValue("100");
    const struct {
        const char *at, *formula, *shown;
    } cells[] = {{"C5", "=C4*2", "2"},    {"D5", "=D4*2", "20"},  {"E5", "=$C4*2", "2"},
                 {"F5", "=C$4*2", "2"},   {"C6", "=C5+A9", "102"}, {"D6", "=$A$9", "100"}};
    // All formulas are set before any is read, so a cell that shared an expression wrongly would
    // show its neighbour's result. C6 also builds on another formula: C5 is 1 * 2, plus 100 from
    // A9 makes 102.
    for (const auto& c : cells) ws.range(c.at).setFormula(c.formula);
    for (const auto& c : cells) EXPECT_EQ(ws.range(c.at).value(), c.shown) << c.at;
    // cell takes row, then column, so these are C5 and D5. Both refer to the cell one row up in
    // their own column, which makes them one shape although their texts differ.
    EXPECT_EQ(view.cell(5, 3)->formula, view.cell(5, 4)->formula);
    // C5 and E5 both read C4 and show 2, but $C4 fixes the column, so sharing cannot be judged by
    // the result.
    EXPECT_NE(view.cell(5, 3)->formula, view.cell(5, 5)->formula);
    // $C4 fixes the column and C$4 the row; which part is fixed belongs to the shape too.
    EXPECT_NE(view.cell(5, 5)->formula, view.cell(5, 6)->formula);
}

TEST(WorkbookFormula, RejectsMalformedFormulas) {
    for (const char* f : {"=", "=(1", "=1+", "=\"abc", "=CHOOSE(1,", "=WEEKDAY()", "=WEEKDAY(1,2,3)", "=1 2", "=#"})
        EXPECT_THROW(normalizeFormula(f), sheet::SheetError) << f;
    // Nesting has a limit, for parentheses and for repeated minus signs alike. Without it, a
    // reader that calls itself for each level could exhaust the stack and end the process. Twenty
    // levels must still pass.
    EXPECT_THROW(normalizeFormula("=" + std::string(100000, '(') + "1" + std::string(100000, ')')), sheet::SheetError);
    EXPECT_THROW(normalizeFormula("=" + std::string(100000, '-') + "1"), sheet::SheetError);
    EXPECT_NO_THROW(normalizeFormula("=" + std::string(20, '(') + "1" + std::string(20, ')')));
    EXPECT_THROW(normalizeFormula("=ABCD1", 0, 1), sheet::SheetError);  // no column, moved or not
    // Function names and references are put in capitals, while the quoted "a" keeps its case.
    EXPECT_EQ(normalizeFormula("=choose(weekday(c4,1),\"a\")"), "=CHOOSE(WEEKDAY(C4,1),\"a\")");
}

// The formula is written as for the top-left cell, and each other cell gets it moved by its
// distance from there. From B1 to C2 is one row down and one column right, so A1 becomes B2, A$1
// becomes B$1, $A1 becomes $A2, and $A$1 stays.
TEST(WorkbookFormula, OneFormulaIntoARangeMovesRelativeReferences) {
    auto app = createApplication();
    auto& ws = app->workbooksAdd().worksheets(1);
    const auto& view = inspect(ws);
    ws.range("A1:A2").setValue("5");
    ws.range("B1:C2").setFormula("=A1+$A$1*A$1+$A1");
    EXPECT_EQ(view.cell(1, 2)->text, "=A1+$A$1*A$1+$A1");
    EXPECT_EQ(view.cell(2, 3)->text, "=B2+$A$1*B$1+$A2");
    EXPECT_EQ(ws.range("B2").value(), "35");   // 5 + 5*5 + 5
    // B1 and B2 both come to 35, which is where the two 35s come from: C2 adds B2, $A$1 times B1,
    // and A2.
    EXPECT_EQ(ws.range("C2").value(), "215");  // 35 + 5*35 + 5
    // XFE lies past the last column, so the formula is refused as written, before any move.
    EXPECT_THROW(ws.range("XFD1:XFD2").setFormula("=XFD1+XFE1"), sheet::SheetError);
    ws.range("D1:E1").setFormula("=a1&\"A1\"&weekday(a$1)");  // typed in small letters; a text stays
    EXPECT_EQ(view.cell(1, 5)->text, "=B1&\"A1\"&WEEKDAY(B$1)");
    // A reference moved off the sheet in the last cell refuses the whole range.
    EXPECT_THROW(ws.range("XFC3:XFD3").setFormula("=XFD1"), sheet::SheetError);
    // XFC3 is the first cell of the range and its formula alone would be valid. That it has no
    // cell shows that nothing is written until every move has been checked.
    EXPECT_EQ(view.cell(3, 16383), nullptr);
    // A1 is the corner of the sheet, so a move by -1 leaves it.
    EXPECT_THROW(normalizeFormula("=A1", -1, 0), sheet::SheetError);
    EXPECT_EQ(normalizeFormula("=\"A1\"&A1", 1, 1), "=\"A1\"&B2");  // texts stay
}

}  // namespace
}  // namespace krb::workbook
