// LibreOffice as each system has it: where it is installed, and what it
// leaves behind when it is ended before it is done.
#pragma once

#include <string>

namespace krb::platform {

// The program that starts LibreOffice (soffice); empty when there is none.
std::string findLibreOffice();

// For the message when there is none: where findLibreOffice looked, and
// what the user installs to have it.
const char* libreOfficeWhereLooked();
const char* libreOfficePackage();
// Where it comes from, as the help says: "Debian package libreoffice-calc-nogui".
const char* libreOfficeSource();

// The URL by which LibreOffice is given a profile folder of its own (its
// -env:UserInstallation): the folder's absolute path as a file URL.
std::string profileUrl(const std::string& folder);

// Removes what a LibreOffice that was given the profile at `profileUrl` and
// was ended from outside left in places shared with other programs. Nothing
// when it left nothing.
void removeLibreOfficeLeftovers(const std::string& profileUrl);

}  // namespace krb::platform
