// One printed page on screen, drawn by the printing painter at the zoom the
// preview asks for. A page the job no longer matches is shown faded.
#pragma once

#include <QImage>
#include <QWidget>

#include "pages/page.h"
#include "print/print_faces.h"

namespace krb::window {

class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent);

    // The page and its faces outlive the view's use of them (the preview holds both).
    void setPage(const pages::Page* page, const print::PrintFaces* faces);
    void setPixelsPerPoint(double pixelsPerPoint);
    void setOutOfDate(bool outOfDate);
    const pages::Page* page() const { return page_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawAgain();  // at the new page or zoom, sized to it

    const pages::Page* page_ = nullptr;
    const print::PrintFaces* faces_ = nullptr;
    double pixelsPerPoint_ = 1;
    bool outOfDate_ = false;
    QImage drawn_;  // the page at the zoom and the screen's scaling, drawn once
};

}  // namespace krb::window
