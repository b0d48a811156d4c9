#include "platform/replacement_file.h"

#include <windows.h>

#include <cerrno>
#include <mutex>
#include <random>
#include <set>

#include "platform/windows/win32.h"

namespace krb::platform {

namespace {

// ---- new files removed when the console is interrupted or closed
//
// The system calls the handler on a thread of its own; returning FALSE lets
// the next handler (or the system's, which ends the program) have it.

std::mutex newFilesLock;
std::set<std::wstring> newFiles;

BOOL WINAPI removeNewFiles(DWORD) {
    const std::lock_guard lock(newFilesLock);
    for (const std::wstring& path : newFiles) ::DeleteFileW(path.c_str());
    return FALSE;
}

void track(const std::wstring& path) {
    const std::lock_guard lock(newFilesLock);
    if (newFiles.empty()) ::SetConsoleCtrlHandler(removeNewFiles, TRUE);
    newFiles.insert(path);
}

void untrack(const std::wstring& path) {
    const std::lock_guard lock(newFilesLock);
    if (newFiles.erase(path) && newFiles.empty()) ::SetConsoleCtrlHandler(removeNewFiles, FALSE);
}

// With its separator, so that a name put after it is in that folder; empty
// for a name in the working folder.
std::wstring folderOf(const std::wstring& path) {
    const auto separator = path.find_last_of(L"\\/:");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

// A component's length limit on the file systems Windows writes to.
constexpr std::size_t kLongestName = 255;

}  // namespace

std::error_code refusalToCreate(const std::string& folder, const std::string& name) {
    const DWORD attributes = ::GetFileAttributesW(win32::wide(folder.empty() ? "." : folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return {win32::errnoOf(::GetLastError()), std::generic_category()};
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::make_error_code(std::errc::not_a_directory);
    if (win32::wide(name).size() > kLongestName) return std::make_error_code(std::errc::filename_too_long);
    return {};
}

struct ReplacementFile::State {
    std::wstring target, path;
    std::string utf8Path;
    HANDLE file = INVALID_HANDLE_VALUE;
    bool placed = false;
};

// Others may open the new file too: a library given its path writes it.
ReplacementFile::ReplacementFile(const std::string& target) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.target = win32::wide(target);
    std::random_device random;
    for (int attempt = 0; attempt < 100 && s.file == INVALID_HANDLE_VALUE; ++attempt) {
        s.path = folderOf(s.target) + L".kanrobe-" + std::to_wstring(random() % 1000000u);
        s.file = ::CreateFileW(s.path.c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (s.file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (s.file == INVALID_HANDLE_VALUE) throw win32::lastError();
    s.utf8Path = win32::utf8(s.path);
    track(s.path);
}

ReplacementFile::~ReplacementFile() {
    State& s = *state_;
    if (s.file != INVALID_HANDLE_VALUE) ::CloseHandle(s.file);
    if (!s.placed) ::DeleteFileW(s.path.c_str());
    untrack(s.path);
}

const std::string& ReplacementFile::path() const { return state_->utf8Path; }

void ReplacementFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : DWORD(bytes.size());
        if (!::WriteFile(state_->file, bytes.data(), chunk, &written, nullptr)) throw win32::lastError();
        if (written == 0) throw std::system_error(EIO, std::generic_category());
        bytes.remove_prefix(written);
    }
}

// ReplaceFileW keeps the replaced file's attributes, security and streams,
// as the POSIX side keeps its mode and owner; a new target is only moved.
void ReplacementFile::putInPlace() {
    State& s = *state_;
    if (!::FlushFileBuffers(s.file)) throw win32::lastError();
    ::CloseHandle(s.file);
    s.file = INVALID_HANDLE_VALUE;
    const std::lock_guard lock(newFilesLock);  // moved and no longer ours to remove
    const bool replaced =
        ::GetFileAttributesW(s.target.c_str()) != INVALID_FILE_ATTRIBUTES
            ? ::ReplaceFileW(s.target.c_str(), s.path.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                             nullptr)
            : ::MoveFileExW(s.path.c_str(), s.target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!replaced) throw win32::lastError();
    s.placed = true;
}

}  // namespace krb::platform
