// The colour number read from ComboBox10.
#include <gtest/gtest.h>

#include <optional>

#include "chapters/chapter.h"

namespace krb {
namespace {

// Puts one text after another into the same form's ComboBox10 and compares what colourNumber
// returns, or expects a SheetError where the case holds nullopt.
TEST(ColourNumber, ReadsADecimalIntegerOrFails) {
    struct Case {
        const char* text;
        std::optional<int> number;  // nullopt: not a number
    };
    const Case cases[] = {
        {"55", 55}, {"0", 0}, {"007", 7}, {"  3", 3}, {"+3", 3}, {"-1", -1}, {"2147483647", 2147483647},
        {"", std::nullopt}, {" ", std::nullopt}, {"abc", std::nullopt}, {"5a", std::nullopt},
        {"5 ", std::nullopt}, {"５５", std::nullopt}, {"0x10", std::nullopt}, {"$10", std::nullopt},
        {"-", std::nullopt}, {"+-1", std::nullopt}, {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt}, {"1.5", std::nullopt},
    };
    Form form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        form.setText("ComboBox10", c.text);
        // This asks whether the optional holds a value, not whether that value is nonzero, so "0"
        // still takes the equality branch.
        if (c.number)
            EXPECT_EQ(colourNumber(form), *c.number);
        else
            EXPECT_THROW(colourNumber(form), sheet::SheetError);
    }
}

}  // namespace
}  // namespace krb
