#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "storage/replace_file.h"

namespace krb::files {

namespace {

FileError cannotOpen(const std::string& path, const std::string& reason) {
    return FileError("Cannot open " + path + ": " + reason);
}
FileError cannotOpen(const std::string& path, int error) { return cannotOpen(path, std::strerror(error)); }

const std::string kTooLarge = "the file is larger than " + std::to_string(kLargestFileBytes >> 20) + " MB";

// Refuses all but a regular file of a sane size.
void checkKind(const std::string& path, const struct stat& st) {
    if (S_ISDIR(st.st_mode)) throw cannotOpen(path, "it is a folder, not a file");
    if (!S_ISREG(st.st_mode)) throw cannotOpen(path, "it is not a regular file");
    if (std::size_t(st.st_size) > kLargestFileBytes) throw cannotOpen(path, kTooLarge);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string readWholeFile(const std::string& path) {
    // Looked at before it is opened (opening a device may do something), and
    // again once open, in case the name was given to something else between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw cannotOpen(path, errno);
    checkKind(path, st);
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) throw cannotOpen(path, errno);
    if (::fstat(file.get(), &st) != 0) throw cannotOpen(path, errno);
    checkKind(path, st);

    std::string bytes;
    bytes.reserve(std::size_t(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw FileError("Cannot read " + path + ": " + std::strerror(errno));
        if (got == 0) return bytes;
        if (bytes.size() + std::size_t(got) > kLargestFileBytes) throw cannotOpen(path, kTooLarge);  // it grew
        bytes.append(buffer, std::size_t(got));
    }
}

void replaceWholeFile(const std::string& path, std::string_view bytes) { storage::replaceFile(path, bytes); }

}  // namespace krb::files
