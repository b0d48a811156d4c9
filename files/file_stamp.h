// What a project file was when the job last read or wrote it (size, time
// and a hash of its bytes), so that Save can tell whether someone else
// changed it on the disk since and ask before writing over their work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace krb::files {

struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    std::uint64_t hash = 0;
    bool operator==(const FileStamp&) const = default;
};

// The file as it is now; one that cannot be read stamps as missing.
FileStamp stampOf(const std::string& path);

// Seconds since 1970, UTC: the time the lock and recovery files keep.
std::int64_t secondsNow();

// A file's time in the same seconds.
std::int64_t secondsOf(std::filesystem::file_time_type);

}  // namespace krb::files
