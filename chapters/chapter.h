// What every chapter sheet writer is given (the inputs, its worksheet, its
// number and its row of the chapter table) and the frame pieces every sheet
// of the document shares: the colour number, the colour band and the tail.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inputs/form.h"
#include "sheet/sheet.h"

namespace krb {

// The two typefaces the document is set in.
inline constexpr std::string_view kMincho = "ＭＳ 明朝";
inline constexpr std::string_view kPMincho = "ＭＳ Ｐ明朝";

// The end of a chapter sheet: the band over bandFirst:bandLast, then over
// each of bandRepeats (the first row of a further page, as "A49:K49"); white
// font on whiteFirst:whiteLast; the label cell := labelPrefix + chapter
// number (labelPrefix is the run of blanks and "P").
struct ChapterTail {
    std::string_view bandFirst, bandLast;
    std::string_view whiteFirst, whiteLast;
    std::string_view labelCell;
    std::string_view labelPrefix;
    std::array<std::string_view, 2> bandRepeats{};  // unused ones empty
};

struct Chapter {
    Form& form;
    sheet::Worksheet& sheet;
    std::string number;       // handed out by the contents ("1", "2", ...)
    int sheetIndex = 0;       // index of the chapter sheet in the workbook
    std::string_view title;   // from the chapter table
    ChapterTail tail;         // from the chapter table
    // The runs its user's texts are kept in and the area its pages print
    // (chapters::keepTextsOnPage), from its page layout.
    std::vector<std::string> textRuns = {};
    std::string printedArea = {};
    bool movesProgress = true;  // the progress bar goes to this sheet once it is written

    // number + "." + title: the sheet's name and its heading.
    std::string heading() const { return number + "." + std::string(title); }
    const std::string& text(std::string_view field) const { return form.text(field); }

    // The end every chapter sheet is given once its writer is done
    // (writeChapter). The progress bar's position := the sheet index.
    void showProgress() const;
    // Band, white font and page label, in that order.
    void writeTail() const;
};

using ChapterWriter = void (*)(Chapter&);

// A value of a named input that a sheet cannot use: a number or a date that
// is none, a colour the application refuses. what() says what is wrong with
// the value; the export run reports it with the sheet and the input's
// caption, so the user knows which field to put right.
struct InputError : sheet::SheetError {
    InputError(std::string_view input, std::string_view value, const sheet::SheetError& fault)
        : SheetError(fault.what(), fault.fault), input(input), value(value) {}
    std::string input;  // the input's name ("Edit214")
    std::string value;  // its text as it was read
};

// Runs use(text) on the text of the named input, read now. A SheetError
// raised on the way becomes an InputError that names the input and its
// text. This is how a sheet writer names the input behind a conversion:
//
//   const int tiers = integerInput(form, "ComboBox96");
//   const auto start = useInput(form, "Edit214", parseDate);
//   useInput(form, "ComboBox10", [&](const std::string& text) { ...paint... });
template <class Use>
auto useInput(const Form& form, std::string_view input, Use&& use) {
    const std::string text = form.text(input);  // a copy: `use` may change the input
    try {
        return std::forward<Use>(use)(text);
    } catch (const InputError&) {
        throw;  // names its own input already
    } catch (const sheet::SheetError& e) {
        throw InputError(input, text, e);
    }
}

// A number typed into a field, read as the spreadsheet's integer conversion
// does: leading blanks, an optional sign, decimal digits and nothing after
// them, within int. Throws sheet::SheetError otherwise.
int integerValue(std::string_view text);
// integerValue of a named input's text; throws InputError.
int integerInput(const Form& form, std::string_view input);

// The colour number: the text of ComboBox10 as a decimal integer, read now.
// Throws InputError when it is not one.
int colourNumber(const Form& form);

// Colour band: the range painted with the colour number; a number the
// application refuses throws InputError naming ComboBox10.
void paintBand(sheet::Worksheet& sheet, const Form& form, std::string_view first, std::string_view last);

}  // namespace krb
