// The table of contents: the second sheet of every exported workbook, and the
// moment the chapter numbers are handed out.
#pragma once

#include <array>
#include <string>

#include "sheet/sheet.h"
#include "inputs/form.h"

namespace krb {

// What the contents hand to the run: the chapter number of every row of the
// chapter table (empty for an unticked row) and the number of ticked rows.
struct ChapterNumbers {
    std::array<std::string, 17> number;
    int tickedCount = 0;
};

// Writes the contents on the sheet; resets ProgressBar3 to the ticked count
// before the colour band.
ChapterNumbers writeContents(sheet::Worksheet& sheet, Form& form);

}  // namespace krb
