/*
 * Opens a file for reading and tells its type and size from the open descriptor, so that both
 * concern the file being read even when its path has since come to name another.
 */
#include "platform/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace krb::platform {

namespace fs = std::filesystem;

namespace {

std::system_error systemError(int error) { return std::system_error(error, std::generic_category()); }

struct stat statusOf(std::intptr_t handle) {
    struct stat st {};
    if (::fstat(int(handle), &st) != 0) throw systemError(errno);
    return st;
}

}  // namespace

// O_NONBLOCK keeps the open of a FIFO without a writer from waiting, and O_NOCTTY keeps a terminal
// from becoming the controlling one.
FileReader::FileReader(const std::string& path)
    : handle_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    if (handle_ < 0) throw systemError(errno);
}

FileReader::~FileReader() { ::close(int(handle_)); }

fs::file_type FileReader::type() const {
    const mode_t mode = statusOf(handle_).st_mode;
    if (S_ISREG(mode)) return fs::file_type::regular;
    if (S_ISDIR(mode)) return fs::file_type::directory;
    if (S_ISFIFO(mode)) return fs::file_type::fifo;
    if (S_ISCHR(mode)) return fs::file_type::character;
    if (S_ISBLK(mode)) return fs::file_type::block;
    if (S_ISSOCK(mode)) return fs::file_type::socket;
    return fs::file_type::unknown;
}

std::uintmax_t FileReader::size() const { return std::uintmax_t(statusOf(handle_).st_size); }

// Returns 0 at the end of the file, and may return fewer bytes than asked for before it.
std::size_t FileReader::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(int(handle_), buffer, size);
        if (got >= 0) return std::size_t(got);
        if (errno != EINTR) throw systemError(errno);
    }
}

}  // namespace krb::platform
