/*
 * Asks the Restart Manager, within a session of its own, which other programs use a file. A
 * failure on the way gives an empty list, so an empty result does not prove the file is free.
 */
#include "platform/file_users.h"

#include <windows.h>
#include <restartmanager.h>

#include "platform/windows/win32.h"

namespace krb::platform {

// The Restart Manager knows which applications have a file open, by the
// names the Task Manager shows.
std::vector<std::string> programsUsing(const std::string& path) {
    DWORD session = 0;
    WCHAR key[CCH_RM_SESSION_KEY + 1] = {};
    if (::RmStartSession(&session, 0, key) != ERROR_SUCCESS) return {};
    std::vector<std::string> names;
    std::wstring file = win32::widePath(path);
    LPCWSTR files[] = {file.c_str()};
    std::vector<RM_PROCESS_INFO> found(4);
    // `count` goes in as the room in `found` and comes back as the entries filled.
    UINT needed = 0, count = UINT(found.size());
    DWORD reasons = 0;
    if (::RmRegisterResources(session, 1, files, 0, nullptr, 0, nullptr) == ERROR_SUCCESS) {
        DWORD result = ::RmGetList(session, &needed, &count, found.data(), &reasons);
        for (int attempt = 0; result == ERROR_MORE_DATA && attempt < 3; ++attempt) {  // more opened it meanwhile
            // With six users the first call has room for four and sets `needed` to 6; the next has
            // room for six.
            found.resize(needed);
            count = UINT(found.size());
            result = ::RmGetList(session, &needed, &count, found.data(), &reasons);
        }
        if (result == ERROR_SUCCESS)
            for (UINT i = 0; i < count; ++i)
                if (found[i].Process.dwProcessId != ::GetCurrentProcessId() && found[i].strAppName[0])
                    names.push_back(win32::utf8(found[i].strAppName));
    }
    ::RmEndSession(session);
    return names;
}

}  // namespace krb::platform
