#include "platform/this_program.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "platform/windows/win32.h"

namespace krb::platform {

namespace {

UINT consoleCodePageBefore = 0;

}  // namespace

std::string executablePath(const char* argv0) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) return argv0 ? argv0 : "";
        if (length < path.size()) return win32::utf8(std::wstring_view(path.data(), length));
        path.resize(path.size() * 2);
    }
}

// The C runtime's argv is in the ANSI code page, which cannot hold every
// name; the system keeps the command line as it was typed, in UTF-16.
std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide) return {argv, argv + argc};
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(win32::utf8(wide[i]));
    ::LocalFree(wide);
    return out;
}

// Messages are UTF-8; a console shows them so once it reads them as such.
// The console is shared with the shell, which gets its code page back.
void useUtf8Console() {
    if (::GetConsoleOutputCP() == CP_UTF8 || !::GetConsoleWindow()) return;
    consoleCodePageBefore = ::GetConsoleOutputCP();
    ::SetConsoleOutputCP(CP_UTF8);
    std::atexit([] { ::SetConsoleOutputCP(consoleCodePageBefore); });
}

// No process takes another's place on Windows: the program is started with
// this one's standard handles and this one ends.
std::error_code runInstead(const std::string& program, const std::vector<std::string>& arguments) {
    std::wstring text = win32::commandLine(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(win32::wide(program).c_str(), text.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process))
        return {win32::errnoOf(::GetLastError()), std::generic_category()};
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    std::fflush(nullptr);
    std::exit(0);
}

}  // namespace krb::platform
