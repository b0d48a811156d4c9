/*
 * Chooses the drawn line from a border's style and weight; dotted, double and slanted lines ignore
 * the weight.
 */
#include "workbook/drawn_border.h"

namespace krb::workbook {

DrawnBorder drawnBorder(const Border& b) {
    using sheet::LineStyle;
    // Relies on the weights being numbered from the lightest to the heaviest.
    const bool heavy = b.weight >= sheet::BorderWeight::Medium;
    switch (b.lineStyle) {
        case LineStyle::None: return DrawnBorder::None;
        case LineStyle::HeavyFrame:
            return b.weight == sheet::BorderWeight::Thick ? DrawnBorder::Thick : DrawnBorder::Medium;
        case LineStyle::Dash: return heavy ? DrawnBorder::MediumDashed : DrawnBorder::Dashed;
        case LineStyle::Dot: return DrawnBorder::Dotted;
        case LineStyle::Double: return DrawnBorder::Double;
        case LineStyle::DashDot: return heavy ? DrawnBorder::MediumDashDot : DrawnBorder::DashDot;
        case LineStyle::DashDotDot: return heavy ? DrawnBorder::MediumDashDotDot : DrawnBorder::DashDotDot;
        case LineStyle::SlantDashDot: return DrawnBorder::SlantDashDot;
        case LineStyle::Continuous: break;
    }
    static constexpr DrawnBorder kContinuous[] = {DrawnBorder::Hair, DrawnBorder::Thin, DrawnBorder::Medium,
                                                  DrawnBorder::Thick};
    // Weights count from 1, so hairline takes entry 0 and thick entry 3. A weight outside 1..4
    // would read beyond the array, so it must have been reduced by checked() first.
    return kContinuous[int(b.weight) - 1];
}

}  // namespace krb::workbook
