// Paths are UTF-8 text (std::string) everywhere in Kanrobe and at the
// platform layer's interfaces: the form, the files and the command line hold
// them so, and each system's implementation turns them into what its calls
// take. std::filesystem, which would read a std::string in the system's own
// narrow code page (not UTF-8 on Windows), is given them through these two.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace krb::platform {

inline std::filesystem::path filesystemPath(std::string_view utf8) {
    return std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
}

inline std::string utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// What ends a folder's name in a path: "/" everywhere, and "\\" too where
// it is the system's own separator (Windows).
inline constexpr std::string_view kPathSeparators =
    std::filesystem::path::preferred_separator == '/' ? std::string_view("/") : std::string_view("\\/");

// The folder with a separator at its end (the system's own when it has
// none), as folders are kept to have file names put after them.
inline std::string withSeparator(std::string folder) {
    if (!folder.empty() && kPathSeparators.find(folder.back()) == std::string_view::npos)
        folder += char(std::filesystem::path::preferred_separator);
    return folder;
}

}  // namespace krb::platform
