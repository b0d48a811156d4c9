// The settings file krb.ini: its own line order, the standing data it keeps
// and nothing else, a missing file, read errors that keep what was read, and
// a folder that cannot be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/settings_file.h"
#include "files/text_codec.h"
#include "inputs/form.h"
#include "inputs/registry.h"

namespace krb::files {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class SettingsFolder : public ::testing::Test {
protected:
    SettingsFolder() {
        folder_ = fs::temp_directory_path() / ("kanrobe-settings-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        form.strFilePath = folder_.string() + "/";
    }
    ~SettingsFolder() override { fs::remove_all(folder_); }

    Lines fileLines() const {
        std::ifstream in(settingsPath(form), std::ios::binary);
        return decodeLines(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    void writeLines(const Lines& lines) const {
        std::ofstream(settingsPath(form), std::ios::binary) << encodeLines(lines);
    }
    Form reread() const {
        Form loaded;
        loaded.strFilePath = form.strFilePath;
        Button3Click(loaded);
        return loaded;
    }

    fs::path folder_;
    Form form;
};

// The standing data set away from the defaults; trade blocks with 0, 1 and 3 lines.
void fillStandingData(Form& form) {
    form.setText("Edit1", "株式会社　電設");
    form.setText("Edit2", "本社\t ");
    form.setText("Edit12", "山田 ﾀﾛｳ");
    form.setText("Edit3", "03-1234-5678");
    form.setText("ComboBox10", "41");
    form.setChecked("RadioButton2", true);
    int i = 0;
    for (const TradeBlock& block : tradeBlocks()) {
        form.setChecked(block.box, i % 2 == 0);
        form.setText(block.name, "工種" + std::to_string(i));
        Lines lines;
        for (int n = 0; n < (i % 3 == 2 ? 3 : i % 3); ++n) lines.push_back("～㈱ " + std::to_string(n));
        form.setLines(block.lines, lines);
        ++i;
    }
    form.setText("Edit29", "東京電力");
}

TEST_F(SettingsFolder, WritesEdit12BeforeEdit3AndTheBlocksAfterTheSwitch) {
    fillStandingData(form);
    Button79Click(form);
    const Lines lines = fileLines();
    std::size_t memoLines = 0;
    for (const TradeBlock& block : tradeBlocks()) memoLines += form.lines(block.lines).size();
    ASSERT_EQ(lines.size(), 79 + memoLines);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 10),
              (Lines{"株式会社　電設", "本社\t ", "山田 ﾀﾛｳ", "03-1234-5678", "41", "1", "1", "工種0", "-1", "0"}));
    EXPECT_EQ(lines.back(), "東京電力");
}

TEST_F(SettingsFolder, RestoresTheStandingDataAndNothingElse) {
    fillStandingData(form);
    form.setText("Edit55", "job");
    form.setChecked("CheckBox42", !form.checked("CheckBox42"));
    Button79Click(form);

    const Form loaded = reread();
    const Form fresh;
    for (const Control& c : controls()) {
        const Form& expected = (c.files & kept_in::kSettingsFile) ? form : fresh;
        switch (c.kind) {
        case Kind::Text:
        case Kind::List: EXPECT_EQ(loaded.text(c.name), expected.text(c.name)) << c.name; break;
        case Kind::Box:
        case Kind::Option: EXPECT_EQ(loaded.checked(c.name), expected.checked(c.name)) << c.name; break;
        case Kind::Lines: EXPECT_EQ(loaded.lines(c.name), expected.lines(c.name)) << c.name; break;
        }
    }
    EXPECT_TRUE(loaded.otherEquipmentMode());
    EXPECT_TRUE(loaded.visible("Panel20"));
}

TEST_F(SettingsFolder, MissingFileIsNoError) {
    Form before = form;
    EXPECT_NO_THROW(Button3Click(form));
    EXPECT_EQ(form.text("Edit1"), before.text("Edit1"));
}

TEST_F(SettingsFolder, LinesAfterEdit29AreIgnored) {
    fillStandingData(form);
    Button79Click(form);
    Lines lines = fileLines();
    lines.push_back("one more");
    lines.push_back("-5");
    writeLines(lines);
    EXPECT_EQ(reread().text("Edit29"), "東京電力");
}

TEST_F(SettingsFolder, ReadErrorsKeepWhatWasReadAndNameTheFile) {
    fillStandingData(form);
    Button79Click(form);
    const Lines good = fileLines();
    const struct {
        std::string what;
        Lines lines;
        std::string lastRead, firstUnread;  // names of text fields
        std::string message;                // the line the user is pointed to
    } cases[] = {
        {"ends early", Lines(good.begin(), good.begin() + 4), "Edit3", "ComboBox10", "after line 4"},
        {"count is no number", [&] { Lines l = good; l[8] = "x"; return l; }(), "Edit4", "Edit29", "line 9:"},
        {"ends inside a block", Lines(good.begin(), good.end() - 1), "Edit28", "Edit29",
         "after line " + std::to_string(good.size() - 1)},
    };
    for (const auto& c : cases) {
        writeLines(c.lines);
        Form loaded;
        loaded.strFilePath = form.strFilePath;
        try {
            Button3Click(loaded);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("krb.ini"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(loaded.text(c.lastRead), form.text(c.lastRead)) << c.what;
        EXPECT_EQ(loaded.text(c.firstUnread), Form().text(c.firstUnread)) << c.what;
    }
}

TEST_F(SettingsFolder, UnreadableFileIsAnError) {
    fs::create_directory(settingsPath(form));  // a folder where the file should be
    EXPECT_THROW(Button3Click(form), FileError);
}

TEST_F(SettingsFolder, FailedWriteLeavesTheOldFile) {
    fillStandingData(form);
    Button79Click(form);
    const Lines good = fileLines();
    Form elsewhere = form;
    elsewhere.strFilePath = settingsPath(form) + "/";  // its folder is a regular file
    EXPECT_THROW(Button79Click(elsewhere), FileError);
    EXPECT_EQ(fileLines(), good);
}

// The user's configuration folder is made at the first save; when it cannot
// be, the message names what stands in the way, not a missing file.
TEST_F(SettingsFolder, AFolderThatCannotBeMadeIsToldWithItsCause) {
    const std::string folder = folder_.string();
    std::ofstream(folder_ / "a-file") << "x";
    const std::string taken = (folder_ / "a-file").string();  // as the system writes the path
    const struct {
        std::string settingsFolder, cause;
    } cases[] = {
        {folder + "/a-file/", taken + " is a file, not a folder"},
        {folder + "/a-file/kanrobe/", taken + " is a file, not a folder"},
    };
    for (const auto& c : cases) {
        Form elsewhere = form;
        elsewhere.strFilePath = c.settingsFolder;
        try {
            Button79Click(elsewhere);
            ADD_FAILURE() << c.settingsFolder;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot make the folder " + c.settingsFolder + " for krb.ini: " + c.cause);
        }
    }
    Form fresh = form;
    fresh.strFilePath = folder + "/new/kanrobe/";
    Button79Click(fresh);
    EXPECT_TRUE(fs::is_regular_file(folder_ / "new/kanrobe/krb.ini"));
}

}  // namespace
}  // namespace krb::files
