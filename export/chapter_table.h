// The chapter table: the seventeen chapters in document order, each with its
// selection box, its title and the writer of its sheet.
#pragma once

#include <span>
#include <string_view>

#include "export/chapter.h"

namespace krb {

struct ChapterRow {
    std::string_view box;    // the selection box that ticks the chapter
    std::string_view title;  // fixed; not the box's caption
    ChapterWriter writer;    // writes the whole sheet, its name and tail included
    // A chapter without a writer yet gets its sheet name and this tail only.
    ChapterTail pendingTail;
};

std::span<const ChapterRow> chapterTable();

}  // namespace krb
