// Why an export failed, in one line under the fixed failure message: the
// sheet being written and, when an input's value was at fault, the input's
// caption and name and the value, so the user knows which field to put right.
//
//   sheet 6 "3.全体工程表": 全体工程表 ( 開始日 段 ) (Edit214) "令和6年8月1日": not a date ...
//   sheet 1 "表紙", cell C17: 工 事 名 (Edit55) "〇〇〇…" (40000 characters): a cell holds at most ...
#pragma once

#include <exception>
#include <string>

#include "inputs/form.h"
#include "sheet/sheet.h"

namespace krb {

// `sheet` is the worksheet being written, or none when the run failed before
// the workbook was made.
std::string failureCause(const std::exception& error, const sheet::Worksheet* sheet, int sheetIndex,
                         const Form& form);

}  // namespace krb
