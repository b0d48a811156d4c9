// Opening a file or a folder with the program the user's desktop has for it.
#pragma once

#include <string>
#include <vector>

namespace krb::platform {

// The command that does so (the program's path first): xdg-open PATH on a
// POSIX desktop. Empty where the desktop offers no such command.
std::vector<std::string> desktopOpenCommand(const std::string& path);

// Where the system opens files itself instead (Windows): opens it and says
// whether a program took it. False where it offers no such call; the window
// toolkit's own way of opening a file is used then.
bool openWithDesktop(const std::string& path);

// Whether the programs the desktop opens files with take their fonts from
// fontconfig, so that Kanrobe's font mapping (FONTCONFIG_FILE) reaches them.
bool desktopUsesFontconfig();

}  // namespace krb::platform
