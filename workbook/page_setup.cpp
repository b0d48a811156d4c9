/*
 * Numeric print settings are checked against their limits before they are stored, so a refused
 * value throws and leaves s_ unchanged.
 */
#include <string>

#include "workbook/codes.h"
#include "workbook/engine.h"

namespace krb::workbook {

double EnginePageSetup::margin(double points) {
    // Negated so that NaN, which fails both comparisons, throws as well; 49 inches of 72 points,
    // 3528, is already too much.
    if (!(points >= 0 && points < 49 * 72)) throw sheet::SheetError("margin out of range: " + std::to_string(points));
    return points;
}

void EnginePageSetup::setFitToPagesTall(int pages) {
    if (pages < 0 || pages > 32767) throw sheet::SheetError("pages out of range: " + std::to_string(pages));
    s_.fitToPagesTall = pages;
    // Giving a page count, even zero, also turns fitting on.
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

void EnginePageSetup::setPaperSize(sheet::PaperSize code) { s_.paperSize = checked(code); }

void EnginePageSetup::setOrientation(sheet::Orientation code) { s_.orientation = checked(code); }

}  // namespace krb::workbook
