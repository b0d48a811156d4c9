// The platform layer as Windows has it: the command line a program is
// given, a program tree ended as a whole, programs found with their
// extensions, the user's settings folder, and Japanese file names.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/core/environment_set.h"
#include "files/whole_file.h"
#include "platform/child_process.h"
#include "platform/private_folder.h"
#include "platform/replacement_file.h"
#include "platform/settings_folder.h"
#include "platform/utf8_path.h"
#include "platform/windows/win32.h"

namespace krb::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the real cmd.exe through runChild, reads a built command line back with the system's own
// parser, and checks program search, the settings folder and file replacement on the real file
// system. Paths are kept as UTF-8 strings and go through filesystemPath before std::filesystem
// sees them, which is what lets the Japanese names work. The working folder and the environment
// belong to the whole process, so a test that changes them does so for its own scope or puts them
// back.
const std::string kCmd = "C:\\windows\\system32\\cmd.exe";

TEST(WindowsCommandLine, ReadsBackAsTheArguments) {
    // Each is a case for quoting: an empty argument vanishes without quotes, an inner quote needs
    // escaping, and in "ends \" the last backslash must be doubled or it would escape the closing
    // quote.
    const std::vector<std::string> arguments = {
        "C:\\Program Files\\x.exe", "plain", "with blank", "", "quote\"d", "back\\\\slash\\", "ends \\", "北斗ビル.kpl"};
    int count = 0;
    LPWSTR* back = ::CommandLineToArgvW(win32::commandLine(arguments).c_str(), &count);
    // Ends the test here on null, before the loop reads through the pointer.
    ASSERT_TRUE(back);
    std::vector<std::string> read;
    for (int i = 0; i < count; ++i) read.push_back(win32::utf8(back[i]));
    ::LocalFree(back);
    EXPECT_EQ(read, arguments);
}

TEST(WindowsChildProcess, TheSettingsTheOutputAndTheExitCodeReachTheProgram) {
    PrivateFolder folder;
    const EnvironmentSet environment{{"KANROBE_TEST_SET", "before"}};
    ChildRun run;
    // cmd leaves %NAME% as it stands when the variable is not set, so a lost setting shows in the
    // output. There is no blank before the & because echo would print it.
    run.arguments = {kCmd, "/c", "echo %KANROBE_TEST_SET%,%KANROBE_TEST_KEPT%& exit 3"};
    run.settings = {"KANROBE_TEST_SET=after", "KANROBE_TEST_KEPT=kept"};
    run.outputPath = folder.path() + "\\output";
    run.timeout = 30s;
    const ChildResult result = runChild(run);
    EXPECT_EQ(result.end, ChildEnd::Exited);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(files::readWholeFile(run.outputPath).starts_with("after,kept")) << files::readWholeFile(run.outputPath);
    // The setting was for the child alone; this process keeps its own value.
    EXPECT_STREQ(std::getenv("KANROBE_TEST_SET"), "before");
}

// The program starts one that writes a line after another; once the call
// returns, nothing writes any more.
TEST(WindowsChildProcess, ATimeoutOrAStopEndsTheWholeTree) {
    PrivateFolder folder;
    const std::string lines = folder.path() + "\\lines";
    for (const bool byStop : {false, true}) {
        SCOPED_TRACE(byStop ? "stop" : "timeout");
        std::stop_source stop;
        ChildRun run;
        // Counting from 1 to 2 in steps of 0 never ends, so only ending the inner cmd stops the
        // lines.
        run.arguments = {kCmd, "/c", "cmd /c for /l %i in (1,0,2) do @echo x>>" + lines};  // cmd has quoting of its own
        run.outputPath = folder.path() + "\\output";
        run.timeout = byStop ? 60s : 1s;
        run.stop = stop.get_token();
        std::jthread stopper;
        if (byStop) stopper = std::jthread([&] { std::this_thread::sleep_for(1s); stop.request_stop(); });
        const auto start = std::chrono::steady_clock::now();
        const ChildResult result = runChild(run);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
        EXPECT_EQ(result.end, byStop ? ChildEnd::Stopped : ChildEnd::TimedOut);
        const auto written = fs::file_size(filesystemPath(lines));
        // Shows that the inner program did run; two equal sizes of 0 would prove nothing.
        EXPECT_GT(written, 0u);
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(fs::file_size(filesystemPath(lines)), written);
        // The next pass then starts without the file, and what it measures is its own.
        fs::remove(filesystemPath(lines));
    }
}

TEST(WindowsChildProcess, ProgramsAreFoundWithTheirExtensionsInAbsoluteFoldersOnly) {
    std::string cmd = findProgram("cmd");
    // The case of the result depends on how the system spells its folders and extensions, so only
    // lower case is compared. The cast matters because std::tolower is undefined for negative
    // values.
    for (char& c : cmd) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(cmd, "c:\\windows\\system32\\cmd.exe");
    EXPECT_EQ(findProgram("no-such-program"), "");
    const EnvironmentSet relativeOnly{{"PATH", "windows\\system32;."}};
    const fs::path working = fs::current_path();
    // From the root, "windows\system32" does lead to cmd.exe, so a search that accepted relative
    // folders would find it.
    fs::current_path("C:\\");
    EXPECT_EQ(findProgram("cmd"), "");  // never by a relative folder
    fs::current_path(working);
}

TEST(WindowsSettings, TheUsersFolderIsKanrobeInTheRoamingAppData) {
    EXPECT_TRUE(userSettingsFolder().ends_with("\\AppData\\Roaming\\Kanrobe\\")) << userSettingsFolder();
    EXPECT_EQ(userCacheFolder(), "");  // no font mapping to keep on Windows
    PrivateFolder folder;
    EXPECT_TRUE(folderWritable(folder.path()));
    EXPECT_EQ(std::distance(fs::directory_iterator(filesystemPath(folder.path())), {}), 0);  // the probe is gone
    EXPECT_FALSE(folderWritable(folder.path() + "\\missing"));
}

// One separator throughout, and the profile's name in any case.
TEST(WindowsSettings, TheHomeFolderIsATildeWithBackslashes) {
    std::string home = userSettingsFolder();
    // Cuts the known ending off and keeps the backslash before it, so the cases below can append
    // directly.
    home.resize(home.size() - std::string("AppData\\Roaming\\Kanrobe\\").size());
    std::string upper = home;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    std::string slashed = home;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const std::pair<std::string, std::string> cases[] = {
        {home + "AppData\\Roaming\\Kanrobe\\krb.ini", "~\\AppData\\Roaming\\Kanrobe\\krb.ini"},
        {upper + "AppData\\Roaming\\Kanrobe\\krb.ini", "~\\AppData\\Roaming\\Kanrobe\\krb.ini"},
        {slashed + "AppData/Roaming/Kanrobe/krb.ini", "~\\AppData\\Roaming\\Kanrobe\\krb.ini"},
        {"D:/工事/krb.ini", "D:\\工事\\krb.ini"},
    };
    // The separators become backslashes even for a path outside the home folder, as
    // "D:/工事/krb.ini" shows.
    for (const auto& [path, shown] : cases) EXPECT_EQ(shownFromHome(path), shown) << path;
}

TEST(WindowsReplacementFile, ReplacesAFileWithAJapaneseNameInAJapaneseFolder) {
    PrivateFolder folder;
    const std::string job = folder.path() + "\\工事";
    fs::create_directory(filesystemPath(job));
    const std::string target = job + "\\北斗ビル.kpl";
    // The first pass creates the target, the second replaces an existing one.
    for (const std::string text : {"新しい", "置き換えた"}) {
        ReplacementFile file(target);
        file.write(text);
        file.putInPlace();
        EXPECT_EQ(files::readWholeFile(target), text);
    }
    // Two replacements leave one entry, the target itself, and no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(filesystemPath(job)), {}), 1);
}

}  // namespace
}  // namespace krb::platform
