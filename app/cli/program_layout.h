// Where the two programs lie. Built and copied, the window program sits
// beside `kanrobe`; installed, `kanrobe` is in the installation's bin folder
// and the window program in its own folder under lib, where nobody runs it
// by hand. An installed program keeps nothing beside itself: its folders
// belong to the system, even for root, who could write there.
#pragma once

#include <filesystem>

namespace krb::cli {

// The folders the build was configured to install the programs to.
struct InstalledFolders {
    std::filesystem::path command;  // kanrobe: <prefix>/bin
    std::filesystem::path window;   // kanrobe-window: <prefix>/lib/kanrobe
};
InstalledFolders installedFolders();

// Whether `executable` lies in one of those folders.
bool installedProgram(const std::filesystem::path& executable);

// The window program for the `kanrobe` at `command`.
std::filesystem::path windowProgramFor(const std::filesystem::path& command);

// The user's guide (guide-ja.html) of the program at `executable`: where the
// installation put it for an installed program, else where the build tree
// has it beside the program's folder (share/kanrobe/ beside bin/; on Windows
// beside the program, as in the portable folder and the installer's).
std::filesystem::path guideFor(const std::filesystem::path& executable);

// The folder that may hold a copied program's krb.ini; empty for an
// installed program.
std::filesystem::path ownSettingsFolder(const std::filesystem::path& executable);

}  // namespace krb::cli
