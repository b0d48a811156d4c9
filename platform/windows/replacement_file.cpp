#include "platform/replacement_file.h"

#include <windows.h>

#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>

#include "platform/file_reader.h"
#include "platform/private_folder.h"
#include "platform/windows/replacement_calls.h"
#include "platform/windows/win32.h"

namespace krb::platform {

win32::ReplacementCalls& win32::replacementCalls() {
    static ReplacementCalls calls;
    return calls;
}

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

bool exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A component's length limit on the file systems Windows writes to.
constexpr std::size_t kLongestName = 255;

// A name of its own beside the target, as short as a name can be and still
// not meet another: the target's path may be as long as the system allows.
std::wstring freeNameBeside(const std::wstring& target, std::random_device& random) {
    static constexpr wchar_t kDigits[] = L"0123456789abcdefghijklmnopqrstuvwxyz";
    std::wstring name = L".k";
    for (int i = 0; i < 5; ++i) name += kDigits[random() % 36];
    return folderOf(target) + name;
}

// Others are held up by these for a moment only (a virus scanner, the
// search indexer, a cloud-sync client opening a file just written): the
// waits before each try, about a second in all.
constexpr DWORD kWaitsMs[] = {0, 50, 100, 150, 200, 250, 300};

bool heldForAMoment(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

// Why the old file cannot be removed (ERROR_UNABLE_TO_REMOVE_REPLACED says
// only that it could not): the error of opening it to delete it, or, where
// that works now, a hold that has passed.
DWORD whyNotRemovable(const std::wstring& target) {
    const HANDLE file = ::CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return ::GetLastError();
    ::CloseHandle(file);
    return ERROR_SHARING_VIOLATION;
}

std::system_error systemError(DWORD error) {
    return std::system_error(win32::errnoOf(error), std::generic_category());
}

}  // namespace

std::error_code refusalToCreate(const std::string& folder, const std::string& name) {
    const DWORD attributes = ::GetFileAttributesW(win32::widePath(folder.empty() ? "." : folder).c_str());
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
    // Where a library writes when the new file's path is too long for the
    // narrow calls it opens files with (fopen); copied in before the file
    // is put in place.
    std::unique_ptr<PrivateFolder> staging;
};

// Others may open the new file too: a library given its path writes it.
ReplacementFile::ReplacementFile(const std::string& target) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.target = win32::widePath(target);
    std::random_device random;
    for (int attempt = 0; attempt < 100 && s.file == INVALID_HANDLE_VALUE; ++attempt) {
        s.path = freeNameBeside(s.target, random);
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

// A path in the \\?\ form, or one the narrow calls would cut at MAX_PATH,
// is given as a file in the user's temporary folder instead.
const std::string& ReplacementFile::path() const {
    State& s = *state_;
    if ((s.path.starts_with(L"\\\\?\\") || s.path.size() >= MAX_PATH) && !s.staging) {
        s.staging = std::make_unique<PrivateFolder>();
        s.utf8Path = s.staging->path() + "\\new";
    }
    return s.utf8Path;
}

void ReplacementFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : DWORD(bytes.size());
        if (!::WriteFile(state_->file, bytes.data(), chunk, &written, nullptr)) throw win32::lastError();
        if (written == 0) throw std::system_error(EIO, std::generic_category());
        bytes.remove_prefix(written);
    }
}

namespace {

// One try at putting the new file at `path` in the target's place: the
// system's error, ERROR_SUCCESS once it is there. The old file goes to a
// backup name beside it for the moment of the swap; whichever step fails,
// the old file or the new one is in the target's place.
DWORD placeOnce(const std::wstring& path, const std::wstring& target) {
    const win32::ReplacementCalls& calls = win32::replacementCalls();
    if (!exists(target))
        return calls.moveFile(path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) ? ERROR_SUCCESS : ::GetLastError();
    std::random_device random;
    std::wstring backup = freeNameBeside(target, random);
    while (exists(backup)) backup = freeNameBeside(target, random);
    if (calls.replaceFile(target.c_str(), path.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr)) {
        ::DeleteFileW(backup.c_str());
        return ERROR_SUCCESS;
    }
    DWORD error = ::GetLastError();
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        // The old file is under the backup name, the new one under its own:
        // the new one goes in, or else the old one back.
        if (calls.moveFile(path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
            ::DeleteFileW(backup.c_str());
            return ERROR_SUCCESS;
        }
        error = ::GetLastError();
    }
    // Otherwise the names are documented to stay as they were; should the
    // old file be under the backup name all the same, it goes back.
    if (!exists(target) && exists(backup)) calls.moveFile(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    return error == ERROR_UNABLE_TO_REMOVE_REPLACED ? whyNotRemovable(target) : error;
}

}  // namespace

// ReplaceFileW keeps the replaced file's attributes, security and streams,
// as the POSIX side keeps its mode and owner; a new target is only moved.
void ReplacementFile::putInPlace() {
    State& s = *state_;
    if (s.staging) {
        FileReader staged(s.utf8Path);
        char buffer[1 << 16];
        while (const std::size_t got = staged.read(buffer, sizeof buffer)) write({buffer, got});
    }
    if (!::FlushFileBuffers(s.file)) throw win32::lastError();
    ::CloseHandle(s.file);
    s.file = INVALID_HANDLE_VALUE;
    const std::lock_guard lock(newFilesLock);  // moved and no longer ours to remove
    DWORD error = ERROR_SUCCESS;
    for (const DWORD wait : kWaitsMs) {
        if (wait) win32::replacementCalls().sleep(wait);
        error = placeOnce(s.path, s.target);
        if (!heldForAMoment(error)) break;
    }
    if (error != ERROR_SUCCESS) throw systemError(error);
    s.placed = true;
}

}  // namespace krb::platform
