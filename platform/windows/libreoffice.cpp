#include "platform/libreoffice.h"

#include <windows.h>
#include <shlobj.h>


#include "platform/child_process.h"
#include "platform/windows/win32.h"

namespace krb::platform {

namespace {

bool isFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(win32::longPathForm(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// soffice.com waits for the conversion and passes on what LibreOffice says;
// soffice.exe, which the installer registers, is beside it.
std::string consoleStarter(const std::wstring& program) {
    const std::wstring console = program.substr(0, program.find_last_of(L'.')) + L".com";
    if (isFile(console)) return win32::utf8(console);
    return isFile(program) ? win32::utf8(program) : std::string();
}

// The path the LibreOffice installer registers for soffice.exe, of
// whatever length: each read is given the size the value has.
std::wstring registeredProgram() {
    const wchar_t* const key = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\soffice.exe";
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        DWORD bytes = 0;
        if (::RegGetValueW(root, key, nullptr, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS) continue;
        std::wstring path(bytes / sizeof(wchar_t) + 1, L'\0');
        bytes = DWORD(path.size() * sizeof(wchar_t));
        if (::RegGetValueW(root, key, nullptr, RRF_RT_REG_SZ, nullptr, path.data(), &bytes) == ERROR_SUCCESS)
            return path.c_str();  // up to its end
    }
    return {};
}

std::wstring knownFolder(REFKNOWNFOLDERID id) {
    PWSTR folder = nullptr;
    std::wstring out;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &folder))) out = folder;
    ::CoTaskMemFree(folder);
    return out;
}

}  // namespace

// On the PATH first (the user's choice), then where it was installed.
std::string findLibreOffice() {
    if (std::string found = findProgram("soffice"); !found.empty()) return found;
    if (const std::wstring registered = registeredProgram(); !registered.empty())
        if (std::string found = consoleStarter(registered); !found.empty()) return found;
    for (const KNOWNFOLDERID& programs : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86}) {
        const std::wstring folder = knownFolder(programs);
        if (folder.empty()) continue;
        if (std::string found = consoleStarter(folder + L"\\LibreOffice\\program\\soffice.exe"); !found.empty())
            return found;
    }
    return {};
}

const char* libreOfficeWhereLooked() { return "no soffice on the PATH, in the registry or under Program Files"; }

const char* libreOfficePackage() { return "LibreOffice (https://www.libreoffice.org/)"; }

// Its single-instance pipe goes with the process.
void removeLibreOfficeLeftovers(const std::string&) {}

}  // namespace krb::platform
