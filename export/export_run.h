// The export run behind "エクセル変換" (Button128Click): the cover, the
// contents and, for every ticked chapter, its divider page and chapter sheet.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "export/failure_cause.h"
#include "inputs/form.h"
#include "sheet/sheet.h"

namespace krb {

inline constexpr std::string_view kExportFailedMessage =
    "エラーがありましたので中止しました、情報を確認してからやり直してください。";

struct ExportedWorkbook {
    std::unique_ptr<sheet::Application> application;  // made visible
    sheet::Workbook* workbook = nullptr;               // owned by the application
    FailureCause failure;  // a failed run: the sheet, and the input and value at fault
};

// Button128Click. Returns the finished workbook, or a result without one
// when the run failed (then the form's progress strip and note are restored
// and the caller shows failureMessage). The factory starts the spreadsheet
// application; the program hands it the embedded one.
ExportedWorkbook Button128Click(Form& form, const sheet::ApplicationFactory& factory);

// kExportFailedMessage, and on a second line why the run failed.
std::string failureMessage(const ExportedWorkbook& failed);

}  // namespace krb
