// A workbook laid out once for every surface that draws it: the PDF, the
// window's preview and the printer, each through the same painter.
#pragma once

#include <QImage>
#include <span>
#include <vector>

#include "pages/page.h"
#include "print/print_faces.h"
#include "sheet/sheet.h"

class QPagedPaintDevice;

namespace krb::print {

struct PrintedPages {
    std::vector<pages::Face> faces;  // for the painting thread's own PrintFaces
    std::vector<pages::Page> pages;
};

// Lays out the workbook's pages, measured with faces found on the calling
// thread (a font found on one thread is not drawn on another). Needs a
// QGuiApplication. Throws PdfError (MissingFace).
PrintedPages layOutPages(sheet::Workbook& workbook);

// Draws the pages onto a PDF writer or a printer, each on paper of its own
// size, from the paper's corner (a printer set to its full page). False when
// the device would not start (a printer that cannot be reached).
bool printPages(QPagedPaintDevice& device, std::span<const pages::Page> pages, const PrintFaces& faces);

// The page as a picture on white, `pixelsPerPoint` device pixels to the
// point (the preview's at its zoom and the screen's scaling).
QImage pageImage(const pages::Page& page, const PrintFaces& faces, double pixelsPerPoint);

}  // namespace krb::print
