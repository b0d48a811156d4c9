#include "export/export_run.h"

#include <string>

#include "export/chapter_table.h"
#include "export/contents.h"
#include "export/cover.h"
#include "export/divider_page.h"
#include "workbook/application.h"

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

// A chapter whose writer is still to come: its sheet name and tail.
void writePendingChapter(Chapter& chapter, const ChapterRow& row) {
    chapter.sheet.setName(chapter.number + "." + std::string(row.title));
    writeChapterTail(chapter, row.pendingTail);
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
        Chapter chapter{form, workbook.worksheets(sheetIndex), numbers.number[i], sheetIndex};
        if (row.writer)
            row.writer(chapter);
        else
            writePendingChapter(chapter, row);
    }
    return workbook;
}

}  // namespace

ExportedWorkbook Button128Click(Form& form, const sheet::ApplicationFactory& factory) {
    ExportedWorkbook result;
    try {
        showProgressStrip(form);
        result.application = factory ? factory() : workbook::createApplication();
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
