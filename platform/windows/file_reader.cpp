/*
 * Reads a file through one Win32 handle, opened in the constructor and closed in the destructor,
 * with system failures thrown as win32::lastError().
 */
#include "platform/file_reader.h"

#include <windows.h>

#include "platform/windows/win32.h"

namespace krb::platform {

namespace fs = std::filesystem;

namespace {

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

// Others may go on reading, writing, renaming or removing the file while it
// is read, as on a POSIX system.
FileReader::FileReader(const std::string& path)
    : handle_(reinterpret_cast<std::intptr_t>(::CreateFileW(win32::widePath(path).c_str(), GENERIC_READ,
                                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {
    // The destructor does not run when the constructor throws, so the invalid handle is never
    // closed.
    if (handleOf(handle_) == INVALID_HANDLE_VALUE) throw win32::lastError();
}

FileReader::~FileReader() { ::CloseHandle(handleOf(handle_)); }

fs::file_type FileReader::type() const {
    switch (::GetFileType(handleOf(handle_))) {
    // The disk type covers folders as well, so the attributes tell the two apart.
    case FILE_TYPE_DISK: {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!::GetFileInformationByHandle(handleOf(handle_), &info)) throw win32::lastError();
        return info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? fs::file_type::directory : fs::file_type::regular;
    }
    case FILE_TYPE_CHAR: return fs::file_type::character;
    case FILE_TYPE_PIPE: return fs::file_type::fifo;
    default: return fs::file_type::unknown;
    }
}

std::uintmax_t FileReader::size() const {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handleOf(handle_), &size)) throw win32::lastError();
    return std::uintmax_t(size.QuadPart);
}

std::size_t FileReader::read(char* buffer, std::size_t size) {
    DWORD got = 0;
    // ReadFile counts in 32 bits: a request for 5 GiB asks for 4294967295 bytes, so one call may
    // return less than was wanted.
    const DWORD wanted = size > MAXDWORD ? MAXDWORD : DWORD(size);
    if (!::ReadFile(handleOf(handle_), buffer, wanted, &got, nullptr)) {
        if (::GetLastError() == ERROR_BROKEN_PIPE) return 0;  // a pipe's writer is gone: its end
        throw win32::lastError();
    }
    // 0 with a successful read is the end of a file; callers read on until they get it.
    return got;
}

}  // namespace krb::platform
