#include "files/settings_location.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace krb::files {

namespace {

std::string withDelimiter(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool folderWritable(const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

}  // namespace

std::string settingsFolder(const SettingsPlaces& places,
                           const std::function<bool(const std::string& folder)>& writable) {
    if (!places.chosenFolder.empty()) return withDelimiter(places.chosenFolder);
    const std::string beside = withDelimiter(places.executableFolder);
    std::error_code ec;
    if (!beside.empty() && std::filesystem::is_regular_file(beside + "krb.ini", ec) && writable(beside))
        return beside;
    // Relative values of XDG_CONFIG_HOME are to be ignored.
    if (places.xdgConfigHome.starts_with('/')) return withDelimiter(places.xdgConfigHome) + "kanrobe/";
    if (!places.home.empty()) return withDelimiter(places.home) + ".config/kanrobe/";
    return beside;  // no home to keep it in
}

std::string settingsFolder(const std::string& executableFolder, const std::string& chosenFolder) {
    return settingsFolder({chosenFolder, executableFolder, environment("XDG_CONFIG_HOME"), environment("HOME")},
                          folderWritable);
}

}  // namespace krb::files
