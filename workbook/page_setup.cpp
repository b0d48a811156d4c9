#include <string>

#include "workbook/engine.h"

namespace krb::workbook {

double EnginePageSetup::margin(double points) {
    if (!(points >= 0 && points < 49 * 72)) throw sheet::SheetError("margin out of range: " + std::to_string(points));
    return points;
}

void EnginePageSetup::setFitToPagesTall(int pages) {
    if (pages < 0 || pages > 32767) throw sheet::SheetError("pages out of range: " + std::to_string(pages));
    s_.fitToPagesTall = pages;
    s_.fitToPages = true;
}

void EnginePageSetup::setFitToPagesWide(int pages) {
    if (pages < 0 || pages > 32767) throw sheet::SheetError("pages out of range: " + std::to_string(pages));
    s_.fitToPagesWide = pages;
    s_.fitToPages = true;
}

void EnginePageSetup::setZoom(int percent) {
    if (percent < 10 || percent > 400) throw sheet::SheetError("zoom out of range: " + std::to_string(percent));
    s_.zoom = percent;
}

void EnginePageSetup::setPaperSize(int code) {
    if (code < 1 || code > 255) throw sheet::SheetError("not a paper size: " + std::to_string(code));
    s_.paperSize = code;
}

void EnginePageSetup::setOrientation(int code) {
    if (code != sheet::code::kPortrait && code != sheet::code::kLandscape)
        throw sheet::SheetError("not an orientation: " + std::to_string(code));
    s_.orientation = code;
}

}  // namespace krb::workbook
