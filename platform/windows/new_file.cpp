/*
 * Makes a hidden file that must not exist yet and fills it in one write, leaving nothing under the
 * name when the write fails.
 */
#include "platform/new_file.h"

#include <windows.h>

#include "platform/windows/win32.h"

namespace krb::platform {

bool createNewHiddenFile(const std::string& path, std::string_view bytes) {
    // CREATE_NEW checks and creates in one step, so of two programs racing for the name only one
    // gets true.
    HANDLE file = CreateFileW(win32::wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS) return false;
        throw win32::lastError(path);
    }
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
    // Taken before CloseHandle and DeleteFileW, which may change the last error.
    const std::system_error failure = win32::lastError(path);
    CloseHandle(file);
    if (!ok) {
        DeleteFileW(win32::wide(path).c_str());
        throw failure;
    }
    return true;
}

}  // namespace krb::platform
