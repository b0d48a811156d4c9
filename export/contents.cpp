#include "export/contents.h"

#include "export/chapter.h"
#include "export/chapter_table.h"
#include "export/page_frame.h"

namespace krb {

ChapterNumbers writeContents(sheet::Worksheet& sheet, Form& form) {
    sheet.setName("目 次");
    sheet.range("A1:J100").font().setName(kMincho);
    sheet.range("A1:A100").setRowHeight(16.5);
    sheet.range("I8", "I100").setHorizontalAlignment(sheet::code::kAlignJustify);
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
        if (i != 0) entryRow += 2;
        const std::string rowText = std::to_string(entryRow);
        sheet.range("D" + rowText).setValue(number + "." + std::string(row.title));
        sheet.range("I" + rowText).setValue("P" + number);
        ++result.tickedCount;
    }

    form.setProgressMaximum(result.tickedCount);
    form.setProgressPosition(0);
    form.setVisible("ProgressBar3", true);

    paintBand(sheet, form, "J1", "J48");
    return result;
}

}  // namespace krb
