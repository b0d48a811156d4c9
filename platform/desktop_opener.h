// Opening a file or a folder with the program the user's desktop has for it.
#pragma once

#include <string>
#include <vector>

namespace krb::platform {

// The command that does so (the program's path first): xdg-open PATH here.
// Empty where the desktop offers no such command; the window toolkit's own
// way of opening a file is used then.
std::vector<std::string> desktopOpenCommand(const std::string& path);

}  // namespace krb::platform
