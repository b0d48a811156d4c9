// The export run behind "エクセル変換" (Button128Click): the cover, the
// contents and, for every ticked chapter, its divider page and chapter sheet.
#pragma once

#include <memory>
#include <string_view>

#include "sheet/sheet.h"
#include "inputs/form.h"

namespace krb {

inline constexpr std::string_view kExportFailedMessage =
    "エラーがありましたので中止しました、情報を確認してからやり直してください。";

struct ExportedWorkbook {
    std::unique_ptr<sheet::Application> application;  // made visible
    sheet::Workbook* workbook = nullptr;               // owned by the application
};

// Button128Click. Returns the finished workbook, or an empty result when the
// run failed (then the form's progress strip and note are restored and the
// caller shows kExportFailedMessage). The factory starts the spreadsheet
// application; the program hands it the embedded one.
ExportedWorkbook Button128Click(Form& form, const sheet::ApplicationFactory& factory);

}  // namespace krb
