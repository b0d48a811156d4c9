// The file name proposed for the finished workbook.
#pragma once

#include <string>
#include <string_view>

namespace krb {

// 施工計画書【job name】.xlsx. Characters a file name cannot hold
// (/ \ : * ? " < > | and control characters) become "_", and a long job name
// is cut at a character boundary so the name stays within 255 bytes.
std::string workbookFileName(std::string_view jobName);

}  // namespace krb
