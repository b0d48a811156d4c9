#include "platform/this_program.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>

#include "platform/windows/win32.h"

namespace krb::platform {

namespace {

// A stream's UTF-8 text written to a console as UTF-16 (WriteConsoleW),
// which shows every character whatever the console's code page: the console,
// shared with the shell, is never changed, so nothing is left changed when
// this program is ended from outside.
class ConsoleText : public std::streambuf {
public:
    explicit ConsoleText(HANDLE console) : console_(console) {}

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) pending_ += char(c);
        if (c == '\n') sync();
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        pending_.append(text, std::size_t(size));
        return size;
    }
    // All but a character whose last bytes are still to come.
    int sync() override {
        std::size_t whole = pending_.size();
        for (std::size_t back = 1; back <= 3 && back <= pending_.size(); ++back) {
            const unsigned char c = pending_[pending_.size() - back];
            if ((c & 0xC0) != 0x80) {  // the last character's first byte
                const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
                if (length > back) whole = pending_.size() - back;
                break;
            }
        }
        const std::wstring text = win32::wide(std::string_view(pending_).substr(0, whole));
        pending_.erase(0, whole);
        for (std::size_t done = 0; done < text.size();) {
            DWORD written = 0;
            if (!::WriteConsoleW(console_, text.data() + done, DWORD(text.size() - done), &written, nullptr) ||
                written == 0)
                return -1;
            done += written;
        }
        return 0;
    }

private:
    HANDLE console_;
    std::string pending_;
};

// Only where the stream goes to a console: a file or a pipe gets the UTF-8
// bytes as they are.
void writeToConsoleAsText(std::ostream& stream, DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !handle || !::GetConsoleMode(handle, &mode)) return;
    stream.flush();
    stream.rdbuf(new ConsoleText(handle));  // kept to the very end, when the streams are flushed
}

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

void useUtf8Console() {
    writeToConsoleAsText(std::cout, STD_OUTPUT_HANDLE);
    writeToConsoleAsText(std::cerr, STD_ERROR_HANDLE);
}

// Files are opened by UTF-8 names through the narrow calls (libxlsxwriter's
// fopen), which the UTF-8 code page of the manifest gives from Windows 10
// version 1903 on; before it, a Japanese folder name would fail at the end
// of an export.
constexpr DWORD kFirstBuild = 18362;

bool systemTooOld() {
    RTL_OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    using GetVersion = LONG(WINAPI*)(RTL_OSVERSIONINFOW*);
    const auto getVersion = reinterpret_cast<GetVersion>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    if (!getVersion || getVersion(&version) != 0) return false;  // not known to be too old
    if (version.dwMajorVersion > 10 || (version.dwMajorVersion == 10 && version.dwBuildNumber >= kFirstBuild))
        return false;
    const std::string system = std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion) +
                               "." + std::to_string(version.dwBuildNumber);
    std::cerr << "kanrobe: Windows 10 version 1903 or later is needed (this is Windows " << system
              << "): older versions cannot open files by the UTF-8 names Kanrobe gives them, so Japanese "
                 "folder and file names would fail\n";
    if (!::GetConsoleWindow())  // started from the Start menu or Explorer: nothing shows the console's text
        ::MessageBoxW(nullptr,
                      win32::wide("Kanrobe には Windows 10 バージョン 1903 以降が必要です (このコンピューターは Windows " +
                                  system +
                                  " です)。\n\nそれより前の Windows では、日本語のフォルダー名やファイル名で"
                                  "ファイルを保存できません。")
                          .c_str(),
                      L"施工計画書 Kanrobe", MB_OK | MB_ICONERROR);
    return true;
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
