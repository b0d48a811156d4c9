// 主要資材メーカーリスト: one row per main material of the job, named in
// column B; the maker and the agent's company, contact person and telephone
// are left for the user. The ruled table ends at row 25, or under the last
// material when more than sixteen are listed.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

constexpr int kFirstMaterialRow = 10, kLastTableRow = 25;

struct Material {
    Condition when;
    std::string_view text;
    std::string_view kind = {};  // a kind field whose choice follows the text, "無し" adding nothing
};

// Boxes whose installations are wired: they list cables, and with the
// lightning rod they list conduit.
const Condition kWired = anyTicked({"CheckBox13", "CheckBox14", "CheckBox17", "CheckBox21", "CheckBox30",
                                    "CheckBox31", "CheckBox32", "CheckBox33", "CheckBox34", "CheckBox35",
                                    "CheckBox36", "CheckBox37", "CheckBox38", "CheckBox39", "CheckBox40"});

const Material kMaterials[] = {
    {ticked("CheckBox4"), " 気中開閉器"},
    {ticked("CheckBox5"), " 受変電設備"},
    {ticked("CheckBox11"), " 発電機設備"},
    {ticked("CheckBox12"), " 蓄電池設備"},
    {(ticked("CheckBox17") && (ticked("CheckBox18") || ticked("CheckBox19"))) || ticked("CheckBox30") ||
         ticked("CheckBox31"),
     " 照明器具"},
    {(ticked("CheckBox17") && (ticked("CheckBox18") || ticked("CheckBox20"))) || ticked("CheckBox32"), " 配線器具"},
    {ticked("CheckBox21"), " 自火報設備"},
    {ticked("CheckBox22") && textIsNot("ComboBox58", kNone), " ガス漏れ警報器設備"},
    {ticked("CheckBox29") && textIsNot("ComboBox59", kNone), " 非常警報器"},
    {ticked("CheckBox34"), " 放送設備"},
    {ticked("CheckBox35"), " 時計設備"},
    {ticked("CheckBox36"), " TV共調設備"},
    {ticked("CheckBox38"), " 表示設備", "ComboBox82"},
    {ticked("CheckBox39"), " 防犯設備", "ComboBox84"},
    {ticked("CheckBox40"), " ｲﾝﾀｰﾎﾝ設備"},
    {ticked("CheckBox41"), " 避雷針設備"},
    {kWired, " 電線・ケーブル"},
    {kWired || ticked("CheckBox41"), " 電 線 管"},
};

// Columns B to F of the rows the materials take when every one is listed:
// their texts shrink to fit.
std::string materialRows() {
    return sheet::rangeName(kFirstMaterialRow, "B", kFirstMaterialRow + int(std::size(kMaterials)) - 1, "F");
}

// The row the table's ruling ends on: row 25, or the last material's row
// when that lies below it.
int lastRuledRow(const Form& form) {
    const auto listed = std::count_if(std::begin(kMaterials), std::end(kMaterials),
                                      [&form](const Material& material) { return material.when(form); });
    return std::max(kLastTableRow, kFirstMaterialRow - 1 + int(listed));
}

void drawTable(const Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    writeCentredTexts(sheet, {{"B7", "品名"}, {"C7", "メーカー"}, {"D7", "代理店"}});
    for (std::string_view merged : {"B7:B8", "C7:C8", "D7:F7"}) sheet.range(merged).setMergeCells(true);
    writeTexts(sheet, {{"D8", "会社名"}, {"E8", "担当者"}, {"F8", "連絡先"}});

    const std::string last = std::to_string(lastRuledRow(chapter.form));
    drawRuledTable(sheet, {.headerLines = "B7:F7", .body = "B8:F" + last, .rowLine = kPlainLine,
                           .columnLines = "C7:F" + last});
    drawEdge(sheet, "B9:F9", Edge::Top, kFrameLine);  // under the header
    drawEdge(sheet, "D8:F8", Edge::Top, kPlainLine);  // under 代理店
}

std::string materialText(const Form& form, const Material& material) {
    std::string text(material.text);
    if (!material.kind.empty() && form.text(material.kind) != kNone) text += form.text(material.kind);
    return text;
}

void writeMaterials(const Chapter& chapter) {
    RunningRow r(chapter.sheet, kFirstMaterialRow - 1);
    for (const Material& material : kMaterials) {
        if (!material.when(chapter.form)) continue;
        r.nextRow({{"B", materialText(chapter.form, material)}});
    }
}

}  // namespace

void writeMainMaterials(Chapter& chapter) {
    setUpPage(chapter, {.body = "A1:J100",
                        .typeface = kMincho,
                        .rowHeights = {{"A1:A7", 16.5}, {"A8:A9", 30}, {"A10:A100", 38}},
                        .formats = {{"B8:F9", HorizontalAlignment::Center},
                                    {.range = materialRows(), .shrinkToFit = true}},
                        .columnBreak = "H1",
                        .columns = {{1, 1, 6}, {2, 4, 16}, {5, 5, 11}, {6, 6, 19}, {7, 7, 1}},
                        .textRuns = {"B6:G6"}});  // the site line
    writeTitle(chapter, "B4");
    writeSiteLine(chapter, "B6");
    drawTable(chapter);
    writeMaterials(chapter);
    align(chapter.sheet.range("B10:F100"), HorizontalAlignment::Justify);
}

}  // namespace krb::chapters
