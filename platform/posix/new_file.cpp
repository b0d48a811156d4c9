/*
 * Makes a file that must not exist yet, fills it, and removes it again when a write or the close
 * fails.
 */
#include "platform/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace krb::platform {

bool createNewHiddenFile(const std::string& path, std::string_view bytes) {
    // O_EXCL makes the check and the creation one step; a link of that name counts as existing
    // too.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        throw std::system_error(errno, std::generic_category(), path);
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept, since close and unlink can change errno.
            const int error = errno;
            ::close(fd);
            ::unlink(path.c_str());
            throw std::system_error(error, std::generic_category(), path);
        }
        written += std::size_t(n);
    }
    // Some file systems report a failed write only here.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        throw std::system_error(error, std::generic_category(), path);
    }
    return true;
}

}  // namespace krb::platform
