#include "platform/settings_folder.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/windows/win32.h"

namespace krb::platform {

// %APPDATA%\Kanrobe\, the user's roaming application data, as the system
// itself names it (the variable may be missing or stale).
std::string userSettingsFolder() {
    PWSTR folder = nullptr;
    std::string out;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder)))
        out = win32::utf8(folder) + "\\Kanrobe\\";
    ::CoTaskMemFree(folder);
    return out;
}

// Nothing of Kanrobe's is cached on Windows: the programs the desktop starts
// have the plan's typefaces, so there is no font mapping to hand them.
std::string userCacheFolder() { return {}; }

const char* userSettingsFolderRule() { return "%APPDATA%\\Kanrobe\\krb.ini"; }

// Windows' access rules do not show in a folder's attributes (a read-only
// folder still takes new files): the only sure answer is trying.
bool folderWritable(const std::string& folder) {
    std::wstring probe = win32::wide(folder);
    if (!probe.empty() && probe.back() != L'\\' && probe.back() != L'/') probe += L'\\';
    probe += L".kanrobe-write-test-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

}  // namespace krb::platform
