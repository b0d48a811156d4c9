// The job chapters (general provisions, project outline, supervision and
// management structure): the orders of calls that decide what a cell holds,
// and the colour number that ends a chapter's run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/core/chapter_fixture.h"
#include "tests/core/export_recording_sheet.h"

namespace krb {
namespace {

using testing::Log;
using testing::Settings;

// The calls one chapter makes on its sheet, written as chapter 2 of a form
// created on 2020/5/1 and changed by `changes`.
Log recordedCalls(std::string_view box, const Settings& changes) {
    Form form;
    testing::createForm(form);
    testing::apply(form, changes);
    Log log;
    testing::RecordingApplication app{log, 1};
    testing::writeChapter(box, form, app.workbooksAdd().worksheets(1), "2", 6);
    return testing::callsOn(log, 1);
}

Log callsStartingWith(const Log& calls, std::initializer_list<std::string_view> prefixes) {
    Log kept;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(kept), [&](const std::string& call) {
        return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return call.starts_with(p); });
    });
    return kept;
}

TEST(JobChapters, NonIntegerColourNumberFailsTheChapter) {
    for (const char* box : {"CheckBox42", "CheckBox43", "CheckBox45", "CheckBox46"})
        for (const char* colour : {"5.5", "abc", ""}) {
            SCOPED_TRACE(std::string(box) + " colour " + colour);
            EXPECT_THROW(testing::ChapterSheet(box, {{"ComboBox10", colour}}), sheet::SheetError);
        }
}

// Right alignment, then "1,000" to give the cell its number format, then the
// input; the unit beside it.
TEST(ProjectOutlineCalls, QuantitiesTakeTheFormatBeforeTheirInput) {
    Log calls = recordedCalls("CheckBox43", {{"Edit111", "2500"}, {"ComboBox16", "31"}, {"ComboBox10", "55"}});
    EXPECT_EQ(callsStartingWith(calls, {"E32 ", "F32 ", "E34 ", "F34 "}),
              (Log{"E32 HorizontalAlignment 4", "E32 Value 1,000", "E32 Value 2500", "F32 Value ㎡",
                   "E34 HorizontalAlignment 4", "E34 Value 1,000", "E34 Value 31", "F34 Value ｍ",
                   "E32 ShrinkToFit 1", "E34 ShrinkToFit 1"}));
}

// Every company cell is merged and set to shrink before its name is written,
// and all values come before the first box is drawn.
TEST(ManagementStructureCalls, SubcontractorValuesBeforeTheirBoxes) {
    Log calls = recordedCalls("CheckBox46", {{"Edit186", "北光電工"}, {"ComboBox10", "55"}});
    Log firstBox = callsStartingWith(calls, {"I27", "I28", "I29", "E26 "});
    EXPECT_EQ(firstBox, (Log{"I27:L27 MergeCells 1", "I27:L27 ShrinkToFit 1", "I27 Value 北光電工", "I28 Value ",
                             "I29 Value ", "E26 Value 【電気設備工事】　施工業者",
                             // kept on the page once the sheet is written
                             "I27:L27 MergeCells 1", "I27:L27 ShrinkToFit 1"}));
    const auto lastValue = std::find(calls.begin(), calls.end(), "S47 Value ");
    const auto firstHeader = std::find(calls.begin(), calls.end(), "E26 Value 【電気設備工事】　施工業者");
    EXPECT_LT(lastValue, firstHeader);
}

}  // namespace
}  // namespace krb
