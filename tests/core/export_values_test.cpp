// The colour number read from ComboBox10, and the workbook's file name.
#include <gtest/gtest.h>

#include <optional>

#include "export/chapter.h"
#include "export/output_name.h"

namespace krb {
namespace {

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
        if (c.number)
            EXPECT_EQ(colourNumber(form), *c.number);
        else
            EXPECT_THROW(colourNumber(form), sheet::SheetError);
    }
}

TEST(WorkbookFileName, WrapsTheJobNameAndReplacesWhatAFileNameCannotHold) {
    const std::pair<std::string, std::string> cases[] = {
        {"○○ビル新築工事", "施工計画書【○○ビル新築工事】.xlsx"},
        {"", "施工計画書【】.xlsx"},
        {"..", "施工計画書【..】.xlsx"},
        {"A/B\\C:D*E?F\"G<H>I|J", "施工計画書【A_B_C_D_E_F_G_H_I_J】.xlsx"},
        {"tab\there\nnew\x7f", "施工計画書【tab_here_new_】.xlsx"},
        {"全角／は残す", "施工計画書【全角／は残す】.xlsx"},
    };
    for (const auto& [job, expected] : cases) EXPECT_EQ(workbookFileName(job), expected) << job;
}

TEST(WorkbookFileName, CutsALongNameOnACharacterBoundary) {
    std::string job;
    for (int i = 0; i < 100; ++i) job += "工";  // 300 bytes
    const std::string name = workbookFileName(job);
    EXPECT_LE(name.size(), 255u);
    EXPECT_TRUE(name.ends_with("】.xlsx"));
    const std::string kept = name.substr(std::string("施工計画書【").size(),
                                         name.size() - std::string("施工計画書【").size() - std::string("】.xlsx").size());
    EXPECT_EQ(kept.size() % 3, 0u);
    EXPECT_EQ(job.substr(0, kept.size()), kept);
    EXPECT_GT(kept.size(), 200u);
}

}  // namespace
}  // namespace krb
