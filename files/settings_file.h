// The settings file krb.ini in the executable's folder: the company's
// standing data, one value per line.
#pragma once

#include <string>

#include "files/project_file.h"
#include "inputs/form.h"

namespace krb::files {

// strFilePath + "krb.ini"
std::string settingsPath(const Form& form);

// Button79Click: the writer. Throws FileError with the error's text.
void Button79Click(const Form& form);
// Button3Click: the reader. A missing file is no error; any other read error
// throws FileError after the inputs read so far keep their new values.
void Button3Click(Form& form);

}  // namespace krb::files
