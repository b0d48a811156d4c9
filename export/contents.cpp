/*
 * Fills the contents sheet and hands out the chapter numbers in one pass over the chapter table.
 * Unticked rows use up no number, so the numbers run without gaps, yet they are stored by table
 * row and must be looked up by that same index. The pass also yields the ticked count, which
 * becomes the progress bar's maximum.
 */
#include "export/contents.h"

#include "chapters/chapter_table.h"
#include "export/page_frame.h"

namespace krb {

ChapterNumbers writeContents(sheet::Worksheet& sheet, Form& form) {
    sheet.setName("目 次");
    chapters::setFont(sheet, "A1:J100", kMincho);
    chapters::setRowHeight(sheet, "A1:A100", 16.5);
    chapters::align(sheet.range("I8", "I100"), chapters::HorizontalAlignment::Justify);
    setUpSinglePage(sheet);

    sheet.range("E5").setValue("    目   次");
    sheet.range("E5").font().setBold(true);

    // Entries stand two rows apart; the first chapter's row 8 stays empty when
    // it is not ticked.
    ChapterNumbers result;
    int chapterCounter = 1;
    int entryRow = 8;
    const auto table = chapterTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ChapterRow& row = table[i];
        if (!form.checked(row.box)) continue;
        const std::string number = std::to_string(chapterCounter++);
        result.number[i] = number;
        // The step comes before the write: with table rows 0 and 2 ticked the entries land on 8
        // and 10, with rows 1 and 2 on 10 and 12.
        if (i != 0) entryRow += 2;
        chapters::writeTexts(sheet, {{sheet::cellName(entryRow, "D"), number + "." + std::string(row.title)},
                                     {sheet::cellName(entryRow, "I"), "P" + number}});
        ++result.tickedCount;
    }

    form.setProgressMaximum(result.tickedCount);
    form.setProgressPosition(0);
    form.setVisible("ProgressBar3", true);

    paintBand(sheet, form, "J1", "J48");
    return result;
}

}  // namespace krb
