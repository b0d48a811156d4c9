#include "platform/desktop_opener.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdint>

#include "platform/windows/win32.h"

namespace krb::platform {

// The system opens files itself, with the environment it has for them.
void openWithDesktop(const std::string& path, const std::vector<std::string>&, std::function<void()> nothingOpened) {
    const HINSTANCE result =
        ::ShellExecuteW(nullptr, L"open", win32::wide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<std::intptr_t>(result) <= 32) nothingOpened();  // those values are the reasons it failed
}

}  // namespace krb::platform
