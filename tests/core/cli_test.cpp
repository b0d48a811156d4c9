// The headless command line: parsing, --set with the file reader's
// encodings, and the run order (settings, project open, settings again,
// --set, --save-as, --save-settings).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/program_layout.h"
#include "environment_set.h"
#include "files/project_file.h"
#include "files/settings_file.h"
#include "files/text_codec.h"
#include "inputs/form.h"
#include "platform/settings_folder.h"

namespace krb::cli {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using Lines = std::vector<std::string>;

TEST(CommandLine, ParsesEveryOption) {
    const Options o = parse({"--export", "out.xlsx", "--settings-dir", "/etc/k", "--today", "2024/7/5", "--set",
                             "Edit55=a=b", "--set", "Memo2=", "--save-as", "/x/job", "--save-settings", "job.kpl"});
    EXPECT_EQ(o.exportPath, "out.xlsx");
    EXPECT_EQ(o.settingsDir, "/etc/k");
    ASSERT_TRUE(o.today);
    EXPECT_EQ((std::vector<int>{o.today->year, o.today->month, o.today->day}), (std::vector<int>{2024, 7, 5}));
    EXPECT_EQ(o.sets, (std::vector<std::pair<std::string, std::string>>{{"Edit55", "a=b"}, {"Memo2", ""}}));
    EXPECT_EQ(o.saveAsPath, "/x/job");
    EXPECT_TRUE(o.saveSettings);
    EXPECT_EQ(o.projectFile, "job.kpl");
    EXPECT_TRUE(o.headless());

    EXPECT_FALSE(parse({"job.kpl"}).headless());
    EXPECT_FALSE(parse({}).headless());
    EXPECT_TRUE(parse({"--save-settings"}).headless());
}

TEST(CommandLine, RejectsBadUsage) {
    const Args cases[] = {
        {"--export"},          {"--set", "Edit55"},     {"--set", "=x"},       {"--today", "2024-7-5"},
        {"--today", "2024/13/1"}, {"--today", "2024/7/5x"}, {"--today", "7/5"}, {"--frobnicate"},
        {"a.kpl", "b.kpl"},
    };
    for (const Args& args : cases) EXPECT_THROW(parse(args), std::invalid_argument) << args[0];
}

// Built or copied, the window program sits beside kanrobe and krb.ini may
// too; installed, the window program is in its own folder and no folder of
// the installation is ever a place for settings, also for root. The guide is
// where the build tree has it, or where the installation put it, for both
// programs.
TEST(ProgramLayout, BuiltCopiedAndInstalled) {
    const InstalledFolders installed = installedFolders();
#ifdef _WIN32
    const fs::path builtGuide = "/src/build/bin/guide-ja.html", copiedGuide = "/opt/k/guide-ja.html";
    const fs::path installedGuide = installed.command / "guide-ja.html";
#else
    const fs::path builtGuide = "/src/build/share/kanrobe/guide-ja.html", copiedGuide = "/opt/share/kanrobe/guide-ja.html";
    const fs::path installedGuide = installed.command.parent_path() / "share/kanrobe/guide-ja.html";
#endif
    const struct {
        const char* what;
        fs::path executable, window, ownSettings, guide;
    } cases[] = {
        {"the build tree", "/src/build/bin/kanrobe", "/src/build/bin/kanrobe-window", "/src/build/bin", builtGuide},
        {"a copied program", "/opt/k/kanrobe", "/opt/k/kanrobe-window", "/opt/k", copiedGuide},
        {"installed", installed.command / "kanrobe", installed.window / "kanrobe-window", "", installedGuide},
        {"installed, through a roundabout path", installed.command / "../bin/kanrobe", installed.window / "kanrobe-window",
         "", installedGuide},
        {"the installed window program", installed.window / "kanrobe-window", installed.window / "kanrobe-window", "",
         installedGuide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ownSettingsFolder(c.executable), c.ownSettings);
        EXPECT_EQ(guideFor(c.executable).lexically_normal(), c.guide.lexically_normal());
        if (c.executable.filename() == "kanrobe") {
            EXPECT_EQ(windowProgramFor(c.executable), c.window);
        }
    }
    EXPECT_EQ(installed.window.filename(), "kanrobe");
}

TEST(ProgramLayout, AnInstalledProgramKeepsItsSettingsWithTheUser) {
    const EnvironmentSet environment{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/u"}};
#ifdef _WIN32
    const std::string user = platform::userSettingsFolder();  // %APPDATA%\Kanrobe\ there
#else
    const std::string user = "/cfg/kanrobe/";
#endif
    EXPECT_EQ(settingsFolderFor({}, (installedFolders().command / "kanrobe").string()), user);
}

// The PDF needs no package of any system, so the help names none.
TEST(CommandLine, TheHelpNamesNoPackageToInstall) {
    Options options;
    options.help = true;
    std::ostringstream help;
    printText(options, "kanrobe", help);
    EXPECT_EQ(help.str().find("Debian"), std::string::npos) << help.str();
    EXPECT_EQ(help.str().find("LibreOffice"), std::string::npos) << help.str();
}

TEST(CommandLine, SetUsesTheEncodingsOfTheFileReader) {
    Form form;
    const bool box = form.checked("CheckBox42");
    applySet(form, "Edit55", "本社ビル\t");
    applySet(form, "ComboBox10", "41");
    applySet(form, "CheckBox42", box ? "0" : "1");
    applySet(form, "CheckBox59", "yes");  // neither "0" nor "1": unchanged
    applySet(form, "RadioButton2", "1");
    applySet(form, "Memo2", "a\n\nc");
    applySet(form, "Memo3", "");
    EXPECT_EQ(form.text("Edit55"), "本社ビル\t");
    EXPECT_EQ(form.text("ComboBox10"), "41");
    EXPECT_EQ(form.checked("CheckBox42"), !box);
    EXPECT_EQ(form.checked("CheckBox59"), Form().checked("CheckBox59"));
    EXPECT_TRUE(form.otherEquipmentMode());
    EXPECT_EQ(form.lines("Memo2"), (Lines{"a", "", "c"}));
    EXPECT_EQ(form.lines("Memo3"), Lines{});
    EXPECT_THROW(applySet(form, "Edit9999", "x"), std::invalid_argument);
}

class HeadlessRun : public ::testing::Test {
protected:
    HeadlessRun() : dir_(fs::temp_directory_path() / ("kanrobe-cli-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(dir_ / "settings");
    }
    ~HeadlessRun() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    Lines linesOf(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return files::decodeLines(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // The run with a 2024/7/15 document date and, unless given, the test's settings folder.
    int run(Args args) const {
        if (std::find(args.begin(), args.end(), "--settings-dir") == args.end())
            args.insert(args.begin(), {"--settings-dir", path("settings")});
        args.insert(args.begin(), {"--today", "2024/7/15"});
        return runHeadless(parse(args), path("bin/kanrobe"), {});
    }

    fs::path dir_;
};

TEST_F(HeadlessRun, SavesProjectAndDatedBackup) {
    EXPECT_EQ(run({"--set", "Edit55=本社ビル", "--set", "Memo2=x\ny", "--save-as", path("job")}), 0);
    const Lines lines = linesOf("job.kpl");
    EXPECT_EQ(lines.at(4), "本社ビル");
    EXPECT_EQ(linesOf("job[2024715].bak"), lines);
    EXPECT_EQ(lines.at(255), "1");  // Memo2 count line
}

TEST_F(HeadlessRun, SettingsFileOverridesTheProjectAfterTheOpen) {
    // The settings: company data and other-equipment mode with one trade block.
    ASSERT_EQ(run({"--set", "Edit1=設定の会社", "--set", "Edit12=設定の代理人", "--set", "RadioButton2=1", "--set",
                   "Edit4=設定の工種", "--set", "Memo2=設定の行", "--set", "Edit29=設定の電力", "--save-settings"}),
              0);
    // A project with other company data, electrical mode and its own block.
    ASSERT_EQ(run({"--settings-dir", path("none"), "--set", "Edit55=工事", "--set", "Edit1=工事の会社", "--set",
                   "RadioButton1=1", "--set", "Edit4=工事の工種", "--set", "Edit59=工事の現場", "--save-as",
                   path("job.kpl")}),
              0);
    // --set comes after the open and after the settings file is read again.
    ASSERT_EQ(run({path("job.kpl"), "--set", "Edit2=コマンドの支店", "--set", "Edit59=コマンドの現場", "--save-as",
                   path("out.kpl")}),
              0);

    const Lines out = linesOf("out.kpl");
    EXPECT_EQ(out.at(0), "設定の会社");
    EXPECT_EQ(out.at(1), "コマンドの支店");
    EXPECT_EQ(out.at(3), "設定の代理人");
    EXPECT_EQ(out.at(4), "工事");       // job data stay the project's
    EXPECT_EQ(out.at(5), "コマンドの現場");
    EXPECT_EQ(out.at(252), "1");        // other-equipment mode from the settings
    EXPECT_EQ(out.at(254), "設定の工種");
    EXPECT_EQ(out.at(256), "設定の行");
    EXPECT_EQ(out.back(), "設定の電力");
}

TEST_F(HeadlessRun, FailuresExitNonZeroAndWriteNothing) {
    EXPECT_EQ(run({"--set", "Edit55=x", "--set", "NoSuchInput=1", "--save-as", path("job")}), 2);
    EXPECT_EQ(run({"--set", "Edit55=", "--save-as", path("job")}), 1);  // Save needs a job name
    std::ofstream(path("plain")) << "a file, not a folder";
    EXPECT_EQ(run({"--set", "Edit55=x", "--save-as", path("plain/job")}), 1);
    EXPECT_FALSE(fs::exists(path("job.kpl")));
    EXPECT_FALSE(fs::exists(path("job[2024715].bak")));
}

// Saving after a settings file that could not be read would put defaults in
// place of what was not read: the run ends first.
TEST_F(HeadlessRun, BrokenSettingsFileEndsTheRunBeforeAnythingIsWritten) {
    const std::string broken = "only\r\ntwo\r\n";
    std::ofstream(path("settings/krb.ini"), std::ios::binary) << broken;
    EXPECT_EQ(run({"--set", "Edit55=x", "--save-as", path("job"), "--save-settings"}), 1);
    EXPECT_FALSE(fs::exists(path("job.kpl")));
    std::ifstream in(path("settings/krb.ini"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
}

}  // namespace
}  // namespace krb::cli
