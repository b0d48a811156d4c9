// The pages of a PDF as the tests read them back: the job's PDF as
// `kanrobe --pdf` makes it, poppler's tools on it, and a measure of how far
// two pictures of a page differ beyond anti-aliasing.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <algorithm>

#include "export/export_run.h"
#include "inputs/form.h"
#include "print/pdf_export.h"
#include "workbook/application.h"

// The PDF of the job as `kanrobe --pdf` makes it.
inline QString exportedPdf(const krb::Form& form, const QString& path) {
    krb::Form job = form;
    job.setObserver({});
    krb::ExportedWorkbook run = krb::Button128Click(job, krb::workbook::embeddedApplication());
    if (!run.workbook) return {};
    krb::print::exportPdf(*run.workbook, path.toStdString());
    return path;
}

// A poppler tool's output, split at its pages' form feeds; empty when it failed.
inline QStringList pdfTool(const QString& tool, QStringList arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput()).split('\f');
}

// Each page's size in points, as pdfinfo gives it.
inline QStringList pageSizes(const QString& pdf) {
    QStringList sizes;
    for (const QString& line : pdfTool("pdfinfo", {"-f", "1", "-l", "999", pdf}).value(0).split('\n'))
        if (line.startsWith("Page") && line.contains("size:")) sizes << line.section(':', 1).simplified();
    return sizes;
}

inline int pdfPageCount(const QString& pdf) { return int(pdfTool("pdftotext", {pdf, "-"}).size()) - 1; }

// Each page's words, in the order pdftotext reads them.
inline QStringList pdfWords(const QString& pdf) {
    QStringList pages = pdfTool("pdftotext", {"-layout", pdf, "-"});
    if (!pages.isEmpty()) pages.removeLast();  // after the last form feed
    for (QString& page : pages) page = page.simplified();
    return pages;
}

// The share of pixels whose grey, averaged over the 3×3 pixels around it,
// differs by more than a quarter of the scale between the two pictures: what
// differs beyond anti-aliasing (a hairline drawn as one black pixel or as two
// grey ones averages out the same; a missing or moved line or glyph does not).
inline double beyondAntiAliasing(const QImage& a, const QImage& b) {
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8), gb = b.convertToFormat(QImage::Format_Grayscale8);
    const int w = std::min(ga.width(), gb.width()), h = std::min(ga.height(), gb.height());
    auto around = [w, h](const QImage& image, int x, int y) {
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                sum += image.constScanLine(std::clamp(y + dy, 0, h - 1))[std::clamp(x + dx, 0, w - 1)];
        return sum / 9;
    };
    long differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::abs(around(ga, x, y) - around(gb, x, y)) > 64) ++differing;
    return double(differing) / (double(w) * h);
}

// The PDF's pages as pictures at `dpi`, thin lines drawn by their shape as
// the preview draws them (poppler's own default thickens them to a pixel).
inline QList<QImage> pagePictures(const QString& pdf, const QString& prefix, int dpi) {
    pdfTool("pdftoppm", {"-r", QString::number(dpi), "-png", "-thinlinemode", "shape", pdf, prefix});
    QList<QImage> pictures;
    const QDir folder = QFileInfo(prefix).dir();
    for (const QString& name : folder.entryList({QFileInfo(prefix).fileName() + "-*.png"}, QDir::Files, QDir::Name))
        pictures << QImage(folder.filePath(name)).convertToFormat(QImage::Format_Grayscale8);
    return pictures;
}

