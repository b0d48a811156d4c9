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

// A command line that CommandLineToArgvW and the C runtime read back as
// these arguments, the program's path first.
std::wstring commandLine(const std::vector<std::string>& arguments);

// The errno value closest to a system error code (GetLastError()).
int errnoOf(unsigned long systemError);

// GetLastError() as a std::system_error in the generic category.
std::system_error lastError();
std::system_error lastError(const std::string& what);

}  // namespace krb::platform::win32
