// The files behind unsaved work and shared jobs: the lock beside a project
// file (one holder, who it is, when it is left behind), the stamp that tells
// a file changed on the disk, and the recovery copies (written, offered only
// when their process has ended, read back whole).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "files/file_stamp.h"
#include "files/project_file.h"
#include "files/project_lock.h"
#include "files/recovery_copy.h"
#include "files/text_codec.h"
#include "files/whole_file.h"
#include "platform/process_identity.h"
#include "platform/utf8_path.h"

namespace krb::files {
namespace {

namespace fs = std::filesystem;

class SharedJobFiles : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kanrobe-shared-" + std::to_string(platform::thisProcess().pid) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return platform::utf8Path(dir_ / platform::filesystemPath(name)); }
    std::string folder() const { return platform::withSeparator(platform::utf8Path(dir_)); }
    std::string writeJob(const std::string& name, const std::string& job) {
        Form form;
        form.setText("Edit55", job);
        replaceWholeFile(path(name), encodeLines(projectLines(form)));
        return path(name);
    }

    fs::path dir_;
};

#ifndef _WIN32
// The id of a process that has ended.
long endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return long(child);
}
#endif

TEST_F(SharedJobFiles, OneHolderAtATime) {
    const std::string job = writeJob("北斗小学校.kpl", "北斗小学校");
    EXPECT_EQ(lockPath(job), path(".北斗小学校.kpl.kanrobe-lock"));
    {
        ProjectLock mine;
        ASSERT_TRUE(mine.take(job));
        ProjectLock second;  // another window's, as far as the file can tell
        EXPECT_FALSE(second.take(job));
        const auto holder = lockHolder(job);
        ASSERT_TRUE(holder);
        EXPECT_TRUE(heldByThisProcess(*holder));
        EXPECT_EQ(holder->user, platform::thisProcess().user);
        EXPECT_FALSE(staleLock(*holder, job));
        second.release();  // not its own: stays
        EXPECT_TRUE(lockHolder(job));
    }
    EXPECT_FALSE(lockHolder(job));  // given up with the window
}

TEST_F(SharedJobFiles, LeftBehindLocks) {
    const std::string job = writeJob("job.kpl", "本社ビル");
    const std::string lock = lockPath(job);
    const std::string machine = platform::thisProcess().machine;
    const long self = platform::thisProcess().pid;
    auto lockBy = [&](long pid, std::int64_t since = secondsNow()) {
        replaceWholeFile(lock, "Kanrobe lock\nuser=yamada\nmachine=" + machine + "\npid=" + std::to_string(pid) +
                                   "\nsince=" + std::to_string(since) + "\n");
        return *lockHolder(job);
    };
    EXPECT_FALSE(staleLock(lockBy(self), job));
#ifndef _WIN32
    EXPECT_TRUE(staleLock(lockBy(endedProcess()), job));  // killed
#endif
    // Taken in 2024 by a process whose id this one was given since.
    EXPECT_TRUE(staleLock(lockBy(self, 1734480000), job));
    // Saved after the lock was written: its holder would have written it again.
    const LockHolder running = lockBy(self);
    fs::last_write_time(platform::filesystemPath(job),
                        fs::last_write_time(platform::filesystemPath(lock)) + std::chrono::seconds(10));
    EXPECT_TRUE(staleLock(running, job));

    breakLock(job);
    EXPECT_FALSE(lockHolder(job));
    // A lock that says nothing readable still holds the job.
    replaceWholeFile(lock, "\x01\x02");
    ASSERT_TRUE(lockHolder(job));
    EXPECT_EQ(lockHolder(job)->user, "");
}

TEST_F(SharedJobFiles, StampSeesAChangeOfTheSameSizeAndTime) {
    const std::string job = writeJob("job.kpl", "本社ビルA");
    const FileStamp opened = stampOf(job);
    EXPECT_EQ(stampOf(job), opened);
    const auto time = fs::last_write_time(platform::filesystemPath(job));
    writeJob("job.kpl", "本社ビルB");
    fs::last_write_time(platform::filesystemPath(job), time);
    EXPECT_NE(stampOf(job), opened);
    fs::remove(platform::filesystemPath(job));
    EXPECT_FALSE(stampOf(job).exists);
}

TEST_F(SharedJobFiles, RecoveryCopiesOfEndedProcessesAreOfferedAndReadBackWhole) {
    Form typed;
    typed.setText("Edit55", "令和6年度 札幌市立北斗小学校校舎改築及び屋内運動場改修工事に伴う電気設備工事（第2期）");
    typed.setText("Edit59", "北海道札幌市中央区北一条西五丁目2番地 北斗ビル建設用地内（旧駐車場）");
    typed.setLines("Memo2", {"幹線設備 一式", ""});
    const std::string project = path("改修\n工事%.kpl");  // a name the header must keep whole
    const std::string bytes = recoveryBytes(projectLines(typed), project);

    writeRecoveryCopy(recoveryCopyPath(folder(), 1), bytes);  // this process's: not left over
    EXPECT_TRUE(leftOverCopies(folder()).empty());

    // Copies of an earlier process given the same id as this one: written
    // a day before this one started.
    const auto leftBehind = [&](int serial, const std::string& copyBytes) {
        const std::string copy = recoveryCopyPath(folder(), serial);
        writeRecoveryCopy(copy, copyBytes);
        const fs::path file = platform::filesystemPath(copy);
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(24));
        return copy;
    };
    const std::string left = leftBehind(2, bytes);
    leftBehind(3, bytes.substr(0, bytes.size() - 20));  // cut short: not offered
    std::vector<RecoveryCopy> copies = leftOverCopies(folder());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].path, left);
    EXPECT_EQ(copies[0].projectPath, project);
    EXPECT_EQ(copies[0].jobName, typed.text("Edit55"));

    ASSERT_TRUE(claimCopy(copies[0], recoveryCopyPath(folder(), 7)));
    RecoveryCopy gone{.path = left};
    EXPECT_FALSE(claimCopy(gone, recoveryCopyPath(folder(), 8)));  // another start took it first
    Form restored;
    readRecoveryCopy(copies[0], restored);
    EXPECT_EQ(projectLines(restored), projectLines(typed));
    EXPECT_TRUE(leftOverCopies(folder()).empty());

    removeRecoveryCopy(copies[0].path);
    EXPECT_FALSE(fs::exists(platform::filesystemPath(copies[0].path)));
}

}  // namespace
}  // namespace krb::files
