/*
 * Stamps a file by hashing its whole contents, and converts file times to system clock seconds.
 */
#include "files/file_stamp.h"

#include <chrono>

#include "files/whole_file.h"
#include "platform/utf8_path.h"

namespace krb::files {

namespace {

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

}  // namespace

FileStamp stampOf(const std::string& path) {
    FileStamp stamp;
    try {
        const std::string bytes = readWholeFile(path);
        std::error_code error;
        // The error code overload keeps a failed time query from throwing, so size and hash are
        // still filled in.
        stamp.time = std::filesystem::last_write_time(platform::filesystemPath(path), error);
        stamp.size = bytes.size();
        stamp.hash = fnv1a(bytes);
        stamp.exists = true;
    } catch (const std::exception&) {
    }
    return stamp;
}

std::int64_t secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t secondsOf(std::filesystem::file_time_type time) {
    // The two clocks may count from different epochs, so the file's age is taken on its own clock:
    // 90 seconds old gives now less 90.
    const auto before = std::filesystem::file_time_type::clock::now() - time;
    return secondsNow() - std::chrono::duration_cast<std::chrono::seconds>(before).count();
}

}  // namespace krb::files
