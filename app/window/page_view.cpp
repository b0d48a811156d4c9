/*
 * Paints one page from a cached image. A new page or zoom goes through drawAgain, which drops the
 * image and resizes the widget; the next paintEvent renders it again, while fading only paints
 * over it.
 */
#include "app/window/page_view.h"

#include <QPainter>

#include "print/printed_pages.h"

namespace krb::window {

PageView::PageView(QWidget* parent) : QWidget(parent) {
    setObjectName("PreviewPage");
    // Qt then leaves the background uncleared, so each path through paintEvent has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setPage(const pages::Page* page, const print::PrintFaces* faces) {
    page_ = page;
    faces_ = faces;
    drawAgain();
}

void PageView::setPixelsPerPoint(double pixelsPerPoint) {
    if (pixelsPerPoint == pixelsPerPoint_) return;
    pixelsPerPoint_ = pixelsPerPoint;
    drawAgain();
}

void PageView::drawAgain() {
    drawn_ = {};
    resize(sizeHint());
    update();
}

void PageView::setOutOfDate(bool outOfDate) {
    if (outOfDate == outOfDate_) return;
    outOfDate_ = outOfDate;
    update();
}

QSize PageView::sizeHint() const {
    if (!page_) return {};
    return QSize(qRound(page_->width * pixelsPerPoint_), qRound(page_->height * pixelsPerPoint_));
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!page_ || !faces_) return painter.fillRect(rect(), Qt::white);
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
        // Rendered in device pixels: 1.5 pixels per point at a ratio of 2 gives 3 per point.
        // Setting the ratio on the image brings it back to the widget's size.
        drawn_ = print::pageImage(*page_, *faces_, pixelsPerPoint_ * ratio);
        drawn_.setDevicePixelRatio(ratio);
    }
    painter.drawImage(0, 0, drawn_);
    if (outOfDate_) painter.fillRect(rect(), QColor(128, 128, 128, 110));  // not the job as it stands
}

}  // namespace krb::window
