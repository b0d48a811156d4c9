// The system calls that put a new file in its place, called through this
// table so that a test can make each of them fail the ways the system's do.
#pragma once

#include <windows.h>

namespace krb::platform::win32 {

struct ReplacementCalls {
    decltype(&::ReplaceFileW) replaceFile = ::ReplaceFileW;
    decltype(&::MoveFileExW) moveFile = ::MoveFileExW;
    decltype(&::Sleep) sleep = ::Sleep;
};

ReplacementCalls& replacementCalls();

}  // namespace krb::platform::win32
