#include "files/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

namespace krb::files {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FileError failure(const char* what, const std::string& path, int error) {
    return FileError(std::string(what) + " " + path + ": " + std::strerror(error));
}

// A new, unused name in the target's folder ("x" opens only a file that did
// not exist, so no other file is ever overwritten).
std::pair<File, fs::path> createTemporaryBeside(const fs::path& target) {
    static std::mt19937_64 random{std::random_device{}()};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0;; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".~kanrobe%016llx.tmp", static_cast<unsigned long long>(random()));
        fs::path temp = folder / name;
        errno = 0;
        File file(std::fopen(temp.c_str(), "wbx"), &std::fclose);
        if (file || errno != EEXIST || attempt == 8) return {std::move(file), temp};
    }
}

}  // namespace

std::string readWholeFile(const std::string& path) {
    errno = 0;
    File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw failure("Cannot open", path, errno);
    std::string bytes;
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get())) throw failure("Cannot read", path, errno ? errno : EIO);
    return bytes;
}

void replaceWholeFile(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    auto created = createTemporaryBeside(target);
    File file = std::move(created.first);
    const fs::path temp = created.second;
    if (!file) throw failure("Cannot write", path, errno);

    auto discard = [&](int error) {
        file.reset();
        std::error_code ignored;
        fs::remove(temp, ignored);
        return failure("Cannot write", path, error ? error : EIO);
    };
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0)
        throw discard(errno);
    errno = 0;
    if (std::fclose(file.release()) != 0) throw discard(errno);

    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    if (fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);  // keep the old file's mode
    fs::rename(temp, target, ec);
    if (ec) throw discard(ec.value());
}

}  // namespace krb::files
