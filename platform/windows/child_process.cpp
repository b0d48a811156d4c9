#include "platform/child_process.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <memory>

#include "platform/windows/win32.h"

namespace krb::platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD kTickMs = 20;

struct HandleCloser {
    void operator()(HANDLE handle) const {
        if (handle && handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// This program's environment with `settings` put over it, as the block
// CreateProcessW takes: NAME=VALUE entries, each ended by a zero, and a zero.
std::wstring environmentWith(const std::vector<std::string>& settings) {
    const auto nameOf = [](std::wstring_view entry) {
        std::wstring name(entry.substr(0, entry.find(L'=', 1) + 1));  // "=C:=C:\\" names start with '='
        for (wchar_t& c : name) c = wchar_t(std::towupper(c));          // names are not case sensitive
        return name;
    };
    std::vector<std::wstring> overrides;
    for (const std::string& setting : settings) overrides.push_back(win32::wide(setting));
    std::wstring block;
    const std::unique_ptr<wchar_t, decltype(&::FreeEnvironmentStringsW)> own(::GetEnvironmentStringsW(),
                                                                           &::FreeEnvironmentStringsW);
    for (const wchar_t* entry = own.get(); entry && *entry; entry += std::wcslen(entry) + 1)
        if (std::none_of(overrides.begin(), overrides.end(), [&](const std::wstring& o) { return nameOf(o) == nameOf(entry); }))
            block.append(entry).push_back(L'\0');
    for (const std::wstring& setting : overrides) block.append(setting).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

Handle inheritable(HANDLE handle) {
    ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return Handle(handle);
}

bool jobEmpty(HANDLE job) {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
    return ::QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info, sizeof info, nullptr) &&
           info.ActiveProcesses == 0;
}

}  // namespace

// The program runs in a job of its own, which everything it starts joins:
// ending the job ends them all, and so does this program's end.
ChildResult runChild(const ChildRun& run) {
    if (run.stop.stop_requested()) return {ChildEnd::Stopped, 1, {}};
    const Handle job(::CreateJobObjectW(nullptr, nullptr));
    if (!job) throw win32::lastError("cannot start " + run.arguments.front());
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    ::SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);

    const Handle input = inheritable(::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                   OPEN_EXISTING, 0, nullptr));
    const Handle output = inheritable(::CreateFileW(win32::widePath(run.outputPath).c_str(), GENERIC_WRITE,
                                                    FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr));
    if (output.get() == INVALID_HANDLE_VALUE) throw win32::lastError("cannot start " + run.arguments.front());

    // Only the two handles it is given are inherited, not every inheritable
    // one this program has open at the moment.
    HANDLE inherited[] = {input.get(), output.get()};
    SIZE_T listSize = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &listSize);
    std::vector<char> listBytes(listSize);
    const auto list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(listBytes.data());
    if (!::InitializeProcThreadAttributeList(list, 1, 0, &listSize))
        throw win32::lastError("cannot start " + run.arguments.front());
    const std::unique_ptr<_PROC_THREAD_ATTRIBUTE_LIST, decltype(&::DeleteProcThreadAttributeList)> listKept(
        list, &::DeleteProcThreadAttributeList);
    if (!::UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited, sizeof inherited, nullptr,
                                     nullptr))
        throw win32::lastError("cannot start " + run.arguments.front());
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = input.get();
    startup.StartupInfo.hStdOutput = output.get();
    startup.StartupInfo.hStdError = output.get();
    startup.lpAttributeList = list;
    std::wstring commandLine = win32::commandLine(run.arguments);
    std::wstring environment = environmentWith(run.settings);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(win32::wide(run.arguments.front()).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                          CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW |
                              EXTENDED_STARTUPINFO_PRESENT,
                          environment.data(), nullptr, &startup.StartupInfo, &started))
        throw win32::lastError("cannot start " + run.arguments.front());
    const Handle process(started.hProcess), thread(started.hThread);
    // Before it runs, so that nothing it starts escapes; a program outside
    // the job could not be ended with it, so it is not run at all.
    if (!::AssignProcessToJobObject(job.get(), process.get())) {
        const std::system_error error = win32::lastError("cannot start " + run.arguments.front());
        ::TerminateProcess(process.get(), 1);
        ::WaitForSingleObject(process.get(), INFINITE);
        throw error;
    }
    ::ResumeThread(thread.get());

    const auto deadline = Clock::now() + run.timeout;
    for (;;) {
        if (::WaitForSingleObject(process.get(), kTickMs) == WAIT_OBJECT_0) {
            DWORD code = 1;
            ::GetExitCodeProcess(process.get(), &code);
            return {ChildEnd::Exited, int(code), {}};
        }
        const bool stopped = run.stop.stop_requested();
        if (stopped || Clock::now() >= deadline) {
            // Windows has no polite request a windowless program must hear.
            ::TerminateJobObject(job.get(), 1);
            for (int tick = 0; tick < 100 && !jobEmpty(job.get()); ++tick) ::Sleep(kTickMs);
            return {stopped ? ChildEnd::Stopped : ChildEnd::TimedOut, 1, "TerminateJobObject"};
        }
    }
}

// Absolute folders of PATH only; a bare name is looked for as the system's
// command interpreter would run it, with the extensions of programs.
std::string findProgram(std::string_view name) {
    const DWORD size = ::GetEnvironmentVariableW(L"PATH", nullptr, 0);
    std::wstring path(size, L'\0');
    path.resize(::GetEnvironmentVariableW(L"PATH", path.data(), size));
    const std::wstring wanted = win32::wide(name);
    const bool hasExtension = wanted.find(L'.') != std::wstring::npos;
    std::wstring_view rest = path;
    while (!rest.empty()) {
        const auto semicolon = rest.find(L';');
        std::wstring folder(rest.substr(0, semicolon));
        rest = semicolon == std::wstring_view::npos ? std::wstring_view() : rest.substr(semicolon + 1);
        if (folder.size() > 1 && folder.front() == L'"' && folder.back() == L'"') folder = folder.substr(1, folder.size() - 2);
        const bool absolute = (folder.size() > 2 && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/')) ||
                              folder.starts_with(L"\\\\");
        if (!absolute) continue;  // never the working folder
        if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
        for (const wchar_t* extension : {L"", L".com", L".exe"}) {
            if (hasExtension != (*extension == L'\0')) continue;
            const std::wstring candidate = folder + wanted + extension;
            const DWORD attributes = ::GetFileAttributesW(candidate.c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
                return win32::utf8(candidate);
        }
    }
    return {};
}

}  // namespace krb::platform
