// What every Windows implementation of the platform layer shares: UTF-8
// paths and texts turned into the UTF-16 the system's calls take and back,
// and the system's error codes as the errno values the rest of Kanrobe
// reports (the C++ library names only those portably).
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace krb::platform::win32 {

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view utf16);

// Where the system's path limit begins: MAX_PATH less the room a folder
// keeps for an 8.3 name (CreateDirectoryW's limit is the lowest).
inline constexpr std::size_t kLongPath = 248;

// A path as the system's wide calls take it: an absolute path of kLongPath
// characters or more in the \\?\ form, which has no length limit (made
// whole first, since that form is taken as it is: "/" and ".." mean nothing
// in it); any other path unchanged.
std::wstring longPathForm(std::wstring path);
// The UTF-8 path in that form: what every wide call of the platform layer
// is given.
std::wstring widePath(std::string_view utf8);

// A command line that CommandLineToArgvW and the C runtime read back as
// these arguments, the program's path first.
std::wstring commandLine(const std::vector<std::string>& arguments);

// The errno value closest to a system error code (GetLastError()).
int errnoOf(unsigned long systemError);

// GetLastError() as a std::system_error in the generic category.
std::system_error lastError();
std::system_error lastError(const std::string& what);

}  // namespace krb::platform::win32
