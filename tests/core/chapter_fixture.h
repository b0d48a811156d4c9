// What the chapter tests share: inputs given as (name, value) pairs, applied
// as the command line's --set applies them, to a form created on 2020/5/1,
// and one chapter written through the chapter table on a fresh sheet of the
// embedded spreadsheet.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli/command_line.h"
#include "chapters/chapter_table.h"
#include "inputs/form.h"
#include "workbook/application.h"
#include "workbook/engine.h"

namespace krb::testing {

using Settings = std::vector<std::pair<std::string, std::string>>;

inline Settings operator+(Settings a, const Settings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Text for fields and lists, "0"/"1" for boxes and options, lines separated
// by '\n' for lines fields.
inline void apply(Form& form, const Settings& settings) {
    for (const auto& [name, value] : settings) {
        ASSERT_NE(findControl(name), nullptr) << name;
        cli::applySet(form, name, value);
    }
}

inline void createForm(Form& form) { form.FormCreate(Date{2020, 5, 1}, "/nonexistent/kanrobe"); }

// Writes the chapter ticked by `box` as chapter `number` on sheet number `sheetIndex`.
inline void writeChapter(std::string_view box, Form& form, sheet::Worksheet& sheet, std::string number,
                         int sheetIndex) {
    krb::writeChapter(chapterRow(box), form, sheet, std::move(number), sheetIndex);
}

// A created form, changed by settings, and the chapter of `box` written on
// the first sheet of a new workbook.
struct ChapterSheet {
    Form form;
    std::unique_ptr<sheet::Application> application = workbook::createApplication();
    sheet::Worksheet& sheet = application->workbooksAdd().worksheets(1);

    ChapterSheet() { createForm(form); }
    ChapterSheet(std::string_view box, const Settings& changes, std::string number = "1", int sheetIndex = 4) {
        createForm(form);
        apply(form, changes);
        write(box, std::move(number), sheetIndex);
    }
    void write(std::string_view box, std::string number, int sheetIndex) {
        writeChapter(box, form, sheet, std::move(number), sheetIndex);
    }

    const workbook::EngineWorksheet& ws() const { return workbook::inspect(sheet); }
    std::string text(std::string_view address) const { return ws().text(address); }
    const workbook::CellStyle& style(std::string_view address) const { return ws().style(address); }
};

}  // namespace krb::testing
