#include "platform/libreoffice.h"

#include <cctype>
#include <cstring>

#include "platform/utf8_path.h"

namespace krb::platform {

// file:///folder or file:///C:/folder, each separator a "/" and every other
// byte outside the unreserved set escaped, so the URL is ASCII.
std::string profileUrl(const std::string& folder) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = folder.starts_with('/') ? "file://" : "file:///";
    for (const unsigned char c : folder) {
        if (kPathSeparators.find(char(c)) != std::string_view::npos) {
            url += '/';
        } else if (std::isalnum(c) || std::strchr("-._~:", c)) {
            url += char(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

}  // namespace krb::platform
