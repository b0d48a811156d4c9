// The file names the window proposes for what it writes: the project file
// and its backup, the workbook, the PDF. Every one fits the 255 bytes a file
// name may have, by one rule.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace krb {

inline constexpr std::size_t kLongestFileName = 255;  // bytes of UTF-8

// `name` (施工計画書【job name】, or the part of it a dialog can take) short
// enough that any ending of up to `endingBytes` fits after it: a long job
// name loses characters at its end, before the closing 】, never half a
// character.
std::string fittingName(std::string_view name, std::size_t endingBytes);

// 施工計画書【job name】.xlsx. Characters a file name cannot hold
// (/ \ : * ? " < > | and control characters) become "_"; the name fits.
std::string workbookFileName(std::string_view jobName);

// The first of NAME(2).EXT, NAME(3).EXT, ... beside `path` that `taken`
// says no file has: where the window offers to save a file whose own name
// is in use. The name fits.
std::string freeNameBeside(const std::string& path, const std::function<bool(const std::string&)>& taken);

}  // namespace krb
