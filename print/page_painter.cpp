#include "print/page_painter.h"

#include <QColor>
#include <QPen>

namespace krb::print {
namespace {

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
        painter.setClipRect(rect(run.clip));
        painter.setFont(faces.font(run.face, run.size * s));
        painter.setPen(colour(run.rgb));
        painter.drawText(QPointF(run.x * s, run.baseline * s), QString::fromUtf8(run.text));
    }
    painter.restore();
}

}  // namespace krb::print
