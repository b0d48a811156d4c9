// Where this user's settings for Kanrobe are kept by the system's
// convention, and whether a folder (a copied program's own) can take them.
#pragma once

#include <string>

namespace krb::platform {

// The user's folder for Kanrobe's settings, ending with a separator:
// $XDG_CONFIG_HOME/kanrobe/, else $HOME/.config/kanrobe/ (only absolute
// values count, as the XDG rules say of XDG_CONFIG_HOME: a relative one
// would put the settings wherever the program was started). Empty when the
// environment names no such folder.
std::string userSettingsFolder();

// The user's folder for what Kanrobe makes again whenever it needs it (the
// font mapping for the desktop's programs), ending with a separator:
// $XDG_CACHE_HOME/kanrobe/, else $HOME/.cache/kanrobe/ (only absolute values
// count). Empty when the environment names no such folder, and on Windows,
// where nothing is cached.
std::string userCacheFolder();

// That rule in a few words, for the help.
const char* userSettingsFolderRule();

// Whether this user may make and replace files in the folder.
bool folderWritable(const std::string& folder);

}  // namespace krb::platform
