#include "platform/desktop_opener.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdint>

#include "platform/windows/win32.h"

namespace krb::platform {

// The system opens files itself.
std::vector<std::string> desktopOpenCommand(const std::string&) { return {}; }

bool openWithDesktop(const std::string& path) {
    const HINSTANCE result =
        ::ShellExecuteW(nullptr, L"open", win32::wide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<std::intptr_t>(result) > 32;  // smaller values are the reasons it failed
}

// The spreadsheet programs of Windows use the system's own fonts, where the
// plan's typefaces are.
bool desktopUsesFontconfig() { return false; }

}  // namespace krb::platform
