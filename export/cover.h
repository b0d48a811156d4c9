// The cover: the first sheet of every exported workbook.
#pragma once

#include "sheet/sheet.h"
#include "inputs/form.h"

namespace krb {

// Writes the cover on the sheet, moving ProgressBar3 through its six steps.
void writeCover(sheet::Worksheet& sheet, Form& form);

}  // namespace krb
