#include "files/project_lock.h"

#include <filesystem>
#include <sstream>

#include "files/file_stamp.h"
#include "files/whole_file.h"
#include "platform/new_file.h"
#include "platform/process_identity.h"
#include "platform/utf8_path.h"

namespace krb::files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine = "Kanrobe lock";

std::string lockText(const platform::ProcessIdentity& self, std::int64_t since) {
    return std::string(kFirstLine) + "\nuser=" + self.user + "\nmachine=" + self.machine +
           "\npid=" + std::to_string(self.pid) + "\nsince=" + std::to_string(since) + "\n";
}

LockHolder parseLock(const std::string& text) {
    LockHolder holder;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        try {
            if (key == "user") holder.user = value;
            else if (key == "machine") holder.machine = value;
            else if (key == "pid") holder.pid = std::stol(value);
            else if (key == "since") holder.since = std::stoll(value);
        } catch (const std::exception&) {  // a number that is none: unknown
        }
    }
    return holder;
}

}  // namespace

std::string lockPath(const std::string& projectPath) {
    const fs::path project = platform::filesystemPath(projectPath);
    const std::string name = "." + platform::utf8Path(project.filename()) + ".kanrobe-lock";
    return platform::utf8Path(project.parent_path() / platform::filesystemPath(name));
}

std::optional<LockHolder> lockHolder(const std::string& projectPath) {
    const std::string lock = lockPath(projectPath);
    // A name the system cannot take (too long) has no lock: the write that follows says why it fails.
    std::error_code error;
    if (!fs::exists(platform::filesystemPath(lock), error) || error) return std::nullopt;
    try {
        return parseLock(readWholeFile(lock));
    } catch (const std::exception&) {
        return LockHolder{};
    }
}

bool staleLock(const LockHolder& holder, const std::string& projectPath) {
    if (holder.pid && holder.machine == platform::thisProcess().machine && !platform::processRunning(holder.pid, holder.since))
        return true;
    // Both times come from the folder's own clock, a share's too.
    std::error_code error;
    const auto saved = fs::last_write_time(platform::filesystemPath(projectPath), error);
    if (error) return false;
    const auto locked = fs::last_write_time(platform::filesystemPath(lockPath(projectPath)), error);
    return !error && locked < saved;
}

bool heldByThisProcess(const LockHolder& holder) {
    const platform::ProcessIdentity self = platform::thisProcess();
    return holder.pid == self.pid && holder.machine == self.machine;
}

bool ProjectLock::take(const std::string& projectPath) {
    if (projectPath == projectPath_) return true;
    release();
    const std::int64_t since = secondsNow();
    if (!platform::createNewHiddenFile(lockPath(projectPath), lockText(platform::thisProcess(), since))) return false;
    projectPath_ = projectPath;
    since_ = since;
    return true;
}

void ProjectLock::renew() {
    if (projectPath_.empty()) return;
    std::error_code ignored;
    fs::remove(platform::filesystemPath(lockPath(projectPath_)), ignored);
    if (!platform::createNewHiddenFile(lockPath(projectPath_), lockText(platform::thisProcess(), since_)))
        projectPath_.clear();  // taken by another in between: theirs now
}

void ProjectLock::release() {
    if (projectPath_.empty()) return;
    // Only our own: a lock broken and taken by another stays theirs.
    if (const auto holder = lockHolder(projectPath_); holder && heldByThisProcess(*holder)) {
        std::error_code ignored;
        fs::remove(platform::filesystemPath(lockPath(projectPath_)), ignored);
    }
    projectPath_.clear();
}

void breakLock(const std::string& projectPath) {
    std::error_code error;
    fs::remove(platform::filesystemPath(lockPath(projectPath)), error);
    if (error) throw std::system_error(error, lockPath(projectPath));
}

}  // namespace krb::files
