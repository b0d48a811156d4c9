#include "platform/private_folder.h"

#include <windows.h>

#include <random>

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

namespace {

// Everything in the folder and the folder, by the system's wide calls in the
// \\?\ form: what lies deeper than MAX_PATH goes too, which
// std::filesystem cannot reach.
void removeTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + L"\\" + name;
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                removeTree(path);
            else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                ::RemoveDirectoryW(path.c_str());  // a link to a folder, not what it links to
            else
                ::DeleteFileW(path.c_str());
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryW(folder.c_str());
}

}  // namespace

PrivateFolder::~PrivateFolder() { removeTree(L"\\\\?\\" + win32::wide(path_)); }

}  // namespace krb::platform
