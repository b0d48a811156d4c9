// The file formats of the engine's cell styles: one lxw_format per distinct
// style of the workbook, made when a cell first needs it.
#pragma once

#include <vector>

#include <xlsxwriter.h>

#include "workbook/cell_style.h"

namespace krb::workbook {

// Gives the workbook's default format the sheets' default font, so cells
// and rows nobody formatted look as in a new sheet of the application.
void setDefaultFont(lxw_workbook*);

class FormatCache {
public:
    FormatCache(lxw_workbook* file, const StyleTable& styles) : file_(file), styles_(styles) {}
    lxw_format* operator()(StyleId);

private:
    lxw_workbook* file_;
    const StyleTable& styles_;
    std::vector<lxw_format*> formats_;  // by style id; null until first used
};

}  // namespace krb::workbook
