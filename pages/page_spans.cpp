/*
 * Cuts items 1 to n into consecutive spans in one greedy pass, without gaps or overlaps.
 */
#include "pages/page_spans.h"

namespace krb::pages {

std::vector<Span> pageSpans(const std::vector<double>& sizes, const std::set<int>& breaks, double room) {
    constexpr double kSlack = 0.01;  // a row that fits exactly fits
    const int count = static_cast<int>(sizes.size()) - 1;
    std::vector<Span> spans;
    if (count < 1) return spans;
    int first = 1;
    double used = 0;
    for (int i = 1; i <= count; ++i) {
        // Without i > first, an item larger than the room would push an empty span before itself.
        if (i > first && (breaks.contains(i) || used + sizes[i] > room + kSlack)) {
            spans.push_back({first, i - 1});
            first = i;
            used = 0;
        }
        used += sizes[i];
    }
    // The last page is still open here and holds at least item `first`.
    spans.push_back({first, count});
    return spans;
}

}  // namespace krb::pages
