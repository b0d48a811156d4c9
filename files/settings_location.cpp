#include "files/settings_location.h"

#include <filesystem>

#include "platform/settings_folder.h"
#include "platform/utf8_path.h"

namespace krb::files {

std::string settingsFolder(const SettingsPlaces& places,
                           const std::function<bool(const std::string& folder)>& writable) {
    if (!places.chosenFolder.empty()) return platform::withSeparator(places.chosenFolder);
    const std::string beside = platform::withSeparator(places.executableFolder);
    std::error_code ec;
    if (!beside.empty() && std::filesystem::is_regular_file(platform::filesystemPath(beside + "krb.ini"), ec) &&
        writable(beside))
        return beside;
    if (!places.userFolder.empty()) return platform::withSeparator(places.userFolder);
    return beside;
}

std::string settingsFolder(const std::string& executableFolder, const std::string& chosenFolder) {
    return settingsFolder({chosenFolder, executableFolder, platform::userSettingsFolder()}, platform::folderWritable);
}

}  // namespace krb::files
