// LibreOffice as each system has it: where it is installed, and what it
// leaves behind when it is ended before it is done.
#pragma once

#include <string>

namespace krb::platform {

// The program that starts LibreOffice (soffice); empty when there is none.
std::string findLibreOffice();

// Removes what a LibreOffice that was started with the profile at
// `profileUrl` (its -env:UserInstallation) and ended from outside left in
// places shared with other programs. Nothing when it left nothing.
void removeLibreOfficeLeftovers(const std::string& profileUrl);

}  // namespace krb::platform
