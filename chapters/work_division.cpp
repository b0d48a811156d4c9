// 工事区分確認表: which party carries each work of the job, a 〇 under
// 建築工事, 電気工事, 設備工事 or 施主工事. First the installations chosen for
// the job, all electrical; after one empty row, the works between the trades.
#include <stdexcept>
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"
#include "inputs/registry.h"

namespace krb::chapters {
namespace {

constexpr std::string_view kMark = "〇";

// Section 1: a ticked box lists its caption followed by the suffix.
struct Installation {
    std::string_view box, suffix;
};
constexpr Installation kInstallations[] = {
    {"CheckBox4", ""},          {"CheckBox5", "工事"},      {"CheckBox11", "工事"},     {"CheckBox12", "工事"},
    {"CheckBox13", "工事"},     {"CheckBox14", "工事"},     {"CheckBox17", "工事"},     {"CheckBox21", "工事"},
    {"CheckBox22", "設備工事"}, {"CheckBox29", "設備工事"}, {"CheckBox30", "設備工事"}, {"CheckBox31", "設備工事"},
    {"CheckBox32", "設備工事"}, {"CheckBox33", "工事"},     {"CheckBox34", "工事"},     {"CheckBox35", "工事"},
    {"CheckBox36", "工事"},     {"CheckBox37", "工事"},     {"CheckBox38", "工事"},     {"CheckBox39", "工事"},
    {"CheckBox40", "工事"},     {"CheckBox41", "工事"},
};

// Section 2: the works between the trades, marked in the column of the party
// that carries them, some in red.
enum class MarkColour { Default, Red };
struct InterfaceWork {
    std::string_view text;
    Condition when;
    std::string_view column;
    MarkColour colour;
};
const InterfaceWork kInterfaceWorks[] = {
    {"梁鉄筋の開口補強", always(), "E", MarkColour::Red},
    {"天井下地の開口補強", always(), "D", MarkColour::Red},
    {"照明器具の天井ボード開口", always(), "E", MarkColour::Default},
    {"受変電設備の基礎工事", ticked("CheckBox5"), "D", MarkColour::Red},
    {"発電機設備の基礎工事", ticked("CheckBox11"), "D", MarkColour::Red},
    {"外灯設備の基礎工事", ticked("CheckBox17") && ticked("CheckBox19"), "E", MarkColour::Default},
    {"動力設備の電源接続工事", ticked("CheckBox14") && ticked("CheckBox15"), "E", MarkColour::Default},
    {"シャッター等の設置", always(), "D", MarkColour::Red},
    {"空調機器の搬入設置", always(), "F", MarkColour::Default},
    {"電力引込に伴う手続申請", always(), "E", MarkColour::Default},
    {"電話引込に伴う手続申請", always(), "G", MarkColour::Default},
    {"ＣＡＴＶ引込に伴う手続申請", always(), "G", MarkColour::Default},
};

// The caption of a box as the screen shows it.
std::string caption(std::string_view box) {
    const Control* control = findControl(box);
    if (!control) throw std::out_of_range("no box " + std::string(box));
    return control->label;
}

void drawTable(sheet::Worksheet& sheet) {
    writeCentredTexts(sheet, {{"B7", "No."}, {"C7", "工事項目 / 工事内容"}, {"D7", "建築工事"},
                              {"E7", "電気工事"}, {"F7", "設備工事"}, {"G7", "施主工事"}});
    drawRuledTable(sheet, {.headerLines = "B7:G8", .body = "B9:G45", .rowLine = kHairLine, .columnLines = "B7:G45"});
    align(sheet.range("C9:C100"), HorizontalAlignment::Justify);
}

// The item number in B and the work in C of row r.
void writeItem(RunningRow& r, int number, std::string work) {
    r.write({{"B", std::to_string(number)}, {"C", std::move(work)}});
}

void writeItems(const Chapter& chapter) {
    RunningRow r(chapter.sheet, 8);
    int number = 0;  // runs on across the empty row between the sections
    for (const Installation& installation : kInstallations) {
        if (!chapter.form.checked(installation.box)) continue;
        r.skipRows(1);
        writeItem(r, ++number, caption(installation.box) + std::string(installation.suffix));
        r.write({{"E", std::string(kMark)}});
    }

    r.skipRows(1);
    for (const InterfaceWork& work : kInterfaceWorks) {
        if (!work.when(chapter.form)) continue;
        r.skipRows(1);
        writeItem(r, ++number, std::string(work.text));
        const sheet::Range mark = chapter.sheet.range(r.cell(work.column));
        if (work.colour == MarkColour::Red) mark.font().setColorIndex(ColorIndex::Red);
        mark.setValue(kMark);
    }
}

}  // namespace

void writeWorkDivision(Chapter& chapter) {
    setUpPage(chapter, {.body = "A1:J100",
                        .typeface = kMincho,
                        .rowHeights = {{"A1:A100", 16.5}, {"A7", 28.5}},
                        .formats = {{"B8:B100", HorizontalAlignment::Center},
                                    {"B8:G8", HorizontalAlignment::Center},
                                    {"D8:F100", HorizontalAlignment::Center}},
                        .columnBreak = "I1",
                        .columns = {{1, 1, 6}, {2, 2, 4}, {3, 3, 36}, {4, 7, 9}, {8, 8, 1}},
                        .textRuns = {"B6:H6"}});  // the site line
    writeTitle(chapter, "B4");
    writeSiteLine(chapter, "B6");
    drawTable(chapter.sheet);
    writeItems(chapter);
}

}  // namespace krb::chapters
