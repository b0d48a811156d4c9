// The lock beside a project file open for editing, as office programs leave
// on shared folders: ".NAME.kanrobe-lock" in the project file's folder
// (hidden by its dot on Linux, by its attribute on Windows), holding the
// user, the machine, the process and the time it was taken. Another window
// that opens the job is told who holds it; the command line neither takes
// nor honours it for reading, but does not save over a locked file.
//
// The holder writes its lock again after every save of the file, so a lock
// older than the file's last save was left behind by someone who is gone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace krb::files {

struct LockHolder {
    std::string user;
    std::string machine;
    long pid = 0;
    std::int64_t since = 0;  // seconds since 1970, UTC
};

std::string lockPath(const std::string& projectPath);

// Who holds the project file's lock; none when it has none. A lock that
// cannot be read counts as held by an unknown user.
std::optional<LockHolder> lockHolder(const std::string& projectPath);

// Whether that holder is gone: its process has ended on this machine, or the
// file was saved after the lock was last written.
bool staleLock(const LockHolder& holder, const std::string& projectPath);

// Whether this process holds it.
bool heldByThisProcess(const LockHolder& holder);

// The lock this window holds on the job's project file, given up when it
// goes (another job, the window closes).
class ProjectLock {
public:
    ProjectLock() = default;
    ~ProjectLock() { release(); }
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    // Takes the lock of the project file, giving up one held on another;
    // false when another holds it. Throws std::system_error when the lock
    // cannot be written (a read-only folder: the job is then not locked).
    bool take(const std::string& projectPath);
    // Writes the lock again after a save of the file, keeping its time.
    void renew();
    void release();
    const std::string& projectPath() const { return projectPath_; }

private:
    std::string projectPath_;  // empty when none is held
    std::int64_t since_ = 0;
};

// Removes a lock the user chose to break.
void breakLock(const std::string& projectPath);

}  // namespace krb::files
