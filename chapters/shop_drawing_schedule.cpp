// 施工図作成予定表: the register of shop drawings, numbered E-1 to E-30, with
// columns the user fills in: title, scale, planned date, submission and
// approval. Apart from the site line it takes nothing from the job.
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

constexpr int kDrawings = 30, kFirstDrawingRow = 8;

// The ruling centres the body after the set-up justified column C, so the
// titles are centred like the other columns down to row 46.
void drawTable(sheet::Worksheet& sheet) {
    writeCentredTexts(sheet, {{"B7", "No."}, {"C7", "図面名称"}, {"D7", "縮尺"},
                              {"E7", "作成予定日"}, {"F7", "提出完了日"}, {"G7", "確認完了日"}});
    drawRuledTable(sheet, {.headerLines = "B7:G8", .body = "B9:G46", .rowLine = kHairLine, .columnLines = "C7:G46"});
}

void writeDrawingNumbers(sheet::Worksheet& sheet) {
    for (int k = 1; k <= kDrawings; ++k)
        sheet.range(sheet::cellName(kFirstDrawingRow - 1 + k, "B")).setValue("E-" + std::to_string(k));
}

}  // namespace

void writeShopDrawingSchedule(Chapter& chapter) {
    setUpPage(chapter, {.body = "A1:J100",
                        .typeface = kMincho,
                        .rowHeights = {{"A1:A100", 16.5}, {"A7", 28.5}},
                        .formats = {{"B8:G8", HorizontalAlignment::Center},
                                    {"B9:B48", HorizontalAlignment::Center},
                                    {"C9:C48", HorizontalAlignment::Justify},
                                    {"D9:G48", HorizontalAlignment::Center}},
                        .columnBreak = "I1",
                        .columns = {{1, 1, 6}, {2, 2, 5}, {3, 3, 32}, {4, 4, 5}, {5, 7, 11}, {8, 8, 2}},
                        .textRuns = {"B6:H6"}});  // the site line
    writeTitle(chapter, "B4");
    writeSiteLine(chapter, "B6");
    drawTable(chapter.sheet);
    writeDrawingNumbers(chapter.sheet);
}

}  // namespace krb::chapters
