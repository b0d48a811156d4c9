// The equipment outline sheet's body, read back cell by cell from the
// embedded spreadsheet: which lines each installation writes, on which rows,
// and where the next block starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chapters/outline_rows.h"
#include "inputs/form.h"
#include "tests/core/chapter_fixture.h"
#include "tests/core/export_recording_sheet.h"
#include "workbook/engine.h"

namespace krb {
namespace {

using Body = std::map<std::string, std::string>;  // cell address -> shown text
using testing::Settings;
using testing::operator+;

// Passed to writeChapter as the sheet's index, and it is also the position ProgressBar3 is
// expected to show after an installation list is written, so the progress test compares against
// this same constant.
constexpr int kSheetIndex = 8;

// The boxes that each open an installation block of their own, 22 in number like the headings of
// the full job. The numbers left out, such as CheckBox6 to CheckBox10 or CheckBox18 to CheckBox20,
// are choices inside a block. only() does not untick those, so a case that depends on one has to
// set it itself.
const std::vector<std::string> kInstallationBoxes = {
    "CheckBox4",  "CheckBox5",  "CheckBox11", "CheckBox12", "CheckBox13", "CheckBox14", "CheckBox17", "CheckBox21",
    "CheckBox22", "CheckBox29", "CheckBox30", "CheckBox31", "CheckBox32", "CheckBox33", "CheckBox34", "CheckBox35",
    "CheckBox36", "CheckBox37", "CheckBox38", "CheckBox39", "CheckBox40", "CheckBox41"};

// Each field holds its own name, so a line shows which field went where.
Settings ownNames(std::initializer_list<const char*> fields) {
    // A field given its own name turns up as that name in the output: ComboBox22 set to
    // "ComboBox22" is expected as "開  閉  器: ComboBox22". Swapping two fields in the writer
    // therefore changes the text of a cell and fails the comparison.
    Settings settings;
    for (const char* field : fields) settings.emplace_back(field, field);
    return settings;
}

// Fixture for tests that look at the finished sheet. A test picks its input with only(), calls
// write() once the form is complete, then reads the result through body() or straight from the
// sheet. GoogleTest builds a new fixture object for every test, so no ticks or cells carry over
// from one case to the next.
class EquipmentOutline : public ::testing::Test {
protected:
    void SetUp() override {
        // The form is created first because only() and the tests change its fields afterwards, and
        // whatever they leave alone keeps the value it has from here.
        form.FormCreate({2020, 5, 1}, "/tmp/kanrobe");
        sheet = &application->workbooksAdd().worksheets(1);
    }

    // Only the given installations ticked, on top of the design defaults.
    void only(const std::vector<std::string>& boxes, const Settings& settings) {
        // The order of these four steps matters. Clearing comes first, then the requested boxes,
        // and the settings last so that they have the final word. That is how a case with an empty
        // box list can still tick CheckBox1 or CheckBox80 through its settings. Clearing after the
        // settings would wipe such blocks out again.
        for (const std::string& box : kInstallationBoxes) form.setChecked(box, false);
        for (const TradeBlock& block : tradeBlocks()) form.setChecked(block.box, false);
        for (const std::string& box : boxes) form.setChecked(box, true);
        testing::apply(form, settings);
    }

    // Writes the chapter chosen by CheckBox44 with the number "3", which comes back in the title
    // "3.設備概要" and in the page mark "P3". The form is read at this point, so fields have to be set
    // before the call.
    void write() {
        testing::writeChapter("CheckBox44", form, *sheet, "3", kSheetIndex);
    }

    // Every written cell of the body (columns C to I from row 6).
    Body body(int lastRow = 300) const {
        // Empty cells are left out of the map, so comparing two bodies checks both directions: a
        // missing line fails, and so does a stray extra one. The title in B5 and anything in
        // column J lie outside the scan and need checks of their own, as do rows after lastRow.
        Body cells;
        for (int row = 6; row <= lastRow; ++row)
            for (char column = 'C'; column <= 'I'; ++column) {
                // A char plus a std::string joins them as text, so 'C' and row 8 give "C8". The
                // keys sort as text too, which puts "C10" before "C8"; this has no effect on
                // comparing whole maps.
                const std::string at = column + std::to_string(row);
                if (std::string shown = sheet->range(at).value(); !shown.empty()) cells[at] = shown;
            }
        return cells;
    }

    Form form;
    // Owns the workbook that the raw sheet pointer below refers to, so it has to live as long as
    // that pointer is used. The pointer stays null until SetUp has added the workbook.
    std::unique_ptr<sheet::Application> application = workbook::createApplication();
    sheet::Worksheet* sheet = nullptr;
};

// The two checks differ only for a single blank, half-width or full-width: isEmptyChoice accepts
// it, isNoneOrEmpty does not. Two blanks, or "無し" with a blank before or after it, count as a real
// choice for both. The body cases further down rely on this difference, for example when a speaker
// of type " " still gets a line.
TEST(EmptyChoice, ExactTextsOnlyNoTrimming) {
    const struct {
        std::string text;
        bool emptyChoice, noneOrEmpty;
    } cases[] = {
        {"無し", true, true},      {"", true, true},          {" ", true, false},       {"　", true, false},
        {"無し ", false, false},   {"  ", false, false},      {"　　", false, false},   {" 無し", false, false},
        {"なし", false, false},    {"有り", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chapters::outline::isEmptyChoice(c.text), c.emptyChoice) << "'" << c.text << "'";
        EXPECT_EQ(chapters::outline::isNoneOrEmpty(c.text), c.noneOrEmpty) << "'" << c.text << "'";
    }
}

// One form state and the complete body it must produce. The boxes are ticked first and the
// settings applied over them, and expected has to name every non-empty cell in the range that
// body() scans.
struct BodyCase {
    const char* name;
    std::vector<std::string> boxes;
    Settings settings;
    Body expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter,
// so a failure names the case instead of dumping the bytes of the struct.
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }
// The name becomes part of the test's name, so within one instantiation it must be unique and
// consist of ASCII letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<BodyCase>& info) { return info.param.name; }

// Deriving from the fixture as well as the parameter interface lets the TEST_P body use only(),
// write() and body() next to GetParam(). The instantiations below all feed the one test that
// follows.
class OutlineBody : public EquipmentOutline, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(OutlineBody, WritesExactlyTheseCells) {
    only(GetParam().boxes, GetParam().settings);
    write();
    EXPECT_EQ(body(), GetParam().expected);
}

// ComboBox17, the supply voltage, is left out on purpose of these shared values because each case
// supplies its own. These constants are built from one another at namespace scope, which works
// because objects in one source file are initialised in the order they are defined; kHighVoltage
// must stay below this one.
const Settings kServiceFields = ownNames({"ComboBox21", "ComboBox22"}) +
                                Settings{{"ComboBox18", "60Hz"}, {"ComboBox20", "1回線"}};
const Settings kHighVoltage = kServiceFields + Settings{{"RadioButton24", "1"}};
const Settings kLowVoltage = kServiceFields + Settings{{"RadioButton25", "1"}};

// The voltage text is matched exactly: "3φ3W  6,600V" has two blanks, and with only one the E8
// line is missing while the rows below stay put. Low voltage has no switch line, so row 9 is empty
// and the method stays on row 10. With "無し" the method moves up to row 9 and the substation begins
// at 9 + 3 = 12. That last case lists CheckBox5 before CheckBox4 and still expects the service
// entrance first, so the order of ticking does not matter.
INSTANTIATE_TEST_SUITE_P(ServiceEntrance, OutlineBody, ::testing::Values(
    BodyCase{"high_voltage", {"CheckBox4"}, kHighVoltage + Settings{{"ComboBox17", "3φ3W  6,600V"}},
             {{"C8", "【引込工事】"}, {"E8", "高圧受電 : 3φ3W  6,600V"}, {"I8", "60Hz   1回線"},
              {"E9", "開  閉  器: ComboBox22"}, {"E10", "引込方式 : ComboBox21"}}},
    BodyCase{"extra_high_voltage", {"CheckBox4"}, kHighVoltage + Settings{{"ComboBox17", "3φ3W  33,000V"}},
             {{"C8", "【引込工事】"}, {"E8", "特別高圧受電 : 3φ3W  33,000V"}, {"I8", "60Hz   1回線"},
              {"E9", "開  閉  器: ComboBox22"}, {"E10", "引込方式 : ComboBox21"}}},
    BodyCase{"high_voltage_unknown_voltage_leaves_E_empty", {"CheckBox4"},
             kHighVoltage + Settings{{"ComboBox17", "3φ3W 6,600V"}},
             {{"C8", "【引込工事】"}, {"I8", "60Hz   1回線"},
              {"E9", "開  閉  器: ComboBox22"}, {"E10", "引込方式 : ComboBox21"}}},
    BodyCase{"low_voltage_leaves_a_row_empty", {"CheckBox4"}, kLowVoltage + Settings{{"ComboBox17", "1φ3W 100/200V"}},
             {{"C8", "【引込工事】"}, {"E8", "低圧受電(電灯) : 1φ3W 100/200V"}, {"I8", "60Hz   1回線"},
              {"E10", "引込方式 : ComboBox21"}}},
    BodyCase{"low_voltage_none_moves_method_up", {"CheckBox5", "CheckBox4"},
             kLowVoltage + Settings{{"ComboBox17", "無し"}, {"CheckBox6", "0"}, {"CheckBox7", "0"},
                                    {"CheckBox8", "0"}, {"CheckBox9", "0"}} +
                 ownNames({"ComboBox23", "ComboBox24", "ComboBox31", "ComboBox25", "ComboBox26", "ComboBox29",
                           "ComboBox30"}),
             {{"C8", "【引込工事】"}, {"E9", "引込方式 : ComboBox21"},
              // the substation follows three rows on; no relay ticked leaves its row empty
              {"C12", "【受変電設備】"}, {"E12", "設置場所 : ComboBox23 設置"}, {"E13", "形  　　式 : ComboBox24"},
              {"E14", "遮 断 機  : ComboBox31"}, {"E16", "変 圧 器  : 【電灯】 ComboBox25"},
              {"E17", "変 圧 器  : 【動力】 ComboBox26"},
              {"E18", "進相ｺﾝﾃﾞﾝｻ :  ComboBox29 [ ﾘｱｸﾄﾙ :  ComboBox30 ]"}}}), caseName);

// The substation's relay line alone (row 11), for each set of ticked boxes.
struct RelayCase {
    Settings boxes;
    std::string line;  // "" when the row stays empty
};

// The substation stands alone here, so its heading is on row 8, the relay line on row 11 and the
// first transformer line on row 12.
class RelayLine : public EquipmentOutline, public ::testing::WithParamInterface<RelayCase> {};

TEST_P(RelayLine, JoinsTickedRelaysAndOther) {
    // The five relay boxes are switched off first and the case's own boxes added behind them, so
    // the later value for the same box has to win. Without the zeros a default left by the design
    // could add a relay to the line.
    only({"CheckBox5"}, Settings{{"CheckBox6", "0"}, {"CheckBox7", "0"}, {"CheckBox8", "0"}, {"CheckBox9", "0"},
                                 {"CheckBox10", "0"}} + GetParam().boxes);
    write();
    EXPECT_EQ(sheet->range("E11").value(), GetParam().line);
    // rfind with position 0 can only match at the very start, which makes this a test for a
    // prefix. It shows that row 12 keeps its line even when row 11 is left empty.
    EXPECT_EQ(sheet->range("E12").value().rfind("変 圧 器  : 【電灯】 ", 0), 0u) << "transformer lines stay put";
}

// Relay names follow the order of their boxes, and CheckBox10 adds " 他 " only behind at least one
// named relay. Ticked alone it leaves the row empty, just as no tick at all does.
INSTANTIATE_TEST_SUITE_P(Substation, RelayLine, ::testing::Values(
    RelayCase{{{"CheckBox6", "1"}}, "保護装置 : 【OCR】"},
    RelayCase{{{"CheckBox6", "1"}, {"CheckBox7", "1"}, {"CheckBox8", "1"}, {"CheckBox9", "1"}},
              "保護装置 : 【OCR】【GR】【UVR】【OVR】"},
    RelayCase{{{"CheckBox7", "1"}, {"CheckBox9", "1"}, {"CheckBox10", "1"}}, "保護装置 : 【GR】【OVR】 他 "},
    RelayCase{{{"CheckBox10", "1"}}, ""},
    RelayCase{{}, ""}));

// The speed is entered with its thousands separator and expected unchanged, as "1,500rpm". The
// tank size in Edit140 is left to the cases because it decides whether H11 is written at all.
const Settings kGeneratorFields =
    ownNames({"ComboBox33", "ComboBox34", "ComboBox32", "ComboBox35", "ComboBox36", "ComboBox37", "ComboBox38",
              "ComboBox39"}) +
    Settings{{"Edit139", "1,500"}};

// Odd-numbered boxes belong to general power and even-numbered ones to emergency power, so the two
// lists are interleaved. Only the first and the last capacity are filled: 15 must appear beside
// ComboBox49 and 7.5 beside ComboBox54, while the four lines between them show no capacity. A
// shift by one field would put a number on the wrong line.
const Settings kPowerFields =
    ownNames({"ComboBox49", "ComboBox50", "ComboBox51", "ComboBox52", "ComboBox53", "ComboBox54"}) +
    Settings{{"Edit141", "15"}, {"Edit142", ""}, {"Edit143", ""}, {"Edit144", ""}, {"Edit145", ""}, {"Edit146", "7.5"}};

// Sub-items are numbered by what is present, not by kind: emergency power is "2)" on row 12 after
// general power, but "1)" on row 9 when it stands alone. A sub-heading shares its row with the
// first of its three lines. With neither sub-item the power block is a bare heading on row 8, and
// the next block still begins three rows later, on row 11.
INSTANTIATE_TEST_SUITE_P(GeneratorAndPower, OutlineBody, ::testing::Values(
    BodyCase{"standard_generator_with_tank", {"CheckBox11"},
             kGeneratorFields + Settings{{"RadioButton26", "1"}, {"Edit140", "950"}},
             {{"C8", "【発電機設備】"}, {"E8", "定格出力 : 【ComboBox33】 KVA"},
              {"E9", "電　　　圧 : ComboBox34  , 周波数 : ComboBox32  , 極数 : ComboBox35"},
              {"E10", "型　　　式 : ComboBox36 , 冷却方式 : ComboBox37  , 燃料 : ComboBox38"},
              {"E11", "   　　  　    回転数 : 1,500rpm"}, {"H11", ", タンク容量 : 950ﾘｯﾄﾙ"},
              {"E12", "騒 音 値  : ComboBox39"}}},
    BodyCase{"emergency_generator_without_tank", {"CheckBox11"},
             kGeneratorFields + Settings{{"RadioButton27", "1"}, {"Edit140", ""}},
             {{"C8", "【非常用発電機設備】"}, {"E8", "定格出力 : 【ComboBox33】 KVA"},
              {"E9", "電　　　圧 : ComboBox34  , 周波数 : ComboBox32  , 極数 : ComboBox35"},
              {"E10", "型　　　式 : ComboBox36 , 冷却方式 : ComboBox37  , 燃料 : ComboBox38"},
              {"E11", "   　　  　    回転数 : 1,500rpm"}, {"E12", "騒 音 値  : ComboBox39"}}},
    BodyCase{"power_without_sub_items_stands_alone", {"CheckBox14", "CheckBox22"},
             Settings{{"CheckBox15", "0"}, {"CheckBox16", "0"}, {"ComboBox58", "ComboBox58"}},
             {{"C8", "【動力設備】"}, {"C11", "【ガス漏れ警報機】"}, {"E11", "検  知  器  : ComboBox58"}}},
    BodyCase{"power_both_sub_items_numbered", {"CheckBox14"},
             kPowerFields + Settings{{"CheckBox15", "1"}, {"CheckBox16", "1"}},
             {{"C8", "【動力設備】"},
              {"C9", "        1) 一般動力"}, {"E9", "空調動力 :"}, {"F9", " 電圧 ComboBox49  : 容量 【15Kw】"},
              {"E10", "衛生動力 :"}, {"F10", " 電圧 ComboBox51 "},
              {"E11", "そ の 他 :"}, {"F11", " 電圧 ComboBox53 "},
              {"C12", "        2) 非常動力"}, {"E12", "空調動力 :"}, {"F12", " 電圧 ComboBox50 "},
              {"E13", "衛生動力 :"}, {"F13", " 電圧 ComboBox52 "},
              {"E14", "そ の 他 :"}, {"F14", " 電圧 ComboBox54  : 容量 【7.5Kw】"}}},
    BodyCase{"emergency_power_alone_is_number_one", {"CheckBox14"},
             kPowerFields + Settings{{"CheckBox15", "0"}, {"CheckBox16", "1"}},
             {{"C8", "【動力設備】"},
              {"C9", "        1) 非常動力"}, {"E9", "空調動力 :"}, {"F9", " 電圧 ComboBox50 "},
              {"E10", "衛生動力 :"}, {"F10", " 電圧 ComboBox52 "},
              {"E11", "そ の 他 :"}, {"F11", " 電圧 ComboBox54  : 容量 【7.5Kw】"}}}), caseName);

// Count and capacity are independent. With Edit162 empty and Edit159 at 12, F9 stays empty while
// G9 still shows the unit and "容量 【12Kw】"; with 40 and no capacity the line is just "40" and "台".
// Outlets take number 1 when both lighting groups are off. In the second case the nine capacity
// and count fields not at issue are blank or distinct, so 9 must land on the outdoor line of row
// 14.
INSTANTIATE_TEST_SUITE_P(Lighting, OutlineBody, ::testing::Values(
    BodyCase{"outlets_only_empty_count_with_capacity", {"CheckBox17"},
             Settings{{"CheckBox18", "0"}, {"CheckBox19", "0"}, {"CheckBox20", "1"}, {"Edit162", ""},
                      {"Edit159", "12"}, {"Edit163", "40"}, {"Edit160", ""}, {"Edit164", "6"}, {"Edit161", "1.5"}},
             {{"C8", "【電灯コンセント設備】"},
              {"C9", "        1) コンセント"}, {"E9", "壁ｺﾝｾﾝﾄ  :"}, {"G9", "台   : 容量 【12Kw】"},
              {"E10", "床ｺﾝｾﾝﾄ  :"}, {"F10", "40"}, {"G10", "台"},
              {"E11", "屋外ｺﾝｾﾝﾄ:"}, {"F11", "6"}, {"G11", "台   : 容量 【1.5Kw】"}}},
    BodyCase{"indoor_and_outdoor_numbered", {"CheckBox17"},
             Settings{{"CheckBox18", "1"}, {"CheckBox19", "1"}, {"CheckBox20", "0"}} +
                 Settings{{"Edit150", "1"}, {"Edit151", "2"}, {"Edit152", "3"}, {"Edit156", "4"}, {"Edit157", "5"},
                          {"Edit158", "6"}, {"Edit147", ""}, {"Edit148", ""}, {"Edit149", ""}, {"Edit153", ""},
                          {"Edit154", ""}, {"Edit155", "9"}},
             {{"C8", "【電灯コンセント設備】"},
              {"C9", "        1) 屋内照明"}, {"E9", "LED照明  :"}, {"F9", "1"}, {"G9", "台"},
              {"E10", "水 銀 灯 :"}, {"F10", "2"}, {"G10", "台"}, {"E11", "そ の 他 :"}, {"F11", "3"}, {"G11", "台"},
              {"C12", "        2) 屋外照明"}, {"E12", "LED照明  :"}, {"F12", "4"}, {"G12", "台"},
              {"E13", "水 銀 灯 :"}, {"F13", "5"}, {"G13", "台"},
              {"E14", "そ の 他 :"}, {"F14", "6"}, {"G14", "台   : 容量 【9Kw】"}}}), caseName);

// Edit165 is filled although CheckBox28 is off, so a case that leaves the box unticked also shows
// that the free text is not printed by itself. Cases switch boxes on by appending a second value
// for the same name, which has to override the zero given here.
const Settings kFireAlarmFields = ownNames({"ComboBox55", "ComboBox56"}) +
    Settings{{"CheckBox23", "0"}, {"CheckBox24", "0"}, {"CheckBox25", "0"}, {"CheckBox26", "0"},
             {"CheckBox27", "0"}, {"CheckBox28", "0"}, {"Edit165", "排煙窓"}};

// Skipped parts are treated differently from block to block. Gas leak and emergency alarm vanish
// without using rows when their choice is "無し", empty or one blank, but two blanks count as a
// choice and give the exit signs an almost bare line. Emergency lighting with neither type writes
// no heading yet still moves the next block from row 8 to row 11, and with only the second type
// its line stays on row 9. CheckBox28 with empty text adds no smoke control line, so the gas block
// follows at 8 + 3 = 11.
INSTANTIATE_TEST_SUITE_P(FireSafety, OutlineBody, ::testing::Values(
    BodyCase{"fire_alarm_every_smoke_control_item", {"CheckBox21"},
             kFireAlarmFields + Settings{{"ComboBox57", "ComboBox57"}, {"CheckBox23", "1"}, {"CheckBox24", "1"},
                                         {"CheckBox25", "1"}, {"CheckBox26", "1"}, {"CheckBox27", "1"},
                                         {"CheckBox28", "1"}},
             {{"C8", "【自火報設備】"}, {"E8", "受  信  機  : ComboBox55   ComboBox56"},
              {"E9", "副受信機　 : ComboBox57"},
              {"E10", "防排煙設備:  /防火戸 /防火シャッター /防火ダンパ /防炎垂れ壁 /排煙口 /排煙窓"}}},
    BodyCase{"smoke_vent_box_prints_itself", {"CheckBox21"},
             kFireAlarmFields + Settings{{"ComboBox57", "無し"}, {"CheckBox27", "1"}},
             {{"C8", "【自火報設備】"}, {"E8", "受  信  機  : ComboBox55   ComboBox56"},
              {"E9", "防排煙設備:  /排煙口"}}},
    BodyCase{"other_box_adds_free_text_only_when_filled", {"CheckBox21", "CheckBox22"},
             kFireAlarmFields + Settings{{"ComboBox57", "　"}, {"CheckBox28", "1"}, {"Edit165", ""},
                                         {"ComboBox58", "無し "}},
             {{"C8", "【自火報設備】"}, {"E8", "受  信  機  : ComboBox55   ComboBox56"},
              // "無し" with a blank is a choice
              {"C11", "【ガス漏れ警報機】"}, {"E11", "検  知  器  : 無し "}}},
    BodyCase{"gas_leak_and_alarm_skipped_on_empty_choice", {"CheckBox22", "CheckBox29", "CheckBox31"},
             Settings{{"ComboBox58", " "}, {"ComboBox59", "　"}, {"ComboBox62", "  "}, {"Edit168", ""}},
             {{"C8", "【誘導灯】"}, {"E8", "仕　　　 様  :   "}}},
    BodyCase{"emergency_alarm_and_exit_signs_with_count", {"CheckBox29", "CheckBox31"},
             Settings{{"ComboBox59", "ComboBox59"}, {"ComboBox62", "ComboBox62"}, {"Edit168", "24"}},
             {{"C8", "【非常警報】"}, {"E8", "警  報  器  : ComboBox59"},
              {"C11", "【誘導灯】"}, {"E11", "仕　　　 様  : ComboBox62   : 台数 24台"}}},
    BodyCase{"emergency_lighting_both_types", {"CheckBox30", "CheckBox29"},
             Settings{{"ComboBox60", "ComboBox60"}, {"Edit166", "10"}, {"ComboBox61", "ComboBox61"},
                      {"Edit167", ""}, {"ComboBox59", "ComboBox59"}},
             {{"C8", "【非常警報】"}, {"E8", "警  報  器  : ComboBox59"},
              {"C11", "【非常照明】"}, {"E11", "仕　　　 様  : ComboBox60   : 台数 10台"},
              {"E12", "仕　　　 様  : ComboBox61"}}},
    BodyCase{"emergency_lighting_second_type_only", {"CheckBox30"},
             Settings{{"ComboBox60", "無し"}, {"ComboBox61", "ComboBox61"}, {"Edit167", "3"}},
             {{"C8", "【非常照明】"}, {"E9", "仕　　　 様  : ComboBox61   : 台数 3台"}}},
    BodyCase{"emergency_lighting_neither_still_takes_three_rows", {"CheckBox30", "CheckBox32"},
             Settings{{"ComboBox60", "無し"}, {"ComboBox61", ""}, {"ComboBox63", "ComboBox63"},
                      {"ComboBox64", "ComboBox64"}, {"Edit169", "2"}},
             {{"C11", "【非常コンセント】"}, {"E11", "設置方式   : ComboBox63"},
              {"E12", "設  置  階  :  ComboBox64      2組"}}},
    BodyCase{"emergency_outlets_without_sets", {"CheckBox32"},
             Settings{{"ComboBox63", "ComboBox63"}, {"ComboBox64", "ComboBox64"}, {"Edit169", ""}},
             {{"C8", "【非常コンセント】"}, {"E8", "設置方式   : ComboBox63"},
              {"E9", "設  置  階  :  ComboBox64"}}}), caseName);

// Holds the amplifier fields and the detail beside each speaker. The speaker types ComboBox69, 71
// and 73 are missing here because they decide which speaker lines exist, and each case chooses
// them.
const Settings kAddressFields = ownNames({"ComboBox67", "ComboBox68", "ComboBox70", "ComboBox72", "ComboBox74"});

// "ComboBox67120 W" is the field text ComboBox67 followed directly by the output "120 W", not a
// field numbered 67120. Speaker lines close up: if only the third is chosen it takes row 11, and
// with none the speaker heading goes too, so the next block starts at 9 + 3 = 12. Telephone
// differs: "無し" for the exchange keeps row 9 reserved and the next block starts on row 12, while
// "無し" for the conduit drops the whole block. In the security block a single blank counts as an
// entry and keeps its row.
INSTANTIATE_TEST_SUITE_P(WeakCurrent, OutlineBody, ::testing::Values(
    BodyCase{"telephone_with_exchange", {"CheckBox33"},
             Settings{{"ComboBox65", "ComboBox65"}, {"ComboBox66", "ComboBox66"}},
             {{"C8", "【電話設備】"}, {"E8", "引込管路   : ComboBox65"}, {"E9", "交  換  機  :  ComboBox66"}}},
    BodyCase{"telephone_empty_exchange_is_label_alone", {"CheckBox33"},
             Settings{{"ComboBox65", "ComboBox65"}, {"ComboBox66", ""}},
             {{"C8", "【電話設備】"}, {"E8", "引込管路   : ComboBox65"}, {"E9", "交  換  機  :  "}}},
    BodyCase{"telephone_no_exchange_keeps_its_row", {"CheckBox33", "CheckBox37"},
             Settings{{"ComboBox65", "ComboBox65"}, {"ComboBox66", "無し"}, {"ComboBox81", "ComboBox81"}},
             {{"C8", "【電話設備】"}, {"E8", "引込管路   : ComboBox65"},
              {"C12", "【ＣＡＴＶ設備】"}, {"E12", "受信方式 :  "}, {"F12", "ComboBox81"}}},
    BodyCase{"telephone_none_takes_no_rows", {"CheckBox33", "CheckBox37"},
             Settings{{"ComboBox65", "無し"}, {"ComboBox66", "ComboBox66"}, {"ComboBox81", "ComboBox81"}},
             {{"C8", "【ＣＡＴＶ設備】"}, {"E8", "受信方式 :  "}, {"F8", "ComboBox81"}}},
    BodyCase{"public_address_output_and_all_speakers", {"CheckBox34"},
             kAddressFields + Settings{{"Edit170", "120"}, {"ComboBox69", "天井"}, {"ComboBox71", " "},
                                       {"ComboBox73", "ホーン"}, {"Edit171", "30"}, {"Edit172", ""}, {"Edit173", "4"}},
             {{"C8", "【放送設備】"}, {"E8", "ア ン プ : "}, {"F8", "ComboBox67120 W"},
              {"E9", "形    式 :  "}, {"F9", "ComboBox68120 W"}, {"E10", "スピーカー"},
              {"E11", "     ・天井    ComboBox70    30 台"},
              {"E12", "     ・     ComboBox72    "},  // a blank type is a speaker
              {"E13", "     ・ホーン    ComboBox74    4 台"}}},
    BodyCase{"public_address_third_speaker_only", {"CheckBox34"},
             kAddressFields + Settings{{"Edit170", ""}, {"ComboBox69", "無し"}, {"ComboBox71", ""},
                                       {"ComboBox73", "ホーン"}, {"Edit173", ""}},
             {{"C8", "【放送設備】"}, {"E8", "ア ン プ : "}, {"F8", "ComboBox67"},
              {"E9", "形    式 :  "}, {"F9", "ComboBox68"}, {"E10", "スピーカー"},
              {"E11", "     ・ホーン    ComboBox74    "}}},
    BodyCase{"public_address_without_speakers_spans_two_rows", {"CheckBox34", "CheckBox38"},
             kAddressFields + Settings{{"Edit170", ""}, {"ComboBox69", "無し"}, {"ComboBox71", "無し"},
                                       {"ComboBox73", "無し"}} +
                 ownNames({"ComboBox82", "ComboBox83"}),
             {{"C8", "【放送設備】"}, {"E8", "ア ン プ : "}, {"F8", "ComboBox67"},
              {"E9", "形    式 :  "}, {"F9", "ComboBox68"},
              {"C12", "【表示設備】"}, {"E12", "受信方式 :  "}, {"F12", "ComboBox82   ComboBox83"}}},
    BodyCase{"clocks_and_television", {"CheckBox35", "CheckBox36"},
             ownNames({"ComboBox75", "ComboBox76", "ComboBox77", "ComboBox78", "ComboBox79", "ComboBox80"}) +
                 Settings{{"Edit174", "1"}, {"Edit175", ""}},
             {{"C8", "【時計設備】"}, {"E8", "種    別 :  "}, {"F8", "ComboBox75"},
              {"E9", "親  時  計  :  ComboBox76    1 台"}, {"E10", "子  時  計  :  ComboBox77    "},
              {"C13", "【ＴＶ共聴設備】"}, {"E13", "アンテナ :  "}, {"F13", "ComboBox78"},
              {"F14", "ComboBox79    ComboBox80"}}},
    BodyCase{"security_without_detection", {"CheckBox39"},
             Settings{{"ComboBox84", "ComboBox84"}, {"ComboBox85", "無し"}, {"ComboBox86", "ComboBox86"}},
             {{"C8", "【防犯設備】"}, {"E8", "侵入防止 :  "}, {"F8", "ComboBox84"},
              {"E9", "警　　報 :  "}, {"F9", "ComboBox86"}}},
    BodyCase{"security_blank_optional_rows_count", {"CheckBox39"},
             Settings{{"ComboBox84", "ComboBox84"}, {"ComboBox85", " "}, {"ComboBox86", ""}},
             {{"C8", "【防犯設備】"}, {"E8", "侵入防止 :  "}, {"F8", "ComboBox84"},
              {"E9", "侵入発見 :  "}, {"F9", " "}}},
    BodyCase{"intercom", {"CheckBox40"}, ownNames({"ComboBox87", "ComboBox88"}),
             {{"C8", "【インターホン設備】"}, {"E8", "種　　別 :  "}, {"F8", "ComboBox87"},
              {"E9", "規　　格 :  "}, {"F9", "ComboBox88"}}}), caseName);

// ComboBox91 is left out because it decides whether the second standard gets a row.
const Settings kLightningFields =
    ownNames({"ComboBox89", "ComboBox90", "ComboBox92", "ComboBox93", "ComboBox94", "ComboBox95"});

// With the second standard the three lines below it stand on rows 10 to 12; with "無し" they move up
// to rows 9 to 11. ComboBox92 is filled in both cases, so the second one also shows that it is not
// written without ComboBox91.
INSTANTIATE_TEST_SUITE_P(LightningProtection, OutlineBody, ::testing::Values(
    BodyCase{"with_second_standard", {"CheckBox41"}, kLightningFields + Settings{{"ComboBox91", "ComboBox91"}},
             {{"C8", "【避雷針設備】"}, {"E8", "規　　格 :  "}, {"F8", "ComboBox89"}, {"H8", "ComboBox90"},
              {"F9", "ComboBox91"}, {"H9", "ComboBox92"},
              {"E10", "突　　針 :  "}, {"F10", "ComboBox93"}, {"E11", "棟上導体 :  "}, {"F11", "ComboBox94"},
              {"E12", "接　　地 :  "}, {"F12", "ComboBox95"}}},
    BodyCase{"without_second_standard", {"CheckBox41"}, kLightningFields + Settings{{"ComboBox91", "無し"}},
             {{"C8", "【避雷針設備】"}, {"E8", "規　　格 :  "}, {"F8", "ComboBox89"}, {"H8", "ComboBox90"},
              {"E9", "突　　針 :  "}, {"F9", "ComboBox93"}, {"E10", "棟上導体 :  "}, {"F10", "ComboBox94"},
              {"E11", "接　　地 :  "}, {"F11", "ComboBox95"}}}), caseName);

// RadioButton2 selects the trade blocks in place of the installation list. A block takes as many
// rows as it has lines, at least one, plus one row of gap: three lines from row 8 put the next
// heading at 8 + 3 + 1 = 12, and an empty field puts it at 8 + 1 + 1 = 10. Unticked blocks use no
// rows, even with their fields filled.
INSTANTIATE_TEST_SUITE_P(TradeBlocks, OutlineBody, ::testing::Values(
    BodyCase{"blocks_one_and_three", {},
             Settings{{"RadioButton2", "1"}, {"CheckBox1", "1"}, {"Edit4", "空調設備"}, {"Memo2", "a\nb\nc"},
                      {"CheckBox2", "0"}, {"Edit5", "給排水"}, {"Memo3", "x"},
                      {"CheckBox3", "1"}, {"Edit6", "昇降機"}, {"Memo4", "p\nq"}},
             {{"C8", "【空調設備】"}, {"E8", "a\nb\nc"}, {"C12", "【昇降機】"}, {"E12", "p\nq"}}},
    BodyCase{"empty_lines_take_one_row", {},
             Settings{{"RadioButton2", "1"}, {"CheckBox1", "1"}, {"Edit4", "一"}, {"Memo2", ""},
                      {"CheckBox2", "1"}, {"Edit5", "二"}, {"Memo3", ""},
                      {"CheckBox80", "1"}, {"Edit28", "二十四"}, {"Memo25", "last"}},
             {{"C8", "【一】"}, {"C10", "【二】"}, {"C12", "【二十四】"}, {"E12", "last"}}}), caseName);

// Every installation ticked, every choice filled and every optional line
// present: the full job of three pages.
const Settings kFullJob =
    Settings{{"RadioButton24", "1"}, {"CheckBox6", "1"}, {"CheckBox15", "1"}, {"CheckBox16", "1"},
             {"CheckBox18", "1"}, {"CheckBox19", "1"}, {"CheckBox20", "1"}, {"CheckBox23", "1"}} +
    ownNames({"ComboBox57", "ComboBox58", "ComboBox59", "ComboBox60", "ComboBox61", "ComboBox62", "ComboBox63",
              "ComboBox65", "ComboBox66", "ComboBox67", "ComboBox69", "ComboBox71", "ComboBox73", "ComboBox75",
              "ComboBox78", "ComboBox81", "ComboBox82", "ComboBox84", "ComboBox85", "ComboBox86", "ComboBox87",
              "ComboBox89", "ComboBox91"});

// Heading rows add up from block to block, so one optional line lost or gained early on shifts
// everything below it. The usual step is the last line's row plus three: lighting ends on row 58
// and the fire alarm starts on 61. The rows hold only while kFullJob keeps every optional line
// present.
TEST_F(EquipmentOutline, FullJobHeadingsAndLastRow) {
    only(kInstallationBoxes, kFullJob);
    write();
    const std::pair<const char*, const char*> headings[] = {
        {"C8", "【引込工事】"},      {"C13", "【受変電設備】"},       {"C22", "【発電機設備】"},
        {"C29", "【蓄電池設備】"},   {"C35", "【幹線設備】"},         {"C40", "【動力設備】"},
        {"C49", "【電灯コンセント設備】"}, {"C61", "【自火報設備】"},  {"C66", "【ガス漏れ警報機】"},
        {"C69", "【非常警報】"},     {"C72", "【非常照明】"},         {"C76", "【誘導灯】"},
        {"C79", "【非常コンセント】"}, {"C83", "【電話設備】"},        {"C87", "【放送設備】"},
        {"C95", "【時計設備】"},     {"C100", "【ＴＶ共聴設備】"},    {"C104", "【ＣＡＴＶ設備】"},
        {"C107", "【表示設備】"},    {"C110", "【防犯設備】"},        {"C115", "【インターホン設備】"},
        {"C119", "【避雷針設備】"},
    };
    for (const auto& [cell, heading] : headings) EXPECT_EQ(sheet->range(cell).value(), heading) << cell;
    EXPECT_EQ(sheet->range("E123").value(), "接　　地 :  ");
    const Body cells = body(200);
    // Dropping the column letter leaves the row number, so "C119" gives 119. No cell between row
    // 124 and row 200 may be filled, which confirms that E123 is on the last line.
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(),
                            [](const auto& cell) { return std::stoi(cell.first.substr(1)) > 123; }),
              0);
}

// Every position the bar shows while the sheet is written.
TEST_F(EquipmentOutline, ProgressMovesOnlyWithTheInstallationList) {
    // The observer is told names only, so it reads the position from the form at the moment of the
    // call and thereby records moves in between as well as the final one.
    std::vector<int> shown;
    form.setObserver([&](std::string_view name) {
        if (name == "ProgressBar3") shown.push_back(form.progressPosition());
    });
    // Starting from 5 makes a move to 8 visible. The list is cleared afterwards because this setup
    // call may itself be reported to the observer.
    form.setProgressPosition(5);
    shown.clear();
    write();
    EXPECT_EQ(shown, std::vector<int>{kSheetIndex});

    // With the trade blocks selected the writer must not touch the bar: nothing is recorded and
    // the position is still 5.
    form.setChecked("RadioButton2", true);
    form.setProgressPosition(5);
    shown.clear();
    write();
    EXPECT_EQ(shown, std::vector<int>{});
    EXPECT_EQ(form.progressPosition(), 5);
}

TEST_F(EquipmentOutline, SheetSetUpTitleAndTail) {
    form.setText("ComboBox10", "41");
    write();
    const workbook::EngineWorksheet& ws = workbook::inspect(*sheet);
    EXPECT_EQ(ws.name(), "3.設備概要");
    EXPECT_EQ(ws.text("B5"), "3.設備概要");
    EXPECT_TRUE(ws.style("B5").bold);

    // The sheet's font covers A1:J529. K1 and A530 are the first cells beyond it to the right and
    // below, so they must still have the default font; row 530 does the same for the height.
    for (const char* cell : {"A1", "J529", "E300", "C8"}) EXPECT_EQ(ws.style(cell).fontName, "ＭＳ Ｐ明朝") << cell;
    EXPECT_EQ(ws.style("K1").fontName, workbook::kDefaultFontName);
    EXPECT_EQ(ws.style("A530").fontName, workbook::kDefaultFontName);
    for (int row : {1, 48, 529}) EXPECT_DOUBLE_EQ(ws.rowHeight(row), 16.5) << row;
    EXPECT_DOUBLE_EQ(ws.rowHeight(530), workbook::kDefaultRowHeight);

    const double widths[] = {6, 8, 7, 9, 10, 6, 8, 8, 8, 16};
    for (int column = 1; column <= 10; ++column) EXPECT_DOUBLE_EQ(ws.columnWidth(column), widths[column - 1]);

    // A page is 48 rows high, so breaks stand before rows 49, 97 and so on up to 49 + 10 × 48 =
    // 529. The vertical break before column 11 keeps column J as the last one on the page.
    EXPECT_EQ(ws.hPageBreaks(), (std::set<int>{49, 97, 145, 193, 241, 289, 337, 385, 433, 481, 529}));
    EXPECT_EQ(ws.vPageBreaks(), std::set<int>{11});
    const workbook::PageSettings& page = ws.page();
    EXPECT_EQ(std::vector<double>({page.topMargin, page.bottomMargin, page.leftMargin, page.rightMargin}),
              std::vector<double>(4, 0.0));
    EXPECT_TRUE(page.centerHorizontally);
    EXPECT_EQ(page.zoom, 100);
    EXPECT_EQ(page.paperSize, sheet::PaperSize::A4);
    EXPECT_EQ(page.orientation, sheet::Orientation::Portrait);

    // The fill of the top row comes from the number in ComboBox10, set to 41 at the start of this
    // test.
    for (const char* cell : {"A1", "E1", "J1"}) EXPECT_EQ(ws.style(cell).fillColor, sheet::ColorIndex(41)) << cell;
    EXPECT_EQ(ws.style("J1").fontColor, sheet::ColorIndex::White);
    EXPECT_EQ(ws.text("J1"), "                    P3");
}

// Line labels get ＭＳ 明朝 before their value; values and whole lines keep
// the sheet's font.
TEST_F(EquipmentOutline, LineLabelsInTheirOwnFont) {
    // Only general power is on, so its lines fill rows 9 to 11 and the public address block begins
    // on row 14. That places its speaker heading on row 16 and the single speaker line on row 17.
    only({"CheckBox14", "CheckBox34"}, kPowerFields + kAddressFields +
                                           Settings{{"CheckBox15", "1"}, {"CheckBox16", "0"}, {"ComboBox69", "天井"},
                                                    {"ComboBox71", "無し"}, {"ComboBox73", "無し"}});
    write();
    const workbook::EngineWorksheet& ws = workbook::inspect(*sheet);
    const std::pair<const char*, const char*> fonts[] = {
        {"C8", "ＭＳ Ｐ明朝"},  {"C9", "ＭＳ Ｐ明朝"},  {"E9", "ＭＳ 明朝"},    {"F9", "ＭＳ Ｐ明朝"},
        {"E11", "ＭＳ 明朝"},   {"E14", "ＭＳ 明朝"},   {"F14", "ＭＳ Ｐ明朝"}, {"E15", "ＭＳ 明朝"},
        {"E16", "ＭＳ 明朝"},   {"E17", "ＭＳ Ｐ明朝"},
    };
    // Confirms the expected layout before any font is looked at. If the rows had shifted, the
    // checks below would read the wrong cells and report misleading fonts, so the test stops here
    // instead.
    ASSERT_EQ(ws.text("E16"), "スピーカー");
    for (const auto& [cell, font] : fonts) EXPECT_EQ(ws.style(cell).fontName, font) << cell;
}

// Each block's lines stand in one top-aligned cell from E to I; blocks never
// share a merged area, also with empty lines fields.
TEST_F(EquipmentOutline, TradeBlockLinesMergedTopAligned) {
    only({}, Settings{{"RadioButton2", "1"}, {"CheckBox1", "1"}, {"Memo2", "a\nb\nc"}, {"CheckBox3", "1"},
                      {"Memo4", "p\nq"}, {"CheckBox60", "1"}, {"Memo5", ""}, {"CheckBox61", "1"}, {"Memo6", ""},
                      {"CheckBox62", "1"}, {"Memo7", "z"}});
    write();
    const workbook::EngineWorksheet& ws = workbook::inspect(*sheet);
    // An area reads top, left, bottom, right, so {8, 5, 10, 9} is E8:I10. The blocks have 3, 2, 1,
    // 1 and 1 rows with a gap of one, which gives the starts 8, 12, 15, 17 and 19. The vectors are
    // compared in order: the merges of the lines come first, those of the headings in C:D after
    // them.
    const std::vector<sheet::Area> merged = {{8, 5, 10, 9}, {12, 5, 13, 9}, {15, 5, 15, 9}, {17, 5, 17, 9},
                                             {19, 5, 19, 9}, {8, 3, 8, 4}, {12, 3, 12, 4}, {15, 3, 15, 4},
                                             {17, 3, 17, 4}, {19, 3, 19, 4}};
    EXPECT_EQ(ws.merges(), merged);
    for (const char* cell : {"E8", "E12", "E15", "E17", "E19"})
        EXPECT_EQ(ws.style(cell).verticalAlignment, sheet::VerticalAlignment::Top) << cell;
    EXPECT_EQ(ws.text("E19"), "z");
}

// Every call on the sheet, in order: the set-up, a block whose labels get
// their font before their value, a trade block merged and aligned before its
// text, the tail, and the user's texts kept on the page.
class OutlineCalls : public ::testing::Test {
protected:
    // Clears the same boxes as only() does, since this fixture has its own form and recording
    // sheet. The value 55 returns in the expected tail as the fill of A1:J1.
    void SetUp() override {
        form.FormCreate({2020, 5, 1}, "/tmp/kanrobe");
        form.setText("ComboBox10", "55");
        for (const std::string& box : kInstallationBoxes) form.setChecked(box, false);
        for (const TradeBlock& block : tradeBlocks()) form.setChecked(block.box, false);
    }
    testing::Log write() {
        testing::writeChapter("CheckBox44", form, sheet, "3", kSheetIndex);
        return testing::callsOn(log, 1);
    }

    // Declaration order matters here: members are initialised from top to bottom, app takes the
    // log, and the sheet reference is obtained from app. Moving either of them up would use a
    // member that does not exist yet.
    testing::Log log;
    Form form;
    testing::RecordingApplication app{log, 1};
    sheet::Worksheet& sheet = app.workbooksAdd().worksheets(1);
};

// Builds the full expected call list around the part a test cares about. The body goes between the
// title and the colouring of the top row, and the merges in keptOnPage go after the page mark but
// before the print area. The comparison is by sequence, so a reordering in the writer fails even
// if the finished sheet would look the same.
testing::Log withSetUpAndTail(const testing::Log& body, const testing::Log& keptOnPage) {
    testing::Log calls = {"Name 3.設備概要", "A1:J529 FontName ＭＳ Ｐ明朝", "A1:A529 RowHeight 16.5",
                          "PageSetup TopMargin 0", "PageSetup BottomMargin 0", "PageSetup RightMargin 0",
                          "PageSetup LeftMargin 0", "PageSetup CenterHorizontally 1", "K1 VPageBreak"};
    // Produces eleven breaks, from A49 to A529 in steps of 48 rows.
    for (int row = 49; row <= 529; row += 48) calls.push_back("A" + std::to_string(row) + " HPageBreak");
    const char* widths[] = {"6", "8", "7", "9", "10", "6", "8", "8", "8", "16"};
    for (int column = 1; column <= 10; ++column)
        calls.push_back("Columns(" + std::to_string(column) + ") ColumnWidth " + widths[column - 1]);
    for (const char* call : {"PageSetup Zoom 100", "PageSetup PaperSize 9", "PageSetup Orientation 1",
                             "B5 Value 3.設備概要", "B5 Bold 1"})
        calls.push_back(call);
    calls.insert(calls.end(), body.begin(), body.end());
    for (const char* call : {"A1:J1 InteriorColorIndex 55", "J1 FontColorIndex 2", "J1 Value                     P3"})
        calls.push_back(call);
    calls.insert(calls.end(), keptOnPage.begin(), keptOnPage.end());
    calls.push_back("PageSetup PrintArea A1:J529");
    return calls;
}

// The font call has to stand before the value of each label in E8, E9 and E10, while the values in
// F and the whole line in E11 have no font call. In the closing part E10 and E11 come before F8
// and F9, and their merges run through to column J.
TEST_F(OutlineCalls, PublicAddressLabelsTakeTheirFontFirst) {
    const Settings speakers = kAddressFields + Settings{{"Edit170", ""}, {"ComboBox69", "天井"}, {"ComboBox71", "無し"},
                                                        {"ComboBox73", "無し"}, {"Edit171", "2"}};
    testing::apply(form, speakers);
    form.setChecked("CheckBox34", true);
    EXPECT_EQ(write(), withSetUpAndTail({"C8 Value 【放送設備】", "E8 FontName ＭＳ 明朝", "E8 Value ア ン プ : ",
                                         "F8 Value ComboBox67", "E9 FontName ＭＳ 明朝", "E9 Value 形    式 :  ",
                                         "F9 Value ComboBox68", "E10 FontName ＭＳ 明朝", "E10 Value スピーカー",
                                         "E11 Value      ・天井    ComboBox70    2 台"},
                                        {"E10:J10 MergeCells 1", "E10:J10 ShrinkToFit 1", "E11:J11 MergeCells 1",
                                         "E11:J11 ShrinkToFit 1", "F8:J8 MergeCells 1", "F8:J8 ShrinkToFit 1",
                                         "F9:J9 MergeCells 1", "F9:J9 ShrinkToFit 1"}));
}

// Two lines of text starting on row 8 give the area E8:I9, which is merged, aligned and set to
// shrink before its text arrives in E8. The heading is merged over C8:D8 only, ending just before
// the area of the lines in column E.
TEST_F(OutlineCalls, TradeBlockMergedAndAlignedBeforeItsText) {
    const Settings block = {{"RadioButton2", "1"}, {"CheckBox3", "1"}, {"Edit6", "昇降機"}, {"Memo4", "p\nq"}};
    testing::apply(form, block);
    EXPECT_EQ(write(), withSetUpAndTail({"C8 Value 【昇降機】", "E8:I9 MergeCells 1", "E8:I9 VerticalAlignment 1",
                                         "E8:I9 ShrinkToFit 1", "E8 Value p\nq"},
                                        {"C8:D8 MergeCells 1", "C8:D8 ShrinkToFit 1"}));
}

}  // namespace
}  // namespace krb
