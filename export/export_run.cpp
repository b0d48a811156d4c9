#include "export/export_run.h"

#include <string>

#include "chapters/chapter_table.h"
#include "export/contents.h"
#include "export/cover.h"
#include "export/divider_page.h"

namespace krb {

namespace {

// Every chapter fits: cover, contents and two sheets for each of seventeen.
constexpr int kSheetsNeeded = 36;

void showProgressStrip(Form& form) {
    form.setCaption("Label255", "");
    form.setVisible("Panel48", true);
    form.setProgressPosition(0);
    form.setVisible("ProgressBar3", true);
}

void hideProgressStrip(Form& form) {
    form.setProgressPosition(0);
    form.setVisible("ProgressBar3", false);
    form.setVisible("Panel48", false);
    form.setCaption("Label255", kExampleNote);
}

sheet::Workbook& writeWorkbook(sheet::Application& application, Form& form) {
    sheet::Workbook& workbook = application.workbooksAdd();
    while (workbook.sheetsCount() <= kSheetsNeeded) workbook.sheetsAdd();

    int sheetIndex = 1;
    writeCover(workbook.worksheets(sheetIndex), form);
    sheetIndex = 2;
    const ChapterNumbers numbers = writeContents(workbook.worksheets(sheetIndex), form);

    const auto table = chapterTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ChapterRow& row = table[i];
        if (!form.checked(row.box)) continue;
        writeDividerPage(workbook.worksheets(++sheetIndex), form, numbers.number[i], row.title);
        ++sheetIndex;
        writeChapter(row, form, workbook.worksheets(sheetIndex), numbers.number[i], sheetIndex);
    }
    return workbook;
}

}  // namespace

ExportedWorkbook Button128Click(Form& form, const sheet::ApplicationFactory& factory) {
    ExportedWorkbook result;
    try {
        showProgressStrip(form);
        result.application = factory();
        if (!result.application) throw sheet::SheetError("no spreadsheet application");
        result.workbook = &writeWorkbook(*result.application, form);
        result.application->setVisible(true);
    } catch (...) {
        // Dropping the application takes the partly written workbook with it.
        result = {};
    }
    hideProgressStrip(form);
    return result;
}

}  // namespace krb
