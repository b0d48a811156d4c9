// Why the export refused a value, in the Japanese words the window and the
// command line's check both use:
//
//   シート 1「表紙」: 色No. (ComboBox10) の「abc」は整数ではありません。
//   工事情報: 色No. (ComboBox10) の「abc」は整数ではありません。
#pragma once

#include <string>

#include "export/failure_cause.h"

namespace krb {

// Where the run stopped (the sheet, the cell) and what is wrong with the
// value at fault; for a failure with no value to blame, that the workbook
// could not be made.
std::string failureInJapanese(const FailureCause& cause);

// The input's screen, then what is wrong with its value: a line of the list
// of refused inputs.
std::string refusalInJapanese(const FailureCause& cause);

}  // namespace krb
