// The divider page written before every chapter sheet.
#pragma once

#include <string_view>

#include "sheet/sheet.h"
#include "inputs/form.h"

namespace krb {

void writeDividerPage(sheet::Worksheet& sheet, const Form& form, std::string_view chapterNumber,
                      std::string_view title);

}  // namespace krb
