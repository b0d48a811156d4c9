// What the layout needs to know of a typeface: how wide each character is
// and how tall a line stands, in ems, so that sizes scale by multiplying.
// The painter's side answers from the real faces; tests give a fake.
#pragma once

#include <compare>
#include <string>

namespace krb::pages {

// A typeface as a cell names it ("ＭＳ Ｐゴシック"), regular or bold.
struct Face {
    std::string name;
    bool bold = false;
    auto operator<=>(const Face&) const = default;
};

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The advance of one code point, in ems.
    virtual double advance(const Face&, char32_t) const = 0;
    // Above and below the baseline, in ems.
    virtual double ascent(const Face&) const = 0;
    virtual double descent(const Face&) const = 0;
};

}  // namespace krb::pages
