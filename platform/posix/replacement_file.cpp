/*
 * Replaces a file as a whole: the new bytes go to a temporary file in the target's folder, and a
 * rename puts it over the target. The order is the constructor, write as often as needed, then
 * putInPlace once; without that last call, or when it fails before the rename, the destructor
 * removes the temporary file and the target keeps its content. Meanwhile the temporary path sits
 * in one of the cleanupSlots, which all instances share, so that a signal handler can remove it.
 */
#include "platform/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>

namespace krb::platform {

namespace {

std::system_error systemError(int error) { return std::system_error(error, std::generic_category()); }

// ---- new files removed when the program is interrupted or terminated
//
// The handler only reads what is set while the signals are blocked.

constexpr std::array kCleanupSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// path must be complete before used is set, as the handler reads it on the strength of used alone.
struct CleanupSlot {
    volatile std::sig_atomic_t used = 0;
    char path[PATH_MAX] = {};
};
std::array<CleanupSlot, 4> cleanupSlots;
std::array<struct sigaction, kCleanupSignals.size()> previousActions;
int filesAlive = 0;

extern "C" void removeFilesAndResignal(int signal) {
    for (CleanupSlot& slot : cleanupSlots)
        if (slot.used) ::unlink(slot.path);
    // The signal stays blocked while its own handler runs, so the raise below takes effect after
    // the return, with the previous action back in force.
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
        ::pthread_sigmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

private:
    sigset_t old_;
};

void installCleanupHandlers() {
    for (std::size_t i = 0; i < kCleanupSignals.size(); ++i) {
        ::sigaction(kCleanupSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler == SIG_IGN) continue;  // an ignored signal stays ignored
        struct sigaction cleanup {};
        cleanup.sa_handler = removeFilesAndResignal;
        sigemptyset(&cleanup.sa_mask);
        ::sigaction(kCleanupSignals[i], &cleanup, nullptr);
    }
}

void restorePreviousHandlers() {
    for (std::size_t i = 0; i < kCleanupSignals.size(); ++i)
        if (previousActions[i].sa_handler != SIG_IGN) ::sigaction(kCleanupSignals[i], &previousActions[i], nullptr);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode (and, where allowed, the owner) of the file replaced, or the
// usual mode of a new file.
void takeOverPermissions(int fd, const std::optional<struct stat>& old) {
    if (!old) {
        // The mask can only be read by setting it. With 022 the mode becomes 0644, instead of the
        // 0600 mkostemp gave.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        return;
    }
    // Before the mode, because a change of owner can clear the set-user-ID and set-group-ID bits.
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
        const int kept = ::fchown(fd, old->st_uid, old->st_gid);  // only root may; others become the owner
        (void)kept;
    }
    ::fchmod(fd, old->st_mode & 07777);
}

// A folder's entry of a renamed file reaches the disk when the folder is
// synced; file systems that cannot sync a folder say so with EINVAL.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0 && error == EIO) throw systemError(error);
}

}  // namespace

std::error_code refusalToCreate(const std::string& folder, const std::string& name) {
    const std::string where = folder.empty() ? "." : folder;
    struct stat st {};
    if (::stat(where.c_str(), &st) != 0) return {errno, std::generic_category()};
    if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::not_a_directory);
    if (::access(where.c_str(), W_OK | X_OK) != 0) return {errno, std::generic_category()};
    const long longest = ::pathconf(where.c_str(), _PC_NAME_MAX);
    // A -1 from pathconf sets no limit; with a limit of 255, a name of 256 bytes is refused.
    if (longest > 0 && name.size() > std::size_t(longest)) return std::make_error_code(std::errc::filename_too_long);
    return {};
}

struct ReplacementFile::State {
    std::string target, folder, path;
    int fd = -1;
    std::optional<struct stat> old;  // the file replaced
    CleanupSlot* slot = nullptr;
    bool placed = false;
};

ReplacementFile::ReplacementFile(const std::string& target) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.target = target;
    s.folder = folderOf(target);
    if (struct stat st {}; ::stat(target.c_str(), &st) == 0) s.old = st;
    std::string name = s.folder + "/.kanrobe-XXXXXX";
    // Held until the handlers are installed, so that a signal to this thread waits until the new
    // file has its slot.
    SignalsBlocked blocked;
    s.fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (s.fd < 0) throw systemError(errno);
    s.path = std::move(name);
    // A path too long for a slot, or a fifth file at once, has no cleanup by signal; the
    // destructor still removes it.
    if (s.path.size() < PATH_MAX) {
        for (CleanupSlot& slot : cleanupSlots) {
            if (slot.used) continue;
            std::memcpy(slot.path, s.path.c_str(), s.path.size() + 1);
            slot.used = 1;
            s.slot = &slot;
            break;
        }
    }
    if (filesAlive++ == 0) installCleanupHandlers();
}

ReplacementFile::~ReplacementFile() {
    State& s = *state_;
    if (s.fd >= 0) ::close(s.fd);
    if (!s.placed) ::unlink(s.path.c_str());
    SignalsBlocked blocked;
    if (s.slot) s.slot->used = 0;
    if (--filesAlive == 0) restorePreviousHandlers();
}

const std::string& ReplacementFile::path() const { return state_->path; }

void ReplacementFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(state_->fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as an I/O error, or the loop might not end.
        if (written <= 0) throw systemError(written < 0 ? errno : EIO);
        bytes.remove_prefix(std::size_t(written));
    }
}

// The data is synced before the rename, so that the target's name does not pass to a file whose
// bytes may still be lost. An error from syncFolder comes when the target is already replaced.
void ReplacementFile::putInPlace() {
    State& s = *state_;
    takeOverPermissions(s.fd, s.old);
    if (::fsync(s.fd) != 0) throw systemError(errno);
    const int closed = ::close(s.fd);
    // Set even when close failed, so that the destructor does not close a number another file may
    // have by then.
    s.fd = -1;
    if (closed != 0) throw systemError(errno);
    {
        SignalsBlocked blocked;  // renamed and no longer ours to remove
        if (::rename(s.path.c_str(), s.target.c_str()) != 0) throw systemError(errno);
        s.placed = true;
    }
    syncFolder(s.folder);
}

}  // namespace krb::platform
