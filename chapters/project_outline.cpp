// 工事概要: the job as labelled lines, a heading in column C and its value in
// column E: the project, the parties with their responsible persons, the kind
// of work and period, and the building's use, structure, floor area and
// height.
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

// A heading and the input on its row; for a party, the line of its person
// on the row under it, written only when the person's field holds a name.
struct LabelledLine {
    int row;
    std::string_view heading, field;
    std::string_view personLabel = {}, personField = {};
};

constexpr LabelledLine kLabelledLines[] = {
    {8, "     【 工事名称 】", "Edit55"},
    {10, "     【 工事場所 】", "Edit59"},
    {12, "     【 発 注 者  】", "Edit63", "    【 監督者：", "Edit177"},
    {15, "     【 設計監理 】", "Edit65", "    【 設計監理者：", "Edit178"},
    {18, "     【 元請業者 】", "Edit61", "    【 現場代理人：", "Edit176"},
    {21, "     【 施工業者 】", "Edit1", "    【 現場代理人：", "Edit12"},
    {24, "     【 工事種別 】", "Edit122"},
};

void writeLine(sheet::Worksheet& sheet, int row, std::string_view heading, const std::string& value) {
    writeTexts(sheet, {{sheet::cellName(row, "C"), std::string(heading)}, {sheet::cellName(row, "E"), value}});
}

void writeLabelledLine(const Chapter& chapter, const LabelledLine& line) {
    writeLine(chapter.sheet, line.row, line.heading, chapter.text(line.field));
    if (line.personField.empty()) return;
    if (const std::string& person = chapter.text(line.personField); !person.empty())
        chapter.sheet.range(sheet::cellName(line.row + 1, "E")).setValue(std::string(line.personLabel) + person + " 】");
}

// The structure, the floors above ground, and the basement floors unless
// their field holds exactly "0".
std::string structureAndFloors(const Chapter& chapter) {
    std::string text = chapter.text("ComboBox15") + "   " + "地上 " + chapter.text("Edit110") + " 階";
    if (chapter.text("Edit109") != "0") text += " / 地下 " + chapter.text("Edit109") + " 階";
    return text;
}

// A quantity, right-aligned, with its unit beside it. The "1,000" written
// first gives the cell the thousands-separator format that a number typed
// over it is shown in; a text that is no number stays as typed.
void writeQuantity(const Chapter& chapter, int row, std::string_view heading, std::string_view field,
                   std::string_view unit) {
    sheet::Worksheet& sheet = chapter.sheet;
    sheet.range(sheet::cellName(row, "C")).setValue(heading);
    sheet::Range value = sheet.range(sheet::cellName(row, "E"));
    align(value, HorizontalAlignment::Right);
    value.setValue("1,000");
    value.setValue(chapter.text(field));
    sheet.range(sheet::cellName(row, "F")).setValue(unit);
}

}  // namespace

void writeProjectOutline(Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    setUpPage(chapter, {.body = "A1:J50",
                        .rowHeights = {{"A1:A50", 16.5}},
                        .centring = Centring::AfterMargins,
                        .columnBreak = "K1",
                        .columns = {{1, 1, 6}, {2, 9, 8}, {10, 10, 16}},
                        .textRuns = {"E8:J30", "E32", "E34"}});
    writeTitle(chapter);

    for (const LabelledLine& line : kLabelledLines) writeLabelledLine(chapter, line);
    writeLine(sheet, 26, "     【 工事期間 】", chapter.text("Edit84") + "～" + chapter.text("Edit85"));
    writeLine(sheet, 28, "     【 建物用途 】", chapter.text("Edit108"));
    writeLine(sheet, 30, "     【 規模構造 】", structureAndFloors(chapter));
    writeQuantity(chapter, 32, "     【 延床面積 】", "Edit111", "㎡");
    writeQuantity(chapter, 34, "     【 建物高さ 】", "ComboBox16", "ｍ");

}

}  // namespace krb::chapters
