#include "platform/windows/win32.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace krb::platform::win32 {

namespace {

// One argument as CommandLineToArgvW and the C runtime read it back:
// quoted when it has blanks or quotes, its quotes and the backslashes
// before them escaped.
std::wstring quoted(const std::wstring& argument) {
    // An empty argument is quoted too, as "", or it would vanish from the line and shift those
    // after it.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    std::wstring out = L"\"";
    for (auto c = argument.begin();; ++c) {
        std::size_t backslashes = 0;
        while (c != argument.end() && *c == L'\\') ++c, ++backslashes;
        if (c == argument.end()) {
            out.append(backslashes * 2, L'\\');
            break;
        }
        // Before a quote, n backslashes become 2n + 1, the last one escaping the quote: one gives
        // three. Before any other character they are literal and stay as they are.
        out.append(*c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        out += *c;
    }
    return out + L"\"";
}

}  // namespace

std::wstring wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    // Measures first, then converts. With the size passed explicitly the text needs no terminator
    // and none is counted; a size of 0 is an error to the call, hence the early return.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), length);
    return out;
}

std::string utf8(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), out.data(), length, nullptr, nullptr);
    return out;
}

namespace {

// "C:\" and "\\server" count; "C:name" and "\name" do not, since they depend on the current folder
// or drive.
bool isAbsolute(std::wstring_view path) {
    const auto separator = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    return (path.size() > 2 && path[1] == L':' && separator(path[2])) ||
           (path.size() > 2 && separator(path[0]) && separator(path[1]));
}

}  // namespace

std::wstring longPathForm(std::wstring path) {
    if (path.size() < kLongPath || !isAbsolute(path) || path.starts_with(L"\\\\?\\") ||
        path.starts_with(L"\\\\.\\"))
        return path;
    // Asked with no buffer, the call returns the size including the terminator; once it has
    // written the path, the length without it. For 300 characters that is 301, then 300, so a
    // length of 0 or one not below size means failure, and the path goes back unchanged.
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring whole(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, whole.data(), nullptr);
    if (length == 0 || length >= size) return path;
    whole.resize(length);
    // The full path has backslashes only, so a share given as //server is recognised here too.
    if (whole.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + whole.substr(2);  // \\server\share\...
    return L"\\\\?\\" + whole;
}

std::wstring widePath(std::string_view utf8) { return longPathForm(wide(utf8)); }

int errnoOf(unsigned long systemError) {
    static constexpr std::pair<DWORD, int> kErrnos[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT},      {ERROR_PATH_NOT_FOUND, ENOENT},     {ERROR_INVALID_DRIVE, ENOENT},
        {ERROR_BAD_NETPATH, ENOENT},         {ERROR_BAD_PATHNAME, ENOENT},       {ERROR_ACCESS_DENIED, EACCES},
        {ERROR_SHARING_VIOLATION, EBUSY},    {ERROR_LOCK_VIOLATION, EBUSY},      {ERROR_WRITE_PROTECT, EROFS},
        {ERROR_FILE_EXISTS, EEXIST},         {ERROR_ALREADY_EXISTS, EEXIST},     {ERROR_DIRECTORY, ENOTDIR},
        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG}, {ERROR_DISK_FULL, ENOSPC},   {ERROR_HANDLE_DISK_FULL, ENOSPC},
        {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},   {ERROR_OUTOFMEMORY, ENOMEM},        {ERROR_INVALID_NAME, EINVAL},
        {ERROR_INVALID_PARAMETER, EINVAL},   {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},   {ERROR_NOT_SAME_DEVICE, EXDEV},
        {ERROR_BAD_EXE_FORMAT, ENOEXEC},     {ERROR_TOO_MANY_OPEN_FILES, EMFILE}, {ERROR_NOT_READY, EIO},
        {ERROR_CRC, EIO},                    {ERROR_UNABLE_TO_REMOVE_REPLACED, EACCES},
        {ERROR_UNABLE_TO_MOVE_REPLACEMENT, EACCES}, {ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, EACCES},
    };
    const auto* found = std::find_if(std::begin(kErrnos), std::end(kErrnos),
                                     [&](const auto& entry) { return entry.first == systemError; });
    // A code not in the table becomes EIO, so the result is never 0, which would read as success.
    return found == std::end(kErrnos) ? EIO : found->second;
}

std::system_error lastError() { return std::system_error(errnoOf(::GetLastError()), std::generic_category()); }

std::system_error lastError(const std::string& what) {
    return std::system_error(errnoOf(::GetLastError()), std::generic_category(), what);
}

std::wstring commandLine(const std::vector<std::string>& arguments) {
    std::wstring line;
    for (const std::string& argument : arguments) line += (line.empty() ? L"" : L" ") + quoted(wide(argument));
    return line;
}

}  // namespace krb::platform::win32
