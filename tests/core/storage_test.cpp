// Replacing a file: whatever happens on the way (a failure, an interrupt, a
// full disk), the old file stays as it was and no temporary file is left; a
// long name fits, links are written through, odd targets are refused and the
// old file's mode is kept. Two paths are the same file when a replace
// would write the one over the other.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "storage/output_set.h"
#include "storage/replace_file.h"
#include "storage/same_file.h"

namespace krb::storage {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, made in the constructor and removed in the destructor, so a
// failed assertion leaves nothing behind. Tests name files relative to it and compare entries()
// with the names they expect, which is how a stray temporary file shows up.
class StorageTest : public ::testing::Test {
protected:
    // The process id and the test's name keep the folders apart when several tests run at the same
    // time in separate processes.
    StorageTest()
        : dir_(fs::temp_directory_path() /
               ("kanrobe-storage-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(dir_);
    }
    // remove_all deletes a symbolic link itself and not what it points at, so links out of the
    // folder, such as the one to /dev/null, can stay for it to clear.
    ~StorageTest() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // A file that is missing reads as an empty string, so a check against any other text also
    // proves that the file exists.
    std::string bytesOf(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The stream is a temporary object that closes at the end of the statement, so the bytes are
    // in the file before the next line of the test runs.
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // Lists the top level only: a file left inside a subfolder does not show here. The names are
    // sorted because a directory iterator promises no order.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // An empty result means that the replace succeeded. Only FileError is turned into text; any
    // other exception goes on and fails the test.
    std::string errorOf(const std::string& name, std::string_view bytes) const {
        try {
            replaceFile(path(name), bytes);
            return {};
        } catch (const FileError& e) {
            return e.what();
        }
    }

    fs::path dir_;
};

TEST_F(StorageTest, NamesUpToTheLimitFit) {
    for (std::size_t length : {250u, 255u}) {
        // The suffix .xlsx takes five of the bytes, so 250 gives 245 letters and a name of exactly
        // 250 bytes. At 255, the usual limit for one name, a temporary name made by adding to the
        // full name would no longer fit.
        const std::string name(length - 5, 'n');
        replaceFile(path(name + ".xlsx"), "new");
        EXPECT_EQ(bytesOf(name + ".xlsx"), "new") << length;
    }
    EXPECT_EQ(entries().size(), 2u);  // no temporary file left
}

TEST_F(StorageTest, WritesThroughSymbolicLinks) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#else
    fs::create_directory(dir_ / "real");
    write("real/job.xlsx", "old");
    // A relative target is resolved from the folder that holds the link, so these links work
    // whatever the current folder is. The chain runs chain.xlsx, link.xlsx, real/job.xlsx.
    fs::create_symlink("real/job.xlsx", dir_ / "link.xlsx");
    fs::create_symlink("link.xlsx", dir_ / "chain.xlsx");
    fs::create_symlink("real/new.xlsx", dir_ / "dangling.xlsx");
    replaceFile(path("chain.xlsx"), "through two links");
    replaceFile(path("dangling.xlsx"), "created where it points");

    // Renaming a new file over the link's own path would give the right bytes but turn the link
    // into a regular file; these two checks tell the difference.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.xlsx"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "chain.xlsx"));
    EXPECT_EQ(bytesOf("real/job.xlsx"), "through two links");
    EXPECT_EQ(bytesOf("real/new.xlsx"), "created where it points");
    EXPECT_EQ(entries(), (std::vector<std::string>{"chain.xlsx", "dangling.xlsx", "link.xlsx", "real"}));
#endif
}

TEST_F(StorageTest, SameFileComparesWhatAReplaceWouldWrite) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#else
    write("a.kpl", "a");
    write("b.kpl", "b");
    fs::create_directory(path("folder"));
    fs::create_symlink("a.kpl", path("link.kpl"));
    // A hard link is a second name for the same file, so resolving the paths cannot show that the
    // two are equal; the files' identity has to be compared.
    fs::create_hard_link(path("a.kpl"), path("hard.kpl"));
    fs::create_symlink("new.xlsx", path("dangling.xlsx"));
    fs::create_directory_symlink("folder", path("folder-link"));
    const struct {
        std::string first, second;
        bool same;
    } cases[] = {
        {path("a.kpl"), path("a.kpl"), true},
        {path("a.kpl"), path("./a.kpl"), true},
        {path("a.kpl"), path("folder/../a.kpl"), true},
        {path("a.kpl"), path("link.kpl"), true},
        {path("a.kpl"), path("hard.kpl"), true},
        {path("dangling.xlsx"), path("new.xlsx"), true},               // written through the link
        {path("folder/new.xlsx"), path("folder-link/new.xlsx"), true},  // neither made yet
        {path("a.kpl"), path("b.kpl"), false},
        {path("a.kpl"), path("new.xlsx"), false},
        {path("new.xlsx"), path("other.xlsx"), false},
        {path("a.kpl"), path("A.kpl"), false},
    };
    // Each pair is asked in both orders, as the answer must not depend on which path comes first,
    // even when only one of them exists.
    for (const auto& c : cases) {
        EXPECT_EQ(sameFile(c.first, c.second), c.same) << c.first << " " << c.second;
        EXPECT_EQ(sameFile(c.second, c.first), c.same) << c.second << " " << c.first;
    }
    // Relative to the current folder as the run is.
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is put back below, before the fixture
    // removes this one and the next test starts.
    fs::current_path(dir_);
    EXPECT_TRUE(sameFile("new.xlsx", path("new.xlsx")));
    EXPECT_TRUE(sameFile("a.kpl", path("link.kpl")));
    fs::current_path(before);
#endif
}

TEST_F(StorageTest, RefusesWhatIsNoRegularFile) {
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs and /dev/null are POSIX";
#else
    fs::create_directory(dir_ / "folder");
    // Opening a FIFO for writing waits until someone reads from it, so a replace that simply
    // opened its target would hang here instead of failing.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir_ / "device");
    // The link points at itself, so following it never reaches a file and the system gives up with
    // its own error.
    fs::create_symlink("loop", dir_ / "loop");
    const struct {
        std::string name, error;
    } cases[] = {
        {"folder", ": it is a folder"},
        {"fifo", ": it is not a regular file"},
        {"device", " (a link to /dev/null): it is not a regular file"},
        {"loop", ": Too many levels of symbolic links"},
        {"none/x", ": No such file or directory"},
        {std::string(256, 'n'), ": File name too long"},
    };
    for (const auto& c : cases) {
        // The message is the path as the caller gave it, then the reason; for a link the resolved
        // target stands between them. The name of 256 letters is one byte over the length that
        // still fits in NamesUpToTheLimitFit.
        EXPECT_EQ(errorOf(c.name, "x"), "Cannot write " + path(c.name) + c.error);
        try {  // the same, told before anything is written
            checkReplaceable(path(c.name));
            ADD_FAILURE() << c.name;
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), "Cannot write " + path(c.name) + c.error);
        }
    }
    // The refused targets must still be what they were: a rename over the FIFO would have put a
    // regular file in its place.
    EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"device", "fifo", "folder", "loop"}));
#endif
}

TEST_F(StorageTest, KeepsTheOldFilesMode) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX permissions";
#else
    // Mode 0444 shows that the old file need not be writable: replacing a name takes write
    // permission on the folder, not on the file.
    for (fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0444)}) {
        write("job.kpl", "old");
        fs::permissions(path("job.kpl"), mode);
        replaceFile(path("job.kpl"), "new");
        EXPECT_EQ(fs::status(path("job.kpl")).permissions(), mode);
        EXPECT_EQ(bytesOf("job.kpl"), "new");
        fs::remove(path("job.kpl"));
    }
    // The umask is set so that the result does not depend on who runs the test: 0666 without the
    // bits of 022 is 0644. It holds for the whole process, so it is put back straight after the
    // replace.
    const mode_t mask = ::umask(022);
    replaceFile(path("fresh.kpl"), "new");  // a new file: the usual mode, not the temporary file's 0600
    ::umask(mask);
    EXPECT_EQ(fs::status(path("fresh.kpl")).permissions(), fs::perms(0644));
#endif
}

TEST_F(StorageTest, FailedWriterLeavesTheOldFile) {
    write("out.xlsx", "old");
    // This overload hands the writer the path of the temporary file. The writer throws after some
    // bytes are written, so the test covers a half-filled temporary file and not just an empty
    // one.
    EXPECT_THROW(replaceFile(path("out.xlsx"),
                             [](const std::string& temporary) {
                                 std::ofstream(temporary) << "half";
                                 throw cannotWrite(temporary, "the writer gave up");
                             }),
                 FileError);
    EXPECT_EQ(bytesOf("out.xlsx"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"out.xlsx"});
}

#ifndef _WIN32
// Runs `child` in a child process; returns its wait status.
int inChild(const std::function<void()>& child) {
    // The child gets a copy of the test's memory but shares the file system, so the parent can
    // check the files afterwards. It leaves through _exit, which runs no destructors: the
    // fixture's folder stays and the test runner does not report twice.
    const pid_t pid = ::fork();
    if (pid == 0) {
        child();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// _exit may be called from a signal handler, while exit may not. The status 7 differs from the 0
// with which inChild ends a child that ran to its end.
extern "C" void exitSeven(int) { ::_exit(7); }

// For a user other than root: a user namespace in which the user is root.
bool ownUserNamespace() {
    // Both ids are read before unshare, because inside the new namespace they have no mapping yet
    // and would read as the overflow id.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel lets an unprivileged process write gid_map only after setgroups is denied, so
    // this line has to come before it.
    std::ofstream("/proc/self/setgroups") << "deny";
    // The three fields are the id inside, the id outside and how many ids to map: user 1000 writes
    // "0 1000 1" and becomes root inside the namespace only.
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    return true;
}
#endif

// A signal that ends the program halfway through the write takes the
// temporary file with it; a handler the program had still runs after, and a
// signal the program ignores stays ignored.
TEST_F(StorageTest, InterruptedWriteLeavesNoTemporaryFile) {
#ifdef _WIN32
    GTEST_SKIP() << "signals and fork are POSIX";
#else
    const struct {
        int signal;
        void (*handler)(int);
        bool exits;   // by the signal, or by the old handler with 7
        bool written; // the write went on
    } cases[] = {
        {SIGTERM, SIG_DFL, true, false},
        {SIGINT, SIG_DFL, true, false},
        {SIGHUP, SIG_DFL, true, false},
        {SIGQUIT, SIG_DFL, true, false},
        {SIGTERM, exitSeven, false, false},
        {SIGHUP, SIG_IGN, false, true},
    };
    for (const auto& c : cases) {
        write("out.xlsx", "old");
        const int status = inChild([&] {
            // The handler is set before replaceFile starts, so it is the one the program already
            // had and must be honoured after the cleanup.
            std::signal(c.signal, c.handler);
            replaceFile(path("out.xlsx"), [&](const std::string& temporary) {
                std::ofstream(temporary) << "half";
                // raise returns only when the signal is ignored. In the other cases the process
                // ends here and the line after it never runs.
                std::raise(c.signal);
                std::ofstream(temporary, std::ios::app) << " and the rest";
            });
        });
        SCOPED_TRACE(::strsignal(c.signal));
        if (c.exits) {
            // The child must die of the signal itself, not exit with some code, so that whoever
            // waits for the program still sees why it ended.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), c.handler == exitSeven ? 7 : 0);
        }
        EXPECT_EQ(bytesOf("out.xlsx"), c.written ? "half and the rest" : "old");
        EXPECT_EQ(entries(), std::vector<std::string>{"out.xlsx"});
    }
#endif
}

// A full disk, made as a small in-memory file system in a mount namespace of
// a child process; skipped where the system allows no such namespace.
TEST_F(StorageTest, FullDiskSaysSoAndLeavesTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "mount namespaces are Linux";
#else
    // The status by which the child says that it could not set up the disk; its other endings are
    // 0 and 1.
    constexpr int kNoNamespace = 77;
    const std::string disk = path("disk");
    fs::create_directory(disk);
    // The small disk is mounted in the child's namespace only, where the parent cannot look, so
    // the child sends what it saw through this pipe. inChild waits before the parent reads, so the
    // report has to fit into the pipe's buffer.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const int status = inChild([&] {
        ::close(pipe[0]);
        // Root gets a mount namespace directly; another user first needs a user namespace in which
        // mounting is allowed.
        if (::unshare(CLONE_NEWNS) != 0 && !ownUserNamespace()) ::_exit(kNoNamespace);
        // Mounts are made private first; otherwise the new file system could spread to the
        // namespace the child came from.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(kNoNamespace);
        std::ofstream(disk + "/out.xlsx") << "old";
        std::string report;
        try {
            // 256 KiB is four times the size of the disk, so the write runs out of space part way.
            replaceFile(disk + "/out.xlsx", std::string(256 * 1024, 'x'));
        } catch (const FileError& e) {
            report = e.what();
        }
        // The report joins the error, the old file's bytes and each name on the disk with bars, so
        // one comparison covers all three.
        std::ifstream in(disk + "/out.xlsx");
        report += "|" + std::string(std::istreambuf_iterator<char>(in), {});
        for (const auto& e : fs::directory_iterator(disk)) report += "|" + e.path().filename().string();
        const ssize_t written = ::write(pipe[1], report.data(), report.size());
        ::_exit(written == ssize_t(report.size()) ? 0 : 1);
    });
    ::close(pipe[1]);
    std::string report;
    char buffer[512];
    // read returns 0 only when no write end is open, which is why the parent closes its own before
    // this loop.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) report.append(buffer, std::size_t(got));
    ::close(pipe[0]);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoNamespace) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(report, "Cannot write " + disk + "/out.xlsx: No space left on device|old|out.xlsx");
#endif
}

}  // namespace
}  // namespace krb::storage

// ---- a run's outputs, all or none

namespace krb::storage {
namespace {

TEST_F(StorageTest, OutputsAreCheckedBeforeAnyIsWritten) {
    write("job.kpl", "old");
    fs::create_directory(path("folder"));
    const struct {
        std::vector<RunFile> outputs, inputs;
        // Part of the expected message; empty where the constructor must accept the files.
        std::string said;
    } cases[] = {
        {{{"the workbook", path("out.xlsx")}, {"the PDF", path("folder")}}, {}, "it is a folder"},
        {{{"the workbook", path("out.xlsx")}}, {{"the project file being read", path("./job.kpl")}}, ""},
        {{{"the workbook", path("job.kpl")}}, {{"the project file being read", path("./job.kpl")}},
         "the workbook (" + path("job.kpl") + ") would replace the project file being read"},
        {{{"the workbook", path("a.xlsx")}, {"the PDF", path("./a.xlsx")}}, {}, "the PDF"},
        {{{"the PDF", path("missing/a.pdf")}}, {}, "missing/a.pdf"},
        {{{"the settings", path("missing/krb.ini"), true}}, {}, ""},  // its writer makes the folder
    };
    for (const auto& c : cases) {
        try {
            OutputSet outputs(c.outputs, c.inputs);
            // Reached only when the constructor did not throw, so a case that expects an error
            // fails here.
            EXPECT_EQ(c.said, "") << "no error";
            outputs.keep();
        } catch (const FileError& e) {
            EXPECT_NE(c.said, "") << e.what();
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(bytesOf("job.kpl"), "old");
    // Even out.xlsx, listed ahead of the refused folder in the first case, was not made, nor was
    // the folder named missing.
    EXPECT_EQ(entries(), (std::vector<std::string>{"folder", "job.kpl"}));
}

// A failure part way puts back the files replaced and removes those made,
// whether the run undoes or just ends; a kept run keeps them.
TEST_F(StorageTest, AFailedRunPutsBackWhatItWrote) {
    // The first round calls undo() itself; the second leaves the work to the destructor at the end
    // of the block.
    for (const bool undoes : {true, false}) {
        write("job.kpl", "old job");
        {
            OutputSet outputs({{"the project file", path("job.kpl")}, {"the backup", path("job[2024715].bak")},
                               {"the workbook", path("out.xlsx")}});
            replaceFile(path("job.kpl"), "new job");
            replaceFile(path("job[2024715].bak"), "new job");
            if (undoes) {
                // The workbook was announced but never written, so the message leaves it out.
                // Files made and files put back are told separately.
                const std::string said = outputs.undo();
                EXPECT_EQ(said, "removed what the run had made: the backup (" + path("job[2024715].bak") +
                                    "); put back as it was: the project file (" + path("job.kpl") + ")");
            }
        }
        // In the first round the destructor runs after undo() and must not disturb what was put
        // back.
        EXPECT_EQ(bytesOf("job.kpl"), "old job");
        EXPECT_EQ(entries(), std::vector<std::string>{"job.kpl"});
    }
    {
        OutputSet outputs({{"the project file", path("job.kpl")}});
        EXPECT_EQ(outputs.undo(), "nothing was written");
    }
    {
        // Without keep() the destructor would put the old job back, as the loop above shows.
        OutputSet outputs({{"the project file", path("job.kpl")}});
        replaceFile(path("job.kpl"), "new job");
        outputs.keep();
    }
    EXPECT_EQ(bytesOf("job.kpl"), "new job");
}

}  // namespace
}  // namespace krb::storage
