// Why an export failed, in one line under the fixed failure message: the
// sheet being written and, when an input's value was at fault, the input's
// caption and name and the value, so the user knows which field to put right.
//
//   sheet 6 "3.全体工程表": 全体工程表 ( 開始日 段 ) (Edit214) "令和6年8月1日": not a date ...
//   sheet 1 "表紙", cell C17: 工 事 名 (Edit55) "〇〇〇…" (40000 characters): a cell holds at most ...
//
// The parts come with the line, for the window, which says it in Japanese.
#pragma once

#include <cstddef>
#include <exception>
#include <string>

#include "inputs/form.h"
#include "sheet/sheet.h"

namespace krb {

struct FailureCause {
    std::string text;        // the line above
    int sheetIndex = 0;      // the sheet being written; 0 when the run failed before the workbook was made
    std::string sheetName;
    std::string cell;        // the cell that refused a value, if one did
    std::string input;       // the input at fault ("Edit214"), if one is known
    std::string caption;     // its caption
    std::string value;       // the value at fault, whole
    std::string shownValue;  // the same, a long one cut short with "…"
    std::size_t valueLength = 0;  // in characters
    bool valueCut = false;
    sheet::Fault fault = sheet::Fault::Other;
};

// `sheet` is the worksheet being written, or none when the run failed before
// the workbook was made.
FailureCause failureCause(const std::exception& error, const sheet::Worksheet* sheet, int sheetIndex,
                          const Form& form);

}  // namespace krb
