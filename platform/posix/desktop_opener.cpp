#include "platform/desktop_opener.h"

#include "platform/child_process.h"

namespace krb::platform {

std::vector<std::string> desktopOpenCommand(const std::string& path) {
    std::string opener = findProgram("xdg-open");
    if (opener.empty()) return {};
    return {std::move(opener), path};
}

bool openWithDesktop(const std::string&) { return false; }

bool desktopUsesFontconfig() { return true; }

}  // namespace krb::platform
