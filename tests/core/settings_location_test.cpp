// Where krb.ini is kept: the chosen folder, beside the program for a copied
// program that keeps its settings there, else the user's folder (the XDG and
// HOME rules of that are in platform_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "files/settings_location.h"
#include "platform/utf8_path.h"

namespace krb::files {
namespace {

namespace fs = std::filesystem;

class SettingsLocation : public ::testing::Test {
protected:
    SettingsLocation() {
        program_ = fs::temp_directory_path() / ("kanrobe-location-" + std::to_string(::getpid()));
        fs::create_directories(program_);
    }
    ~SettingsLocation() override { fs::remove_all(program_); }

    std::string folder(const SettingsPlaces& places, bool programFolderWritable) const {
        return settingsFolder(places, [&](const std::string& f) {
            EXPECT_EQ(f, platform::withSeparator(program_.string()));  // only the program's folder is asked about
            return programFolderWritable;
        });
    }

    fs::path program_;
};

TEST_F(SettingsLocation, FollowsTheRuleCaseByCase) {
    struct Case {
        const char* what;
        const char* chosen;
        bool iniBesideProgram, programFolderWritable;
        const char* userFolder;
        std::string expected;  // "PROGRAM/" stands for the program's folder
    };
    const Case cases[] = {
        {"--settings-dir wins, given the system's separator", "/srv/k", true, true, "/cfg/kanrobe/",
         platform::withSeparator("/srv/k")},
        {"--settings-dir with its slash", "/srv/k/", false, false, "/cfg/kanrobe/", "/srv/k/"},
        {"a copied program keeps its krb.ini", "", true, true, "/cfg/kanrobe/", "PROGRAM/"},
        {"an installed program cannot write beside itself", "", true, false, "/cfg/kanrobe/", "/cfg/kanrobe/"},
        {"no krb.ini beside the program", "", false, true, "/cfg/kanrobe/", "/cfg/kanrobe/"},
        {"no folder of the user's", "", false, true, "", "PROGRAM/"},
    };
    const std::string programFolder = platform::withSeparator(program_.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(program_ / "krb.ini");
        if (c.iniBesideProgram) std::ofstream(program_ / "krb.ini") << "x\r\n";
        std::string expected = c.expected == "PROGRAM/" ? programFolder : c.expected;
        EXPECT_EQ(folder({c.chosen, program_.string(), c.userFolder}, c.programFolderWritable), expected);
    }
}

// The program's folder with a krb.ini that is a folder, not a file, does not count.
TEST_F(SettingsLocation, AKrbIniThatIsNoFileDoesNotCount) {
    fs::create_directories(program_ / "krb.ini");
    EXPECT_EQ(settingsFolder({"", program_.string(), "/cfg/kanrobe/"}, [](const std::string&) { return true; }),
              "/cfg/kanrobe/");
}

}  // namespace
}  // namespace krb::files
