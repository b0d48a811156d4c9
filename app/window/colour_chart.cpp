#include "app/window/colour_chart.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/window/window_texts.h"
#include "workbook/palette.h"

namespace krb::window {
namespace {

constexpr int kRows = (workbook::kPaletteSize + ColourChart::kColumns - 1) / ColourChart::kColumns;

}  // namespace

ColourChart::ColourChart(QWidget* parent) : QWidget(parent) {
    setObjectName("Image18");
    setFixedSize(sizeHint());
}

QRectF ColourChart::cell(int index) const {
    const qreal w = (width() - 4) / qreal(kColumns), h = (height() - 4) / qreal(kRows);
    const int i = index - 1;
    return {2 + (i % kColumns) * w, 2 + (i / kColumns) * h, w, h};
}

int ColourChart::indexAt(QPoint point) const {
    for (int index = 1; index <= workbook::kPaletteSize; ++index)
        if (cell(index).contains(point)) return index;
    return 0;
}

void ColourChart::setCurrent(int index) {
    if (current_ == index) return;
    current_ = index;
    update();
}

void ColourChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    for (int index = 1; index <= workbook::kPaletteSize; ++index) {
        const QColor colour = QColor::fromRgb(workbook::paletteColor(sheet::ColorIndex(index)).value_or(0xFFFFFF));
        const QRectF swatch = cell(index).adjusted(3, 3, -3, -3);
        painter.fillRect(swatch, colour);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawRect(swatch);
        // The number in black or white, whichever reads on the swatch.
        painter.setPen(qGray(colour.rgb()) > 140 ? Qt::black : Qt::white);
        painter.drawText(swatch, Qt::AlignCenter, QString::number(index));
    }
    if (current_ >= 1 && current_ <= workbook::kPaletteSize) {
        painter.setPen(QPen(Qt::red, 2));
        painter.drawRect(cell(current_).adjusted(1, 1, -1, -1));
    }
}

void ColourChart::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const int index = indexAt(event->position().toPoint())) emit colourChosen(index);
}

bool ColourChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = indexAt(help->pos());
        if (index) QToolTip::showText(help->globalPos(), QString(text::kTipChartSwatch).arg(index), this);
        else QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace krb::window
