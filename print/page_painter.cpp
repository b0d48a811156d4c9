#include "print/page_painter.h"

#include <QColor>
#include <QGlyphRun>
#include <QRawFont>
#include <QPen>

namespace krb::print {
namespace {

// How far the copy of an emboldened run stands off, in ems.
constexpr double kEmboldening = 0.04;

QColor colour(std::uint32_t rgb) { return QColor::fromRgb(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

Qt::PenStyle penStyle(pages::Dash dash) {
    switch (dash) {
        case pages::Dash::Solid: break;
        case pages::Dash::Dashed: return Qt::DashLine;
        case pages::Dash::Dotted: return Qt::DotLine;
        case pages::Dash::DashDot: return Qt::DashDotLine;
        case pages::Dash::DashDotDot: return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

// The run's glyphs as the font maps its characters, set at their own
// advances as the layout measured them: no shaping to change a glyph, so
// that each glyph reads back as its character. `width` is where the run ends.
QGlyphRun glyphRun(const pages::TextRun& run, const QRawFont& font, double& width) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUtf8(run.text));
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF at;
    for (const QPointF& advance : advances) {
        positions.append(at);
        at += advance;
    }
    width = at.x();
    QGlyphRun glyphRun;
    glyphRun.setRawFont(font);
    glyphRun.setGlyphIndexes(glyphs);
    glyphRun.setPositions(positions);
    return glyphRun;
}

}  // namespace

void paintPage(QPainter& painter, const pages::Page& page, const PrintFaces& faces, double pixelsPerPoint) {
    const double s = pixelsPerPoint;
    auto rect = [s](const pages::Box& b) { return QRectF(b.left * s, b.top * s, b.width * s, b.height * s); };
    painter.save();
    for (const pages::Fill& fill : page.fills) painter.fillRect(rect(fill.box), colour(fill.rgb));

    for (const pages::Line& line : page.lines) {
        QPen pen(Qt::black, line.width * s, penStyle(line.dash), Qt::FlatCap);
        const QPointF from(line.x1 * s, line.y1 * s), to(line.x2 * s, line.y2 * s);
        if (!line.isDouble) {
            painter.setPen(pen);
            painter.drawLine(from, to);
            continue;
        }
        // Two lines of a third of the width each, either side of the path.
        pen.setWidthF(line.width * s / 3);
        painter.setPen(pen);
        const bool horizontal = line.y1 == line.y2;
        const QPointF apart = horizontal ? QPointF(0, line.width * s / 3) : QPointF(line.width * s / 3, 0);
        painter.drawLine(from - apart, to - apart);
        painter.drawLine(from + apart, to + apart);
    }

    for (const pages::TextRun& run : page.texts) {
        const QRawFont& font = faces.rawFont(run.face, run.size * s);
        double width = 0;
        const QGlyphRun glyphs = glyphRun(run, font, width);
        const QPointF at(run.x * s, run.baseline * s);
        const bool emboldened = faces.emboldened(run.face);
        const double offset = emboldened ? run.size * s * kEmboldening : 0;
        // Clipped only where the text would reach past its cell: most runs
        // fit, and every clip is a graphics state of its own in the PDF.
        const QRectF clip = rect(run.clip);
        if (clip.contains(QRectF(at.x(), at.y() - font.ascent(), width + offset, font.ascent() + font.descent())))
            painter.setClipping(false);
        else
            painter.setClipRect(clip);
        painter.setPen(colour(run.rgb));
        painter.drawGlyphRun(at, glyphs);
        // Once more a little to the right: a reader takes the copy for the
        // same characters, as it does every such emboldening.
        if (emboldened) painter.drawGlyphRun(at + QPointF(offset, 0), glyphs);
    }
    painter.restore();
}

}  // namespace krb::print
