// What every chapter sheet writer is given, and the frame pieces they share:
// the colour number, the colour band and the chapter tail.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "export/sheet.h"
#include "inputs/form.h"

namespace krb {

// The two typefaces the document is set in.
inline constexpr std::string_view kMincho = "ＭＳ 明朝";
inline constexpr std::string_view kPMincho = "ＭＳ Ｐ明朝";

struct Chapter {
    Form& form;
    sheet::Worksheet& sheet;
    std::string number;  // the chapter number handed out by the contents ("1", "2", ...)
    int sheetIndex = 0;  // index of the chapter sheet in the workbook
};

using ChapterWriter = void (*)(Chapter&);

// A number typed into a field, read as the spreadsheet's integer conversion
// does: leading blanks, an optional sign, decimal digits and nothing after
// them, within int. Throws sheet::SheetError otherwise.
int integerValue(std::string_view text);

// The colour number: the text of ComboBox10 as a decimal integer, read now.
// Throws sheet::SheetError when it is not one.
int colourNumber(const Form& form);

// Colour band: the range painted with the colour number.
void paintBand(sheet::Worksheet& sheet, const Form& form, std::string_view first, std::string_view last);

// The usual chapter tail: progress position := the sheet index; the band
// over bandFirst:bandLast, then over each of bandRepeats (the first row of a
// further page, as "A49:K49"); white font on whiteFirst:whiteLast; the label
// cell := labelPrefix + chapter number (labelPrefix is the run of blanks and "P").
struct ChapterTail {
    std::string_view bandFirst, bandLast;
    std::string_view whiteFirst, whiteLast;
    std::string_view labelCell;
    std::string_view labelPrefix;
    std::array<std::string_view, 2> bandRepeats{};  // unused ones empty
};
void writeChapterTail(Chapter& chapter, const ChapterTail& tail);

}  // namespace krb
