// The platform layer as this system has it: child processes (no shell, the
// whole group ended, asked first), interrupts turned into a stop, private
// temporary folders (and a TMPDIR that cannot be used), the user's settings
// folder, what stands in the way of a new file, and what a killed
// LibreOffice leaves in /tmp. On Windows: the command line a program is
// given, a program tree ended as a whole, programs found with their
// extensions, the user's settings folder, and Japanese file names.
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "environment_set.h"
#include "files/whole_file.h"
#include "platform/child_process.h"
#include "platform/interrupt_stop.h"
#include "platform/libreoffice.h"
#include "platform/private_folder.h"
#include "platform/replacement_file.h"
#include "platform/settings_folder.h"
#include "platform/utf8_path.h"
#ifdef _WIN32
#include "platform/windows/win32.h"
#endif

namespace krb::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

#ifndef _WIN32

void writeScript(const fs::path& path, const std::string& text) {
    files::replaceWholeFile(path.string(), "#!/bin/sh\n" + text);
    fs::permissions(path, fs::perms::owner_all);
}

bool alive(pid_t pid) {  // a zombie no one reaps has ended too
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    return std::getline(stat, line) && line.find(") Z") == std::string::npos;
}

class ChildProcess : public ::testing::Test {
protected:
    PrivateFolder folder;
    fs::path program = fs::path(folder.path()) / "program";
    fs::path output = fs::path(folder.path()) / "output";

    ChildRun run(std::vector<std::string> arguments, std::chrono::milliseconds timeout = 10s) {
        ChildRun r;
        r.arguments = std::move(arguments);
        r.arguments.insert(r.arguments.begin(), program.string());
        r.outputPath = output.string();
        r.timeout = timeout;
        return r;
    }
    std::string said() const { return files::readWholeFile(output.string()); }
};

TEST_F(ChildProcess, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
    writeScript(program, "for a in \"$@\"; do echo \"[$a]\"; done; exit 3\n");
    const std::vector<std::string> names = {"-env:Evil=1", "a b.xlsx", "$(touch pwned)", "x; rm -rf ~", "'\"*?"};
    const ChildResult result = runChild(run(names));
    EXPECT_EQ(result.end, ChildEnd::Exited);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.endedBy, "");
    std::string expected;
    for (const auto& name : names) expected += "[" + name + "]\n";
    EXPECT_EQ(said(), expected);
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ChildProcess, SettingsGoOverThisProgramsEnvironment) {
    writeScript(program, "echo \"$KANROBE_TEST_SET|$KANROBE_TEST_KEPT\"; env | grep -c '^KANROBE_TEST_SET='\n");
    const EnvironmentSet environment{{"KANROBE_TEST_SET", "before"}, {"KANROBE_TEST_KEPT", "kept"}};
    ChildRun r = run({});
    r.settings = {"KANROBE_TEST_SET=after"};
    EXPECT_EQ(runChild(r).exitCode, 0);
    EXPECT_EQ(said(), "after|kept\n1\n");
}

TEST_F(ChildProcess, ATimeoutOrAStopEndsTheWholeGroup) {
    // The program starts a child of its own, as soffice starts soffice.bin.
    const fs::path pidFile = fs::path(folder.path()) / "grandchild";
    writeScript(program, "sleep 60 & echo $! > '" + pidFile.string() + "'; wait\n");
    for (const bool byStop : {false, true}) {
        SCOPED_TRACE(byStop ? "stop" : "timeout");
        std::stop_source stop;
        ChildRun r = run({}, byStop ? 60s : 500ms);
        r.stop = stop.get_token();
        std::jthread stopper;
        if (byStop) stopper = std::jthread([&] { std::this_thread::sleep_for(500ms); stop.request_stop(); });
        const auto start = std::chrono::steady_clock::now();
        const ChildResult result = runChild(r);
        EXPECT_EQ(result.end, byStop ? ChildEnd::Stopped : ChildEnd::TimedOut);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_FALSE(alive(std::stoi(files::readWholeFile(pidFile.string()))));  // gone before the call returns
    }
}

// A program that cleans up when asked to end is given the time to; one that
// does not listen is killed all the same.
TEST_F(ChildProcess, AStoppedProgramIsAskedToEndBeforeItIsKilled) {
    const fs::path cleaned = fs::path(folder.path()) / "cleaned";
    for (const bool listens : {true, false}) {
        SCOPED_TRACE(listens ? "cleans up" : "ignores SIGTERM");
        fs::remove(cleaned);
        writeScript(program, listens ? "trap 'touch \"" + cleaned.string() + "\"; exit 0' TERM\nwhile :; do sleep 0.1; done\n"
                                     : std::string("trap '' TERM\nwhile :; do sleep 0.1; done\n"));
        std::stop_source stop;
        ChildRun r = run({}, 60s);
        r.stop = stop.get_token();
        std::jthread stopper([&] { std::this_thread::sleep_for(300ms); stop.request_stop(); });
        EXPECT_EQ(runChild(r).end, ChildEnd::Stopped);
        EXPECT_EQ(fs::exists(cleaned), listens);
    }
}

TEST_F(ChildProcess, AStopRequestedBeforeTheStartStartsNothing) {
    writeScript(program, "echo ran\n");
    std::stop_source stop;
    stop.request_stop();
    ChildRun r = run({});
    r.stop = stop.get_token();
    EXPECT_EQ(runChild(r).end, ChildEnd::Stopped);
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(ChildProcess, AProgramKilledFromOutsideSaysBySignal) {
    writeScript(program, "echo 'about to go'; kill -KILL $$\n");
    const ChildResult result = runChild(run({}));
    EXPECT_EQ(result.end, ChildEnd::Exited);
    EXPECT_EQ(result.endedBy, "signal 9 (Killed)");
    EXPECT_EQ(said(), "about to go\n");
}

TEST_F(ChildProcess, ProgramsAreFoundInThePathsAbsoluteFoldersOnly) {
    writeScript(program, "exit 0\n");
    fs::create_directory(fs::path(folder.path()) / "plain");
    files::replaceWholeFile(folder.path() + "/plain/program", "not executable");
    const fs::path working = fs::current_path();
    fs::current_path(folder.path());
    const struct {
        std::string path, found;
    } cases[] = {
        {folder.path(), program.string()},
        {"/nowhere:" + folder.path() + "/", program.string()},
        {".:" + folder.path() + "/plain", ""},  // the working folder is never searched; no execute permission
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const EnvironmentSet environment{{"PATH", c.path}};
        EXPECT_EQ(findProgram("program"), c.found);
    }
    fs::current_path(working);
}

// ---- interrupts

std::atomic<int> handled{0};
extern "C" void recordSignal(int signal) { handled = signal; }

TEST(InterruptStop, AnInterruptBecomesAStopAndIsPassedOnAfterwards) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(::strsignal(signal));
        handled = 0;
        std::signal(signal, recordSignal);
        {
            InterruptStop interrupt;
            EXPECT_FALSE(interrupt.token().stop_requested());
            std::raise(signal);
            for (int i = 0; i < 100 && !interrupt.token().stop_requested(); ++i) std::this_thread::sleep_for(10ms);
            EXPECT_TRUE(interrupt.token().stop_requested());
            EXPECT_EQ(handled, 0);  // not yet: the run ends first
            interrupt.passOn();
            EXPECT_EQ(handled, signal);
        }
        handled = 0;
        std::raise(signal);  // handled as before once the object is gone
        EXPECT_EQ(handled, signal);
        std::signal(signal, SIG_DFL);
    }
}

TEST(InterruptStop, AnIgnoredSignalStaysIgnoredAndNothingIsPassedOnWithoutAnInterrupt) {
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGTERM, recordSignal);
    handled = 0;
    {
        InterruptStop interrupt;
        std::raise(SIGHUP);
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(interrupt.token().stop_requested());
        interrupt.passOn();
        EXPECT_EQ(handled, 0);
    }
    std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

// ---- private temporary folders

TEST(PrivateFolder, IsMadeInAUsableTmpdirElseInTmpWithANotice) {
    PrivateFolder scratch;
    const std::string usable = scratch.path() + "/usable", file = scratch.path() + "/a-file";
    fs::create_directory(usable);
    files::replaceWholeFile(file, "x");
    const struct {
        const char* what;
        std::optional<std::string> tmpdir;
        std::string base, notice;
    } cases[] = {
        {"usable", usable, usable, ""},
        {"unset", std::nullopt, "/tmp", ""},
        {"empty", "", "/tmp", ""},
        {"missing", usable + "/missing", "/tmp", "TMPDIR (" + usable + "/missing) is not usable: No such file or directory"},
        {"relative", "tmp", "/tmp", "TMPDIR (tmp) is not usable: it is not an absolute path"},
        {"a file", file, "/tmp", "TMPDIR (" + file + ") is not usable: it is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EnvironmentSet environment{{"TMPDIR", c.tmpdir}};
        std::string made;
        {
            PrivateFolder folder;
            made = folder.path();
            EXPECT_EQ(fs::path(made).parent_path(), c.base);
            EXPECT_TRUE(fs::path(made).filename().string().starts_with("kanrobe-"));
            EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
            EXPECT_EQ(folder.notice(), c.notice.empty() ? "" : c.notice + "; temporary files go to /tmp");
            files::replaceWholeFile(made + "/inside", "x");
        }
        EXPECT_FALSE(fs::exists(made));
    }
}

// ---- settings

TEST(UserFolders, FollowXdgThenHomeAndIgnoreRelativeValues) {
    const struct {
        const char* what;
        std::optional<std::string> xdg, home;
        std::string settings, cache;
    } cases[] = {
        {"XDG_*_HOME", "/x", "/home/u", "/x/kanrobe/", "/x/kanrobe/"},
        {"XDG_*_HOME with its slash", "/x/", "/home/u", "/x/kanrobe/", "/x/kanrobe/"},
        {"XDG_*_HOME unset", std::nullopt, "/home/u", "/home/u/.config/kanrobe/", "/home/u/.cache/kanrobe/"},
        {"XDG_*_HOME empty", "", "/home/u/", "/home/u/.config/kanrobe/", "/home/u/.cache/kanrobe/"},
        {"a relative XDG_*_HOME is ignored", "x", "/home/u", "/home/u/.config/kanrobe/", "/home/u/.cache/kanrobe/"},
        {"a relative HOME is ignored too", std::nullopt, "home/u", "", ""},
        {"no home at all", std::nullopt, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EnvironmentSet environment{{"XDG_CONFIG_HOME", c.xdg}, {"XDG_CACHE_HOME", c.xdg}, {"HOME", c.home}};
        EXPECT_EQ(userSettingsFolder(), c.settings);
        EXPECT_EQ(userCacheFolder(), c.cache);
    }
    // Each folder follows its own variable.
    const EnvironmentSet both{{"XDG_CONFIG_HOME", "/cfg"}, {"XDG_CACHE_HOME", "/cache"}, {"HOME", "/home/u"}};
    EXPECT_EQ(userSettingsFolder(), "/cfg/kanrobe/");
    EXPECT_EQ(userCacheFolder(), "/cache/kanrobe/");
}

#endif

// ---- new files

TEST(RefusalToCreate, NamesWhatStandsInTheWay) {
    PrivateFolder folder;
    files::replaceWholeFile(folder.path() + "/a-file", "x");
    const struct {
        std::string folder, name;
        std::errc refusal;
    } cases[] = {
        {folder.path(), std::string(255, 'n'), std::errc()},
        {folder.path(), std::string(256, 'n'), std::errc::filename_too_long},
        {folder.path() + "/missing", "x", std::errc::no_such_file_or_directory},
        {folder.path() + "/a-file", "x", std::errc::not_a_directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder + " " + std::to_string(c.name.size()));
        EXPECT_EQ(refusalToCreate(c.folder, c.name), std::make_error_condition(c.refusal));
    }
}

TEST(ReplacementFile, IsRemovedUnlessPutInPlace) {
    PrivateFolder folder;
    const std::string target = folder.path() + "/job.kpl";
    std::string made;
    {
        ReplacementFile file(target);
        made = file.path();
        file.write("half");
        EXPECT_TRUE(fs::exists(made));
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_FALSE(fs::exists(target));
    {
        ReplacementFile file(target);
        file.write("whole");
        file.putInPlace();
    }
    EXPECT_EQ(files::readWholeFile(target), "whole");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// ---- LibreOffice's profile

TEST(ProfileUrl, IsAnAsciiFileUrlWithSlashes) {
    EXPECT_EQ(profileUrl("/tmp/kanrobe-x/profile"), "file:///tmp/kanrobe-x/profile");
    EXPECT_EQ(profileUrl("/tmp/工事 1/p"), "file:///tmp/%E5%B7%A5%E4%BA%8B%201/p");
#ifdef _WIN32
    EXPECT_EQ(profileUrl("C:\\Users\\山田\\Temp\\p"), "file:///C:/Users/%E5%B1%B1%E7%94%B0/Temp/p");
#endif
}

#ifndef _WIN32
// ---- what a killed LibreOffice leaves

// A listening socket at `path`, as LibreOffice leaves it.
void bindSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    ::close(fd);
}

TEST(LibreOfficeLeftovers, TheSocketOfTheProfileIsRemovedAndNothingElse) {
    const std::string prefix = "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_SingleOfficeIPC_";
    // The first name is the one LibreOffice 7.4 made for that profile; in the
    // others the digest has bytes below 16, written without a leading zero.
    const std::pair<std::string, std::string> cases[] = {
        {"file:///tmp/lo-exp/profile", "287ea84971a6b6883ab62ce2cdd63945"},
        {"file:///tmp/a", "d5ffe6d4cbc040525a826f991fc70"},
        {"file:///tmp/kanrobe-x/profile", "173a56bd1780d6b6a45d3b36991d8ab"},
    };
    for (const auto& [profile, digest] : cases) {
        SCOPED_TRACE(profile);
        const std::string socket = prefix + digest;
        fs::remove(socket);
        bindSocket(socket);
        removeLibreOfficeLeftovers(profile);
        EXPECT_FALSE(fs::exists(fs::symlink_status(socket)));
    }
    const std::string notASocket = prefix + cases[0].second;
    files::replaceWholeFile(notASocket, "a file of someone else's");
    removeLibreOfficeLeftovers(cases[0].first);
    EXPECT_TRUE(fs::exists(notASocket));
    fs::remove(notASocket);
    removeLibreOfficeLeftovers("file:///tmp/nothing-left");  // nothing there: nothing happens
}

#else
// ---- Windows

const std::string kCmd = "C:\\windows\\system32\\cmd.exe";

TEST(WindowsCommandLine, ReadsBackAsTheArguments) {
    const std::vector<std::string> arguments = {
        "C:\\Program Files\\x.exe", "plain", "with blank", "", "quote\"d", "back\\\\slash\\", "ends \\", "北斗ビル.kpl"};
    int count = 0;
    LPWSTR* back = ::CommandLineToArgvW(win32::commandLine(arguments).c_str(), &count);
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
    run.arguments = {kCmd, "/c", "echo %KANROBE_TEST_SET%,%KANROBE_TEST_KEPT%& exit 3"};
    run.settings = {"KANROBE_TEST_SET=after", "KANROBE_TEST_KEPT=kept"};
    run.outputPath = folder.path() + "\\output";
    run.timeout = 30s;
    const ChildResult result = runChild(run);
    EXPECT_EQ(result.end, ChildEnd::Exited);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(files::readWholeFile(run.outputPath).starts_with("after,kept")) << files::readWholeFile(run.outputPath);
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
        EXPECT_GT(written, 0u);
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(fs::file_size(filesystemPath(lines)), written);
        fs::remove(filesystemPath(lines));
    }
}

TEST(WindowsChildProcess, ProgramsAreFoundWithTheirExtensionsInAbsoluteFoldersOnly) {
    std::string cmd = findProgram("cmd");
    for (char& c : cmd) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(cmd, "c:\\windows\\system32\\cmd.exe");
    EXPECT_EQ(findProgram("no-such-program"), "");
    const EnvironmentSet relativeOnly{{"PATH", "windows\\system32;."}};
    const fs::path working = fs::current_path();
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

TEST(WindowsReplacementFile, ReplacesAFileWithAJapaneseNameInAJapaneseFolder) {
    PrivateFolder folder;
    const std::string job = folder.path() + "\\工事";
    fs::create_directory(filesystemPath(job));
    const std::string target = job + "\\北斗ビル.kpl";
    for (const std::string text : {"新しい", "置き換えた"}) {
        ReplacementFile file(target);
        file.write(text);
        file.putInPlace();
        EXPECT_EQ(files::readWholeFile(target), text);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(filesystemPath(job)), {}), 1);
}
#endif

}  // namespace
}  // namespace krb::platform
