/*
 * Lays a workbook out into pages and sends them to a paged device or an image through paintPage.
 * Layout keeps the face list but not the fonts, so whoever draws builds a PrintFaces from it.
 */
#include "print/printed_pages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include "pages/sheet_pages.h"
#include "print/page_painter.h"
#include "workbook/engine.h"

namespace krb::print {
namespace {

QPageLayout pageLayout(const pages::Page& page) {
    // ExactMatch keeps Qt from snapping to a near standard size, and Portrait leaves width and
    // height unswapped.
    return QPageLayout(QPageSize(QSizeF(page.width, page.height), QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF());
}

}  // namespace

PrintedPages layOutPages(sheet::Workbook& workbook) {
    const workbook::EngineWorkbook& book = workbook::inspect(workbook);
    PrintedPages printed{pages::workbookFaces(book), {}};
    printed.pages = pages::workbookPages(book, PrintFaces(printed.faces));
    return printed;
}

bool printPages(QPagedPaintDevice& device, std::span<const pages::Page> pages, const PrintFaces& faces) {
    // The first page's size must be set before the painter begins, since that starts the first
    // page.
    if (!pages.empty()) device.setPageLayout(pageLayout(pages.front()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // At 1200 dots per inch this is about 16.67 pixels to the point.
    const double pixelsPerPoint = device.logicalDpiX() / 72.0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // Set before newPage so that the new page takes this size.
            device.setPageLayout(pageLayout(pages[i]));
            device.newPage();
        }
        paintPage(painter, pages[i], faces, pixelsPerPoint);
    }
    return painter.end();
}

QImage pageImage(const pages::Page& page, const PrintFaces& faces, double pixelsPerPoint) {
    QImage image(qRound(page.width * pixelsPerPoint), qRound(page.height * pixelsPerPoint), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, faces, pixelsPerPoint);
    return image;
}

}  // namespace krb::print
