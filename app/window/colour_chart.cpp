#include "app/window/colour_chart.h"

#include <QPainter>

#include "workbook/palette.h"

namespace krb::window {

ColourChart::ColourChart(QWidget* parent) : QWidget(parent) {
    setObjectName("Image18");
    setFixedSize(sizeHint());
}

void ColourChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    constexpr int rows = (workbook::kPaletteSize + kColumns - 1) / kColumns;
    const qreal cellW = (width() - 4) / qreal(kColumns), cellH = (height() - 4) / qreal(rows);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    for (int index = 1; index <= workbook::kPaletteSize; ++index) {
        const int i = index - 1;
        const QRectF cell(2 + (i % kColumns) * cellW, 2 + (i / kColumns) * cellH, cellW, cellH);
        const QColor colour = QColor::fromRgb(workbook::paletteColor(index).value_or(0xFFFFFF));
        const QRectF swatch = cell.adjusted(3, 3, -3, -3);
        painter.fillRect(swatch, colour);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawRect(swatch);
        // The number in black or white, whichever reads on the swatch.
        painter.setPen(qGray(colour.rgb()) > 140 ? Qt::black : Qt::white);
        painter.drawText(swatch, Qt::AlignCenter, QString::number(index));
    }
}

}  // namespace krb::window
