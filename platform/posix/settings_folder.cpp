#include "platform/settings_folder.h"

#include <unistd.h>

#include <cstdlib>

namespace krb::platform {

namespace {

// The variable's value when it is an absolute path, with a trailing "/".
std::string absoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return {};
    std::string folder = value;
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

// Kanrobe's folder under an XDG base folder: the variable's, else the
// default under the home folder.
std::string kanrobeFolder(const char* variable, const char* underHome) {
    if (const std::string base = absoluteFolder(variable); !base.empty()) return base + "kanrobe/";
    if (const std::string home = absoluteFolder("HOME"); !home.empty()) return home + underHome + "kanrobe/";
    return {};
}

}  // namespace

std::string userSettingsFolder() { return kanrobeFolder("XDG_CONFIG_HOME", ".config/"); }

std::string userCacheFolder() { return kanrobeFolder("XDG_CACHE_HOME", ".cache/"); }

const char* userSettingsFolderRule() { return "$XDG_CONFIG_HOME/kanrobe/krb.ini (~/.config/kanrobe/krb.ini)"; }

bool folderWritable(const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

}  // namespace krb::platform
