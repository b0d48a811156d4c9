// The saved copy answers as comparing the whole project file would: checked
// against projectLines over random edits drawn from so few values that edits
// often undo each other, with saves between, and the inputs the file leaves
// out never counting.
#include "files/saved_copy.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "files/project_file.h"
#include "inputs/form.h"

namespace krb::files {
namespace {

TEST(SavedCopy, AnswersAsTheWholeFileWould) {
    std::mt19937 random(18);
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    Form form;
    form.setLines("Memo2", {"a", "b", "a", "c"});
    form.setLines("Memo7", {"a"});
    SavedCopy saved(form);
    std::vector<std::string> savedLines = projectLines(form);

    const std::vector<std::string> memos{"Memo2", "Memo7"};
    for (int step = 0; step < 4000; ++step) {
        switch (pick(8)) {
        case 0: form.setText("Edit55", pick(2) ? "本社" : ""); break;
        case 1: form.setText("Edit90", pick(2) ? "2024" : ""); break;  // not in the file
        case 2: form.setChecked(pick(2) ? "RadioButton1" : "RadioButton2", true); break;
        case 3:
            saved.take();
            savedLines = projectLines(form);
            break;
        default: {
            const std::string& memo = memos[std::size_t(pick(2))];
            const int size = form.lineCount(memo);
            const int first = pick(size + 1);
            const int count = pick(std::min(size - first, 2) + 1);
            std::vector<std::string> replacement(std::size_t(pick(3)));
            for (auto& line : replacement) line = std::string(1, char('a' + pick(3)));
            if (size > 6) replacement.clear();  // fields stay short, so they come back to the saved lines
            form.replaceLines(memo, std::size_t(first), std::size_t(count), replacement);
        }
        }
        ASSERT_EQ(saved.differs(), projectLines(form) != savedLines) << "step " << step;
    }
}

TEST(SavedCopy, ALongFieldChangedAndChangedBack) {
    Form form;
    std::vector<std::string> lines(10000, "行");
    form.setLines("Memo2", lines);
    SavedCopy saved(form);
    form.replaceLines("Memo2", 5000, 1, {"行", "追加"});
    EXPECT_TRUE(saved.differs());
    form.replaceLines("Memo2", 5001, 1, {});
    EXPECT_FALSE(saved.differs());
    form.replaceLines("Memo2", 0, 1, {"先頭"});
    saved.take();
    EXPECT_FALSE(saved.differs());
    form.replaceLines("Memo2", 0, 1, {"行"});
    EXPECT_TRUE(saved.differs());
}

}  // namespace
}  // namespace krb::files
