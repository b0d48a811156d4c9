#include "platform/process_identity.h"

#include <windows.h>

#include "platform/windows/win32.h"

namespace krb::platform {

// A process's start and the time it wrote are each read to the second.
constexpr std::int64_t kClockSlackSeconds = 2;

ProcessIdentity thisProcess() {
    ProcessIdentity self;
    wchar_t name[256 + 1] = {};
    DWORD size = 256 + 1;
    if (GetUserNameW(name, &size)) self.user = win32::utf8(name);
    wchar_t machine[MAX_COMPUTERNAME_LENGTH + 1] = {};
    size = MAX_COMPUTERNAME_LENGTH + 1;
    if (GetComputerNameW(machine, &size)) self.machine = win32::utf8(machine);
    self.pid = long(GetCurrentProcessId());
    return self;
}

bool processRunning(long pid, std::int64_t wrote) {
    if (pid <= 0) return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;  // another user's, running
    DWORD code = 0;
    bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    FILETIME created, exited, kernel, user;
    if (running && GetProcessTimes(process, &created, &exited, &kernel, &user)) {
        // 100 ns steps since 1601
        const std::int64_t ticks = std::int64_t(created.dwHighDateTime) << 32 | created.dwLowDateTime;
        running = ticks / 10'000'000 - 11'644'473'600 <= wrote + kClockSlackSeconds;
    }
    CloseHandle(process);
    return running;
}

}  // namespace krb::platform
