// Where a sheet breaks into pages along one direction (rows or columns): a
// page ends at a manual break, or before the row or column that would not
// fit on it.
#pragma once

#include <set>
#include <vector>

namespace krb::pages {

struct Span {
    int first = 1, last = 1;
    bool operator==(const Span&) const = default;
};

// sizes[i] is the size of row or column i (sizes[0] unused), `breaks` the
// rows or columns that start a page, `room` the size a page holds.
std::vector<Span> pageSpans(const std::vector<double>& sizes, const std::set<int>& breaks, double room);

}  // namespace krb::pages
