// The chapter table: the seventeen chapters in document order, each with its
// selection box, its title, the writer of its sheet and its tail.
#pragma once

#include <span>
#include <string_view>

#include "chapters/chapter.h"

namespace krb {

struct ChapterRow {
    std::string_view box;    // the selection box that ticks the chapter
    std::string_view title;  // fixed; not the box's caption
    ChapterWriter writer;    // writes the whole sheet, its name and tail included
    ChapterTail tail;        // band, white font and page label of the sheet
};

std::span<const ChapterRow> chapterTable();

// The row of the chapter ticked by `box`; throws std::out_of_range for a box
// that ticks none.
const ChapterRow& chapterRow(std::string_view box);

// Writes the chapter of `row` on `sheet` as chapter `number`, the sheet being
// the workbook's sheet number `sheetIndex`.
void writeChapter(const ChapterRow& row, Form& form, sheet::Worksheet& sheet, std::string number, int sheetIndex);

}  // namespace krb
