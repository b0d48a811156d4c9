// A file opened for reading only, without side effects: opening never waits
// (a FIFO with no writer) and never makes a terminal this program's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace krb::platform {

class FileReader {
public:
    explicit FileReader(const std::string& path);  // throws std::system_error
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // What was opened, which may differ from what the name showed a moment
    // before. Throws std::system_error.
    std::filesystem::file_type type() const;
    std::uintmax_t size() const;

    // Up to `size` bytes; 0 at the end. Throws std::system_error.
    std::size_t read(char* buffer, std::size_t size);

private:
    std::intptr_t handle_;  // the system's own: a descriptor here, a HANDLE on Windows
};

}  // namespace krb::platform
