// The platform layer as POSIX systems have it: child processes (no shell,
// the whole group ended, asked first), interrupts turned into a stop, private
// temporary folders (and a TMPDIR that cannot be used) and the user's
// settings folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "tests/core/environment_set.h"
#include "files/whole_file.h"
#include "platform/child_process.h"
#include "platform/interrupt_stop.h"
#include "platform/private_folder.h"
#include "platform/settings_folder.h"

namespace krb::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs real shell scripts through runChild, raises real signals while an InterruptStop lives, and
// makes temporary, settings and cache folders under changed environment variables. The child
// process tests share a fixture: a test writes a script, has run() describe it, adds settings or a
// stop token, and then compares the ChildResult with what the script printed. Environment, working
// folder and signal handlers belong to the whole process, so each test sets them for its own scope
// or puts them back by hand, and none of these tests could run beside another in one process.
void writeScript(const fs::path& path, const std::string& text) {
    files::replaceWholeFile(path.string(), "#!/bin/sh\n" + text);
    fs::permissions(path, fs::perms::owner_all);
}

// The state letter in /proc/<pid>/stat follows the program's name in parentheses, so ") Z" marks a
// zombie. For a pid that is gone the file does not open, getline fails and the answer is false.
bool alive(pid_t pid) {  // a zombie no one reaps has ended too
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    return std::getline(stat, line) && line.find(") Z") == std::string::npos;
}

class ChildProcess : public ::testing::Test {
protected:
    // Declared first because the two paths below are built from it when the fixture is
    // constructed.
    PrivateFolder folder;
    fs::path program = fs::path(folder.path()) / "program";
    fs::path output = fs::path(folder.path()) / "output";

    // Only describes the run; nothing starts until the test hands the result to runChild, so
    // settings and a stop token can still be added. The program's path goes in front as the first
    // argument, and callers pass just the ones after it.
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
    // One bracketed line for each argument, so one that was split, joined or expanded on the way
    // changes the output. The exit code 3 cannot be mistaken for a plain success.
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
    // grep counts the entries with this name: 1 shows that the setting took the place of the old
    // entry and was not added beside it. Its exit code, 0 when something matched, becomes the
    // script's.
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
    // $! is the pid of the sleep in the background. The wait keeps the shell running as its
    // parent, so the run cannot end by itself before the 60 seconds are over.
    writeScript(program, "sleep 60 & echo $! > '" + pidFile.string() + "'; wait\n");
    for (const bool byStop : {false, true}) {
        SCOPED_TRACE(byStop ? "stop" : "timeout");
        std::stop_source stop;
        // In the stop pass the limit is 60s, so that only the stop can end the run early. The
        // 500ms of either pass must also be enough for the script to write its pid, as std::stoi
        // throws on an empty text.
        ChildRun r = run({}, byStop ? 60s : 500ms);
        r.stop = stop.get_token();
        // Declared after the stop source its thread refers to, so it is destroyed, and thereby
        // joined, before the source goes.
        std::jthread stopper;
        if (byStop) stopper = std::jthread([&] { std::this_thread::sleep_for(500ms); stop.request_stop(); });
        const auto start = std::chrono::steady_clock::now();
        const ChildResult result = runChild(r);
        EXPECT_EQ(result.end, byStop ? ChildEnd::Stopped : ChildEnd::TimedOut);
        // Far below the 60 seconds of the sleep: the run was cut short, not waited out.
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
        // The pass that cleans up leaves this file behind; without the removal the next pass,
        // which ignores SIGTERM, would find it and fail.
        fs::remove(cleaned);
        // A shell runs its trap only once the command in the foreground has ended, so the sleeps
        // are short: the trap gets its turn within about 0.1 seconds. An empty trap ignores
        // SIGTERM, which leaves SIGKILL to end the loop.
        writeScript(program, listens ? "trap 'touch \"" + cleaned.string() + "\"; exit 0' TERM\nwhile :; do sleep 0.1; done\n"
                                     : std::string("trap '' TERM\nwhile :; do sleep 0.1; done\n"));
        std::stop_source stop;
        ChildRun r = run({}, 60s);
        r.stop = stop.get_token();
        // The delay lets the shell set its trap first. A SIGTERM before that would end it with no
        // file written, and the pass that cleans up would fail.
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
    // Stricter than finding no "ran" in it: a program started and killed at once could still have
    // left an empty output file.
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(ChildProcess, AProgramKilledFromOutsideSaysBySignal) {
    // $$ is the shell's own pid, and SIGKILL cannot be trapped. The line printed before it must
    // still reach the output.
    writeScript(program, "echo 'about to go'; kill -KILL $$\n");
    const ChildResult result = runChild(run({}));
    // Neither the timeout nor a stop ended it, so the end is Exited, and only endedBy tells the
    // signal from an ordinary exit, where it is empty.
    EXPECT_EQ(result.end, ChildEnd::Exited);
    EXPECT_EQ(result.endedBy, "signal 9 (Killed)");
    EXPECT_EQ(said(), "about to go\n");
}

TEST_F(ChildProcess, ProgramsAreFoundInThePathsAbsoluteFoldersOnly) {
    writeScript(program, "exit 0\n");
    fs::create_directory(fs::path(folder.path()) / "plain");
    files::replaceWholeFile(folder.path() + "/plain/program", "not executable");
    const fs::path working = fs::current_path();
    // From here "." holds an executable named program, so the case with ".:" would find it if
    // relative folders were searched.
    fs::current_path(folder.path());
    // The trailing slash in the second case must not show up doubled in the path found.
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
    // The EXPECT checks above do not leave the test when they fail, so this is reached then too.
    fs::current_path(working);
}

// ---- interrupts

std::atomic<int> handled{0};
// Does no more than store into an atomic, since little else is allowed inside a signal handler.
extern "C" void recordSignal(int signal) { handled = signal; }

TEST(InterruptStop, AnInterruptBecomesAStopAndIsPassedOnAfterwards) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(::strsignal(signal));
        handled = 0;
        // Has to be in place before the InterruptStop is made, which is to hand the signal on to
        // the handler it found.
        std::signal(signal, recordSignal);
        {
            InterruptStop interrupt;
            EXPECT_FALSE(interrupt.token().stop_requested());
            std::raise(signal);
            // Waits up to 100 times 10ms, one second, as the stop may be seen a little after raise
            // returns.
            for (int i = 0; i < 100 && !interrupt.token().stop_requested(); ++i) std::this_thread::sleep_for(10ms);
            EXPECT_TRUE(interrupt.token().stop_requested());
            EXPECT_EQ(handled, 0);  // not yet: the run ends first
            interrupt.passOn();
            EXPECT_EQ(handled, signal);
        }
        // Cleared so that the check below sees the new signal and not the value passOn left.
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
        // A stop that must not come can only be given time to show itself.
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(interrupt.token().stop_requested());
        // With no interrupt to pass on, SIGTERM's handler must not run; it would have left its
        // number in handled.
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
    // No value stands for an unset variable. Unset and empty fall back to /tmp silently; a value
    // that is set but cannot be used falls back with a notice giving the reason.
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
            // Leaves the folder with something in it, so its removal at the end of the scope has
            // to cope with contents.
            files::replaceWholeFile(made + "/inside", "x");
        }
        EXPECT_FALSE(fs::exists(made));
    }
}

// ---- settings

TEST(UserFolders, FollowXdgThenHomeAndIgnoreRelativeValues) {
    // One xdg value is given to both variables, so the two results differ only where HOME decides.
    // Results end in exactly one slash whether or not the variable did, and are empty when no
    // absolute folder is known.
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

// "/home/user2" begins with the text "/home/u" but is another folder, so a match has to end at a
// separator.
TEST(ShownFromHome, TheHomeFolderIsATilde) {
    const EnvironmentSet environment{{"HOME", "/home/u"}};
    EXPECT_EQ(shownFromHome("/home/u/.config/kanrobe/krb.ini"), "~/.config/kanrobe/krb.ini");
    EXPECT_EQ(shownFromHome("/home/user2/krb.ini"), "/home/user2/krb.ini");
    EXPECT_EQ(shownFromHome("/tmp/krb.ini"), "/tmp/krb.ini");
}

}  // namespace
}  // namespace krb::platform
