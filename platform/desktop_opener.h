// Opening a file or a folder with the program the user's desktop has for it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace krb::platform {

// Opens `path` so, the program that opens it given `settings` (NAME=VALUE)
// over this program's own environment where the system starts it from here
// (xdg-open on a POSIX desktop; Windows opens files itself and takes none).
// Returns without waiting for the program. `nothingOpened` is called, on
// this thread or on one of its own, when no program took the file: there is
// no opener, or it failed within its first seconds (an exit code that late
// is the program's it waited for, not a failure to open).
void openWithDesktop(const std::string& path, const std::vector<std::string>& settings,
                     std::function<void()> nothingOpened);

}  // namespace krb::platform
