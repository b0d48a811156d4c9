// Where the settings file krb.ini is kept, for the window and the command line.
#pragma once

#include <functional>
#include <string>

namespace krb::files {

struct SettingsPlaces {
    std::string chosenFolder;      // --settings-dir; empty when not given
    std::string executableFolder;  // the folder of a copied program; empty for an installed one
    std::string userFolder;        // the user's own (platform/settings_folder.h); empty when there is none
};

// The folder of krb.ini, ending with a separator:
//  1. the chosen folder, when there is one;
//  2. the program's folder, when krb.ini is there and the folder is writable
//     (a copied program keeps its settings beside itself);
//  3. otherwise the user's folder for Kanrobe's settings (an installed
//     program cannot write beside itself);
//  4. the program's folder when the user has none (the working folder for
//     an installed program).
std::string settingsFolder(const SettingsPlaces& places,
                           const std::function<bool(const std::string& folder)>& writable);

// The same, from the environment and the file system.
std::string settingsFolder(const std::string& executableFolder, const std::string& chosenFolder);

}  // namespace krb::files
