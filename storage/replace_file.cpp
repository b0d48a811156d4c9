#include "storage/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>

namespace krb::storage {

namespace fs = std::filesystem;

namespace {

// ---- temporary files removed when the program is interrupted or terminated
//
// The program has one thread; the handler only reads what is set while the
// signals are blocked.

constexpr std::array kCleanupSignals{SIGINT, SIGTERM, SIGHUP};

struct CleanupSlot {
    volatile std::sig_atomic_t used = 0;
    char path[PATH_MAX] = {};
};
std::array<CleanupSlot, 4> cleanupSlots;
std::array<struct sigaction, kCleanupSignals.size()> previousActions;
int temporariesAlive = 0;

extern "C" void removeTemporariesAndResignal(int signal) {
    for (CleanupSlot& slot : cleanupSlots)
        if (slot.used) ::unlink(slot.path);
    for (std::size_t i = 0; i < kCleanupSignals.size(); ++i)
        if (kCleanupSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
    ::raise(signal);  // as if the handler had never been there
}

// Blocks the cleanup signals for its lifetime.
class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (int s : kCleanupSignals) sigaddset(&set, s);
        ::sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalsBlocked() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }

private:
    sigset_t old_;
};

void installCleanupHandlers() {
    for (std::size_t i = 0; i < kCleanupSignals.size(); ++i) {
        ::sigaction(kCleanupSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler == SIG_IGN) continue;  // an ignored signal stays ignored
        struct sigaction cleanup {};
        cleanup.sa_handler = removeTemporariesAndResignal;
        sigemptyset(&cleanup.sa_mask);
        ::sigaction(kCleanupSignals[i], &cleanup, nullptr);
    }
}

void restorePreviousHandlers() {
    for (std::size_t i = 0; i < kCleanupSignals.size(); ++i)
        if (previousActions[i].sa_handler != SIG_IGN) ::sigaction(kCleanupSignals[i], &previousActions[i], nullptr);
}

// A new file with a short name in the target's folder, so that the name fits
// whatever the target's length; removed unless it was put in place.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& folder, const std::string& target) {
        std::string name = (folder / ".kanrobe-XXXXXX").string();
        SignalsBlocked blocked;
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0) throw cannotWrite(target, errno);
        path_ = std::move(name);
        if (path_.size() < PATH_MAX) {
            for (CleanupSlot& slot : cleanupSlots) {
                if (slot.used) continue;
                std::memcpy(slot.path, path_.c_str(), path_.size() + 1);
                slot.used = 1;
                slot_ = &slot;
                break;
            }
        }
        if (temporariesAlive++ == 0) installCleanupHandlers();
    }

    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!placed_) ::unlink(path_.c_str());
        SignalsBlocked blocked;
        if (slot_) slot_->used = 0;
        if (--temporariesAlive == 0) restorePreviousHandlers();
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // The file's data on the disk, then the file in the target's place.
    void putInPlace(const fs::path& resolvedTarget, const std::string& target) {
        if (::fsync(fd_) != 0) throw cannotWrite(target, errno);
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0) throw cannotWrite(target, errno);
        SignalsBlocked blocked;  // renamed and no longer ours to remove
        if (::rename(path_.c_str(), resolvedTarget.c_str()) != 0) throw cannotWrite(target, errno);
        placed_ = true;
    }

private:
    int fd_ = -1;
    std::string path_;
    CleanupSlot* slot_ = nullptr;
    bool placed_ = false;
};

// ---- the target

// The mode (and, where allowed, the owner) of the file replaced, or the
// usual mode of a new file.
void takeOverPermissions(int fd, const std::optional<struct stat>& old) {
    if (!old) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        return;
    }
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
        const int kept = ::fchown(fd, old->st_uid, old->st_gid);  // only root may; others become the owner
        (void)kept;
    }
    ::fchmod(fd, old->st_mode & 07777);
}

// A folder's entry of a renamed file reaches the disk when the folder is
// synced; file systems that cannot sync a folder say so with EINVAL.
void syncFolder(const fs::path& folder, const std::string& target) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0 && error == EIO) throw cannotWrite(target, error);
}

void writeAll(int fd, std::string_view bytes, const std::string& target) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw cannotWrite(target, written < 0 ? errno : EIO);
        bytes.remove_prefix(std::size_t(written));
    }
}

void replaceWith(const std::string& path, const std::function<void(TemporaryFile&)>& fill) {
    if (path.empty()) throw cannotWrite(path, ENOENT);
    const fs::path resolved = resolveLinks(path);
    std::optional<struct stat> old;
    struct stat st {};
    if (::stat(resolved.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw cannotWrite(path, "it is a folder");
        if (!S_ISREG(st.st_mode)) throw cannotWrite(path, "it is not a regular file");
        old = st;
    } else if (errno != ENOENT) {
        throw cannotWrite(path, errno);
    }
    const fs::path folder = resolved.has_parent_path() ? resolved.parent_path() : fs::path(".");

    TemporaryFile temporary(folder, path);
    fill(temporary);
    takeOverPermissions(temporary.fd(), old);
    temporary.putInPlace(resolved, path);
    syncFolder(folder, path);
}

}  // namespace

fs::path resolveLinks(const std::string& path) {
    fs::path resolved(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(resolved, ec))) return resolved;
        const fs::path link = fs::read_symlink(resolved, ec);
        if (ec) throw cannotWrite(path, ec.value());
        resolved = link.is_absolute() ? link : resolved.parent_path() / link;
    }
    throw cannotWrite(path, ELOOP);
}

void replaceFile(const std::string& path, std::string_view bytes) {
    replaceWith(path, [&](TemporaryFile& temporary) { writeAll(temporary.fd(), bytes, path); });
}

void replaceFile(const std::string& path, const std::function<void(const std::string& temporaryPath)>& write) {
    replaceWith(path, [&](TemporaryFile& temporary) { write(temporary.path()); });
}

}  // namespace krb::storage
