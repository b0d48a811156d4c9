#include "platform/private_folder.h"

#include <windows.h>

#include <filesystem>
#include <random>

#include "platform/utf8_path.h"
#include "platform/windows/win32.h"

namespace krb::platform {

// Under the user's own temporary folder (GetTempPathW: TMP, TEMP, else the
// profile's), which other users cannot enter.
PrivateFolder::PrivateFolder() {
    wchar_t base[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, base);
    if (length == 0 || length > MAX_PATH) throw win32::lastError("cannot find the folder for temporary files");
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring name = std::wstring(base) + L"kanrobe-" + std::to_wstring(random() % 1000000000u);
        if (::CreateDirectoryW(name.c_str(), nullptr)) {
            path_ = win32::utf8(name);
            return;
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    throw win32::lastError("cannot make a temporary folder in " + win32::utf8(base));
}

// In the \\?\ form, so that what lies deeper than MAX_PATH goes too.
PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(L"\\\\?\\" + win32::wide(path_)), ignored);
}

}  // namespace krb::platform
