// The equipment outline sheet as its blocks see it: the running row, the
// kinds of cell write a block is made of, and the tests that decide whether a
// line is written. Shared by the two halves of the installation list.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chapters/kit.h"

namespace krb::chapters::outline {

// An empty choice: "無し", the empty text, one half-width blank or one
// full-width blank, compared exactly ("無し " or two blanks are not empty).
inline bool isEmptyChoice(std::string_view text) {
    return text == kNone || text.empty() || text == " " || text == "　";
}

// The narrower test of some lines: blanks count as a choice.
inline bool isNoneOrEmpty(std::string_view text) { return text == kNone || text.empty(); }

// prefix + value + suffix, or the empty text when value is empty: the optional
// tail of a line ("   : 台数 12台").
inline std::string whenFilled(std::string_view prefix, std::string_view value, std::string_view suffix) {
    if (value.empty()) return {};
    return std::string(prefix).append(value).append(suffix);
}

// One cell of the current row; a line label may have its font set to
// ＭＳ 明朝 before its value.
using Cell = RowCell;
inline Cell C(std::string value) { return {"C", std::move(value)}; }
inline Cell E(std::string value) { return {"E", std::move(value)}; }
inline Cell F(std::string value) { return {"F", std::move(value)}; }
inline Cell G(std::string value) { return {"G", std::move(value)}; }
inline Cell H(std::string value) { return {"H", std::move(value)}; }
inline Cell I(std::string value) { return {"I", std::move(value)}; }
inline Cell minchoE(std::string value) { return {"E", std::move(value), kMincho}; }

// The sheet body's writer: the inputs, read when a cell is written, and the
// running row r, which every block leaves where the next one starts.
class OutlineSheet : public RunningRow {
public:
    static constexpr int kFirstRow = 8;

    explicit OutlineSheet(Chapter& chapter) : RunningRow(chapter.sheet, kFirstRow), form_(chapter.form) {}

    const std::string& text(std::string_view field) const { return form_.text(field); }
    const std::vector<std::string>& lines(std::string_view field) const { return form_.lines(field); }
    bool ticked(std::string_view boxOrOption) const { return form_.checked(boxOrOption); }
    // The installation's box is ticked and its main field holds a choice.
    bool present(std::string_view box, std::string_view mainField) const {
        return ticked(box) && !isEmptyChoice(text(mainField));
    }

    // Every block ends three rows on, leaving two empty rows before the next.
    void endBlock() { skipRows(3); }

private:
    Form& form_;
};

// Installations 14 to 22, from the second equipment screen.
void writeSecondScreenInstallations(OutlineSheet& outline);

}  // namespace krb::chapters::outline
