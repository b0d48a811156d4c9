/*
 * Runs the whole export inside one try block and returns either a finished workbook or the cause
 * of failure. The sheets are written strictly in order, since the contents hand out the numbers
 * that the divider and chapter sheets need. A Progress record lives outside the try block and is
 * updated as the run moves on, so the handler can tell which sheet was being written.
 */
#include "export/export_run.h"

#include <string>

#include "chapters/chapter_table.h"
#include "export/contents.h"
#include "export/cover.h"
#include "export/divider_page.h"
#include "export/failure_cause.h"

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

// Where the run is, for the message when it fails.
struct Progress {
    // Stays null until the application has added a workbook; an earlier failure is reported
    // without a sheet.
    sheet::Workbook* workbook = nullptr;
    int sheetIndex = 0;
};

void writeWorkbook(sheet::Application& application, Form& form, Progress& at) {
    sheet::Workbook& workbook = application.workbooksAdd();
    at.workbook = &workbook;
    while (workbook.sheetsCount() <= kSheetsNeeded) workbook.sheetsAdd();

    // A reference, so each step is at once visible to the handler in Button128Click.
    int& sheetIndex = at.sheetIndex;
    sheetIndex = 1;
    writeCover(workbook.worksheets(sheetIndex), form);
    sheetIndex = 2;
    const ChapterNumbers numbers = writeContents(workbook.worksheets(sheetIndex), form);

    const auto table = chapterTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ChapterRow& row = table[i];
        if (!form.checked(row.box)) continue;
        // The index moves before the divider is written, so a failure there names the divider's
        // own sheet. The first ticked chapter takes sheets 3 and 4, the seventeenth 35 and 36.
        writeDividerPage(workbook.worksheets(++sheetIndex), form, numbers.number[i], row.title);
        ++sheetIndex;
        writeChapter(row, form, workbook.worksheets(sheetIndex), numbers.number[i], sheetIndex);
    }
}

FailureCause failureCause(const std::exception& error, const Progress& at, const Form& form) {
    // Index 0 means no sheet was begun; the check keeps worksheets() from being asked for one out
    // of range.
    const bool onSheet = at.workbook && at.sheetIndex >= 1 && at.sheetIndex <= at.workbook->sheetsCount();
    return failureCause(error, onSheet ? &at.workbook->worksheets(at.sheetIndex) : nullptr, at.sheetIndex, form);
}

}  // namespace

ExportedWorkbook Button128Click(Form& form, const sheet::ApplicationFactory& factory) {
    ExportedWorkbook result;
    Progress at;
    try {
        showProgressStrip(form);
        result.application = factory();
        if (!result.application) throw sheet::SheetError("no spreadsheet application");
        writeWorkbook(*result.application, form, at);
        // Set only once every sheet is written, so a non-null workbook marks a finished run.
        result.workbook = at.workbook;
        result.application->setVisible(true);
    } catch (const std::exception& error) {
        // Must come before the result is cleared: it reads the sheet's name from a workbook that
        // the application owns.
        FailureCause failure = failureCause(error, at, form);
        // Dropping the application takes the partly written workbook with it.
        result = {};
        result.failure = std::move(failure);
    } catch (...) {
        result = {};
        result.failure.text = "an unknown error";
    }
    // Reached after success and after either handler, so the strip never stays up.
    hideProgressStrip(form);
    return result;
}

std::string failureMessage(const ExportedWorkbook& failed) {
    return std::string(kExportFailedMessage) + (failed.failure.text.empty() ? "" : "\n" + failed.failure.text);
}

}  // namespace krb
