// Draws a laid-out page onto any paint device: a PDF, a widget, a printer.
#pragma once

#include <QPainter>

#include "pages/page.h"
#include "print/print_faces.h"

namespace krb::print {

// The page's points are drawn at the device's resolution from the painter's
// origin; `pixelsPerPoint` is the device's resolution over 72.
void paintPage(QPainter&, const pages::Page&, const PrintFaces&, double pixelsPerPoint);

}  // namespace krb::print
