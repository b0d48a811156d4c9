// The plan's typefaces as printed: each the system's own where it has it
// (Windows), else mapped onto its font (print/fonts.conf), the derived faces
// loaded from beside the program; measured for the layout and handed to the
// painter. A typeface whose font cannot be found is an
// error that names both, never a silent stand-in.
#pragma once

#include <QRawFont>
#include <map>
#include <unordered_map>

#include "pages/font_metrics.h"
#include "print/pdf_export.h"

namespace krb::print {

class PrintFaces final : public pages::FontMetrics {
public:
    // Needs a QGuiApplication. Finds the fonts of `faces` now; throws
    // PdfError (MissingFace) naming the first that is not found.
    explicit PrintFaces(const std::vector<pages::Face>& faces);

    double advance(const pages::Face&, char32_t) const override;
    double ascent(const pages::Face&) const override;
    double descent(const pages::Face&) const override;

    // Bold asked of a font that has no bold face (IPAMincho for ＭＳ 明朝):
    // drawn heavier by the painter, as the spreadsheet application does.
    bool emboldened(const pages::Face&) const;

    // The face at that many pixels per em of the paint device, made once
    // per size: a page sets the same few sizes over and over.
    const QRawFont& rawFont(const pages::Face&, double pixels) const;

private:
    struct Found {
        QRawFont raw;  // at kEm pixels
        bool emboldened;  // bold asked of a font without a bold face
        mutable std::unordered_map<char32_t, double> advances;
        mutable std::map<double, QRawFont> sized;
    };
    const Found& found(const pages::Face&) const;
    std::map<pages::Face, Found> found_;
};

}  // namespace krb::print
