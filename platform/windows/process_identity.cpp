/*
 * Names the user, machine and process, and finds when a process started, which processRunning
 * compares with a file's time to detect a reused id.
 */
#include "platform/process_identity.h"

#include <windows.h>

#include "platform/windows/win32.h"

namespace krb::platform {

ProcessIdentity thisProcess() {
    ProcessIdentity self;
    wchar_t name[256 + 1] = {};
    // The size is in characters with the ending zero; it is set again below because the call
    // overwrites it.
    DWORD size = 256 + 1;
    if (GetUserNameW(name, &size)) self.user = win32::utf8(name);
    wchar_t machine[MAX_COMPUTERNAME_LENGTH + 1] = {};
    size = MAX_COMPUTERNAME_LENGTH + 1;
    if (GetComputerNameW(machine, &size)) self.machine = win32::utf8(machine);
    self.pid = long(GetCurrentProcessId());
    return self;
}

std::optional<std::int64_t> processStart(long pid) {
    if (pid <= 0) return std::nullopt;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process) {
        if (GetLastError() == ERROR_ACCESS_DENIED) return 0;  // another user's, running
        return std::nullopt;
    }
    std::optional<std::int64_t> start;
    DWORD code = 0;
    FILETIME created, exited, kernel, user;
    // An ended process can still be opened while someone holds a handle to it, so its exit code is
    // checked too.
    if (GetExitCodeProcess(process, &code) && code == STILL_ACTIVE) {
        start = 0;
        if (GetProcessTimes(process, &created, &exited, &kernel, &user)) {
            // 100 ns steps since 1601
            const std::int64_t ticks = std::int64_t(created.dwHighDateTime) << 32 | created.dwLowDateTime;
            // 116444736000000000 ticks are 11644473600 seconds, which gives 0, the start of 1970.
            start = ticks / 10'000'000 - 11'644'473'600;
        }
    }
    CloseHandle(process);
    return start;
}

}  // namespace krb::platform
